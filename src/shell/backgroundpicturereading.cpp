#include "shell/backgroundpicturereading.h"

#include "pictures/picturereader.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace kelvarino {

namespace {

std::atomic<int> runningReadings{0};

std::mutex readFunctionMutex;
BackgroundPictureReading::ReadFunction &readFunction()
{
    static BackgroundPictureReading::ReadFunction read;
    return read;
}

BackgroundPictureReading::ReadFunction currentReadFunction()
{
    const std::lock_guard lock(readFunctionMutex);
    if (readFunction())
        return readFunction();
    return [](const QString &path, const QSize &size) { return PictureReader::read(path, size); };
}

} // namespace

// Where a reading's thread leaves its picture. The thread holds the mailbox,
// not the object: once the object is gone the mailbox names no receiver, and
// the picture is dropped. Posting happens under the lock, so the object cannot
// go between the check and the post; a posted answer whose receiver goes
// before it runs is discarded with the receiver's other pending events.
struct BackgroundPictureReading::Mailbox
{
    std::mutex mutex;
    BackgroundPictureReading *receiver = nullptr;
};

BackgroundPictureReading::BackgroundPictureReading(QObject *parent)
    : QObject(parent), mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->receiver = this;
}

BackgroundPictureReading::~BackgroundPictureReading()
{
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

int BackgroundPictureReading::unfinished() { return runningReadings.load(); }

void BackgroundPictureReading::setReadFunction(ReadFunction read)
{
    const std::lock_guard lock(readFunctionMutex);
    readFunction() = std::move(read);
}

void BackgroundPictureReading::start(const QString &path, const QSize &size)
{
    start(path, [path, size](const ReadFunction &read) { return read(path, size); });
}

void BackgroundPictureReading::start(const QString &path, Job job)
{
    current_ = ++lastStarted_;
    path_ = path;
    ++runningReadings;
    // Detached: the end of the program never waits for a picture.
    std::thread([mailbox = mailbox_, reading = current_, job = std::move(job), read = currentReadFunction()] {
        QImage picture;
        try {
            picture = job(read);
        } catch (...) {
            // Out of memory while reading: the picture cannot be read.
            picture = QImage();
        }
        {
            const std::lock_guard lock(mailbox->mutex);
            if (BackgroundPictureReading *receiver = mailbox->receiver)
                QMetaObject::invokeMethod(
                    receiver, [receiver, reading, picture] { receiver->deliver(reading, picture); },
                    Qt::QueuedConnection);
        }
        --runningReadings;
    }).detach();
}

void BackgroundPictureReading::abandon()
{
    current_ = 0;
    path_.clear();
}

void BackgroundPictureReading::deliver(quint64 reading, const QImage &picture)
{
    if (reading != current_)
        return;
    const QString path = path_;
    abandon();
    emit pictureRead(path, picture);
}

} // namespace kelvarino
