/*
 * Checks and orders the records of common-charge issues. IssueDatesProblem reports the first
 * missing or reversed date, as a message worded for a new or an existing issue. OverlapsOtherIssue
 * finds any other record whose period shares a day with the given one, and ConfirmOverlap lets the
 * user go on despite such an overlap. SortIssues reorders the records latest end first, and
 * FreshIssue starts a record dated today.
 */
#include "issues/issueperiods.h"

#include "core/exchangeorder.h"

#include "platform/localeservice.h"
#include "platform/messageservice.h"

#include <utility>

namespace kelvarino {

QString IssueDatesProblem(const IssueRecord &issue, IssueEntry entry)
{
    const bool isNew = entry == IssueEntry::New;
    // The checks run in a fixed order and the first one that fails decides the message; an empty
    // string means that all three dates are set and in order.
    if (!IsDateSet(issue.IssueDate))
        return isNew ? QStringLiteral("Ορίστε ημερομηνία έκδοσης νέων κοινοχρήστων και επανέλθετε.")
                     : QStringLiteral("Ορίστε ημερομηνία έκδοσης κοινοχρήστων και επανέλθετε.");
    if (!IsDateSet(issue.PeriodFrom))
        return isNew ? QStringLiteral("Ορίστε την αρχή της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε.")
                     : QStringLiteral("Ορίστε την αρχή της περιόδου για την έκδοση κοινοχρήστων και επανέλθετε.");
    if (!IsDateSet(issue.PeriodTo))
        return isNew ? QStringLiteral("Ορίστε το τέλος της περιόδου για την έκδοση νέων κοινοχρήστων και επανέλθετε.")
                     : QStringLiteral("Ορίστε το τέλος της περιόδου για την έκδοση κοινοχρήστων και επανέλθετε.");
    // Equal ends pass, so a period of a single day is allowed.
    if (issue.PeriodFrom > issue.PeriodTo)
        return isNew ? QStringLiteral("Η περίοδος για την έκδοση νέων κοινοχρήστων δεν έχει σωστές ημερομηνίες.")
                     : QStringLiteral("Η περίοδος για την έκδοση κοινοχρήστων δεν έχει σωστές ημερομηνίες.");
    return {};
}

bool OverlapsOtherIssue(const std::vector<IssueRecord> &issues, double from, double to, int except)
{
    // Both ends count as inside, so periods that only touch share a day: 1 to 10 and 10 to 20
    // overlap on 10. The four tests together also catch one period lying wholly inside the other,
    // where neither of its ends falls in the other's range.
    const auto within = [](double day, double first, double last) { return first <= day && day <= last; };
    for (std::size_t i = 0; i < issues.size(); ++i) {
        // Except is the index of the record being checked; a negative value compares the period
        // with every record.
        if (int(i) == except)
            continue;
        const IssueRecord &other = issues[i];
        if (within(from, other.PeriodFrom, other.PeriodTo) || within(to, other.PeriodFrom, other.PeriodTo)
            || within(other.PeriodFrom, from, to) || within(other.PeriodTo, from, to))
            return true;
    }
    return false;
}

bool ConfirmOverlap(MessageService &messages, IssueEntry entry)
{
    MessageRequest question;
    question.icon = MessageIcon::Exclamation;
    question.buttons = MessageButtons::YesNo;
    question.defaultAnswer = MessageAnswer::Yes;
    if (entry == IssueEntry::New) {
        question.title = QStringLiteral("Μήπως υπάρχει πρόβλημα;");
        question.text = QStringLiteral("Η περίοδος για την έκδοση νέων κοινοχρήστων έχει κοινή τομή με την περίοδο "
                                       "προηγούμενης έκδοσης κοινοχρήστων.\r\n\r\n"
                                       "Παρόλα αυτά θέλετε να προχωρήσετε με τον ορισμό αυτής της περιόδου;");
    } else {
        question.title = QStringLiteral("Πρόβλημα");
        question.text = QStringLiteral("Η περίοδος για την έκδοση κοινοχρήστων έχει κοινή τομή με την περίοδο "
                                       "άλλης έκδοσης κοινοχρήστων.\r\n"
                                       "Παρόλα αυτά θέλετε να γίνουν οι αλλαγές και να προχωρήσετε;");
    }
    // Only an explicit Yes lets the caller go on, and Yes is also the default button; any other
    // answer counts as declining.
    return messages.show(question) == MessageAnswer::Yes;
}

void SortIssues(std::vector<IssueRecord> &issues)
{
    // The exchange sort that puts the later end first: exchanged when the
    // earlier record ends before the later one, which is the order of the
    // negated end dates.
    std::vector<double> keys;
    keys.reserve(issues.size());
    for (const IssueRecord &issue : issues)
        keys.push_back(-issue.PeriodTo);
    ApplyOrder(issues, ExchangeSortOrder(keys));
}

IssueRecord FreshIssue(const Clock &clock)
{
    IssueRecord issue;
    // Only the issue date is filled in; every other field keeps the record's default.
    issue.IssueDate = LocaleService::today(clock);
    return issue;
}

} // namespace kelvarino
