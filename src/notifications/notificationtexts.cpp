/*
 * Builds the strings of one flat's notification sheet and receipt: the title band, the per-side
 * balance rows, the category and individual-charge headers, and their item rows. Every lookup by
 * index goes through BalanceOf, FlatRowOf or At, so a flat, issue, expense or column outside its
 * list gives a default record or a blank row instead of an out-of-range access.
 * ColumnPerMilleTotals adds up each share column once, and NotificationTexts either borrows the
 * caller's totals or builds its own. Zero figures are blanked in header and item cells but written
 * out in balances.
 */
#include "notificationtexts.h"

#include "core/formatting.h"
#include "core/issuecommands.h"
#include "platform/localeservice.h"

namespace kelvarino {

namespace {

QString Amount(float value) { return FormatAmount(value, 2); }
// NonZero blanks only zero; Positive also blanks negatives, so -3 shows as an empty cell.
QString NonZero(float value) { return value != 0 ? Amount(value) : QString(); }
QString Positive(float value) { return value > 0 ? Amount(value) : QString(); }
QString PerMilleText(float value) { return FormatAmount(value, 3, false); }

const FlatBalance &BalanceOf(const PeriodResults &results, int flat)
{
    // A flat without a balance entry reads a default-constructed one, shared by all such calls.
    static const FlatBalance none;
    const auto &balances = results.Period.Balances;
    return flat >= 0 && std::size_t(flat) < balances.size() ? balances[std::size_t(flat)] : none;
}

const FlatRow &FlatRowOf(const PeriodResults &results, int flat)
{
    static const FlatRow none;
    const auto &rows = results.Workspace.FlatRows;
    return flat >= 0 && std::size_t(flat) < rows.size() ? rows[std::size_t(flat)] : none;
}

template <class List>
const auto *At(const List &list, int index)
{
    // Returns null for an index out of range, negatives included; callers test the pointer before
    // use.
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

struct SideFigures
{
    float previous, newCharges, payments, newBalance;
};

SideFigures FiguresOf(const FlatBalance &b, Side side)
{
    // New charges are the side's share of common expenses plus its own charges: shared 40 and
    // charges 10 give 50.
    if (side == Side::Resident)
        return {b.ResidentPrevious, b.ResidentShared + b.ResidentCharges, b.ResidentPaid, b.ResidentDue};
    return {b.OwnerPrevious, b.OwnerShared + b.OwnerCharges, b.OwnerPaid, b.OwnerDue};
}

QString DateText(double day) { return LocaleService::formatDate(day); }

} // namespace

ColumnPerMilleTotals::ColumnPerMilleTotals(const BuildingData &building)
{
    // One total is pushed per column, in column order, so the totals' index matches the
    // ShareColumns index that of() is asked with.
    for (std::size_t c = 0; c < CategoryCount; ++c) {
        for (const ShareColumn &column : building.ShareColumns[c]) {
            float sum = 0;
            // Only the first FlatCount() entries count, and a shorter column stops early:
            // per-mille {100, 250, 650} with 2 flats sums to 350.
            for (int k = 0; k < building.FlatCount() && std::size_t(k) < column.PerMille.size(); ++k)
                sum += column.PerMille[std::size_t(k)];
            totals_[c].push_back(sum);
        }
    }
}

float ColumnPerMilleTotals::of(int category, int column) const
{
    // The category is bounded here and the column by At; either out of range gives 0.
    if (category < 0 || category >= CategoryCount)
        return 0;
    const float *total = At(totals_[std::size_t(category)], column);
    return total ? *total : 0.0f;
}

NotificationTexts::NotificationTexts(const NotificationSource &source, int flat, const ColumnPerMilleTotals *totals)
    : source_(source)
    , flat_(flat)
    , totals_(totals)
{
    // Without borrowed totals the object builds its own in ownTotals_, and the pointer then refers
    // into this object itself.
    if (!totals_)
        totals_ = &ownTotals_.emplace(source.building);
}

BalanceTexts NotificationTexts::sheetBalance(Side side) const
{
    const SideFigures f = FiguresOf(BalanceOf(source_.results, flat_), side);
    return {side == Side::Resident ? QStringLiteral("Χρεώσεις ΕΝΟΙΚΟΥ") : QStringLiteral("Χρεώσεις ΙΔΙΟΚΤΗΤΗ"),
            QStringLiteral("Προηγούμενο υπόλοιπο: ") + Amount(f.previous),
            QStringLiteral("Πληρωμές: ") + Amount(f.payments),
            QStringLiteral("Νέες χρεώσεις: ") + Amount(f.newCharges),
            QStringLiteral("ΝΕΟ ΥΠΟΛΟΙΠΟ: ") + Amount(f.newBalance)};
}

BalanceTexts NotificationTexts::receiptBalance(Side side) const
{
    BalanceTexts texts = sheetBalance(side);
    // The receipt shows the same four figures as the sheet, under a shorter side title.
    texts.title = side == Side::Resident ? QStringLiteral("ΕΝΟΙΚΟΣ") : QStringLiteral("ΙΔΙΟΚΤΗΤΗΣ");
    return texts;
}

RowTexts NotificationTexts::header(const NotificationRow &row) const
{
    const Side side = SideOfRow(row);
    const FlatRow &flatRow = FlatRowOf(source_.results, flat_);
    const bool resident = side == Side::Resident;
    RowTexts texts;
    // A negative category marks the individual-charges header. The flat's charges fill both total
    // and share, the amount is the period's total of that side's charges, and the from-closed cell
    // stays empty.
    if (row.Category < 0) {
        const float charges = resident ? flatRow.ResidentCharges : flatRow.OwnerCharges;
        texts.total = Positive(charges);
        texts.share = Positive(charges);
        texts.amount = Amount(resident ? source_.results.Period.TotalResidentCharges
                                       : source_.results.Period.TotalOwnerCharges);
        texts.description = QStringLiteral("  ΑΤΟΜΙΚΕΣ");
        return texts;
    }
    // A category of CategoryCount or more wraps around instead of indexing past the arrays.
    const std::size_t c = std::size_t(row.Category) % CategoryCount;
    const IssueWorkspace &w = source_.results.Workspace;
    texts.total = Positive(resident ? flatRow.ResidentCategoryTotal[c] : flatRow.OwnerCategoryTotal[c]);
    // Carried minus discount, shown when nonzero, negatives included.
    texts.fromClosed = NonZero(resident ? flatRow.ResidentCarried[c] - flatRow.ResidentDiscount[c]
                                        : flatRow.OwnerCarried[c] - flatRow.OwnerDiscount[c]);
    texts.share = Positive(resident ? flatRow.ResidentShare[c] : flatRow.OwnerShare[c]);
    texts.amount = Amount(resident ? w.ResidentShareTotals[c] : w.OwnerShareTotals[c]);
    texts.description = QStringLiteral("  ") + source_.building.CategoryLabel(int(c));
    return texts;
}

RowTexts NotificationTexts::item(const NotificationRow &row) const
{
    const Side side = SideOfRow(row);
    return row.Category < 0 ? chargeItem(side, row.Item) : commonItem(side, row.Category, row.Item);
}

RowTexts NotificationTexts::commonItem(Side side, int category, int item) const
{
    RowTexts texts;
    // item() routes negative categories to chargeItem, so only the upper bound needs testing here.
    if (category >= CategoryCount)
        return texts;
    const IssueWorkspace &w = source_.results.Workspace;
    // The item index finds the expense's position in the side's common list and its split in the
    // matching share list; both must exist or the row stays blank.
    const int *listed = At(w.CommonList(side)[std::size_t(category)], item);
    const ExpenseShare *split = At(w.ExpenseShares(side)[std::size_t(category)], item);
    const ExpenseRecord *expense = listed ? ListedExpense(source_.building, *listed) : nullptr;
    if (!expense || !split)
        return texts;
    // The flat's own figures are filled only when the split covers this flat.
    if (flat_ < split->flatCount()) {
        texts.total = NonZero(split->Total(flat_));
        texts.fromClosed = NonZero(split->Carried(flat_) - split->Discount(flat_));
        texts.share = NonZero(split->Share(flat_));
    }
    if (const ShareColumn *column = At(source_.building.ShareColumns[std::size_t(category)], split->Column)) {
        const float *perMille = At(column->PerMille, flat_);
        // Shows the flat's per-mille over the column total, each with three decimals, so 12.5 over
        // 1000 are joined by " / ". A flat with zero per-mille in the column gets a blank cell.
        if (perMille && *perMille != 0)
            texts.perMille = PerMilleText(*perMille) + QStringLiteral(" / ")
                + PerMilleText(totals_->of(category, split->Column));
    }
    texts.amount = NonZero(expense->Amount);
    texts.description = QStringLiteral("  ") + DateText(expense->Date) + QStringLiteral(": ")
        + expense->Description.trimmed();
    return texts;
}

RowTexts NotificationTexts::chargeItem(Side side, int item) const
{
    RowTexts texts;
    const IssueWorkspace &w = source_.results.Workspace;
    const int *listed = At(side == Side::Resident ? w.ResidentChargeList : w.OwnerChargeList, item);
    const ExpenseRecord *expense = listed ? ListedExpense(source_.building, *listed) : nullptr;
    if (!expense)
        return texts;
    // Every flat's sheet lists each charge with its amount and the charged flat's name, but total
    // and share appear only on the charged flat's sheet.
    if (expense->Flat == flat_) {
        texts.total = NonZero(expense->Amount);
        texts.share = texts.total;
    }
    texts.amount = NonZero(expense->Amount);
    const FlatRecord *charged = At(source_.building.Flats, expense->Flat);
    texts.description = QStringLiteral("  ") + DateText(expense->Date) + QStringLiteral(": ")
        + (charged ? charged->ShortName.trimmed() : QString()) + QStringLiteral(", ")
        + expense->Description.trimmed();
    return texts;
}

TitleTexts NotificationTexts::title() const
{
    const BuildingData &b = source_.building;
    static const IssueRecord noIssue;
    const IssueRecord *issue = At(b.Issues, source_.issueIndex);
    // A missing issue reads a default record, so the dates and announcement come from its
    // defaults.
    if (!issue)
        issue = &noIssue;
    const FlatRecord *flat = At(b.Flats, flat_);
    const FlatBalance &balance = BalanceOf(source_.results, flat_);
    const AdministratorLines &administrator = source_.results.Administrator;
    TitleTexts t;
    t.flat = QStringLiteral("ΔΙΑΜΕΡΙΣΜΑ: ") + (flat ? flat->ShortName.trimmed() : QString());
    t.occupant = FlatRowOf(source_.results, flat_).DisplayName.trimmed();
    t.building = b.BuildingId.trimmed();
    t.period = QStringLiteral("ΑΠΟ: ") + DateText(issue->PeriodFrom) + QStringLiteral(" ΕΩΣ: ")
        + DateText(issue->PeriodTo);
    t.administratorCaption = administrator.AdministratorCaption;
    t.administratorContact = administrator.AdministratorContact;
    t.issueDate = QStringLiteral("Ημερομηνία έκδοσης: ") + DateText(issue->IssueDate);
    t.announcement = QStringLiteral("ΑΝΑΚΟΙΝΩΣΗ: ") + issue->Announcement.trimmed();
    // The new charges add both sides' charges and the shared part: 10 + 5 + 40 gives 55.
    // newBalance and flatBalance both show Due.
    t.newCharges = QStringLiteral("Νέες χρεώσεις: ")
        + Amount(balance.ResidentCharges + balance.OwnerCharges + balance.Shared);
    t.newBalance = QStringLiteral("ΝΕΟ ΥΠΟΛΟΙΠΟ: ") + Amount(balance.Due);
    t.previous = QStringLiteral("Προηγούμενο Υπόλοιπο: ") + Amount(balance.Previous);
    t.payments = QStringLiteral("Πληρωμές: ") + Amount(balance.Paid);
    t.flatBalance = QStringLiteral("ΥΠΟΛΟΙΠΟ ΔΙΑΜΕΡΙΣΜΑΤΟΣ: ") + Amount(balance.Due);
    return t;
}

QString NotificationTexts::signature() const
{
    const PersonRecord *person = At(source_.building.Persons, source_.results.Administrator.AdministratorIndex);
    // Female == 1 picks the feminine signature; any other value, or no person at the
    // administrator's index, gives the masculine one.
    return person && person->Female == 1 ? QStringLiteral("Η ΥΠΟΓΡΑΦΟΥΣΑ ΔΙΑΧΕΙΡΙΣΤΡΙΑ")
                                         : QStringLiteral("Ο ΥΠΟΓΡΑΦΩΝ ΔΙΑΧΕΙΡΙΣΤΗΣ");
}

} // namespace kelvarino
