// The report preview with the fixture report: fitting, page grid, footer and
// printing to the built-in PDF printer.

#include "printingfixture.h"

#include "platform/twips.h"
#include "printing/pagesurface.h"
#include "printing/previewwidgets.h"
#include "printreport.h"
#include "testprogram.h"

#include <QScrollBar>

#include <QTemporaryDir>
#include <QtTest>

using namespace kelvarino;

namespace test_reportpreview {

// Drives a ReportPreview opened on the fixture's report through fitting, paging, zooming, size
// buttons, menu actions and printing, then checks the settings slot, the state flags and the test
// doubles. Each test builds its own PrintingFixture, adjusts the slot (f.slot()), the report or
// the doubles, and opens the preview with f.open(), so no state carries from one test to the next.
// Layout runs on open, again through layoutPreview, and again after a confirmed settings dialog.
// Printing goes through sendToPrinter, which asks the print dialog first, or through printPages
// with a ready PrintChoice. Output of the built-in PDF printer is read back with PdfPages or the
// pdfinfo tool, while the printer, message, file-dialog and help doubles record the requests for
// the assertions.
class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void portraitTooWideOpensLandscapeWithoutDataChanged()
    {
        PrintingFixture f;
        // Portrait -1 is the slot's portrait value here; the test expects 0, landscape, once the
        // preview has chosen the orientation that fits the report.
        f.slot().Portrait = -1;
        f.report.requiredWidth = 13000; // wider than portrait A4, narrower than landscape
        auto preview = f.open();
        QCOMPARE(f.slot().Portrait, qint16(0));
        QCOMPARE(f.slot().Magnification, 1.0f);
        // Turning the page on open is the preview's own choice, not an edit, so DataChanged must
        // stay false and the work is not marked as modified.
        QVERIFY(!f.state.DataChanged);
        QVERIFY(preview->hasPages());
    }

    void widthCutToHundredthsOfMagnification()
    {
        PrintingFixture f;
        // Statement landscape: 12240 twips wide; margins leave 10000.
        f.slot().PaperSize = 6;
        f.slot().Portrait = 0;
        f.slot().MarginLeft = 2.0f;
        // Worked numbers: with 2 cm on the left, the right margin is (12240 - 10000 - 2 cm in
        // twips) / TwipsPerCentimetre cm, so both margins together take 2240 twips and leave
        // exactly 10000 printable.
        f.slot().MarginRight = float((12240 - 10000 - 2 * TwipsPerCentimetre) / TwipsPerCentimetre);
        f.report.requiredWidth = 13000;
        auto preview = f.open();
        // Fitting gives 10000 / 13000 = 0.769…, and the expected 0.76, not 0.77, shows the
        // magnification is cut to hundredths rather than rounded; the label shows the same value
        // as a percentage.
        QCOMPARE(f.slot().Magnification, 0.76f);
        QCOMPARE(preview->labelText(QStringLiteral("lRealMagnification")), QStringLiteral("Πραγματική μεγέθυνση: 76%"));
    }

    void failingLayoutShowsCodeAndKeepsOrientation()
    {
        PrintingFixture f;
        f.slot().Portrait = -1;
        f.slot().Magnification = 1.2f;
        // Printable width in landscape (index 1), read before opening so that the required widths
        // below can be set relative to it.
        const double landscape = PageGeometry::of(f.slot()).printableWidth(1);
        f.report.requiredWidth = landscape / 0.5; // exactly the minimum: fits
        auto preview = f.open();
        QVERIFY(preview->hasPages());
        // Fitting gives landscape / (landscape / 0.5) = 0.5, the lowest magnification accepted, so
        // the layout succeeds at exactly that value and replaces the 1.2 asked for.
        QCOMPARE(f.slot().Magnification, 0.5f);

        f.slot().Portrait = -1;
        f.slot().Magnification = 1.2f;
        // This width needs 0.49, just below the 0.5 floor, so the next layout has to fail.
        f.report.requiredWidth = landscape / 0.49;
        // Pressing a size button starts the repeat timer; the failed layout must stop it again, as
        // checked below.
        preview->sizeButtonPressed(ReportPreview::WidthLarge);
        QVERIFY(!preview->layoutPreview());
        // A failed layout puts back the orientation and magnification the slot held before the
        // preview tried to fit it.
        QCOMPARE(f.slot().Portrait, qint16(-1));
        QCOMPARE(f.slot().Magnification, 1.2f);
        QVERIFY(!preview->sizeTimerActive());
        // The failure is reported through the message double, with a fixed title, a text built
        // from the reason and the advice, and a critical icon.
        const MessageRequest shown = f.doubles.messages.shown.last();
        QCOMPARE(shown.title, QStringLiteral("Πρόβλημα με την παρουσίαση των δεδομένων"));
        QCOMPARE(shown.text, QStringLiteral("Τα κελιά δε χωράνε στο χαρτί.\r\n\r\nΜικρύνετε το πλάτος τους."));
        QCOMPARE(shown.icon, MessageIcon::Critical);
        // A message without advice stands alone.
        QCOMPARE((LayoutFailureText{QStringLiteral("Α\r\nΒ"), QString()}.text()), QStringLiteral("Α\r\nΒ"));
        // No page until a layout succeeds: nothing drawn, nothing printed.
        RecordingSurface view;
        // With no successful layout, painting the view records neither texts nor shapes.
        preview->paintView(view);
        QVERIFY(view.texts.isEmpty() && view.shapes.isEmpty());
        // Printing without pages repeats the same layout-failure message and never reaches the
        // print dialog.
        preview->sendToPrinter();
        QCOMPARE(f.doubles.messages.shown.last().text, shown.text);
        QVERIFY(f.dialogs.asked.isEmpty());
    }

    void footerEndsOnPrintableEdges()
    {
        PrintingFixture f;
        f.slot().PageNumbers = -1;
        auto preview = f.open();
        preview->showPage(1, 2);
        RecordingSurface page;
        // Paints page row 1, column 2 at origin (0, 0) and zoom 1, so the recorded coordinates
        // share the units of the page geometry used below.
        preview->paintPage(page, 0, 0, 1, 2, 1);
        // The footer carries the program, the page position as (row, column), the 2x3 page grid
        // and a timestamp; any change to its format must change this string too.
        const QString footer = QStringLiteral("Vornakel/Κελβαρίνο/v2.2/2016, Σελίδα (1,2) από 2x3  (15/1/2026 10:30:00)");
        const auto text = page.find(footer);
        QVERIFY(text.has_value());
        const QRectF printable = preview->geometry().printable(OrientationIndex(f.slot()));
        // The footer is aligned on the printable rectangle of the current orientation, not on the
        // paper edges.
        QCOMPARE(text->right(), printable.right());
        QCOMPARE(text->bottom(), printable.bottom());
        QCOMPARE(text->font.points, 7.0);
        QVERIFY(!text->font.bold);
    }

    void zoomedPreviewCutsLikePaper()
    {
        PrintingFixture f;
        f.slot().PageNumbers = -1;
        f.slot().Widths[0] = 700; // the cells' texts do not fit: they are cut
        auto preview = f.open();
        RecordingSurface paper;
        // The reference paint is marked as printer output; the zoomed paints below are screen
        // output and must match it.
        paper.setOnPaper(true);
        preview->paintPage(paper, 0, 0, 1, 2, 1);
        for (const double zoom : {0.3, 0.75, 1.6}) {
            RecordingSurface screen;
            // Worked example: at zoom 0.75 a text at paper x 1000 must land at 100 + 1000 × 0.75 =
            // 850 on screen, with its width scaled the same way; the same strings at every zoom
            // show the cutting is decided at paper scale.
            preview->paintPage(screen, 100, 200, 1, 2, zoom);
            QCOMPARE(screen.textStrings(), paper.textStrings());
            for (int i = 0; i < paper.texts.size(); ++i) {
                QVERIFY(qAbs(screen.texts[i].x - (100 + paper.texts[i].x * zoom)) < 1e-6);
                QVERIFY(qAbs(screen.texts[i].width - paper.texts[i].width * zoom) < 1e-6);
            }
        }
        QVERIFY(paper.textStrings().contains(QStringLiteral("(1,2)")));
        // The full cell text is absent because column width 700 is too narrow for it and the text
        // is cut.
        QVERIFY(!paper.textStrings().contains(QStringLiteral("Μελισσοκαρπάκης 1")));
    }

    void allPagesGoColumnByColumnToPdf()
    {
        PrintingFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        auto preview = f.open();
        // One answer per sendToPrinter; both runs write the same file, so the later page count
        // reads only the second run.
        f.doubles.fileDialogs.saveAnswers = {pdf, pdf};
        // The second field is the number of copies and the third picks all pages over the current
        // page, as the counts in these tests show.
        f.dialogs.printChoices = {PrintChoice{true, 1, true}};
        preview->sendToPrinter();
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 6);
        // Labels are (row, column) and the row changes fastest: the pages go down column 1, then
        // down column 2, and so on.
        const QStringList order{"(1,1)", "(2,1)", "(1,2)", "(2,2)", "(1,3)", "(2,3)"};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(pages.at(i).contains(order.at(i)), qPrintable(pages.at(i)));

        f.dialogs.printChoices = {PrintChoice{true, 2, true}};
        preview->sendToPrinter();
        // Two copies of the six pages give twelve.
        QCOMPARE(PdfPages(pdf).size(), 12);
    }

    void currentPageOnlyAndCancelledFileDialogPrintsNothing()
    {
        PrintingFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
        auto preview = f.open();
        // showPage takes (row, column); the single-page run below must print this page and no
        // other.
        preview->showPage(2, 3);
        f.doubles.fileDialogs.saveAnswers = {pdf};
        f.dialogs.printChoices = {PrintChoice{true, 1, false}};
        preview->sendToPrinter();
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("(2,3)")));

        f.dialogs.printChoices = {PrintChoice{true, 1, true}};
        preview->sendToPrinter(); // the save dialog answers nothing: cancelled
        // The file from the first run is untouched, and the printer double holds only that run's
        // job.
        QCOMPARE(PdfPages(pdf).size(), 1);
        QCOMPARE(f.doubles.printers.jobs.size(), 1);
    }

    void windowAsLargeAsThePaperShowsFullSize()
    {
        PrintingFixture f;
        auto preview = f.open();
        // OrientationIndex selects the entry of the PaperWidth and PaperHeight arrays for the
        // slot's orientation.
        const int o = OrientationIndex(f.slot());
        const double pixelsPerTwip = Twips::pixelsPerTwip(preview->canvas());
        // The canvas is sized to the paper in pixels, rounded up so the whole page fits and the
        // fitted zoom comes out as exactly 1.0.
        preview->canvas()->resize(int(std::ceil(preview->geometry().PaperWidth[o] * pixelsPerTwip)),
                                  int(std::ceil(preview->geometry().PaperHeight[o] * pixelsPerTwip)));
        preview->drawCenteredPage();
        QCOMPARE(preview->screenZoom(), 1.0);
        QCOMPARE(preview->labelText(QStringLiteral("lsm")), QStringLiteral("μεγέθυνση: 100%"));
        // Three quarters of the paper: 0.70. A tiny window never goes below 5 %.
        preview->canvas()->resize(preview->canvas()->width() * 3 / 4, preview->canvas()->height());
        preview->drawCenteredPage();
        QCOMPARE(preview->labelText(QStringLiteral("lsm")), QStringLiteral("μεγέθυνση: 70%"));
        preview->canvas()->resize(10, 10);
        preview->drawCenteredPage();
        // The zoom is held as a float, so its 0.05 floor is compared after widening 0.05f to
        // double.
        QCOMPARE(preview->screenZoom(), double(0.05f));
    }

    void pageImagesShowOnlyWhereAPageLeads()
    {
        PrintingFixture f;
        f.report.rows = 1;
        f.report.columns = 1;
        auto preview = f.open();
        // With a single page there is nowhere to go, so none of the four arrow images is shown.
        for (const char *image : {"pageleft", "pageright", "pageup", "pagedown"})
            QVERIFY(!preview->imageShown(QString::fromLatin1(image)));
        f.report.rows = 1;
        f.report.columns = 3;
        // layoutPreview reads the report's rows and columns again; without it the preview would
        // keep the one-page grid.
        preview->layoutPreview();
        preview->pageRight();
        preview->pageRight();
        preview->pageRight(); // no fourth column: nothing happens
        // Paging right stops at the last column instead of wrapping or running past it.
        QCOMPARE(preview->currentColumn(), 3);
        QCOMPARE(preview->labelText(QStringLiteral("lpage")), QStringLiteral("σελίδα (1,3)"));
        QCOMPARE(preview->labelText(QStringLiteral("lpages")), QStringLiteral("από σελίδες 1 x 3"));
        QVERIFY(preview->imageShown(QStringLiteral("pageleft")));
        QVERIFY(!preview->imageShown(QStringLiteral("pageright")));
        QVERIFY(!preview->imageShown(QStringLiteral("pageup")));
        QVERIFY(!preview->imageShown(QStringLiteral("pagedown")));
    }

    void sizeButtonsStepWithinTheirBounds()
    {
        PrintingFixture f;
        auto preview = f.open();
        // defaultSizes holds the widths measured from the report; an unset slot takes them on
        // open.
        const float d = preview->defaultSizes().widths[0];
        QCOMPARE(f.slot().Widths[0], d); // not set: the measured default
        QVERIFY(!f.state.DataChanged);

        // Released before the first tick: nothing changes.
        preview->sizeButtonPressed(ReportPreview::WidthLarge);
        preview->sizeButtonReleased();
        // Processing events gives a pending timer the chance to fire; none does, so the release
        // stopped it in time.
        QCoreApplication::processEvents();
        QCOMPARE(f.slot().Widths[0], d);
        QVERIFY(!f.state.DataChanged);

        // A tick adds 15; widths stop at 5 x, heights at 2 x their default.
        preview->sizeButtonPressed(ReportPreview::WidthLarge);
        QVERIFY(preview->sizeTimerActive());
        // applySizeStep runs one timer tick directly, so the test does not wait for the timer.
        preview->applySizeStep();
        QCOMPARE(f.slot().Widths[0], d + 15);
        // A size change made by the user counts as an edit.
        QVERIFY(f.state.DataChanged);
        f.slot().Widths[0] = 5 * d - 1;
        preview->sizeButtonPressed(ReportPreview::WidthSmall);
        preview->applySizeStep();
        QCOMPARE(f.slot().Widths[0], 5 * d);
        preview->applySizeStep();
        QCOMPARE(f.slot().Widths[0], 5 * d);
        preview->sizeButtonReleased();

        // The height is set 5 below its cap of twice 355.
        f.slot().Heights[0] = 2 * 355 - 5;
        preview->sizeButtonPressed(ReportPreview::HeightLarge);
        preview->applySizeStep();
        // A 15 step from 705 would reach 720, past the 710 cap, and the height stays as it was.
        QCOMPARE(f.slot().Heights[0], 2 * 355.0f - 5);
        preview->sizeButtonPressed(ReportPreview::HeightSmall);
        for (int i = 0; i < 10; ++i)
            preview->applySizeStep();
        QCOMPARE(f.slot().Heights[0], 2 * 355.0f);
        preview->sizeButtonReleased();
    }

    void menuTogglesAndSuggestedParameters()
    {
        PrintingFixture f;
        f.slot().ColouredPrint = 0;
        auto preview = f.open();
        // Menu actions are found by object name.
        QAction *colour = preview->action(QStringLiteral("colouredPrint"));
        QVERIFY(!colour->isChecked());
        colour->trigger();
        QVERIFY(colour->isChecked());
        colour->trigger();
        // Two triggers bring the value back to 0, yet each trigger counts as an edit, so
        // DataChanged stays set.
        QCOMPARE(f.slot().ColouredPrint, qint16(0));
        QVERIFY(f.state.DataChanged);

        f.slot().Widths[0] = 3000;
        f.slot().Portrait = -1;
        f.slot().PageNumbers = 0;
        // The suggested parameters put the measured default widths back, choose the orientation
        // and turn page numbers on.
        preview->action(QStringLiteral("bestParameters"))->trigger();
        QCOMPARE(f.slot().Widths[0], preview->defaultSizes().widths[0]);
        QCOMPARE(f.slot().Portrait, qint16(0));
        QVERIFY(preview->action(QStringLiteral("pageNumbers"))->isChecked());

        preview->action(QStringLiteral("help"))->trigger();
        // The help action asks the help double for one topic id.
        QCOMPARE(f.doubles.help.topics, QList<int>{4242});
    }

    void settingsFromAFileAreSafeToLayOut()
    {
        PrintingFixture f;
        f.slot().Magnification = 7.5f;
        f.slot().PaperSize = 77;
        auto preview = f.open();
        // A magnification out of range from a stored file is reset to 1.0 before laying out.
        QCOMPARE(f.slot().Magnification, 1.0f);
        QCOMPARE(f.slot().PaperSize, qint16(77));
        // 210 mm × 1440 / 25.4 = 11905.511 twips, the A4 portrait width: the unknown code 77 stays
        // in the slot but is laid out as A4.
        QCOMPARE(preview->geometry().PaperWidth[0], 11905.511f);
        // Correcting stored values on open is not counted as an edit.
        QVERIFY(!f.state.DataChanged);
        QVERIFY(preview->hasPages());
    }

    void settingsDialogsLayOutAgainWhenConfirmed()
    {
        PrintingFixture f;
        auto preview = f.open();
        const int layouts = f.report.layouts;
        // No settings change is queued, so the dialog answers as cancelled and no layout follows.
        preview->action(QStringLiteral("pageSetup"))->trigger(); // cancelled
        QCOMPARE(f.report.layouts, layouts);
        f.dialogs.settingsChanges = {[](PrintSetting &s) { s.Magnification = 0.8f; }};
        preview->realMagnificationClicked();
        // A confirmed change leads to exactly one more layout, and the label shows the new 80%.
        QCOMPARE(f.report.layouts, layouts + 1);
        QCOMPARE(preview->labelText(QStringLiteral("lRealMagnification")), QStringLiteral("Πραγματική μεγέθυνση: 80%"));
        // Both dialogs were opened on the same settings slot, 5.
        QCOMPARE(f.dialogs.settingsSlots, QList<int>({5, 5}));
    }

    void refusedPaperOrOrientationPrintsNothing()
    {
        PrintingFixture f;
        auto preview = f.open();
        // Refused papers are keyed by printer name; here the built-in PDF printer refuses paper
        // code 8.
        f.doubles.printers.refusedPapers[BuiltInPdfPrinterName()] = {8};
        f.slot().PaperSize = 8;
        preview->layoutPreview();
        // The paper is refused before any save dialog opens or any job starts.
        QVERIFY(!preview->printPages(PrintChoice{true, 1, true}));
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Πρόβλημα με το μέγεθος σελίδας"));
        QVERIFY(f.doubles.fileDialogs.saveRequests.isEmpty());
        QVERIFY(f.doubles.printers.jobs.isEmpty());

        f.slot().PaperSize = 11;
        f.slot().Portrait = 0;
        f.doubles.printers.refusedOrientations[BuiltInPdfPrinterName()] = {LandscapeOrientation};
        preview->layoutPreview();
        QVERIFY(!preview->printPages(PrintChoice{true, 1, true}));
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Πρόβλημα με τν προσανατολισμό σελίδας"));
        // Paper code 11 reached the printer, so the paper was checked and taken before the
        // orientation was refused.
        QCOMPARE(f.doubles.printers.paperCode(), 11);
        QVERIFY(f.doubles.printers.jobs.isEmpty());
    }

    void failedOutputKeepsTheEarlierFile()
    {
        PrintingFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
        auto preview = f.open();
        // Three answers, one for each printPages run below.
        f.doubles.fileDialogs.saveAnswers = {pdf, pdf, pdf};
        QVERIFY(preview->printPages(PrintChoice{true, 1, true}));
        QCOMPARE(PdfPages(pdf).size(), 6);
        // The job's end fails; printPages must return false and show the printer problem.
        f.doubles.printers.failJobEnd = true;
        QVERIFY(!preview->printPages(PrintChoice{true, 1, false}));
        const MessageRequest problem = f.doubles.messages.shown.last();
        QCOMPARE(problem.title, QStringLiteral("Εκτυπωτές"));
        QCOMPARE(problem.text, QStringLiteral("Έχετε κάποιο πρόβλημα με τον εκτυπωτή σας."));
        // Still six pages: the failed single-page output did not replace the file written by the
        // first run.
        QCOMPARE(PdfPages(pdf).size(), 6);
        f.doubles.printers.failJobEnd = false;
        f.doubles.printers.failJobStart = true;
        // A job that fails to start also makes printPages return false.
        QVERIFY(!preview->printPages(PrintChoice{true, 1, false}));
        QCOMPARE(f.doubles.messages.shown.size(), 2);
    }

    // A job the print system does not take is not reported as printed: the
    // user reads the print system's reason.
    void aJobThePrintSystemRefusesIsReported()
    {
        PrintingFixture f;
        const QString office = QStringLiteral("Office");
        f.doubles.printers.names = {office, BuiltInPdfPrinterName()};
        // Office is made the current, program and system printer, so the job goes to it rather
        // than to the PDF printer.
        f.doubles.printers.current = f.state.ProgramPrinter = f.state.SystemPrinter = office;
        f.doubles.printers.jobRefusal = QStringLiteral("Destination \"Office\" is not accepting jobs.");
        auto preview = f.open();
        QVERIFY(!preview->printPages(PrintChoice{true, 1, true}));
        QCOMPARE(f.doubles.printers.jobs.size(), 1);
        // The job was submitted but is never marked as ended.
        QVERIFY(!f.doubles.printers.jobs.last().ended);
        const MessageRequest refused = f.doubles.messages.shown.last();
        QCOMPARE(refused.title, QStringLiteral("Εκτυπωτές"));
        // The text joins a fixed sentence with the print system's own reason, quoted as given.
        QCOMPARE(refused.text, QStringLiteral("Το σύστημα εκτυπώσεων δεν δέχτηκε την εκτύπωση.\n\nΤο σύστημα "
                                              "εκτυπώσεων αναφέρει: Destination \"Office\" is not accepting jobs."));
        QCOMPARE(refused.icon, MessageIcon::Critical);
    }

    // A job the print system stays silent on (it answered the list) is not
    // printed either: the user reads that the print system did not answer.
    void aJobThePrintSystemLeavesUnansweredIsReported()
    {
        PrintingFixture f;
        const QString office = QStringLiteral("Office");
        f.doubles.printers.names = {office, BuiltInPdfPrinterName()};
        f.doubles.printers.current = f.state.ProgramPrinter = f.state.SystemPrinter = office;
        // The print system lists its printers but never answers the job.
        f.doubles.printers.jobUnanswered = true;
        auto preview = f.open();
        QVERIFY(!preview->printPages(PrintChoice{true, 1, true}));
        QVERIFY(!f.doubles.printers.jobs.last().ended);
        const MessageRequest silent = f.doubles.messages.shown.last();
        QCOMPARE(silent.title, QStringLiteral("Εκτυπωτές"));
        QCOMPARE(silent.text, QStringLiteral("Το σύστημα εκτυπώσεων του υπολογιστή δεν απαντά. Δοκιμάστε ξανά σε "
                                             "λίγο ή επιλέξτε τον εκτυπωτή PDF."));
    }

    // Each job is titled with the report and the work's file name, so that a
    // queue (and a PDF-writing one's files) tells them apart; the PDF
    // printer's file carries the title too.
    void jobsAreTitledWithTheReportAndTheWork_data()
    {
        QTest::addColumn<QString>("dataFileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("saved") << QStringLiteral("work.s43") << QStringLiteral("Δοκιμαστική αναφορά - work.s43");
        QTest::newRow("Greek name") << QStringLiteral("Πολυκατοικία Α.s43")
                                    << QStringLiteral("Δοκιμαστική αναφορά - Πολυκατοικία Α.s43");
        // A work that was never saved has no file name, and a fixed word takes its place in the
        // title.
        QTest::newRow("never saved") << QString() << QStringLiteral("Δοκιμαστική αναφορά - Νέο");
    }
    void jobsAreTitledWithTheReportAndTheWork()
    {
        QFETCH(QString, dataFileName);
        QFETCH(QString, title);
        PrintingFixture f;
        f.state.DataFileName = dataFileName;
        const QString office = QStringLiteral("Office");
        f.doubles.printers.names = {office, BuiltInPdfPrinterName()};
        f.doubles.printers.current = f.state.ProgramPrinter = f.state.SystemPrinter = office;
        auto preview = f.open();
        // First job on Office: no file dialog is used.
        QVERIFY(preview->printPages(PrintChoice{true, 1, false}));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("titled.pdf"));
        // Switches every printer setting to the PDF printer for the second job.
        f.doubles.printers.current = f.state.ProgramPrinter = f.state.SystemPrinter = BuiltInPdfPrinterName();
        f.doubles.fileDialogs.saveAnswers = {pdf};
        QVERIFY(preview->printPages(PrintChoice{true, 1, false}));
        QCOMPARE(f.doubles.printers.jobs.size(), 2);
        QCOMPARE(f.doubles.printers.jobs[0].request.title, title);
        QCOMPARE(f.doubles.printers.jobs[1].request.title, title);
        QProcess info;
        // The pdfinfo tool must be installed for this check.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        QString pdfTitle;
        for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Title:")))
                pdfTitle = line.mid(6).trimmed();
        QCOMPARE(pdfTitle, title);
    }

    // The PDF printer prints every paper of the page setup at the size the
    // preview lays out, in both orientations (a standard size within a
    // millimetre keeps its standard name and size).
    void pdfPaperIsThePaperLaidOut_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("portrait");
        QTest::newRow("A4 portrait") << 9 << -1;
        QTest::newRow("Executive") << 7 << -1;
        QTest::newRow("Folio") << 14 << -1;
        QTest::newRow("B4 landscape") << 12 << 0;
        QTest::newRow("U.S. fanfold landscape") << 39 << 0;
        QTest::newRow("unknown code, laid out as A4") << 2 << -1;
    }
    void pdfPaperIsThePaperLaidOut()
    {
        QFETCH(int, paper);
        QFETCH(int, portrait);
        PrintingFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
        f.slot().PaperSize = qint16(paper);
        f.slot().Portrait = qint16(portrait);
        f.report.cellsAcross = 1;
        auto preview = f.open();
        f.doubles.fileDialogs.saveAnswers = {pdf};
        QVERIFY(preview->printPages(PrintChoice{true, 1, false}));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(out);
        QVERIFY2(size.hasMatch(), qPrintable(out));
        const int o = OrientationIndex(f.slot());
        // Twips / 20 gives points; A4's 11905.511 twips become 595.28 pt. The 3-point tolerance
        // covers the millimetre, about 2.83 points, by which a standard size may be moved to its
        // standard value.
        QVERIFY2(std::fabs(size.captured(1).toDouble() - preview->geometry().PaperWidth[o] / 20) < 3, qPrintable(out));
        QVERIFY2(std::fabs(size.captured(2).toDouble() - preview->geometry().PaperHeight[o] / 20) < 3, qPrintable(out));
    }

    void printingImpossibleIsRefusedBeforeTheDialog()
    {
        PrintingFixture f;
        // With printing impossible, the print action shows the printer problem at once.
        f.state.PrintingPossible = false;
        auto preview = f.open();
        preview->action(QStringLiteral("sendToPrinter"))->trigger();
        QCOMPARE(f.doubles.messages.shown.last().text, QStringLiteral("Έχετε κάποιο πρόβλημα με τον εκτυπωτή σας."));
        // The print dialog is never asked.
        QVERIFY(f.dialogs.asked.isEmpty());
    }

    void jobEndsWithTheSystemPrinterCurrent()
    {
        PrintingFixture f;
        f.doubles.printers.names = {QStringLiteral("Office"), BuiltInPdfPrinterName()};
        f.doubles.printers.current = QStringLiteral("Office");
        f.state.SystemPrinter = QStringLiteral("Office");
        auto preview = f.open();
        QTemporaryDir dir;
        f.doubles.fileDialogs.saveAnswers = {dir.filePath(QStringLiteral("a.pdf"))};
        // Three copies of the current page only.
        f.dialogs.printChoices = {PrintChoice{true, 3, false}};
        preview->sendToPrinter();
        QCOMPARE(f.dialogs.asked.size(), 1);
        // The dialog was told the page grid, 2 rows by 3 columns.
        QCOMPARE(f.dialogs.asked[0].rows, 2);
        QCOMPARE(f.dialogs.asked[0].columns, 3);
        QCOMPARE(f.doubles.printers.jobs.size(), 1);
        // The job went to the built-in PDF printer, not to the current Office printer.
        QCOMPARE(f.doubles.printers.jobs[0].printer, BuiltInPdfPrinterName());
        QCOMPARE(f.doubles.printers.jobs[0].pages, 3); // copies drawn: PDF makes none itself
        // After the job the system printer is current again.
        QCOMPARE(f.doubles.printers.currentPrinterName(), QStringLiteral("Office"));
    }

    void zoomingFollowsItsLimits()
    {
        PrintingFixture f;
        auto preview = f.open();
        const double fitted = preview->screenZoom();
        // The page already fits the window: zooming out is refused.
        preview->zoomImagePressed(Qt::RightButton, Qt::NoModifier);
        QCOMPARE(preview->screenZoom(), fitted);
        preview->zoomImagePressed(Qt::LeftButton, Qt::NoModifier);
        // The left button adds 0.05, with the sum done in float.
        QCOMPARE(preview->screenZoom(), double(float(fitted) + 0.05f));
        // A click on the page enlarges about the point and shows the scroll bars.
        const QSizeF canvas = preview->canvasTwips();
        preview->pagePressed(QPointF(canvas.width() / 2, canvas.height() / 2), Qt::LeftButton, Qt::NoModifier);
        preview->pagePressed(QPointF(canvas.width() / 2, canvas.height() / 2), Qt::LeftButton, Qt::NoModifier);
        preview->pagePressed(QPointF(canvas.width() / 2, canvas.height() / 2), Qt::LeftButton, Qt::NoModifier);
        // Three clicks on the page take the zoom more than 0.5 above the fitted value.
        QVERIFY2(preview->screenZoom() > fitted + 0.5, qPrintable(QString::number(preview->screenZoom()) + " " + QString::number(fitted)));
        // isVisibleTo checks the bar relative to the window, so it works whether or not the window
        // is on screen.
        QVERIFY(preview->horizontalBar()->isVisibleTo(preview.get()));
        // Shift and a click fit the page to the window again.
        preview->pagePressed(QPointF(0, 0), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(preview->screenZoom(), fitted);
        QVERIFY(!preview->horizontalBar()->isVisibleTo(preview.get()));
    }

    // The keys do what the page images and the magnifier do: Page Down and
    // Up page, the arrows page while the page fits and scroll once it is
    // larger than the window, + and - zoom.
    void keysPageScrollAndZoom()
    {
        PrintingFixture f;
        f.report.rows = 3;
        f.report.columns = 2;
        auto preview = f.open();
        preview->show();
        QApplication::setActiveWindow(preview.get());
        // Key clicks only reach the widgets once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(preview.get()));
        const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget *focused = QApplication::focusWidget();
            // Keys go to the focused widget, or to the window when nothing has focus.
            QTest::keyClick(focused ? focused : preview.get(), Qt::Key(key), modifiers);
        };
        const auto page = [&] { return QPoint(preview->currentRow(), preview->currentColumn()); };
        press(Qt::Key_PageDown);
        press(Qt::Key_PageDown);
        // Two Page Downs move from (1,1) to (3,1).
        QCOMPARE(page(), QPoint(3, 1));
        press(Qt::Key_PageDown); // no fourth row
        QCOMPARE(page(), QPoint(3, 1));
        press(Qt::Key_PageUp);
        QCOMPARE(page(), QPoint(2, 1));
        press(Qt::Key_Right);
        QCOMPARE(page(), QPoint(2, 2));
        press(Qt::Key_Up);
        QCOMPARE(page(), QPoint(1, 2));
        press(Qt::Key_Down);
        QCOMPARE(page(), QPoint(2, 2));
        press(Qt::Key_Left);
        QCOMPARE(page(), QPoint(2, 1));
        // Ctrl+Down is not one of the page keys and changes nothing.
        press(Qt::Key_Down, Qt::ControlModifier); // not the page's
        QCOMPARE(page(), QPoint(2, 1));

        const double fitted = preview->screenZoom();
        press(Qt::Key_Plus);
        QCOMPARE(preview->screenZoom(), double(float(fitted) + 0.05f));
        for (int k = 0; k < 12; ++k)
            press(Qt::Key_Plus, Qt::ShiftModifier); // "+" typed with Shift zooms too
        QVERIFY(preview->verticalBar()->isVisibleTo(preview.get()));
        const int top = preview->verticalBar()->value();
        const double pageTop = preview->pageOrigin().y();
        press(Qt::Key_Down);
        // Down moves the vertical bar by one step and the page origin upwards, without changing
        // the page.
        QCOMPARE(preview->verticalBar()->value(), top + 1);
        QVERIFY(preview->pageOrigin().y() < pageTop);
        QCOMPARE(page(), QPoint(2, 1));
        press(Qt::Key_Up);
        QCOMPARE(preview->verticalBar()->value(), top);
        const double zoomed = preview->screenZoom();
        press(Qt::Key_Minus);
        // Minus takes 0.05 off, again in float.
        QCOMPARE(preview->screenZoom(), double(float(zoomed) - 0.05f));
        preview->close();
    }

    // The window, frame included, covers the screen's available area and no
    // more, so its bottom strip is on the screen.
    void windowCoversTheAvailableScreen()
    {
        PrintingFixture f;
        ReportPreview preview(f.context(), f.report);
        // Built directly and loaded with load() before showing, so the window takes its own size.
        preview.load();
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(preview.frameGeometry()));
        // The frame, not only the client area, matches the available area.
        QCOMPARE(preview.frameGeometry().size(), available.size());
        const QWidget *pageDown = preview.findChild<QWidget *>(QStringLiteral("pagedown"));
        QVERIFY(pageDown);
        // The page-down image in the bottom strip lies inside the available area.
        QVERIFY(available.contains(QRect(pageDown->mapToGlobal(QPoint(0, 0)), pageDown->size())));
        preview.close();
    }

    // A window that the window manager sizes again just after showing it
    // fits its page to the size the user sees, without help of the report.
    void pageFitsAgainOnceShown()
    {
        PrintingFixture f;
        auto preview = f.open();
        const double opened = preview->screenZoom();
        preview->show();
        preview->resize(preview->width() / 2, preview->height() / 2);
        // QTRY_VERIFY spins the event loop until the resize has been handled and the page fitted
        // again.
        QTRY_VERIFY(preview->screenZoom() < opened);
        const double shown = preview->screenZoom();
        preview->drawCenteredPage();
        // Fitting again at the same size leaves the zoom unchanged.
        QCOMPARE(preview->screenZoom(), shown);
        preview->close();
    }

    void toolFramePrintsEveryPage()
    {
        PrintingFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tool.pdf"));
        f.doubles.fileDialogs.saveAnswers = {pdf};
        // The run carries the fixture's state, platform and printing context and writes to the
        // given PDF file.
        PrintReportRun run{f.state, f.doubles.platform(), PrintingContext{f.state, f.doubles.platform()}, {}, -1, pdf};
        QVERIFY(PrintReportToPdf(run, f.report));
        // The tool path prints all six pages of the 2x3 grid.
        QCOMPARE(PdfPages(pdf).size(), 6);
        f.report.requiredWidth = 1e6;
        // A width of 1e6 needs a magnification far below the 0.5 floor, so the layout fails and
        // nothing is printed.
        QVERIFY(!PrintReportToPdf(run, f.report));
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Πρόβλημα με την παρουσίαση των δεδομένων"));
    }
};

KV_TEST_MAIN(TestReportPreview)

} // namespace test_reportpreview
#include "test_reportpreview.moc"
