#include "platform/qthelpservice.h"

#include "platform/helpplacement.h"
#include "platform/windowframe.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

namespace kelvarino {

namespace {

// An ordinary window with the buttons of one; the stays-on-top hint comes and
// goes with updateStacking().
constexpr Qt::WindowFlags HelpWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The help window's own size where it has room, and the least it is made
// to stand beside a window.
constexpr QSize PreferredSize(640, 560);
constexpr QSize MinimumSize(280, 200);

// A window is where it was placed when its corner moved by no more than the
// window manager's rounding.
bool SamePlace(const QRect &a, const QRect &b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength() <= 2 && a.size() == b.size();
}

// A new width lays the page out anew and would leave another part of it in
// sight: the text at the top stays at the top. Heard before the window lays
// itself out at its new size, so the page is looked at as it was.
void KeepTopLine(QTextBrowser *window)
{
    if (window->verticalScrollBar()->value() == 0)
        return;
    const int top = window->cursorForPosition(QPoint(0, 0)).position();
    QMetaObject::invokeMethod(
        window,
        [window, top, page = window->source()] {
            if (window->source() != page) // another page was shown meanwhile, at its own place
                return;
            QTextCursor cursor(window->document());
            cursor.setPosition(std::min(top, window->document()->characterCount() - 1));
            QScrollBar *bar = window->verticalScrollBar();
            bar->setValue(bar->value() + window->cursorRect(cursor).top());
        },
        Qt::QueuedConnection);
}

} // namespace

QtHelpService::Watch::Watch(QtHelpService &service) : service_(service)
{
    if (qApp)
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { service_.updateStacking(); });
}

QtHelpService::QtHelpService(QString helpFolder) : folder_(std::move(helpFolder)) {}

QtHelpService::~QtHelpService()
{
    dropLoan();
    if (modalHolder_)
        modalHolder_->removeEventFilter(&watch_);
    closeAll();
}

QString QtHelpService::pagePath(int topic) const
{
    return QDir(folder_).filePath(QString::number(topic) + QStringLiteral(".html"));
}

QTextBrowser *QtHelpService::ensureWindow()
{
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setWindowFlags(HelpWindowFlags);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setOpenExternalLinks(true);
        window_->setWindowTitle(QStringLiteral("Βοήθεια του Κελβαρίνο"));
        // Placed where the user put the last one, else by placeBeside().
        window_->resize(userPlaced_ ? userPlace_.size() : PreferredSize);
        if (userPlaced_)
            window_->move(userPlace_.topLeft());
        window_->installEventFilter(&watch_);
    }
    return window_;
}

void QtHelpService::showTopic(int topic, const QString &section)
{
    QTextBrowser *window = ensureWindow();
    noteUserPlace();
    QWidget *asker = currentHolder();
    moveTo(asker);
    const QString path = pagePath(topic);
    if (QFileInfo::exists(path)) {
        QUrl page = QUrl::fromLocalFile(path);
        if (!section.isEmpty())
            page.setFragment(section);
        window->setSearchPaths({folder_});
        window->setSource(page);
    } else {
        window->setHtml(QStringLiteral("<p>Δεν υπάρχει σελίδα βοήθειας για το θέμα %1.</p>").arg(topic));
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    placeBeside(asker);
    window->show();
    updateStacking();
    window->raise();
    window->activateWindow();
}

void QtHelpService::closeAll()
{
    if (window_)
        window_->close();
}

QWidget *QtHelpService::currentHolder() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return owner_;
}

// The window's place among the program's windows is its transient parent:
// the toolkit lets a modal window's own windows take input, and tells the
// desktop nothing of the tie for an ordinary window. Changing the parent
// hides a window, so an open help window is shown again where it stood.
void QtHelpService::moveTo(QWidget *holder)
{
    dropLoan();
    if (modalHolder_ && modalHolder_ != holder)
        modalHolder_->removeEventFilter(&watch_);
    modalHolder_ = holder != owner_ ? holder : nullptr;
    if (modalHolder_)
        modalHolder_->installEventFilter(&watch_);
    if (!window_)
        return;
    if (window_->parentWidget() == holder) {
        // Back from a loan: its input and place are its holder's again.
        if (QWindow *handle = window_->windowHandle())
            handle->setTransientParent(holder ? holder->window()->windowHandle() : nullptr);
        return;
    }
    const Qt::WindowFlags flags = window_->windowFlags();
    if (window_->isHidden()) {
        window_->setParent(holder, flags);
        return;
    }
    const QRect place = window_->geometry(); // the page's area, without the desktop's frame
    window_->setParent(holder, flags);
    // The hidden window was left by the desktop where its frame stood, which
    // the toolkit does not hear of: its place is set anew, through a
    // different one so that it reaches the desktop.
    if (QWindow *handle = window_->windowHandle()) {
        handle->setGeometry(place.translated(1, 0));
        handle->setGeometry(place);
    }
    window_->show();
    updateStacking();
}

QWidget *QtHelpService::holder() const
{
    return lentTo_ ? lentTo_.data() : window_ ? window_->parentWidget() : nullptr;
}

void QtHelpService::followModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != holder() && !qobject_cast<QMessageBox *>(modal) && window_ && window_->isVisible())
        lendTo(modal);
    updateStacking();
}

// The dialog holds the help window as its transient parent, which lets it
// take input past the dialog's modality; unlike a new parent, that neither
// hides the window nor tells the desktop anything.
void QtHelpService::lendTo(QWidget *dialog)
{
    QWindow *handle = window_ ? window_->windowHandle() : nullptr;
    if (!dialog || !handle || !dialog->windowHandle())
        return;
    noteUserPlace();
    if (lentTo_)
        lentTo_->removeEventFilter(&watch_);
    lentTo_ = dialog;
    dialog->installEventFilter(&watch_);
    handle->setTransientParent(dialog->windowHandle());
    placeBeside(dialog);
}

void QtHelpService::dropLoan()
{
    if (lentTo_)
        lentTo_->removeEventFilter(&watch_);
    lentTo_ = nullptr;
}

// The help window goes back to its holder; a dialog still open above that
// takes it along again (blocking it, it is followed as any dialog is).
void QtHelpService::endLoan()
{
    dropLoan();
    if (!window_)
        return;
    if (QWindow *handle = window_->windowHandle()) {
        QWidget *own = window_->parentWidget();
        handle->setTransientParent(own ? own->window()->windowHandle() : nullptr);
    }
    if (blocked())
        followModal();
    updateStacking();
}

void QtHelpService::noteUserPlace()
{
    if (!window_ || !window_->isVisible() || window_->isMinimized() || placed_.isNull())
        return;
    const QRect now(window_->pos(), window_->size());
    if (!SamePlace(now, placed_)) {
        userPlaced_ = true;
        userPlace_ = now;
    }
    if (userPlaced_)
        placed_ = now;
}

void QtHelpService::placeBeside(const QWidget *asker)
{
    if (!window_ || userPlaced_)
        return;
    const QScreen *screen = asker ? asker->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect outer;
    if (asker && asker->isVisible()) {
        // A window just shown may not be framed yet: it gets the frame the
        // program's windows have.
        QMargins frame = FrameOf(asker);
        if (frame.isNull())
            frame = FrameOfShownWindows(asker);
        outer = PlaceBeside(asker->geometry().marginsAdded(frame), area, PreferredSize, MinimumSize);
    }
    // Without room beside the window: at the top right of the screen.
    if (outer.isNull())
        outer = QRect(QPoint(area.right() - PreferredSize.width() - 20, area.top() + 40), PreferredSize).intersected(area);
    setPlace(outer);
}

void QtHelpService::setPlace(const QRect &outer)
{
    QMargins frame = window_->isVisible() ? FrameOf(window_) : QMargins();
    if (frame.isNull())
        frame = FrameOfShownWindows(window_);
    const QSize own = outer.marginsRemoved(frame).size();
    window_->resize(own);
    window_->move(outer.topLeft());
    placed_ = QRect(outer.topLeft(), own);
}

bool QtHelpService::blocked() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !window_)
        return false;
    for (const QWindow *w = window_->windowHandle(); w; w = w->transientParent())
        if (w == modal->windowHandle())
            return false;
    return true;
}

// The desktop keeps a window that asks to stay on top above all ordinary
// windows, whichever of them is clicked or raised; the hint changes on the
// shown window without hiding it.
void QtHelpService::updateStacking()
{
    if (!window_)
        return;
    const bool above = !blocked() && QGuiApplication::applicationState() == Qt::ApplicationActive;
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    if (flags == window_->windowFlags())
        return;
    window_->overrideWindowFlags(flags);
    if (QWindow *handle = window_->windowHandle())
        handle->setFlags(flags);
}

// Closing a modal window hides it before it returns from its event loop and
// before it may be destroyed, and by then it is no longer the active modal
// window; the help window leaves it then, so it is neither hidden nor
// destroyed with it. (A minimised window's hiding is the desktop's and
// changes nothing.)
bool QtHelpService::Watch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == service_.lentTo_) {
        service_.endLoan();
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && watched == service_.modalHolder_) {
        QWidget *next = service_.currentHolder();
        service_.moveTo(next != watched ? next : service_.owner_.data());
    } else if (event->type() == QEvent::WindowBlocked && watched == service_.window_) {
        service_.followModal();
    } else if (event->type() == QEvent::WindowUnblocked && watched == service_.window_) {
        service_.updateStacking();
    } else if (event->type() == QEvent::Close && watched == service_.window_) {
        service_.noteUserPlace();
    } else if (event->type() == QEvent::Resize && watched == service_.window_ && service_.window_->isVisible()) {
        KeepTopLine(service_.window_);
    }
    return false;
}

} // namespace kelvarino
