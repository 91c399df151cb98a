// The start-up font check, the printer selection and the font overview with
// the printer double's font lists.

#include "printingfixture.h"

#include "printing/fontoverviewwindow.h"
#include "printing/fontwindows.h"
#include "printing/selectprinter.h"
#include "modalwindow.h"
#include "testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kelvarino;

namespace test_fontwindows {

namespace {

// Keeps only the last caption passed for each menu entry, so each check compares what the last
// font or printer window call set.
class RecordingCaptions final : public PrinterMenuCaptions
{
public:
    void setFontsCaption(const QString &caption) override { fonts = caption; }
    void setPrinterCaption(const QString &caption) override { printer = caption; }
    QString fonts, printer;
};

// Known lists: the screen has DejaVu Sans, arial, Liberation Sans and Screen Only, and Office has
// Arial, Liberation Sans and DejaVu Sans. Compared exactly, two names are common (DejaVu Sans,
// Liberation Sans) and two are screen-only (arial, Screen Only). These are the 2 and 2 that the
// later checks expect.
struct FontFixture : PrintingFixture
{
    FontFixture()
    {
        // The program folder is the temporary folder with a trailing separator. A saved autoload
        // file therefore lands where autoloadPath looks, and each fixture starts without one.
        state.ProgramFolder = dir.path() + QLatin1Char('/');
        // The order fixes the indices: choosePrinter(0) is Office and choosePrinter(1) the
        // built-in printer. The built-in printer's font list is not set here, so it is the one
        // PrintingFixture gives the double.
        doubles.printers.names = {QStringLiteral("Office"), BuiltInPdfPrinterName()};
        doubles.printers.screenFontList = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("arial"),
                                                     QStringLiteral("Liberation Sans"), QStringLiteral("Screen Only")};
        doubles.printers.printerFontLists[QStringLiteral("Office")] = {QStringLiteral("Arial"),
                                                                       QStringLiteral("Liberation Sans"),
                                                                       QStringLiteral("DejaVu Sans")};
        // The preferred font is one of the two common names, so windows that select it start on
        // DejaVu Sans in every list that holds it.
        state.PreferredFont = QStringLiteral("DejaVu Sans");
    }
    // The context's captions point at this fixture's recorder. It holds a pointer to a member, so
    // the fixture must outlive every window built from the context.
    PrintingContext withCaptions()
    {
        PrintingContext c = context();
        c.captions = &captions;
        return c;
    }
    // Built from dir.path() joined by a slash, so it names a file directly inside ProgramFolder.
    QString autoloadPath() const { return dir.path() + QStringLiteral("/Quelbarinostrova.$$$"); }

    QTemporaryDir dir;
    RecordingCaptions captions;
};

} // namespace

class TestFontWindows : public QObject
{
    Q_OBJECT

private slots:
    // Each case uses a fresh fixture, so no state, caption or shown message carries over from one
    // case to the next.
    void startupCountsTheFonts()
    {
        FontFixture f;
        // With an empty screen list the check reports a screen-font problem, turns printing off
        // and sets the caption saying there are none.
        f.doubles.printers.screenFontList = QStringList{};
        CheckFontCounts(f.withCaptions());
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Σοβαρό πρόβλημα με τις γραμματοσειρές οθόνης"));
        QVERIFY(!f.state.PrintingPossible);
        QCOMPARE(f.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (δεν υπάρχουν)"));

        FontFixture g;
        // The built-in printer gets no fonts, and g sets no program printer of its own. The check
        // reports a printer-font problem, and the caption says the fonts are for the screen only.
        g.doubles.printers.printerFontLists[BuiltInPdfPrinterName()] = {};
        CheckFontCounts(g.withCaptions());
        QCOMPARE(g.doubles.messages.shown.last().title, QStringLiteral("Σοβαρό πρόβλημα με τις γραμματοσειρές εκτυπωτή"));
        QCOMPARE(g.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (μόνο για την οθόνη)"));
        QVERIFY(!g.state.PrintingPossible);

        FontFixture h;
        // This preferred font is on no list, yet no message is shown, printing stays possible and
        // the caption repeats the stored name.
        h.state.PreferredFont = QStringLiteral("Not Installed");
        h.state.ProgramPrinter = QStringLiteral("Office");
        FontCommonSearch check(h.withCaptions());
        // Constructing the check already made the stored program printer current, before any tick
        // ran.
        QCOMPARE(h.doubles.printers.currentPrinterName(), QStringLiteral("Office"));
        check.firstTick();
        QVERIFY(h.state.PrintingPossible);
        QVERIFY(h.doubles.messages.shown.isEmpty());
        QCOMPARE(h.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (Not Installed)"));
        // Closing leaves the built-in printer current, not Office.
        check.done(0);
        QCOMPARE(h.doubles.printers.currentPrinterName(), BuiltInPdfPrinterName());
    }

    // The start-up check closes itself when its work is done, whether the work
    // ran once it showed or before: no window is left waiting.
    void theStartupCheckClosesWhenItsWorkIsDone()
    {
        FontFixture f;
        // The guard lives to the end of the method, across both exec calls below.
        const auto nothingWaits = NoModalLeftOpen();
        FontCommonSearch shown(f.withCaptions());
        // Nothing outside closes this window. exec returns Accepted only because the window ends
        // itself once its work on the first tick is done.
        QCOMPARE(shown.exec(), int(QDialog::Accepted));
        QCOMPARE(f.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (DejaVu Sans)"));

        FontFixture g;
        FontCommonSearch doneBefore(g.withCaptions());
        // Here the work runs before the window is shown. exec must still end with Accepted instead
        // of waiting for a tick that has already run, and the window is hidden afterwards.
        doneBefore.firstTick();
        QCOMPARE(doneBefore.exec(), int(QDialog::Accepted));
        QVERIFY(!doneBefore.isVisible());
    }

    // A print system that does not answer: the printer window says so in the
    // print dialog's words, and shows the stored program printer first,
    // marked, and chosen, with the built-in printer after it. Closed without
    // a choice it changes nothing; the built-in printer is taken only when
    // chosen. The print system is asked once the window shows. The font
    // overview says so too. When it answers again, the next opening reads
    // the system's default printer afresh.
    void aSilentPrintSystemLeavesTheChoiceToTheUser()
    {
        FontFixture f;
        // The double's print system stays silent. Office is the stored program printer and the
        // built-in printer the stored system printer.
        f.doubles.printers.printSystemAnswers = false;
        f.state.ProgramPrinter = QStringLiteral("Office");
        f.state.SystemPrinter = BuiltInPdfPrinterName();
        // Office keeps its place in the list but carries the no-answer mark in its visible text.
        const QStringList listed{QStringLiteral("Office (δεν απαντά)"), BuiltInPdfPrinterName()};
        {
            SelectPrinter selection(f.withCaptions());
            // Construction does not ask the print system for its list; the first tick asks exactly
            // once.
            QCOMPARE(f.doubles.printers.listQuestions, 0);
            selection.firstTick();
            QCOMPARE(f.doubles.printers.listQuestions, 1);
            QCOMPARE(ItemsOf(*selection.printers()), listed);
            QCOMPARE(selection.printers()->currentIndex(), 0);
            // printerName gives the bare name without the mark, and Office is also what the double
            // reports as current.
            QCOMPARE(selection.printerName(0), QStringLiteral("Office"));
            QCOMPARE(f.doubles.printers.current, QStringLiteral("Office"));
            QCOMPARE(selection.labelText(QStringLiteral("lPrintSystem")),
                     QStringLiteral("Το σύστημα εκτυπώσεων του υπολογιστή δεν απαντά. Δοκιμάστε ξανά σε λίγο ή "
                                    "επιλέξτε τον εκτυπωτή PDF."));
            // With no answer, the system printer label shows the stored system printer.
            QCOMPARE(selection.labelText(QStringLiteral("lSystemPrinter")),
                     QStringLiteral("Εκτυπωτής Συστήματος: PDF"));
            // Office's font list is still compared: 2 common fonts, with the preferred DejaVu Sans
            // selected.
            QCOMPARE(selection.commonFonts()->count(), 2);
            QCOMPARE(selection.commonFonts()->currentText(), QStringLiteral("DejaVu Sans"));
            // Looking at the built-in printer is no choice of it.
            selection.choosePrinter(1);
            // These 4 common fonts come from the built-in printer's list in the double, which
            // FontFixture leaves as PrintingFixture set it.
            QCOMPARE(selection.commonFonts()->count(), 4);
            selection.done(0);
        }
        // The font overview says the same in place of the printer's name.
        {
            FontOverviewWindow overview(f.withCaptions());
            overview.firstTick();
            QCOMPARE(overview.labelText(QStringLiteral("lPrinterName")),
                     QStringLiteral("Το σύστημα εκτυπώσεων του υπολογιστή δεν απαντά. Δοκιμάστε ξανά σε λίγο ή "
                                    "επιλέξτε τον εκτυπωτή PDF."));
            overview.done(0);
        }
        // Neither window changed the stored program printer, wrote the autoload file or showed a
        // message.
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QVERIFY(!QFile::exists(f.autoloadPath()));
        QVERIFY(f.doubles.messages.shown.isEmpty());

        {
            SelectPrinter again(f.withCaptions());
            again.firstTick();
            again.choosePrinter(1);
            // Only this explicit step makes the built-in printer the program printer and writes
            // the autoload file.
            again.makeProgramPrinter();
            QCOMPARE(f.state.ProgramPrinter, BuiltInPdfPrinterName());
            QVERIFY(QFile::exists(f.autoloadPath()));
            again.done(0);
        }

        // The print system answers again, with its own default printer.
        f.doubles.printers.printSystemAnswers = true;
        // With the system answering, the default printer it reports replaces the stored system
        // printer when the window opens.
        f.doubles.printers.defaultPrinter = QStringLiteral("Office");
        SelectPrinter answered(f.withCaptions());
        answered.firstTick();
        QCOMPARE(ItemsOf(*answered.printers()), (QStringList{QStringLiteral("Office"), BuiltInPdfPrinterName()}));
        // The list carries no mark now. The built-in printer is selected because it became the
        // program printer above.
        QCOMPARE(answered.printers()->currentText(), BuiltInPdfPrinterName());
        QVERIFY(answered.labelText(QStringLiteral("lPrintSystem")).isEmpty());
        QCOMPARE(answered.labelText(QStringLiteral("lSystemPrinter")), QStringLiteral("Εκτυπωτής Συστήματος: Office"));
        // Opening the window alone stored the new system default.
        QCOMPARE(f.state.SystemPrinter, QStringLiteral("Office"));
        answered.done(0);
    }

    void printerSelectionComparesFontsExactly()
    {
        FontFixture f;
        f.state.ProgramPrinter = QStringLiteral("Office");
        SelectPrinter selection(f.withCaptions());
        selection.firstTick();
        // The stored program printer is found and selected after the first tick, and no
        // print-system warning is shown.
        QCOMPARE(selection.printers()->currentText(), QStringLiteral("Office"));
        QVERIFY(selection.labelText(QStringLiteral("lPrintSystem")).isEmpty());
        QCOMPARE(selection.labelText(QStringLiteral("lmatched")),
                 QStringLiteral("2 κοινές γραμματοσειρές οθόνης/εκτυπωτή"));
        // The 2 common fonts are DejaVu Sans and Liberation Sans; the 2 screen-only fonts are
        // arial and Screen Only.
        QCOMPARE(selection.labelText(QStringLiteral("lscreen")), QStringLiteral("2 γραμματοσειρές μόνο οθόνης"));
        // "arial" and "Arial" differ in case: not common.
        QCOMPARE(selection.screenFonts()->itemText(0), QStringLiteral("arial"));
        QCOMPARE(selection.commonFonts()->currentText(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(selection.sampleFont(), QStringLiteral("DejaVu Sans"));

        // Choosing a screen-only font clears the common selection. Accepting with no common font
        // selected is refused with a message asking for a common one.
        selection.chooseScreenFont(1);
        QCOMPARE(selection.commonFonts()->currentIndex(), -1);
        selection.acceptFont();
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Ορισμός γραμματοσειράς εκτυπώσεων"));
        QCOMPARE(f.doubles.messages.shown.last().text, QStringLiteral("Επιλέξτε κοινή γραμματοσειρά οθόνης/εκτυπωτή."));

        selection.chooseCommonFont(1); // Liberation Sans
        // Accepting a common font stores it and keeps Office. It also enables printing, updates
        // both captions, reports the font and printer pair, and writes the autoload file.
        selection.acceptFont();
        QCOMPARE(f.state.PreferredFont, QStringLiteral("Liberation Sans"));
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QVERIFY(f.state.PrintingPossible);
        QCOMPARE(f.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (Liberation Sans)"));
        QCOMPARE(f.captions.printer, QStringLiteral("Επιλογή εκτυπωτή (Office)"));
        QCOMPARE(f.doubles.messages.shown.last().text, QStringLiteral("Προτιμώμενη γραμματοσειρά: Liberation Sans\n"
                                                                      "Προτιμώμενος εκτυπωτής: Office\n"
                                                                      "Μπορείτε να εκτυπώσετε."));
        QVERIFY(QFile::exists(f.autoloadPath()));
    }

    // A printer chosen with the keyboard: the comparison disables the list
    // for its time, and the keyboard is back on the list afterwards. A second
    // comparison asked for while one runs is not started inside it.
    void comparingKeepsTheKeyboardAndRunsAlone()
    {
        FontFixture f;
        f.state.ProgramPrinter = QStringLiteral("Office");
        SelectPrinter selection(f.withCaptions());
        // A real, shown and active window, so key clicks go through the combo box as a user's
        // would.
        selection.show();
        QApplication::setActiveWindow(&selection);
        QVERIFY(QTest::qWaitForWindowActive(&selection));
        // Waits until the comparison started on showing has finished with Office selected.
        QTRY_VERIFY(!selection.busy() && selection.printers()->currentIndex() == 0);
        selection.printers()->setFocus();
        // One step down selects the built-in printer. Focus is still on the list after the
        // comparison that follows.
        QTest::keyClick(selection.printers(), Qt::Key_Down);
        QCOMPARE(selection.printers()->currentText(), BuiltInPdfPrinterName());
        QCOMPARE(QApplication::focusWidget(), selection.printers());

        int asked = 0;
        // A zero-interval timer fires whenever events are processed. It acts only while a
        // comparison runs, asking from inside it for the built-in printer and counting each
        // request.
        QTimer during;
        during.setInterval(0);
        connect(&during, &QTimer::timeout, &selection, [&] {
            if (selection.busy()) {
                ++asked;
                selection.choosePrinter(1);
            }
        });
        during.start();
        // Moving back up to Office starts a comparison. The timer is stopped only after the click
        // returns, so any events the comparison processes reach it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        during.stop();
        // The timer did see the busy state, yet Office ends selected with its 2 common and 2
        // screen-only fonts. The requests made during the comparison did not switch the printer.
        QVERIFY(asked > 0);
        QCOMPARE(selection.printers()->currentText(), QStringLiteral("Office"));
        QCOMPARE(selection.commonFonts()->count(), 2);
        QCOMPARE(selection.screenFonts()->count(), 2);
        QCOMPARE(f.doubles.printers.currentPrinterName(), QStringLiteral("Office"));
    }

    // The other system's "Arial Greek" is Arial with its Greek letters: the
    // printer selection finds it as the common family that draws it and makes
    // the printer the program printer, the stored name unchanged. A name that
    // no family answers is still refused.
    void aGreekFontNameCountsAsItsFamily()
    {
        FontFixture f;
        // Arial Greek is on neither list. The common list also has no exact Arial, since the
        // screen only has arial.
        f.state.PreferredFont = QStringLiteral("Arial Greek");
        SelectPrinter selection(f.withCaptions());
        selection.firstTick();
        // The name is still answered by Liberation Sans, which is selected and used for the
        // sample.
        QCOMPARE(selection.commonFonts()->currentText(), QStringLiteral("Liberation Sans"));
        QCOMPARE(selection.sampleFont(), QStringLiteral("Liberation Sans"));
        selection.choosePrinter(0);
        // With Office chosen, the printer is accepted with a message titled for printing, and the
        // stored font name stays as typed.
        selection.makeProgramPrinter();
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Εκτυπώσεις"));
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QCOMPARE(f.state.PreferredFont, QStringLiteral("Arial Greek"));

        FontOverviewWindow overview(f.withCaptions());
        overview.firstTick();
        // The overview samples with the same family that the selection window found.
        QCOMPARE(overview.sampleFont(), QStringLiteral("Liberation Sans"));

        FontFixture g;
        // A name with no family behind it leaves the common list unselected, so making a program
        // printer is refused with a message naming the font.
        g.state.PreferredFont = QStringLiteral("Nowhere Sans Greek");
        SelectPrinter refusing(g.withCaptions());
        refusing.firstTick();
        QCOMPARE(refusing.commonFonts()->currentIndex(), -1);
        refusing.makeProgramPrinter();
        QCOMPARE(g.doubles.messages.shown.last().text,
                 QStringLiteral("Η προτιμώμενη γραμματοσειρά Nowhere Sans Greek δεν είναι μεταξύ των γραμματοσειρών του "
                                "εκτυπωτή που θέλετε.\n\nΕπιλέξτε μια συμβατή γραμματοσειρά."));
        // After the refusal, the program printer is still the one this fixture started with.
        QCOMPARE(g.state.ProgramPrinter, BuiltInPdfPrinterName());
    }

    void aPrinterWithoutFontsCannotBecomeTheProgramPrinter()
    {
        FontFixture f;
        // The built-in printer gets an empty font list, so no font can be common with it.
        f.doubles.printers.printerFontLists[BuiltInPdfPrinterName()] = {};
        f.state.ProgramPrinter = QStringLiteral("Office");
        SelectPrinter selection(f.withCaptions());
        selection.firstTick();
        selection.choosePrinter(1); // PDF, without fonts here
        QCOMPARE(selection.commonFonts()->count(), 0);
        // Every screen font is then screen-only, and the preferred DejaVu Sans is selected among
        // them.
        QCOMPARE(selection.screenFonts()->currentText(), QStringLiteral("DejaVu Sans"));
        // The change is refused: the program printer stays Office and no autoload file is written.
        selection.makeProgramPrinter();
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Επιλογή νέου εκτυπωτή"));
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QVERIFY(!QFile::exists(f.autoloadPath()));

        // Made the system printer, it stays current after closing.
        f.state.SystemPrinter = QStringLiteral("Office");
        // Making a system printer needs no font check here, so the built-in printer becomes the
        // system printer.
        selection.makeSystemPrinter();
        QCOMPARE(f.state.SystemPrinter, BuiltInPdfPrinterName());
        selection.done(0);
        QCOMPARE(f.doubles.printers.currentPrinterName(), BuiltInPdfPrinterName());
    }

    void aPrinterThatDisappearedSelectsTheFirst()
    {
        FontFixture f;
        // Gone is not among the double's names, so the selection falls back to the first entry,
        // Office.
        f.state.ProgramPrinter = QStringLiteral("Gone");
        SelectPrinter selection(f.withCaptions());
        selection.firstTick();
        QCOMPARE(selection.printers()->currentIndex(), 0);

        FontOverviewWindow overview(f.withCaptions());
        overview.firstTick();
        // The overview finds no such printer: its label says so, its printer list is empty, and
        // all 4 screen fonts are counted.
        QCOMPARE(overview.labelText(QStringLiteral("lPrinterName")), QStringLiteral("Δεν υπάρχει εκτυπωτής"));
        QCOMPARE(overview.printerList()->count(), 0);
        QCOMPARE(overview.labelText(QStringLiteral("lscreen")), QStringLiteral("4 Γραμματοσειρές Οθόνης"));
    }

    void fontOverviewKeepsTheListsOnOneName()
    {
        FontFixture f;
        f.state.ProgramPrinter = QStringLiteral("Office");
        FontOverviewWindow overview(f.withCaptions());
        overview.firstTick();
        // The overview selects the preferred font by one name in all three lists and samples it.
        QCOMPARE(overview.labelText(QStringLiteral("lPrinterName")), QStringLiteral("Εκτυπωτής: Office"));
        QCOMPARE(overview.labelText(QStringLiteral("lmatched")), QStringLiteral("2 Κοινές Γραμματοσειρές"));
        QCOMPARE(overview.commonList()->currentText(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(overview.printerList()->currentText(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(overview.screenList()->currentText(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(overview.sampleFont(), QStringLiteral("DejaVu Sans"));

        // A printer font the screen lacks: no sample, no selections elsewhere.
        overview.clickPrinter(overview.printerList()->findText(QStringLiteral("Arial")));
        QVERIFY(overview.sampleFont().isEmpty());
        QCOMPARE(overview.screenList()->currentIndex(), -1);
        QCOMPARE(overview.commonList()->currentIndex(), -1);

        // Picking a common font and accepting stores it with Office as printer. It also updates
        // the caption, writes the autoload file and reports with a printing message.
        overview.clickCommon(overview.commonList()->findText(QStringLiteral("Liberation Sans")));
        overview.acceptFont();
        QCOMPARE(f.state.PreferredFont, QStringLiteral("Liberation Sans"));
        QCOMPARE(f.state.ProgramPrinter, QStringLiteral("Office"));
        QCOMPARE(f.captions.fonts, QStringLiteral("Επισκόπιση γραμματοσειρών (Liberation Sans)"));
        QVERIFY(QFile::exists(f.autoloadPath()));
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Εκτυπώσεις"));
    }
};

KV_TEST_MAIN(TestFontWindows)

} // namespace test_fontwindows
#include "test_fontwindows.moc"
