/*
 * Drives the shell's save and save-as commands through a ShellFixture, whose test doubles record
 * message boxes and file-dialog requests and play back queued answers. Each test builds a fresh
 * fixture and sets the work and the DataChanged flag in its state. It then runs a command or calls
 * saveDataFile or saveDataFileAs on the window. Finally it checks the files on disk, the messages
 * shown, the window title, the recent-file menu and the DataChanged and EndAfterSave flags. The
 * helpers open a named work with unsaved changes and let another writer change its file, so the
 * tests can check that a save asks before writing over bytes it neither read nor wrote.
 */
#include "support_shellfixture.h"

#include "core/datafile.h"
#include "shell/saveoperations.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvarino;

namespace test_saving {

namespace {

// Where the building's identifier starts in a data file: after the magic, the
// password and the five stored category labels.
constexpr int WorkIdOffset = 20 + 8 + 5 * 30 + 1;

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty file compare the same here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A named work with unsaved changes.
QString openChangedWork(ShellFixture &f, const QString &folder = {})
{
    // The work is written through the fixture, into folder when one is given, and then opened as a
    // command-line file so that the program records it as its current file and reads its bytes.
    const QString path = f.writeWork(QStringLiteral("work.s43"), 2, 1, {}, folder);
    // CommandLinePath has to be set before OpenCommandLineFile, which takes the path from the
    // state.
    f.state.CommandLinePath = path;
    f.window->files().OpenCommandLineFile();
    // A new identifier makes the next save's bytes differ from the file's, so a test can tell by
    // the contents whether anything was written.
    f.state.Building.BuildingId.set(QStringLiteral("Αλλαγμένο"));
    f.state.DataChanged = true;
    return path;
}

// What the save writes for the work as it stands.
QByteArray ourBytes(const ShellFixture &f)
{
    // Serializes the current state with the same building, password and font the save uses, so a
    // file's bytes can be compared with what a save would have written.
    return WriteDataFile(f.state.Building, f.state.AccessPassword, f.state.PreferredFont);
}

// The three ways the file can change under an open work: it grows, one byte changes with size and
// times kept, or another program instance saves it.
enum class OtherWriter { WritesMore, SameSizeAndTime, SecondCopy };

// Another writer changes the file. With SameSizeAndTime only a byte of the
// building's identifier differs and the time is put back to the nanosecond,
// so that only the bytes tell.
void changeBehindTheProgram(const QString &path, OtherWriter how)
{
    // The times are taken before writing so that SameSizeAndTime can restore them afterwards.
    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
    QByteArray bytes = contents(path);
    // WritesMore appends a whole second serialized work, so the size changes. The other cases flip
    // one identifier byte: any byte other than 'X' becomes 'X', and 'X' becomes 'Y', so the byte
    // always differs from before.
    if (how == OtherWriter::WritesMore)
        bytes.append(WriteDataFile(ShellFixture::work(3, 3), FixedText<8>(), QString()));
    else
        bytes[WorkIdOffset] = bytes[WorkIdOffset] == 'X' ? 'Y' : 'X';
    // Opening with WriteOnly truncates, so the file holds exactly the new bytes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing before utimensat matters: a flush after the times are restored would move the
    // modification time again.
    file.close();
    if (how == OtherWriter::SameSizeAndTime) {
        // Restores both access and modification time to the nanosecond, so neither size nor time
        // can reveal the change.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
}

} // namespace

// Each private slot is one test case, and every case builds its own ShellFixture, so no state
// carries from one case to the next.
class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    // A default fixture holds an unchanged work, so save only shows one information message and
    // never reaches the save dialog.
    void anUnchangedWorkIsNotWritten()
    {
        ShellFixture f;
        f.window->runCommand(QStringLiteral("save"));
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        const MessageRequest &message = f.doubles.messages.shown.first();
        QCOMPARE(message.title, QStringLiteral("Αποθήκευση των δεδομένων σας σε αρχείο"));
        QCOMPARE(message.text, QStringLiteral("Τα δεδομένα σας δεν έχουν αλλάξει από την τελευταία φορά που τα "
                                              "αποθηκεύσατε. Δεν θα προχωρήσουμε με την αποθήκευση των δεδομένων."));
        QCOMPARE(message.icon, MessageIcon::Information);
        QVERIFY(f.doubles.fileDialogs.saveRequests.isEmpty());
    }

    // Setting only the identifier leaves the work with no flats or persons, which makes save ask
    // first; the question's default answer is No.
    void anEmptyChangedWorkAsksWithNoPreselected()
    {
        ShellFixture f;
        f.state.Building.BuildingId.set(QStringLiteral("Μόνο αναγνωριστικό"));
        f.state.DataChanged = true;
        f.window->runCommand(QStringLiteral("save"));
        const MessageRequest &question = f.doubles.messages.shown.first();
        QCOMPARE(question.title, QStringLiteral("Αποθήκευση των δεδομένων σε αρχείο"));
        QCOMPARE(question.text, SaveOperations::emptyWorkText());
        QVERIFY(question.text.startsWith(QStringLiteral("Δεν έχετε ορίσει διαμερίσατα ή εμπλεκόμενα πρόσωπα. \n\n")));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        // No (the preselected answer) writes nothing and asks for no file name.
        QVERIFY(f.doubles.fileDialogs.saveRequests.isEmpty());
        // The flag stays set because nothing was written, and the fixture folder holds no data
        // file afterwards.
        QVERIFY(f.state.DataChanged);
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.s43")}).size(), 0);
    }

    // A new work has no file name, so save goes through the save dialog, whose double returns the
    // queued target path.
    void aNewWorkIsSavedThroughTheSaveDialog()
    {
        ShellFixture f;
        f.state.Building = ShellFixture::work(1, 1);
        f.state.DataChanged = true;
        const QString target = f.dir.filePath(QStringLiteral("νέο.s43"));
        f.doubles.fileDialogs.saveAnswers = {target};
        f.window->runCommand(QStringLiteral("save"));
        const FileDialogRequest &asked = f.doubles.fileDialogs.saveRequests.first();
        QCOMPARE(asked.title, QStringLiteral("Αποθήκευση των δεδομένων σε αρχείο"));
        QCOMPARE(asked.defaultSuffix, QStringLiteral("s43"));
        QVERIFY(QFile::exists(target));
        // A successful write clears DataChanged, puts the file name in the caption and puts the
        // path at the head of the recent-file menu.
        QVERIFY(!f.state.DataChanged);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - νέο.s43"));
        QCOMPARE(f.window->menuAction(QStringLiteral("recentFile(0)"))->text(), target);
    }

    // Save as skips the unchanged-work check: the default fixture is unchanged, yet the file is
    // written and no message appears.
    void saveAsWritesEvenAnUnchangedWork()
    {
        ShellFixture f;
        const QString target = f.dir.filePath(QStringLiteral("copy.s43"));
        f.doubles.fileDialogs.saveAnswers = {target};
        f.window->runCommand(QStringLiteral("saveAs"));
        QVERIFY(QFile::exists(target));
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    // Save on an opened work writes straight into its own file: the contents change, the caption
    // keeps the name and no dialog or message appears.
    void saveWritesIntoTheCurrentFileAndKeepsTheCaption()
    {
        ShellFixture f;
        const QString path = openChangedWork(f);
        const QByteArray before = contents(path);
        f.window->runCommand(QStringLiteral("save"));
        QVERIFY(contents(path) != before);
        QVERIFY(!f.state.DataChanged);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - work.s43"));
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    // The folder is removed after the work is opened, so the write fails; the single critical
    // message is shown and DataChanged stays set, so the changes are not lost.
    void aFolderThatIsGoneKeepsTheWorkUnsaved()
    {
        ShellFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("medium")));
        const QString folder = f.dir.filePath(QStringLiteral("medium"));
        openChangedWork(f, folder);
        QVERIFY(QDir(folder).removeRecursively());
        f.window->runCommand(QStringLiteral("save"));
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        const MessageRequest &message = f.doubles.messages.shown.first();
        QCOMPARE(message.title, QStringLiteral("Αποθήκευση δεδομένων σε αρχείο"));
        QCOMPARE(message.text, QStringLiteral("Η αποθήκευση των δεδομένων σας σε αρχείο απέτυχε. Μάλλον, το μέσον "
                                              "στο οποίο θέλετε να εγγράψετε δεν είναι διαθέσιμο ή δεν επιτρέπει "
                                              "εγγραφές."));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QVERIFY(f.state.DataChanged);
    }

    // The superuser ignores folder permissions, so the write would succeed and the test could not
    // fail the save.
    void aFolderWithoutWritePermissionKeepsTheWorkUnsaved()
    {
        if (geteuid() == 0)
            QSKIP("the superuser writes into any folder");
        ShellFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("locked")));
        const QString folder = f.dir.filePath(QStringLiteral("locked"));
        const QString path = openChangedWork(f, folder);
        const QByteArray before = contents(path);
        // Leaving the owner only read and execute rights makes writing into the folder fail.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f.window->runCommand(QStringLiteral("save"));
        // Write permission is restored before any check, because a failing QCOMPARE returns at
        // once and would otherwise leave a folder the temporary directory cannot clean up.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(f.messageTitles(), QStringList{QStringLiteral("Αποθήκευση δεδομένων σε αρχείο")});
        // The old bytes are still in place, so a failed save does not truncate or partly write the
        // existing file.
        QCOMPARE(contents(path), before);
        QVERIFY(f.state.DataChanged);
    }

    // EndAfterSave is set to show that a failed save as clears it and ends nothing (endings stays
    // 0). DataFileName keeps the opened name and is not replaced by the path that failed.
    void saveAsIntoAMissingFolderFailsAndKeepsTheName()
    {
        ShellFixture f;
        openChangedWork(f);
        f.state.EndAfterSave = true;
        f.doubles.fileDialogs.saveAnswers = {f.dir.filePath(QStringLiteral("no/such/folder/x.s43"))};
        QVERIFY(!f.window->saveDataFileAs(f.window.get()));
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(f.state.DataFileName, QStringLiteral("work.s43"));
        QVERIFY(f.state.DataChanged);
        QVERIFY(!f.state.EndAfterSave);
        QCOMPARE(f.endings, 0);
    }

    // The file was changed by another writer since it was opened: the save
    // asks, No keeps the other writer's bytes and the work unsaved and open
    // (and the program running), Yes writes the work over them.
    void aFileChangedByAnotherWriterIsWrittenOverOnlyWhenTheUserSaysSo_data()
    {
        // The writer kind is stored as an int and turned back into OtherWriter in the test.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("overwrite");
        // Each writer kind is paired with both answers, giving six rows.
        for (const bool overwrite : {false, true}) {
            const char *answer = overwrite ? "Yes" : "No";
            QTest::addRow("the file grew, %s", answer) << int(OtherWriter::WritesMore) << overwrite;
            QTest::addRow("same size and time, other bytes, %s", answer)
                << int(OtherWriter::SameSizeAndTime) << overwrite;
            QTest::addRow("a second copy of the program saved, %s", answer) << int(OtherWriter::SecondCopy) << overwrite;
        }
    }
    // A fresh fixture opens the same file, so its own save finds the bytes it read and writes
    // without a question; the first fixture then meets bytes it never saw.
    void aFileChangedByAnotherWriterIsWrittenOverOnlyWhenTheUserSaysSo()
    {
        QFETCH(int, how);
        QFETCH(bool, overwrite);
        ShellFixture f;
        const QString path = openChangedWork(f);
        if (OtherWriter(how) == OtherWriter::SecondCopy) {
            ShellFixture second;
            second.state.CommandLinePath = path;
            QVERIFY(second.window->files().OpenCommandLineFile());
            second.state.Building.BuildingId.set(QStringLiteral("Το δεύτερο αντίγραφο"));
            second.state.DataChanged = true;
            QVERIFY(second.window->saveDataFile(second.window.get()));
            QVERIFY(second.doubles.messages.shown.isEmpty());
        } else {
            changeBehindTheProgram(path, OtherWriter(how));
        }
        // The other writer's bytes are captured so that a No answer can be shown to leave them
        // untouched.
        const QByteArray theirs = contents(path);
        // EndAfterSave is set so that only a Yes, which completes the save, ends the program once.
        f.state.EndAfterSave = true;
        f.doubles.messages.script = {overwrite ? MessageAnswer::Yes : MessageAnswer::No};

        // saveDataFile returns true only when the user agrees and the work is written.
        QCOMPARE(f.window->saveDataFile(f.window.get()), overwrite);

        QCOMPARE(f.doubles.messages.shown.size(), 1);
        const MessageRequest &question = f.doubles.messages.shown.first();
        QCOMPARE(question.title, QStringLiteral("Αντικατάσταση αρχείου δεδομένων"));
        QCOMPARE(question.text, SaveOperations::changedOnDiskText(path));
        QVERIFY(question.text.contains(path));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        QCOMPARE(contents(path), overwrite ? ourBytes(f) : theirs);
        // With Yes the file holds our bytes and the flag is cleared; with No it holds theirs and
        // the work stays unsaved. The file name is unchanged either way.
        QCOMPARE(f.state.DataChanged, !overwrite);
        QCOMPARE(f.endings, overwrite ? 1 : 0);
        QCOMPARE(f.state.DataFileName, QStringLiteral("work.s43"));
    }

    // Only the bytes tell whether another writer was there: a file touched
    // (same bytes, a new time) is written without a question; one byte
    // changed with the size kept asks, whatever its time.
    void aNewTimeAloneIsNoChange_data()
    {
        QTest::addColumn<bool>("changeAByte");
        QTest::newRow("touched") << false;
        QTest::newRow("a byte changed, same size, new time") << true;
    }
    // In the touched row only the time moves, and save writes without a question. In the other row
    // one byte differs and save asks; the queued No makes it return false.
    void aNewTimeAloneIsNoChange()
    {
        QFETCH(bool, changeAByte);
        ShellFixture f;
        const QString path = openChangedWork(f);
        if (changeAByte) {
            QByteArray bytes = contents(path);
            // The same one-byte flip as changeBehindTheProgram; the QFile closes at the end of
            // this block, before the stat below reads the times.
            bytes[WorkIdOffset] = bytes[WorkIdOffset] == 'X' ? 'Y' : 'X';
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        struct timespec times[2] = {before.st_atim, before.st_mtim};
        // Moves the modification time one hour, 3600 seconds, past what it was, so the time
        // differs from when the file was opened in both rows.
        times[1].tv_sec += 3600;
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        // The queued No is used only in the row that asks; in the touched row it is never taken.
        f.doubles.messages.script = {MessageAnswer::No};

        QCOMPARE(f.window->saveDataFile(f.window.get()), !changeAByte);
        QCOMPARE(f.messageTitles(),
                 changeAByte ? QStringList{QStringLiteral("Αντικατάσταση αρχείου δεδομένων")} : QStringList());
        // In the touched row the file now holds exactly what this save serializes.
        if (!changeAByte)
            QCOMPARE(contents(path), ourBytes(f));
    }

    // The file as the program read or last saved it, or no file at all, is
    // written without a question.
    void theProgramsOwnFileOrNoneIsWrittenWithoutAQuestion()
    {
        // A chain of saves, none of which may ask. The first save writes the opened file, and the
        // second finds the bytes it wrote itself. The third finds no file after the delete and
        // creates it. Then save as moves the work to other, and saving again compares against
        // other.
        ShellFixture f;
        const QString path = openChangedWork(f);
        QVERIFY(f.window->saveDataFile(f.window.get()));
        f.state.Building.BuildingId.set(QStringLiteral("Πάλι αλλαγμένο"));
        f.state.DataChanged = true;
        QVERIFY(f.window->saveDataFile(f.window.get()));
        QCOMPARE(contents(path), ourBytes(f));
        QVERIFY(QFile::remove(path));
        f.state.DataChanged = true;
        QVERIFY(f.window->saveDataFile(f.window.get()));
        QCOMPARE(contents(path), ourBytes(f));
        QVERIFY(f.doubles.messages.shown.isEmpty());
        // After "Αποθήκευση ως ..." the new file is the one compared.
        const QString other = f.dir.filePath(QStringLiteral("other.s43"));
        f.doubles.fileDialogs.saveAnswers = {other};
        QVERIFY(f.window->saveDataFileAs(f.window.get()));
        f.state.DataChanged = true;
        QVERIFY(f.window->saveDataFile(f.window.get()));
        QVERIFY(f.doubles.messages.shown.isEmpty());
        // Now other is changed by another writer, so the next save asks once, and the queued No
        // makes it fail.
        changeBehindTheProgram(other, OtherWriter::WritesMore);
        f.state.DataChanged = true;
        f.doubles.messages.script = {MessageAnswer::No};
        QVERIFY(!f.window->saveDataFile(f.window.get()));
        QCOMPARE(f.doubles.messages.shown.size(), 1);
    }

    // A new work has no file name, so save opens the dialog. Nothing is queued in saveAnswers, and
    // the save fails.
    void cancellingTheSaveDialogFailsAndClearsEndAfterSave()
    {
        ShellFixture f;
        f.state.Building = ShellFixture::work(1, 0);
        f.state.DataChanged = true;
        f.state.EndAfterSave = true;
        QVERIFY(!f.window->saveDataFile(f.window.get()));
        // A failed save clears EndAfterSave so the program does not end, and DataChanged stays
        // set.
        QVERIFY(!f.state.EndAfterSave);
        QVERIFY(f.state.DataChanged);
    }
};

KV_TEST_MAIN(TestSaving)

} // namespace test_saving
#include "test_saving.moc"
