/*
 * Checks how expenses and payments are filtered and ordered for display. A record passes when its
 * date lies within the filter bounds and its flat is selected. A charge is hidden when an owner or
 * resident period of an unchecked person on its flat covers its date, whichever side the charge is
 * billed to. A payment is hidden only when both sides are covered that way. Listed indexes come
 * out latest first, in exactly the order a plain exchange sort gives, ties included. Other tests
 * check the totals, how ResetFilter sizes the switches, and RemoveListed.
 */
#include "core/administratorlines.h"
#include "core/listfilters.h"
#include "platform/localeservice.h"
#include "testprogram.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace kelvarino;

namespace test_listfilters {

namespace {

double Day(int d, int m, int y)
{
    // Dates are day numbers from LocaleService, the same kind the records store.
    return LocaleService::dayNumber(QDate(y, m, d));
}

ExpenseRecord Charge(int flat, double date, bool owner = true)
{
    ExpenseRecord e;
    e.Date = date;
    // A negative flat marks a common expense, charged to all flats.
    e.AllFlats = flat < 0 ? True16 : False16;
    e.Flat = qint16(flat);
    e.ChargedToOwner = owner ? True16 : False16;
    // Every charge is 10, which the totals test relies on.
    e.Amount = 10;
    return e;
}

PaymentRecord Payment(int flat, double date)
{
    PaymentRecord p;
    p.Flat = qint16(flat);
    p.Date = date;
    p.OwnerAmount = 1;
    return p;
}

// The end defaults to NotSetDate, which leaves the period open.
OccupancyPeriod Period(int person, int flat, double from, double to = NotSetDate)
{
    return {qint16(person), qint16(flat), from, to};
}

// Two flats; person 0 owns flat 0 from 1/3/2024 on, person 1 lives in flat 0
// from 1/1/2024 to 30/6/2024; person 2 owns flat 1 throughout.
BuildingData Building()
{
    BuildingData b;
    b.Flats.resize(2);
    b.Persons.resize(3);
    b.Owners = {Period(0, 0, Day(1, 3, 2024)), Period(2, 1, NotSetDate)};
    b.Residents = {Period(1, 0, Day(1, 1, 2024), Day(30, 6, 2024))};
    return b;
}

// The exchange sort that the list order stands for.
std::vector<int> ExchangeSorted(const std::vector<double> &dates)
{
    std::vector<int> order(dates.size());
    std::iota(order.begin(), order.end(), 0);
    // Swaps whenever the earlier entry is not strictly later, so equal dates are swapped too and
    // ties are not kept stable. For dates d5, d10, d5, d10 this gives 3, 1, 2, 0.
    for (std::size_t j = 0; j + 1 < order.size(); ++j)
        for (std::size_t k = j + 1; k < order.size(); ++k)
            if (!(dates[std::size_t(order[j])] > dates[std::size_t(order[k])]))
                std::swap(order[j], order[k]);
    return order;
}

} // namespace

class TestListFilters : public QObject
{
    Q_OBJECT

private slots:
    void orderIsTheExchangeSorts()
    {
        BuildingData b = Building();
        const double d5 = Day(5, 1, 2024), d10 = Day(10, 1, 2024);
        b.Expenses = {Charge(-1, d5), Charge(-1, d10), Charge(-1, d5), Charge(-1, d10)};
        ExpenseFilterRecord filter;
        ResetFilter(filter, b);
        QCOMPARE(ListExpenses(b, filter).Indexes, (std::vector<int>{3, 1, 2, 0}));

        QRandomGenerator random(43);
        for (int round = 0; round < 50; ++round) {
            std::vector<double> dates(std::size_t(random.bounded(1, 60)));
            for (double &d : dates)
                d = d5 + random.bounded(5); // many equal dates
            // Every fifth list is entered in ascending date order, so the sort must reverse it
            // completely while also turning ties.
            if (round % 5 == 0)
                std::sort(dates.begin(), dates.end()); // entered in date order
            std::vector<std::pair<double, int>> entries;
            for (std::size_t i = 0; i < dates.size(); ++i)
                entries.emplace_back(dates[i], int(i));
            SortLatestFirst(entries);
            std::vector<int> sorted;
            for (const auto &e : entries)
                sorted.push_back(e.second);
            QCOMPARE(sorted, ExchangeSorted(dates));
        }
    }

    void totalsCountEveryListedRecord()
    {
        BuildingData b = Building();
        b.Expenses = {Charge(-1, Day(1, 1, 2024)), Charge(0, Day(2, 1, 2024))};
        b.Expenses[1].NotPaidYet = True16;
        b.Expenses[1].Amount = 2.5f;
        ExpenseFilterRecord ef;
        ResetFilter(ef, b);
        // 10 plus 2.5: the unpaid charge is still counted in the total.
        QCOMPARE(ListExpenses(b, ef).Total, 12.5f);
        b.Payments = {Payment(0, Day(1, 1, 2024)), Payment(1, Day(1, 1, 2024))};
        b.Payments[1].ResidentAmount = 4;
        PaymentFilterRecord pf;
        ResetFilter(pf, b);
        const ListedPayments listed = ListPayments(b, pf);
        // Each payment carries an owner amount of 1, so the owners' total is 2, and the resident's
        // 4 brings the sum to 6.
        QCOMPARE(listed.OwnerTotal, 2.0f);
        QCOMPARE(listed.ResidentTotal, 4.0f);
        QCOMPARE(listed.total(), 6.0f);
    }

    void expensePassRule_data()
    {
        QTest::addColumn<int>("flat");
        QTest::addColumn<double>("date");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("passes");
        // Bounds 1/1/2024 to 31/12/2024; every person unchecked.
        QTest::newRow("common expense passes whatever the persons") << -1 << Day(5, 5, 2024) << true << true;
        QTest::newRow("on the from-date") << -1 << Day(1, 1, 2024) << true << true;
        QTest::newRow("on the to-date") << -1 << Day(31, 12, 2024) << true << true;
        QTest::newRow("after the to-date") << -1 << Day(1, 1, 2025) << true << false;
        // Person 0's ownership of flat 0 begins on 1/3, so no period covers 1/2 and the charge
        // passes.
        QTest::newRow("owner charge before every owner period") << 0 << Day(1, 2, 2024) << true << true;
        // Periods cover their start date, so the charge is hidden.
        QTest::newRow("owner charge on the start of an open period") << 0 << Day(1, 3, 2024) << true << false;
        QTest::newRow("resident charge after the resident's end") << 0 << Day(1, 7, 2024) << false << true;
        // Periods also cover their end date.
        QTest::newRow("resident charge inside the resident's period") << 0 << Day(30, 6, 2024) << false << false;
        // Person 2's period has neither a start nor an end date, so it covers every day.
        QTest::newRow("owner charge of a period open at both ends") << 1 << Day(1, 2, 2024) << true << false;
        QTest::newRow("resident charge of a flat without residents") << 1 << Day(1, 2, 2024) << false << true;
    }

    void expensePassRule()
    {
        QFETCH(int, flat);
        QFETCH(double, date);
        QFETCH(bool, owner);
        QFETCH(bool, passes);
        const BuildingData b = Building();
        ExpenseFilterRecord filter;
        ResetFilter(filter, b);
        filter.FromDate = Day(1, 1, 2024);
        filter.ToDate = Day(31, 12, 2024);
        // With every person unchecked, any covering period hides the charge.
        filter.Persons.assign(3, false);
        QCOMPARE(ExpensePasses(filter, b, Charge(flat, date, owner)), passes);
    }

    void fromAfterToListsNothing()
    {
        BuildingData b = Building();
        b.Expenses = {Charge(-1, Day(5, 5, 2024))};
        b.Payments = {Payment(0, Day(5, 5, 2024))};
        ExpenseFilterRecord ef;
        ResetFilter(ef, b);
        ef.FromDate = Day(6, 5, 2024);
        ef.ToDate = Day(4, 5, 2024);
        QVERIFY(ListExpenses(b, ef).Indexes.empty());
        PaymentFilterRecord pf;
        ResetFilter(pf, b);
        pf.FromDate = ef.FromDate;
        pf.ToDate = ef.ToDate;
        QVERIFY(ListPayments(b, pf).Indexes.empty());
    }

    void paymentHiddenOnlyWhenOwnerAndResidentAreUnchecked_data()
    {
        QTest::addColumn<bool>("ownerChecked");
        QTest::addColumn<bool>("residentChecked");
        QTest::addColumn<double>("date");
        QTest::addColumn<bool>("passes");
        // On 1/4 both periods of flat 0 cover the date, but the resident's person is checked, so
        // the resident side is not covered and the payment passes.
        QTest::newRow("owner unchecked, resident checked") << false << true << Day(1, 4, 2024) << true;
        QTest::newRow("both unchecked") << false << false << Day(1, 4, 2024) << false;
        // The resident's period ended on 30/6, so only the owner side is covered on 1/8.
        QTest::newRow("both unchecked, no resident at that date") << false << false << Day(1, 8, 2024) << true;
        QTest::newRow("both checked") << true << true << Day(1, 4, 2024) << true;
    }

    void paymentHiddenOnlyWhenOwnerAndResidentAreUnchecked()
    {
        QFETCH(bool, ownerChecked);
        QFETCH(bool, residentChecked);
        QFETCH(double, date);
        QFETCH(bool, passes);
        const BuildingData b = Building();
        PaymentFilterRecord filter;
        ResetFilter(filter, b);
        // The switches are indexed by person: 0 is the owner, 1 the resident, 2 the owner of flat
        // 1.
        filter.Persons = {ownerChecked, residentChecked, true};
        QCOMPARE(PaymentPasses(filter, b, Payment(0, date)), passes);
    }

    // The persons' rule found by search gives what a scan of every period of
    // the record's flat gives, on overlapping periods stored in any order,
    // periods without dates or with infinite ones, and dates that are not set
    // or no number.
    void personRuleEqualsTheScanOfEveryPeriod()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double base = Day(1, 1, 2024);
        QRandomGenerator random(46);
        // One date in oddOneIn is drawn from unset, infinite or NaN values, so both the search and
        // the scan meet them.
        const auto date = [&](int oddOneIn) {
            if (random.bounded(oddOneIn) == 0) {
                const double odd[] = {NotSetDate, NotSetDate - 1, nan, inf, -inf};
                return odd[random.bounded(5)];
            }
            return base + random.bounded(40);
        };
        for (int round = 0; round < 200; ++round) {
            BuildingData b;
            b.Flats.resize(3);
            b.Persons.resize(4);
            for (auto *side : {&b.Owners, &b.Residents})
                for (int i = random.bounded(12); i > 0; --i)
                    side->push_back(Period(random.bounded(4), random.bounded(-1, 4), date(4), date(4)));
            std::vector<bool> persons(4);
            for (std::size_t p = 0; p < persons.size(); ++p)
                persons[p] = random.bounded(3) == 0;
            const auto covered = [&persons](const std::vector<OccupancyPeriod> &side, int flat, double day) {
                return std::any_of(side.begin(), side.end(), [&](const OccupancyPeriod &p) {
                    // The reference rule: a period counts when it is on the record's flat, its
                    // person is unchecked, and CoversDate accepts the day.
                    return p.Flat == flat && !IsChecked(persons, p.Person) && CoversDate(p, day);
                });
            };
            PaymentFilterRecord pf;
            ResetFilter(pf, b);
            pf.Persons = persons;
            ExpenseFilterRecord ef;
            ResetFilter(ef, b);
            ef.Persons = persons;
            for (int record = 0; record < 30; ++record) {
                const int flat = random.bounded(3);
                const double day = date(6);
                const bool owner = random.bounded(2) == 0;
                QCOMPARE(PaymentPasses(pf, b, Payment(flat, day)),
                         !(covered(b.Owners, flat, day) && covered(b.Residents, flat, day)));
                QCOMPARE(ExpensePasses(ef, b, Charge(flat, day, owner)),
                         !covered(owner ? b.Owners : b.Residents, flat, day));
            }
        }
    }

    void recordsCreatedAfterTheResetPass()
    {
        BuildingData b = Building();
        ExpenseFilterRecord ef;
        ResetFilter(ef, b);
        // The switches are sized for the old building, with two flats and three persons.
        ef.Flats.assign(2, false);
        ef.Persons.assign(3, false);
        b.Flats.resize(3);
        b.Persons.resize(4);
        b.Owners.push_back(Period(3, 2, NotSetDate));
        // Flat 2 and person 3 lie beyond the switch lists, and such records pass; flat 1 has its
        // switch off and is hidden.
        QVERIFY(ExpensePasses(ef, b, Charge(2, Day(1, 1, 2024))));
        QVERIFY(!ExpensePasses(ef, b, Charge(1, Day(1, 1, 2024))));
    }

    void resetWithoutPersonsEmptiesTheirSwitches()
    {
        BuildingData b = Building();
        PaymentFilterRecord filter;
        filter.Persons.assign(5, false);
        filter.Status = 1;
        b.Persons.clear();
        // The person switches follow the building's person count, here zero; Status is kept, and
        // every flat switch is turned on.
        ResetFilter(filter, b);
        QVERIFY(filter.Persons.empty());
        QCOMPARE(filter.Status, qint16(1));
        QCOMPARE(filter.Flats, std::vector<bool>(2, true));
    }

    void removeListedKeepsTheOthersInOrder()
    {
        std::vector<int> records{10, 11, 12, 13, 14, 15};
        // The indexes to remove may come unsorted; 11, 14 and 15 go and the rest keep their order.
        RemoveListed(records, {4, 1, 5});
        QCOMPARE(records, (std::vector<int>{10, 12, 13}));
    }
};

KV_TEST_APPLESS_MAIN(TestListFilters)

} // namespace test_listfilters
#include "test_listfilters.moc"
