/*
 * Drives the issues window and its change dialog through a RegisterFixture. The fixture's platform
 * records every message shown, answers questions from a script and holds the clock at 15:30 on 20
 * March 2016. Each test starts from fresh fixture state made in init and fills the building's
 * issue list directly. It then types into IssueFields boxes, presses buttons or keys, and checks
 * the stored issues, the DataChanged flag, the rows shown and the messages recorded. Modal dialogs
 * are handled by OnModal callbacks that act while the dialog is open. Report openers are cleared
 * before and after each test, so a binding made in one test never reaches the next.
 */
#include "issues/issueswindow.h"
#include "issues/issuechangedialog.h"
#include "issues/issuefields.h"
#include "issues/issueperiods.h"
#include "core/administratorlines.h"
#include "platform/localeservice.h"
#include "examplebuilding.h"
#include "printing/reportpreview.h"
#include "registerfixture.h"
#include "shell/reportopeners.h"

#include "exchangesort.h"
#include "modalwindow.h"
#include "testprogram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <limits>

using namespace kelvarino;

namespace test_issueswindow {

namespace {

// Gives the day number that IssueRecord date fields hold.
double Day(int year, int month, int day)
{
    return LocaleService::dayNumber(QDate(year, month, day));
}

// An issued value of 0 counts as not given, so the issue is then dated at its period's end.
IssueRecord Issue(double from, double to, double issued = 0, const QString &announcement = QString())
{
    IssueRecord issue;
    issue.PeriodFrom = from;
    issue.PeriodTo = to;
    issue.IssueDate = issued ? issued : to;
    issue.Announcement.set(announcement);
    return issue;
}

// Types into a box and leaves it, as the user would.
void TypeAndLeave(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // Marking the text as modified and then raising editingFinished sends the box down the same
    // path as a real edit that loses focus.
    box->setModified(true);
    emit box->editingFinished();
}

// Runs the change dialog of a row and acts on it while it is shown.
void WithChangeDialog(IssuesWindow &window, int row, const std::function<void(IssueChangeDialog &)> &act)
{
    // The callback runs while the dialog is modal. If the action left the dialog open, Cancel
    // closes it so that editIssue can return.
    const auto modal = OnModal<IssueChangeDialog>([&](IssueChangeDialog *dialog) {
        act(*dialog);
        if (dialog->isVisible())
            dialog->cancelButton()->click();
    });
    // The OnModal guard must already exist when editIssue opens the dialog, which is why it is
    // created first.
    window.editIssue(row);
}

// The title that every refusal message uses.
const QString Problem = QStringLiteral("Πρόβλημα");

} // namespace

class IssuesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new fixture for each test keeps the building, the recorded messages and DataChanged
        // from leaking between tests.
        fx = std::make_unique<RegisterFixture>();
        // This moment is "today" for the window, and new issues take their default issue date from
        // it.
        fx->platform.clock.set(QDateTime(QDate(2016, 3, 20), QTime(15, 30)));
        // With empty openers the itemized and repository buttons start out disabled.
        ProgramReportOpeners() = {};
    }
    void cleanup() { ProgramReportOpeners() = {}; }

    void newIssueRefusals_data()
    {
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("no issue date") << "" << "1/1/2016" << "31/3/2016"
                                       << "Ορίστε ημερομηνία έκδοσης νέων κοινοχρήστων και επανέλθετε.";
        QTest::newRow("no start") << "1/4/2016" << "" << "31/3/2016"
                                  << "Ορίστε την αρχή της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε.";
        // Text that is not a date counts as no end at all, the same as an empty box.
        QTest::newRow("no end") << "1/4/2016" << "1/1/2016" << "abc"
                                << "Ορίστε το τέλος της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε.";
        // An end before the start gives its own message, separate from the missing-date ones.
        QTest::newRow("reversed") << "1/4/2016" << "1/4/2016" << "31/3/2016"
                                  << "Η περίοδος για την έκδοση νέων κοινοχρήστων δεν έχει σωστές ημερομηνίες.";
    }
    // Each refusal names the problem, adds nothing and keeps what was typed.
    void newIssueRefusals()
    {
        QFETCH(QString, issued);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        IssuesWindow window(fx->context);
        IssueFields &f = window.fields();
        f.issueDate()->setText(issued);
        f.dateFrom()->setText(from);
        f.dateTo()->setText(to);
        f.comment()->setText(QStringLiteral("Σημείωση"));
        // Each row has exactly one fault, so exactly one message is expected.
        window.addIssue();
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const MessageRequest &shown = fx->platform.messages.shown.first();
        QCOMPARE(shown.title, Problem);
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(fx->state.Building.IssueCount(), 0);
        QVERIFY(!fx->state.DataChanged);
        // After a refusal the start box keeps exactly what was typed, and an empty box stays
        // empty.
        QCOMPARE(f.dateFrom()->text(), from == "" ? QString() : from);
        QCOMPARE(f.comment()->text(), QStringLiteral("Σημείωση"));
    }

    // Reuses the same four faults. The expected texts are adjusted in the test below.
    void changeDialogRefusals_data() { newIssueRefusals_data(); }
    // The dialog's OK refuses the same way, stays open and writes nothing.
    void changeDialogRefusals()
    {
        QFETCH(QString, issued);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        const IssueRecord stored = Issue(Day(2015, 1, 1), Day(2015, 3, 31));
        fx->state.Building.Issues = {stored};
        IssueChangeDialog dialog(fx->context, 0);
        dialog.show();
        IssueFields &f = dialog.fields();
        f.issueDate()->setText(issued);
        f.dateFrom()->setText(from);
        f.dateTo()->setText(to);
        dialog.okButton()->click();
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.first().title, Problem);
        // replace edits message in place and drops the word that marks the issue as new, since the
        // dialog changes an issue that already exists.
        QCOMPARE(fx->platform.messages.shown.first().text, message.replace(QStringLiteral("νέων "), QString()));
        QVERIFY(dialog.isVisible());
        // changeResult stays 0 until OK writes the change. changedPeriodOverlap shows it becoming
        // 1.
        QCOMPARE(dialog.changeResult(), 0);
        // IssueRecord is compared by value, so any field the dialog wrote would show up here.
        QCOMPARE(fx->state.Building.Issues.front(), stored);
    }

    // A period starting the day another ends shares that day and asks; No adds
    // nothing. The day after asks nothing.
    void newIssueOverlap()
    {
        // The stored period ends on 31 March 2016 and the typed one starts that same day, so the
        // two share one day.
        fx->state.Building.Issues = {Issue(Day(2016, 1, 1), Day(2016, 3, 31))};
        IssuesWindow window(fx->context);
        IssueFields &f = window.fields();
        f.dateFrom()->setText(QStringLiteral("31/3/2016"));
        f.dateTo()->setText(QStringLiteral("30/6/2016"));
        // The fixture hands out scripted answers in order. This No answers the overlap question.
        fx->platform.messages.script = {MessageAnswer::No};
        window.addIssue();
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const MessageRequest &question = fx->platform.messages.shown.first();
        QCOMPARE(question.title, QStringLiteral("Μήπως υπάρχει πρόβλημα;"));
        QCOMPARE(question.text,
                 QStringLiteral("Η περίοδος για την έκδοση νέων κοινοχρήστων έχει κοινή τομή με την περίοδο "
                                "προηγούμενης έκδοσης κοινοχρήστων.\r\n\r\nΠαρόλα αυτά θέλετε να προχωρήσετε με "
                                "τον ορισμό αυτής της περιόδου;"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        // The question defaults to Yes, even though No is the answer that declines the add.
        QCOMPARE(question.defaultAnswer, MessageAnswer::Yes);
        QCOMPARE(fx->state.Building.IssueCount(), 1);

        // Starting the day after the stored end, the periods share no day. No question is asked,
        // so the message count stays at 1.
        f.dateFrom()->setText(QStringLiteral("1/4/2016"));
        window.addIssue();
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->state.Building.IssueCount(), 2);
        // Issues are kept latest first, so the period starting in April ends up at the front.
        QCOMPARE(fx->state.Building.Issues.front().PeriodFrom, Day(2016, 4, 1));
        QVERIFY(fx->state.DataChanged);
        // The entry starts afresh.
        QCOMPARE(f.dateFrom()->text(), QString());
        // After a successful add the boxes reset, and the issue date goes back to today from the
        // fixed clock.
        QCOMPARE(f.issueDate()->text(), QStringLiteral("20/3/2016"));
    }

    // An edited period that contains another issue's asks; with one issue the
    // dialog asks nothing.
    void changedPeriodOverlap()
    {
        // Index 0 is the later issue. Moving its start to 1 December 2015 makes its period contain
        // the other issue's.
        fx->state.Building.Issues = {Issue(Day(2016, 4, 1), Day(2016, 6, 30)), Issue(Day(2016, 1, 1), Day(2016, 3, 31))};
        {
            IssueChangeDialog dialog(fx->context, 0);
            dialog.fields().dateFrom()->setText(QStringLiteral("1/12/2015"));
            fx->platform.messages.script = {MessageAnswer::No};
            // Answering No means the dialog writes nothing and changeResult stays 0.
            dialog.okButton()->click();
            QCOMPARE(fx->platform.messages.shown.size(), 1);
            // The dialog's overlap question uses the refusal title, unlike the window's own
            // overlap question.
            QCOMPARE(fx->platform.messages.shown.first().title, Problem);
            QCOMPARE(fx->platform.messages.shown.first().text,
                     QStringLiteral("Η περίοδος για την έκδοση κοινοχρήστων έχει κοινή τομή με την περίοδο άλλης "
                                    "έκδοσης κοινοχρήστων.\r\nΠαρόλα αυτά θέλετε να γίνουν οι αλλαγές και να "
                                    "προχωρήσετε;"));
            QCOMPARE(dialog.changeResult(), 0);
            QCOMPARE(fx->state.Building.Issues[0].PeriodFrom, Day(2016, 4, 1));
        }
        // Once only the edited issue is left there is nothing to overlap, so OK writes straight
        // away.
        fx->state.Building.Issues.pop_back();
        fx->platform.messages.shown.clear();
        IssueChangeDialog dialog(fx->context, 0);
        dialog.fields().dateFrom()->setText(QStringLiteral("1/12/2015"));
        dialog.okButton()->click();
        QVERIFY(fx->platform.messages.shown.isEmpty());
        QCOMPARE(dialog.changeResult(), 1);
        QCOMPARE(fx->state.Building.Issues[0].PeriodFrom, Day(2015, 12, 1));
    }

    // Equal ends are never swapped directly: 5 (first), 5 (second), 7 becomes
    // 7, 5 (second), 5 (first).
    void exchangeSort()
    {
        // The starts differ, but only the ends decide the order. The announcements mark which
        // issue is which after sorting.
        std::vector<IssueRecord> issues = {Issue(1, 5, 0, "first"), Issue(2, 5, 0, "second"), Issue(3, 7, 0, "third")};
        SortIssues(issues);
        QCOMPARE(issues[0].Announcement.trimmed(), QStringLiteral("third"));
        QCOMPARE(issues[1].Announcement.trimmed(), QStringLiteral("second"));
        QCOMPARE(issues[2].Announcement.trimmed(), QStringLiteral("first"));

        // Lists full of equal ends (and ends that are no number) stay in the
        // exchange sort's own order.
        QRandomGenerator random(46);
        for (int round = 0; round < 200; ++round) {
            std::vector<IssueRecord> stored;
            for (int i = random.bounded(1, 30); i > 0; --i) {
                // About one end in ten is NaN, and the other ends take only five values, so equal
                // and incomparable ends are common.
                const double end = random.bounded(10) == 0 ? std::numeric_limits<double>::quiet_NaN()
                                                           : double(random.bounded(5));
                // The countdown value makes each announcement unique within a round, so the two
                // orders can be compared by name.
                stored.push_back(Issue(0, end, 1, QString::number(i)));
            }
            std::vector<IssueRecord> expected = stored;
            // The reference is given the same less-than on PeriodTo. SortIssues must reproduce its
            // exact order, not just any valid ordering.
            testing::ReferenceExchangeSort(expected,
                                  [](const IssueRecord &a, const IssueRecord &b) { return a.PeriodTo < b.PeriodTo; });
            SortIssues(stored);
            const auto names = [](const std::vector<IssueRecord> &issues) {
                QStringList list;
                for (const IssueRecord &issue : issues)
                    list << issue.Announcement.trimmed();
                return list;
            };
            QCOMPARE(names(stored), names(expected));
        }
    }

    // Rows count from 1 for the oldest issue; the dialog shows the list index
    // (0 for the latest). A change re-sorts and marks the work changed.
    void rowNumbersAndChange()
    {
        // Stored latest first: index 0 ends in June and index 1 ends in March.
        fx->state.Building.Issues = {Issue(Day(2016, 4, 1), Day(2016, 6, 30), 0, "Β"),
                                     Issue(Day(2016, 1, 1), Day(2016, 3, 31), 0, "Α")};
        IssuesWindow window(fx->context);
        // Running numbers count from the oldest issue, so the latest issue, in row 0, shows 2.
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("2"));
        QCOMPARE(window.row(1).runningNumber->text(), QStringLiteral("1"));
        QCOMPARE(window.row(1).dateTo->text(), QStringLiteral("31/3/2016"));
        QCOMPARE(window.row(1).comment->text(), QStringLiteral("Α"));
        // Rows beyond the last issue stay in the layout but are hidden.
        QVERIFY(window.row(2).runningNumber->isHidden());
        WithChangeDialog(window, 0, [&](IssueChangeDialog &dialog) {
            // The dialog shows the list index, not the running number shown in the row.
            QCOMPARE(dialog.numberLabel()->text(), QStringLiteral("0"));
            QCOMPARE(dialog.fields().dateTo()->text(), QStringLiteral("30/6/2016"));
            dialog.fields().dateFrom()->setText(QStringLiteral("1/7/2015"));
            dialog.fields().dateTo()->setText(QStringLiteral("30/9/2015"));
            fx->platform.messages.script = {MessageAnswer::Yes};
            dialog.okButton()->click();
        });
        QVERIFY(fx->state.DataChanged);
        // Moved back to 2015, the edited issue becomes the oldest, so after re-sorting the other
        // issue leads in row 0.
        QCOMPARE(window.row(0).comment->text(), QStringLiteral("Α"));
        QCOMPARE(window.row(1).dateTo->text(), QStringLiteral("30/9/2015"));

        // Cancel changes nothing.
        fx->state.DataChanged = false;
        // A copy taken so the list can be compared by value after Cancel.
        const auto before = fx->state.Building.Issues;
        WithChangeDialog(window, 1, [](IssueChangeDialog &dialog) {
            dialog.fields().dateTo()->setText(QStringLiteral("1/1/2020"));
            dialog.cancelButton()->click();
        });
        QVERIFY(!fx->state.DataChanged);
        QVERIFY(fx->state.Building.Issues == before);
    }

    // Deleting the first shown issue while scrolled to the end shows the one
    // before it; deleting until all fit returns to the first row.
    void deleteWhileScrolled()
    {
        // Twelve yearly issues, pushed from 2012 down to 2001, so the list is already latest
        // first.
        for (int i = 12; i >= 1; --i)
            fx->state.Building.Issues.push_back(Issue(Day(2000 + i, 1, 1), Day(2000 + i, 12, 31)));
        fx->shell.clientHeight = 6000; // too low for more than the ten rows every list has
        IssuesWindow window(fx->context);
        QCOMPARE(window.visibleRows(), 10);
        QVERIFY(!window.scrollBar()->isHidden());
        // Twelve issues in ten rows leave two rows to scroll, so the maximum is 2.
        QCOMPARE(window.scrollBar()->maximum(), 2);
        window.scrollBar()->setValue(2);
        // firstShownIssue follows the scroll value. At 2, row 0 shows index 2, whose running
        // number is 12 - 2 = 10.
        QCOMPARE(window.firstShownIssue(), 2);
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("10"));

        const auto deleteRow = [&](int row, MessageAnswer answer) {
            fx->platform.messages.script = {answer};
            WithChangeDialog(window, row, [](IssueChangeDialog &d) { d.deleteButton()->click(); });
        };
        // Answering No to the delete confirmation keeps all twelve issues and leaves DataChanged
        // clear.
        deleteRow(0, MessageAnswer::No);
        QCOMPARE(fx->state.Building.IssueCount(), 12);
        QCOMPARE(fx->platform.messages.shown.last().title, QStringLiteral("Διαγραφή μιας έκδοσης"));
        QCOMPARE(fx->platform.messages.shown.last().text, QStringLiteral("Είστε σίγουροι ότι θέλετε να διαγραφεί η έκδοση;"));
        QVERIFY(!fx->state.DataChanged);

        // Deleting index 2 leaves eleven issues and one row of scroll. The view steps back to 1 so
        // all ten rows stay filled, and row 0 now holds the 2011 issue that came before the
        // deleted one.
        deleteRow(0, MessageAnswer::Yes);
        QCOMPARE(fx->state.Building.IssueCount(), 11);
        QVERIFY(fx->state.DataChanged);
        QCOMPARE(window.firstShownIssue(), 1);
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("10"));
        QCOMPARE(window.row(0).dateTo->text(), QStringLiteral("31/12/2011"));
        QCOMPARE(window.row(9).runningNumber->text(), QStringLiteral("1"));

        // Row 9 is the oldest issue. Once it is gone, ten issues fit in ten rows, so the scroll
        // bar hides and the view returns to index 0.
        deleteRow(9, MessageAnswer::Yes);
        QCOMPARE(window.firstShownIssue(), 0);
        QVERIFY(window.scrollBar()->isHidden());
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("10"));
        QVERIFY(!window.row(9).runningNumber->isHidden());
    }

    // The list has no filter menu; an add leaves it where it was scrolled; a
    // click on a row after the issues changed behind the window shows them
    // again, at the same place, and opens nothing.
    void listBehaviour()
    {
        for (int i = 12; i >= 1; --i)
            fx->state.Building.Issues.push_back(Issue(Day(2000 + i, 1, 1), Day(2000 + i, 12, 31)));
        fx->shell.clientHeight = 6000;
        IssuesWindow window(fx->context);
        // The window's own menu is the only one.
        QCOMPARE(window.menus().size(), 1);
        window.scrollBar()->setValue(2);
        window.fields().dateFrom()->setText(QStringLiteral("1/1/1990"));
        window.fields().dateTo()->setText(QStringLiteral("31/12/1990"));
        // The 1990 issue sorts to the end as the oldest. Index 2 and the scroll position stay put,
        // while every running number shown rises by one.
        window.addIssue();
        QCOMPARE(fx->state.Building.IssueCount(), 13);
        QCOMPARE(window.firstShownIssue(), 2);
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("11"));

        // The stored text changes behind the window, so the rows still show the old text.
        fx->state.Building.Issues[2].Announcement.set(QStringLiteral("Αλλαγή"));
        {
            // While NoModal is in scope the click is expected to open no dialog, and it redraws
            // the rows instead.
            const auto none = NoModal();
            window.editIssue(0);
        }
        QCOMPARE(window.firstShownIssue(), 2);
        QCOMPARE(window.row(0).comment->text(), QStringLiteral("Αλλαγή"));
    }

    // A data file holds at most 32767 issues: one more is refused, and the
    // frame keeps it.
    void fullList()
    {
        // The list already holds MaxListCount issues, the count that the refusal text gives as
        // 32767.
        fx->state.Building.Issues.assign(std::size_t(MaxListCount), Issue(Day(2000, 1, 1), Day(2000, 12, 31)));
        IssuesWindow window(fx->context);
        window.fields().dateFrom()->setText(QStringLiteral("1/1/1990"));
        window.fields().dateTo()->setText(QStringLiteral("31/12/1990"));
        window.addIssue();
        QCOMPARE(fx->state.Building.IssueCount(), MaxListCount);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.first().text,
                 QStringLiteral("Έχετε καταχωρήσει 32767 εκδόσεις, όσες το πολύ χωράει ένα αρχείο. "
                                "Η νέα έκδοση δεν καταχωρήθηκε."));
        QVERIFY(!fx->state.DataChanged);
        // The refused entry stays in the boxes, as in the other refusals.
        QCOMPARE(window.fields().dateFrom()->text(), QStringLiteral("1/1/1990"));
    }

    void deleteAll()
    {
        IssuesWindow window(fx->context);
        // With no issues, delete-all only informs and asks nothing.
        window.deleteAllIssues();
        QCOMPARE(fx->platform.messages.shown.last().text, QStringLiteral("Δεν υπάρχουν εκδόσεις για διαγραφή"));
        QCOMPARE(fx->platform.messages.shown.last().title, QStringLiteral("Διαγραφή όλων των εκδόσεων"));
        QCOMPARE(fx->platform.messages.shown.last().icon, MessageIcon::Information);
        QVERIFY(!fx->state.DataChanged);

        for (int i = 12; i >= 1; --i)
            fx->state.Building.Issues.push_back(Issue(Day(2000 + i, 1, 1), Day(2000 + i, 12, 31)));
        // showData picks up issues added to the building after the window was built.
        window.showData();
        window.scrollBar()->setValue(2);
        // This No declines the first call. The script is then used up, and the fixture's default
        // for the second confirmation lets the delete go ahead.
        fx->platform.messages.script = {MessageAnswer::No};
        window.deleteAllIssues();
        QCOMPARE(fx->platform.messages.shown.last().text,
                 QStringLiteral("Είστε σίγουροι ότι θέλετε να διαγράψετε όλες τις εκδόσεις;"));
        QCOMPARE(fx->state.Building.IssueCount(), 12);
        window.deleteAllIssues();
        QCOMPARE(fx->state.Building.IssueCount(), 0);
        // Deleting everything also resets the scroll to the top.
        QCOMPARE(window.firstShownIssue(), 0);
        QVERIFY(fx->state.DataChanged);
        // A new issue shows at once in the first row.
        window.fields().dateFrom()->setText(QStringLiteral("1/1/2016"));
        window.fields().dateTo()->setText(QStringLiteral("31/3/2016"));
        window.addIssue();
        QVERIFY(!window.row(0).runningNumber->isHidden());
        QCOMPARE(window.row(0).runningNumber->text(), QStringLiteral("1"));
    }

    // The new issue is dated today as a whole day, so an administrator whose
    // period ends today administers it, even at 15:30 and without the focus
    // ever leaving the date box.
    void newIssueIsAWholeDay()
    {
        // Person 0 administers from 1 January 2016 to 20 March 2016, which is the fixed today.
        fx->state.Building.Persons.push_back(MakePerson(QStringLiteral("Παπαδόπουλος")));
        AdministratorPeriod admin;
        admin.Person = 0;
        admin.FromDate = Day(2016, 1, 1);
        admin.ToDate = Day(2016, 3, 20);
        fx->state.Building.Administrators.push_back(admin);
        IssuesWindow window(fx->context);
        ShowActive(&window);
        // Focus stays in the issue-date box, so that box is never left and its text is read as
        // typed when Accept is pressed.
        FocusBox(window.fields().issueDate());
        window.fields().dateFrom()->setText(QStringLiteral("1/1/2016"));
        window.fields().dateTo()->setText(QStringLiteral("31/3/2016"));
        window.acceptButton()->click();
        QCOMPARE(fx->state.Building.IssueCount(), 1);
        const IssueRecord &issue = fx->state.Building.Issues.front();
        // Equality with the plain day number shows that no 15:30 fraction was added to the issue
        // date.
        QCOMPARE(issue.IssueDate, Day(2016, 3, 20));
        QVERIFY(FindAdministrator(fx->state.Building, issue.IssueDate).AdministratorCaption.contains(
            QStringLiteral("Παπαδόπουλος")));
    }

    void dateBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Every accepted form is shown as d/m/yyyy, with two-digit years expanded.
        QTest::newRow("dashes and blanks") << " 5-3-16 " << "5/3/2016";
        QTest::newRow("dots, 1930") << "1.1.30" << "1/1/1930";
        QTest::newRow("leap day") << "29/2/2016" << "29/2/2016";
        QTest::newRow("no leap day") << "29/2/2015" << "";
        QTest::newRow("31 April") << "31/4/2016" << "";
        QTest::newRow("no year") << "5/3" << "";
        QTest::newRow("letters") << "abc" << "";
        // Year 1000 is the unset marker's day, so the box empties as it does for text that is no
        // date.
        QTest::newRow("the not-set day") << "1/1/1000" << "";
    }
    // One rule for every date box of both windows: leaving a box shows its day
    // or empties it; accepting takes what was typed without leaving the box.
    void dateBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        fx->state.Building.Issues = {Issue(Day(2015, 1, 1), Day(2015, 3, 31))};
        IssuesWindow window(fx->context);
        IssueChangeDialog dialog(fx->context, 0);
        // Six boxes in all: the three date boxes of the window and the three of the dialog follow
        // the same rule.
        for (IssueFields *f : {&window.fields(), &dialog.fields()})
            for (QLineEdit *box : {f->issueDate(), f->dateFrom(), f->dateTo()}) {
                TypeAndLeave(box, typed);
                QCOMPARE(box->text(), shown);
            }
        // Accepted without leaving: the end box of the new issue.
        fx->platform.messages.shown.clear();
        window.fields().issueDate()->setText(QStringLiteral("1/4/2016"));
        // An early start keeps the period from being reversed, so only the end box decides the
        // outcome.
        window.fields().dateFrom()->setText(QStringLiteral("1/1/1900"));
        window.fields().dateTo()->setText(typed);
        // The end box is never left here, so addIssue reads its raw text. A typed value that is no
        // date gives the missing-end refusal.
        window.addIssue();
        if (shown.isEmpty()) {
            QCOMPARE(fx->platform.messages.shown.size(), 1);
            QCOMPARE(fx->platform.messages.shown.first().text,
                     QStringLiteral("Ορίστε το τέλος της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε."));
        } else {
            QCOMPARE(fx->state.Building.IssueCount(), 2);
            const auto &issues = fx->state.Building.Issues;
            // Where the new issue lands depends on its end date, so the test searches the whole
            // list for its shown date.
            QVERIFY(std::any_of(issues.begin(), issues.end(), [&](const IssueRecord &i) {
                return LocaleService::formatDate(i.PeriodTo) == shown;
            }));
        }
    }

    // The announcement is trimmed and cut to 1024 characters; a character the
    // data file cannot hold shows as "?".
    void announcement()
    {
        IssuesWindow window(fx->context);
        ShowActive(&window);
        QLineEdit *box = window.fields().comment();
        FocusBox(box);
        // TypeInto sends keystrokes, and the box turns a character the data file cannot hold into
        // ? as it is typed.
        TypeInto(box, QStringLiteral("  Καλή χρονιά 漢 "));
        QCOMPARE(box->text(), QStringLiteral("  Καλή χρονιά ? "));
        // Moving focus to another box is what trims the blanks.
        FocusBox(window.fields().dateFrom());
        QCOMPARE(box->text(), QStringLiteral("Καλή χρονιά ?"));

        // setText bypasses typing, so the 1030 characters are cut to 1024 only when the issue is
        // stored.
        box->setText(QString(1030, QLatin1Char('x')));
        window.fields().dateFrom()->setText(QStringLiteral("1/1/2016"));
        window.fields().dateTo()->setText(QStringLiteral("31/3/2016"));
        window.addIssue();
        QCOMPARE(fx->state.Building.IssueCount(), 1);
        QCOMPARE(fx->state.Building.Issues.front().Announcement.trimmed(), QString(1024, QLatin1Char('x')));
    }

    // Enter in the announcement box creates the issue on its key press; the
    // release of that Enter (or of one that answered a message) does nothing.
    void enterInAnnouncement()
    {
        IssuesWindow window(fx->context);
        ShowActive(&window);
        QLineEdit *box = window.fields().comment();
        FocusBox(box);
        // keyClick sends both press and release. The press tries the add, which is refused here
        // because the start is missing.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.first().text,
                 QStringLiteral("Ορίστε την αρχή της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε."));
        // A lone release, such as one left over after a message was answered, must not start
        // another add.
        QTest::keyRelease(box, Qt::Key_Return);
        QCOMPARE(fx->platform.messages.shown.size(), 1);

        window.fields().dateFrom()->setText(QStringLiteral("1/1/2016"));
        window.fields().dateTo()->setText(QStringLiteral("31/3/2016"));
        // The keypad Enter key adds just as Return does.
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(fx->state.Building.IssueCount(), 1);
    }

    // "Ειδοποιητήρια" and "Ταμείο" stay disabled until their report is bound;
    // bound, they open it with the window's results and the issue's index.
    void reportButtons()
    {
        fx->state.Building.Issues = {Issue(Day(2016, 4, 1), Day(2016, 6, 30)), Issue(Day(2016, 1, 1), Day(2016, 3, 31))};
        {
            IssuesWindow window(fx->context);
            // With no openers bound, itemized and repository are disabled, while collective is
            // always enabled.
            QVERIFY(!window.row(0).itemized->isEnabled());
            QVERIFY(!window.row(0).repository->isEnabled());
            QVERIFY(window.row(0).collective->isEnabled());
            QCOMPARE(window.row(0).repository->toolTip(),
                     QStringLiteral("κλικ για υπολογισμό και εκτύπωση του Ταμείου στο τέλος της περιόδου"));
        }
        int openedIndex = -1;
        const PeriodResults *openedWith = nullptr;
        // Binding the cash-statement opener enables each row's repository button. The callback
        // records what it was given.
        ProgramReportOpeners().cashStatement = [&](AppContext &, QWidget *, const PeriodResults &results, int index) {
            openedWith = &results;
            openedIndex = index;
        };
        IssuesWindow window(fx->context);
        QVERIFY(!window.row(1).itemized->isEnabled());
        QVERIFY(window.row(1).repository->isEnabled());
        window.row(1).repository->click();
        // Row 1 stands for list index 1, the older of the two issues.
        QCOMPARE(openedIndex, 1);
        // Comparing addresses shows the window passed its own results object and not a copy.
        QCOMPARE(openedWith, &window.results());
        QVERIFY(!fx->state.DataChanged);
    }

    // Tab goes from the frame's boxes through each row's number and its
    // enabled print buttons; Enter presses the focused button as a click
    // does, and on a number opens the issue's change dialog.
    void theKeyboardReachesTheRowsAndTheirPrints()
    {
        fx->state.Building.Issues = {Issue(Day(2016, 4, 1), Day(2016, 6, 30)), Issue(Day(2016, 1, 1), Day(2016, 3, 31))};
        int openedIndex = -1;
        ProgramReportOpeners().cashStatement = [&](AppContext &, QWidget *, const PeriodResults &, int index) {
            openedIndex = index;
        };
        IssuesWindow window(fx->context);
        window.show();
        QApplication::setActiveWindow(&window);
        // Key focus needs an active window, so the test waits until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto focused = [] { return QApplication::focusWidget(); };
        window.fields().comment()->setFocus(Qt::TabFocusReason);
        // Tab from the comment box until row 0's number has focus, for at most ten presses.
        for (int step = 0; step < 10 && focused() != window.row(0).runningNumber; ++step)
            QTest::keyClick(focused(), Qt::Key_Tab);
        // "Ειδοποιητήρια" is disabled here (no opener bound) and left out.
        QVERIFY(!window.row(0).itemized->isEnabled());
        // Disabled itemized buttons take no Tab focus, so the order skips them.
        const QList<QWidget *> order = {window.row(0).runningNumber, window.row(0).collective, window.row(0).repository,
                                        window.row(1).runningNumber, window.row(1).collective, window.row(1).repository};
        for (QWidget *expected : order) {
            QCOMPARE(focused(), expected);
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        window.row(1).repository->setFocus(Qt::TabFocusReason);
        // Return on the focused repository button acts as a click, so the opener receives index 1.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(openedIndex, 1);

        window.row(1).runningNumber->setFocus(Qt::TabFocusReason);
        QString shownTo;
        // The end date shown in the dialog tells which issue the Return opened.
        const auto modal = OnModal<IssueChangeDialog>([&](IssueChangeDialog *dialog) {
            shownTo = dialog->fields().dateTo()->text();
            dialog->cancelButton()->click();
        });
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(shownTo, QStringLiteral("31/3/2016"));
    }

    // "Συγκεντρωτική" runs the issue's command and opens its statement over
    // the window; neither marks the work changed.
    void collectiveStatement()
    {
        fx->state.Building = MakeExampleBuilding();
        // Printing must be possible for the preview to open.
        fx->state.PrintingPossible = true;
        fx->state.PreferredFont = QStringLiteral("Arial Greek");
        IssuesWindow window(fx->context);
        QString caption;
        int pages = 0;
        const auto modal = OnModal<ReportPreview>([&](ReportPreview *preview) {
            caption = preview->windowTitle();
            // The page count is the preview's grid rows times its columns, and it must be
            // positive.
            pages = preview->pageRows() * preview->pageColumns();
        });
        window.row(1).collective->click();
        QCOMPARE(caption, QStringLiteral("/Συγκεντρωτική κατάσταση δαπανών-χρεώσεων"));
        QVERIFY(pages > 0);
        // Running the issue's command fills the window's results, here with twelve flat rows from
        // the example building.
        QCOMPARE(window.results().Workspace.FlatRows.size(), std::size_t(12));
        QVERIFY(!fx->state.DataChanged);
    }

private:
    // Recreated in init for every test.
    std::unique_ptr<RegisterFixture> fx;
};

KV_TEST_MAIN(IssuesWindowTest)

} // namespace test_issueswindow
#include "test_issueswindow.moc"
