#pragma once

#include "platform/desktopservices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>


namespace kelvarino {

// Shows the program's own help pages, one HTML page per topic number
// ("<topic>.html" in the help folder), in one help window, at the section
// asked for.
//
// The help window is an ordinary window of the desktop, tied to no other
// window there, so that minimising it minimises nothing else (a desktop
// minimises a dialog-type window together with the windows it belongs to).
// Within the program it belongs to the window that asked for it: to the modal
// window that is open (whose modality does not block its own windows),
// otherwise to the owner (the main window). When that modal window closes,
// the help window goes back to the next modal window or the owner, where it
// stays open as it was.
//
// It stands above every window of the program while it takes input, whatever
// is clicked: above its modal window and whatever lies below it (a preview
// that covers the screen included). A dialog opened after it (the page setup
// of a preview) takes it along while it is open: the help stays in sight
// above that dialog and takes input. A message box opened after it blocks it
// and comes above it; when that closes, the help window stands above again.
// While another program is active it stands as any window does.
//
// It is placed beside the window that asked for it, or that took it along,
// where the screen has room, so that it covers none of that window's
// controls; once the user has moved it, it stays where the user put it.
class QtHelpService final : public HelpService
{
public:
    explicit QtHelpService(QString helpFolder);
    ~QtHelpService() override;

    using HelpService::showTopic;
    void showTopic(int topic, const QString &section) override;
    void closeAll() override;

    // The window the help window belongs to while no modal window is open.
    void setOwner(QWidget *owner) { owner_ = owner; }

    QString pagePath(int topic) const;
    // The open help window, if any.
    QTextBrowser *window() const { return window_; }

private:
    // Hears the modal window that holds the help window closing, the help
    // window being blocked or freed by a modal window, and the program being
    // activated or left.
    class Watch final : public QObject
    {
    public:
        explicit Watch(QtHelpService &service);
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        QtHelpService &service_;
    };

    QTextBrowser *ensureWindow();
    // The modal window open now, else the owner.
    QWidget *currentHolder() const;
    void moveTo(QWidget *holder);
    // A modal window opened after the help window blocks it: a dialog takes it
    // along, a message box stays above it.
    void followModal();
    // Lends the help window to a dialog opened after it, which then holds its
    // input and its place above; nothing when `dialog` is null.
    void lendTo(QWidget *dialog);
    // The dialog that held the help window on loan has closed.
    void endLoan();
    void dropLoan();
    // The window the help window's input and place belong to now.
    QWidget *holder() const;
    // Beside `asker` where the screen has room, else at the default place,
    // unless the user has placed the help window.
    void placeBeside(const QWidget *asker);
    void setPlace(const QRect &outer);
    // Whether the user has moved or resized the help window since it was
    // placed; looked at before the window is placed again and as it closes,
    // when the window manager is done with it.
    void noteUserPlace();
    // Whether a modal window of the program blocks the help window's input.
    bool blocked() const;
    // Keeps the help window above the program's windows while it takes input
    // and the program is active.
    void updateStacking();

    QString folder_;
    QPointer<QWidget> owner_;
    QPointer<QTextBrowser> window_;
    QPointer<QWidget> modalHolder_; // the modal window that holds the help window, if one does
    QPointer<QWidget> lentTo_; // the dialog opened after the help window that holds it on loan, if one does
    QRect placed_; // where the help window was placed: its outer corner and its own size
    bool userPlaced_ = false; // the user has moved or resized the help window
    QRect userPlace_; // where the user put it, likewise, for the next help window
    Watch watch_{*this};
};

} // namespace kelvarino
