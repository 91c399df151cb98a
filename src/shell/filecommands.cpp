/*
 * Carries out the File menu commands: new work, opening a data file from a dialog, from the
 * examples folder, from the recent-files list or from the command line, and changing the access
 * password. Every opening goes through openSequence. stage reads the file into staging and checks
 * its version, stored password and contents. Only then is the user asked about unsaved changes,
 * and only after that is the staged data committed into AppState and the view refreshed. A failure
 * shows a message and leaves the loaded work as it was, and staging is cleared when the user
 * cancels. All commands share the context's state and platform services, the view and the saving
 * operations.
 */
#include "shell/filecommands.h"

#include "core/autoloadfile.h"
#include "core/datafile.h"
#include "core/workstate.h"
#include "platform/boundedfile.h"
#include "platform/qtmodalcursor.h"
#include "shell/passwordchangedialog.h"
#include "shell/passwordentrydialog.h"
#include "shell/pathparts.h"
#include "shell/saveoperations.h"
#include "shell/waitcursor.h"
#include "shell/workview.h"

#include <QFileInfo>

#include <memory>

namespace kelvarino {

namespace {

// Used to build the multi-line message texts below.
const QString LineFeed = QStringLiteral("\n");

QString pendingWorkTitle() { return QStringLiteral("Εργασία σε εκκρεμότητα"); }

// named chooses between offering to save into the current data file or into a new one, matching
// settleUnsavedChanges, which picks SaveDataFile or SaveDataFileAs by the same condition.
QString replaceQuestion(bool named)
{
    return QStringLiteral("Φαίνετε ότι έχετε κάνει αλλαγές σε φορτωμένα δεδομένα. ")
        + QStringLiteral("Τα φορτωμένα δεδομένα πρόκειται να αντικατασταθούν με νέα, και οι όποιες αλλαγές θα "
                         "χαθούν ανεπιστρεπτί.")
        + LineFeed
        + (named ? QStringLiteral("Θέλετε πριν την αντικατάστασή τους να αποθηκεύσετε τα δεδομένα σας στο τρέχον "
                                  "αρχείο δεδομένων;")
                 : QStringLiteral("Θέλετε πριν την αντικατάστασή τους να αποθηκεύσετε τα δεδομένα σας σε αρχείο "
                                  "δεδομένω;"));
}

QString replaceQuestionForRecent()
{
    return QStringLiteral("Έχετε κάνει αλλαγές σε φορτωμένα δεδομένα. Τα φορτωμένα δεδομένα πρόκειται να "
                          "αντικατασταθούν με νέα, και οι όποιες αλλαγές θα χαθούν ανεπιστρεπτί.")
        + LineFeed + QStringLiteral("Θέλετε πριν την αντικατάστασή τους να αποθηκεύσετε τα δεδομένα σας;");
}

// True when the work holds any flat, person or professional; only settleUnsavedChanges uses it,
// for the recent-file way.
bool hasRegister(const BuildingData &work)
{
    return work.FlatCount() > 0 || work.PersonCount() > 0 || work.ProfessionalCount() > 0;
}

} // namespace

QString FileCommands::examplesFolder(const QString &programFolder)
{
    // Plain concatenation: a programFolder without a trailing separator would name a sibling, not
    // a subfolder.
    return FolderWithSeparator(programFolder + QStringLiteral("Examples"));
}

void FileCommands::ResetToNew()
{
    ResetToNewWork(context_.state);
    view_.showWorkCaption();
    view_.updateMenuCounts();
}

void FileCommands::newWork()
{
    AppState &state = context_.state;
    // The question is only asked when there are unsaved changes. Cancel stops, Yes saves first and
    // a save that fails or is cancelled also stops, and No goes straight on to the reset.
    if (state.DataChanged) {
        const MessageAnswer answer = context_.platform.messages->show(
            {pendingWorkTitle(),
             QStringLiteral("Έχετε κάνει αλλαγές σε φορτωμένα δεδομένα. ")
                 + QStringLiteral("Με την αρχή νέας εργασίας οι όποιες αλλαγές θα χαθούν ανεπιστρεπτί.") + LineFeed
                 + QStringLiteral("Θέλετε να αποθηκεύσετε την τρέχουσα εργασία σας;"),
             MessageIcon::Exclamation, MessageButtons::YesNoCancel, MessageAnswer::Yes});
        if (answer == MessageAnswer::Cancel)
            return;
        if (answer == MessageAnswer::Yes && !saving_.SaveDataFile(window_))
            return;
    }
    ResetToNew();
    context_.platform.messages->information(
        QStringLiteral("Νέα εργασία"),
        QStringLiteral("Όλα είναι έτοιμα για να ξεκινήσετε τη νέα σας εργασία. Το πρώτο βήμα είναι ο ορισμός των "
                       "κατηγοριών των κοινών δαπανών."));
}

void FileCommands::openWork() { openFromDialog(context_.state.DataFolder, Way::Dialog); }

void FileCommands::openExample()
{
    openFromDialog(examplesFolder(context_.state.ProgramFolder), Way::Example);
}

void FileCommands::openFromDialog(const QString &startFolder, Way way)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Ανάγνωση δεδομένων από αρχείο");
    request.folder = startFolder;
    request.filter = QStringLiteral("Αρχεία Κοινοχρήστων (*.s43)");
    // An empty answer means the dialog was cancelled.
    const QString chosen = context_.platform.fileDialogs->openFile(request);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // Split into folder and name, because openSequence joins them again and stores them apart in
    // the state.
    openSequence(FolderOf(file.absoluteFilePath()), file.fileName(), way);
}

void FileCommands::openRecentFile(int index)
{
    // An index outside the list is ignored without a message.
    if (index < 0 || index >= RecentFileCount)
        return;
    const WaitCursor hourglass;
    const RecentFile &entry = context_.state.RecentFiles[size_t(index)];
    // Both parts are trimmed before they are joined, and the path is built by concatenation, so
    // Folder is expected to end with its separator.
    const QString folder = entry.Folder.trimmed();
    const QString name = entry.FileName.trimmed();
    const QString path = folder + name;
    // A file that is there but cannot be read is named with the reason by the
    // opening, and something that is no file at all (a folder, a FIFO, a
    // device) is refused as the command line refuses it, without opening it;
    // only a name that is gone leaves the list.
    const BoundedFile::Refusal found = BoundedFile::inspect(path, LargestDataFileSize());
    if (!name.isEmpty() && found == BoundedFile::Refusal::NotRegular) {
        showForeignFile(path);
        return;
    }
    // Other refusals, for instance a file that is too large, go on to openSequence, whose opening
    // reports the reason.
    if (name.isEmpty() || found == BoundedFile::Refusal::Missing) {
        context_.platform.messages->error(QStringLiteral("Άνοιγμα αρχείου δεδομένων"),
                                          QStringLiteral("Το αρχείο δεδομένων του προγράμματος:") + LineFeed
                                              + LineFeed + path + LineFeed + LineFeed
                                              + QStringLiteral("δεν υπάρχει. Είτε το σβήσατε, είτε το μετακινήσατε."));
        // The dead entry is removed and the menu redrawn, so it is not offered again.
        RemoveUsedFile(context_.state, index);
        view_.showRecentFiles();
        return;
    }
    // The index goes along so that stage can drop the entry if the file turns out to be foreign.
    openSequence(folder, name, Way::Recent, index);
}

bool FileCommands::OpenCommandLineFile()
{
    const QString path = context_.state.CommandLinePath;
    // Split at the last '/': "/a/b.s43" gives folder "/a/" and name "b.s43"; a path without any
    // '/' returns false with no message.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    return openSequence(path.left(slash + 1), path.mid(slash + 1), Way::CommandLine);
}

QString FileCommands::readErrorTitle(Way way)
{
    return way == Way::CommandLine ? QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου DAT")
                                   : QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου δεδομένων");
}

void FileCommands::showForeignFile(const QString &path)
{
    context_.platform.messages->error(DataFileMessages::readTitle(), DataFileMessages::foreignFile(path));
}

void FileCommands::showDamagedFile(const QString &path)
{
    context_.platform.messages->error(DataFileMessages::readTitle(), DataFileMessages::damagedFile(path));
}

std::optional<FileCommands::StagedFile> FileCommands::stage(const QString &path, Way way, bool askPassword,
                                                            int recentIndex)
{
    // Without a reader the file could not be opened at all, and the problem it reports goes into
    // the message.
    DataFileOpening opening = OpenDataFile(path);
    if (!opening.reader) {
        context_.platform.messages->error(readErrorTitle(way), DataFileMessages::unreadableFile(path, opening.problem));
        return std::nullopt;
    }
    DataFileReader &reader = *opening.reader;
    const int version = reader.CheckDataFileVersion();
    // A negative version means the file is not a data file; for a recent file its entry is also
    // removed.
    if (version < 0) {
        showForeignFile(path);
        if (way == Way::Recent) {
            RemoveUsedFile(context_.state, recentIndex);
            view_.showRecentFiles();
        }
        return std::nullopt;
    }
    // A password no one can type is damage, not a question.
    const std::optional<FixedText<8>> stored = reader.StoredPassword();
    if (!stored) {
        showDamagedFile(path);
        return std::nullopt;
    }
    const FixedText<8> password = *stored;
    // A blank stored password means none is set. askPassword is false when a file is staged a
    // second time, so the user is not asked again.
    if (askPassword && !password.isBlank()) {
        PasswordEntryDialog dialog(password, context_.platform, window_);
        const QtModalCursor pointer;
        dialog.exec();
        if (!dialog.passwordAccepted())
            return std::nullopt;
    }
    // Reading goes into staging, not the live work, so a damaged file leaves the loaded data
    // untouched.
    if (!ReadIntoStaging(context_.state, reader, version)) {
        showDamagedFile(path);
        return std::nullopt;
    }
    // finish() gives the stamp that openSequence keeps as DataFileStamp.
    return StagedFile{password, reader.finish()};
}

bool FileCommands::settleUnsavedChanges(Way way)
{
    AppState &state = context_.state;
    // Recent asks only when there are changes and the register is not empty; CommandLine never
    // asks; every other way asks whenever there are changes.
    const bool asked = way == Way::Recent ? state.DataChanged && hasRegister(state.Building)
                                          : way != Way::CommandLine && state.DataChanged;
    if (!asked)
        return true;
    const QString text = way == Way::Recent ? replaceQuestionForRecent() : replaceQuestion(!state.DataFileName.isEmpty());
    const MessageAnswer answer = context_.platform.messages->show(
        {pendingWorkTitle(), text, MessageIcon::Exclamation, MessageButtons::YesNoCancel, MessageAnswer::Yes});
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer == MessageAnswer::No)
        return true;
    // A recent opening saves through SaveDataFile even when no file is named; other ways save
    // under a new name when there is none.
    if (way == Way::Recent || !state.DataFileName.isEmpty())
        return saving_.SaveDataFile(window_);
    return saving_.SaveDataFileAs(window_);
}

bool FileCommands::openSequence(const QString &folder, const QString &fileName, Way way, int recentIndex)
{
    AppState &state = context_.state;
    const QString path = folder + fileName;
    // Staging comes first, so a bad file or a refused password ends the command before the user is
    // asked to save.
    std::optional<StagedFile> staged = stage(path, way, true, recentIndex);
    if (!staged)
        return false;
    if (!settleUnsavedChanges(way)) {
        // Whatever was staged is dropped, so nothing half-loaded remains after a cancel or a
        // failed save.
        ClearStaging(state);
        return false;
    }
    // The work was just saved into the very file being opened: what was staged
    // before the save is stale, so the file is read again.
    if (!state.DataFileName.isEmpty() && QFileInfo(state.dataFilePath()) == QFileInfo(path)) {
        ClearStaging(state);
        staged = stage(path, way, false, recentIndex);
        if (!staged)
            return false;
    }
    // The state changes only once all checks have passed; PasswordSet follows from whether the
    // stored password is blank.
    state.DataFolder = folder;
    state.DataFileName = fileName;
    state.DataFileStamp = staged->stamp;
    state.AccessPassword = staged->password;
    state.PasswordSet = !staged->password.isBlank();
    CommitLoaded(state);
    view_.showWorkCaption();
    view_.updateMenuCounts();
    // The autoload file is written after the commit, so it names the file just opened.
    view_.writeAutoloadFile();
    return true;
}

void FileCommands::changePassword()
{
    AppState &state = context_.state;
    const QString twoLines = LineFeed + LineFeed;
    const QString warning = QStringLiteral(
        "Η χρήση κωδικών αν και διασφαλίζει την ακεραιότητα των δεδομένων σας από τρίτους έχει και κάποια "
        "επικινδυνότητα. Αν εσείς ξεχάσετε τον κωδικό προσπέλασης, τότε θα χάσετε τα δεδομένα σας.");
    MessageRequest request;
    request.icon = MessageIcon::Information;
    request.buttons = MessageButtons::OkCancel;
    // Cancel is the default, so only an explicit Ok goes on to the password dialog.
    request.defaultAnswer = MessageAnswer::Cancel;
    if (state.PasswordSet) {
        request.title = QStringLiteral("Αλλαγή κωδικού προσπέλασης των δεδομένων σας");
        request.text = QStringLiteral("Αυτή τη στιγμή τα δεδομένα σας είναι εφοδιασμένα με κωδικό προσπέλασης. ")
            + QStringLiteral("Δηλαδή, για να αναγνωστούν τα δεδομένα αυτά από αρχείο πρέπει να εισάγετε κωδικό ίδιο "
                             "με αυτόν των δεδομένων.")
            + twoLines + warning + twoLines
            + QStringLiteral("Προχωρήστε για να αφαιρέσετε τον κωδικό προσπέλασης από τα δεδομένα σας ή να τον "
                             "αλλάξετε.");
    } else {
        request.title = QStringLiteral("Πρόσθεση κωδικού προσπέλασης στα δεδομένα σας");
        request.text = QStringLiteral("Αυτή τη στιγμή τα δεδομένα σας δεν είναι εφοδιασμένα με κωδικό προσπέλασης. ")
            + QStringLiteral("Δηλαδή, για να αναγνωστούν τα δεδομένα αυτά από αρχείο δεν είναι απαραίτητο να "
                             "εισάγετε κωδικό.")
            + twoLines + warning + twoLines
            + QStringLiteral("Προχωρήστε για να προσθέσετε κωδικό προσπέλασης για τα δεδομένα σας.");
    }
    if (context_.platform.messages->show(request) != MessageAnswer::Ok)
        return;
    // The dialog works on the state directly; this method does nothing with its result.
    PasswordChangeDialog dialog(state, context_.platform, window_);
    dialog.exec();
}

} // namespace kelvarino
