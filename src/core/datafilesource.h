#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

struct XXH3_state_s;

namespace kelvarino {

class BoundedFile;

// A 128-bit digest of bytes given in any number of pieces. It tells one
// content from another quickly; it is not made to resist someone who forges
// a content on purpose, which nothing here needs.
class ContentDigest
{
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest &) = delete;
    ContentDigest &operator=(const ContentDigest &) = delete;

    void add(QByteArrayView bytes);
    // The digest of everything added so far (16 bytes).
    QByteArray result() const;
    static QByteArray of(QByteArrayView bytes);

private:
    struct Release
    {
        void operator()(XXH3_state_s *state) const;
    };
    std::unique_ptr<XXH3_state_s, Release> state_;
};

// What tells one content of a data file from another: its size and a digest
// of its first bytes (those the program read of it, or all it wrote). Bytes
// past the end of the work, which a reader never reads, count only in the
// size. The time of the last change is left out on purpose: a file touched,
// or copied back, with the same bytes is the same file.
struct FileStamp
{
    qint64 size = -1;
    qint64 digestedBytes = 0;
    QByteArray digest;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the bytes just written to path, with the size the file has now.
FileStamp StampOfWrittenFile(const QString &path, const QByteArray &written);

enum class FileOnDisk {
    Same,    // size and digest as stamped
    Changed, // either differs, or the file cannot be read to compare
    Gone,    // nothing of that name any more
};
// Whether the file at path still holds what the stamp describes. Reads at most
// the stamp's digested bytes, in sections.
FileOnDisk CompareWithDisk(const QString &path, const FileStamp &stamp);

// Where a data file's reader takes its bytes from, one section at a time: the
// file itself or bytes already in memory. It knows how many bytes remain, so
// that what a count declares is checked against what the file really holds
// before anything is allocated or read; and it digests what it gives.
//
// A file is read in large blocks into one buffer, and each section is given
// as a view into that buffer (or into the bytes in memory), so no section is
// copied on its way to the reader.
class DataFileSource
{
public:
    explicit DataFileSource(QByteArray bytes);
    // A file that BoundedFile::open opened.
    explicit DataFileSource(std::unique_ptr<BoundedFile> file);
    ~DataFileSource();
    DataFileSource(const DataFileSource &) = delete;
    DataFileSource &operator=(const DataFileSource &) = delete;

    qint64 remaining() const;
    // Exactly n more bytes, as a view that stays valid until the next call;
    // none when fewer remain or the file cannot be read (a disk error, or a
    // file that shrank while it was read). After a failure nothing more is
    // given.
    std::optional<QByteArrayView> take(qint64 n);
    // Up to n more bytes, fewer at the end.
    QByteArray upTo(qint64 n);
    // Whether the disk failed a read (not the end of the file).
    bool readFailed() const;
    // Ends the reading: the size at opening and the digest of every byte
    // given. Nothing more is given afterwards.
    FileStamp finish();

private:
    // Whether n bytes stand in the buffer from first_ on, reading more of the
    // file when they do not.
    bool fill(qint64 n);

    QByteArray buffer_; // in memory: all the bytes; from a file: the block being read
    qint64 first_ = 0;  // the first byte of buffer_ not yet given
    qint64 end_ = 0;    // the end of the bytes in buffer_
    std::unique_ptr<BoundedFile> file_;
    qint64 size_ = 0;
    qint64 position_ = 0;
    bool failed_ = false;
    ContentDigest digest_;
};

} // namespace kelvarino
