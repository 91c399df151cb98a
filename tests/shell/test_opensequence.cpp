/*
 * Drives the main window's file commands through ShellFixture's doubles. Scripted answers to the
 * file dialog and to messages stand in for the user, and every message shown is recorded for the
 * checks. Most tests first give the live work unsaved changes with makeLiveChanges and end with
 * verifyLiveWorkUntouched, so a refused or cancelled opening must leave the title, the single
 * flat, the changed flag and the empty file name as they were. The rest write a work with
 * writeWork and check what opening it changes: the title, the menu counts, the recent files list,
 * the autoload file and the password state.
 */
#include "support_shellfixture.h"

#include "core/autoloadfile.h"
#include "core/datafile.h"
#include "shell/passwordentrydialog.h"

#include "modalwindow.h"
#include "oddfile.h"
#include "testprogram.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace kelvarino;
using kvtest::OddFile;

namespace test_opensequence {

namespace {

// The window title while no file is open. Every untouched-work check compares the title with it.
const QString NewCaption = QStringLiteral("Κελβαρίνο/v2.2/2016 - Νέο");

// A changed new work of one flat: what every refused opening must leave alone.
void makeLiveChanges(ShellFixture &f)
{
    // Building is replaced with ShellFixture::work(1, 0) and marked changed, so any opening that
    // goes ahead would have to ask first or replace it.
    f.state.Building = ShellFixture::work(1, 0);
    f.state.DataChanged = true;
}

void verifyLiveWorkUntouched(ShellFixture &f)
{
    QCOMPARE(f.window->windowTitle(), NewCaption);
    QVERIFY(f.state.DataChanged);
    QCOMPARE(f.state.Building.FlatCount(), 1);
    QVERIFY(f.state.DataFileName.isEmpty());
    // Loaded must still have no flats, so a refused opening has not read anything into it either.
    QCOMPARE(f.state.Loaded.FlatCount(), 0);
}

} // namespace

class TestOpenSequence : public QObject
{
    Q_OBJECT

private slots:
    void openingAFileSetsCaptionCountsAndRecentList()
    {
        ShellFixture f;
        QCOMPARE(f.window->windowTitle(), NewCaption);
        const QString path = f.writeWork(QStringLiteral("Πολυκατοικία.s43"), 3, 2);
        f.doubles.fileDialogs.openAnswers = {path};
        // The open dialog double returns path. writeWork(..., 3, 2) gives the 3 and 2 that the
        // flats and persons menu texts show in their brackets below.
        f.window->runCommand(QStringLiteral("open"));

        // The dialog is asked to start in the program folder, and after the opening that folder
        // becomes the state's DataFolder.
        const FileDialogRequest &asked = f.doubles.fileDialogs.openRequests.first();
        QCOMPARE(asked.title, QStringLiteral("Ανάγνωση δεδομένων από αρχείο"));
        QCOMPARE(asked.folder, f.programFolder());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - Πολυκατοικία.s43"));
        QCOMPARE(f.window->menuAction(QStringLiteral("flats"))->text(),
                 QStringLiteral("2. Διαμερίσματα και αρχικά οικονομικά στοιχεία (3)"));
        QCOMPARE(f.window->menuAction(QStringLiteral("persons"))->text(),
                 QStringLiteral("3. Εμπλεκόμενα πρόσωπα (2)"));
        QCOMPARE(f.state.DataFolder, f.programFolder());
        QVERIFY(!f.state.DataChanged);
        QVERIFY(!f.state.PasswordSet);
        QAction *recent = f.window->menuAction(QStringLiteral("recentFile(0)"));
        QVERIFY(recent->isVisible());
        QCOMPARE(recent->text(), path);
        QVERIFY(f.window->menuAction(QStringLiteral("recentFileSeparator"))->isVisible());
        // A successful opening also writes the autoload file into the program folder.
        QVERIFY(QFile::exists(AutoloadFilePath(f.programFolder())));
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void cancellingTheDialogChangesNothing()
    {
        ShellFixture f;
        makeLiveChanges(f);
        // No answer is scripted for the open dialog, so it gives back nothing and the command must
        // end without asking or showing anything.
        f.window->runCommand(QStringLiteral("open"));
        verifyLiveWorkUntouched(f);
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void cancelAtTheUnsavedChangesQuestionChangesNothing()
    {
        ShellFixture f;
        makeLiveChanges(f);
        f.doubles.fileDialogs.openAnswers = {f.writeWork(QStringLiteral("a.s43"), 3, 2)};
        // Cancel answers the first question. The file the dialog offers is then never read.
        f.doubles.messages.script = {MessageAnswer::Cancel};
        f.window->runCommand(QStringLiteral("open"));
        // The unsaved-changes question is the first message, so it comes before any reading of the
        // chosen file.
        const MessageRequest &question = f.doubles.messages.shown.first();
        QCOMPARE(question.title, QStringLiteral("Εργασία σε εκκρεμότητα"));
        QCOMPARE(question.text,
                 QStringLiteral("Φαίνετε ότι έχετε κάνει αλλαγές σε φορτωμένα δεδομένα. Τα φορτωμένα δεδομένα "
                                "πρόκειται να αντικατασταθούν με νέα, και οι όποιες αλλαγές θα χαθούν "
                                "ανεπιστρεπτί.\nΘέλετε πριν την αντικατάστασή τους να αποθηκεύσετε τα δεδομένα σας "
                                "σε αρχείο δεδομένω;"));
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        verifyLiveWorkUntouched(f);
    }

    void answeringNoDropsTheChanges()
    {
        ShellFixture f;
        makeLiveChanges(f);
        f.doubles.fileDialogs.openAnswers = {f.writeWork(QStringLiteral("a.s43"), 3, 2)};
        // No drops the changes without saving, so the 3 flats of a.s43 replace the single flat and
        // the work is no longer marked changed.
        f.doubles.messages.script = {MessageAnswer::No};
        f.window->runCommand(QStringLiteral("open"));
        QCOMPARE(f.state.Building.FlatCount(), 3);
        QVERIFY(!f.state.DataChanged);
    }

    void refusingThePasswordLeavesNothingOpen()
    {
        ShellFixture f;
        makeLiveChanges(f);
        f.doubles.fileDialogs.openAnswers = {f.writeWork(QStringLiteral("secret.s43"), 3, 2, QStringLiteral("Μυστ1"))};
        {
            // The handler rejects the password dialog as soon as it opens modally. It is kept in
            // its own block so that it ends with this one command.
            const auto refused = OnModal<PasswordEntryDialog>([](PasswordEntryDialog *dialog) { dialog->reject(); });
            f.window->runCommand(QStringLiteral("open"));
        }
        verifyLiveWorkUntouched(f);
        QVERIFY(f.doubles.messages.shown.isEmpty());
    }

    void theRightPasswordOpensAndIsCommitted()
    {
        ShellFixture f;
        f.doubles.fileDialogs.openAnswers = {f.writeWork(QStringLiteral("secret.s43"), 3, 2, QStringLiteral("Μυστ1"))};
        // This handler types the stored password and presses the check button, so the opening goes
        // on and keeps the password in the state.
        const auto password = OnModal<PasswordEntryDialog>([](PasswordEntryDialog *dialog) {
            dialog->passwordBox()->setText(QStringLiteral("Μυστ1"));
            dialog->checkButton()->click();
        });
        f.window->runCommand(QStringLiteral("open"));
        QCOMPARE(f.state.Building.FlatCount(), 3);
        QVERIFY(f.state.PasswordSet);
        QCOMPARE(f.state.AccessPassword, FixedText<8>(QStringLiteral("Μυστ1")));

        // A new work then speaks of a work without a password.
        f.window->runCommand(QStringLiteral("newWork"));
        // The new work clears the password flag. Its message is the last one recorded, so its
        // title is the one checked.
        QVERIFY(!f.state.PasswordSet);
        QCOMPARE(f.doubles.messages.shown.last().title, QStringLiteral("Νέα εργασία"));
    }

    void foreignAndDamagedFilesShowTheirTextsAndChangeNothing()
    {
        ShellFixture f;
        makeLiveChanges(f);
        const QString foreign = f.dir.filePath(QStringLiteral("foreign.s43"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text that cannot be read as a data file is reported as foreign.
        file.write("This is no building data at all, just text.");
        file.close();
        const QString damaged = f.writeWork(QStringLiteral("damaged.s43"), 3, 2);
        // A valid work cut to 200 bytes starts like a data file of ours, so it is reported as
        // damaged, with the path after a blank line.
        QVERIFY(QFile::resize(damaged, 200));

        f.doubles.fileDialogs.openAnswers = {foreign, damaged};
        f.window->runCommand(QStringLiteral("open"));
        // Each run of open takes the next scripted answer, so the foreign file gives the first
        // message and the damaged file the second.
        f.window->runCommand(QStringLiteral("open"));
        QCOMPARE(f.doubles.messages.shown.size(), 2);
        const MessageRequest &first = f.doubles.messages.shown.at(0);
        QCOMPARE(first.title, DataFileMessages::readTitle());
        QCOMPARE(first.text, DataFileMessages::foreignFile(foreign));
        QCOMPARE(first.icon, MessageIcon::Critical);
        const MessageRequest &second = f.doubles.messages.shown.at(1);
        QCOMPARE(second.title, DataFileMessages::readTitle());
        QCOMPARE(second.text, QStringLiteral("Τα αποθηκευμένα δεδομένα μπορεί να είναι κατεστραμμένα.\n\nΑρχείο: ")
                                  + damaged);
        verifyLiveWorkUntouched(f);
    }

    // A password no one can type marks a damaged file: no password is asked.
    void aFileWithAnUntypablePasswordIsDamaged()
    {
        ShellFixture f;
        makeLiveChanges(f);
        const QString path = f.writeWork(QStringLiteral("zeros.s43"), 2, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The numbers of a password of eight NULs (eight zero bytes would be
        // eight euro signs, which can be typed).
        FixedText<8> nuls;
        nuls.setBytes(QByteArray(8, '\0'));
        // Eight NUL characters are packed the way a password is, and the packed bytes are written
        // over the eight bytes at offset 20 of a valid work.
        const PackedPasswordPair packed = PackPassword(nuls);
        QVERIFY(file.seek(20));
        // A short write would leave part of the old bytes in place, so the count is checked.
        QCOMPARE(file.write(reinterpret_cast<const char *>(packed.data()), 8), qint64(8));
        file.close();
        f.doubles.fileDialogs.openAnswers = {path};
        {
            const auto noPasswordAsked = NoModal();
            f.window->runCommand(QStringLiteral("open"));
        }
        QCOMPARE(f.doubles.messages.shown.size(), 1);
        QCOMPARE(f.doubles.messages.shown.first().title, DataFileMessages::readTitle());
        // The reading fails as damaged before any password dialog opens, with the same text that
        // damagedFile gives for this path.
        QCOMPARE(f.doubles.messages.shown.first().text, DataFileMessages::damagedFile(path));
        verifyLiveWorkUntouched(f);
    }

    // Whatever way it was chosen, a file that cannot be read is named with
    // the reason, under the way's title; it is not called damaged.
    void anUnreadableFileIsNamedWithWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("problem");
        QTest::newRow("missing") << QStringLiteral("missing.s43") << int(DataFileProblem::Missing);
        QTest::newRow("link loop") << QStringLiteral("loop.s43") << int(DataFileProblem::TooManyLinks);
        QTest::newRow("name not text") << QStringLiteral("\uFFFD\uFFFD.s43") << int(DataFileProblem::UnreadableName);
        QTest::newRow("no permission") << QStringLiteral("locked.s43") << int(DataFileProblem::NoPermission);
    }
    void anUnreadableFileIsNamedWithWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, problem);
        // Running with effective user id 0 passes file permissions, so the permission row cannot
        // fail to read and is skipped.
        if (problem == int(DataFileProblem::NoPermission) && ::geteuid() == 0)
            QSKIP("the administrator may read every file");
        ShellFixture f;
        makeLiveChanges(f);
        const QString path = f.dir.filePath(name);
        const QString other = f.dir.filePath(QStringLiteral("other.s43"));
        // Two links pointing at each other form a loop that never resolves to a file. The missing
        // and unreadable-name rows create nothing at the path.
        if (problem == int(DataFileProblem::TooManyLinks))
            QVERIFY(QFile::link(other, path) && QFile::link(path, other));
        if (problem == int(DataFileProblem::NoPermission)) {
            f.writeWork(name, 1, 1);
            // Only the owner's write bit is left, so the file exists but cannot be opened for
            // reading.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        const QString expected = DataFileMessages::unreadableFile(path, DataFileProblem(problem));
        // The expected text must set the path between blank lines on both sides. If it does not,
        // the text itself is printed with the failure.
        QVERIFY2(expected.contains(QStringLiteral("\n\n") + path + QStringLiteral("\n\n")), qPrintable(expected));

        f.state.CommandLinePath = path;
        // The same path is tried first from the command line and then from the open dialog. Both
        // give the same text and icon, under different titles, with the command line's title
        // first.
        QVERIFY(!f.window->files().OpenCommandLineFile());
        f.doubles.fileDialogs.openAnswers = {path};
        f.window->runCommand(QStringLiteral("open"));
        QCOMPARE(f.doubles.messages.shown.size(), 2);
        QCOMPARE(f.doubles.messages.shown.at(0).title, QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου DAT"));
        QCOMPARE(f.doubles.messages.shown.at(1).title, QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου δεδομένων"));
        for (const MessageRequest &message : f.doubles.messages.shown) {
            QCOMPARE(message.text, expected);
            QCOMPARE(message.icon, MessageIcon::Critical);
        }
        verifyLiveWorkUntouched(f);
        // Only these two rows leave something at the path. For them the recent entry is also
        // tried, and it must give the same text and keep the entry.
        if (problem == int(DataFileProblem::TooManyLinks) || problem == int(DataFileProblem::NoPermission)) {
            // Such a file is still there: its recent entry stays for when it can be read.
            f.setRecent(0, path);
            f.window->runCommand(QStringLiteral("recentFile(0)"));
            QCOMPARE(f.doubles.messages.shown.last().text, expected);
            QVERIFY(!f.state.RecentFiles[0].isEmpty());
        }
    }

    // A recent entry whose name is gone is reported and removed; one whose
    // name holds something that is no file (never opened, so a FIFO cannot
    // block) gets the refusal the command line gives and stays.
    void aRecentEntryIsRemovedOnlyWhenItsFileIsGone_data()
    {
        QTest::addColumn<int>("kind"); // -1: nothing of that name
        QTest::newRow("missing") << -1;
        QTest::newRow("folder") << int(OddFile::Folder);
        QTest::newRow("FIFO") << int(OddFile::Fifo);
        QTest::newRow("socket") << int(OddFile::Socket);
        QTest::newRow("link to /dev/zero") << int(OddFile::LinkToZeroDevice);
    }
    void aRecentEntryIsRemovedOnlyWhenItsFileIsGone()
    {
        QFETCH(int, kind);
        ShellFixture f;
        makeLiveChanges(f);
        const QString kept = f.writeWork(QStringLiteral("kept.s43"), 1, 1);
        const QString path = f.dir.filePath(QStringLiteral("x.s43"));
        // The row of kind -1 places nothing at the path, so the OddFile is made only for the other
        // rows and lives until the test ends.
        std::optional<OddFile> odd;
        if (kind >= 0) {
            odd.emplace(OddFile::Kind(kind), path);
            QVERIFY(odd->made());
        }
        f.setRecent(0, path);
        // Entry 0 is the odd path and entry 1 a real work, so the menu afterwards shows whether
        // entry 0 was removed.
        f.setRecent(1, kept);
        f.window->runCommand(QStringLiteral("recentFile(0)"));

        QCOMPARE(f.doubles.messages.shown.size(), 1);
        const MessageRequest &message = f.doubles.messages.shown.first();
        QCOMPARE(message.icon, MessageIcon::Critical);
        if (kind < 0) {
            QCOMPARE(message.title, QStringLiteral("Άνοιγμα αρχείου δεδομένων"));
            QCOMPARE(message.text, QStringLiteral("Το αρχείο δεδομένων του προγράμματος:\n\n") + path
                                       + QStringLiteral("\n\nδεν υπάρχει. Είτε το σβήσατε, είτε το μετακινήσατε."));
            // A file that is gone is dropped: the kept work moves up to entry 0 and entry 1 is
            // hidden.
            QCOMPARE(f.window->menuAction(QStringLiteral("recentFile(0)"))->text(), kept);
            QVERIFY(!f.window->menuAction(QStringLiteral("recentFile(1)"))->isVisible());
        } else {
            // The same words as from the command line.
            ShellFixture commandLine;
            // A second fixture opens the same path from the command line, so its single message
            // can be compared word for word with the recent entry's.
            commandLine.state.CommandLinePath = path;
            QVERIFY(!commandLine.window->files().OpenCommandLineFile());
            QCOMPARE(commandLine.doubles.messages.shown.size(), 1);
            QCOMPARE(message.title, commandLine.doubles.messages.shown.first().title);
            QCOMPARE(message.text, commandLine.doubles.messages.shown.first().text);
            QCOMPARE(message.title, QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου"));
            QCOMPARE(message.text, QStringLiteral("Το αρχείο ") + path
                                       + QStringLiteral(" δεν είναι αρχείο του προγράμματος."));
            // Something still stands at the name, so both entries stay where they were.
            QCOMPARE(f.window->menuAction(QStringLiteral("recentFile(0)"))->text(), path);
            QCOMPARE(f.window->menuAction(QStringLiteral("recentFile(1)"))->text(), kept);
            // The path was never opened, so a FIFO there could not block the command.
            QVERIFY(!odd->openedAsFifo());
        }
        verifyLiveWorkUntouched(f);
    }

    void aForeignRecentFileIsRemoved()
    {
        ShellFixture f;
        const QString foreign = f.dir.filePath(QStringLiteral("foreign.s43"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
        file.close();
        f.setRecent(0, foreign);
        f.window->runCommand(QStringLiteral("recentFile(0)"));
        // A foreign file's only message is the read title, and it is removed from the list. With
        // no entry left, the separator is hidden as well.
        QCOMPARE(f.messageTitles(), QStringList{DataFileMessages::readTitle()});
        QVERIFY(f.state.RecentFiles[0].isEmpty());
        QVERIFY(!f.window->menuAction(QStringLiteral("recentFile(0)"))->isVisible());
        QVERIFY(!f.window->menuAction(QStringLiteral("recentFileSeparator"))->isVisible());
    }

    void aRecentFileAsksOnlyWhenTheWorkHasARegister()
    {
        ShellFixture f;
        f.setRecent(0, f.writeWork(QStringLiteral("a.s43"), 2, 2));
        // Only labels changed: nothing worth a question.
        f.state.Building.CategoryLabels[1].set(QStringLiteral("ΑΛΛΗ"));
        f.state.DataChanged = true;
        f.window->runCommand(QStringLiteral("recentFile(0)"));
        QVERIFY(f.doubles.messages.shown.isEmpty());
        QCOMPARE(f.state.Building.FlatCount(), 2);

        // Now the open work is a.s43 with its 2 flats, so the same changed flag brings the
        // question, which is answered with Cancel.
        f.state.DataChanged = true;
        f.doubles.messages.script = {MessageAnswer::Cancel};
        f.window->runCommand(QStringLiteral("recentFile(0)"));
        QCOMPARE(f.doubles.messages.shown.first().text,
                 QStringLiteral("Έχετε κάνει αλλαγές σε φορτωμένα δεδομένα. Τα φορτωμένα δεδομένα πρόκειται να "
                                "αντικατασταθούν με νέα, και οι όποιες αλλαγές θα χαθούν ανεπιστρεπτί.\nΘέλετε πριν "
                                "την αντικατάστασή τους να αποθηκεύσετε τα δεδομένα σας;"));
        // Cancel leaves the work as it was, still marked changed.
        QVERIFY(f.state.DataChanged);
    }

    void theCommandLineFileOpensWithoutAQuestion()
    {
        ShellFixture f;
        f.state.CommandLinePath = f.writeWork(QStringLiteral("cmd.s43"), 4, 1);
        // A file named on the command line opens without the unsaved-changes question and gives
        // the title with its file name.
        QVERIFY(f.window->files().OpenCommandLineFile());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Κελβαρίνο/v2.2/2016 - cmd.s43"));

        f.state.CommandLinePath = f.dir.filePath(QStringLiteral("missing.s43"));
        QVERIFY(!f.window->files().OpenCommandLineFile());
        QCOMPARE(f.messageTitles(), QStringList{QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου DAT")});
        f.state.CommandLinePath = QStringLiteral("noslash.s43");
        // A bare name without a slash fails without a message of its own, so the count stays at
        // the one message from the missing file.
        QVERIFY(!f.window->files().OpenCommandLineFile());
        QCOMPARE(f.doubles.messages.shown.size(), 1);
    }

    void theExampleDialogStartsInTheExamplesFolder()
    {
        ShellFixture f;
        f.window->runCommand(QStringLiteral("openExample"));
        // The example dialog starts in Examples/ under the program folder, which already ends in a
        // slash.
        QCOMPARE(f.doubles.fileDialogs.openRequests.first().folder,
                 f.programFolder() + QStringLiteral("Examples/"));
    }

    void savingIntoTheFileBeingOpenedOpensTheSavedWork()
    {
        ShellFixture f;
        const QString path = f.writeWork(QStringLiteral("same.s43"), 2, 1);
        // The same path is answered both times. After the first opening, a third flat is added and
        // every share column is set to zeros for 3 flats.
        f.doubles.fileDialogs.openAnswers = {path, path};
        f.window->runCommand(QStringLiteral("open"));
        f.state.Building.Flats.push_back(FlatRecord());
        for (auto &columns : f.state.Building.ShareColumns)
            columns.front() = ShareColumn::zeros(3);
        f.state.DataChanged = true;
        // Yes saves the changed work into the very file being opened, so the opening then reads
        // that save back: 3 flats and no changes.
        f.doubles.messages.script = {MessageAnswer::Yes};
        f.window->runCommand(QStringLiteral("open"));
        QCOMPARE(f.state.Building.FlatCount(), 3);
        QVERIFY(!f.state.DataChanged);
    }
};

KV_TEST_MAIN(TestOpenSequence)

} // namespace test_opensequence
#include "test_opensequence.moc"
