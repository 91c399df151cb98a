#include "core/listfilters.h"

#include "core/administratorlines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvarino {

namespace {

template <class Filter>
void ResetCommon(Filter &filter, const BuildingData &building)
{
    filter.FromDate = NotSetDate;
    filter.ToDate = NotSetDate;
    filter.Flats.assign(std::size_t(building.FlatCount()), true);
    filter.Persons.assign(std::size_t(building.PersonCount()), true);
}

bool WithinBounds(double from, double to, double date)
{
    return (!IsDateSet(from) || date >= from) && (!IsDateSet(to) || date <= to);
}

// The periods of one side whose person is unchecked, grouped by flat, so that
// a record looks only at those of its own flat. Stored periods may overlap
// and stand in any order, so a flat's periods are kept by start with the
// latest end among each start and those before it: a date is covered when the
// periods that start by then reach it, found by one binary search.
class UncheckedPeriods
{
public:
    UncheckedPeriods(const std::vector<OccupancyPeriod> &periods, const std::vector<bool> &persons, int flatCount)
    {
        if (std::all_of(persons.begin(), persons.end(), [](bool checked) { return checked; }))
            return;
        byFlat_.resize(std::size_t(std::max(flatCount, 0)));
        for (const OccupancyPeriod &period : periods) {
            if (period.Flat < 0 || period.Flat >= flatCount || IsChecked(persons, period.Person))
                continue;
            Flat &flat = byFlat_[std::size_t(period.Flat)];
            // A date not set bounds nothing on its side.
            constexpr double Infinity = std::numeric_limits<double>::infinity();
            const double start = IsDateSet(period.FromDate) ? period.FromDate : -Infinity;
            const double end = IsDateSet(period.ToDate) ? period.ToDate : Infinity;
            flat.spans.push_back({start, end});
            flat.unbounded = flat.unbounded || (!IsDateSet(period.FromDate) && !IsDateSet(period.ToDate));
        }
        for (Flat &flat : byFlat_) {
            const auto byStart = [](const Span &a, const Span &b) { return a.start < b.start; };
            if (!std::is_sorted(flat.spans.begin(), flat.spans.end(), byStart))
                std::sort(flat.spans.begin(), flat.spans.end(), byStart);
            double reach = -std::numeric_limits<double>::infinity();
            for (Span &span : flat.spans) {
                reach = std::max(reach, span.end);
                span.reach = reach;
            }
        }
    }

    // Whether a period of the flat with an unchecked person covers the date.
    bool covers(int flat, double date) const
    {
        if (flat < 0 || std::size_t(flat) >= byFlat_.size())
            return false;
        const Flat &periods = byFlat_[std::size_t(flat)];
        // A date that is no number lies only in a period without dates.
        if (std::isnan(date))
            return periods.unbounded;
        const std::size_t started = periods.startedBy(date);
        return started > 0 && periods.spans[started - 1].reach >= date;
    }

private:
    struct Span
    {
        double start;    // -infinity without a start date
        double end;      // +infinity without an end date
        double reach = 0; // the latest end of this span and those sorted before it
    };
    struct Flat
    {
        std::vector<Span> spans; // by start
        bool unbounded = false;  // one of them has neither date
        // The number of spans that start on or before the date. Records in
        // list order mostly ask for the same span as the record before or the
        // next one, which is tried before a binary search.
        std::size_t startedBy(double date) const
        {
            const auto isStarted = [this, date](std::size_t count) {
                return (count == 0 || spans[count - 1].start <= date)
                    && (count == spans.size() || spans[count].start > date);
            };
            for (const std::size_t guess : {lastAnswer, lastAnswer + 1})
                if (guess <= spans.size() && isStarted(guess))
                    return lastAnswer = guess;
            const auto after = std::partition_point(spans.begin(), spans.end(),
                                                    [date](const Span &span) { return span.start <= date; });
            return lastAnswer = std::size_t(after - spans.begin());
        }
        mutable std::size_t lastAnswer = 0;
    };
    std::vector<Flat> byFlat_;
};

// The expense rule with the persons' periods prepared once.
class ExpenseRule
{
public:
    ExpenseRule(const ExpenseFilterRecord &filter, const BuildingData &building)
        : filter_(filter), owners_(building.Owners, filter.Persons, building.FlatCount()),
          residents_(building.Residents, filter.Persons, building.FlatCount())
    {
    }

    bool passes(const ExpenseRecord &e) const
    {
        if (e.Category < 0 || e.Category >= CategoryCount || !filter_.Types[std::size_t(e.Category)])
            return false;
        const bool common = e.AllFlats != 0;
        if (common ? !filter_.RefersToAll : !IsChecked(filter_.Flats, e.Flat))
            return false;
        if (!WithinBounds(filter_.FromDate, filter_.ToDate, e.Date))
            return false;
        const bool owner = e.ChargedToOwner != 0;
        if (!(owner ? filter_.Owner : filter_.Resident))
            return false;
        if (!(e.NotPaidYet != 0 ? filter_.NotPaid : filter_.Paid))
            return false;
        if (common)
            return true;
        return !(owner ? owners_ : residents_).covers(e.Flat, e.Date);
    }

private:
    const ExpenseFilterRecord &filter_;
    UncheckedPeriods owners_;
    UncheckedPeriods residents_;
};

class PaymentRule
{
public:
    PaymentRule(const PaymentFilterRecord &filter, const BuildingData &building)
        : filter_(filter), owners_(building.Owners, filter.Persons, building.FlatCount()),
          residents_(building.Residents, filter.Persons, building.FlatCount())
    {
    }

    bool passes(const PaymentRecord &p) const
    {
        if (!IsChecked(filter_.Flats, p.Flat) || !WithinBounds(filter_.FromDate, filter_.ToDate, p.Date))
            return false;
        // Hidden by the persons only when both the owner and the resident at
        // that date are unchecked.
        return !(owners_.covers(p.Flat, p.Date) && residents_.covers(p.Flat, p.Date));
    }

private:
    const PaymentFilterRecord &filter_;
    UncheckedPeriods owners_;
    UncheckedPeriods residents_;
};

std::vector<int> IndexesOf(std::vector<std::pair<double, int>> &entries)
{
    SortLatestFirst(entries);
    std::vector<int> indexes;
    indexes.reserve(entries.size());
    for (const auto &entry : entries)
        indexes.push_back(entry.second);
    return indexes;
}

} // namespace

void ResetFilter(ExpenseFilterRecord &filter, const BuildingData &building)
{
    ResetCommon(filter, building);
    filter.Types.fill(true);
    filter.RefersToAll = true;
    filter.Owner = true;
    filter.Resident = true;
    filter.Paid = true;
    filter.NotPaid = true;
}

void ResetFilter(PaymentFilterRecord &filter, const BuildingData &building)
{
    ResetCommon(filter, building);
}

bool ExpensePasses(const ExpenseFilterRecord &filter, const BuildingData &building, const ExpenseRecord &expense)
{
    return ExpenseRule(filter, building).passes(expense);
}

bool PaymentPasses(const PaymentFilterRecord &filter, const BuildingData &building, const PaymentRecord &payment)
{
    return PaymentRule(filter, building).passes(payment);
}

void SortLatestFirst(std::vector<std::pair<double, int>> &entries)
{
    // Records are mostly entered in date order: entries already ascending
    // (by date, then index) are listed in reverse.
    if (std::none_of(entries.begin(), entries.end(), [](const auto &e) { return std::isnan(e.first); })
        && std::is_sorted(entries.begin(), entries.end())) {
        std::reverse(entries.begin(), entries.end());
        return;
    }
    std::sort(entries.begin(), entries.end(), [](const std::pair<double, int> &a, const std::pair<double, int> &b) {
        const bool aNumber = !std::isnan(a.first);
        const bool bNumber = !std::isnan(b.first);
        if (aNumber != bNumber)
            return aNumber;
        if (aNumber && a.first != b.first)
            return a.first > b.first;
        return a.second > b.second;
    });
}

int RecordNumbered(const std::vector<int> &listed, qint64 number)
{
    const auto count = qint64(listed.size());
    if (number < 1 || number > count)
        return -1;
    return listed[std::size_t(count - number)];
}

ListedExpenses ListExpenses(const BuildingData &building, const ExpenseFilterRecord &filter)
{
    const ExpenseRule rule(filter, building);
    std::vector<std::pair<double, int>> entries;
    entries.reserve(building.Expenses.size());
    ListedExpenses listed;
    for (std::size_t i = 0; i < building.Expenses.size(); ++i) {
        const ExpenseRecord &e = building.Expenses[i];
        if (!rule.passes(e))
            continue;
        entries.emplace_back(e.Date, int(i));
        listed.Total += e.Amount;
    }
    listed.Indexes = IndexesOf(entries);
    return listed;
}

ListedPayments ListPayments(const BuildingData &building, const PaymentFilterRecord &filter)
{
    const PaymentRule rule(filter, building);
    std::vector<std::pair<double, int>> entries;
    entries.reserve(building.Payments.size());
    ListedPayments listed;
    for (std::size_t i = 0; i < building.Payments.size(); ++i) {
        const PaymentRecord &p = building.Payments[i];
        if (!rule.passes(p))
            continue;
        entries.emplace_back(p.Date, int(i));
        listed.OwnerTotal += p.OwnerAmount;
        listed.ResidentTotal += p.ResidentAmount;
    }
    listed.Indexes = IndexesOf(entries);
    return listed;
}

} // namespace kelvarino
