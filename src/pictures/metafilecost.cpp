#include "pictures/metafilecost.h"

#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kelvarino {

namespace {

// How many edges of one shape cross each row of the image, for the
// rasterizer's work: each crossing, and within a row their number squared.
class RowCrossings
{
public:
    RowCrossings(double top, double bottom, int imageHeight)
        : first_(int(std::clamp(std::floor(top), 0.0, double(imageHeight)))),
          last_(int(std::clamp(std::floor(bottom), -1.0, double(imageHeight - 1))))
    {
        if (last_ >= first_)
            changes_.assign(std::size_t(last_ - first_ + 2), 0);
    }

    // An edge from `y0` to `y1`, crossing each row `times` over.
    void add(double y0, double y1, double times)
    {
        const auto [from, to] = span(std::min(y0, y1), std::max(y0, y1));
        if (from > to)
            return;
        changes_[std::size_t(from - first_)] += times;
        changes_[std::size_t(to - first_ + 1)] -= times;
    }

    // Each crossing, and each pair of crossings within a row, weighing
    // `pair`: pairs of each crossing with at most `partners` others, past the
    // `alone` crossings any row has (the two sides of a plain shape cost as
    // their crossings only).
    double work(double each, double pair, double partners, double alone) const
    {
        double crossing = 0, crossings = 0, pairs = 0;
        for (std::size_t row = 0; row + 1 < changes_.size(); ++row) {
            crossing += changes_[row];
            crossings += crossing;
            pairs += crossing * std::clamp(crossing - alone, 0.0, partners);
        }
        return crossings * each + pairs * pair;
    }

    // The rows from `top` to `bottom`.
    int rows(double top, double bottom) const
    {
        const auto [from, to] = span(top, bottom);
        return std::max(0, to - from + 1);
    }

private:
    // The first and last row from `top` to `bottom`: a row the span only
    // touches at its edge is not crossed (a row ending where the next starts
    // is crossed by the edge that runs on).
    std::pair<int, int> span(double top, double bottom) const
    {
        const double last = std::max(std::floor(top), std::ceil(bottom) - 1);
        return {int(std::max(double(first_), std::floor(top))), int(std::min(double(last_), last))};
    }

    int first_, last_;
    std::vector<double> changes_;
};

// A styled pen's pattern, in the pen's widths, as the painter draws it: the
// length of one round of it and the dashes in that round.
struct DashPattern
{
    double length = 0, dashes = 0;
};

DashPattern dashPattern(int style)
{
    switch (style) {
    case 1: return {6, 1};  // dash, gap
    case 2: return {3, 1};  // dot, gap
    case 3: return {9, 2};  // dash, gap, dot, gap
    case 4: return {12, 3}; // dash, gap, dot, gap, dot, gap
    default: return {};
    }
}

} // namespace

MetafileCost::Corners MetafileCost::Corners::ofPoints(const QList<QPolygonF> &outlines, bool closed)
{
    Corners corners;
    corners.atPoints = true;
    for (const QPolygonF &points : outlines) {
        const double n = double(points.size());
        if (closed)
            corners.joins += n;
        else if (n >= 2) {
            corners.joins += n - 2;
            corners.ends += 2;
        }
    }
    return corners;
}

// What the painter does for a shape. Filling it, each edge costs as it
// crosses rows, and more in a row crossed by more than the shape's two sides
// (the rasterizer keeps each row's crossings in order); then the pixels it
// covers, solid, or from a pattern, which costs for each row too. Any pen
// costs for each outline it strokes. A pen one pixel wide costs by its
// points, and by the columns or rows it runs along (a column of a shallow
// line costs more than a row of a steep one). A wider one costs again for
// each outline, each join and each end, where the stroker builds the pen's
// shape; its outline's two sides touch about twice the pixels of each
// segment, spread over the segment's rows and the pen's (costing with their
// number in a row squared; around a closed shape each costs less than on an
// open line), and so do those of each join and end at a point, which go round
// the pen's width; on an open line each segment's round ends and joins cost as
// the pixels of its box, around a closed shape the pixels of the shape's. A
// styled pen costs besides for each dash along the outlines.
// (Measured in a Release build against the painter over small and large
// shapes; bench/bench_metafile keeps the heaviest cases.)
double MetafileCost::shape(const QList<QPolygonF> &outlines, bool closed, Corners corners, const Style &style) const
{
    QRectF bounds;
    double work = MetafileWork::Shape;
    for (const QPolygonF &points : outlines) {
        bounds |= points.boundingRect();
        work += MetafileWork::Edge * double(points.size());
    }
    const auto forEachSegment = [&](auto segment) {
        for (const QPolygonF &points : outlines)
            for (qsizetype i = 1; i < points.size() + (closed ? 1 : 0); ++i)
                segment(points[i - 1], points[i % points.size()]);
    };
    if (closed && style.brush != NullBrush) {
        RowCrossings rows(bounds.top(), bounds.bottom(), imageSize_.height());
        forEachSegment([&](QPointF a, QPointF b) { rows.add(a.y(), b.y(), 1); });
        const bool solid = style.brush == SolidBrush;
        const int passes = style.opaqueHatch ? 2 : 1;
        work += rows.work(MetafileWork::EdgeCrossing, MetafileWork::CrossingPair, MetafileWork::CrossingPartners,
                          MetafileWork::ShapeSides) +
                passes * coveredPixels(bounds) * (solid ? MetafileWork::SolidPixel : MetafileWork::PatternPixel);
        if (!solid)
            work += MetafileWork::PatternRow * rows.rows(bounds.top(), bounds.bottom());
    }
    const double pen = style.pen;
    if (pen > 0)
        work += MetafileWork::PenOutline * double(outlines.size());
    if (pen > 0 && style.dashes > 0) {
        const DashPattern pattern = dashPattern(style.dashes);
        double length = 0;
        forEachSegment([&](QPointF a, QPointF b) { length += std::hypot(b.x() - a.x(), b.y() - a.y()); });
        const double dashes = std::ceil(length / (pattern.length * std::max(1.0, pen))) * pattern.dashes;
        work += dashes * ((pen > 1 ? MetafileWork::WideDash : MetafileWork::ThinDash) + MetafileWork::DashWidthPixel * pen);
    }
    if (pen > 0 && pen <= 1) {
        work += MetafileWork::ThinPenPoint * (corners.joins + corners.ends);
        forEachSegment([&](QPointF a, QPointF b) {
            const double across = std::abs(b.x() - a.x()), down = std::abs(b.y() - a.y());
            work += across >= down ? MetafileWork::ThinPenColumn * across : MetafileWork::ThinPenRow * down;
        });
    } else if (pen > 1) {
        const double half = pen / 2;
        work += (MetafileWork::WidePenOutline + MetafileWork::PenWidthPixel * pen) * double(outlines.size()) +
                (MetafileWork::PenJoin + MetafileWork::PenWidthPixel * pen) * corners.joins +
                (MetafileWork::PenEnd + MetafileWork::PenWidthPixel * pen) * corners.ends;
        RowCrossings rows(bounds.top() - half, bounds.bottom() + half, imageSize_.height());
        forEachSegment([&](QPointF a, QPointF b) {
            const double top = std::min(a.y(), b.y()) - half, bottom = std::max(a.y(), b.y()) + half;
            const double touched = 2 * std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            rows.add(top, bottom, touched / std::max(1, rows.rows(top, bottom)));
            if (!closed) {
                const QRectF ends = QRectF(a, b).normalized().adjusted(-half, -half, half, half);
                work += MetafileWork::CoveredPixel * coveredPixels(ends);
            }
        });
        // A join's or an end's outline goes round the pen's width: about
        // three of its pixels in each row it crosses.
        if (corners.atPoints)
            for (const QPolygonF &points : outlines)
                for (const QPointF &p : points)
                    rows.add(p.y() - half, p.y() + half, M_PI);
        if (closed)
            work += MetafileWork::WidePenPixel * coveredPixels(bounds.adjusted(-half, -half, half, half));
        const double touch = closed ? MetafileWork::ClosedOutlinePixel : MetafileWork::EdgeCrossing;
        work += rows.work(touch, MetafileWork::OutlinePixelPair, std::numeric_limits<double>::infinity(), 0);
    }
    return work;
}

double MetafileCost::path(const QPainterPath &path, bool closed, Corners corners, const Style &style) const
{
    return shape(path.toSubpathPolygons(), closed, corners, style);
}

double MetafileCost::coveredPixels(const QRectF &device) const
{
    const QRectF within = device.normalized().intersected(QRectF(QPointF(), QSizeF(imageSize_)));
    return within.isEmpty() ? 0 : (within.width() + 1) * (within.height() + 1);
}

double MetafileCost::fill(const QRectF &target, bool rop) const
{
    return MetafileWork::PainterCall +
           coveredPixels(target) * (rop ? MetafileWork::RopPixel : MetafileWork::CoveredPixel);
}

double MetafileCost::bitmap(double decodedPixels, const QRectF &target, bool rop) const
{
    return fill(target, rop) + decodedPixels * MetafileWork::DecodedPixel;
}

double MetafileCost::region(qsizetype rectangles, int passes)
{
    return double(passes) * double(rectangles) * MetafileWork::RegionRectangle;
}

double MetafileCost::regionUnion(const QRect &added, const QRect &last, qsizetype held)
{
    // Appended: in a band below the last, or in the last one past its right.
    const bool below = added.top() > last.bottom();
    const bool besideInBand = added.top() == last.top() && added.bottom() == last.bottom() && added.left() > last.right();
    if (held == 0 || below || besideInBand)
        return 0;
    return MetafileWork::RegionUnion + double(held) * MetafileWork::RegionMerge;
}

double MetafileCost::paintedRegion(const QRegion &area, bool rop) const
{
    return fill(area.boundingRect(), rop) + region(area.rectCount());
}

double MetafileCost::clip(const QRegion *clip) const
{
    if (!clip)
        return 0;
    const int height = imageSize_.height();
    const auto rows = [height](const QRect &rect) {
        return double(std::max(0, std::min(rect.bottom(), height - 1) - std::max(rect.top(), 0) + 1));
    };
    double runs = 0;
    for (const QRect &rect : *clip)
        runs += rows(rect);
    return double(clip->rectCount()) * MetafileWork::ClipRectangle + rows(clip->boundingRect()) * MetafileWork::ClipRow +
           runs * MetafileWork::ClipRun;
}

double MetafileCost::glyphPixels(qsizetype bytes, double fontPixels) const
{
    // Each character may cover its square, wherever the advances put it.
    const double glyph = std::min(fontPixels * fontPixels, double(imageSize_.width()) * imageSize_.height());
    return double(bytes) * glyph * MetafileWork::GlyphPixel;
}

double MetafileCost::layout(const QString &text, bool placed, bool newFont)
{
    const double characters = double(text.size());
    double each = placed ? MetafileWork::PlacedGlyph : MetafileWork::Glyph;
    if (needsShaping(text))
        each += MetafileWork::ShapedGlyph;
    if (newFont)
        each += MetafileWork::RenderedGlyph;
    return MetafileWork::Text + characters * each;
}

bool MetafileCost::needsShaping(const QString &text)
{
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Common: case QChar::Script_Inherited: case QChar::Script_Latin:
        case QChar::Script_Greek: case QChar::Script_Cyrillic:
            break;
        default:
            return true;
        }
    }
    return false;
}

} // namespace kelvarino
