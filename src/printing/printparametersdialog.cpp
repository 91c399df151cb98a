/*
 * A modal dialog for choosing all pages or the current one, the number of copies, and the program
 * printer. The copy count lives in both a line edit and an inverted scroll bar. leaveCopies
 * normalizes the text and moves the bar to match, and moving the bar rewrites the text. confirm()
 * asks the print system for its printers, turns down a printer that is missing, unanswered or
 * refusing, makes the program printer current, and records the choice in choice_ and in the shared
 * state. Every close, accepted or not, closes the help windows.
 */
#include "printing/printparametersdialog.h"
#include "platform/waitcursor.h"

#include "core/formatting.h"
#include "printing/previewwidgets.h"
#include "printing/printjob.h"
#include "printing/selectprinter.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvarino {

namespace {

// The little pictures beside the two page options: a stack of sheets, one sheet.
QPixmap sheetsPicture(int sheets)
{
    QPixmap pixmap(30, 30);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // Sheets are drawn from the back, each 4 pixels right and 3 down from the one in front, so
    // sheet 0 lies on top. With three sheets the farthest starts at 12,8 and ends at 28,29, inside
    // the 30-pixel square.
    for (int i = sheets - 1; i >= 0; --i) {
        const QRect sheet(4 + 4 * i, 2 + 3 * i, 16, 21);
        painter.fillRect(sheet, Qt::white);
        painter.drawRect(sheet);
    }
    return pixmap;
}

} // namespace

int PrintParametersDialog::CopiesOfText(const QString &text)
{
    // Rounds to nearest, so a reading of 2.6 gives 3.
    const double rounded = std::nearbyint(LeadingNumber(text));
    // A value outside the qint16 range gives 1, and so does NaN, because both comparisons then
    // fail. Values inside the range are clamped: 0 or -5 give 1.
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return 1;
    return int(std::clamp(rounded, 1.0, double(MaxCopies)));
}

PrintParametersDialog::PrintParametersDialog(const PrintingContext &context, int pageRows, int pageColumns, QWidget *parent)
    : QDialog(parent ? parent : context.owner), context_(context)
{
    setWindowTitle(QStringLiteral("Παράμετροι εκτύπωσης"));
    setModal(true);

    auto *frame = new QGroupBox(QStringLiteral("Σελίδες"), this);
    allPages_ = new QRadioButton(QStringLiteral("Όλες"), frame);
    currentPage_ = new QRadioButton(QStringLiteral("Η τρέχουσα"), frame);
    auto *pagesLabel = new ClickLabel(QStringLiteral("%1x%2").arg(pageRows).arg(pageColumns), frame);
    pagesLabel->onClick = [this] { chooseAllPages(true); };
    pagesLabel_ = pagesLabel;
    auto *allPagesPicture = new ClickLabel(frame);
    allPagesPicture->setPixmap(sheetsPicture(3));
    allPagesPicture->onClick = [this] { chooseAllPages(true); };
    auto *currentPagePicture = new ClickLabel(frame);
    currentPagePicture->setPixmap(sheetsPicture(1));
    currentPagePicture->onClick = [this] { chooseAllPages(false); };
    auto *pages = new QGridLayout(frame);
    pages->addWidget(allPagesPicture, 0, 0);
    pages->addWidget(allPages_, 0, 1);
    pages->addWidget(pagesLabel_, 0, 2);
    pages->addWidget(currentPagePicture, 1, 0);
    pages->addWidget(currentPage_, 1, 1);
    pages->setColumnStretch(3, 1);

    auto *copiesCaption = new QLabel(QStringLiteral("Αριθμός αντιγράφων:"), this);
    copiesBox_ = new QLineEdit(this);
    copiesBox_->setFixedWidth(60);
    // The filter normalizes the typed count when the box loses focus.
    copiesBox_->installEventFilter(this);
    copiesBar_ = new QScrollBar(Qt::Vertical, this);
    // The bar runs backwards: value v shows MaxCopies + 1 - v copies. Its up arrow lowers the
    // value and so raises the count, and value 1 stands for MaxCopies copies.
    copiesBar_->setRange(1, MaxCopies);
    copiesBar_->setSingleStep(1);
    copiesBar_->setPageStep(5);
    // Beside the box and as tall as it, as a pair of arrows that step the count.
    copiesBar_->setFixedHeight(copiesBox_->sizeHint().height());
    connect(copiesBar_, &QScrollBar::valueChanged, this,
            [this](int value) { copiesBox_->setText(QString::number(MaxCopies + 1 - value)); });
    auto *countBox = new QHBoxLayout;
    countBox->setSpacing(0);
    countBox->addWidget(copiesBox_);
    countBox->addWidget(copiesBar_);
    auto *copies = new QHBoxLayout;
    copies->addWidget(copiesCaption);
    copies->addLayout(countBox);
    copies->addStretch();

    auto *printer = new ClickLabel(context_.state.ProgramPrinter, this);
    printer->setToolTip(QStringLiteral("click για αλλαγή"));
    printer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    printer->setCursor(Qt::PointingHandCursor);
    printer->onClick = [this] { printerClicked(); };
    printerLabel_ = printer;

    auto *ok = new QPushButton(QStringLiteral("Εκτύπωση"), this);
    auto *cancel = new QPushButton(QStringLiteral("Ακύρωση"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerLabel_);
    layout->addWidget(frame);
    layout->addLayout(copies);
    layout->addLayout(buttons);

    // The last confirmed choice is preselected; at first the current page.
    chooseAllPages(context_.state.PrintAllPages);
    copiesBox_->setText(QStringLiteral("1"));
    // Puts the bar in step with the initial "1".
    leaveCopies();
}

bool PrintParametersDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == copiesBox_ && event->type() == QEvent::FocusOut)
        leaveCopies();
    return QDialog::eventFilter(watched, event);
}

void PrintParametersDialog::typeCopies(const QString &text)
{
    // The text is set as typed. It is normalized only by leaveCopies, on focus loss or confirm.
    copiesBox_->setText(text);
}

void PrintParametersDialog::leaveCopies()
{
    const int copies = CopiesOfText(copiesBox_->text());
    copiesBox_->setText(QString::number(copies));
    // Blocks valueChanged so moving the bar does not write the box again.
    const QSignalBlocker quiet(copiesBar_);
    copiesBar_->setValue(MaxCopies + 1 - copies);
}

void PrintParametersDialog::chooseAllPages(bool all)
{
    (all ? allPages_ : currentPage_)->setChecked(true);
}

bool PrintParametersDialog::allPagesSelected() const
{
    return allPages_->isChecked();
}

QString PrintParametersDialog::copiesText() const
{
    return copiesBox_->text();
}

int PrintParametersDialog::copiesFromBar() const
{
    return MaxCopies + 1 - copiesBar_->value();
}

QString PrintParametersDialog::pagesText() const
{
    return pagesLabel_->text();
}

QString PrintParametersDialog::printerText() const
{
    return printerLabel_->text();
}

void PrintParametersDialog::printerClicked()
{
    SelectPrinter selection(context_, this);
    selection.exec();
    // The label is refreshed from the state after the selection dialog, whether or not a printer
    // was chosen there.
    printerLabel_->setText(context_.state.ProgramPrinter);
}

void PrintParametersDialog::confirm()
{
    // Brings the bar into step with the typed text, because copiesFromBar is read below.
    leaveCopies();
    PrinterService &printers = *context_.platform.printers;
    const QString &wanted = context_.state.ProgramPrinter;
    PrinterList installed;
    {
        const WaitCursor hourglass;
        // Asking for printers may wait on the print system, so the wait cursor covers only this
        // call.
        installed = printers.listPrinters();
    }
    if (!installed.names.contains(wanted)) {
        // With no answer it is unknown whether the printer exists, so silence is reported instead
        // of "does not exist".
        if (!installed.answered) {
            ShowPrintSystemSilent(context_.platform);
            return;
        }
        context_.platform.messages->error(QStringLiteral("Εκτυπωτές"),
                                          QStringLiteral("Ο προτιμώμενος εκτυπωτής δεν υπάρχει. Κάντε click πάνω του "
                                                         "για να τον αλλάξετε."));
        return;
    }
    // The refusing map gives the print system's reason for each printer that takes no jobs now.
    if (installed.refusing.contains(wanted)) {
        ShowPrintSystemRefusal(context_.platform,
                               QStringLiteral("Ο εκτυπωτής ") + wanted
                                   + QStringLiteral(" δεν δέχεται εργασίες εκτύπωσης αυτή τη στιγμή."),
                               installed.refusing.value(wanted));
        return;
    }
    // Makes the program printer current for PrintDocument, which later makes the system printer
    // current again.
    if (printers.currentPrinterName() != context_.state.ProgramPrinter)
        printers.setCurrentPrinter(context_.state.ProgramPrinter);
    choice_.confirmed = true;
    choice_.copies = copiesFromBar();
    choice_.allPages = allPagesSelected();
    // Stored in the state so the next dialog preselects the same choice.
    context_.state.PrintAllPages = choice_.allPages;
    accept();
}

void PrintParametersDialog::done(int result)
{
    // Runs on accept and on reject alike.
    context_.platform.help->closeAll();
    QDialog::done(result);
}

} // namespace kelvarino
