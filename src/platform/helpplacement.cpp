/*
 * Computes where a window should stand beside another within a screen area. PlaceBeside measures
 * the free room on each of the four sides, less Gap, and builds a candidate on every side whose
 * room reaches the minimum. It keeps the candidate with the largest area. Within aligns a
 * candidate with the asker's start edge while keeping it inside the area.
 */
#include "platform/helpplacement.h"

#include <algorithm>

namespace kelvarino {

namespace {

// Between the help window and the window it stands beside.
constexpr int Gap = 8;

// A length along one axis within [from, to] and its start, kept near `near`.
int Within(int near, int length, int from, int to) { return std::clamp(near, from, std::max(from, to - length + 1)); }

} // namespace

QRect PlaceBeside(const QRect &asker, const QRect &area, const QSize &preferred, const QSize &minimum)
{
    // Room counts whole pixels past the asker's edge, less the gap: area right 1919 and asker
    // right 1000 give 911.
    const int roomRight = area.right() - asker.right() - Gap;
    const int roomLeft = asker.left() - area.left() - Gap;
    const int roomBelow = area.bottom() - asker.bottom() - Gap;
    const int roomAbove = asker.top() - area.top() - Gap;
    // Side candidates span the preferred height, and candidates above or below span the preferred
    // width, each capped by the area's size.
    const int fullHeight = std::min(preferred.height(), area.height());
    const int fullWidth = std::min(preferred.width(), area.width());

    // A null best has area 0, so any real candidate beats it. A later candidate wins only if
    // strictly larger, so ties go right, then left, below, above.
    QRect best;
    const auto consider = [&best](const QRect &candidate) {
        // qint64 keeps width times height from overflowing int.
        const auto size = [](const QRect &r) { return qint64(r.width()) * r.height(); };
        if (size(candidate) > size(best))
            best = candidate;
    };
    if (fullHeight >= minimum.height()) {
        // Area 0..1079, height 560, asker top 800: the bound is 1079-560+1=520, so top is 520.
        const int top = Within(asker.top(), fullHeight, area.top(), area.bottom());
        if (roomRight >= minimum.width()) {
            const int width = std::min(preferred.width(), roomRight);
            consider(QRect(asker.right() + 1 + Gap, top, width, fullHeight));
        }
        if (roomLeft >= minimum.width()) {
            const int width = std::min(preferred.width(), roomLeft);
            // This candidate ends Gap pixels before the asker's left edge.
            consider(QRect(asker.left() - Gap - width, top, width, fullHeight));
        }
    }
    if (fullWidth >= minimum.width()) {
        const int left = Within(asker.left(), fullWidth, area.left(), area.right());
        if (roomBelow >= minimum.height()) {
            const int height = std::min(preferred.height(), roomBelow);
            consider(QRect(left, asker.bottom() + 1 + Gap, fullWidth, height));
        }
        if (roomAbove >= minimum.height()) {
            const int height = std::min(preferred.height(), roomAbove);
            consider(QRect(left, asker.top() - Gap - height, fullWidth, height));
        }
    }
    return best;
}

} // namespace kelvarino
