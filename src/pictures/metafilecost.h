#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>

class QPainterPath;

namespace kelvarino {

// What each kind of work the player does weighs, in units of about a
// nanosecond of a Release build in all the threads it uses (MetafileLimits::
// MaxWork is the bound): measured in bench/bench_metafile against the
// painter, each at least what the painter costs for it.
namespace MetafileWork {
// Reading and playing one record, whatever it draws; and asking the painter
// for a fill, a pixel, a bitmap or a region (with what it sets up for it).
inline constexpr double Record = 300;
inline constexpr double PainterCall = 1000;
// A shape drawn, and each of its points.
inline constexpr double Shape = 500;
inline constexpr double Edge = 20;
// Each row an edge of a shape, or of a wide pen's outline, crosses. Within a
// row, each pair of the edges filled crossing it past the shape's two sides
// (counting for each edge at most 64 others: past that the cost of a crossing
// stops growing), and each pair of the pixels a wide pen's outline touches in
// it.
inline constexpr double EdgeCrossing = 60;
inline constexpr double CrossingPair = 66;
inline constexpr double CrossingPartners = 64;
inline constexpr double ShapeSides = 2;
inline constexpr double OutlinePixelPair = 2;
// Each pixel a wide pen's outline touches around a closed shape (on an open
// line, each costs as an edge's crossing).
inline constexpr double ClosedOutlinePixel = 20;
// Each outline a pen strokes, and a pen wider than a pixel again; each join
// of two segments, and each end of an open line, such a pen draws; for each
// of those, each pixel of that pen's width.
inline constexpr double PenOutline = 1000;
inline constexpr double WidePenOutline = 2500;
inline constexpr double PenJoin = 3000;
inline constexpr double PenEnd = 1000;
inline constexpr double PenWidthPixel = 150;
// Each join and end a pen one pixel wide draws.
inline constexpr double ThinPenPoint = 250;
// Each pixel of the box around a closed shape outlined by a wide pen.
inline constexpr double WidePenPixel = 4;
// Each pixel a shape covers, filled with a solid colour or from a pattern
// (hatches, pattern brushes).
inline constexpr double SolidPixel = 0.25;
inline constexpr double PatternPixel = 1;
// Each row a shape filled from a pattern covers.
inline constexpr double PatternRow = 1200;
// Each column a pen one pixel wide runs along, on a line more across than
// down; each row, on one more down than across.
inline constexpr double ThinPenColumn = 110;
inline constexpr double ThinPenRow = 30;
// Each pixel a bitmap, a text's box, a region or a wide pen's round ends cover.
inline constexpr double CoveredPixel = 1;
// Each pixel of a character's square: the glyph drawn at that size.
inline constexpr double GlyphPixel = 6;
// Each pixel of a bitmap decoded, as a whole bitmap or a brush's pattern
// (into memory the system gives the image anew each time).
inline constexpr double DecodedPixel = 12;
// Each pixel of the image a flood fill goes over: it marks, fills and
// smooths against the whole picture; then, as it fills, each run of a row it
// finds and paints, and each pixel of the border it smooths.
inline constexpr double FloodFillPixel = 13;
inline constexpr double FloodFillSpan = 300;
inline constexpr double FloodFillBlend = 300;
// Each rectangle of a region built, combined with the clip, or painted; and
// each rectangle of the clip the painter is given, each time it is given one.
inline constexpr double RegionRectangle = 80;
inline constexpr double ClipRectangle = 250;
// Each pixel of a one-bit pattern turned into the picture's colours (done
// again only when the pattern or the colours change).
inline constexpr double ConvertedPixel = 20;
// Each text drawn; each font it needs that the reading has not used before
// (the system matches a face to it and loads it); each character laid out
// in a run, and each one drawn alone at the advance the record gives it.
inline constexpr double Text = 5000;
inline constexpr double NewFont = 500000;
inline constexpr double Glyph = 150;
inline constexpr double PlacedGlyph = 2000;
// Each dash a styled pen (dashed, dotted) draws along a line or a curve, a
// pen one pixel wide, and a wider one, whose stroker makes each dash a shape
// of its own, with its ends; for each, each pixel of the pen's width.
inline constexpr double ThinDash = 400;
inline constexpr double WideDash = 10000;
inline constexpr double DashWidthPixel = 100;
// Each pixel a bitmap or a fill covers under a raster operation other than a
// copy: the painter combines the pixels one at a time (in the image it draws
// and in each pixel it fetches from the stretched bitmap).
inline constexpr double RopPixel = 10;
// Each row of the image a clip given to the painter spans, and each row of
// each of its rectangles: the painter builds the clip's runs row by row, each
// time it is given one.
inline constexpr double ClipRow = 40;
inline constexpr double ClipRun = 10;
// A rectangle added to a region out of order (above the last, overlapping
// it, or to its left), and each rectangle already in the region then: the
// union is built again whole.
inline constexpr double RegionUnion = 800;
inline constexpr double RegionMerge = 15;
// Each character of a text in a script that the layout shapes (Arabic,
// Hebrew, the Indic scripts, Thai, the scripts of East Asia, and any text
// mixing them with others); each character of a text in a font the reading
// has not drawn with before (its glyphs rendered at that size and angle).
inline constexpr double ShapedGlyph = 3000;
inline constexpr double RenderedGlyph = 3000;
} // namespace MetafileWork

// What each record of a metafile costs to draw at one image size: the
// player asks it, record by record, before it draws anything.
class MetafileCost
{
public:
    explicit MetafileCost(QSize imageSize) : imageSize_(imageSize) {}

    // Where a pen joins two segments of a shape's outlines (`joins`), and
    // where it caps an open one (`ends`): every point of a polygon or a line
    // is one or the other; a curve has none along it.
    struct Corners
    {
        double joins = 0, ends = 0;
        bool atPoints = false; // at the outlines' points (not along curves)
        static Corners ofPoints(const QList<QPolygonF> &outlines, bool closed);
    };
    // How a shape is drawn: the brush's style (solid, null, hatched,
    // pattern) and whether a hatch is on an opaque background; the pen's
    // width in pixels (zero: none) and its dashes (0: solid, 1 to 4: the
    // dashed and dotted styles).
    struct Style
    {
        int brush = 0;
        bool opaqueHatch = false;
        double pen = 0;
        int dashes = 0;
    };
    enum BrushStyle { SolidBrush = 0, NullBrush = 1, HatchedBrush = 2 };

    // A shape of `outlines` in the image's pixels, filled when `closed`.
    double shape(const QList<QPolygonF> &outlines, bool closed, Corners corners, const Style &style) const;
    double path(const QPainterPath &path, bool closed, Corners corners, const Style &style) const;

    // Reading and playing one record, whatever it draws.
    static double record() { return MetafileWork::Record; }

    // The pixels of the image a rectangle in its pixels covers, and what
    // covering them costs.
    double coveredPixels(const QRectF &device) const;
    double covered(const QRectF &device) const { return coveredPixels(device) * MetafileWork::CoveredPixel; }
    // A painter call filling `target`, plainly or (`rop`) combining pixels.
    double fill(const QRectF &target, bool rop) const;
    // A bitmap of `decodedPixels` decoded and drawn onto `target`.
    double bitmap(double decodedPixels, const QRectF &target, bool rop) const;
    // A bitmap or a brush's pattern of `pixels` decoded; a one-bit pattern
    // of `pixels` turned into the picture's colours.
    static double decoded(qint64 pixels) { return double(pixels) * MetafileWork::DecodedPixel; }
    static double convertedPattern(qint64 pixels) { return double(pixels) * MetafileWork::ConvertedPixel; }
    // A flood fill, over the whole image whatever it covers (its runs are
    // counted as it finds them).
    double floodFill() const { return MetafileWork::FloodFillPixel * imageSize_.width() * imageSize_.height(); }

    // A region of `rectangles` built, combined or painted, `passes` times.
    static double region(qsizetype rectangles, int passes = 1);
    // A rectangle added to a region of `held` rectangles whose last is
    // `last`: in order it is appended, out of order the union is built again.
    static double regionUnion(const QRect &added, const QRect &last, qsizetype held);
    // A region painted, plainly or (`rop`) combining pixels: a call, its
    // rectangles, the pixels of its bounds.
    double paintedRegion(const QRegion &area, bool rop) const;
    // A clip given to the painter (none: unclipped).
    double clip(const QRegion *clip) const;

    // A text of `bytes` characters each in a square `fontPixels` high.
    double glyphPixels(qsizetype bytes, double fontPixels) const;
    // Laying out and drawing `text`: as one run, or (`placed`) each character
    // alone; `newFont`: its glyphs not yet rendered in this reading.
    static double layout(const QString &text, bool placed, bool newFont);
    // A font the reading has not used before, matched and loaded; a
    // character drawn alone.
    static double newFont() { return MetafileWork::NewFont; }
    static double placedGlyph() { return MetafileWork::PlacedGlyph; }
    // True when `text` needs the layout to shape it.
    static bool needsShaping(const QString &text);

private:
    QSize imageSize_;
};

} // namespace kelvarino
