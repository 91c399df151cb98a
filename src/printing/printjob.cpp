/*
 * Runs one print job from start to end. ApplyPaperAndOrientation sets the current printer's paper
 * and orientation and reads them back. PrintDocument then builds a PrinterJobRequest, asks for a
 * file when the printer is the built-in PDF one, and paints the document through JobPages onto the
 * job's device, once per copy the job cannot make itself. It then picks one message from the job's
 * outcome, and after every attempt, cancelled or failed, calls RestoreSystemPrinter.
 */
#include "printing/printjob.h"
#include "platform/waitcursor.h"

#include "printing/pagegeometry.h"
#include "printing/pagesurface.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>

namespace kelvarino {

bool ApplyPaperAndOrientation(const Platform &platform, int paperCode, int orientation)
{
    PrinterService &printer = *platform.printers;
    // When both already match, neither setter is called.
    if (printer.paperCode() == paperCode && printer.orientation() == orientation)
        return true;
    if (printer.paperCode() != paperCode) {
        printer.setPaperCode(paperCode);
        // The read-back is the only sign of a refusal, because a service may ignore a code it
        // refuses. QtPrinterService, for example, keeps its old paper for a code with no standard
        // size or one outside the printer's stated list.
        if (printer.paperCode() != paperCode) {
            platform.messages->error(QStringLiteral("Πρόβλημα με το μέγεθος σελίδας"),
                                     QStringLiteral("Το μέγεθος σελίδας που επιλέχθηκε δεν υποστηρίζεται από τον "
                                                    "προτιμώμενο εκτυπωτή. Αλλάξτε εκτυπωτή ή αλλάξτε μέγεθος "
                                                    "σελίδας."));
            return false;
        }
    }
    if (printer.orientation() != orientation) {
        printer.setOrientation(orientation);
        if (printer.orientation() != orientation) {
            platform.messages->error(QStringLiteral("Πρόβλημα με τν προσανατολισμό σελίδας"),
                                     QStringLiteral("Ο προσανατολισμός σελίδας που επιλέχθηκε δεν υποστηρίζεται για "
                                                    "το επιλεγμένο μέγεθος σελίδας από τον προτιμώμενο εκτυπωτή. "
                                                    "Αλλάξτε εκτυπωτή ή αλλάξτε μέγεθος σελίδας."));
            return false;
        }
    }
    return true;
}

void RestoreSystemPrinter(const AppState &state, const Platform &platform)
{
    // Nothing to restore when the program printer is the system printer, or when there is no
    // printer service.
    if (state.SystemPrinter == state.ProgramPrinter || !platform.printers)
        return;
    // What the print system last said: closing a window never waits for it.
    if (platform.printers->knownPrinters().names.contains(state.SystemPrinter))
        platform.printers->setCurrentPrinter(state.SystemPrinter);
}

void ShowPrinterProblem(const Platform &platform)
{
    platform.messages->error(QStringLiteral("Εκτυπωτές"), QStringLiteral("Έχετε κάποιο πρόβλημα με τον εκτυπωτή σας."));
}

QString PrintSystemSilentText()
{
    return QStringLiteral("Το σύστημα εκτυπώσεων του υπολογιστή δεν απαντά. Δοκιμάστε ξανά σε λίγο ή επιλέξτε τον "
                          "εκτυπωτή PDF.");
}

void ShowPrintSystemSilent(const Platform &platform)
{
    platform.messages->error(QStringLiteral("Εκτυπωτές"), PrintSystemSilentText());
}

void ShowPrintSystemRefusal(const Platform &platform, const QString &what, const QString &reason)
{
    QString text = what;
    // The reason follows after a blank line, and only when the print system gave one.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\nΤο σύστημα εκτυπώσεων αναφέρει: ") + reason;
    platform.messages->error(QStringLiteral("Εκτυπωτές"), text);
}

namespace {

// The pages of a job: one painter for the whole document.
class JobPages final : public PageSink
{
public:
    // The job is held by reference and must outlive this object. The destructor ends the painter
    // even when printing stops early.
    explicit JobPages(PrinterJob &job) : job_(job) {}
    ~JobPages() override { finish(); }

    bool begin()
    {
        QPaintDevice *device = job_.device();
        if (!device || !painter_.begin(device))
            return false;
        // The surface scale converts twips into device units. At 1200 dots per inch, one inch of
        // 1440 twips becomes 1200 dots, a factor of about 0.833.
        surface_ = std::make_unique<PainterSurface>(painter_, device->logicalDpiX() / 1440.0, true);
        return true;
    }
    PageSurface &nextPage() override
    {
        // The first call returns the surface made in begin(). Each later call starts a new sheet,
        // clears the previous page's transform and makes a fresh surface.
        if (pages_ > 0) {
            job_.newPage();
            painter_.resetTransform();
            surface_ = std::make_unique<PainterSurface>(painter_, job_.device()->logicalDpiX() / 1440.0, true);
        }
        ++pages_;
        return *surface_;
    }
    void finish()
    {
        // The surface is dropped before the painter ends because it paints through that painter.
        // After finish() the destructor's call does nothing, since the painter is no longer
        // active.
        surface_.reset();
        if (painter_.isActive())
            painter_.end();
    }

private:
    PrinterJob &job_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
    int pages_ = 0;
};

QString askPdfFile(const PrintingContext &context)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Εκτύπωση σε αρχείο PDF");
    request.folder = context.state.DataFolder;
    request.filter = QStringLiteral("Αρχεία PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    // An empty string means the dialog was cancelled, and PrintDocument then prints nothing.
    return context.platform.fileDialogs->saveFile(request);
}

} // namespace

QString JobTitle(const QString &reportName, const QString &dataFileName)
{
    // For example, report " Λίστα " with an empty data file name gives "Λίστα - Νέο".
    const QString work = dataFileName.trimmed().isEmpty() ? QStringLiteral("Νέο") : dataFileName.trimmed();
    return reportName.trimmed() + QStringLiteral(" - ") + work;
}

bool PrintDocument(const PrintingContext &context, const QString &reportName, const PrintSetting &slot, int copies,
                   const DocumentPainter &document)
{
    const Platform &platform = context.platform;
    const WaitCursor hourglass;
    // Lets the wait cursor show before the work starts.
    QApplication::processEvents();
    bool printed = false;
    const int orientation = slot.Portrait != 0 ? PortraitOrientation : LandscapeOrientation;
    if (ApplyPaperAndOrientation(platform, slot.PaperSize, orientation)) {
        PrinterJobRequest request;
        // After a successful apply, this read-back equals slot.PaperSize.
        request.paperCode = platform.printers->paperCode();
        request.orientation = orientation;
        request.copies = std::max(1, copies);
        request.title = JobTitle(reportName, context.state.DataFileName);
        const PageGeometry paper = PageGeometry::of(slot);
        // Given in twips. The PDF printer divides them by 20 into points for its page size.
        request.paperWidthTwips = paper.PaperWidth[0];
        request.paperHeightTwips = paper.PaperHeight[0];
        bool cancelled = false;
        if (platform.printers->currentPrinterName() == BuiltInPdfPrinterName()) {
            request.outputFile = askPdfFile(context);
            cancelled = request.outputFile.isEmpty();
        }
        if (!cancelled) {
            std::unique_ptr<PrinterJob> job = platform.printers->startJob(request);
            bool written = false;
            if (job) {
                JobPages pages(*job);
                if (pages.begin()) {
                    // A job that makes its own copies is painted once and carries the count in the
                    // request. Otherwise the document is painted once per copy: three copies to
                    // PDF give three runs in one file.
                    const int runs = job->makesCopies() ? 1 : request.copies;
                    for (int run = 0; run < runs; ++run)
                        document(pages);
                    // The painter must end before end() hands over or commits the file.
                    pages.finish();
                    written = job->end();
                }
            }
            // Silence is reported before a refusal, and a refusal before the general problem. A
            // job that never started always gets the general problem.
            if (!written && job && job->printSystemSilent())
                ShowPrintSystemSilent(platform);
            else if (!written && job && !job->refusal().isEmpty())
                ShowPrintSystemRefusal(platform, QStringLiteral("Το σύστημα εκτυπώσεων δεν δέχτηκε την εκτύπωση."),
                                       job->refusal());
            else if (!written)
                ShowPrinterProblem(platform);
            printed = written;
        }
    }
    RestoreSystemPrinter(context.state, platform);
    return printed;
}

} // namespace kelvarino
