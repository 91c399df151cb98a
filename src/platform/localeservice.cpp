/*
 * Converts between dates and the program's day numbers, and formats and parses them as d/M/yyyy
 * whatever the system locale. Day numbers are doubles; dateOfDay floors them, so a fraction of a
 * day stays on its date. formatDate and parseDate both check IsCalendarDay, so text is made or
 * accepted only for days it allows.
 */
#include "platform/localeservice.h"

#include "platform/clock.h"
#include "platform/dates.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace kelvarino::LocaleService {
namespace {
const QDate &epoch()
{
    // A function-local static is built on first use, so no static initialisation order matters.
    static const QDate day0(1899, 12, 30);
    return day0;
}
} // namespace

void installGreekLocale()
{
    QLocale greek(QLocale::Greek, QLocale::Greece);
    // Without grouping, 1234,5 shows with no thousands separator.
    greek.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(greek);
}

QChar decimalSeparator()
{
    return QLatin1Char(',');
}

double dayNumber(const QDate &date)
{
    return double(epoch().daysTo(date));
}

QDate dateOfDay(double day)
{
    // Outside the calendar (NaN and the infinities included) the number of
    // days would not fit the integer it is converted to.
    if (!IsCalendarDay(day))
        return QDate();
    // Flooring sends -0.5 to the day before the epoch, where truncation would give the epoch
    // itself; 1.75 gives day 1.
    return epoch().addDays(qint64(std::floor(day)));
}

QString formatDate(double day)
{
    if (!IsDateSet(day) || !IsCalendarDay(day))
        return QString();
    const QDate date = dateOfDay(day);
    // Day and month are unpadded; the year is padded to four digits, so year 99 prints as 0099.
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatDateTime(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

std::optional<double> parseDate(const QString &text)
{
    // The \2 backreference makes both separators the same, so "1/2-2020" fails.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(3).toInt();
    int year = m.captured(4).toInt();
    if (m.captured(4).size() == 2)
        year += year >= 30 ? 1900 : 2000;
    const QDate date(year, month, day);
    // Impossible dates such as 31/2 fail here.
    if (!date.isValid())
        return std::nullopt;
    // A four-digit year below 100 is no date the data file can hold.
    const double number = dayNumber(date);
    return IsCalendarDay(number) ? std::optional<double>(number) : std::nullopt;
}

double today(const Clock &clock)
{
    // The clock's date alone is used, so the time of day is dropped.
    return dayNumber(clock.now().date());
}

} // namespace kelvarino::LocaleService
