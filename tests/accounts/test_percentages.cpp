/*
 * Tests the per-mille window and the rules it checks on closing. Each test gets a fresh
 * RegisterFixture whose message service records every message and answers from a script. Window
 * tests drive PerMilleWindow's boxes and buttons and check both the texts shown and the
 * ShareColumn values stored. closingChecks calls ShareColumnsMayClose directly from a data table,
 * and closingSortIsTheExchangeSort compares SortShareColumns with a reference exchange sort on
 * random input.
 */
#include "accountsfixture.h"

#include "accounts/permillewindow.h"
#include "accounts/sharecolumnrules.h"
#include "exchangesort.h"
#include "testprogram.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <limits>

using namespace kelvarino;

// Lets a vector of ShareColumn be a QTest data column in closingChecks_data.
Q_DECLARE_METATYPE(std::vector<kelvarino::ShareColumn>)

namespace test_percentages {

namespace {

using W = PerMilleWindow;

// Starts from a zero column of the same length so that the other per-flat vectors match it; the
// default end date makes the column open.
ShareColumn Column(std::vector<float> perMille, double end = NotSetDate)
{
    ShareColumn c = ShareColumn::zeros(int(perMille.size()), end);
    c.PerMille = std::move(perMille);
    return c;
}

} // namespace

class TestPercentages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function, so no state or recorded message carries over
    // between tests.
    void init()
    {
        f = std::make_unique<RegisterFixture>();
    }

    // With no flats the window refuses to open with one information message; a single flat is
    // enough.
    void withoutFlatsNothingOpens()
    {
        QVERIFY(!W::mayOpen(f->context));
        QCOMPARE(f->platform.messages.shown.size(), 1);
        QCOMPARE(f->platform.messages.shown[0].icon, MessageIcon::Information);
        AddFlatsAndPersons(f->state, 1);
        QVERIFY(W::mayOpen(f->context));
    }

    void oneColumnThenAnAddedCopy()
    {
        AddFlatsAndPersons(f->state, 3);
        auto &columns = f->state.Building.ShareColumns[2];
        columns[0].PerMille = {100, 200, 700};
        W w(f->context, 2);
        QVERIFY(f->state.DataChanged); // the first redraw writes the end date and comment
        QCOMPARE(w.slotCount(), 1);
        QVERIFY(w.horizontalBar()->isHidden());
        QVERIFY(w.box(W::PerMille, 1, 0)->isHidden());
        QVERIFY(w.button(0, 0)->isHidden()); // fill: category 0 only
        QCOMPARE(w.totalLabel(0)->text(), QStringLiteral("1000,00"));
        QCOMPARE(w.flatLabel(0)->text(), QStringLiteral(" Δ1   , Όροφος 0"));
        // Removing the only column is refused with a message and removes nothing.
        w.removeColumn(0);
        QCOMPARE(f->platform.messages.shown.last().text,
                 QStringLiteral("Δεν μπορείτε να διαγράψετε τη μοναδική στήλη χιλιοστών που υπάρχει"));
        w.endDateBox(0)->setText(QStringLiteral("31/12/2023"));
        w.commentBox(0)->setText(QStringLiteral("παλιά"));
        // The copy takes the per-mille values but starts with no end date and no comment.
        w.addColumnCopy(0);
        QCOMPARE(w.slotCount(), 2);
        QCOMPARE(columns.size(), std::size_t(2));
        QCOMPARE(w.endDateBox(1)->text(), QString());
        QCOMPARE(w.commentBox(1)->text(), QString());
        QCOMPARE(w.box(W::PerMille, 1, 2)->text(), QStringLiteral("700,00"));
        // Both columns open now? No: column 0 has an end date; make both open.
        w.endDateBox(0)->setText(QString());
        f->platform.messages.shown.clear();
        // Two open columns stop the window from closing and explain why.
        QVERIFY(!w.canClose());
        QVERIFY(f->platform.messages.shown[0].text.startsWith(
            QStringLiteral("Περισσότερες από μία στήλη χιλιοστών έχουν κενό στην καταληκτική ημερομηνία. ")));
        w.endDateBox(1)->setText(QStringLiteral("1/6/2024"));
        // Closing sorts the stored columns, so their order changes under the same vector.
        QVERIFY(w.canClose());
        // Sorted: the dated column first, the open one last.
        QCOMPARE(columns[0].EndDate, Day(1, 6, 2024));
        QCOMPARE(columns[1].EndDate, NotSetDate);
    }

    void closingChecks_data()
    {
        // Each row gives the columns, the scripted answers, the expected message titles in order
        // and whether closing is allowed.
        QTest::addColumn<std::vector<ShareColumn>>("columns");
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("closes");
        const QString dates = QStringLiteral("Πρόβλημα με τις καταληκτικές ημερομηνίες");
        const QString residents = QStringLiteral("Πρόβλημα με τις εκπτώσεις ενοίκων");
        const QString owners = QStringLiteral("Πρόβλημα με τις εκπτώσεις ιδιοκτητών");
        const QString perMille = QStringLiteral("Πρόβλημα με τα χιλιοστά");
        const double d1 = Day(1, 1, 2024), d2 = Day(1, 1, 2025);
        ShareColumn good = Column({500, 500});
        ShareColumn residentsReduced = good;
        residentsReduced.ResidentReduction = {10, 20};
        residentsReduced.OwnerReduction = {10, 20};
        ShareColumn ownersReduced = Column({500, 500}, d1);
        ownersReduced.OwnerReduction = {5, 5};
        ShareColumn zero = Column({0, 0}, d1);
        ShareColumn oneReduced = Column({500, 500}, d1);
        oneReduced.OwnerReduction = {5, 0};
        // A lone column with an end date leaves no open column.
        QTest::newRow("1 no open column") << std::vector{Column({1, 1}, d1)} << QList<MessageAnswer>{}
                                          << QStringList{dates} << false;
        QTest::newRow("2 two open columns") << std::vector{good, good} << QList<MessageAnswer>{}
                                            << QStringList{dates} << false;
        QTest::newRow("3 equal end dates") << std::vector{Column({1, 1}, d2), Column({1, 1}, d2), good}
                                           << QList<MessageAnswer>{} << QStringList{dates} << false;
        // Equal end dates are found even when they are not next to each other.
        QTest::newRow("3 equal end dates apart")
            << std::vector{Column({1, 1}, d2), Column({1, 1}, d1), good, Column({1, 1}, d2)}
            << QList<MessageAnswer>{} << QStringList{dates} << false;
        const double noNumber = std::numeric_limits<double>::quiet_NaN();
        // NaN never equals itself, so these dates raise no complaint and the columns may close.
        QTest::newRow("3 end dates that are no number equal none")
            << std::vector{Column({1, 1}, noNumber), Column({1, 1}, noNumber), good} << QList<MessageAnswer>{}
            << QStringList{} << true;
        // The first column's owner complaint is the only one shown, ahead of the second column's
        // resident complaint: the checks go column by column.
        QTest::newRow("4a before 4b, column by column")
            << std::vector{ownersReduced, residentsReduced} << QList<MessageAnswer>{} << QStringList{owners} << false;
        QTest::newRow("4a") << std::vector{residentsReduced} << QList<MessageAnswer>{} << QStringList{residents}
                            << false;
        // A zero per-mille column asks a question, and answering No stops at that one message.
        QTest::newRow("5a No") << std::vector{zero, good} << QList<MessageAnswer>{MessageAnswer::No}
                               << QStringList{perMille} << false;
        // Two Yes answers let it close after two per-mille questions.
        QTest::newRow("5a Yes, 5b Yes") << std::vector{zero, good}
                                        << QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Yes}
                                        << QStringList{perMille, perMille} << true;
        // A reduction on one flat only, {5, 0}, passes.
        QTest::newRow("all well") << std::vector{oneReduced, good} << QList<MessageAnswer>{} << QStringList{}
                                  << true;
    }

    void closingChecks()
    {
        QFETCH(std::vector<ShareColumn>, columns);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(QStringList, titles);
        QFETCH(bool, closes);
        RecordingMessageService messages;
        messages.script = answers;
        // Called without a window, so only the rule and its messages are tested.
        QCOMPARE(ShareColumnsMayClose(columns, messages), closes);
        QStringList shown;
        for (const MessageRequest &m : messages.shown)
            shown << m.title;
        QCOMPARE(shown, titles);
        // A per-mille question is a yes/no question that defaults to No.
        if (!messages.shown.isEmpty() && titles.first() == QStringLiteral("Πρόβλημα με τα χιλιοστά")) {
            QCOMPARE(messages.shown[0].buttons, MessageButtons::YesNo);
            QCOMPARE(messages.shown[0].defaultAnswer, MessageAnswer::No);
            QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("Αν εξαιρέσουμε τους ενοίκους με έκπτωση")));
        }
    }

    // The closing's sort leaves the plain exchange sort's order also where it
    // is not a sort by date: several open columns, equal dates, dates before
    // the unset one or no number.
    void closingSortIsTheExchangeSort()
    {
        const double odd[] = {NotSetDate, NotSetDate, NotSetDate - 3, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
        // A fixed seed makes every run see the same 200 inputs.
        QRandomGenerator random(46);
        for (int round = 0; round < 200; ++round) {
            std::vector<ShareColumn> stored;
            for (int i = random.bounded(1, 25); i > 0; --i)
                stored.push_back(Column({float(i)}, random.bounded(4) == 0 ? odd[random.bounded(5)]
                                                                           : Day(1, 1, 2024) + random.bounded(6)));
            std::vector<ShareColumn> expected = stored;
            // The reference sort gets the same ordering predicate that the closing sort is checked
            // against.
            testing::ReferenceExchangeSort(expected, [](const ShareColumn &o, const ShareColumn &u) {
                const auto open = [](const ShareColumn &c) { return c.EndDate == NotSetDate; };
                return open(o) || (!open(u) && o.EndDate > u.EndDate);
            });
            SortShareColumns(stored);
            for (std::size_t i = 0; i < stored.size(); ++i)
                QCOMPARE(stored[i].PerMille, expected[i].PerMille);
        }
    }

    void fillingSevenFlats()
    {
        AddFlatsAndPersons(f->state, 7);
        W w(f->context, 0);
        // 1000 divided by 7 is 142.857…, shown with a decimal comma as "142,86" and stored as that
        // float, and the total reads "1000,00".
        w.fillEqualShares(0);
        const ShareColumn &column = f->state.Building.ShareColumns[0][0];
        for (int r = 0; r < 7; ++r) {
            QCOMPARE(w.box(W::PerMille, 0, r)->text(), QStringLiteral("142,86"));
            QCOMPARE(column.PerMille[std::size_t(r)], float(1000.0 / 7));
        }
        QCOMPARE(w.totalLabel(0)->text(), QStringLiteral("1000,00"));
        QCOMPARE(w.button(0, 0)->toolTip(), QStringLiteral("click για αυτόματη συμπλήρωση χιλιοστών"));
    }

    void endDatesTypedOutOfOrderAreSortedOnClose()
    {
        AddFlatsAndPersons(f->state, 2);
        auto &columns = f->state.Building.ShareColumns[1];
        columns[0].PerMille = {400, 600};
        W w(f->context, 1);
        ShowActive(&w);
        // Two copies make three columns, which need the horizontal scroll bar.
        w.addColumnCopy(0);
        w.addColumnCopy(1);
        QCOMPARE(columns.size(), std::size_t(3));
        QVERIFY(w.horizontalBar()->isVisible());
        QCOMPARE(w.horizontalBar()->maximum(), 1);
        // Columns 0 and 1 get dates in reverse order; column 2 stays open.
        w.horizontalBar()->setValue(0);
        TypeIntoBox(w.endDateBox(0), QStringLiteral("1/1/2025"));
        TypeIntoBox(w.endDateBox(1), QStringLiteral("1/1/2024"));
        Leave(w.commentBox(0));
        QCOMPARE(columns[0].EndDate, Day(1, 1, 2025));
        QVERIFY(w.canClose());
        // The dates were stored as typed, and only canClose sorts them.
        QCOMPARE(columns[0].EndDate, Day(1, 1, 2024));
        QCOMPARE(columns[1].EndDate, Day(1, 1, 2025));
        QCOMPARE(columns[2].EndDate, NotSetDate);
        // A new window reads the sorted order back.
        W again(f->context, 1);
        QCOMPARE(again.endDateBox(0)->text(), QStringLiteral("1/1/2024"));
        QCOMPARE(again.endDateBox(1)->text(), QStringLiteral("1/1/2025"));
    }

    // The frame asks the window before it closes it: a question answered
    // then is not asked again when the window closes, also after the sort
    // has rewritten the boxes.
    void questionsAnsweredOnceWhenTheFrameCloses()
    {
        AddFlatsAndPersons(f->state, 2);
        auto &columns = f->state.Building.ShareColumns[1];
        // Both columns have zero per-mille values, so closing asks questions, answered Yes by the
        // script.
        columns = {Column({0, 0}), Column({0, 0}, Day(1, 1, 2024))};
        W w(f->context, 1);
        ShowActive(&w);
        f->platform.messages.script = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes,
                                       MessageAnswer::Yes};
        QVERIFY(w.canClose());
        QCOMPARE(columns[0].EndDate, Day(1, 1, 2024));
        QVERIFY(w.close());
        // Four messages in all: the close after canClose asked none again.
        QCOMPARE(f->platform.messages.shown.size(), 4);
    }

    void typingInTheCells()
    {
        AddFlatsAndPersons(f->state, 3);
        W w(f->context, 0);
        ShowActive(&w);
        ShareColumn &column = f->state.Building.ShareColumns[0][0];
        QLineEdit *value = w.box(W::PerMille, 0, 1);
        QLineEdit *reduction = w.box(W::ResidentReduction, 0, 1);
        // 1500 is stored as 1000, while the box keeps the typed text until it is left and then
        // shows the stored value.
        TypeIntoBox(value, QStringLiteral("1500"));
        QCOMPARE(column.PerMille[1], 1000.0f);
        QCOMPARE(value->text(), QStringLiteral("1500"));
        QCOMPARE(w.totalLabel(0)->text(), QStringLiteral("1000,00"));
        Leave(reduction);
        QCOMPARE(value->text(), QStringLiteral("1000,00"));
        // A negative reduction is stored as 0 and the box is emptied on leaving.
        TypeIntoBox(reduction, QStringLiteral("-4"));
        QCOMPARE(column.ResidentReduction[1], 0.0f);
        Leave(value);
        QCOMPARE(reduction->text(), QString());
        // A decimal point is read as well, and the value is later shown with a comma.
        TypeIntoBox(value, QStringLiteral("12.5"));
        QCOMPARE(column.PerMille[1], 12.5f);
        value->selectAll();
        // The pasted value is unreadable: the stored value stays and the box is shown formatted
        // again.
        PasteInto(value, QStringLiteral("1e999")); // in one edit: unreadable
        QCOMPARE(column.PerMille[1], 12.5f);
        QCOMPARE(value->text(), QStringLiteral("12,50"));
        // An end date that is no date: ignored while typed, emptied on leaving.
        TypeIntoBox(w.endDateBox(0), QStringLiteral("5/5/2024"));
        QCOMPARE(column.EndDate, Day(5, 5, 2024));
        TypeIntoBox(w.endDateBox(0), QStringLiteral("αύριο"));
        QCOMPARE(column.EndDate, Day(5, 5, 2024));
        Leave(value);
        QCOMPARE(w.endDateBox(0)->text(), QString());
        QCOMPARE(column.EndDate, NotSetDate);
        // A 60-character comment is stored cut to 50.
        TypeIntoBox(w.commentBox(0), QString(60, QLatin1Char('c')));
        QCOMPARE(column.Comment.text(), QString(50, QLatin1Char('c')));
        // Down moves within the same field.
        value->setFocus();
        QTest::keyClick(value, Qt::Key_Down);
        QVERIFY(w.box(W::PerMille, 0, 2)->hasFocus());
    }

    // Another window changed the flats while this one was open: the rows are
    // built again, never under the signal of the box being typed into.
    void typingAfterTheFlatsChangedElsewhere()
    {
        AddFlatsAndPersons(f->state, 3);
        BuildingData &b = f->state.Building;
        W w(f->context, 0);
        ShowActive(&w);
        b.Flats[0].Description.set(QStringLiteral("Ισόγειο"));
        TypeIntoBox(w.box(W::PerMille, 0, 1), QStringLiteral("250"));
        // The flat's new description shows only after the typing; QTRY waits for the rebuild.
        QTRY_COMPARE(w.flatLabel(0)->text(), QStringLiteral(" Δ1   , Ισόγειο"));
        TypeIntoBox(w.box(W::PerMille, 0, 1), QStringLiteral("300"));
        QCOMPARE(b.ShareColumns[0][0].PerMille[1], 300.0f);

        // The flats drop to two and every category's first column is reset to two zeros.
        b.Flats.pop_back();
        for (auto &columns : b.ShareColumns)
            columns[0] = ShareColumn::zeros(2);
        // Typing into a box of the removed row stores nothing; the rebuild leaves two rows.
        TypeIntoBox(w.box(W::PerMille, 0, 2), QStringLiteral("7"));
        QTRY_COMPARE(w.visibleRows(), 2);
        QCOMPARE(w.box(W::PerMille, 0, 2), nullptr);
        QCOMPARE(b.ShareColumns[0][0].PerMille, (std::vector<float>{0, 0}));
        TypeIntoBox(w.box(W::PerMille, 0, 0), QStringLiteral("600"));
        QCOMPARE(b.ShareColumns[0][0].PerMille[0], 600.0f);
    }

    // In the main window's area the frame follows the window's width as
    // slots come and go.
    void theFrameFollowsTheSlots()
    {
        AddFlatsAndPersons(f->state, 3);
        QMdiArea area;
        area.resize(1200, 800);
        auto *w = new W(f->context, 1);
        QMdiSubWindow *frame = area.addSubWindow(w);
        area.show();
        // The frame's extra width around the window, measured once and expected to stay the same.
        const int margins = frame->width() - w->width();
        w->addColumnCopy(0);
        QCOMPARE(w->slotCount(), 2);
        QCOMPARE(frame->width(), w->width() + margins);
        // Removing a column asks a question, answered Yes here.
        f->platform.messages.script = {MessageAnswer::Yes};
        w->removeColumn(1);
        QCOMPARE(w->slotCount(), 1);
        QCOMPARE(frame->width(), w->width() + margins);
    }

    void flatsDeletedElsewhereLeaveNoRows()
    {
        AddFlatsAndPersons(f->state, 2);
        W w(f->context, 0);
        // Flats and columns are emptied behind the window's back.
        f->state.Building.Flats.clear();
        for (auto &columns : f->state.Building.ShareColumns)
            columns.clear();
        w.showData();
        QCOMPARE(w.visibleRows(), 0);
        // An empty window closes without any message.
        QVERIFY(w.canClose());
        QVERIFY(f->platform.messages.shown.isEmpty());
    }

private:
    std::unique_ptr<RegisterFixture> f;
};

KV_TEST_MAIN(TestPercentages)

} // namespace test_percentages
#include "test_percentages.moc"
