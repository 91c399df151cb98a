/*
 * Tests the program's start-up. finishStartUp reads the autoload file in the program folder;
 * offers or opens the last work or the command-line file; and settles the printer, font, wallpaper
 * and window size. Other cases cover command-line parsing and the splash window. Autoload files
 * are written ahead by writeAutoload through SaveAutoloadFile, and some tests reread them with
 * LoadAutoloadFile to see what the next start would get. The fixture's doubles queue message
 * answers, give a printer list and a print system that answers or stays silent, and count endings.
 * A helper hands the window a prepared wallpaper through an already fulfilled future, so the
 * picture shown can be recognised.
 */
#include "support_shellfixture.h"

#include "core/autoloadfile.h"
#include "shell/builtinpictures.h"
#include "shell/commandline.h"
#include "shell/splashwindow.h"
#include "shell/wallpaperarea.h"
#include "shell/wallpaperreadingmark.h"
#include "modalwindow.h"
#include "testprogram.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <future>

using namespace kelvarino;

namespace test_startup {

namespace {

// Title of the question that offers the last work, shared by the tests that expect it.
const QString ContinueTitle = QStringLiteral("Συνέχεια της εργασίας σας");

// An autoload file with this recent entry (and whatever else `adjust` sets).
void writeAutoload(ShellFixture &f, const QString &recentPath, const std::function<void(AppState &)> &adjust = {})
{
    // A fresh AppState whose ProgramFolder is the fixture's, so SaveAutoloadFile writes the
    // autoload file that finishStartUp reads.
    AppState saved;
    saved.ProgramFolder = f.programFolder();
    // With an empty path no recent entry is stored. Otherwise only the file name is kept and its
    // folder is taken to be the program folder, so callers pass files that writeWork put there.
    if (!recentPath.isEmpty()) {
        saved.DataFolder = f.programFolder();
        saved.DataFileName = QFileInfo(recentPath).fileName();
        PromoteCurrentFile(saved);
    }
    // adjust runs last, so it can overwrite anything set above.
    if (adjust)
        adjust(saved);
    // A failing QVERIFY here returns only from this helper, not from the calling test.
    QVERIFY(SaveAutoloadFile(saved));
}

// Hands the window a built-in picture painted ahead, of one colour, so that a
// test can tell it from any other wallpaper; returns it.
QImage paintBuiltInAhead(ShellFixture &f, QColor colour)
{
    const QScreen *screen = f.window->screen();
    // The size is taken from the screen's available width through stretchedSize, the size the
    // start-up would paint for a window covering the screen.
    const QSize size = MainWindow::stretchedSize(screen->availableGeometry().width(), screen);
    QImage ahead(size, QImage::Format_RGB32);
    ahead.fill(colour);
    // The promise is fulfilled before its future is handed over, so the window never waits for it.
    std::promise<QImage> painted;
    painted.set_value(ahead);
    f.window->usePreparedWallpaper(size, painted.get_future().share());
    return ahead;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Without an autoload file nothing is asked. The caption names a new work, and the recent,
    // margins and fonts menu entries are hidden. The printer comes from the doubles, the built-in
    // wallpaper is shown and data go to the program folder.
    void withoutAnAutoloadFileTheDefaultsStay()
    {
        ShellFixture f;
        f.window->finishStartUp();
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - Νέο"));
        QVERIFY(!f.window->menuAction(QStringLiteral("recentFile(0)"))->isVisible());
        QVERIFY(!f.window->menuAction(QStringLiteral("recentFileSeparator"))->isVisible());
        QVERIFY(!f.window->menuAction(QStringLiteral("marginsCorrection"))->isVisible());
        QVERIFY(!f.window->menuAction(QStringLiteral("fontsSeparator"))->isVisible());
        QCOMPARE(f.state.PreferredFont, QStringLiteral("Arial Greek"));
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("PDF"));
        QCOMPARE(f.window->menuAction(QStringLiteral("selectPrinter"))->text(),
                 QStringLiteral("Επιλογή εκτυπωτή (PDF)"));
        QVERIFY(f.state.PrintingPossible);
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
        QVERIFY(!f.window->clientArea()->picture().isNull());
        QCOMPARE(f.state.DataFolder, f.programFolder());
    }

    // The whole main window, its title bar and borders too, stands on the
    // screen's available area: at the start, and when the wallpaper command
    // sets it to cover the screen again.
    void theWholeWindowCoversTheAvailableArea()
    {
        ShellFixture f;
        f.window->finishStartUp();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect available = f.window->screen()->availableGeometry();
        // If the test platform drew no frame, frame and client geometry would coincide and the
        // check below could not tell them apart.
        QVERIFY(f.window->frameGeometry() != f.window->geometry()); // the test platform frames its windows
        QCOMPARE(f.window->frameGeometry(), available);
        // The window is moved and shrunk first, so that the wallpaper command must size it to the
        // available area again.
        f.window->setGeometry(100, 100, 600, 400);
        f.window->runCommand(QStringLiteral("wallpaper"));
        QCOMPARE(f.window->frameGeometry(), available);
    }

    // Yes to the continue question opens the stored recent file; its flat count of 3 is the first
    // count given to writeWork.
    void theLastWorkIsOfferedAndOpened()
    {
        ShellFixture f;
        const QString path = f.writeWork(QStringLiteral("last.s43"), 3, 2);
        writeAutoload(f, path);
        f.doubles.messages.script = {MessageAnswer::Yes};
        f.window->finishStartUp();
        const MessageRequest &question = f.doubles.messages.shown.first();
        QCOMPARE(question.title, ContinueTitle);
        QCOMPARE(question.text, QStringLiteral("Θα θέλατε να συνεχίσετε την τελευταία σας εργασία;"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - last.s43"));
        QCOMPARE(f.state.Building.FlatCount(), 3);
    }

    // No keeps the new empty work, yet the stored recent entry still shows in the menu.
    void answeringNoLeavesTheNewWork()
    {
        ShellFixture f;
        writeAutoload(f, f.writeWork(QStringLiteral("last.s43"), 3, 2));
        f.doubles.messages.script = {MessageAnswer::No};
        f.window->finishStartUp();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - Νέο"));
        QCOMPARE(f.state.Building.FlatCount(), 0);
        QVERIFY(f.window->menuAction(QStringLiteral("recentFile(0)"))->isVisible());
    }

    // A command-line file opens without the continue question and goes in front of the stored
    // recent file.
    void theCommandLineFileOpensWithoutTheQuestion()
    {
        ShellFixture f;
        writeAutoload(f, f.writeWork(QStringLiteral("last.s43"), 3, 2));
        f.state.CommandLinePath = f.writeWork(QStringLiteral("given.s43"), 5, 1);
        f.window->finishStartUp();
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.state.Building.FlatCount(), 5);
        // The opened file heads the recent list.
        QCOMPARE(f.state.RecentFiles[0].FileName.trimmed(), QStringLiteral("given.s43"));
        QCOMPARE(f.state.RecentFiles[1].FileName.trimmed(), QStringLiteral("last.s43"));
    }

    // The answers are taken in order: Ok closes the read-error message for the missing file, and
    // then Yes to the continue question opens the last work.
    void aFailedCommandLineFileIsFollowedByTheQuestion()
    {
        ShellFixture f;
        writeAutoload(f, f.writeWork(QStringLiteral("last.s43"), 3, 2));
        f.state.CommandLinePath = f.dir.filePath(QStringLiteral("missing.s43"));
        f.doubles.messages.script = {MessageAnswer::Ok, MessageAnswer::Yes};
        f.window->finishStartUp();
        QCOMPARE(f.messageTitles(),
                 (QStringList{QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου DAT"), ContinueTitle}));
        QCOMPARE(f.state.Building.FlatCount(), 3);
    }

    void aWallpaperPaintedAheadIsTheOneShown()
    {
        // The start-up paints the wallpaper on another thread for a window
        // that covers the screen; the window shows that very picture.
        ShellFixture f;
        // A solid colour no real wallpaper has lets the equality check prove the prepared image is
        // the one shown.
        const QImage ahead = paintBuiltInAhead(f, Qt::magenta);
        f.window->finishStartUp();
        QCOMPARE(f.window->clientArea()->picture(), ahead);
    }

    void aFileThatIsNotOursIsIgnored()
    {
        ShellFixture f;
        QFile file(AutoloadFilePath(f.programFolder()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file's header is not one the program accepts, so the start-up runs as if there were
        // no autoload file: no message, no recent entry and the built-in picture.
        file.write("$MirdostaAutoloadParameters03$ and more");
        file.close();
        f.window->finishStartUp();
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QVERIFY(!f.window->menuAction(QStringLiteral("recentFile(0)"))->isVisible());
        // The built-in picture at its own size.
        QCOMPARE(f.window->clientArea()->picture().width(), 1023);
    }

    // The stored printer is not in the double's list, so the system's current printer takes its
    // place for both fields. The stored font is kept and named in the fonts menu. The missing
    // picture file turns the wallpaper back to the built-in picture.
    void storedPrinterAndMissingWallpaperFallBack()
    {
        ShellFixture f;
        writeAutoload(f, {}, [](AppState &saved) {
            saved.ProgramPrinter = QStringLiteral("Gone Printer");
            saved.PreferredFont = QStringLiteral("DejaVu Sans");
            saved.Wallpaper.Mode = WallpaperSetting::PictureFile;
            saved.Wallpaper.PicturePath.set(QStringLiteral("/no/such/picture.jpg"));
        });
        f.doubles.printers.names = {QStringLiteral("Office"), QStringLiteral("PDF")};
        f.doubles.printers.current = QStringLiteral("Office");
        f.window->finishStartUp();
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QCOMPARE(f.state.SystemPrinter, QStringLiteral("Office"));
        QCOMPARE(f.state.PreferredFont, QStringLiteral("DejaVu Sans"));
        QCOMPARE(f.window->menuAction(QStringLiteral("fonts"))->text(),
                 QStringLiteral("Επισκόπιση γραμματοσειρών (DejaVu Sans)"));
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
    }

    void aStoredPictureWhoseReadingNeverFinishedIsNotReadAgain_data()
    {
        QTest::addColumn<bool>("markLeftBehind");
        QTest::newRow("the last reading finished") << false;
        QTest::newRow("the last start stopped while reading") << true;
    }

    // A mark begun and never ended looks like a start that stopped while reading the picture. Then
    // the stored picture is not read and the prepared built-in one stays shown; otherwise the
    // stored picture is read in the background.
    void aStoredPictureWhoseReadingNeverFinishedIsNotReadAgain()
    {
        QFETCH(bool, markLeftBehind);
        ShellFixture f;
        const QString picturePath = QDir(f.programFolder()).filePath(QStringLiteral("wall.png"));
        QImage stored(40, 30, QImage::Format_RGB32);
        stored.fill(Qt::darkGreen);
        QVERIFY(stored.save(picturePath));
        writeAutoload(f, {}, [&picturePath](AppState &saved) {
            saved.Wallpaper.Mode = WallpaperSetting::PictureFile;
            saved.Wallpaper.PicturePath.set(picturePath);
        });
        WallpaperReadingMark mark(f.programFolder());
        if (markLeftBehind)
            QVERIFY(mark.begin(picturePath));

        const QImage builtIn = paintBuiltInAhead(f, Qt::magenta);
        f.window->finishStartUp();
        // Reading happens in the background, so the test waits until the window reports it has
        // finished.
        QTRY_VERIFY(!f.window->readingWallpaper());

        const QImage shown = f.window->clientArea()->picture();
        QCOMPARE(shown == builtIn, markLeftBehind);
        if (!markLeftBehind)
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkGreen));
        QVERIFY(f.doubles.messages.shown.isEmpty());
        // Either way no mark is left for the next start.
        QVERIFY(!mark.leftBehind());
        // What the next start reads: the choice is reset only after a reading
        // that never finished.
        AppState next;
        next.ProgramFolder = f.programFolder();
        QVERIFY(LoadAutoloadFile(next));
        QCOMPARE(next.Wallpaper.Mode, qint16(markLeftBehind ? WallpaperSetting::BuiltInPicture
                                                           : WallpaperSetting::PictureFile));
        QCOMPARE(f.state.Wallpaper.Mode, next.Wallpaper.Mode);
    }

    // An empty printer list brings one warning, clears PrintingPossible and ProgramPrinter, and
    // the menu entry says there are none.
    void withoutPrintersTheUserIsTold()
    {
        ShellFixture f;
        f.doubles.printers.names.clear();
        f.window->finishStartUp();
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        const MessageRequest &message = f.doubles.messages.shown.first();
        QCOMPARE(message.title, QStringLiteral("Εκτυπωτές"));
        QCOMPARE(message.text, QStringLiteral("Δεν έχετε εγκατεστημένους εκτυπωτές στο σύστημά σας. Δεν μπορείτε να "
                                              "εκτυπώσετε. Αν ξέρετε ότι έχετε εγκαταστήσει εκτυπωτές, "
                                              "επανεκκινήστε τον υπολογιστή σας."));
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QVERIFY(!f.state.PrintingPossible);
        QVERIFY(f.state.ProgramPrinter.isEmpty());
        QCOMPARE(f.window->menuAction(QStringLiteral("selectPrinter"))->text(),
                 QStringLiteral("Επιλογή εκτυπωτή (Δεν υπάρχουν)"));
    }

    // A print system that does not answer at start-up (or cannot be reached)
    // has not said that the program printer is gone: it stays the program
    // printer, also in the autoload file the opening writes. One that answers
    // without it has, and the system printer takes its place; so it does when
    // none was stored. Either way the start-up asks once, opens its file and
    // leaves no window waiting.
    void aSilentPrintSystemKeepsTheProgramPrinter_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("programPrinter");
        // Silent with a stored printer keeps it. Silent with none stored, or answering without the
        // stored one, falls back to the built-in PDF printer name.
        QTest::newRow("silent") << false << QStringLiteral("Office") << QStringLiteral("Office");
        QTest::newRow("silent, none stored") << false << QString() << BuiltInPdfPrinterName();
        QTest::newRow("answering without it") << true << QStringLiteral("Office") << BuiltInPdfPrinterName();
    }
    void aSilentPrintSystemKeepsTheProgramPrinter()
    {
        QFETCH(bool, answers);
        QFETCH(QString, stored);
        QFETCH(QString, programPrinter);
        ShellFixture f;
        f.doubles.printers.printSystemAnswers = answers;
        writeAutoload(f, QString(), [&](AppState &saved) { saved.ProgramPrinter = stored; });
        f.state.CommandLinePath = f.writeWork(QStringLiteral("given.s43"), 5, 1);
        {
            // The guard lives only for this block, so it covers exactly the start-up.
            const auto nothingWaits = NoModalLeftOpen();
            f.window->finishStartUp();
        }
        // The print system is asked only once even when it stays silent, and afterwards only the
        // main window is visible, with no modal widget active.
        QCOMPARE(f.doubles.printers.listQuestions, 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (const QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible() || top == f.window.get(), qPrintable(top->windowTitle()));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - given.s43"));
        QCOMPARE(f.state.Building.FlatCount(), 5);
        QCOMPARE(f.state.ProgramPrinter, programPrinter);
        QCOMPARE(f.window->menuAction(QStringLiteral("selectPrinter"))->text(),
                 QStringLiteral("Επιλογή εκτυπωτή (%1)").arg(programPrinter));
        AppState next;
        next.ProgramFolder = f.programFolder();
        // The autoload file written during start-up already holds the opened file at the head of
        // the recent list and the printer chosen above.
        QVERIFY(LoadAutoloadFile(next));
        QCOMPARE(next.RecentFiles[0].FileName.trimmed(), QStringLiteral("given.s43"));
        QCOMPARE(next.ProgramPrinter, programPrinter);
    }

    // Exit given while the start-up waits for the print system ends the
    // program there: no window opens after it and no file is read.
    void exitWhileThePrintSystemIsAskedEndsTheStart()
    {
        ShellFixture f;
        f.doubles.printers.printSystemAnswers = false;
        f.state.CommandLinePath = f.writeWork(QStringLiteral("given.s43"), 5, 1);
        // The callback clears itself before running exit, so it runs only once even if the print
        // system is asked again.
        f.doubles.printers.whileAsked = [&f] {
            f.doubles.printers.whileAsked = nullptr;
            f.window->runCommand(QStringLiteral("exit"));
        };
        // The Yes answers the exit confirmation, the only message that appears.
        f.doubles.messages.script = {MessageAnswer::Yes};
        {
            const auto nothingOpens = NoModal();
            f.window->finishStartUp();
        }
        // The program ended once, no file was read (no flats) and the main window never became
        // visible.
        QCOMPARE(f.endings, 1);
        QCOMPARE(f.messageTitles(), QStringList{QStringLiteral("Έξοδος από το πρόγραμμα")});
        QCOMPARE(f.state.Building.FlatCount(), 0);
        QVERIFY(!f.window->isVisible());
    }

    void theCommandLineNamesADataFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Only a lower-case s43 extension names a data file. A relative name is made absolute
        // against the current folder, and an empty string means no data file.
        QTest::newRow("absolute") << QStringList{QStringLiteral("prog"), QStringLiteral("/data/Σπίτι.s43")}
                                  << QStringLiteral("/data/Σπίτι.s43");
        QTest::newRow("upper-case extension") << QStringList{QStringLiteral("prog"), QStringLiteral("/data/a.S43")}
                                              << QString();
        QTest::newRow("other file") << QStringList{QStringLiteral("prog"), QStringLiteral("/data/a.txt")} << QString();
        QTest::newRow("none") << QStringList{QStringLiteral("prog")} << QString();
        QTest::newRow("relative") << QStringList{QStringLiteral("prog"), QStringLiteral("b.s43")}
                                  << QDir::current().absoluteFilePath(QStringLiteral("b.s43"));
    }

    void theCommandLineNamesADataFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(CommandLine::dataFilePath(arguments), expected);
        // programFolder adds a trailing slash, except to the root, which already ends in one.
        QCOMPARE(CommandLine::programFolder(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(CommandLine::programFolder(QStringLiteral("/opt/k")), QStringLiteral("/opt/k/"));
    }

    // With false the splash starts no timer and waits for a click on its click area. The click
    // runs the callback once and hides the splash. With true the timer enters by itself, which
    // QTRY_COMPARE waits for.
    void theSplashEntersOnAClickOrByItself()
    {
        int entered = 0;
        SplashWindow waiting(false, [&] { ++entered; });
        waiting.show();
        QVERIFY(!waiting.timer()->isActive());
        QCOMPARE(waiting.clickArea()->toolTip(), QStringLiteral("κλικ για είσοδο"));
        QTest::mouseClick(waiting.clickArea(), Qt::LeftButton);
        QCOMPARE(entered, 1);
        QVERIFY(!waiting.isVisible());

        SplashWindow byItself(true, [&] { ++entered; });
        byItself.show();
        QTRY_COMPARE(entered, 2);
    }

    void theSplashShowsItsPicture()
    {
        SplashWindow splash(false, [] {});
        splash.show();
        // The child at (5, 5) is the label holding the built-in splash picture, and the window
        // takes exactly that picture's size.
        const auto *picture = qobject_cast<QLabel *>(splash.childAt(5, 5));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), BuiltInPictures::splash());
        QCOMPARE(splash.size(), BuiltInPictures::splash().size());
    }

    // Shift with Control does not show the portrait, whereas a Shift right-click does; a click on
    // the portrait hides it again.
    void shiftAloneShowsTheHiddenPicture()
    {
        SplashWindow splash(false, [] {});
        splash.show();
        QWidget *picture = splash.childAt(5, 5);
        QTest::mouseClick(picture, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(5, 5));
        QVERIFY(splash.portrait()->isHidden());
        QTest::mouseClick(picture, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
        QVERIFY(!splash.portrait()->isHidden());
        QVERIFY(!splash.portrait()->pixmap().isNull());
        QTest::mouseClick(splash.portrait(), Qt::LeftButton);
        QVERIFY(splash.portrait()->isHidden());
    }
};

KV_TEST_MAIN(TestStartup)

} // namespace test_startup
#include "test_startup.moc"
