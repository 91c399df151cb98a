/*
 * Makes every picture reading wait on a condition variable until the test releases that file's
 * name, then answers with a plain picture of the released colour. The read function and this
 * object share one Shared block under a mutex, and each change to it wakes all the readings that
 * are waiting.
 */
#include "support_heldpicturereading.h"

#include "shell/backgroundpicturereading.h"

#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kelvarino {

struct HeldPictureReading::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    QList<Request> requests;
    QHash<QString, QColor> released;
    bool all = false;
};

HeldPictureReading::HeldPictureReading() : shared_(std::make_shared<Shared>())
{
    // The lambda holds its own shared_ptr, so Shared stays alive for any reading still waiting
    // after this object is gone.
    BackgroundPictureReading::setReadFunction([shared = shared_](const QString &path, const QSize &size) {
        const QString name = QFileInfo(path).fileName();
        std::unique_lock lock(shared->mutex);
        shared->requests.append({name, size});
        // After two minutes the wait gives up. A name that was never released then finds only the
        // invalid default QColor and returns a null image.
        shared->changed.wait_for(lock, std::chrono::minutes(2),
                                 [&] { return shared->all || shared->released.contains(name); });
        const QColor colour = shared->released.value(name);
        if (!colour.isValid())
            return QImage();
        QImage picture(size.isEmpty() ? QSize(40, 30) : size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    });
}

HeldPictureReading::~HeldPictureReading()
{
    // The read function is cleared before `all` is set, so no new reading starts waiting once
    // every waiting reading has been let go.
    BackgroundPictureReading::setReadFunction({});
    const std::lock_guard lock(shared_->mutex);
    shared_->all = true;
    shared_->changed.notify_all();
}

QList<HeldPictureReading::Request> HeldPictureReading::requests() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->requests;
}

void HeldPictureReading::release(const QString &fileName, const QColor &colour)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->released.insert(fileName, colour);
    shared_->changed.notify_all();
}

} // namespace kelvarino
