#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace kelvarino {

// Reads picture files beside the windows, so that a picture that takes long
// never holds up their input. A reading runs on a thread of its own and hands
// its picture back on the windows' thread. Only the reading started last is
// answered: starting another, abandoning it, or destroying this object drops
// the answer of the one still running, and none of them waits for its thread,
// which ends on its own and delivers nowhere. One thread at a time runs for
// an object: a reading started meanwhile waits for it, and only the newest of
// those waiting is ever started, so that running through a folder of heavy
// pictures does not run a thread for each.
class BackgroundPictureReading : public QObject
{
    Q_OBJECT

public:
    // One reading of a file at a size, its natural size when the size is
    // empty: PictureReader::read, unless a test puts its own in its place.
    using ReadFunction = std::function<QImage(const QString &path, const QSize &size)>;
    // What a reading does on its thread, given the reading function: one
    // reading, or what it needs to learn first to know the size to read at.
    using Job = std::function<QImage(const ReadFunction &read)>;

    explicit BackgroundPictureReading(QObject *parent = nullptr);
    ~BackgroundPictureReading() override;

    // Reads the file at `size` beside the windows.
    void start(const QString &path, const QSize &size);
    // Runs a job that reads the file beside the windows.
    void start(const QString &path, Job job);
    // Drops the answer of the reading still running, if any.
    void abandon();
    bool isReading() const { return current_ != 0; }

    // Paints a picture beside the windows for whoever needs it later (the
    // built-in wallpaper while the splash shows): getting it waits for it,
    // nothing else does, the end of the program neither.
    static std::shared_future<QImage> paintAhead(std::function<QImage()> paint);

    // Readings and paintings started in the whole program whose thread still
    // runs.
    static int unfinished();
    // The reading function of every reading started from now on; an empty
    // one restores PictureReader::read.
    static void setReadFunction(ReadFunction read);

signals:
    // The reading started last has ended; the picture is null when the file
    // could not be read.
    void pictureRead(const QString &path, const QImage &picture);

private:
    struct Mailbox;
    struct Request
    {
        quint64 reading = 0;
        Job job;
        ReadFunction read;
    };
    void run(Request request);
    // On the windows' thread, when the thread of a reading has ended.
    void deliver(quint64 reading, const QImage &picture);

    std::shared_ptr<Mailbox> mailbox_;
    // A thread of this object runs.
    bool running_ = false;
    // The newest reading started while it runs.
    std::optional<Request> waiting_;
    quint64 current_ = 0;
    quint64 lastStarted_ = 0;
    QString path_;
};

} // namespace kelvarino
