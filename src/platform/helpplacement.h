#pragma once

#include <QRect>
#include <QSize>

namespace kelvarino {

// Where the help window stands beside the window that asked for it, so that
// it covers none of that window: to its right or left, else below or above
// it, on the side that leaves the help the most room, at most its preferred
// size and at least its minimum. All rectangles are outer ones (frames
// included) in screen coordinates; `area` is the screen's available area.
// Empty when no side has the minimum room (a window that fills the screen).
QRect PlaceBeside(const QRect &asker, const QRect &area, const QSize &preferred, const QSize &minimum);

} // namespace kelvarino
