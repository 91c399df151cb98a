/*
 * Checks a category's per-mille columns when their window closes, orders them, and supplies the
 * window's column edits. ShareColumnsMayClose runs its checks in a fixed sequence and stops at the
 * first failure. Broken end dates and full reductions are refused outright through Refuse. Zero
 * unreduced per-mille only asks Yes/No through KeepDespite, so the user can keep it. A column
 * counts as open when its EndDate equals NotSetDate, and both the checks and SortShareColumns use
 * that test.
 */
#include "accounts/sharecolumnrules.h"

#include "core/exchangeorder.h"
#include "platform/messageservice.h"

#include <algorithm>
#include <limits>

namespace kelvarino {

namespace {

const char *EndDatesTitle = "Πρόβλημα με τις καταληκτικές ημερομηνίες";

// This is an exact comparison, so a column is open only when its EndDate holds NotSetDate itself.
bool IsOpen(const ShareColumn &column)
{
    return column.EndDate == NotSetDate;
}

// Shows the exclamation and always returns false, so each failing check can return its result in
// one statement.
bool Refuse(MessageService &messages, const char *title, const QString &text)
{
    messages.exclamation(QString::fromUtf8(title), text);
    return false;
}

// Whether two columns end on the same date (an end date that is no number
// equals none).
bool TwoEndDatesEqual(const std::vector<ShareColumn> &columns)
{
    std::vector<double> dates;
    dates.reserve(columns.size());
    for (const ShareColumn &column : columns)
        dates.push_back(column.EndDate);
    return TwoEqual(std::move(dates));
}

bool EveryFlatReduced(const std::vector<float> &reductions)
{
    // An empty list counts as not reduced, so a column without reduction values passes. For
    // example, {0.1, 0.2} means every flat is reduced, while {0.1, 0} does not.
    return !reductions.empty() && std::all_of(reductions.begin(), reductions.end(), [](float r) { return r != 0; });
}

// The per-mille of the flats whose reduction is exactly 0.
float UnreducedPerMille(const ShareColumn &column, const std::vector<float> &reductions)
{
    float sum = 0;
    // Flats past the end of the reductions list count as unreduced. For example, PerMille {400,
    // 600} with reductions {0.5} gives 600.
    for (std::size_t i = 0; i < column.PerMille.size(); ++i)
        if (i >= reductions.size() || reductions[i] == 0)
            sum += column.PerMille[i];
    return sum;
}

bool KeepDespite(MessageService &messages, const QString &first)
{
    const QString text = first + QStringLiteral("\r\nΑυτό δεν ισχύει στα δεδομένα σας.\r\n")
        + QStringLiteral("Θέλετε να κλείσετε το παράθυρο ορισμού και διαχείρισης χιλιοστών χωρίς να διορθώσετε "
                         "αυτό το πρόβλημα; ");
    // The dialog defaults to No. Only Yes lets the window close with the problem left in place.
    return messages.show({QStringLiteral("Πρόβλημα με τα χιλιοστά"), text, MessageIcon::Exclamation,
                          MessageButtons::YesNo, MessageAnswer::No})
        == MessageAnswer::Yes;
}

} // namespace

bool ShareColumnsMayClose(const std::vector<ShareColumn> &columns, MessageService &messages)
{
    // Exactly one open column is required. Having none and having several each get their own
    // message.
    const auto open = std::count_if(columns.begin(), columns.end(), IsOpen);
    if (open == 0)
        return Refuse(messages, EndDatesTitle,
                      QStringLiteral("Όλες οι στήλες χιλιοστών έχουν συμπληρωμένη την καταληκτική ημερομηνία. "
                                     "Θα πρέπει να υπάρχει μία στήλη χιλιοστών με κενό στην καταληκτική "
                                     "ημερομηνία, ώστε να υπάρχουν χιλιοστά σε ισχύ σήμερα."));
    if (open > 1)
        return Refuse(messages, EndDatesTitle,
                      QStringLiteral("Περισσότερες από μία στήλη χιλιοστών έχουν κενό στην καταληκτική ημερομηνία. "
                                     "Θα πρέπει να υπάρχει μόνο μία στήλη χιλιοστών με κενό στην καταληκτική "
                                     "ημερομηνία, ώστε να υπάρχουν μοναδικά χιλιοστά σε ισχύ σήμερα."));
    if (TwoEndDatesEqual(columns))
        return Refuse(messages, EndDatesTitle,
                      QStringLiteral("Υπάρχουν τουλάχιστον δύο στήλες χιλιοστών που έχουν την ίδια "
                                     "καταληκτική ημερομηνία. Οι καταληκτικές ημερομηνίες θα πρέπει να "
                                     "είναι διαφορετικές μεταξύ τους. "));
    // Every column's reductions are checked before any Yes/No question, so a hard refusal is never
    // preceded by a dialog the user already answered.
    for (const ShareColumn &column : columns) {
        if (EveryFlatReduced(column.ResidentReduction))
            return Refuse(messages, "Πρόβλημα με τις εκπτώσεις ενοίκων",
                          QStringLiteral("Πρέπει να υπάρχει τουλάχιστον ένας ένοικος χωρίς έκπτωση. Δεν μπορεί "
                                         "όλοι οι ένοικοι να έχουν έκπτωση. Ποιός θα πληρώσει τη διαφορά;"));
        if (EveryFlatReduced(column.OwnerReduction))
            return Refuse(messages, "Πρόβλημα με τις εκπτώσεις ιδιοκτητών",
                          QStringLiteral("Πρέπει να υπάρχει τουλάχιστον ένας ιδιοκτήτης χωρίς έκπτωση. Δεν "
                                         "μπορεί όλοι οι ιδιοκτήτες να έχουν έκπτωση. Ποιός θα πληρώσει τη "
                                         "διαφορά;"));
    }
    for (const ShareColumn &column : columns) {
        // The sum is compared with exactly 0, so even a tiny non-zero sum passes. Answering No
        // stops here, and Yes moves on to the next check.
        if (UnreducedPerMille(column, column.ResidentReduction) == 0
            && !KeepDespite(messages, QStringLiteral("Αν εξαιρέσουμε τους ενοίκους με έκπτωση, οι υπόλοιποι "
                                                     "ένοικοι θα πρέπει στο σύνολό τους να έχουν μη μηδενικά "
                                                     "χιλιοστά.")))
            return false;
        if (UnreducedPerMille(column, column.OwnerReduction) == 0
            && !KeepDespite(messages, QStringLiteral("Αν εξαιρέσουμε τους ιδιοκτήτες με έκπτωση, οι υπόλοιποι "
                                                     "ιδιοκτήτες θα πρέπει στο σύνολό τους να έχουν μη μηδενικά "
                                                     "χιλιοστά.")))
            return false;
    }
    return true;
}

void SortShareColumns(std::vector<ShareColumn> &columns)
{
    // The exchange sort of the closing exchanges the earlier column when it
    // is open, or when neither is open and it ends later: with distinct
    // dates, the order of the end dates with the open column as the latest.
    std::vector<double> keys;
    keys.reserve(columns.size());
    for (const ShareColumn &column : columns)
        keys.push_back(IsOpen(column) ? std::numeric_limits<double>::infinity() : column.EndDate);
    // The lambda tells whether column o, placed before u, must be exchanged with it. For example,
    // end dates 40010, open and 40005 end up as 40005, 40010, open.
    ApplyOrder(columns, ExchangeSortOrder(keys, [&columns](int o, int u) {
                   const ShareColumn &earlier = columns[std::size_t(o)];
                   const ShareColumn &later = columns[std::size_t(u)];
                   return IsOpen(earlier) || (!IsOpen(later) && earlier.EndDate > later.EndDate);
               }));
}

void InsertColumnCopy(std::vector<ShareColumn> &columns, int k)
{
    // The column is copied by value before inserting, because insert can reallocate and invalidate
    // a reference into columns. k must be a valid index. The copy becomes the open column, and the
    // original keeps its end date.
    ShareColumn copy = columns[std::size_t(k)];
    copy.EndDate = NotSetDate;
    copy.Comment = FixedText<50>();
    columns.insert(columns.begin() + k + 1, std::move(copy));
}

void ClearColumn(ShareColumn &column)
{
    // Only the values are zeroed; every list keeps its length.
    for (auto *values : {&column.PerMille, &column.ResidentReduction, &column.OwnerReduction})
        std::fill(values->begin(), values->end(), 0.0f);
}

void FillColumnEqually(ShareColumn &column, int flatCount)
{
    // A zero or negative count leaves the column untouched and avoids dividing by zero.
    if (flatCount <= 0)
        return;
    const float share = float(1000.0 / flatCount);
    // assign also resizes PerMille to flatCount, while the reduction lists keep their length. For
    // example, 300 flats give about 3.3333333 each.
    column.PerMille.assign(std::size_t(flatCount), share);
}

float PerMilleTotal(const ShareColumn &column)
{
    float total = 0;
    // The values are summed in order, so 300 equal shares from FillColumnEqually may total
    // slightly off 1000.
    for (const float value : column.PerMille)
        total += value;
    return total;
}

} // namespace kelvarino
