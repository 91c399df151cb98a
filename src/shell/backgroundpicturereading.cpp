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

// Runs work on a thread of its own, which nobody joins: the end of the program
// never waits for it, and sees in runningReadings whether one still runs.
void runDetached(std::function<void()> work)
{
    ++runningReadings;
    std::thread([work = std::move(work)]() mutable {
        work();
        // What the work held goes before the thread counts as ended.
        work = nullptr;
        --runningReadings;
    }).detach();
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
    Request request{current_, std::move(job), currentReadFunction()};
    if (running_)
        waiting_ = std::move(request);
    else
        run(std::move(request));
}

std::shared_future<QImage> BackgroundPictureReading::paintAhead(std::function<QImage()> paint)
{
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> picture = promise->get_future().share();
    runDetached([promise, paint = std::move(paint)] {
        try {
            promise->set_value(paint());
        } catch (...) {
            promise->set_value(QImage());
        }
    });
    return picture;
}

void BackgroundPictureReading::run(Request request)
{
    running_ = true;
    runDetached([mailbox = mailbox_, request = std::move(request)] {
        QImage picture;
        try {
            picture = request.job(request.read);
        } catch (...) {
            // Out of memory while reading: the picture cannot be read.
            picture = QImage();
        }
        {
            const std::lock_guard lock(mailbox->mutex);
            if (BackgroundPictureReading *receiver = mailbox->receiver)
                QMetaObject::invokeMethod(
                    receiver, [receiver, reading = request.reading, picture] { receiver->deliver(reading, picture); },
                    Qt::QueuedConnection);
        }
    });
}

void BackgroundPictureReading::abandon()
{
    current_ = 0;
    path_.clear();
    waiting_.reset();
}

void BackgroundPictureReading::deliver(quint64 reading, const QImage &picture)
{
    running_ = false;
    if (waiting_)
        run(*std::exchange(waiting_, std::nullopt));
    if (reading != current_)
        return;
    const QString path = path_;
    current_ = 0;
    path_.clear();
    emit pictureRead(path, picture);
}

} // namespace kelvarino
