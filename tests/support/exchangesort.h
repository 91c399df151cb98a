#pragma once

// The simple exchange sort of our lists, written as plainly as it runs: i
// over the list, j over the records after it, the two exchanged whenever
// exchange(record at i, record at j). The fast sorts must leave exactly its
// order, ties included; tests compare them with it.

#include <cstddef>
#include <utility>
#include <vector>

namespace kelvarino::testing {

// True when anything was exchanged.
template <class Record, class Exchange>
bool ReferenceExchangeSort(std::vector<Record> &records, Exchange exchange)
{
    bool exchanged = false;
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (exchange(records[i], records[j])) {
                std::swap(records[i], records[j]);
                exchanged = true;
            }
    return exchanged;
}

} // namespace kelvarino::testing
