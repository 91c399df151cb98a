#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

namespace kelvarino {

// Stands in for the reading of picture files while it lives: each reading
// waits until the test releases its file, then gives a picture of one colour
// at the size asked for (40 x 30 when asked for its natural size), or none.
// A reading never released ends by itself after a long bound, so that a fault
// cannot hang the suite; the destructor releases every reading.
class HeldPictureReading
{
public:
    struct Request
    {
        QString fileName;
        QSize size;
    };

    HeldPictureReading();
    ~HeldPictureReading();
    HeldPictureReading(const HeldPictureReading &) = delete;
    HeldPictureReading &operator=(const HeldPictureReading &) = delete;

    // The readings asked for so far, in order.
    QList<Request> requests() const;
    // Lets the readings of this file end: with its picture in `colour`, or
    // refused when the colour is invalid.
    void release(const QString &fileName, const QColor &colour);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace kelvarino
