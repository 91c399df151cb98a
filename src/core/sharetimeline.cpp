#include "core/sharetimeline.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kelvarino {

std::vector<int> ColumnsByEndDate(const std::vector<ShareColumn> &columns)
{
    std::vector<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    const auto endsBefore = [&columns](int a, int b) {
        const bool aSet = IsDateSet(columns[a].EndDate);
        const bool bSet = IsDateSet(columns[b].EndDate);
        if (aSet != bSet)
            return aSet;
        return aSet && columns[a].EndDate < columns[b].EndDate;
    };
    // Stable, so that data already in order (and several open columns, which
    // only an unfinished edit can leave) keep their array order; columns
    // already in order, as the per-mille window leaves them, need no sort.
    if (!std::is_sorted(order.begin(), order.end(), endsBefore))
        std::stable_sort(order.begin(), order.end(), endsBefore);
    return order;
}

float PerFlatValue(const std::vector<float> &values, int flat)
{
    return flat >= 0 && std::size_t(flat) < values.size() ? values[std::size_t(flat)] : 0.0f;
}

const ShareColumn *ColumnOrNull(const BuildingData &building, int category, int column)
{
    if (category < 0 || category >= CategoryCount)
        return nullptr;
    const auto &columns = building.ShareColumns[std::size_t(category)];
    if (column < 0 || std::size_t(column) >= columns.size())
        return nullptr;
    return &columns[std::size_t(column)];
}

namespace {

// Every set end date of every category once, latest first: each category's
// dates, already ascending in its order by end date, merged into the others.
std::vector<double> DescendingBoundaries(const BuildingData &building,
                                         const std::array<std::vector<int>, CategoryCount> &orders)
{
    std::vector<double> boundaries;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto &columns = building.ShareColumns[std::size_t(c)];
        const auto merged = std::ptrdiff_t(boundaries.size());
        for (const int index : orders[std::size_t(c)]) {
            const double end = columns[std::size_t(index)].EndDate;
            if (IsDateSet(end)) // never NaN, so the merge below is sound
                boundaries.push_back(end);
        }
        std::inplace_merge(boundaries.begin(), boundaries.begin() + merged, boundaries.end());
    }
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    std::reverse(boundaries.begin(), boundaries.end());
    return boundaries;
}

// The column in force throughout a slice with the given boundary: the first
// column, by end date, that ends on or after the boundary, else the open one
// (the last by end date, also when it has a date). Asked for boundaries
// latest first, it walks the category's columns once from the latest down.
class ColumnWalk
{
public:
    ColumnWalk(const std::vector<ShareColumn> &columns, const std::vector<int> &order)
        : columns_(columns), order_(order)
    {
        // Every column but the last by end date may be the first to end on or
        // after a boundary; of those, the set end dates come first, ascending,
        // and an unset one ends before every boundary.
        const std::size_t candidates = order.empty() ? 0 : order.size() - 1;
        while (settled_ < candidates && IsDateSet(endDate(settled_)))
            ++settled_;
        next_ = settled_;
    }

    int columnFor(double boundary)
    {
        if (order_.empty())
            return -1;
        // The columns from next_ on (of the settled ones) end on or after the
        // boundary; a lower boundary can only move next_ down.
        while (next_ > 0 && endDate(next_ - 1) >= boundary)
            --next_;
        return next_ < settled_ ? order_[next_] : order_.back();
    }

private:
    double endDate(std::size_t position) const { return columns_[std::size_t(order_[position])].EndDate; }

    const std::vector<ShareColumn> &columns_;
    const std::vector<int> &order_;
    std::size_t settled_ = 0; // the columns with set end dates among the candidates
    std::size_t next_ = 0;
};

} // namespace

ShareTimeline BuildShareTimeline(const BuildingData &building)
{
    std::array<std::vector<int>, CategoryCount> orders;
    for (int c = 0; c < CategoryCount; ++c)
        orders[std::size_t(c)] = ColumnsByEndDate(building.ShareColumns[std::size_t(c)]);

    ShareTimeline timeline;
    TimelineSlice open;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto &order = orders[std::size_t(c)];
        open.ColumnOf[std::size_t(c)] = order.empty() ? -1 : order.back();
    }
    timeline.Slices.push_back(open);

    std::vector<ColumnWalk> walks;
    walks.reserve(CategoryCount);
    for (int c = 0; c < CategoryCount; ++c)
        walks.emplace_back(building.ShareColumns[std::size_t(c)], orders[std::size_t(c)]);
    const std::vector<double> boundaries = DescendingBoundaries(building, orders);
    timeline.Slices.reserve(boundaries.size() + 1);
    for (double boundary : boundaries) {
        TimelineSlice slice;
        slice.Boundary = boundary;
        for (int c = 0; c < CategoryCount; ++c)
            slice.ColumnOf[std::size_t(c)] = walks[std::size_t(c)].columnFor(boundary);
        timeline.Slices.push_back(slice);
    }
    return timeline;
}

int ShareSliceOfDate(const ShareTimeline &timeline, double date)
{
    const int n = timeline.LastSlice();
    if (n <= 0)
        return 0;
    if (date != date)
        return n; // a date that is no number lies under no boundary
    // Slice i (1 <= i < n) holds the dates with Boundary(i + 1) < date <=
    // Boundary(i), slice n every date up to Boundary(n), slice 0 those after
    // Boundary(1); the boundaries strictly decrease, so the slice is the
    // number of boundaries on or after the date.
    const auto first = timeline.Slices.begin() + 1;
    const auto after = std::partition_point(first, timeline.Slices.end(),
                                            [date](const TimelineSlice &s) { return s.Boundary >= date; });
    return int(after - first);
}

int SliceCursor::sliceOf(double date)
{
    if (slice_ >= 0 && after_ < date && date <= upTo_)
        return slice_;
    slice_ = ShareSliceOfDate(timeline_, date);
    const int n = timeline_.LastSlice();
    const auto boundary = [this](int i) { return timeline_.Slices[std::size_t(i)].Boundary; };
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    upTo_ = slice_ == 0 ? Infinity : boundary(slice_);
    after_ = slice_ < n ? boundary(slice_ + 1) : -Infinity;
    return slice_;
}

int SliceCursor::columnAt(int category, double date)
{
    if (category < 0 || category >= CategoryCount || timeline_.Slices.empty())
        return -1;
    return timeline_.Slices[std::size_t(sliceOf(date))].ColumnOf[std::size_t(category)];
}

int ShareTimeline::ColumnAt(int category, double date) const
{
    if (category < 0 || category >= CategoryCount || Slices.empty())
        return -1;
    return Slices[std::size_t(ShareSliceOfDate(*this, date))].ColumnOf[std::size_t(category)];
}

} // namespace kelvarino
