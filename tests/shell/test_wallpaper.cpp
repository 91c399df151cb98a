/*
 * Tests that drive the wallpaper chooser and the main window through a ShellFixture: choosing one
 * colour, previewing and applying picture files and metafiles, refusing files that hold no
 * picture, and reading the stored picture in the background at start-up. The helpers put bitmaps,
 * broken files or hand-built metafile bytes in the fixture's folder, or store a picture wallpaper
 * in the autoload file before start-up. A test that creates a HeldPictureReading sees each
 * background reading as a request carrying a file name and a size. The test then ends each reading
 * with a colour, or with an invalid colour to refuse it, so the order in which answers arrive is
 * fixed. Messages, colour answers and help topics go through the fixture's doubles, and the tests
 * check them after each step.
 */
#include "support_heldpicturereading.h"
#include "support_shellfixture.h"

#include "core/autoloadfile.h"
#include "pictures/picturereader.h"
#include "shell/backgroundpicturereading.h"
#include "shell/wallpaperarea.h"
#include "shell/wallpaperchooser.h"
#include "shell/wallpaperreadingmark.h"
#include "testprogram.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QtEndian>

using namespace kelvarino;

namespace test_wallpaper {

namespace {

// The window gets a fixed size and is shown before the command, so its client area has a real size
// to compare previews against. The result is null when there is no child window or the first one
// is not a chooser.
WallpaperChooser *openChooser(ShellFixture &f)
{
    f.window->resize(1000, 700);
    f.window->show();
    f.window->runCommand(QStringLiteral("wallpaper"));
    return dynamic_cast<WallpaperChooser *>(f.window->childWindows().value(0));
}

QString writePicture(ShellFixture &f, const QString &name, QColor colour)
{
    // A 40 x 30 picture of one colour, saved in the format its file name's suffix picks. The path
    // is returned even if saving fails.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = f.dir.filePath(name);
    picture.save(path);
    return path;
}

// A file named like a picture that holds none.
QString writeBrokenPicture(ShellFixture &f)
{
    // The path is returned even if the file cannot be opened.
    const QString path = f.dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a picture");
    return path;
}

// A placeable Windows metafile of 1000 x 500 units at 1000 units an inch
// (96 x 48 pixels at the reading resolution): its left half a rectangle filled
// with `colour`, drawn without a border; the right half is never drawn.
QByteArray metafileWithLeftHalf(QColor colour)
{
    // Records are sequences of 16-bit little-endian words. Each record holds its size in words as
    // a 32-bit value, low word first, then the function number and then the parameters. For
    // example, Rectangle has 4 parameters and so takes 3 + 4 = 7 words.
    QByteArray records;
    const auto word = [&records](int value) {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        records.append(bytes, 2);
    };
    const auto record = [&](int function, std::initializer_list<int> params) {
        const int words = 3 + int(params.size());
        word(words & 0xFFFF);
        word(words >> 16);
        word(function);
        for (int p : params)
            word(p);
    };
    // Red is in the low byte and blue in the third, and the value is split into two words for the
    // brush record. For MetafileColour that is 200 | 40 << 8 | 90 << 16, which gives a low word of
    // 10440 and a high word of 90.
    const int bgr = colour.red() | colour.green() << 8 | colour.blue() << 16;
    record(0x020B, {0, 0});                             // SetWindowOrg (y, x)
    record(0x020C, {500, 1000});                        // SetWindowExt (y, x)
    record(0x02FC, {0, bgr & 0xFFFF, bgr >> 16, 0});    // CreateBrushIndirect: solid, colour
    record(0x012D, {0});                                // SelectObject 0 (the brush)
    record(0x02FA, {5, 0, 0, 0, 0});                    // CreatePenIndirect: no pen
    record(0x012D, {1});                                // SelectObject 1 (the pen)
    record(0x041B, {500, 500, 0, 0});                   // Rectangle (bottom, right, top, left)
    record(0x0000, {});                                 // end of file

    QByteArray file;
    // Writes the low `size` bytes of `value` in little-endian order; `size` can be at most 4, the
    // width of the buffer.
    const auto put = [&file](quint64 value, int size) {
        char bytes[4];
        qToLittleEndian<quint32>(quint32(value), bytes);
        file.append(bytes, size);
    };
    // Placeable header: key, handle, bounding box, units an inch, reserved,
    // then the checksum, the XOR of the ten words before it.
    put(0x9AC6CDD7, 4);
    // The handle, then left, top, right and bottom, then units an inch. 1000 units at 1000 an inch
    // is one inch across, half an inch high.
    for (int v : {0, 0, 0, 1000, 500, 1000})
        put(quint64(v), 2);
    put(0, 4);
    quint16 checksum = 0;
    // The ten words are the key (2), handle (1), box (4), units (1) and reserved (2), 20 bytes in
    // all. With the checksum the placeable header is 22 bytes, which is why mid(22) leaves the
    // bare metafile.
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(file.constData() + i);
    put(checksum, 2);
    // Standard header: in memory, 9 words, version 3, size in words, two
    // objects, the largest record (8 words), no parameters.
    put(1, 2);
    put(9, 2);
    put(0x0300, 2);
    // The record words are 5 + 5 + 7 + 4 + 8 + 4 + 7 + 3 = 43, so the file size is 9 + 86 / 2 = 52
    // words. The standard header is 18 bytes, so both headers together end at byte 40.
    put(quint64(9 + records.size() / 2), 4);
    put(2, 2);
    put(8, 4);
    put(0, 2);
    return file + records;
}

QString writeFile(ShellFixture &f, const QString &name, const QByteArray &bytes)
{
    // Writes the bytes as given, unchecked, for rows that need files that hold no picture or are
    // cut short.
    const QString path = f.dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// One colour serves both to draw the metafile and to check its pixels.
const QColor MetafileColour(200, 40, 90);

// Stores a picture file as the wallpaper, on a background of RGB(1, 2, 3).
void storePictureWallpaper(ShellFixture &f, const QString &path)
{
    // Only the program folder and the wallpaper are set, enough for a later finishStartUp to find
    // the setting. A failed QVERIFY here returns from this helper only, and the calling test goes
    // on.
    AppState saved;
    saved.ProgramFolder = f.programFolder();
    saved.Wallpaper.Mode = WallpaperSetting::PictureFile;
    saved.Wallpaper.PicturePath.set(path);
    saved.Wallpaper.Background = Rgb(1, 2, 3);
    QVERIFY(SaveAutoloadFile(saved));
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestWallpaper : public QObject
{
    Q_OBJECT

private slots:
    // The colour answer is queued before pickColour, because the dialog double answers from that
    // list. The stored file is then read back into a fresh AppState to prove the colour was saved.
    void oneColourIsAppliedAndStored()
    {
        ShellFixture f;
        WallpaperChooser *chooser = openChooser(f);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Επιλογή ταπετσαρίας"));
        chooser->chooseMode(WallpaperSetting::OneColour);
        f.doubles.fileDialogs.colourAnswers = {Rgb(10, 20, 30)};
        chooser->pickColour();
        // Nothing changes before "Εφαρμογή".
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
        chooser->applyWallpaper();
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::OneColour));
        QCOMPARE(f.state.Wallpaper.Colour, Rgb(10, 20, 30));
        QCOMPARE(f.window->clientArea()->backgroundColour(), QColor(10, 20, 30));
        QVERIFY(f.window->clientArea()->picture().isNull());

        AppState stored;
        stored.ProgramFolder = f.programFolder();
        QVERIFY(LoadAutoloadFile(stored));
        QCOMPARE(stored.Wallpaper.Colour, Rgb(10, 20, 30));
    }

    void aPictureFileIsPreviewedAndStretchedOverTheWindow()
    {
        ShellFixture f;
        const QString path = writePicture(f, QStringLiteral("sea.jpg"), Qt::blue);
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        // The list starts in the fixture's folder and holds only the one picture written there.
        QCOMPARE(chooser->folder(), QDir(f.dir.path()).canonicalPath());
        QCOMPARE(chooser->fileList()->count(), 1);
        chooser->previewFile(QStringLiteral("sea.jpg"));
        // QTRY because the preview is read in the background; the check waits until the pixmap
        // arrives.
        QTRY_VERIFY(!chooser->previewImage()->pixmap().isNull());
        QVERIFY(chooser->previewImage()->width() < chooser->preview()->width());
        chooser->applyWallpaper();
        QTRY_COMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::PictureFile));
        QCOMPARE(QFileInfo(f.state.Wallpaper.PicturePath.trimmed()).canonicalFilePath(),
                 QFileInfo(path).canonicalFilePath());
        // Wider than the file's 40 pixels, since the applied picture is stretched over the window.
        QVERIFY(f.window->clientArea()->picture().width() > 40);

        // Reopened, the chooser finds the stored file again.
        f.window->childWindows().first()->close();
        // openChooser takes the first child window, so the old chooser must be gone before it is
        // opened again.
        QTRY_COMPARE(f.window->childWindows().size(), 0);
        WallpaperChooser *again = openChooser(f);
        QCOMPARE(again->fileList()->currentItem()->text(), QStringLiteral("sea.jpg"));
    }

    void theFileListPreviewsTheFileChosenByMouseOrKeys()
    {
        ShellFixture f;
        writePicture(f, QStringLiteral("a.bmp"), Qt::red);
        writePicture(f, QStringLiteral("b.bmp"), Qt::blue);
        // The broken file is named like a picture, so it is listed with the other two, making
        // three.
        writeBrokenPicture(f);
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        QListWidget *files = chooser->fileList();
        QCOMPARE(files->count(), 3);
        // Samples the centre pixel; an invalid colour stands for no pixmap at all.
        const auto previewed = [chooser] {
            const QImage shown = chooser->previewImage()->pixmap().toImage();
            return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
        };
        const auto shownPath = [chooser] { return QFileInfo(chooser->pathLabel()->text()).fileName(); };
        // qWaitFor gives false if the reading has not ended before its timeout, hence the QVERIFY
        // around each call.
        const auto read = [chooser] { return QTest::qWaitFor([chooser] { return !chooser->readingPreview(); }); };

        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
        QVERIFY(read());
        QCOMPARE(shownPath(), QStringLiteral("a.bmp"));
        QCOMPARE(previewed(), QColor(Qt::red));
        QTest::keyClick(files, Qt::Key_Down);
        QVERIFY(read());
        QCOMPARE(shownPath(), QStringLiteral("b.bmp"));
        QCOMPARE(previewed(), QColor(Qt::blue));
        // The edited setting follows the keys, not just the preview.
        QCOMPARE(QFileInfo(chooser->editedWallpaper().PicturePath.trimmed()).fileName(), QStringLiteral("b.bmp"));
        QTest::keyClick(files, Qt::Key_Up);
        QVERIFY(read());
        QCOMPARE(shownPath(), QStringLiteral("a.bmp"));
        QCOMPARE(previewed(), QColor(Qt::red));
        QVERIFY(f.doubles.messages.shown.isEmpty());

        // Another file type fills the list anew and chooses nothing: the
        // preview stays as it was.
        chooser->fileTypes()->setCurrentIndex(2);
        QCOMPARE(files->count(), 0);
        QCOMPARE(shownPath(), QStringLiteral("a.bmp"));
        QCOMPARE(previewed(), QColor(Qt::red));

        // In the list filled anew the first key chooses the first file; a
        // file the keys reach that holds no picture is refused once, and the
        // preview and the path under it stay with the picture last shown.
        chooser->fileTypes()->setCurrentIndex(0);
        QTest::keyClick(files, Qt::Key_End);
        QVERIFY(read());
        QCOMPARE(shownPath(), QStringLiteral("a.bmp"));
        // The second End reaches the broken file at the list's end and gets the single refusal
        // counted below.
        QTest::keyClick(files, Qt::Key_End);
        QVERIFY(read());
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(shownPath(), QStringLiteral("a.bmp"));
        QCOMPARE(previewed(), QColor(Qt::red));
        QVERIFY(chooser->previewImage()->isVisible());
        QCOMPARE(QFileInfo(chooser->editedWallpaper().PicturePath.trimmed()).fileName(), QStringLiteral("a.bmp"));
        chooser->applyWallpaper();
        QTRY_COMPARE(QFileInfo(f.state.Wallpaper.PicturePath.trimmed()).fileName(), QStringLiteral("a.bmp"));
        // Applying the picture still shown raises no further message.
        QCOMPARE(f.doubles.messages.shown.size(), 1);
    }

    void aMetafileIsDrawnAtTheSizeAsked_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        // An empty QSize asks for the natural size: one inch by half an inch, 96 x 48.
        QTest::newRow("natural size") << QSize() << QSize(96, 48);
        QTest::newRow("stretched") << QSize(400, 300) << QSize(400, 300);
    }

    void aMetafileIsDrawnAtTheSizeAsked()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        const QImage picture = PictureReader::readMetafile(metafileWithLeftHalf(MetafileColour), asked);
        QCOMPARE(picture.size(), expected);
        const int w = expected.width(), h = expected.height();
        // The quarter-width point lies in the drawn left half, for example (100, 150) at 400 x
        // 300. Pixel (2, 2) shows the fill reaching the corner, as no pen outlines it. Three
        // quarters across lies in the undrawn right half.
        QCOMPARE(picture.pixelColor(w / 4, h / 2), MetafileColour);
        QCOMPARE(picture.pixelColor(2, 2), MetafileColour);
        QVERIFY(picture.pixelColor(3 * w / 4, h / 2) != MetafileColour);
    }

    void theNaturalSizeIsTheSizeAReadingGives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("expected");
        const QByteArray metafile = metafileWithLeftHalf(MetafileColour);
        QTest::newRow("placeable metafile") << metafile << QStringLiteral("plan.wmf") << QSize(96, 48);
        // Without its placeable header the file is framed by its records.
        const QByteArray bare = metafile.mid(22);
        QTest::newRow("metafile without a frame") << bare << QStringLiteral("bare.wmf")
                                                  << PictureReader::readMetafile(bare).size();
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        QTest::newRow("bitmap") << bmp << QStringLiteral("a.bmp") << QSize(40, 30);
        QTest::newRow("not a picture") << QByteArray("not a picture") << QStringLiteral("broken.jpg") << QSize();
        // 30 bytes stops 8 bytes into the standard header, which runs from byte 22 to byte 40.
        QTest::newRow("metafile cut in its header") << metafile.left(30) << QStringLiteral("short.wmf") << QSize();
    }

    void theNaturalSizeIsTheSizeAReadingGives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QSize, expected);
        ShellFixture f;
        const QString path = writeFile(f, name, bytes);
        QCOMPARE(PictureReader::naturalSize(path), expected);
        // A refused reading gives a null image, whose size is 0 x 0 rather than the invalid QSize
        // that naturalSize returns.
        QCOMPARE(PictureReader::read(path).size(), expected.isValid() ? expected : QSize(0, 0));
    }

    void aMetafileIsPreviewedAppliedAndPaintedAtStartUp()
    {
        ShellFixture f;
        writeFile(f, QStringLiteral("plan.wmf"), metafileWithLeftHalf(MetafileColour));
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        chooser->previewFile(QStringLiteral("plan.wmf"));
        QTRY_VERIFY(!chooser->readingPreview());
        QVERIFY(f.doubles.messages.shown.isEmpty());
        // Drawn at the size it is shown: the metafile's proportion of 96 x 48
        // pixels to the main window's client area.
        const QImage preview = chooser->previewImage()->pixmap().toImage();
        // The preview is scaled by preview box over client viewport in each direction, with
        // integer division. For example, a box 200 wide over a viewport 800 wide gives 200 * 96 /
        // 800 = 24 pixels.
        const QSize client = f.window->clientArea()->viewport()->size();
        QCOMPARE(preview.size(), QSize(chooser->preview()->width() * 96 / client.width(),
                                       chooser->preview()->height() * 48 / client.height()));
        QCOMPARE(chooser->previewImage()->size(), preview.size());
        QCOMPARE(preview.pixelColor(preview.width() / 4, preview.height() / 2), MetafileColour);
        chooser->applyWallpaper();
        QTRY_VERIFY(!f.window->readingWallpaper());
        QVERIFY(f.doubles.messages.shown.isEmpty());
        const QImage applied = f.window->clientArea()->picture();
        QVERIFY(applied.width() > 96);
        QCOMPARE(applied.pixelColor(applied.width() / 4, applied.height() / 2), MetafileColour);
        QVERIFY(applied.pixelColor(3 * applied.width() / 4, applied.height() / 2) != MetafileColour);

        // The next start reads the stored setting and paints the metafile again.
        ShellFixture next;
        // The second fixture shares the first one's program folder, so its start-up finds the
        // autoload file written by applying.
        next.state.ProgramFolder = f.programFolder();
        next.window->finishStartUp();
        QTRY_VERIFY(!next.window->readingWallpaper());
        QCOMPARE(next.state.Wallpaper.Mode, qint16(WallpaperSetting::PictureFile));
        const QImage restarted = next.window->clientArea()->picture();
        QCOMPARE(restarted.pixelColor(restarted.width() / 4, restarted.height() / 2), MetafileColour);
        QVERIFY(next.doubles.messages.shown.isEmpty());
    }

    void aPictureThatCannotBeReadKeepsTheWallpaper_data()
    {
        const QByteArray metafile = metafileWithLeftHalf(MetafileColour);
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QStringLiteral("broken.jpg") << QByteArray("not a picture");
        // Dropping the last 20 bytes removes exactly the Rectangle (14 bytes) and end-of-file (6
        // bytes) records.
        QTest::newRow("metafile cut in its records") << QStringLiteral("cut.wmf") << metafile.left(metafile.size() - 20);
        QTest::newRow("metafile cut in its header") << QStringLiteral("short.wmf") << metafile.left(30);
        // The first 40 bytes are the two complete headers; the 64 bytes after them fit no record
        // layout.
        QByteArray scrambled = metafile.left(40);
        for (int i = 0; i < 64; ++i)
            scrambled.append(char(0xA5 ^ (i * 37)));
        QTest::newRow("metafile header, then garbage") << QStringLiteral("garbage.wmf") << scrambled;
        QTest::newRow("garbage named .wmf") << QStringLiteral("noise.wmf") << QByteArray(200, '\x5a');
    }

    void aPictureThatCannotBeReadKeepsTheWallpaper()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        ShellFixture f;
        writeFile(f, name, bytes);
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        chooser->previewFile(name);
        // The first message comes from the preview; the second, below, comes from applying the
        // same file.
        QTRY_COMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(f.doubles.messages.shown.first().title, QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου εικόνας"));
        QCOMPARE(f.doubles.messages.shown.first().text,
                 QStringLiteral("Δεν υποστηρίζεται το αρχείο αυτό από την εφαρμογή."));
        QVERIFY(chooser->editedWallpaper().PicturePath.isBlank());
        // No picture was shown before: the preview shows none, and no path.
        QVERIFY(chooser->pathLabel()->text().isEmpty());
        QVERIFY(chooser->previewImage()->pixmap().isNull());
        chooser->applyWallpaper();
        QTRY_COMPARE(f.doubles.messages.shown.size(), 2);
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
        // Nothing was applied, so no autoload file was ever written.
        QVERIFY(!QFile::exists(AutoloadFilePath(f.programFolder())));
    }

    void anUnreadablePictureAtStartUpGivesTheBuiltInOne()
    {
        ShellFixture f;
        // The stored path names a file that holds no picture; start-up falls back silently, with
        // no message.
        storePictureWallpaper(f, writeBrokenPicture(f));
        f.window->finishStartUp();
        QTRY_COMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
        QVERIFY(!f.window->clientArea()->picture().isNull());
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void theStartUpTakesInputWhileTheStoredPictureIsRead_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("the picture arrives") << true;
        QTest::newRow("the picture is refused") << false;
    }

    void theStartUpTakesInputWhileTheStoredPictureIsRead()
    {
        QFETCH(bool, readable);
        ShellFixture f;
        // Created before finishStartUp, so the start-up reading is held until the test releases
        // it.
        HeldPictureReading held;
        storePictureWallpaper(f, writePicture(f, QStringLiteral("wall.bmp"), Qt::blue));
        f.window->finishStartUp();

        // The window is idle on the setting's background, the reading marked.
        QVERIFY(f.window->readingWallpaper());
        QVERIFY(f.window->clientArea()->picture().isNull());
        QCOMPARE(f.window->clientArea()->backgroundColour(), QColor(1, 2, 3));
        // While the picture is read, the mark stays in the program folder; it goes once the
        // reading ends, whatever its outcome.
        const WallpaperReadingMark mark(f.programFolder());
        QVERIFY(mark.leftBehind());
        // And it takes its commands.
        f.window->menuAction(QStringLiteral("helpOnHelp"))->trigger();
        // The menu command runs while the reading is still held, which shows input is not blocked.
        QCOMPARE(f.doubles.help.topics, QList<int>{15});

        // The picture is asked for at the size the window shows it, not its own.
        QTRY_COMPARE(held.requests().size(), 1);
        const QSize asked = held.requests().first().size;
        QVERIFY(asked.width() > 40);
        // An invalid colour makes the held reading a refusal.
        held.release(QStringLiteral("wall.bmp"), readable ? QColor(Qt::blue) : QColor());
        QTRY_VERIFY(!f.window->readingWallpaper());
        QVERIFY(!mark.leftBehind());
        const QImage shown = f.window->clientArea()->picture();
        if (readable) {
            QCOMPARE(shown.size(), asked);
            QCOMPARE(shown.pixelColor(asked.width() / 2, asked.height() / 2), QColor(Qt::blue));
            QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::PictureFile));
        } else {
            // The built-in picture, as for any picture that cannot be read.
            QVERIFY(!shown.isNull());
            QCOMPARE(f.window->clientArea()->backgroundColour(), QColor(0, 128, 128));
            QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
        }
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void thePreviewBeingReadSaysSoAndOnlyTheFileShownLastIsAnswered()
    {
        ShellFixture f;
        // Every preview reading below is held until released by name.
        HeldPictureReading held;
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"})
            writePicture(f, QString::fromLatin1(name), Qt::white);
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        chooser->previewFile(QStringLiteral("a.bmp"));
        // The note shows as soon as a preview is asked for, before any reading ends.
        QVERIFY(chooser->readingNote()->isVisible());
        QCOMPARE(chooser->readingNote()->text(), QStringLiteral("Διαβάζεται η εικόνα…"));

        // The file chosen last meanwhile is the one shown. It is read once the
        // first reading has ended, whose answer is dropped; a file passed
        // over while waiting is never read.
        QTRY_COMPARE(held.requests().size(), 1);
        chooser->previewFile(QStringLiteral("b.bmp"));
        chooser->previewFile(QStringLiteral("c.bmp"));
        // The path label follows the latest choice at once, before its picture is read.
        QCOMPARE(QFileInfo(chooser->pathLabel()->text()).fileName(), QStringLiteral("c.bmp"));
        held.release(QStringLiteral("a.bmp"), Qt::red);
        QTRY_COMPARE(held.requests().size(), 2);
        QCOMPARE(held.requests().last().fileName, QStringLiteral("c.bmp"));
        QVERIFY(chooser->readingNote()->isVisible());
        // The answer for a.bmp was dropped, so the preview stays empty while c.bmp is read.
        QVERIFY(chooser->previewImage()->pixmap().isNull());
        held.release(QStringLiteral("c.bmp"), Qt::blue);
        QTRY_VERIFY(!chooser->readingPreview());
        QVERIFY(!chooser->readingNote()->isVisible());
        const QImage previewed = chooser->previewImage()->pixmap().toImage();
        QCOMPARE(previewed.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(QFileInfo(chooser->pathLabel()->text()).fileName(), QStringLiteral("c.bmp"));
        QCOMPARE(QFileInfo(chooser->editedWallpaper().PicturePath.trimmed()).fileName(), QStringLiteral("c.bmp"));
        // Read at the size the preview shows it: 40 x 30 in the proportion
        // of the preview box to the main window.
        const QSize client = f.window->clientArea()->viewport()->size();
        // For example, a 200 wide box over an 800 wide viewport gives 200 * 40 / 800 = 10 pixels.
        const QSize shown(chooser->preview()->width() * 40 / client.width(),
                          chooser->preview()->height() * 30 / client.height());
        QCOMPARE(previewed.size(), shown);
        // Each request, the dropped one for a.bmp included, asked for the preview's size.
        for (const HeldPictureReading::Request &request : held.requests())
            QCOMPARE(request.size, shown);

        // Closed while a file is read: its answer, a refusal here, tells nobody.
        chooser->previewFile(QStringLiteral("d.bmp"));
        QTRY_COMPARE(held.requests().size(), 3);
        chooser->close();
        QTRY_COMPARE(f.window->childWindows().size(), 0);
        held.release(QStringLiteral("d.bmp"), QColor());
        // Waiting until no reading is unfinished and then processing events lets any queued answer
        // arrive before the check that nobody was told.
        QTRY_COMPARE(BackgroundPictureReading::unfinished(), 0);
        QCoreApplication::processEvents();
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));
    }

    // "Εφαρμογή" on a file whose preview is still read: the file is refused
    // once, by the applying, whichever reading ends first.
    void aFileAppliedWhileItsPreviewIsReadIsRefusedOnce()
    {
        ShellFixture f;
        HeldPictureReading held;
        writePicture(f, QStringLiteral("a.bmp"), Qt::white);
        WallpaperChooser *chooser = openChooser(f);
        chooser->chooseMode(WallpaperSetting::PictureFile);
        chooser->previewFile(QStringLiteral("a.bmp"));
        // The first request is the preview's; the third request awaited further down shows
        // applying asked for a reading of its own.
        QTRY_COMPARE(held.requests().size(), 1);
        chooser->applyWallpaper();
        held.release(QStringLiteral("a.bmp"), QColor());
        QTRY_COMPARE(BackgroundPictureReading::unfinished(), 0);
        QTRY_VERIFY(!chooser->readingPreview());
        // Lets any answer still queued arrive, so a second message would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(f.doubles.messages.shown.first().title, QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου εικόνας"));
        QCOMPARE(f.state.Wallpaper.Mode, qint16(WallpaperSetting::BuiltInPicture));

        // The next file previewed and refused is told again.
        chooser->previewFile(QStringLiteral("a.bmp"));
        // The count is three: the preview, the applying, and this new preview.
        QTRY_COMPARE(held.requests().size(), 3);
        held.release(QStringLiteral("a.bmp"), QColor());
        QTRY_COMPARE(f.doubles.messages.shown.size(), 2);
    }

    void theEndDoesNotWaitForAPictureBeingRead()
    {
        ShellFixture f;
        HeldPictureReading held;
        storePictureWallpaper(f, writePicture(f, QStringLiteral("wall.bmp"), Qt::blue));
        f.window->finishStartUp();
        QVERIFY(f.window->readingWallpaper());
        // The window is ended and destroyed while its start-up reading is still held.
        f.window->endProgram();
        f.window.reset();
        // The reading goes on beside, held; it stopped nothing, so its mark
        // goes and the next start reads the picture again.
        QCOMPARE(BackgroundPictureReading::unfinished(), 1);
        // The mark is gone although the reading goes on, so the next start reads the picture
        // again.
        QVERIFY(!WallpaperReadingMark(f.programFolder()).leftBehind());
        held.release(QStringLiteral("wall.bmp"), Qt::blue);
        QTRY_COMPARE(BackgroundPictureReading::unfinished(), 0);
        // The late answer is delivered with no window left to receive it, and the test must end
        // without fault.
        QCoreApplication::processEvents();
    }
};

KV_TEST_MAIN(TestWallpaper)

} // namespace test_wallpaper
#include "test_wallpaper.moc"
