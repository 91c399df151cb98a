// The print-parameters dialog, the page setup and the two value dialogs,
// driven through their handlers.

#include "printingfixture.h"

#include "platform/qthelpservice.h"

#include "printing/pagesetupdialog.h"
#include "printing/printparametersdialog.h"
#include "printing/selectprinter.h"
#include "printing/settingvaluedialog.h"

#include "modalwindow.h"
#include "testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace kelvarino;

namespace test_printdialogs {

// Whether the help window stands above every window of the program through
// the window system: it asks to stay on top, while it takes input.
bool staysAbove(const QTextBrowser *help)
{
    // Visibility is tested first, so windowHandle is read only for a widget that is shown. A
    // minimised window, or one without the stay-on-top flag, does not count as above.
    return help->isVisible() && !help->isMinimized()
        && help->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// A preview over the main window, with the program's own help window and
// printing dialogs.
struct HelpOverPreview
{
    // The main window is sized and shown, and the help service takes it as owner.
    HelpOverPreview()
    {
        mainWindow.resize(900, 700);
        mainWindow.show();
        help.setOwner(&mainWindow);
    }
    // Starts from the fixture's context, then swaps in the real help service, clears dialogs and
    // makes the main window the owner.
    PrintingContext context()
    {
        PrintingContext c = f.context();
        c.platform.help = &help;
        c.dialogs = nullptr;
        c.owner = &mainWindow;
        return c;
    }

    // Members are built in declaration order. preview's initializer calls context(), which reads
    // help, f and mainWindow, so all three must stay declared before preview.
    QWidget mainWindow;
    // KV_SOURCE_DIR is joined to the literal at compile time, so it must expand to a string
    // literal.
    QtHelpService help{QStringLiteral(KV_SOURCE_DIR "/help")};
    PrintingFixture f;
    ReportPreview preview{context(), f.report, &mainWindow};
};

class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void printParametersShowTheGridAndKeepThePagesChoice()
    {
        PrintingFixture f;
        {
            // A 2 by 3 page grid, shown as 2x3, opens with the built-in printer, no all-pages
            // choice and one copy.
            PrintParametersDialog dialog(f.context(), 2, 3);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Παράμετροι εκτύπωσης"));
            QCOMPARE(dialog.pagesText(), QStringLiteral("2x3"));
            QCOMPARE(dialog.printerText(), QStringLiteral("PDF"));
            QVERIFY(!dialog.allPagesSelected());
            QCOMPARE(dialog.copiesText(), QStringLiteral("1"));
            // Choosing all pages and confirming records both in choice(); the copy count stays 1.
            dialog.chooseAllPages(true);
            dialog.confirm();
            QVERIFY(dialog.choice().confirmed);
            QVERIFY(dialog.choice().allPages);
            QCOMPARE(dialog.choice().copies, 1);
        }
        // A new dialog on the same fixture, this time for a 1x1 grid, opens with all pages
        // selected.
        PrintParametersDialog again(f.context(), 1, 1);
        QVERIFY(again.allPagesSelected());
        // One arrow step up adds a copy; a page step adds five.
        again.copiesBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(again.copiesText(), QStringLiteral("2"));
        again.copiesBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        // The Sub actions raise the count: 1 + 1 = 2, then a page step gives 2 + 5 = 7.
        QCOMPARE(again.copiesText(), QStringLiteral("7"));
        // Rejecting leaves choice() unconfirmed.
        again.reject();
        QVERIFY(!again.choice().confirmed);
    }

    // The copies bar as laid out: right beside its box and as tall as it; a
    // real click on its up arrow adds a copy, on its down arrow removes one,
    // within 1 to 20.
    void copiesBarStandsBesideItsBox()
    {
        PrintingFixture f;
        PrintParametersDialog dialog(f.context(), 1, 1);
        dialog.show();
        // The layout is only final once the window is exposed, so the geometry is read after that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollBar *bar = dialog.copiesBar();
        const auto *box = dialog.findChild<QLineEdit *>();
        QVERIFY(box);
        // Both rectangles are taken in dialog coordinates, so their edges compare directly.
        const QRect boxArea(box->mapTo(&dialog, QPoint(0, 0)), box->size());
        const QRect barArea(bar->mapTo(&dialog, QPoint(0, 0)), bar->size());
        QCOMPARE(barArea.top(), boxArea.top());
        QCOMPARE(barArea.height(), boxArea.height());
        // QRect::right is the last pixel column. A bar starting in the very next column gives a
        // difference of 1, so up to 2 free pixels may lie between box and bar.
        QVERIFY2(barArea.left() > boxArea.right() && barArea.left() - boxArea.right() <= 3,
                 qPrintable(QStringLiteral("box ends at %1, bar begins at %2").arg(boxArea.right()).arg(barArea.left())));

        // Asks the current style where a part of the bar lies. The option is filled from the bar's
        // own range, value, steps and orientation, so the click lands on the arrow the style
        // actually draws.
        const auto part = [bar](QStyle::SubControl control) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.subControls = QStyle::SC_All;
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            option.upsideDown = bar->invertedAppearance();
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
        };
        const auto click = [bar](const QRect &area) {
            // The click goes to the part's centre, so a part under 4 by 4 pixels fails the check
            // instead of risking a click beside it.
            QVERIFY2(area.height() >= 4 && area.width() >= 4, "too small to be clicked");
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, area.center());
        };
        // The upper arrow adds a copy: 1 becomes 2, then 3. The lower arrow takes it back to 2.
        click(part(QStyle::SC_ScrollBarSubLine));
        QCOMPARE(dialog.copiesText(), QStringLiteral("2"));
        click(part(QStyle::SC_ScrollBarSubLine));
        QCOMPARE(dialog.copiesFromBar(), 3);
        click(part(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(dialog.copiesText(), QStringLiteral("2"));
        // After 20 is typed and the box is left, the upper arrow changes nothing at the top of the
        // range. The lower arrow gives 19.
        dialog.typeCopies(QStringLiteral("20"));
        dialog.leaveCopies();
        click(part(QStyle::SC_ScrollBarSubLine));
        QCOMPARE(dialog.copiesText(), QStringLiteral("20"));
        click(part(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(dialog.copiesFromBar(), 19);
        dialog.reject();
    }

    void typedCopies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("copies");
        // Zero, negatives and non-numbers all fall back to 1 copy.
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-3" << 1;
        QTest::newRow("letters") << "abc" << 1;
        // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        // 30 is clamped to the maximum of 20. 40000, past the row's 16-bit limit, falls back to 1
        // like unreadable text instead of clamping.
        QTest::newRow("above the bound") << "30" << 20;
        QTest::newRow("beyond 16 bits") << "40000" << 1;
    }

    void typedCopies()
    {
        QFETCH(QString, typed);
        QFETCH(int, copies);
        PrintingFixture f;
        PrintParametersDialog dialog(f.context(), 1, 1);
        // Typing alone is not checked; leaving the box applies the rules, after which the text and
        // the bar agree.
        dialog.typeCopies(typed);
        dialog.leaveCopies();
        QCOMPARE(dialog.copiesText(), QString::number(copies));
        QCOMPARE(dialog.copiesFromBar(), copies);
    }

    void missingProgramPrinterKeepsTheDialogOpen()
    {
        PrintingFixture f;
        // No printer of this name exists in the double.
        f.state.ProgramPrinter = QStringLiteral("Gone");
        PrintParametersDialog dialog(f.context(), 1, 1);
        // Confirming is refused with the printers message. The dialog's result stays 0, so the
        // dialog remains open.
        dialog.confirm();
        QVERIFY(!dialog.choice().confirmed);
        const MessageRequest shown = f.doubles.messages.shown.last();
        QCOMPARE(shown.title, QStringLiteral("Εκτυπωτές"));
        QCOMPARE(shown.text, QStringLiteral("Ο προτιμώμενος εκτυπωτής δεν υπάρχει. Κάντε click πάνω του για να τον "
                                            "αλλάξετε."));
        QCOMPARE(dialog.result(), 0);

        // Once a printer of that name exists, confirming makes it current.
        f.doubles.printers.names = {QStringLiteral("Gone"), BuiltInPdfPrinterName()};
        // The printer is looked up again on each confirm, so the same dialog now accepts and makes
        // Gone current.
        dialog.confirm();
        QVERIFY(dialog.choice().confirmed);
        QCOMPARE(f.doubles.printers.currentPrinterName(), QStringLiteral("Gone"));
    }

    // A queue that takes no jobs, or a print system that does not answer, is
    // told before the job and the dialog stays open; the built-in printer
    // needs no print system.
    void printSystemProblemsKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        // Office refuses jobs with a reason, and the message adds that reason after a blank line.
        QTest::newRow("refused with a reason")
            << QStringLiteral("Office") << true << QStringLiteral("Rejecting Jobs")
            << QStringLiteral("Ο εκτυπωτής Office δεν δέχεται εργασίες εκτύπωσης αυτή τη στιγμή.\n\nΤο σύστημα "
                              "εκτυπώσεων αναφέρει: Rejecting Jobs");
        // An empty reason leaves only the first sentence.
        QTest::newRow("refused without a reason")
            << QStringLiteral("Office") << true << QString()
            << QStringLiteral("Ο εκτυπωτής Office δεν δέχεται εργασίες εκτύπωσης αυτή τη στιγμή.");
        QTest::newRow("no answer")
            << QStringLiteral("Office") << false << QString()
            << QStringLiteral("Το σύστημα εκτυπώσεων του υπολογιστή δεν απαντά. Δοκιμάστε ξανά σε λίγο ή επιλέξτε "
                              "τον εκτυπωτή PDF.");
        // An empty message means confirming goes through: the built-in printer is used even though
        // the print system is silent.
        QTest::newRow("no answer, built-in printer") << BuiltInPdfPrinterName() << false << QString() << QString();
    }
    void printSystemProblemsKeepTheDialogOpen()
    {
        QFETCH(QString, printer);
        QFETCH(bool, answers);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        PrintingFixture f;
        f.doubles.printers.names = {QStringLiteral("Office"), BuiltInPdfPrinterName()};
        f.doubles.printers.printSystemAnswers = answers;
        // A refusal is registered only when the system answers, so the silent rows check silence
        // alone.
        if (answers)
            f.doubles.printers.refusingPrinters.insert(QStringLiteral("Office"), reason);
        f.state.ProgramPrinter = printer;
        PrintParametersDialog dialog(f.context(), 1, 1);
        dialog.confirm();
        // The dialog is confirmed exactly when no message is expected. Otherwise exactly one
        // printers message is shown and the dialog stays open.
        QCOMPARE(dialog.choice().confirmed, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(dialog.result(), 0);
            QCOMPARE(f.doubles.messages.shown.size(), 1);
            QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Εκτυπωτές"));
            QCOMPARE(f.doubles.messages.shown.last().text, message);
        }
    }

    void anotherPrinterChosenThroughThePrinterName()
    {
        PrintingFixture f;
        f.doubles.printers.names = {QStringLiteral("Office"), BuiltInPdfPrinterName()};
        f.state.PreferredFont = QStringLiteral("DejaVu Sans");
        QTemporaryDir folder; // the autoload file is written there
        f.state.ProgramFolder = folder.path() + QStringLiteral("/");
        PrintParametersDialog dialog(f.context(), 1, 1);
        // While printerClicked runs, the selection window picks Office and makes it the program
        // printer. This happens once the second lambda's condition holds: no comparison running
        // and a printer selected.
        const auto selection = OnModal<SelectPrinter>(
            [](SelectPrinter *w) {
                w->choosePrinter(0);
                w->makeProgramPrinter();
            },
            [](SelectPrinter *w) { return !w->busy() && w->printers()->currentIndex() >= 0; });
        // After the selection window closes, the dialog's printer text shows Office, and
        // confirming makes it current.
        dialog.printerClicked();
        QCOMPARE(dialog.printerText(), QStringLiteral("Office"));
        dialog.confirm();
        QVERIFY(dialog.choice().confirmed);
        QCOMPARE(f.doubles.printers.currentPrinterName(), QStringLiteral("Office"));
    }

    void pageSetupShowsAndStoresTheSlot()
    {
        PrintingFixture f;
        // Taken as a reference, so the checks below see what confirm writes into slot 5.
        PrintSetting &slot = f.state.Building.PrintSettings[5];
        // Slot 5 starts with paper code 9 and Portrait 0; the dialog shows the matching list entry
        // and landscape.
        QCOMPARE(slot.PaperSize, qint16(9));
        QCOMPARE(slot.Portrait, qint16(0));
        PageSetupDialog dialog(f.context(), 5);
        QCOMPARE(dialog.paperList()->currentText(), QStringLiteral("A4, 210 x 297 mm"));
        QVERIFY(!dialog.portraitSelected());
        // All four margins show with a decimal comma and three decimals.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog.marginBox(i)->text(), QStringLiteral("1,000"));

        // The same -7 gives -5,000 in box 0 but 5,000 in box 1, so the boxes do not share one
        // range.
        dialog.marginBox(0)->setText(QStringLiteral("-7"));
        dialog.marginKeyReleased(0, Qt::Key_7);
        QCOMPARE(dialog.marginBox(0)->text(), QStringLiteral("-5,000"));
        dialog.marginBox(1)->setText(QStringLiteral("-7"));
        dialog.marginKeyReleased(1, Qt::Key_7);
        QCOMPARE(dialog.marginBox(1)->text(), QStringLiteral("5,000"));
        // A value in range stays as typed while keys come in, and is only formatted, to 2,500, on
        // leaving the box.
        dialog.marginBox(2)->setText(QStringLiteral("2,5"));
        dialog.marginKeyReleased(2, Qt::Key_5);
        QCOMPARE(dialog.marginBox(2)->text(), QStringLiteral("2,5"));
        dialog.leaveMargin(2);
        QCOMPARE(dialog.marginBox(2)->text(), QStringLiteral("2,500"));
        // Text that is no number gives a working margin of 0.
        dialog.marginBox(3)->setText(QStringLiteral("χ"));
        dialog.marginKeyReleased(3, Qt::Key_unknown);
        QCOMPARE(dialog.workingMargin(3), 0.0f);
        // Escape brings back the stored margin.
        dialog.marginKeyReleased(3, Qt::Key_Escape);
        QCOMPARE(dialog.marginBox(3)->text(), QStringLiteral("1,000"));
        // Nothing is stored yet, because key handling works only on the dialog's own values.
        QVERIFY(!f.state.DataChanged);

        dialog.selectPortrait(true);
        // Confirm writes the boxes in the order left, right, top, bottom and marks the data
        // changed. A selected portrait is stored as -1.
        dialog.confirm();
        QVERIFY(dialog.confirmed());
        QVERIFY(f.state.DataChanged);
        QCOMPARE(slot.MarginLeft, -5.0f);
        QCOMPARE(slot.MarginRight, 5.0f);
        QCOMPARE(slot.MarginTop, 2.5f);
        QCOMPARE(slot.MarginBottom, 1.0f);
        QCOMPARE(slot.Portrait, qint16(-1));
    }

    void pageSetupCancelledOrUnknownPaper()
    {
        PrintingFixture f;
        PrintSetting &slot = f.state.Building.PrintSettings[4];
        // A whole copy of the slot, compared after cancelling.
        const PrintSetting before = slot;
        {
            PageSetupDialog dialog(f.context(), 4);
            dialog.marginBox(0)->setText(QStringLiteral("3"));
            dialog.marginKeyReleased(0, Qt::Key_3);
            dialog.selectPortrait(true);
            // Rejected, so the typed margin and the portrait choice never reach the slot or the
            // changed flag.
            dialog.reject();
            QVERIFY(!dialog.confirmed());
        }
        QVERIFY(slot == before);
        QVERIFY(!f.state.DataChanged);

        // An unknown paper code shows the A4 entry, but confirming keeps 77 in the slot.
        slot.PaperSize = 77;
        PageSetupDialog dialog(f.context(), 4);
        QCOMPARE(dialog.paperList()->currentText(), QStringLiteral("A4, 210 x 297 mm"));
        dialog.confirm();
        QCOMPARE(slot.PaperSize, qint16(77));
    }

    void magnificationDialog()
    {
        PrintingFixture f;
        PrintSetting &slot = f.state.Building.PrintSettings[3];
        // Magnification is stored as a factor and shown as a percentage: 1.0 shows 100, with the
        // bar at 150.
        slot.Magnification = 1.0f;
        {
            SettingValueDialog dialog(SettingValueDialog::RealMagnification, f.context(), 3);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Πραγματική μεγέθυνση"));
            QCOMPARE(dialog.valueText(), QStringLiteral("100"));
            QCOMPARE(dialog.bar()->value(), 150);
            dialog.confirm();
            QVERIFY(dialog.confirmed());
            QCOMPARE(slot.Magnification, 1.0f);
            QVERIFY(f.state.DataChanged);
        }
        // 0.875 is 87.5 percent, shown rounded to 88.
        slot.Magnification = 0.875f;
        SettingValueDialog dialog(SettingValueDialog::RealMagnification, f.context(), 3);
        QCOMPARE(dialog.valueText(), QStringLiteral("88"));
        // 125,7 shows 125, its whole part. 99999 falls back to 100 instead of clamping, abc gives
        // the lower bound 50, and 300 is clamped to 200.
        const QList<QPair<QString, QString>> typed{{"125,7", "125"}, {"99999", "100"}, {"abc", "50"}, {"300", "200"}};
        for (const auto &[text, shown] : typed) {
            dialog.typeValue(text);
            dialog.leaveValue();
            QCOMPARE(dialog.valueText(), shown);
        }
        // Confirm uses the typed text without leaving the box: 125 percent is stored as 1.25.
        dialog.typeValue(QStringLiteral("125,7"));
        dialog.confirm();
        QCOMPARE(slot.Magnification, 1.25f);
    }

    void expenseColumnsDialog()
    {
        PrintingFixture f;
        PrintSetting &slot = f.state.Building.PrintSettings[5];
        // 4 columns sits at bar value 2, and bar value 0 later shows 6, so the bar runs opposite
        // to the column count.
        slot.ExpenseColumnsPerPage = 4;
        SettingValueDialog dialog(SettingValueDialog::ExpenseColumns, f.context(), 5);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Αριθμός στηλών δαπανών ανά σελίδα"));
        QCOMPARE(dialog.bar()->value(), 2);
        // 7 clamps to 6, 0 and empty text give 1, and 99999 shows 4 rather than 6. 2.5 rounds to
        // the even 2.
        const QList<QPair<QString, QString>> typed{{"7", "6"}, {"0", "1"}, {"", "1"}, {"99999", "4"}, {"2.5", "2"}};
        for (const auto &[text, shown] : typed) {
            dialog.typeValue(text);
            dialog.leaveValue();
            QCOMPARE(dialog.valueText(), shown);
        }
        dialog.bar()->setValue(0);
        QCOMPARE(dialog.valueText(), QStringLiteral("6"));
        // Rejecting keeps the stored 4.
        dialog.reject();
        QCOMPARE(slot.ExpenseColumnsPerPage, qint16(4));
        QVERIFY(!dialog.confirmed());

        // A stored value outside the range opens clamped into it.
        slot.ExpenseColumnsPerPage = 9;
        SettingValueDialog clamped(SettingValueDialog::ExpenseColumns, f.context(), 5);
        QCOMPARE(clamped.valueText(), QStringLiteral("6"));
        // Confirming stores the clamped 6.
        clamped.confirm();
        QCOMPARE(slot.ExpenseColumnsPerPage, qint16(6));
    }

    // F1 in the page setup over a preview that covers the screen: the help
    // opens at the page setup's section, takes keys and stands above both
    // however the dialog is clicked; a message box of the dialog comes above
    // it until answered. The desktop ties it to no window, so minimising it
    // minimises it alone; F1 brings it back. The page setup closes it.
    void helpOfThePageSetupOverAPreviewStaysAboveIt()
    {
        HelpOverPreview h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.mainWindow));
        QtHelpService &help = h.help;
        ReportPreview &preview = h.preview;
        // Set at the end of the innermost lambda, so the final check shows that every step in it
        // ran.
        bool reached = false;
        const auto inPreview = OnModal<ReportPreview>([&](ReportPreview *open) {
            const auto inSetup = OnModal<PageSetupDialog>([&](PageSetupDialog *setup) {
                QTest::keyClick(setup, Qt::Key_F1);
                QTextBrowser *window = help.window();
                QVERIFY(window && window->isVisible());
                // The help opens at the pagesetup anchor and is scrolled down to reach it.
                QCOMPARE(window->source().fragment(), QStringLiteral("pagesetup"));
                QTRY_VERIFY(window->verticalScrollBar()->value() > 0);
                // An ordinary window of the desktop, the page setup's own within the program.
                QCOMPARE(window->windowHandle()->type(), Qt::Window);
                QCOMPARE(window->windowHandle()->transientParent(), setup->windowHandle());
                QVERIFY(staysAbove(window));
                // A click on the dialog, then on the preview behind it.
                QTest::mouseClick(setup->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(staysAbove(window));
                QTest::mouseClick(open->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(staysAbove(window));
                // It takes keys sent through the window system.
                window->verticalScrollBar()->setValue(0);
                window->setFocus();
                QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
                QVERIFY(window->verticalScrollBar()->value() > 0);
                // A message box of the dialog comes above it while it is open.
                bool belowTheBox = false;
                {
                    // The guard exists only for this block's exec, so it acts on this message box
                    // alone. While the box is open, the help is not above.
                    const auto box = OnModal<QMessageBox>([&](QMessageBox *) { belowTheBox = !staysAbove(window); });
                    QMessageBox(QMessageBox::Warning, QStringLiteral("Διαμόρφωση σελίδας"), QStringLiteral("x"),
                                QMessageBox::Ok, setup)
                        .exec();
                }
                QVERIFY(belowTheBox);
                QVERIFY(staysAbove(window));
                // Minimised, it goes alone; F1 brings it back.
                window->showMinimized();
                QVERIFY(window->isMinimized());
                QVERIFY(!setup->isMinimized() && !open->isMinimized() && !h.mainWindow.isMinimized());
                setup->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(setup));
                // F1 on the page setup brings the help back from minimised and above again.
                QTest::keyClick(setup, Qt::Key_F1);
                QVERIFY(staysAbove(window));
                reached = true;
            });
            // Opens the page setup from the preview. When the trigger returns, the page setup has
            // closed, and the help window goes with it.
            open->action(QStringLiteral("pageSetup"))->trigger();
            // Closing, the page setup closed the help window.
            QTRY_VERIFY(!help.window());
        });
        preview.showModal();
        // reached shows that the inner lambda ran while the preview was modal.
        QVERIFY(reached);
    }

    // F1 in a preview, then a printing dialog opened from it: the dialog takes
    // the help window along, which stays above it and takes keys while it is
    // open (a message box of the dialog comes above it until answered); the
    // dialog closes it as it closes.
    void helpOfAPreviewStaysAboveTheDialogsOpenedFromIt()
    {
        HelpOverPreview h;
        QVERIFY(QTest::qWaitForWindowExposed(&h.mainWindow));
        QtHelpService &help = h.help;
        ReportPreview &preview = h.preview;
        QStringList reached;
        // Above the dialog and taking keys through the window system (the
        // fixture's page is one line: Ctrl+A selects it), below
        // its message box while that is open, above again after.
        const auto followsItsDialog = [&help, &reached](QDialog *dialog) {
            QTextBrowser *window = help.window();
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowHandle()->transientParent(), dialog->windowHandle());
            QVERIFY(staysAbove(window));
            window->setFocus();
            // There is no selection before the key. A selection after Ctrl+A, sent to the native
            // window, shows the keys reached the help.
            QVERIFY(!window->textCursor().hasSelection());
            QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QVERIFY(window->textCursor().hasSelection());
            bool belowTheBox = false;
            {
                const auto box = OnModal<QMessageBox>([&](QMessageBox *) { belowTheBox = !staysAbove(window); });
                QMessageBox(QMessageBox::Warning, dialog->windowTitle(), QStringLiteral("x"), QMessageBox::Ok, dialog)
                    .exec();
            }
            QVERIFY(belowTheBox);
            QVERIFY(staysAbove(window));
            // Answering the box does not rebind the help; it still belongs to the dialog.
            QCOMPARE(window->windowHandle()->transientParent(), dialog->windowHandle());
            reached << dialog->windowTitle();
        };
        const auto inPreview = OnModal<ReportPreview>([&](ReportPreview *open) {
            // F1 from the preview opens the help above the preview and bound to it, before each
            // dialog is opened.
            const auto f1 = [&] {
                open->action(QStringLiteral("help"))->trigger();
                QVERIFY(help.window() && staysAbove(help.window()));
                QCOMPARE(help.window()->windowHandle()->transientParent(), open->windowHandle());
            };
            f1();
            {
                // Each guard sits in its own block, so it ends after its dialog's trigger and does
                // not catch the next dialog.
                const auto setup = OnModal<PageSetupDialog>(followsItsDialog);
                open->action(QStringLiteral("pageSetup"))->trigger();
            }
            // The closing dialog removed the help window, so F1 is needed again before the next
            // dialog.
            QTRY_VERIFY(!help.window());
            f1();
            {
                const auto parameters = OnModal<PrintParametersDialog>(followsItsDialog);
                open->action(QStringLiteral("sendToPrinter"))->trigger();
            }
            QTRY_VERIFY(!help.window());
        });
        preview.showModal();
        // Both dialogs passed the shared check, the page setup first.
        QCOMPARE(reached, QStringList({QStringLiteral("Διαμόρφωση σελίδας"), QStringLiteral("Παράμετροι εκτύπωσης")}));
    }
};

KV_TEST_MAIN(TestPrintDialogs)

} // namespace test_printdialogs
#include "test_printdialogs.moc"
