/*
 * Measures the window manager's frame as the gap between a window's inner and frame geometry, and
 * takes that frame from another shown window when needed.
 */
#include "platform/windowframe.h"

#include <QApplication>
#include <QWidget>

namespace kelvarino {

QMargins FrameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins FrameOfShownWindows(const QWidget *except)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window == except || !window->isVisible())
            continue;
        const QMargins frame = FrameOf(window);
        // A window not yet framed gives null margins and is passed over.
        if (!frame.isNull())
            return frame;
    }
    return {};
}

} // namespace kelvarino
