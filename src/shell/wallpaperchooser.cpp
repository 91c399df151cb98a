/*
 * Edits a copy of the wallpaper setting in three modes: the built-in picture, one colour, or a
 * picture file, previewed in the proportions of the main window's client area. chooseMode records
 * the mode, rearranges the widgets and fills the preview. In picture-file mode a folder list, a
 * file-type combo and a file list pick a file, whose picture is read by a BackgroundPictureReading
 * and arrives in previewPictureRead. Clicks on the preview reach pickColour through an event
 * filter. applyWallpaper hands a copy to the main window, and only a successful paint stores it in
 * the state and the autoload file.
 */
#include "shell/wallpaperchooser.h"

#include "pictures/picturereader.h"
#include "platform/twips.h"
#include "shell/backgroundpicturereading.h"
#include "shell/builtinpictures.h"
#include "shell/mainwindow.h"
#include "shell/pathparts.h"
#include "shell/wallpaperarea.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace kelvarino {

namespace {

// Side of the square that holds the preview; it is converted to pixels wherever it is used.
constexpr int PreviewSideTwips = 4755;

// entry is the combo box text; patterns are the name filters that fillFiles applies.
struct FileType
{
    const char *entry;
    QStringList patterns;
};

const FileType &fileType(int index)
{
    static const FileType types[] = {
        {"Όλα τα αρχεία εικόνας (bmp, gif, ico, jpg, wmf)",
         {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.ico"), QStringLiteral("*.jpg"),
          QStringLiteral("*.wmf")}},
        {"*.bmp", {QStringLiteral("*.bmp")}},
        {"*.gif", {QStringLiteral("*.gif")}},
        {"*.ico", {QStringLiteral("*.ico")}},
        {"*.jpg", {QStringLiteral("*.jpg")}},
        {"*.wmf", {QStringLiteral("*.wmf")}},
    };
    // The index is clamped, so an empty combo's current index of -1 gives the first entry, which
    // covers all picture types.
    return types[std::clamp(index, 0, 5)];
}

// The preview shows a picture in the proportion of its natural size to the
// main window's client area, at the top left of the preview box.
QSize previewSize(const QSize &natural, const QSize &box, const QSize &client)
{
    // With no client area to compare against, the picture keeps its natural size.
    if (client.isEmpty())
        return natural;
    // Each side is scaled by box over client. For example, box 200x150, client 800x600 and natural
    // 400x300 give 100x75. expandedTo keeps a tiny picture at least one pixel wide and high, so
    // 2x2 in that case gives 1x1 instead of 0x0.
    return QSize(box.width() * natural.width() / client.width(), box.height() * natural.height() / client.height())
        .expandedTo(QSize(1, 1));
}

} // namespace

// edited_ is a copy: nothing in the state changes until applyWallpaper succeeds. readingNote_ and
// picturePreview_ are children of colourPreview_, so they move with it.
WallpaperChooser::WallpaperChooser(AppContext &context, MainWindow &mainWindow)
    : DataWindow(context),
      main_(mainWindow),
      edited_(context.state.Wallpaper),
      folders_(new QListWidget),
      files_(new QListWidget),
      types_(new QComboBox),
      colourPreview_(new QLabel),
      picturePreview_(new QLabel(colourPreview_)),
      pathLabel_(new QLabel),
      readingNote_(new QLabel(QStringLiteral("Διαβάζεται η εικόνα…"), colourPreview_)),
      previewReading_(new BackgroundPictureReading(this)),
      folderLabel_(new QLabel),
      listsPanel_(new QWidget)
{
    setWindowTitle(QStringLiteral("Επιλογή ταπετσαρίας"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    buildMenus();

    const int side = Twips::toPixels(PreviewSideTwips, this);
    auto *lists = new QVBoxLayout(listsPanel_);
    lists->setContentsMargins(0, 0, 0, 0);
    // The label and the folder list have a fixed width, so a long path wraps in the label instead
    // of widening the window.
    folders_->setFixedWidth(Twips::toPixels(4995, this));
    folderLabel_->setFixedWidth(Twips::toPixels(4995, this));
    folderLabel_->setWordWrap(true);
    lists->addWidget(folderLabel_);
    // The stretch factors give the file list twice the extra height that the folder list gets.
    lists->addWidget(folders_, 1);
    lists->addWidget(files_, 2);
    lists->addWidget(types_);
    // Six entries, the range that fileType clamps to.
    for (int k = 0; k < 6; ++k)
        types_->addItem(QString::fromUtf8(fileType(k).entry));

    colourPreview_->setAutoFillBackground(true);
    // The filter turns presses on the preview into colour choices; see eventFilter.
    colourPreview_->installEventFilter(this);
    // The pixmap fills whatever geometry fitPreviewImage or previewPictureRead gives the label.
    picturePreview_->setScaledContents(true);
    // The note stands out on any background colour, and lets the clicks that
    // choose a colour through to the preview.
    readingNote_->setAutoFillBackground(true);
    readingNote_->setFrameShape(QFrame::Box);
    readingNote_->setAlignment(Qt::AlignCenter);
    readingNote_->setMargin(6);
    QPalette noteColours = readingNote_->palette();
    noteColours.setColor(QPalette::Window, QColor(255, 255, 225));
    noteColours.setColor(QPalette::WindowText, Qt::black);
    readingNote_->setPalette(noteColours);
    readingNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readingNote_->hide();
    connect(previewReading_, &BackgroundPictureReading::pictureRead, this, &WallpaperChooser::previewPictureRead);
    pathLabel_->setWordWrap(true);
    pathLabel_->setFixedWidth(side);
    auto *previewColumn = new QVBoxLayout;
    auto *previewBox = new QWidget;
    previewBox->setFixedSize(side, side);
    // The preview sits in a fixed square with no layout; arrangeForChoice positions it there by
    // setGeometry.
    colourPreview_->setParent(previewBox);
    previewColumn->addWidget(previewBox);
    previewColumn->addWidget(pathLabel_);
    previewColumn->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listsPanel_);
    layout->addLayout(previewColumn);

    connect(types_, &QComboBox::currentIndexChanged, this, [this] { fillFiles(); });
    // The ".." entry also passes through absoluteFilePath; showFolder canonicalises the result.
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showFolder(folder_.absoluteFilePath(item->text())); });
    // A file chosen by the mouse or by the keys is previewed; a list emptied
    // or filled anew (another folder or file type) chooses nothing.
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = files_->selectedItems();
        if (!chosen.isEmpty())
            previewFile(chosen.front()->text());
    });
    // The chooser closes at once; the outcome of applying is handled by the main window's
    // callback, which checks whether the chooser still exists.
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        previewFile(item->text());
        applyWallpaper();
        close();
    });

    folder_ = QDir(context.state.ProgramFolder);
    types_->setCurrentIndex(0);
    // A stored mode outside the three leaves no choice checked and the widgets unarranged.
    if (edited_.Mode >= WallpaperSetting::BuiltInPicture && edited_.Mode <= WallpaperSetting::PictureFile)
        chooseMode(edited_.Mode);
}

void WallpaperChooser::buildMenus()
{
    auto *choices = new QMenu(QStringLiteral("Επιλογές "), this);
    const char *captions[] = {"Επιλογή του προγράμματος", "Μονόχρωμο", "Εικόνα από αρχείο"};
    for (int mode = 0; mode < 3; ++mode) {
        // Each action's index is passed as the mode, and arrangeForChoice checks the action whose
        // index equals the mode.
        choices_[mode] = choices->addAction(QString::fromUtf8(captions[mode]));
        choices_[mode]->setCheckable(true);
        connect(choices_[mode], &QAction::triggered, this, [this, mode] { chooseMode(mode); });
    }
    auto *apply = new QMenu(QStringLiteral("Εφαρμογή"), this);
    // These menus have no items, so they act through their own menu actions; menus() hands them to
    // the frame.
    connect(apply->menuAction(), &QAction::triggered, this, &WallpaperChooser::applyWallpaper);
    auto *help = new QMenu(QStringLiteral("Βοήθεια"), this);
    connect(help->menuAction(), &QAction::triggered, this, [this] { platform().help->showTopic(HelpTopic); });
    auto *exit = new QMenu(QStringLiteral("Έξοδος"), this);
    connect(exit->menuAction(), &QAction::triggered, this, [this] { close(); });
    menus_ = {choices, apply, help, exit};
}

void WallpaperChooser::closeEvent(QCloseEvent *event)
{
    // A picture still being read is not shown any more, nor refused.
    stopPreviewReading();
    // Help windows opened from this chooser close with it.
    platform().help->closeAll();
    DataWindow::closeEvent(event);
}

void WallpaperChooser::setPreviewColour(quint32 rgb)
{
    QPalette colours = colourPreview_->palette();
    colours.setColor(QPalette::Window, WallpaperArea::colourOf(rgb));
    colourPreview_->setPalette(colours);
}

// The lists and the path show only for a picture file, and the picture label is hidden in
// one-colour mode.
void WallpaperChooser::arrangeForChoice(int mode)
{
    for (int k = 0; k < 3; ++k)
        choices_[k]->setChecked(k == mode);
    listsPanel_->setVisible(mode == WallpaperSetting::PictureFile);
    pathLabel_->setVisible(mode == WallpaperSetting::PictureFile);
    picturePreview_->setVisible(mode != WallpaperSetting::OneColour);
    setPreviewCursor();
    colourPreview_->setToolTip(mode == WallpaperSetting::OneColour ? QStringLiteral("Κάντε click για αλλαγή χρώματος")
                           : mode == WallpaperSetting::PictureFile
                               ? QStringLiteral("Κάντε click για αλλαγή χρώματος υποβάθρου")
                               : QString());
    // The preview has the main window's proportions within its square.
    const int side = Twips::toPixels(PreviewSideTwips, this);
    const QSize client = main_.clientArea()->viewport()->size();
    QSize box(side, side);
    // For example, a side of 300 and a client of 800x600 give a box of 300x225, placed 37 pixels
    // from the top. An empty client leaves the full square.
    if (client.width() > 0 && client.height() > 0) {
        if (client.width() < client.height())
            box.setWidth(side * client.width() / client.height());
        else
            box.setHeight(side * client.height() / client.width());
    }
    colourPreview_->setGeometry((side - box.width()) / 2, (side - box.height()) / 2, box.width(), box.height());
    // The lists panel may have appeared or gone, so the frame, or the window itself when it has
    // none, is resized to fit.
    if (parentWidget())
        parentWidget()->adjustSize();
    else
        adjustSize();
}

void WallpaperChooser::setPreviewCursor()
{
    // The cursor is busy while reading. Built-in mode gets an arrow because pickColour does
    // nothing there; the other modes get a pointing hand.
    if (readingPreview())
        colourPreview_->setCursor(Qt::BusyCursor);
    else
        colourPreview_->setCursor(edited_.Mode == WallpaperSetting::BuiltInPicture ? Qt::ArrowCursor
                                                                                   : Qt::PointingHandCursor);
}

void WallpaperChooser::fitPreviewImage(const QSize &pictureSize)
{
    picturePreview_->setGeometry(
        QRect(QPoint(0, 0), previewSize(pictureSize, colourPreview_->size(), main_.clientArea()->viewport()->size())));
}

void WallpaperChooser::chooseMode(int mode)
{
    // Restores a frame that a successful apply minimised.
    if (QWidget *frame = parentWidget())
        frame->showNormal();
    edited_.Mode = qint16(mode);
    // A file still being read is no longer wanted in any mode.
    stopPreviewReading();
    arrangeForChoice(mode);
    switch (mode) {
    case WallpaperSetting::BuiltInPicture: {
        // Painted at the size shown, from the design's size.
        fitPreviewImage(BuiltInPictures::wallpaperSize());
        picturePreview_->setPixmap(QPixmap::fromImage(BuiltInPictures::wallpaper(picturePreview_->size())));
        setPreviewColour(Rgb(0, 128, 128));
        picturePreview_->show();
        break;
    }
    // The picture label was already hidden by arrangeForChoice.
    case WallpaperSetting::OneColour: setPreviewColour(edited_.Colour); break;
    case WallpaperSetting::PictureFile: locateStoredPicture(); break;
    default: break;
    }
}

bool WallpaperChooser::showFolder(const QString &folder)
{
    const QDir dir(folder);
    // An unreadable folder leaves folder_ and both lists as they were.
    if (!dir.exists() || !dir.isReadable())
        return false;
    // The canonical path resolves "..", so the label never shows it.
    folder_ = QDir(dir.canonicalPath());
    folderLabel_->setText(folder_.absolutePath());
    folders_->clear();
    // A root folder gets no ".." entry.
    if (!folder_.isRoot())
        folders_->addItem(QStringLiteral(".."));
    folders_->addItems(folder_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    fillFiles();
    return true;
}

void WallpaperChooser::fillFiles()
{
    files_->clear();
    QDir dir = folder_;
    dir.setNameFilters(fileType(types_->currentIndex()).patterns);
    dir.setFilter(QDir::Files);
    // Clearing and refilling the list selects nothing, so the preview is not changed here.
    files_->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void WallpaperChooser::locateStoredPicture()
{
    // Until a file is found the preview shows no picture.
    clearPreviewPicture();
    setPreviewColour(edited_.Background);
    const QString path = edited_.PicturePath.trimmed();
    // An empty stored path or an unreadable folder falls back to the program folder with no
    // picture.
    if (path.isEmpty() || !showFolder(QFileInfo(path).absolutePath())) {
        showFolder(state().ProgramFolder);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // A stored file missing from the list, for example one the current type filter hides, leaves
    // nothing chosen and the preview empty.
    for (int row = 0; row < files_->count(); ++row) {
        if (files_->item(row)->text() == name) {
            files_->setCurrentRow(row); // which previews it
            return;
        }
    }
}

void WallpaperChooser::previewFile(const QString &fileName)
{
    setPreviewColour(edited_.Background);
    if (fileName.isEmpty()) {
        clearPreviewPicture();
        return;
    }
    const QString path = FolderWithSeparator(folder_.absolutePath()) + fileName;
    // The label names the new file before it is read; previewPictureRead puts back the shown path
    // if the file is refused.
    pathLabel_->setText(path);
    loadPreviewPicture(path);
}

void WallpaperChooser::clearPreviewPicture()
{
    stopPreviewReading();
    shownPath_.clear();
    pathLabel_->clear();
    picturePreview_->clear();
}

// Static so that applyWallpaper's callback can use it after the chooser is gone.
void WallpaperChooser::refusePicture(const Platform &platform)
{
    platform.messages->error(QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου εικόνας"),
                             QStringLiteral("Δεν υποστηρίζεται το αρχείο αυτό από την εφαρμογή."));
}

bool WallpaperChooser::readingPreview() const { return previewReading_->isReading(); }

void WallpaperChooser::stopPreviewReading()
{
    previewReading_->abandon();
    showReadingNote(false);
}

void WallpaperChooser::showReadingNote(bool reading)
{
    if (reading) {
        readingNote_->adjustSize();
        // Centred each time, because the preview box changes with the main window's proportions.
        readingNote_->move((colourPreview_->width() - readingNote_->width()) / 2,
                           (colourPreview_->height() - readingNote_->height()) / 2);
        readingNote_->raise();
    }
    readingNote_->setVisible(reading);
    // The picture last shown waits behind the note; a refused file brings it back.
    picturePreview_->setVisible(!reading && edited_.Mode != WallpaperSetting::OneColour);
    setPreviewCursor();
}

void WallpaperChooser::loadPreviewPicture(const QString &path)
{
    // The picture is read at the size the preview shows it, which its natural
    // size gives; both are learnt beside the windows.
    appliedWhileRead_.clear();
    const QSize client = main_.clientArea()->viewport()->size();
    const QSize box = colourPreview_->size();
    // client and box are captured by value because the reading runs beside the windows.
    previewReading_->start(path, [path, client, box](const BackgroundPictureReading::ReadFunction &read) {
        const QSize natural = PictureReader::naturalSize(path);
        if (natural.isValid())
            return read(path, previewSize(natural, box, client));
        // A format that tells its size only once decoded.
        const QImage picture = read(path, QSize());
        return picture.isNull() ? picture
                                : picture.scaled(previewSize(picture.size(), box, client), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
    });
    showReadingNote(true);
}

void WallpaperChooser::previewPictureRead(const QString &path, const QImage &picture)
{
    // edited_.PicturePath changes only when a picture arrives, so it always names the last picture
    // shown.
    showReadingNote(false);
    if (picture.isNull()) {
        // The path goes back to the picture still shown, so that both, and
        // what "Εφαρμογή" applies, name the same file.
        pathLabel_->setText(shownPath_);
        if (path != appliedWhileRead_)
            refusePicture(platform());
        return;
    }
    // The picture already has its preview size, because the reading lambda produced it at that
    // size.
    picturePreview_->setGeometry(QRect(QPoint(0, 0), picture.size()));
    picturePreview_->setPixmap(QPixmap::fromImage(picture));
    picturePreview_->show();
    shownPath_ = path;
    edited_.PicturePath.set(path);
}

void WallpaperChooser::pickColour()
{
    // The colour that is edited depends on the mode. Built-in mode has none, and cancelling or
    // choosing the same colour changes nothing.
    quint32 *colour = edited_.Mode == WallpaperSetting::OneColour     ? &edited_.Colour
                      : edited_.Mode == WallpaperSetting::PictureFile ? &edited_.Background
                                                                      : nullptr;
    if (!colour)
        return;
    const std::optional<quint32> chosen = platform().fileDialogs->chooseColour(*colour);
    if (chosen && *chosen != *colour) {
        *colour = *chosen;
        setPreviewColour(*colour);
    }
}

void WallpaperChooser::applyWallpaper()
{
    WallpaperSetting applied = edited_;
    if (applied.Mode == WallpaperSetting::PictureFile) {
        // The label can name a file still being read, which edited_.PicturePath does not hold yet.
        applied.PicturePath.set(pathLabel_->text());
        if (readingPreview())
            appliedWhileRead_ = pathLabel_->text();
    }
    // A picture that cannot be loaded is refused before anything changes.
    // It is read beside the windows, and the chooser may be gone when it
    // arrives: what follows belongs to the main window.
    MainWindow &main = main_;
    const QPointer<WallpaperChooser> chooser(this);
    main.paintWallpaper(applied, [&main, chooser, applied](bool painted) {
        AppContext &context = main.context();
        if (!painted) {
            refusePicture(context.platform);
            return;
        }
        // The state and the autoload file change only after a successful paint.
        context.state.Wallpaper = applied;
        main.writeAutoloadFile();
        // The frame is minimised only if the chooser still exists.
        if (QWidget *frame = chooser ? chooser->parentWidget() : nullptr)
            frame->showMinimized();
    });
}

bool WallpaperChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == colourPreview_) {
        // The press and the double-click are both consumed. A double-click picks a colour once
        // more, then applies and closes.
        if (event->type() == QEvent::MouseButtonPress) {
            pickColour();
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            pickColour();
            applyWallpaper();
            close();
            return true;
        }
    }
    return DataWindow::eventFilter(watched, event);
}

} // namespace kelvarino
