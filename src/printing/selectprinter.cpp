/*
 * Runs the printer choice window. Once the window shows, firstTick asks the print system for its
 * printers a single time, fills the printer list, and compares the chosen printer's fonts with the
 * screen's. Each comparison splits the screen fonts into those the printer shares and those only
 * the screen has, fills both lists, and picks the preferred font where it is found. Entries in the
 * printer list carry the device name as item data, so printerName returns a bare name even from a
 * marked entry. The menu actions and the button write the chosen printer or font into the shared
 * AppState.
 */
#include "printing/selectprinter.h"
#include "platform/waitcursor.h"

#include "printing/fontwindows.h"
#include "printing/printjob.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvarino {

namespace {

// The list's entry of a stored program printer that the silent print system
// could not confirm: named, and marked so.
QString silentPrinterEntry(const QString &name)
{
    return name + QStringLiteral(" (δεν απαντά)");
}

// Builds the system printer label's text, so that the constructor, firstTick and makeSystemPrinter
// all word it the same way.
QString systemPrinterText(const QString &name)
{
    return QStringLiteral("Εκτυπωτής Συστήματος: ") + name;
}

} // namespace

SelectPrinter::SelectPrinter(const PrintingContext &context, QWidget *parent)
    : PrinterWindow(context, parent)
{
    setWindowTitle(QStringLiteral("Επιλογή εκτυπωτή"));
    // The labels start from the stored state; firstTick may replace the system printer with the
    // print system's current default.
    const AppState &state = context_.state;

    auto *bar = new QMenuBar(this);
    printersMenu_ = bar->addMenu(QStringLiteral("Εκτυπωτές"));
    // Both printer actions act on the printer list's current entry, which choosePrinter sets
    // before each comparison, so the font lists belong to that printer.
    connect(printersMenu_->addAction(QStringLiteral("Ορισμός του επιλεγμένου εκτυπωτή ως εκτυπωτή του προγράμματος")),
            &QAction::triggered, this, [this] { makeProgramPrinter(); });
    connect(printersMenu_->addAction(QStringLiteral("Ορισμός του επιλεγμένου εκτυπωτή ως εκτυπωτή του συστήματος")),
            &QAction::triggered, this, [this] { makeSystemPrinter(); });
    printersMenu_->addSeparator();
    // Exit is ignored while a comparison or the printer query runs, so the window never closes
    // halfway through filling its lists.
    connect(printersMenu_->addAction(QStringLiteral("Έξοδος")), &QAction::triggered, this, [this] {
        if (!busy_)
            close();
    });
    QAction *help = bar->addAction(QStringLiteral("Βοήθεια"));
    help->setShortcut(Qt::Key_F1);
    connect(help, &QAction::triggered, this, [this] { context_.platform.help->showTopic(5005); });

    printerList_ = new QComboBox(this);
    commonFontList_ = new QComboBox(this);
    screenFontList_ = new QComboBox(this);
    commonFontList_->setMaxVisibleItems(20);
    screenFontList_->setMaxVisibleItems(20);
    commonFontsLabel_ = new QLabel(QStringLiteral("Κοινές γραμματοσειρές οθόνης/εκτυπωτή"), this);
    screenFontsLabel_ = new QLabel(QStringLiteral("Γραμματοσειρές μόνο οθόνης"), this);
    // The same label is rewritten by firstTick and makeSystemPrinter.
    systemPrinterLabel_ = new QLabel(systemPrinterText(state.SystemPrinter), this);
    preferredFontLabel_ = new QLabel(QStringLiteral("Προτιμώμενη Γραμματοσειρά: ") + state.PreferredFont, this);
    acceptFont_ = new QPushButton(QStringLiteral("Ορισμός προτιμώμενων: γραμματοσειράς και εκτυπωτή προγράμματος"), this);
    printSystemMessage_ = new QLabel(this);
    printSystemMessage_->setWordWrap(true);
    printSystemMessage_->setStyleSheet(QStringLiteral("color: #b00000"));
    // Stays hidden until showPrinters finds that the print system gave no answer.
    printSystemMessage_->hide();
    picfonts_ = new FontSample(this);
    picfonts_->setMinimumSize(560, 200);
    // The progress bar is a child of the sample, so the geometry compare gives it is measured
    // inside the sample area.
    scalepic_ = new ComparisonProgress(picfonts_);

    // activated is emitted only for a choice made by the user, not for setCurrentIndex, so the
    // index changes made in code below never start a second comparison.
    connect(printerList_, &QComboBox::activated, this, [this](int index) { choosePrinter(index); });
    connect(commonFontList_, &QComboBox::activated, this, [this](int index) { chooseCommonFont(index); });
    connect(screenFontList_, &QComboBox::activated, this, [this](int index) { chooseScreenFont(index); });
    connect(acceptFont_, &QPushButton::clicked, this, [this] { acceptFont(); });

    auto *grid = new QGridLayout;
    grid->addWidget(printSystemMessage_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Προγράμματος:"), this), 1, 0);
    grid->addWidget(printerList_, 1, 1);
    grid->addWidget(systemPrinterLabel_, 2, 0, 1, 2);
    grid->addWidget(commonFontsLabel_, 3, 0, 1, 2);
    grid->addWidget(commonFontList_, 4, 0, 1, 2);
    grid->addWidget(screenFontsLabel_, 5, 0, 1, 2);
    grid->addWidget(screenFontList_, 6, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("16 pt"), this), 7, 0);
    grid->addWidget(picfonts_, 8, 0, 1, 2);
    grid->addWidget(preferredFontLabel_, 9, 0, 1, 2);
    grid->addWidget(acceptFont_, 10, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(grid);

    // These are the controls that start a comparison or store a choice. Help and the exit action
    // are left out, and exit checks busy_ itself.
    busyParts_ = {acceptFont_, printerList_, screenFontList_, commonFontList_, printersMenu_};
}

SelectPrinter::~SelectPrinter() = default;

void SelectPrinter::firstTick()
{
    // The timer is stopped first so the query runs a single time, even if the tick comes again
    // later.
    timer_.stop();
    if (busy_)
        return;
    // The print system is asked once the window shows, which says it waits.
    PrinterList installed;
    {
        const WaitCursor hourglass;
        setBusy(true);
        // The list is read while busy, so no control can start a comparison during a slow answer.
        installed = context_.platform.printers->listPrinters();
        setBusy(false);
    }
    // The system's default printer as it is now: it may have changed, or
    // the print system may have been silent when the program started.
    if (installed.answered && !installed.defaultName.isEmpty()) {
        context_.state.SystemPrinter = installed.defaultName;
        systemPrinterLabel_->setText(systemPrinterText(installed.defaultName));
    }
    showPrinters(installed);
    // With no printers, nothing is chosen and both font lists stay empty.
    if (printerList_->count() == 0)
        return;
    // The stored index is clamped to the last entry, keeping it in range whatever showPrinters
    // found.
    choosePrinter(std::min(programPrinterIndex_, printerList_->count() - 1));
}

void SelectPrinter::showPrinters(const PrinterList &installed)
{
    // Each entry's data is the bare device name, which printerName and findData rely on.
    printerList_->clear();
    for (const QString &name : installed.names)
        printerList_->addItem(name, name);
    // A print system that does not answer has not said that the program
    // printer is gone: it stays first in the list, marked, and chosen, so the
    // window says what the menu and the print dialog use; the built-in
    // printer is taken only when the user chooses it.
    const QString &stored = context_.state.ProgramPrinter;
    // A stored name that is already installed needs no extra entry; an empty stored name adds none
    // either.
    if (!installed.answered && !stored.isEmpty() && !installed.names.contains(stored))
        printerList_->insertItem(0, silentPrinterEntry(stored), stored);
    // A program printer that is no longer installed: the first printer, the
    // stored choice unchanged until another is made.
    programPrinterIndex_ = std::max(0, printerList_->findData(stored));
    // Nothing shows as chosen until firstTick calls choosePrinter, which sets the index and
    // compares.
    printerList_->setCurrentIndex(-1);
    printSystemMessage_->setText(installed.answered ? QString() : PrintSystemSilentText());
    printSystemMessage_->setVisible(!installed.answered);
    // The window grows by the wrapped lines of the word, which its minimum
    // size does not count.
    layout()->activate();
    // The window only grows here and never shrinks.
    if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
        resize(width(), needed);
}

void SelectPrinter::choosePrinter(int index)
{
    // One comparison at a time: the list keeps showing the printer compared.
    if (busy_ || index < 0 || index >= printerList_->count())
        return;
    // The index is set before compare, which reads the printer name from currentIndex.
    printerList_->setCurrentIndex(index);
    compare();
}

void SelectPrinter::compare()
{
    const WaitCursor hourglass;
    setBusy(true);
    // Paints the busy state and clears of the previous comparison before the long work, without
    // handling any clicks or keys meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    screenFontList_->clear();
    commonFontList_->clear();
    picfonts_->clear();
    screenFontsLabel_->setText(QStringLiteral("Γραμματοσειρές μόνο οθόνης"));
    commonFontsLabel_->setText(QStringLiteral("Κοινές γραμματοσειρές οθόνης/εκτυπωτή"));
    PrinterService &printers = *context_.platform.printers;
    // The font lists below depend on this current printer, so it is set before they are read.
    printers.setCurrentPrinter(printerName(printerList_->currentIndex()));
    const QStringList printer = printers.printerFonts();
    const QStringList screen = printers.screenFonts();
    // The bar is centred in the sample, half its width and 16 high. For a 560 by 200 sample that
    // gives x 140, y 92, width 280.
    scalepic_->setGeometry(picfonts_->width() / 4, picfonts_->height() / 2 - 8, picfonts_->width() / 2, 16);
    // Counts two steps per screen font and one per printer font. With 100 screen and 30 printer
    // fonts it starts at 230: the loop below takes 130 steps, leaving 100 for the matching's
    // callback.
    scalepic_->start(int(2 * screen.size() + printer.size()));
    // Reading the names: one step per screen font and per printer font.
    for (qsizetype i = 0; i < screen.size() + printer.size(); ++i)
        scalepic_->step();
    const FontMatch match = MatchScreenFonts(screen, printer, [this] { scalepic_->step(); });
    scalepic_->hide();
    screenFontsLabel_->setText(QStringLiteral("%1 γραμματοσειρές μόνο οθόνης").arg(match.screenOnly.size()));
    // Both lists are sorted before being shown, and the preferred font is searched in these sorted
    // lists, so the found position is a valid combo index.
    const QStringList screenOnly = SortedLikeList(match.screenOnly);
    screenFontList_->addItems(screenOnly);
    commonFontsLabel_->setText(QStringLiteral("%1 κοινές γραμματοσειρές οθόνης/εκτυπωτή").arg(match.common.size()));
    const QStringList common = SortedLikeList(match.common);
    commonFontList_->addItems(common);
    // No entry is chosen until the preferred font is found. The common list is tried first, and a
    // screen-only match is used only when the common list has none. A negative result from
    // FontEntryOf is taken as absent.
    screenFontList_->setCurrentIndex(-1);
    commonFontList_->setCurrentIndex(-1);
    const QString preferred = context_.state.PreferredFont;
    const qsizetype inCommon = FontEntryOf(common, preferred);
    if (inCommon >= 0) {
        chooseCommonFont(int(inCommon));
    } else {
        const qsizetype inScreenOnly = FontEntryOf(screenOnly, preferred);
        if (inScreenOnly >= 0)
            chooseScreenFont(int(inScreenOnly));
    }
    // Busy is released only after the lists and the sample are filled.
    setBusy(false);
}

void SelectPrinter::chooseCommonFont(int index)
{
    if (index < 0)
        return;
    commonFontList_->setCurrentIndex(index);
    // Choosing in one list clears the other, so at most one font is chosen. acceptFont therefore
    // refuses when the sample shows a screen-only font.
    screenFontList_->setCurrentIndex(-1);
    picfonts_->showFont(commonFontList_->itemText(index));
}

void SelectPrinter::chooseScreenFont(int index)
{
    if (index < 0)
        return;
    screenFontList_->setCurrentIndex(index);
    commonFontList_->setCurrentIndex(-1);
    picfonts_->showFont(screenFontList_->itemText(index));
}

void SelectPrinter::makeProgramPrinter()
{
    // With nothing chosen in the printer list, nothing is stored.
    const int selected = printerList_->currentIndex();
    if (selected < 0)
        return;
    AppState &state = context_.state;
    // Names are trimmed on both sides of the search, so padding in a list entry or in the stored
    // font does not make a match fail.
    QStringList common = ItemsOf(*commonFontList_);
    for (QString &name : common)
        name = name.trimmed();
    // The program printer is taken only if the preferred font is one of the compared printer's
    // common fonts; otherwise the user is told, and state and autoload file are left as they were.
    if (FontEntryOf(common, state.PreferredFont.trimmed()) < 0) {
        context_.platform.messages->exclamation(
            QStringLiteral("Επιλογή νέου εκτυπωτή"),
            QStringLiteral("Η προτιμώμενη γραμματοσειρά ") + state.PreferredFont
                + QStringLiteral(" δεν είναι μεταξύ των γραμματοσειρών του εκτυπωτή που θέλετε.") + QStringLiteral("\n\n")
                + QStringLiteral("Επιλέξτε μια συμβατή γραμματοσειρά."));
        return;
    }
    programPrinterIndex_ = selected;
    // printerName reads the item data, so a marked silent entry stores its bare name.
    state.ProgramPrinter = printerName(selected);
    if (context_.captions)
        context_.captions->setPrinterCaption(PrinterCaptionOf(state.ProgramPrinter));
    // The autoload file is written after the state holds the new printer, so it keeps the new
    // choice.
    WriteAutoloadFile(context_);
    // Printing is marked possible only after a printer with the preferred font has been stored.
    state.PrintingPossible = true;
    context_.platform.messages->information(QStringLiteral("Εκτυπώσεις"),
                                            QStringLiteral("Προτιμώμενη γραμματοσειρά: ") + state.PreferredFont
                                                + QStringLiteral("\nΠροτιμώμενος εκτυπωτής: ") + state.ProgramPrinter
                                                + QStringLiteral("\nΜπορείτε να εκτυπώσετε."));
}

void SelectPrinter::makeSystemPrinter()
{
    const int selected = printerList_->currentIndex();
    if (selected < 0)
        return;
    // Only the state and its label change. Nothing is written to the autoload file here.
    context_.state.SystemPrinter = printerName(selected);
    systemPrinterLabel_->setText(systemPrinterText(context_.state.SystemPrinter));
}

void SelectPrinter::acceptFont()
{
    if (busy_)
        return;
    // Only a common font can be accepted. Choosing a screen-only font clears this list's index.
    if (commonFontList_->currentIndex() < 0) {
        context_.platform.messages->exclamation(QStringLiteral("Ορισμός γραμματοσειράς εκτυπώσεων"),
                                                QStringLiteral("Επιλέξτε κοινή γραμματοσειρά οθόνης/εκτυπωτή."));
        return;
    }
    AppState &state = context_.state;
    // The font is stored before makeProgramPrinter runs, so its check finds the font among the
    // common fonts and the printer is taken along with it.
    state.PreferredFont = commonFontList_->currentText().trimmed();
    preferredFontLabel_->setText(QStringLiteral("Προτιμώμενη γραμματοσειρά: ") + state.PreferredFont);
    if (context_.captions)
        context_.captions->setFontsCaption(FontsCaptionOf(state.PreferredFont));
    makeProgramPrinter();
}

QString SelectPrinter::printerName(int index) const
{
    return printerList_->itemData(index).toString();
}

// Returns a label's text by its name. An unknown name gives an empty string.
QString SelectPrinter::labelText(const QString &name) const
{
    if (name == QStringLiteral("lmatched"))
        return commonFontsLabel_->text();
    if (name == QStringLiteral("lscreen"))
        return screenFontsLabel_->text();
    if (name == QStringLiteral("lSystemPrinter"))
        return systemPrinterLabel_->text();
    if (name == QStringLiteral("lPreferedFont"))
        return preferredFontLabel_->text();
    if (name == QStringLiteral("lPrintSystem"))
        return printSystemMessage_->text();
    return {};
}

QString SelectPrinter::sampleFont() const
{
    return picfonts_->fontName();
}


} // namespace kelvarino
