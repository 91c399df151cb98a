#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace kelvarino {

// The order that the simple exchange sort of our lists leaves behind (i over
// the list, j over the records after it, the records at i and j exchanged
// when they are out of order), found without moving the records and without
// its n²/2 comparisons where the keys allow.
//
// The exchange sort is not stable: where keys tie, the order it leaves among
// them depends on everything around them, and printouts show that order. So a
// list whose keys are all distinct (and numbers) is sorted by any fast sort,
// since every sort gives the one order then; a list with ties takes the
// order the exchange sort leaves among them, worked out without running it.

namespace detail {

inline bool AnyNaN(const std::vector<double> &values)
{
    return std::any_of(values.begin(), values.end(), [](double value) { return std::isnan(value); });
}

// Whether two of the values, none of them NaN, are equal. Lists are mostly
// stored in one order or the other, which needs no sort.
inline bool TwoEqualNumbers(std::vector<double> values)
{
    if (!std::is_sorted(values.begin(), values.end()) && !std::is_sorted(values.rbegin(), values.rend()))
        std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) != values.end();
}

// The indexes by ascending keys when the keys are distinct numbers, else
// nothing.
inline std::optional<std::vector<int>> OrderOfDistinctKeys(const std::vector<double> &keys)
{
    if (AnyNaN(keys))
        return std::nullopt;
    std::vector<int> order(keys.size());
    if (std::is_sorted(keys.begin(), keys.end())) {
        std::iota(order.begin(), order.end(), 0);
    } else if (std::is_sorted(keys.rbegin(), keys.rend())) {
        std::iota(order.rbegin(), order.rend(), 0);
    } else {
        std::vector<std::pair<double, int>> entries;
        entries.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            entries.emplace_back(keys[i], int(i));
        std::sort(entries.begin(), entries.end(),
                  [](const std::pair<double, int> &a, const std::pair<double, int> &b) { return a.first < b.first; });
        for (std::size_t i = 0; i < entries.size(); ++i)
            order[i] = entries[i].second;
    }
    const auto tie = std::adjacent_find(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[std::size_t(a)] == keys[std::size_t(b)];
    });
    if (tie != order.end())
        return std::nullopt;
    return order;
}

} // namespace detail

// Whether two of the values are equal; a NaN equals none.
inline bool TwoEqual(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double value) { return std::isnan(value); }),
                 values.end());
    return detail::TwoEqualNumbers(std::move(values));
}

// Whether every key is a number and no two are equal.
inline bool KeysDistinct(const std::vector<double> &keys)
{
    return !detail::AnyNaN(keys) && !detail::TwoEqualNumbers(keys);
}

namespace detail {

// How many of the positions added so far lie before a position.
class PositionCounts
{
public:
    explicit PositionCounts(std::size_t size) : tree_(size + 1, 0) {}
    void add(std::size_t position)
    {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }
    int before(std::size_t position) const
    {
        int count = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1))
            count += tree_[i];
        return count;
    }

private:
    std::vector<int> tree_;
};

// The exchange sort's order for number keys that tie. Each pass of the sort
// brings the first of the least keys after it to its front, moving each
// record on its way one step along the chain of ever smaller keys. Of the
// records with one key v, only the first of them (when no smaller key stands
// before it) is on that chain, and it moves to the next smaller key's place;
// so their order follows from where the smaller keys stand among them alone:
// taken in list order, each copy of v joins the back of the group, and each
// smaller key after it turns the group by one (its front to its back). The
// turns between two copies are counted with a tree over the positions of the
// smaller keys, and a turn by r moves at most min(r, size - r) entries, so
// the whole costs O(n log n) plus O(n^1.5) at worst.
inline std::vector<int> OrderWithTies(const std::vector<double> &keys)
{
    const std::size_t n = keys.size();
    std::vector<int> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    PositionCounts smaller(n);
    std::vector<int> order;
    order.reserve(n);
    std::deque<int> group;
    for (std::size_t first = 0; first < n;) {
        std::size_t end = first + 1;
        while (end < n && keys[std::size_t(byKey[end])] == keys[std::size_t(byKey[first])])
            ++end;
        group.clear();
        for (std::size_t t = first; t < end; ++t) {
            const auto at = std::size_t(byKey[t]);
            const std::size_t next = t + 1 < end ? std::size_t(byKey[t + 1]) : n;
            group.push_back(int(at));
            const std::size_t turns = std::size_t(smaller.before(next) - smaller.before(at + 1)) % group.size();
            if (turns <= group.size() / 2) {
                for (std::size_t k = 0; k < turns; ++k) {
                    group.push_back(group.front());
                    group.pop_front();
                }
            } else {
                for (std::size_t k = turns; k < group.size(); ++k) {
                    group.push_front(group.back());
                    group.pop_back();
                }
            }
        }
        order.insert(order.end(), group.begin(), group.end());
        for (std::size_t t = first; t < end; ++t)
            smaller.add(std::size_t(byKey[t]));
        first = end;
    }
    return order;
}

// The exchange sort itself on indexes, for a test that no key order gives.
template <class Exchange>
std::vector<int> ExchangeSortIndexes(std::size_t count, Exchange &&exchange)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (exchange(order[i], order[j]))
                std::swap(order[i], order[j]);
    return order;
}

} // namespace detail

// The order for an exchange sort that exchanges the records at i < j when
// keys[i] > keys[j]: order[p] is the index of the record that ends at p.
// Where a key is NaN, which compares false with everything, the sort is no
// sort by key and runs itself (only a damaged file holds such dates).
inline std::vector<int> ExchangeSortOrder(const std::vector<double> &keys)
{
    if (auto order = detail::OrderOfDistinctKeys(keys))
        return std::move(*order);
    if (!detail::AnyNaN(keys))
        return detail::OrderWithTies(keys);
    return detail::ExchangeSortIndexes(
        keys.size(), [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });
}

// The same for an exchange test that is not a plain comparison of keys:
// exchange(a, b) tells whether the records at indexes a (earlier) and b
// (later) are exchanged. Where the keys are distinct numbers, exchange(a, b)
// must equal keys[a] > keys[b]; otherwise only exchange is consulted.
template <class Exchange>
std::vector<int> ExchangeSortOrder(const std::vector<double> &keys, Exchange &&exchange)
{
    if (auto order = detail::OrderOfDistinctKeys(keys))
        return std::move(*order);
    return detail::ExchangeSortIndexes(keys.size(), exchange);
}

// Rearranges the records into the order (order[p] the index of the record
// that ends at p) in place: each cycle of the order is followed once, so a
// record already in its place is not touched and the others move once each,
// besides one held aside per cycle.
template <class Record>
void ApplyOrder(std::vector<Record> &records, const std::vector<int> &order)
{
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == int(start))
            continue;
        Record held = std::move(records[start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const auto from = std::size_t(order[at]);
            if (from == start) {
                records[at] = std::move(held);
                break;
            }
            records[at] = std::move(records[from]);
            at = from;
        }
    }
}

} // namespace kelvarino
