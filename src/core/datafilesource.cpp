#include "core/datafilesource.h"

#include "platform/boundedfile.h"

// On x86 the library picks the widest vector instructions the processor has
// when the digest is first taken; the digest is the same on every path.
#if defined(__x86_64__) || defined(__i386__)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace kelvarino {
namespace {

// How much of a file is read at once: large enough that reading costs little
// more than the copy from the system, small enough that a file whose work
// ends early is read little past that end.
constexpr qint64 BlockBytes = qint64(256) << 10;
constexpr qint64 AnySize = std::numeric_limits<qint64>::max();

} // namespace

void ContentDigest::Release::operator()(XXH3_state_s *state) const { XXH3_freeState(state); }

ContentDigest::ContentDigest()
    : state_(XXH3_createState())
{
    if (!state_)
        throw std::bad_alloc();
    XXH3_128bits_reset(state_.get());
}

ContentDigest::~ContentDigest() = default;

void ContentDigest::add(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        XXH3_128bits_update(state_.get(), bytes.data(), std::size_t(bytes.size()));
}

QByteArray ContentDigest::result() const
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state_.get()));
    return QByteArray(reinterpret_cast<const char *>(canonical.digest), qsizetype(sizeof canonical.digest));
}

QByteArray ContentDigest::of(QByteArrayView bytes)
{
    ContentDigest digest;
    digest.add(bytes);
    return digest.result();
}

DataFileSource::DataFileSource(QByteArray bytes)
    : buffer_(std::move(bytes)), end_(buffer_.size()), size_(buffer_.size())
{
}

DataFileSource::DataFileSource(std::unique_ptr<BoundedFile> file)
    : file_(std::move(file)), size_(file_->size() - file_->position())
{
}

DataFileSource::~DataFileSource() = default;

qint64 DataFileSource::remaining() const { return failed_ ? 0 : size_ - position_; }

bool DataFileSource::fill(qint64 n)
{
    if (end_ - first_ >= n)
        return true;
    if (!file_)
        return false;
    // What is left of the block moves to the front, and the buffer grows to
    // the section when the section is larger than a block.
    const qint64 kept = end_ - first_;
    if (kept > 0 && first_ > 0)
        std::memmove(buffer_.data(), buffer_.constData() + first_, std::size_t(kept));
    first_ = 0;
    end_ = kept;
    const qint64 capacity = std::max(n, BlockBytes);
    if (buffer_.size() < capacity)
        buffer_.resize(qsizetype(capacity));
    while (end_ < n) {
        const qint64 got = file_->read(buffer_.data() + end_, qint64(buffer_.size()) - end_);
        if (got <= 0)
            return false;
        end_ += got;
    }
    return true;
}

std::optional<QByteArrayView> DataFileSource::take(qint64 n)
{
    if (n < 0 || n > remaining() || !fill(n)) {
        failed_ = true;
        return std::nullopt;
    }
    const QByteArrayView bytes(buffer_.constData() + first_, qsizetype(n));
    first_ += n;
    position_ += n;
    digest_.add(bytes);
    return bytes;
}

QByteArray DataFileSource::upTo(qint64 n)
{
    const qint64 length = std::clamp(n, qint64(0), remaining());
    const std::optional<QByteArrayView> bytes = take(length);
    return bytes ? bytes->toByteArray() : QByteArray();
}

bool DataFileSource::readFailed() const { return file_ && file_->failed(); }

FileStamp DataFileSource::finish()
{
    FileStamp stamp;
    stamp.size = file_ ? file_->size() : size_;
    stamp.digestedBytes = position_;
    stamp.digest = digest_.result();
    failed_ = true;
    return stamp;
}

FileStamp StampOfWrittenFile(const QString &path, const QByteArray &written)
{
    FileStamp stamp;
    BoundedFile file(path, AnySize);
    if (file.open() == BoundedFile::Refusal::None)
        stamp.size = file.size();
    stamp.digestedBytes = written.size();
    stamp.digest = ContentDigest::of(written);
    return stamp;
}

FileOnDisk CompareWithDisk(const QString &path, const FileStamp &stamp)
{
    BoundedFile file(path, AnySize);
    switch (file.open()) {
    case BoundedFile::Refusal::None: break;
    case BoundedFile::Refusal::Missing: return FileOnDisk::Gone;
    default: return FileOnDisk::Changed;
    }
    if (file.size() != stamp.size || stamp.digestedBytes > file.size())
        return FileOnDisk::Changed;
    ContentDigest digest;
    QByteArray block(qsizetype(std::min(stamp.digestedBytes, BlockBytes)), Qt::Uninitialized);
    for (qint64 left = stamp.digestedBytes; left > 0;) {
        const qint64 got = file.read(block.data(), std::min(left, qint64(block.size())));
        if (got <= 0)
            return FileOnDisk::Changed;
        digest.add(QByteArrayView(block.constData(), qsizetype(got)));
        left -= got;
    }
    return digest.result() == stamp.digest ? FileOnDisk::Same : FileOnDisk::Changed;
}

} // namespace kelvarino
