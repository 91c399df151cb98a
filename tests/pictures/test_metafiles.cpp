/*
 * Builds Windows metafiles record by record with MetafileWriter, plays them through
 * PictureReader::readMetafile and checks the resulting QImage by pixel colours, image sizes and
 * the box of its ink. QTest runs each slot once per row of its matching `_data` slot, and the
 * helpers in the anonymous namespace build the shared setup (a pen and brush selected) and measure
 * results. The early cases cover shapes, brushes, pens, text, bitmaps, clipping, regions, flood
 * fills and coordinate mapping. The later ones feed damaged or very costly files, some built by
 * HeavyMetafiles, and expect a null image (refused) or a drawn one. The last ones compare the work
 * HeavyMetafiles::workOf counts for pairs of files.
 */
#include "pictures/picturereader.h"
#include "platform/codepage1253.h"

#include "support_heavymetafiles.h"
#include "support_metafilewriter.h"
#include "testprogram.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringEncoder>
#include <QTest>

using namespace kelvarino;

namespace test_metafiles {

namespace {

// Most pictures here frame 400 x 300 units at 96 an inch: one unit, one pixel.
const QRect Frame(0, 0, 400, 300);
// The brush colour of most cases. It differs from Ink, so a pixel test can tell a brush fill from
// a pen line or text.
const QColor Fill(200, 40, 90);
const QColor Ink(20, 90, 200);

// Pen and brush styles written into object-creation records. PenFlatCap is combined with a style
// by bitwise OR, as in aPenIsAsWideAsItsWidth. Brushes of style BrushHatched take a hatch number
// as their third argument: 4 and 5 below.
enum { PenSolid = 0, PenNull = 5, PenFlatCap = 0x0200, BrushSolid = 0, BrushNull = 1, BrushHatched = 2 };
// Passed to textAlign so that the text's point is its baseline. That is the point
// QPainter::drawText(QPointF, QString) takes, so greekTextLooksAsThePainterDrawsIt can compare the
// two images pixel for pixel.
enum { AlignBaseline = 24 };
// Refused is 0 and Drawn is 1. The hostile-file rows store them in an int column, and the test
// compares !image.isNull() with outcome == Drawn.
enum Outcome { Refused, Drawn };
// Record function numbers that bitmapsKeepTheirPixels writes directly, chosen by its `function`
// column. BitBlt is also used for the oldest bitmaps.
constexpr int StretchDib = 0x0F43, DibStretchBlt = 0x0B41, BitBlt = 0x0922, StretchBlt = 0x0B23;
// This is a marker in the `function` column, not a record number. It tells bitmapsKeepTheirPixels
// to write and select a palette first, then write a StretchDib record with a usage word of 1. Its
// value only has to differ from the real numbers above.
constexpr int PaletteStretchDib = 1; // StretchDIB whose colour table indexes the palette

// A region of one rectangle, as CreateRegion holds it: the header (next,
// type, object count, size, scan count, largest scan, bounds), then one scan
// (count, top, bottom, left, right, count).
QByteArray regionRecord(QRect r)
{
    // QRect::right() and bottom() are inclusive (left + width - 1), so one is added to get the far
    // edges the region stores. QRect(100, 100, 100, 100) gives right = bottom = 200.
    const int right = r.right() + 1, bottom = r.bottom() + 1;
    // The one scan holds a single left/right pair, so its edge count 2 appears before and after
    // that pair. The header's scan count is 1 and its largest scan is 2.
    return MetafileWriter::words({0, 6, 0, 0, 34, 1, 2, r.left(), r.top(), right, bottom, 2, r.top(), bottom, r.left(),
                                  right, 2});
}

// A metafile that selects a black pen of `penStyle` and `penWidth` and a
// solid brush of Fill, then holds `add`'s records; framed by `frame`, or
// without a placeable header when `frame` is empty.
template <typename Add> QByteArray filledWith(int penStyle, int penWidth, QRect frame, Add add)
{
    MetafileWriter w;
    // The pen takes object index 0 and the brush index 1. Any object that `add` creates therefore
    // gets index 2, which the text-only row of aMetafileWithoutFrameIsFramedByWhatItDraws selects.
    w.pen(penStyle, penWidth, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
    // Runs after both selections, so every shape `add` writes is outlined with the pen and filled
    // with the brush.
    add(w);
    return w.file(frame);
}

// `unitsPerInch` goes into the placeable header: at 96 one unit is one pixel, at 48 it is two. An
// empty `size` asks for the picture's natural size.
QImage draw(const MetafileWriter &w, QRect frame = Frame, int unitsPerInch = 96, QSize size = {})
{
    return PictureReader::readMetafile(w.file(frame, unitsPerInch), size);
}

// Compares red, green and blue separately, each within `tolerance`, and ignores alpha. It is used
// where smoothing or font rendering leaves a pixel close to a colour but not equal to it.
bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The box around everything not white.
QRect inkBox(const QImage &image)
{
    // A default QRect is null, and `|=` with a null rectangle yields the other one, so the first
    // non-white pixel starts the box. An all-white image returns a null box. A pixel counts as ink
    // if its whole ARGB value differs from opaque white.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The metafile fonts below have a height of -40 or -32 at one unit per pixel. This builds the Qt
// font of the same family at that many pixels, which the tests measure or paint with.
QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// Each private slot is a test. A slot whose name ends in `_data` fills the table of rows for the
// slot of the same name without the suffix, and that slot reads each row through QFETCH.
class TestMetafiles : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a whole file with its Fill-coloured brush, plus one point that must be Fill and
    // one that must stay white.
    void filledShapesTakeTheBrushInside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The black pen is 3 units wide. The inside points lie far from any outline so the pen
        // never covers them. The outside points lie within the shape's bounding box but off the
        // shape.
        const auto shape = [](auto add) { return filledWith(PenSolid, 3, Frame, add); };
        // A circle of radius 100 centred on (200, 150). (105, 55) sits in the corner of its
        // bounding box, about 134 from the centre, so it is outside.
        QTest::newRow("ellipse") << shape([](MetafileWriter &w) { w.ellipse(QRect(100, 50, 200, 200)); })
                                 << QPoint(200, 150) << QPoint(105, 55);
        // A chord of the circle's upper half: start at the right, end at the left.
        QTest::newRow("chord") << shape([](MetafileWriter &w) {
            // Read in reverse, as the other records here are: bounds left 100, top 50, right 300,
            // bottom 250, then start (400, 150) and end (0, 150). Both ends lie on the horizontal
            // through the centre, so the chord is the diameter. (200, 100) falls in the upper half
            // and (200, 200) below it.
            w.record(0x0830, {150, 0, 150, 400, 250, 300, 50, 100});
        }) << QPoint(200, 100) << QPoint(200, 200);
        QTest::newRow("pie, a quarter") << shape([](MetafileWriter &w) {
            // Same bounds as the chord. The start is (400, 150), to the right, and the end is
            // (200, 0), straight up, which gives the upper-right quarter. (240, 110) falls inside
            // it and (160, 110), in the upper-left quarter, outside.
            w.record(0x081A, {0, 200, 150, 400, 250, 300, 50, 100});
        }) << QPoint(240, 110) << QPoint(160, 110);
        QTest::newRow("polygon") << shape([](MetafileWriter &w) {
            // A triangle with its apex at (200, 20). (60, 30) lies above its left side.
            w.polygon({{50, 250}, {200, 20}, {350, 250}});
        }) << QPoint(200, 200) << QPoint(60, 30);
        QTest::newRow("rounded rectangle") << shape([](MetafileWriter &w) {
            // In reverse: a rectangle 100..300 by 50..250 whose corners are rounded by 60 x 60.
            // (102, 52) lies in the rounded-off corner.
            w.record(0x061C, {60, 60, 250, 300, 50, 100});
        }) << QPoint(200, 150) << QPoint(102, 52);
        QTest::newRow("poly-polygon with a hole") << shape([](MetafileWriter &w) {
            // Two polygons of 4 points each: the outer one 50..350 by 50..250, the inner one
            // 150..250 by 100..200. The inner square must come out as a hole, so (200, 150) stays
            // white.
            w.record(0x0538, MetafileWriter::words({2, 4, 4, 50, 50, 350, 50, 350, 250, 50, 250, 150, 100, 250, 100,
                                                    250, 200, 150, 200}));
        }) << QPoint(80, 80) << QPoint(200, 150);
    }

    void filledShapesTakeTheBrushInside()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        // With no size the image takes its natural size: a frame of 400 x 300 units at 96 an inch
        // gives 400 x 300 pixels.
        const QImage image = PictureReader::readMetafile(file);
        QCOMPARE(image.size(), Frame.size());
        // An exact match: the fill's interior must be untouched by smoothing.
        QCOMPARE(image.pixelColor(inside), Fill);
        QCOMPARE(image.pixelColor(outside), QColor(Qt::white));
    }

    void aHatchedBrushDrawsItsLinesOnTheBackground_data()
    {
        QTest::addColumn<int>("backgroundMode");
        QTest::addColumn<QColor>("between");
        QTest::newRow("opaque") << 2 << QColor(Qt::yellow);
        QTest::newRow("transparent") << 1 << QColor(Qt::white);
    }

    void aHatchedBrushDrawsItsLinesOnTheBackground()
    {
        QFETCH(int, backgroundMode);
        QFETCH(QColor, between);
        MetafileWriter w;
        w.record(0x0102, {backgroundMode}).record(0x0201, MetafileWriter::colour(Qt::yellow));
        // A null pen, so the rectangle has no outline and the sampled square holds only hatch
        // lines and gaps.
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushHatched, Fill, 4 /* cross */).select(1);
        w.rectangle(QRect(100, 100, 100, 100));
        const QImage image = draw(w);
        int lines = 0, gaps = 0, other = 0;
        // Samples the 80 x 80 interior, 10 pixels in from each edge, so that 6400 pixels are
        // counted.
        for (int y = 110; y < 190; ++y)
            for (int x = 110; x < 190; ++x) {
                const QColor c = image.pixelColor(x, y);
                (c == Fill ? lines : c == between ? gaps : other)++;
            }
        // Requires more than 800 line pixels and 3000 gap pixels, and no pixel of any third
        // colour: the hatch lines must not be smoothed into blends.
        QVERIFY2(lines > 800 && gaps > 3000 && other == 0, qPrintable(QStringLiteral("%1 %2 %3").arg(lines).arg(gaps).arg(other)));
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    }

    void aPenIsAsWideAsItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("unitsPerInch");
        // At 48 units an inch each unit is two pixels, so a 12-unit pen must cover 24 pixels.
        QTest::newRow("12 units, one pixel each") << 12 << 96;
        QTest::newRow("12 units, two pixels each") << 12 << 48;
    }

    void aPenIsAsWideAsItsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, unitsPerInch);
        MetafileWriter w;
        w.pen(PenSolid | PenFlatCap, width, Ink).select(0);
        // Reversed coordinates: a move to (50, 150) and a line to (350, 150), i.e. a horizontal
        // line at y = 150.
        w.record(0x0214, {150, 50}).record(0x0213, {150, 350}); // MoveTo, LineTo (y, x)
        const QImage image = draw(w, Frame, unitsPerInch);
        // 96 / 96 = 1 and 96 / 48 = 2. The 400 x 300 frame is drawn at 800 x 600 in the second
        // row.
        const int scale = 96 / unitsPerInch;
        int column = 0;
        for (int y = 0; y < image.height(); ++y)
            column += near(image.pixelColor(200 * scale, y), Ink, 60);
        // Pixels within 60 of Ink in the column at x = 200 * scale are counted. Smoothed edge
        // pixels may count or not, so one pixel of difference is allowed.
        QVERIFY2(std::abs(column - width * scale) <= 1, qPrintable(QString::number(column)));
    }

    void textIsAsWideAsItsFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charset");
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<int>("weight");
        QTest::newRow("Latin, bold Arial") << QStringLiteral("Kelvarino WMF 1") << 0 << QByteArray("Arial") << 700;
        QTest::newRow("Greek, Times New Roman") << QStringLiteral("Καλημέρα, Ελλάδα") << 161
                                                << QByteArray("Times New Roman") << 400;
        QTest::newRow("Greek, Courier New") << QStringLiteral("Κοινόχρηστα") << 161 << QByteArray("Courier New") << 400;
        QTest::newRow("Cyrillic, Arial") << QStringLiteral("Управление домом") << 204 << QByteArray("Arial") << 400;
    }

    void textIsAsWideAsItsFont()
    {
        QFETCH(QString, text);
        QFETCH(int, charset);
        QFETCH(QByteArray, face);
        QFETCH(int, weight);
        MetafileWriter w;
        // The metafile holds bytes in the code page its font's charset names: Cp1253 for 161, Qt's
        // windows-1251 encoder for 204, Latin-1 otherwise. The reader must decode with the font's
        // charset to draw the same characters.
        const QByteArray bytes = charset == 161   ? Cp1253::encode(text)
                                 : charset == 204 ? QByteArray(QStringEncoder("windows-1251")(text))
                                                  : text.toLatin1();
        w.font(-40, charset, face, weight).select(0).textOut(QPoint(10, 100), bytes);
        const QImage image = draw(w, QRect(0, 0, 600, 200));
        const QRect ink = inkBox(image);
        QFont font = pixelFont(QString::fromLatin1(face), 40);
        font.setWeight(QFont::Weight(weight));
        // The width Qt gives for the same family, pixel size and weight. The ink may differ from
        // it by at most 10%.
        const qreal expected = QFontMetricsF(font).boundingRect(text).width();
        QVERIFY2(std::abs(ink.width() - expected) <= 0.1 * expected,
                 qPrintable(QStringLiteral("ink %1, font %2").arg(ink.width()).arg(expected)));
        // The ink must stop before the right edge. Text cut off by the picture's edge would have a
        // box ending on the last column.
        QVERIFY(ink.right() < image.width() - 1);
    }

    void textIsPlacedAsTheRecordSays_data()
    {
        // "HHHH" in Arial 40 pixels high, drawn at x = 300; the ink's box
        // says where it went.
        QTest::addColumn<QByteArray>("file");
        // The string names the check that textIsPlacedAsTheRecordSays applies. An unknown string
        // falls to the last branch.
        QTest::addColumn<QString>("expected");
        // Each file is 600 x 400 at one unit a pixel and selects a 40-pixel Arial as object 0
        // before `add` runs.
        const auto text = [](auto add) {
            MetafileWriter w;
            w.font(-40, 0, "Arial").select(0);
            add(w);
            return w.file(QRect(0, 0, 600, 400));
        };
        QTest::newRow("centred") << text([](MetafileWriter &w) { w.textAlign(6).textOut({300, 100}, "HHHH"); })
                                 << QStringLiteral("centre x 300");
        QTest::newRow("right-aligned") << text([](MetafileWriter &w) { w.textAlign(2).textOut({300, 100}, "HHHH"); })
                                       << QStringLiteral("right 300");
        QTest::newRow("advances of 60") << text([](MetafileWriter &w) {
            // Text at y 100, x 300, 4 characters, options 0, then "HHHH" and four advances of 60.
            // The glyphs start at 300, 360, 420 and 480, so the ink spans more than 180 but less
            // than 180 plus about one H.
            w.record(0x0A32, MetafileWriter::words({100, 300, 4, 0}) + "HHHH" + MetafileWriter::words({60, 60, 60, 60}));
        }) << QStringLiteral("left 300, width 180+");
        QTest::newRow("turned a quarter") << text([](MetafileWriter &w) {
            // A second font with 900 as its fifth argument, the row's quarter turn, selected as
            // object 1 because object 0 holds the first font. The turned text must be over twice
            // as tall as wide, and must not run below 305 from its point at y = 300.
            w.font(-40, 0, "Arial", 400, 900).select(1).textOut({300, 300}, "HHHH");
        }) << QStringLiteral("taller");
        QTest::newRow("from the current position") << text([](MetafileWriter &w) {
            // Alignment 1 with a move to (300, 100). Both textOut calls give (0, 0), yet the
            // second "HH" must follow the first, so together they are as wide as "HHHH" starting
            // at x = 300.
            w.textAlign(1).record(0x0214, {100, 300}).textOut({0, 0}, "HH").textOut({0, 0}, "HH");
        }) << QStringLiteral("left 300, width 4 H");
    }

    void textIsPlacedAsTheRecordSays()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const QImage image = PictureReader::readMetafile(file);
        const QRect ink = inkBox(image);
        // The advance of "HHHH" in Qt's 40-pixel Arial, used as the scale for the width tolerances
        // below.
        const qreal h = QFontMetricsF(pixelFont(QStringLiteral("Arial"), 40)).horizontalAdvance(QStringLiteral("HHHH"));
        QVERIFY(!ink.isEmpty());
        if (expected == QLatin1String("centre x 300"))
            QVERIFY2(std::abs(ink.center().x() - 300) <= 3, qPrintable(QString::number(ink.center().x())));
        else if (expected == QLatin1String("right 300"))
            QVERIFY2(std::abs(ink.right() - 300) <= 6, qPrintable(QString::number(ink.right())));
        else if (expected == QLatin1String("left 300, width 180+"))
            QVERIFY2(ink.left() >= 300 && ink.left() <= 306 && ink.width() > 180 && ink.width() < 180 + h / 4,
                     qPrintable(QStringLiteral("%1 %2").arg(ink.left()).arg(ink.width())));
        else if (expected == QLatin1String("taller"))
            QVERIFY2(ink.height() > 2 * ink.width() && ink.bottom() <= 305,
                     qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        else
            QVERIFY2(ink.left() >= 300 && ink.left() <= 306 && std::abs(ink.width() - h) <= 0.1 * h,
                     qPrintable(QStringLiteral("%1 %2").arg(ink.left()).arg(ink.width())));
    }

    void greekTextLooksAsThePainterDrawsIt()
    {
        const QString text = QStringLiteral("Διαχείριση πολυκατοικίας");
        MetafileWriter w;
        w.font(-32, 161, "Arial").select(0).textAlign(AlignBaseline).textOut(QPoint(20, 100), Cp1253::encode(text));
        const QImage played = draw(w, QRect(0, 0, 500, 150));

        // The reference image: the same text, font, colour and point drawn by QPainter on white.
        QImage direct(played.size(), QImage::Format_RGB32);
        direct.fill(Qt::white);
        QPainter painter(&direct);
        painter.setFont(pixelFont(QStringLiteral("Arial"), 32));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 100), text);
        painter.end();

        int inked = 0, differing = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                inked += direct.pixel(x, y) != qRgb(255, 255, 255);
                // A pixel differs when any channel is off by more than 40, which lets smoothing
                // vary a little.
                differing += !near(direct.pixelColor(x, y), played.pixelColor(x, y), 40);
            }
        // Guards against both images being empty, where a zero difference would pass.
        QVERIFY(inked > 1000);
        // At most 2% of the reference's inked pixel count may differ. With about 1000 or more
        // inked pixels that is 20 or more.
        QVERIFY2(differing <= inked / 50, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
    }

    void bitmapsKeepTheirPixels_data()
    {
        // A 2 x 2 bitmap, stretched over 200 x 200: its top row red and green,
        // its bottom row blue and yellow.
        QImage four(2, 2, QImage::Format_RGB32);
        four.setPixel(0, 0, qRgb(255, 0, 0));
        four.setPixel(1, 0, qRgb(0, 255, 0));
        four.setPixel(0, 1, qRgb(0, 0, 255));
        four.setPixel(1, 1, qRgb(255, 255, 0));
        QTest::addColumn<QByteArray>("dib");
        QTest::addColumn<int>("function");
        QTest::newRow("24 bits, bottom-up") << MetafileWriter::dib24(four) << StretchDib;
        QTest::newRow("24 bits, bottom-up, DIBStretchBlt") << MetafileWriter::dib24(four) << DibStretchBlt;
        QTest::newRow("24 bits, top-down") << MetafileWriter::dib24(four, true) << StretchDib;
        // 8 bits with a colour table; rows of 4 bytes, bottom row first.
        QByteArray indexed = MetafileWriter::dibHeader(40, 2, 2, 8);
        // The colour table in the file's order: blue, green, red and a zero byte for each of the
        // four entries.
        for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)})
            indexed.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
        // Header bytes 32..35 give the number of table entries, set to 4 so that the reader does
        // not expect 256.
        indexed.replace(32, 4, QByteArray("\x04\0\0\0", 4)); // colours used
        // Two rows of 4 bytes, bottom row first: indices 2, 3 (blue, yellow) and then 0, 1 (red,
        // green), each padded with two zero bytes.
        const QByteArray pixels("\x02\x03\0\0\x00\x01\0\0", 8);
        QTest::newRow("8 bits, colour table") << indexed + pixels << StretchDib;
        QByteArray indices = MetafileWriter::dibHeader(40, 2, 2, 8);
        indices.replace(32, 4, QByteArray("\x04\0\0\0", 4));
        QTest::newRow("8 bits, palette indices") << indices + MetafileWriter::words({3, 2, 1, 0}) + pixels
                                                 << PaletteStretchDib;
        // The same run-length coded: two pixels, end of line, two, end of bitmap.
        QByteArray runs = indexed;
        // Header bytes 16..19, the compression field, set to 1 for 8-bit run-length coding. The
        // pixel bytes are then replaced by runs.
        runs.replace(16, 4, QByteArray("\x01\0\0\0", 4));
        // (1, 2) and (1, 3) each give one pixel, blue then yellow, for the bottom row. (0, 0) ends
        // the line, (1, 0) and (1, 1) give red and green, and (0, 1) ends the bitmap.
        QTest::newRow("8 bits, run-length") << runs + QByteArray("\x01\x02\x01\x03\0\0\x01\0\x01\x01\0\x01", 12)
                                            << StretchDib;
        // 16 bits, 5-6-5 bit fields, top-down.
        QByteArray fields = MetafileWriter::dibHeader(40, 2, -2, 16, 3);
        // The three masks follow the 40-byte header because its compression value is 3. The height
        // of -2 makes the rows top-down.
        for (quint32 mask : {0xF800u, 0x07E0u, 0x001Fu})
            fields.append(reinterpret_cast<const char *>(&mask), 4);
        // Read as 16-bit values: 0xF800 red and 0x07E0 green on the top row, 0x001F blue and
        // 0xFFE0 (red and green bits, yellow) below. Each row is 4 bytes, already a multiple of
        // four.
        fields += QByteArray("\x00\xF8\xE0\x07\x1F\x00\xE0\xFF", 8);
        QTest::newRow("16 bits, bit fields") << fields << StretchDib;
        // The oldest records' bitmaps: rows top-down, each padded to a word.
        const QByteArray rows24("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\xFF\xFF", 12);
        // Arguments are width 2, height 2, 6 bytes a row and 24 bits a pixel. The rows are
        // top-down, in blue, green, red order: red and green, then blue and yellow.
        const QByteArray bitmap24 = MetafileWriter::bitmap16(2, 2, 6, 24, rows24);
        QTest::newRow("StretchBlt, 24 bits") << bitmap24 << StretchBlt;
        // The same bitmap with four zero bytes inserted at offset 10. The reader must place the
        // pixels correctly with that field present.
        QTest::newRow("StretchBlt, 24 bits, with the in-memory pointer")
            << QByteArray(bitmap24).insert(10, QByteArray(4, '\0')) << StretchBlt;
        // Four bytes a pixel: blue, green, red and a zero byte, in the same four colours.
        const QByteArray rows32("\x00\x00\xFF\0\x00\xFF\x00\0\xFF\x00\x00\0\x00\xFF\xFF\0", 16);
        QTest::newRow("StretchBlt, 32 bits") << MetafileWriter::bitmap16(2, 2, 8, 32, rows32) << StretchBlt;
    }

    void bitmapsKeepTheirPixels()
    {
        QFETCH(QByteArray, dib);
        QFETCH(int, function);
        MetafileWriter w;
        if (function == StretchDib) {
            // The destination is 200 x 200 at (100, 50), so red fills 100..200 by 50..150, green
            // 200..300 by 50..150, blue and yellow the lower half.
            w.stretchDib(QRect(100, 50, 200, 200), QSize(2, 2), dib);
        } else if (function == PaletteStretchDib) {
            // A palette of the four colours backwards, selected; colour usage 1.
            QByteArray palette = MetafileWriter::words({0x0300, 4});
            // The four colours written backwards after 0x0300 and the entry count 4. The palette
            // becomes object 0, which the next record selects.
            for (QColor c : {Qt::yellow, Qt::blue, Qt::green, Qt::red})
                palette += MetafileWriter::colour(c);
            w.record(0x00F7, palette).record(0x0234, {0});
            // Reversed fields: raster operation 0x00CC0020 split into its two words, usage 1,
            // source height and width 2, source y and x 0, destination height and width 200, y 50,
            // x 100.
            w.record(StretchDib, MetafileWriter::words({0x0020, 0x00CC, 1, 2, 2, 0, 0, 200, 200, 50, 100}) + dib);
        }
        else // copy; source height, width, y, x; destination height, width, y, x
            w.record(function, MetafileWriter::words({0x0020, 0x00CC, 2, 2, 0, 0, 200, 200, 50, 100}) + dib);
        const QImage image = draw(w);
        QVERIFY(!image.isNull());
        // Sampled at the centre of each 100 x 100 block, so the stretch's filtering at block edges
        // does not matter.
        QCOMPARE(image.pixelColor(150, 100), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(250, 100), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(150, 200), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(250, 200), QColor(255, 255, 0));
        // Left of the destination: nothing else is drawn.
        QCOMPARE(image.pixelColor(50, 150), QColor(Qt::white));
    }

    void clippingHidesWhatLiesOutside()
    {
        MetafileWriter w;
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
        w.record(0x001E, {});                            // SaveDC
        // The clip becomes 100..300 by 100..200.
        w.record(0x0416, {200, 300, 100, 100});          // IntersectClipRect (bottom, right, top, left)
        // A 20 x 20 hole at 140..160 is taken out of the clip.
        w.record(0x0415, {160, 160, 140, 140});          // ExcludeClipRect
        // Covers 0..400 by 0..150, but only 100..300 by 100..150, minus the hole, reaches the
        // image.
        w.rectangle(QRect(0, 0, 400, 150));
        // Restores the state SaveDC stored, which held no clip, so the next rectangle is drawn
        // whole.
        w.record(0x0127, {-1});                          // RestoreDC: the whole picture again
        w.rectangle(QRect(0, 250, 400, 50));
        const QImage image = draw(w);
        QCOMPARE(image.pixelColor(120, 120), Fill);     // inside the clip
        QCOMPARE(image.pixelColor(150, 145), QColor(Qt::white)); // excluded
        QCOMPARE(image.pixelColor(50, 120), QColor(Qt::white));  // left of the clip
        QCOMPARE(image.pixelColor(350, 120), QColor(Qt::white)); // right of it
        QCOMPARE(image.pixelColor(50, 280), Fill);      // after the restore
    }

    void regionsClipFillAndFrame_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QColor>("centre");
        QTest::addColumn<QColor>("edge");
        // The expected colours at the region's centre (150, 150) and 4 pixels inside its left edge
        // (104, 150).
        QTest::newRow("SelectClipRegion") << 0x012C << Fill << Fill;
        QTest::newRow("FillRegion") << 0x0228 << Ink << Ink;
        QTest::newRow("FrameRegion") << 0x0429 << QColor(Qt::white) << Ink;
    }

    void regionsClipFillAndFrame()
    {
        QFETCH(int, function);
        QFETCH(QColor, centre);
        QFETCH(QColor, edge);
        MetafileWriter w;
        // The pen is object 0 and the selected Fill brush object 1. The Ink brush becomes object 2
        // without being selected.
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1).brush(BrushSolid, Ink);
        // The region becomes object 3. Selecting it as clip ({3}) and covering the frame leaves
        // Fill only inside it. Filling ({3, 2}) paints it with brush 2, Ink. Framing ({3, 2, 10,
        // 10}) paints a 10-unit band just inside its edge, so (104, 150) is Ink while the centre
        // stays white.
        w.record(0x06FF, regionRecord(QRect(100, 100, 100, 100)));
        if (function == 0x012C)
            w.record(function, {3}).rectangle(Frame);
        else if (function == 0x0228)
            w.record(function, {3, 2});
        else
            w.record(function, {3, 2, 10, 10});
        const QImage image = draw(w);
        QCOMPARE(image.pixelColor(150, 150), centre);
        QCOMPARE(image.pixelColor(104, 150), edge);
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(250, 150), QColor(Qt::white));
    }

    void floodFillsPaintUpToTheirBorder_data()
    {
        // An outline in Ink, then the brush Fill and the fill from the middle
        // of the rectangle 100..300 x 100..200.
        QTest::addColumn<QByteArray>("file");
        // Every row checks (120, 120), (180, 180) and (250, 150) inside the rectangle against this
        // colour.
        QTest::addColumn<QColor>("inside");
        // Pen Ink (object 0) with a null brush (object 1) draws only the outline. The Fill brush
        // becomes object 2 and is selected before `add` writes the fill.
        const auto outlined = [](auto add, bool ellipse = false) {
            MetafileWriter w;
            w.pen(PenSolid, 1, Ink).select(0).brush(BrushNull, Qt::black).select(1);
            ellipse ? w.ellipse(QRect(100, 100, 200, 100)) : w.rectangle(QRect(100, 100, 200, 100));
            w.brush(BrushSolid, Fill).select(2);
            add(w);
            return w.file(Frame);
        };
        // The border colour each fill record carries, followed by the seed's y and x.
        const QByteArray ink = MetafileWriter::colour(Ink);
        QTest::newRow("FloodFill, a rectangle's border") << outlined([&](MetafileWriter &w) {
            // The seed (200, 150), reversed as y then x, is the middle of the rectangle. The fill
            // spreads until it meets Ink.
            w.record(0x0419, ink + MetafileWriter::words({150, 200}));
        }) << Fill;
        QTest::newRow("ExtFloodFill, an ellipse's smoothed border") << outlined([&](MetafileWriter &w) {
            // Mode 0 before the colour, with the border drawn as an ellipse. The smoothed outline
            // holds blends of Ink, and the fill must still stop at it and cover right up to it.
            w.record(0x0548, MetafileWriter::words({0}) + ink + MetafileWriter::words({150, 200}));
        }, true) << Fill;
        QTest::newRow("ExtFloodFill of a surface") << outlined([&](MetafileWriter &w) {
            // Paints the rectangle Ink with a null pen (object 3) and an Ink brush (object 4).
            // Then mode 1 replaces the Ink surface under the seed with Fill.
            w.pen(PenNull, 0, Qt::black).select(3).brush(BrushSolid, Ink).select(4).rectangle(QRect(100, 100, 200, 100));
            w.select(2).record(0x0548, MetafileWriter::words({1}) + ink + MetafileWriter::words({150, 200}));
        }) << Fill;
        QTest::newRow("clipped to the left half") << outlined([&](MetafileWriter &w) {
            w.record(0x0416, {300, 200, 0, 0}).record(0x0419, ink + MetafileWriter::words({150, 150}));
        }) << Fill;
        QTest::newRow("from outside the picture") << outlined([&](MetafileWriter &w) {
            // A seed outside the picture fills nothing.
            w.record(0x0419, ink + MetafileWriter::words({-10, -10}));
        }) << QColor(Qt::white);
        QTest::newRow("from a pixel of the border's colour") << outlined([&](MetafileWriter &w) {
            // An Ink square at 190..210 by 140..160 covers the seed (200, 150). A border fill
            // starting on a pixel of the border's colour draws nothing.
            w.pen(PenNull, 0, Qt::black).select(3).brush(BrushSolid, Ink).select(4).rectangle(QRect(190, 140, 20, 20));
            w.select(2).record(0x0548, MetafileWriter::words({0}) + ink + MetafileWriter::words({150, 200}));
        }) << QColor(Qt::white);
    }

    void floodFillsPaintUpToTheirBorder()
    {
        QFETCH(QByteArray, file);
        QFETCH(QColor, inside);
        const QImage image = PictureReader::readMetafile(file);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(120, 120), inside);
        QCOMPARE(image.pixelColor(180, 180), inside);
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
        // The row's name decides whether (250, 150) must be white, so the clipped rows' names have
        // to start with "clipped".
        const bool clipped = QLatin1String(QTest::currentDataTag()).startsWith(QLatin1String("clipped"));
        QCOMPARE(image.pixelColor(250, 150), clipped ? QColor(Qt::white) : inside);
        // The fill reaches its smoothed border: no light rim of the old surface.
        if (inside != QColor(Qt::white)) {
            int light = 0;
            // Walks the row y = 150 from the outline's left edge at x = 100 to the centre.
            for (int x = 100; x < 200; ++x)
                light += image.pixelColor(x, 150).lightness() > 150; // both colours are darker
            QCOMPARE(light, 0);
        }
    }

    void theOldestBitmapsTakeTheColoursTheyHold_data()
    {
        // The text colour Ink and the background colour Fill; the picture is
        // checked at (104, 108) and (112, 108) (a 16 x 16 bitmap at 100, 100)
        // or, for the brushes, on the rows 220 and 221 of a rectangle.
        QTest::addColumn<QByteArray>("file");
        // Each row gives two sample points and the colours they must have.
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QColor>("firstColour");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QColor>("secondColour");
        const auto file = [](auto add) {
            MetafileWriter w;
            // Text colour Ink, background colour Fill, then a null pen as object 0, so any brush
            // selected later is object 1.
            w.record(0x0209, MetafileWriter::colour(Ink)).record(0x0201, MetafileWriter::colour(Fill));
            w.pen(PenNull, 0, Qt::black).select(0);
            add(w);
            return w.file(Frame);
        };
        // rop (copy), the source's y and x, height, width, the destination's y and x
        const QByteArray blt = MetafileWriter::words({0x0020, 0x00CC, 0, 0, 16, 16, 100, 100});
        QByteArray halves; // each row: eight 0 bits, eight 1 bits
        for (int row = 0; row < 16; ++row)
            halves += QByteArray("\x00\xFF", 2);
        const QPoint left(104, 108), right(112, 108), even(250, 220), odd(250, 221);
        QTest::newRow("BitBlt, monochrome") << file([&](MetafileWriter &w) {
            // Width 16, height 16, 2 bytes a row, 1 bit a pixel.
            w.record(BitBlt, blt + MetafileWriter::bitmap16(16, 16, 2, 1, halves));
        }) << left << Ink << right << Fill;
        QTest::newRow("BitBlt, 8 bits a pixel: left out") << file([&](MetafileWriter &w) {
            // An 8-bit bitmap in this record is not drawn: both sample points stay white.
            w.record(BitBlt, blt + MetafileWriter::bitmap16(16, 16, 16, 8, QByteArray(256, '\x07')));
        }) << left << QColor(Qt::white) << right << QColor(Qt::white);
        QTest::newRow("BitBlt, four planes: left out") << file([&](MetafileWriter &w) {
            // The sixth argument, 4, gives four planes with four copies of the rows. Such a bitmap
            // is not drawn either.
            w.record(BitBlt, blt + MetafileWriter::bitmap16(16, 16, 2, 1, halves.repeated(4), 4));
        }) << left << QColor(Qt::white) << right << QColor(Qt::white);
        QTest::newRow("BitBlt without a bitmap: the brush") << file([&](MetafileWriter &w) {
            w.brush(BrushSolid, Qt::darkGreen).select(1);
            // With no bitmap data, the record paints its 16 x 16 destination at (100, 100) with
            // the selected dark green brush. (120, 108) lies past its width and stays white.
            w.record(BitBlt, MetafileWriter::words({0x0021, 0x00F0, 0, 0, 0, 16, 16, 100, 100}));
        }) << left << QColor(Qt::darkGreen) << QPoint(120, 108) << QColor(Qt::white);
        // CreatePatternBrush: the fields, four bytes of pointer, eighteen
        // reserved, then the rows: 0 bits on even rows, 1 bits on odd ones.
        const auto pattern = [](int bits, const QByteArray &rows) {
            // The fields without pixels: 2 bytes a row for 1 bit, 8 for 8 bits. The 22 zero bytes
            // (4 of pointer and 18 reserved) and then the rows follow.
            QByteArray record = MetafileWriter::bitmap16(8, 8, bits == 1 ? 2 : 8, bits, {});
            return record + QByteArray(22, '\0') + rows;
        };
        QTest::newRow("a monochrome pattern brush") << file([&](MetafileWriter &w) {
            // Eight rows of 2 bytes: 0x00 0x00 on even rows, 0xFF 0xFF on odd ones. Picture rows
            // 220 and 221 must show Ink and Fill, so the pattern's rows line up with the picture's
            // rows.
            w.record(0x01F9, pattern(1, QByteArray("\x00\x00\xFF\xFF", 4).repeated(4))).select(1);
            w.rectangle(QRect(200, 200, 100, 50));
        }) << even << Ink << odd << Fill;
        QTest::newRow("an 8-bit pattern brush: gray") << file([&](MetafileWriter &w) {
            // Every byte is 3, yet both rows must be Qt::gray: an 8-bit pattern is painted gray
            // rather than from its bytes.
            w.record(0x01F9, pattern(8, QByteArray(64, '\x03'))).select(1);
            w.rectangle(QRect(200, 200, 100, 50));
        }) << even << QColor(Qt::gray) << odd << QColor(Qt::gray);
    }

    void theOldestBitmapsTakeTheColoursTheyHold()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, first);
        QFETCH(QColor, firstColour);
        QFETCH(QPoint, second);
        QFETCH(QColor, secondColour);
        const QImage image = PictureReader::readMetafile(file);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(first), firstColour);
        QCOMPARE(image.pixelColor(second), secondColour);
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    }

    void anisotropicMappingFillsTheFrame_data()
    {
        QTest::addColumn<bool>("viewport");
        QTest::addColumn<QSize>("size");
        QTest::newRow("window only, natural size") << false << QSize();
        QTest::newRow("window only, wallpaper size") << false << QSize(1280, 720);
        QTest::newRow("window and viewport, natural size") << true << QSize();
        QTest::newRow("window and viewport, wallpaper size") << true << QSize(1280, 720);
    }

    void anisotropicMappingFillsTheFrame()
    {
        QFETCH(bool, viewport);
        QFETCH(QSize, size);
        // 2000 x 1000 units at 1000 an inch (192 x 96 pixels); the window
        // counts from -500, -250 in units of its own, twice the frame's.
        MetafileWriter w;
        // Mode 8 is the anisotropic mapping the test is named for. The window starts at (-500,
        // -250) and spans 4000 x 2000 of its own units.
        w.mapMode(8).window(QRect(-500, -250, 4000, 2000));
        if (viewport)
            w.record(0x020D, {0, 0}).record(0x020E, {96, 192}); // the exporting screen's pixels
        // The rectangle below spans 2000 of the window's 4000 units across and all 2000 down, so
        // Fill must cover the left half of the picture.
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
        w.rectangle(QRect(-500, -250, 2000, 2000)); // the window's left half
        // 2000 x 1000 units at 1000 an inch are 2 x 1.04 inches: 192 x 96 pixels at 96 an inch.
        // The viewport rows must come out the same, because the frame decides the size.
        const QImage image = PictureReader::readMetafile(w.file(QRect(0, 0, 2000, 1000), 1000), size);
        // An asked size replaces the natural one, and the mapping stretches to fill it.
        const QSize expected = size.isEmpty() ? QSize(192, 96) : size;
        QCOMPARE(image.size(), expected);
        const int width = expected.width(), height = expected.height();
        QCOMPARE(image.pixelColor(2, 2), Fill);
        // Just left of the middle and near the bottom, which is still inside the half-picture
        // rectangle.
        QCOMPARE(image.pixelColor(width / 2 - 3, height - 3), Fill);
        QCOMPARE(image.pixelColor(width / 2 + 3, height / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(width - 2, 2), QColor(Qt::white));
    }

    void aMetafileWithoutPlaceableHeaderIsFramedByItsWindow()
    {
        MetafileWriter w;
        // With no placeable header, the window's 300 x 200 units give the picture's size and
        // (1000, 500) its top-left.
        w.mapMode(8).window(QRect(1000, 500, 300, 200));
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
        // The left half of the window: 1000..1150 by 500..700.
        w.rectangle(QRect(1000, 500, 150, 200));
        const QImage image = PictureReader::readMetafile(w.file(QRect()));
        QCOMPARE(image.size(), QSize(300, 200));
        QCOMPARE(image.pixelColor(2, 2), Fill);
        QCOMPARE(image.pixelColor(140, 190), Fill);
        QCOMPARE(image.pixelColor(160, 100), QColor(Qt::white));
    }

    void aMetafileWithoutFrameIsFramedByWhatItDraws_data()
    {
        // Neither a placeable header nor a window: the picture is the box of
        // what the records draw, one unit a pixel unless the file maps them
        // otherwise. A size of nothing: refused; a width of -1: not known.
        QTest::addColumn<QByteArray>("file");
        // The expected natural size. (0, 0) means refused, and a negative width means only the
        // height is checked.
        QTest::addColumn<QSize>("size");
        // filledWith with an empty frame: no placeable header, pen null, brush Fill, objects 0 and
        // 1.
        const auto bare = [](auto add) { return filledWith(PenNull, 0, QRect(), add); };
        // The union 100..300 by 50..150 gives 200 x 100.
        QTest::newRow("two rectangles") << bare([](MetafileWriter &w) {
            w.rectangle(QRect(100, 50, 100, 40)).rectangle(QRect(250, 120, 50, 30));
        }) << QSize(200, 100);
        QTest::newRow("a polygon, negative coordinates") << bare([](MetafileWriter &w) {
            // The box -50..50 by -20..60 gives 100 x 80: negative coordinates shift into the
            // picture.
            w.polygon({{-50, -20}, {50, -20}, {50, 60}, {-50, 60}});
        }) << QSize(100, 80);
        // Tenths of a millimetre, y upwards: 254 of them an inch.
        QTest::newRow("low metric") << bare([](MetafileWriter &w) {
            // Reversed: bottom -254, right 508, top 0, left 0. 508 tenths of a millimetre are 2
            // inches (192 pixels) and 254 are one inch (96). The negative bottom lies below the
            // origin because y points up.
            w.mapMode(2).record(0x041B, {-254, 508, 0, 0});
        }) << QSize(192, 96);
        QTest::newRow("a viewport of twice the window") << bare([](MetafileWriter &w) {
            // A viewport extent of 2 by 2 must double the 60 x 40 rectangle to 120 x 80.
            w.mapMode(8).record(0x020E, {2, 2}).rectangle(QRect(10, 10, 60, 40));
        }) << QSize(120, 80);
        QTest::newRow("text only") << bare([](MetafileWriter &w) {
            // The font is selected as object 2 because filledWith holds 0 and 1. Background mode 1
            // is the transparent mode of the hatched test. The far-off point (1000, 1000) must not
            // widen the picture beyond the text.
            w.font(-40, 0, "Arial").select(2).record(0x0102, {1}).textOut({1000, 1000}, "HHHH");
        }) << QSize(-1, 46);
        // A file that draws nothing has no box and is refused.
        QTest::newRow("nothing drawn") << bare([](MetafileWriter &) {}) << QSize(0, 0);
        QTest::newRow("a clip rectangle only") << bare([](MetafileWriter &w) {
            // A clip alone draws nothing, so it does not give a box.
            w.record(0x0416, {200, 300, 100, 100});
        }) << QSize(0, 0);
    }

    void aMetafileWithoutFrameIsFramedByWhatItDraws()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, size);
        const QImage image = PictureReader::readMetafile(file);
        if (size == QSize(0, 0)) {
            QVERIFY(image.isNull());
            return;
        }
        QVERIFY(!image.isNull());
        if (size.width() < 0) {
            // Text: as high as its cell, and its ink whole inside the picture.
            QVERIFY2(std::abs(image.height() - size.height()) <= 2, qPrintable(QString::number(image.height())));
            const QRect ink = inkBox(image);
            // The ink must not touch either side and must cover over three quarters of the width,
            // so the box fits the text closely.
            QVERIFY(ink.left() > 0 && ink.right() < image.width() - 1 && ink.width() > image.width() * 3 / 4);
            return;
        }
        QCOMPARE(image.size(), size);
        // The drawing reaches the picture's corners.
        QCOMPARE(image.pixelColor(1, 1), Fill);
        QCOMPARE(image.pixelColor(size.width() - 2, size.height() - 2), Fill);
    }

    void aLargeFrameIsDrawnWithinTheImageLimits_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("expected");
        // 30000 x 30000 units at 100 an inch: 28800 pixels a side, kept to 128 MB.
        QTest::newRow("square") << QRect(0, 0, 30000, 30000) << QSize(5792, 5792);
        // 28800 x 2880 shrunk to 8192 wide gives 2880 x 8192 / 28800 = 819.2, so 819 rows.
        QTest::newRow("wide") << QRect(0, 0, 30000, 3000) << QSize(8192, 819);
    }

    void aLargeFrameIsDrawnWithinTheImageLimits()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, expected);
        MetafileWriter w;
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
        // The left half of the frame, so the image's left side must be Fill and its right side
        // white whatever scale is used.
        w.rectangle(QRect(0, 0, frame.width() / 2, frame.height()));
        const QImage image = draw(w, frame, 100);
        QCOMPARE(image.size(), expected);
        QCOMPARE(image.pixelColor(2, expected.height() / 2), Fill);
        QCOMPARE(image.pixelColor(expected.width() - 3, expected.height() / 2), QColor(Qt::white));
    }

    void aSizeAskedPastTheImageLimitsIsStretchedToIt()
    {
        // A wallpaper for a very wide screen is drawn within the limits and
        // then stretched, as any other picture is, rather than refused.
        MetafileWriter w;
        w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, Fill).select(1);
        w.rectangle(QRect(0, 0, 500, 1000));
        // 8392 x 60 is wider than the 8192 limit. The result must still be exactly that size.
        const QSize asked(8192 + 200, 60); // wider than the widest image drawn
        const QImage image = PictureReader::readMetafile(w.file(QRect(0, 0, 1000, 1000), 96), asked);
        QCOMPARE(image.size(), asked);
        // The drawing covers the left half of the 1000-unit frame, so x = 100 is Fill and x = 8292
        // is white.
        QCOMPARE(image.pixelColor(100, 30), Fill);
        QCOMPARE(image.pixelColor(asked.width() - 100, 30), QColor(Qt::white));
    }

    void rasterOperationsCombineEachPixelOnce_data()
    {
        // Eight strips, slanted, each sharing an edge with the next, drawn
        // with the raster operation over a background: at natural size, and
        // stretched so that every edge falls on fractional pixels. A strip's
        // red is one bit (or all bits but one), so that a pixel combined with
        // two strips, or with none, has a colour no single strip gives.
        QTest::addColumn<int>("rop");
        // Each row also carries the background the strips are drawn over.
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("oneCold");
        QTest::addColumn<QSize>("size");
        // The names give each code's operation. OR uses a background with red 0, so each strip's
        // single red bit shows. AND uses "one cold" strips (all bits set but one) over a red of
        // 0xFF, so each strip clears a different bit.
        const struct { const char *name; int rop; QColor background; bool oneCold; } rops[] = {
            {"copy", 13, QColor(0xFF, 0xA5, 0x3C), false},
            {"XOR", 7, QColor(0xFF, 0xA5, 0x3C), false},
            {"AND", 9, QColor(0xFF, 0xA5, 0x3C), true},
            {"OR", 15, QColor(0x00, 0xA5, 0x3C), false},
            {"NOT", 6, QColor(0xFF, 0xA5, 0x3C), false},
        };
        for (const auto &r : rops) {
            // Natural size draws every edge on whole pixels. 1000 x 700 scales by 2.5 and about
            // 2.33, so the edges fall between pixels.
            QTest::addRow("%s, whole pixels", r.name) << r.rop << r.background << r.oneCold << QSize();
            QTest::addRow("%s, fractional pixels", r.name) << r.rop << r.background << r.oneCold << QSize(1000, 700);
        }
    }

    void rasterOperationsCombineEachPixelOnce()
    {
        QFETCH(int, rop);
        QFETCH(QColor, background);
        QFETCH(bool, oneCold);
        QFETCH(QSize, size);
        const auto stripColour = [oneCold](int i) {
            // For i from 0 to 7, the red is 1 << i (1 to 128) or 0xFF with bit i cleared, so each
            // strip's result has its own red.
            return oneCold ? QColor(0xFF & ~(1 << i), 0xFF, 0xFF) : QColor(1 << i, 0, 0);
        };
        // The expected pixel for one strip over the background. XOR forces alpha to 0xFF because
        // both alphas cancel. AND and OR keep 0xFF because both are 0xFF. NOT ignores the strip.
        // For example, XOR of 0xFFFFA53C with strip 0's 0xFF010000 is 0x00FEA53C, returned as
        // 0xFFFEA53C.
        const auto combined = [&](QColor c) -> QRgb {
            const QRgb bg = background.rgb(), src = c.rgb();
            switch (rop) {
            case 7: return 0xFF000000 | (bg ^ src);
            case 9: return bg & src;
            case 15: return bg | src;
            case 6: return 0xFF000000 | ~bg;
            default: return src;
            }
        };
        // The background rectangle is drawn before SetROP2, so it is a plain copy. `passes` 2
        // draws every strip twice.
        const auto file = [&](int passes) {
            MetafileWriter w;
            w.pen(PenNull, 0, Qt::black).select(0).brush(BrushSolid, background).select(1).rectangle(Frame);
            w.record(0x0104, {rop}); // SetROP2
            for (int pass = 0; pass < passes; ++pass)
                for (int i = 0; i < 8; ++i) {
                    // Strip i spans x to x + 37 at the top and is shifted 30 to the right at the
                    // bottom. Its right edge is the next strip's left edge. The eight strips cover
                    // 40..336 at y = 40.
                    const int x = 40 + 37 * i;
                    w.brush(BrushSolid, stripColour(i)).select(2);
                    // The brush is object 2 and is removed after each polygon, so the next strip's
                    // brush takes index 2 again.
                    w.polygon({{x, 40}, {x + 37, 40}, {x + 67, 260}, {x + 30, 260}}).remove(2);
                }
            return w.file(Frame);
        };
        const QImage once = PictureReader::readMetafile(file(1), size);
        const QImage twice = PictureReader::readMetafile(file(2), size);
        QVERIFY(!once.isNull() && !twice.isNull());
        // The image's scale over the 400 x 300 frame: 1 at natural size, 2.5 and about 2.33 when
        // stretched.
        const double sx = once.width() / 400.0, sy = once.height() / 300.0;

        // Along rows across the strips, away from their outer ends.
        QList<QRgb> strips;
        // The only colours a pixel covered by exactly one strip may have.
        for (int i = 0; i < 8; ++i)
            strips.append(combined(stripColour(i)));
        int blends = 0;
        // Rows away from the strips' tops and bottoms, where only shared inner edges lie.
        for (const int row : {60, 150, 240}) {
            const int y = int(row * sy);
            // How far the left edges have moved right at this row: at row 150, 30 x 110 / 220 =
            // 15.
            const double shift = 30.0 * (row - 40) / 220;
            // Stays 3 pixels inside the first strip's left edge and the last strip's right edge,
            // so every pixel tested is covered by strips.
            for (int x = int((40 + shift) * sx) + 3; x < int((40 + 8 * 37 + shift) * sx) - 3; ++x) {
                const QRgb pixel = once.pixel(x, y);
                // A pixel matching no single strip was combined twice, missed, or smoothed. Only
                // copy may smooth.
                if (!strips.contains(pixel)) {
                    QVERIFY2(rop == 13, qPrintable(QStringLiteral("%1 at %2, %3").arg(pixel, 0, 16).arg(x).arg(y)));
                    ++blends;
                }
            }
        }
        // (10, 10) lies outside every strip and keeps the background.
        QCOMPARE(once.pixel(int(10 * sx), int(10 * sy)), background.rgb());

        if (rop == 13) {
            // A copy stays smoothed: its shared edges are blends.
            QVERIFY(blends > 0);
        } else if (rop == 7 || rop == 6) {
            // Drawn twice, XOR and NOT give back the background exactly.
            for (int y = 0; y < twice.height(); ++y)
                for (int x = 0; x < twice.width(); ++x)
                    QVERIFY2(twice.pixel(x, y) == background.rgb(), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        } else {
            // Drawing AND or OR again gives the same bits: (bg & s) & s equals bg & s.
            QCOMPARE(twice, once); // AND and OR drawn again change nothing
        }
    }

    void aGradientOfXorStripsIsDrawnInItsColours_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("natural size") << QSize();
        QTest::newRow("stretched to a wallpaper") << QSize(1280, 720);
    }

    void aGradientOfXorStripsIsDrawnInItsColours()
    {
        // As a drawing program writes a gradient clipped to a shape: the
        // strips XORed, the shape filled black, the strips XORed again.
        QFETCH(QSize, size);
        // 50 colours from pure red toward blue, 5 steps apart in each channel.
        const auto stripColour = [](int i) { return QColor(255 - 5 * i, 0, 5 * i); };
        MetafileWriter w;
        w.pen(PenNull, 0, Qt::black).select(0);
        const auto strips = [&] {
            // Code 7 is XOR, as in the raster-operation rows.
            w.record(0x0104, {7});
            for (int i = 0; i < 50; ++i) {
                w.brush(BrushSolid, stripColour(i)).select(1);
                // Strip i spans 20 + 7i to 27 + 7i across 20..280. Neighbours share edges, and
                // together the strips cover 20..370.
                w.polygon({{20 + 7 * i, 20}, {27 + 7 * i, 20}, {27 + 7 * i, 280}, {20 + 7 * i, 280}}).remove(1);
            }
        };
        strips();
        // Back to copy (13) to fill the ellipse black. White XOR c, then black, then XOR c again:
        // outside the ellipse white ^ c ^ c is white, inside black ^ c is c.
        w.record(0x0104, {13}).brush(BrushSolid, Qt::black).select(1).ellipse(QRect(40, 40, 320, 220)).remove(1);
        strips();
        const QImage image = PictureReader::readMetafile(w.file(Frame), size);
        QVERIFY(!image.isNull());
        const double sx = image.width() / 400.0, sy = image.height() / 300.0;
        // Inside the ellipse each column has its strip's colour; outside it,
        // the strips are gone; only the ellipse's smoothed rim is a blend.
        const QRectF ellipse(40 * sx, 40 * sy, 320 * sx, 220 * sy);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // r is the distance from the ellipse's centre scaled so that its outline is 1.
                // Pixels with r between 0.98 and 1.02 are the smoothed rim and are not checked.
                const QPointF p = (QPointF(x + 0.5, y + 0.5) - ellipse.center());
                const double r = std::hypot(p.x() / (ellipse.width() / 2), p.y() / (ellipse.height() / 2));
                const QRgb pixel = image.pixel(x, y);
                dark += qGray(pixel) < 20;
                if (r > 1.02 || x < 21 * sx) {
                    QVERIFY2(pixel == qRgb(255, 255, 255), qPrintable(QStringLiteral("outside %1, %2").arg(x).arg(y)));
                } else if (r < 0.98) {
                    // The strip under the pixel's centre in picture units. With sx = 3.2 (1280 /
                    // 400), x = 100 gives 100.5 / 3.2 - 20 = 11.4, so strip 1. The neighbours on
                    // either side are accepted because scaling can put a strip boundary inside the
                    // column.
                    const int strip = std::clamp(int((x + 0.5) / sx - 20) / 7, 0, 49);
                    const QList<QRgb> near = {stripColour(std::max(0, strip - 1)).rgb(), stripColour(strip).rgb(),
                                              stripColour(std::min(49, strip + 1)).rgb()};
                    QVERIFY2(near.contains(pixel),
                             qPrintable(QStringLiteral("inside %1, %2: %3").arg(x).arg(y).arg(pixel, 0, 16)));
                }
            }
        // Fewer than 1% of pixels may be near black, so the black ellipse must not show through
        // the second XOR.
        QVERIFY2(dark < image.width() * image.height() / 100, qPrintable(QString::number(dark)));
    }

    void damagedAndHostileFilesAreDrawnOrRefused_data()
    {
        // Each is refused, or drawn when every record is sound and its work
        // within the bound: the same answer on any machine, however busy.
        QTest::addColumn<QByteArray>("file");
        // Drawn or Refused, compared with whether the image is null.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<QSize>>("sizes");
        // 1000 x 1000 units at 96 an inch: 1000 x 1000 pixels at natural size.
        const QRect frame(0, 0, 1000, 1000);
        const auto file = [&frame](auto add) {
            MetafileWriter w;
            add(w);
            return w.file(frame, 96);
        };
        // Read at their natural size and a wallpaper's.
        const auto both = [](const char *name, const QByteArray &bytes, int outcome) {
            // The result must be the same at natural size and at 1280 x 720.
            QTest::newRow(name) << bytes << outcome << QList<QSize>{QSize(), QSize(1280, 720)};
        };
        both("poly-polygon counts past 65535 in a small record", file([](MetafileWriter &w) {
                 // Three polygons claiming 40000, 40000 and 3 points (80003 in all) in a record
                 // that holds three points.
                 w.record(0x0538, MetafileWriter::words({3, 40000, 40000, 3, 0, 0, 10, 10, 0, 10}));
             }), Refused);
        both("poly-polygon counts past 65535, every point there", file([](MetafileWriter &w) {
                 // Two polygons of 33000 points, 66000 in all, every point present: a total past
                 // 65535 alone must not cause a refusal.
                 QByteArray params = MetafileWriter::words({2, 33000, 33000});
                 for (int i = 0; i < 66000; ++i)
                     params += MetafileWriter::words({(i * 7) % 1000, i / 66});
                 w.brush(BrushSolid, Fill).select(0).record(0x0538, params);
             }), Drawn);
        both("bitmap of width x height x bits past 2^32", file([](MetafileWriter &w) {
                 // 65536 x 65536 x 32 bits is 2^37 bits, with 64 bytes of pixels present.
                 w.stretchDib(QRect(0, 0, 100, 100), QSize(65536, 65536),
                              MetafileWriter::dibHeader(40, 65536, 65536, 32) + QByteArray(64, '\x11'));
             }), Refused);
        both("bitmap header of 20 bytes", file([](MetafileWriter &w) {
                 // The header is cut to 20 bytes, shorter than the 40 the tests otherwise write.
                 w.stretchDib(QRect(0, 0, 100, 100), QSize(4, 4),
                              MetafileWriter::dibHeader(20, 4, 4, 24).left(20) + QByteArray(96, '\x11'));
             }), Refused);
        // A 256-entry table of 1024 bytes, then one run of 16 pixels and the end of the bitmap,
        // for a size that would decode to about 4 GB.
        both("run-length bitmap of 65535 x 65535", file([](MetafileWriter &w) {
                 w.stretchDib(QRect(0, 0, 100, 100), QSize(65535, 65535),
                              MetafileWriter::dibHeader(40, 65535, 65535, 8, 1) + QByteArray(1024, '\0') +
                                  QByteArray("\x10\x01\0\x01", 4));
             }), Refused);
        // 100,000 saves with no restore.
        both("100,000 saved states", file([](MetafileWriter &w) {
                 for (int i = 0; i < 100000; ++i)
                     w.record(0x001E, {});
             }), Refused);
        // 3000 stretches, each over 5000 x 5000 units reaching past the 1000-unit frame on every
        // side.
        both("3,000 large bitmaps", file([](MetafileWriter &w) {
                 QImage tile(64, 64, QImage::Format_RGB32);
                 tile.fill(Fill);
                 const QByteArray dib = MetafileWriter::dib24(tile);
                 for (int i = 0; i < 3000; ++i)
                     w.stretchDib(QRect(-2000, -2000, 5000, 5000), QSize(64, 64), dib);
             }), Refused);
        both("20,000 ellipses", file([](MetafileWriter &w) {
                 // A 300-unit pen and hatch 5. Each of 20000 ellipses covers the whole picture and
                 // more.
                 w.pen(PenSolid, 300, Ink).select(0).brush(BrushHatched, Fill, 5).select(1);
                 for (int i = 0; i < 20000; ++i)
                     w.ellipse(QRect(-3000, -3000, 7000, 7000));
             }), Refused);
        // A plan as drawings are exported: many small shapes with pens of two pixels.
        both("50,000 small circles with pens two pixels wide", file([](MetafileWriter &w) {
                 // 50,000 circles of 12 units placed across the frame. A large record count alone
                 // must be drawn.
                 w.pen(PenSolid, 2, Ink).select(0).brush(BrushSolid, Fill).select(1);
                 for (int i = 0; i < 50000; ++i)
                     w.ellipse(QRect((i * 37) % 980, (i * 53) % 980, 12, 12));
             }), Drawn);
        both("pens 32767 units wide", file([](MetafileWriter &w) {
                 // A pen of 32767 units, the largest positive 16-bit width, on 20 small polygons:
                 // these must still be drawn.
                 w.pen(PenSolid | 0x2000, 32767, Ink).select(0);
                 for (int i = 0; i < 20; ++i)
                     w.polygon({{0, 0}, {1000, 1}, {0, 2}, {1000, 3}});
             }), Drawn);
        both("polyline of 60,000 points, its pen as wide as the picture", file([](MetafileWriter &w) {
                 // 60000 points zigzag across the full width with a pen 2000 units wide, twice the
                 // picture.
                 QByteArray params = MetafileWriter::words({60000});
                 for (int i = 0; i < 60000; ++i)
                     params += MetafileWriter::words({i % 2 ? 1000 : 0, (i * 37) % 1000});
                 w.pen(PenSolid, 2000, Ink).select(0).record(0x0325, params);
             }), Refused);
        both("30,000 characters on one spot, a picture high", file([](MetafileWriter &w) {
                 // A font a picture high (1000 units). The text at y 500, x 0 holds 30000 'W's,
                 // and its 60000 zero bytes give 30000 advances of 0, so every glyph lands on one
                 // spot.
                 w.font(-1000, 0, "Arial").select(0);
                 w.record(0x0A32, MetafileWriter::words({500, 0, 30000, 0}) + QByteArray(30000, 'W') +
                                      QByteArray(60000, '\0'));
             }), Refused);
        both("region of 25,000 rectangles", file([](MetafileWriter &w) {
                 // A header like regionRecord's with bounds 0, 0, 1000, 1000. One scan claims
                 // 50000 edges, top 0, bottom 1000, and the loop writes 25,000 left/right pairs
                 // before the closing count.
                 QByteArray scan = MetafileWriter::words({0, 6, 0, 0, 0, 1, 0, 0, 0, 1000, 1000, 50000, 0, 1000});
                 for (int i = 0; i < 50000; ++i)
                     scan += MetafileWriter::words({i % 1000, i % 1000 + 1});
                 w.record(0x06FF, scan + MetafileWriter::words({50000}));
             }), Refused);
        both("polygon of 65535 points holding 3", file([](MetafileWriter &w) {
                 // The count of 65535 points is followed by 3 points.
                 w.record(0x0324, MetafileWriter::words({65535, 0, 0, 10, 10, 0, 10}));
             }), Refused);
        both("text of 65535 characters holding 4", file([](MetafileWriter &w) {
                 // A length of 65535, then "abcd" and a y and x.
                 w.record(0x0521, MetafileWriter::words({65535}) + "abcd" + MetafileWriter::words({10, 10}));
             }), Refused);
        both("extended text of 60000 characters holding 4", file([](MetafileWriter &w) {
                 // Claims 60000 characters and holds 4.
                 w.record(0x0A32, MetafileWriter::words({10, 10, 60000, 0}) + "abcd");
             }), Refused);
        both("bitmap of 4000 x 4000 holding 16 bytes", file([](MetafileWriter &w) {
                 // 4000 x 4000 x 3 bytes is 48 MB with only 16 bytes present.
                 w.stretchDib(QRect(0, 0, 100, 100), QSize(4000, 4000),
                              MetafileWriter::dibHeader(40, 4000, 4000, 24) + QByteArray(16, '\x22'));
             }), Refused);
        both("record longer than the file", file([](MetafileWriter &w) {
                 // The third argument overrides the record's size field, here with far more than
                 // the file holds.
                 w.record(0x041B, MetafileWriter::words({10, 10, 0, 0}), 0x7FFFFFFF);
             }), Refused);
        both("record of two words", file([](MetafileWriter &w) {
                 // A size of two words, too short to hold the record's parameters.
                 w.record(0x041B, MetafileWriter::words({10, 10, 0, 0}), 2);
             }), Refused);
        both("coordinates far past the frame", file([](MetafileWriter &w) {
                 // A 1 x 1 window maps the ellipse's 64000 units onto the frame, which scales them
                 // by a factor of hundreds.
                 w.mapMode(8).window(QRect(0, 0, 1, 1)).ellipse(QRect(-32000, -32000, 64000, 64000));
             }), Refused);
        // Copies 100 x 100 from (0, 0) to (0, 0).
        const QByteArray blt = MetafileWriter::words({0x0020, 0x00CC, 0, 0, 100, 100, 0, 0});
        both("old bitmap of 30000 x 30000 holding 16 bytes", file([&blt](MetafileWriter &w) {
                 // 30000 x 30000 at 1 bit is 3750 bytes a row, about 112 MB in all, with 16 bytes
                 // present.
                 w.record(0x0922, blt + MetafileWriter::bitmap16(30000, 30000, 3750, 1, QByteArray(16, '\x55')));
             }), Refused);
        both("old bitmap of 2000 x 2000, 24 bits, holding 16 bytes", file([&blt](MetafileWriter &w) {
                 // 2000 x 2000 at 24 bits is 6000 bytes a row, 12 MB, with 16 bytes present.
                 w.record(0x0922, blt + MetafileWriter::bitmap16(2000, 2000, 6000, 24, QByteArray(16, '\x55')));
             }), Refused);
        both("old bitmap whose rows are shorter than its width", file([&blt](MetafileWriter &w) {
                 // 100 pixels at 1 bit need 13 bytes a row, but the row length given is 2.
                 w.record(0x0922, blt + MetafileWriter::bitmap16(100, 4, 2, 1, QByteArray(8, '\x55')));
             }), Refused);
        both("old pattern brush of 30000 x 30000 holding 16 bytes", file([](MetafileWriter &w) {
                 // The pattern brush claims the same 112 MB bitmap with 38 bytes present.
                 w.record(0x01F9, MetafileWriter::bitmap16(30000, 30000, 3750, 1, QByteArray(38, '\0')));
             }), Refused);
        // Each saved state keeps the brush it had, so all six patterns would be kept at once.
        both("pattern brushes of 31 MB each kept by saved states", file([](MetafileWriter &w) {
                 // A run-length bitmap of 2800 x 2800 ending at once: a few bytes, 31 MB decoded.
                 const QByteArray pattern = MetafileWriter::words({5, 0}) +
                                            MetafileWriter::dibHeader(40, 2800, 2800, 8, 1) + QByteArray(1024, '\0') +
                                            QByteArray("\0\x01", 2);
                 // Creates the brush as object 0, selects it, saves, and removes it. Slot 0 is
                 // free again while the saved state still refers to its pattern: 6 x 31 MB.
                 for (int i = 0; i < 6; ++i)
                     w.record(0x0142, pattern).select(0).record(0x001E, {}).remove(0);
                 w.rectangle(QRect(0, 0, 100, 100));
             }), Refused);
        both("a clip moved 30000 units 80,000 times", file([](MetafileWriter &w) {
                 // A clip of 100 x 100 at the origin. Each 0x0220 record below moves it by 30000
                 // units along x, given in reverse order.
                 w.record(0x0416, {100, 100, 0, 0});
                 for (int i = 0; i < 80000; ++i)
                     w.record(0x0220, {0, 30000});
                 w.rectangle(QRect(0, 0, 100, 100));
             }), Refused);
        // Each fill covers the whole picture again: no pixel is of the border's colour.
        both("2,000 flood fills over 5000 x 5000 pixels", [] {
                 // Two brushes, Fill (object 0) and Ink (object 1), selected in turn, so each fill
                 // changes every pixel.
                 MetafileWriter w;
                 w.brush(BrushSolid, Fill).select(0).brush(BrushSolid, Ink).select(1);
                 for (int i = 0; i < 2000; ++i)
                     w.select(i % 2).record(0x0419, MetafileWriter::colour(Qt::green) + MetafileWriter::words({2500, 2500}));
                 return w.file(QRect(0, 0, 5000, 5000), 96);
             }(), Refused);
        // Like `file`, but with no placeable header, so the picture's size comes from what the
        // records draw.
        const auto bare = [](auto add) {
            MetafileWriter w;
            add(w);
            return w.file(QRect());
        };
        // A viewport extent of 16 by 16 makes the 32000-unit square 512000 pixels a side.
        both("no frame, drawing 32000 units out at 16 pixels a unit", bare([](MetafileWriter &w) {
                 w.mapMode(8).record(0x020E, {16, 16}).rectangle(QRect(0, 0, 32000, 32000));
             }), Refused);
        // Coordinates spanning the whole 16-bit range must still be drawn.
        both("no frame, drawing across the whole 16-bit range", HeavyMetafiles::wholeSixteenBitRange(), Drawn);
        // Each kind of work as dear to draw for what it counts as a file can
        // make it: the heaviest file the bound admits is drawn (in about a
        // second), one more copy of the dear records is refused; at the
        // wallpaper's size, and for the kinds whose cost depends on the size,
        // at the preview's too.
        for (const HeavyMetafiles::Kind &kind : HeavyMetafiles::dearKinds()) {
            // Kinds flagged inPreview are also tested at the preview size.
            QList<QSize> sizes{HeavyMetafiles::Size};
            if (kind.inPreview)
                sizes.append(HeavyMetafiles::PreviewSize);
            for (const QSize size : sizes) {
                const QList<QSize> at{size};
                // The row names include the width so that the two sizes give distinct rows.
                QTest::addRow("%s at %d wide, the heaviest admitted", kind.name, size.width())
                    << HeavyMetafiles::atTheBound(kind, 0, size) << int(Drawn) << at;
                QTest::addRow("%s at %d wide, the first refused", kind.name, size.width())
                    << HeavyMetafiles::atTheBound(kind, 1, size) << int(Refused) << at;
            }
        }
        // A plan drawn quickly, its pens thin at either size.
        QTest::newRow("2,500 large ellipses with pens a unit wide") << HeavyMetafiles::thinPenPlan() << int(Drawn)
                                                                    << QList<QSize>{QSize(), HeavyMetafiles::Size};
    }

    void damagedAndHostileFilesAreDrawnOrRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        QFETCH(QList<QSize>, sizes);
        // Each size in the row is read separately and must give the same outcome.
        for (const QSize size : sizes) {
            QElapsedTimer clock;
            clock.start();
            const QImage image = PictureReader::readMetafile(file, size);
            // For reading only: the answer never depends on the time.
            qInfo("%s at %dx%d: %lld ms", QTest::currentDataTag(), size.width(), size.height(), clock.elapsed());
            // A null image is how readMetafile refuses a file.
            QCOMPARE(!image.isNull(), outcome == Drawn);
        }
    }

    void whatMakesDrawingDearCountsMore_data()
    {
        // Each pair draws alike but for what makes the second dear to draw:
        // its count grows at least `ratio` times over (at the wallpaper's
        // size), so that the bound refuses it long before it costs seconds.
        QTest::addColumn<QByteArray>("plain");
        // The file that is costly to draw, and `ratio`, the least factor by which its counted work
        // must exceed the plain file's.
        QTest::addColumn<QByteArray>("dear");
        QTest::addColumn<double>("ratio");
        const QRect frame(QPoint(), HeavyMetafiles::Size);
        // Ten fonts, each used for one "W" and then removed. The dear file gives each a new
        // escapement (100 x i) or a new charset from the list, the plain one keeps them the same.
        const auto fonts = [&frame](bool angles, bool charsets) {
            static constexpr int Charsets[] = {0, 161, 162, 163, 177, 178, 186, 204, 222, 238};
            MetafileWriter w;
            for (int i = 0; i < 10; ++i) {
                w.font(-12, charsets ? Charsets[i] : 0, "Sans", 400, angles ? 100 * i : 0).select(0);
                w.textOut(QPoint(600, 400), "W").remove(0);
            }
            return w.file(frame);
        };
        QTest::newRow("a font at a new angle for each text") << fonts(false, false) << fonts(true, false) << 5.0;
        QTest::newRow("a font in a new character set for each text") << fonts(false, false) << fonts(false, true) << 5.0;
        // 1000 characters cycling through `letters` codes from `first`, drawn on ten lines with
        // charset 178. The plain file uses 'a'..'z', and the dear one 22 codes from 0xC1, the
        // row's Arabic letters.
        const auto run = [&frame](char first, int letters) {
            QByteArray text;
            for (int i = 0; i < 1000; ++i)
                text += char(first + i % letters);
            MetafileWriter w;
            w.font(-12, 178, "Sans").select(0);
            for (int i = 0; i < 10; ++i)
                w.textOut(QPoint(10, 40 * i), text);
            return w.file(frame);
        };
        QTest::newRow("runs of Arabic letters") << run('a', 26) << run(char(0xC1), 22) << 2.0;
        // Vertical lines every 30 units from x = 10 to 580. Style 0 is solid and style 2 is the
        // row's dotted pen.
        const auto lines = [](int style) {
            MetafileWriter w;
            w.pen(style, 1, Qt::black).select(0);
            for (int x = 10; x < 600; x += 30)
                w.record(0x0214, {0, x}).record(0x0213, {398, x});
            return w.file(QRect(QPoint(), HeavyMetafiles::Size / 2)); // the pen two pixels wide
        };
        QTest::newRow("lines of a dotted pen") << lines(PenSolid) << lines(2) << 5.0;
        // A 2 x 2 bitmap stretched over the whole frame. The 32-bit raster operation is written as
        // its low word, then its high word.
        const auto stretched = [&frame](quint32 rop) {
            QImage pixels(2, 2, QImage::Format_RGB32);
            pixels.fill(Fill);
            MetafileWriter w;
            w.record(StretchDib, MetafileWriter::words({int(rop & 0xFFFF), int(rop >> 16), 0, 2, 2, 0, 0, frame.height(),
                                                       frame.width(), 0, 0}) + MetafileWriter::dib24(pixels));
            return w.file(frame);
        };
        // 0x00CC0020 is the copy used in bitmapsKeepTheirPixels. The dear file uses the row's
        // SRCAND.
        QTest::newRow("a bitmap stretched under SRCAND") << stretched(0x00CC0020) << stretched(0x008800C6) << 5.0;
        // Stripes a row high or as high as the picture, given to the painter
        // as the clip by turns with none.
        const auto stripes = [&frame](int height) {
            // Rectangles one unit wide every three units across the frame, either one row high or
            // the frame's full height.
            QList<QRect> rectangles;
            for (int x = 0; x + 1 < frame.width(); x += 3)
                rectangles.append(QRect(x, 0, 1, height));
            MetafileWriter w;
            // The region becomes object 0, which the loop selects as clip in turn with none, ten
            // times over.
            w.record(0x06FF, HeavyMetafiles::regionOf(rectangles));
            for (int i = 0; i < 10; ++i)
                w.record(0x012C, {0}).record(0x041F, {0, 0, 1, 1}).record(0x012C, {1}).record(0x041F, {0, 0, 1, 1});
            return w.file(frame);
        };
        QTest::newRow("a clip as high as the picture") << stripes(1) << stripes(frame.height()) << 5.0;
        // 2,000 squares listed row by row, or scattered.
        const auto squares = [&frame](int step) {
            // 2000 one-unit squares on a grid of 50 columns and 40 rows, 8 units apart.
            QList<QRect> rectangles;
            // k x 7919 mod 2000 meets every index once because 7919 shares no factor with 2000.
            // For example, k = 1 gives 1919: column 19, row 38. step 1 lists the squares row by
            // row.
            for (int k = 0; k < 2000; ++k)
                rectangles.append(QRect(8 * (k * step % 2000 % 50), 8 * (k * step % 2000 / 50), 1, 1));
            MetafileWriter w;
            w.record(0x06FF, HeavyMetafiles::regionOf(rectangles));
            for (int i = 0; i < 10; ++i)
                w.record(0x012C, {0}).record(0x041F, {0, 0, 1, 1}).record(0x012A, {0});
            return w.file(frame);
        };
        QTest::newRow("a region listed out of order") << squares(1) << squares(7919) << 5.0;
    }

    void whatMakesDrawingDearCountsMore()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, dear);
        QFETCH(double, ratio);
        // The plain work must be positive, so that a zero cannot make the ratio meaningless.
        const double plainWork = HeavyMetafiles::workOf(plain), dearWork = HeavyMetafiles::workOf(dear);
        QVERIFY2(plainWork > 0 && dearWork >= ratio * plainWork,
                 qPrintable(QStringLiteral("%1 against %2").arg(dearWork).arg(plainWork)));
    }

    void theWorkBoundDrawsUpToItsEdgeAndRefusesPastIt()
    {
        // As many records as the bound admits are drawn; one more is refused,
        // before anything is drawn. (The file is quick to draw for its work,
        // so that the test never nears the last guard of time.)
        QVERIFY(!PictureReader::readMetafile(HeavyMetafiles::xorZigzags(), HeavyMetafiles::Size).isNull());
        // One more record than xorZigzags() holds must be refused, while the file at the bound
        // draws.
        QVERIFY(PictureReader::readMetafile(HeavyMetafiles::xorZigzags(1), HeavyMetafiles::Size).isNull());
    }
};

KV_TEST_MAIN(TestMetafiles)

} // namespace test_metafiles
#include "test_metafiles.moc"
