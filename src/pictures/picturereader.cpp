#include "pictures/picturereader.h"

#include "pictures/metafileplayer.h"
#include "pictures/metafilereader.h"

#include <QFile>
#include <QImageReader>

namespace kelvarino::PictureReader {

bool looksLikeMetafile(const QByteArray &bytes)
{
    return MetafileReader::recognises(bytes);
}

namespace {

// The metafile's frame: the one it declares, or else what it draws.
std::optional<QRectF> frameOf(const MetafileReader &reader, MetafileBudget &budget)
{
    std::optional<QRectF> frame = MetafilePlayer::frameOf(reader);
    if (!frame)
        frame = MetafilePlayer::drawnFrameOf(reader, budget);
    return frame;
}

// The file's bytes when it looks like a metafile that is not too large to be
// one; empty otherwise. `isMetafile` tells the two apart.
QByteArray metafileBytes(QFile &file, bool &isMetafile)
{
    isMetafile = looksLikeMetafile(file.peek(6));
    // A file larger than any metafile picture is not read into memory at all.
    if (!isMetafile || file.size() > MetafileLimits::MaxFileBytes)
        return {};
    return file.readAll();
}

} // namespace

QImage readMetafile(const QByteArray &bytes, const QSize &size)
{
    MetafileBudget budget;
    const std::optional<MetafileReader> reader = MetafileReader::open(bytes);
    if (!reader)
        return {};
    const std::optional<QRectF> frame = frameOf(*reader, budget);
    if (!frame)
        return {};
    if (!size.isEmpty()) {
        // A size past the image limits (a wallpaper on a very large screen)
        // is drawn within them and then stretched, like any other picture.
        const QSize drawn = MetafilePlayer::withinImageLimits(size.width(), size.height());
        const QImage picture = MetafilePlayer(*reader, *frame, drawn, budget).draw();
        if (picture.isNull() || drawn == size)
            return picture;
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QSize natural = MetafilePlayer::naturalSize(*reader, *frame, MetafileDotsPerInch);
    if (natural.isEmpty())
        return {};
    return MetafilePlayer(*reader, *frame, natural, budget).draw();
}

QImage read(const QString &path, const QSize &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool isMetafile = false;
    const QByteArray metafile = metafileBytes(file, isMetafile);
    if (isMetafile)
        return metafile.isEmpty() ? QImage() : readMetafile(metafile, size);
    QImageReader reader(&file);
    // Decoded at the size asked where the format can (a large photograph is
    // then never decoded whole), otherwise stretched once decoded.
    if (!size.isEmpty())
        reader.setScaledSize(size);
    const QImage picture = reader.read();
    if (picture.isNull() || size.isEmpty() || picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize naturalSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool isMetafile = false;
    const QByteArray metafile = metafileBytes(file, isMetafile);
    if (!isMetafile)
        return QImageReader(&file).size();
    const std::optional<MetafileReader> reader = MetafileReader::open(metafile);
    if (!reader)
        return {};
    MetafileBudget budget;
    const std::optional<QRectF> frame = frameOf(*reader, budget);
    if (!frame)
        return {};
    const QSize natural = MetafilePlayer::naturalSize(*reader, *frame, MetafileDotsPerInch);
    return natural.isEmpty() ? QSize() : natural;
}

} // namespace kelvarino::PictureReader
