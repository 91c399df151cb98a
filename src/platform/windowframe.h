#pragma once

#include <QMargins>

class QWidget;

namespace kelvarino {

// The frame the window manager draws around a shown window (title bar and
// borders); none before it is framed, or without a window manager.
QMargins FrameOf(const QWidget *window);

// The frame the window manager gives the program's windows, as one shown
// window other than `except` has it; none before any is framed.
QMargins FrameOfShownWindows(const QWidget *except);

} // namespace kelvarino
