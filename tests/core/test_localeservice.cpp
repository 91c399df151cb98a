/*
 * Checks how LocaleService converts between dates and day numbers, reads typed day/month/year
 * text, formats day numbers back to text, and takes today from an injected clock. It also checks
 * that numbers outside the calendar show as no date. The parseDate slot runs once for each row of
 * parseDate_data; the other slots stand alone.
 */
#include "core/buildingdata.h"
#include "platform/clock.h"
#include "platform/localeservice.h"
#include "testprogram.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace kelvarino;

namespace test_localeservice {

class TestLocaleService : public QObject
{
    Q_OBJECT
private slots:
    void dayNumbersCountFromTheEpoch()
    {
        // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and 1 January 2024 is day 45292.
        QCOMPARE(LocaleService::dayNumber(QDate(1899, 12, 30)), 0.0);
        QCOMPARE(LocaleService::dayNumber(QDate(1900, 1, 1)), 2.0);
        QCOMPARE(LocaleService::dayNumber(QDate(2024, 1, 1)), 45292.0);
        // A date in year 1000 gives NotSetDate rather than a count, so that day cannot be told
        // apart from the unset marker.
        QCOMPARE(LocaleService::dayNumber(QDate(1000, 1, 1)), NotSetDate);
        QCOMPARE(LocaleService::dateOfDay(45292.0), QDate(2024, 1, 1));
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected"); // invalid: not a date

        QTest::newRow("slashes") << "5/3/2015" << QDate(2015, 3, 5);
        QTest::newRow("dashes") << "05-03-2015" << QDate(2015, 3, 5);
        QTest::newRow("points") << "5.3.2015" << QDate(2015, 3, 5);
        QTest::newRow("blanks around") << " 31/12/2025 " << QDate(2025, 12, 31);
        QTest::newRow("leap day") << "29/2/2024" << QDate(2024, 2, 29);
        // Two-digit years 30 to 99 fall in the 1900s, and 00 to 29 fall in the 2000s, as the next
        // four rows pin down.
        QTest::newRow("two-digit 30 is 1930") << "1/1/30" << QDate(1930, 1, 1);
        QTest::newRow("two-digit 99 is 1999") << "1/1/99" << QDate(1999, 1, 1);
        QTest::newRow("two-digit 00 is 2000") << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("two-digit 29 is 2029") << "1/1/29" << QDate(2029, 1, 1);
        // Day and month are checked against the real calendar, so a day the month lacks is refused
        // and not rolled over into the next month.
        QTest::newRow("no leap day") << "29/2/2025" << QDate();
        QTest::newRow("31 February") << "31/2/2024" << QDate();
        QTest::newRow("day 0") << "0/1/2024" << QDate();
        QTest::newRow("day 32") << "32/1/2024" << QDate();
        QTest::newRow("month 13") << "1/13/2024" << QDate();
        QTest::newRow("mixed separators") << "1/2-2024" << QDate();
        QTest::newRow("three-digit year") << "1/2/202" << QDate();
        QTest::newRow("no year") << "1/2" << QDate();
        QTest::newRow("text") << "αύριο" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("trailing text") << "1/2/2024x" << QDate();
        // The accepted range runs from year 100 to 9999. A four-digit year below 100 is refused
        // and is not widened the way a two-digit year is.
        QTest::newRow("first day of the calendar") << "1/1/0100" << QDate(100, 1, 1);
        QTest::newRow("last day of the calendar") << "31/12/9999" << QDate(9999, 12, 31);
        QTest::newRow("year 99 in four digits") << "31/12/0099" << QDate();
        QTest::newRow("year 0") << "1/1/0000" << QDate();
    }
    void parseDate()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        const std::optional<double> day = LocaleService::parseDate(typed);
        // An invalid expected date means the parse must fail. A valid one means the parsed value
        // must equal that date's day number.
        QCOMPARE(day.has_value(), expected.isValid());
        if (day)
            QCOMPARE(*day, LocaleService::dayNumber(expected));
    }

    void formatDateShowsFourDigitYearsAndReadsBack()
    {
        for (const QDate &date : {QDate(2015, 3, 5), QDate(1915, 11, 30), QDate(2029, 1, 1)}) {
            const QString text = LocaleService::formatDate(LocaleService::dayNumber(date));
            // Day and month carry no leading zeros, but the year always has four digits, so 2029
            // reads back as itself and not through the two-digit rule.
            QCOMPARE(text, QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year()));
            QCOMPARE(LocaleService::parseDate(text), std::optional<double>(LocaleService::dayNumber(date)));
        }
        QCOMPARE(LocaleService::formatDate(NotSetDate), QString());
        // -657434 is the first day of the calendar and 2958465.5 falls on its last, so a
        // fractional day formats as the whole date it falls in.
        QCOMPARE(LocaleService::dateOfDay(-657434.0), QDate(100, 1, 1));
        QCOMPARE(LocaleService::formatDate(2958465.5), QStringLiteral("31/12/9999"));
    }

    // A number no calendar day has converts to no integer (which would be
    // undefined beyond 64 bits) and shows as no date.
    void daysOutsideTheCalendarShowNoDate()
    {
        const double inf = std::numeric_limits<double>::infinity();
        // 2958466.0 is the day after 31/12/9999. Values this large, together with NaN and the
        // infinities, must all fail the same way.
        for (const double day : {1e15, 1e300, 9.3e18, -9.3e18, 3e9, std::nan(""), inf, -inf, 2958466.0}) {
            QCOMPARE(LocaleService::formatDate(day), QString());
            QVERIFY(!LocaleService::dateOfDay(day).isValid());
        }
    }

    void dateTimeAndToday()
    {
        const QDateTime moment(QDate(2025, 6, 7), QTime(9, 5, 3));
        // The hour has no padding, while minutes and seconds always show two digits.
        QCOMPARE(LocaleService::formatDateTime(moment), QStringLiteral("7/6/2025 9:05:03"));
        const FixedClock clock(moment);
        // today() reads the day from the given clock and drops the 9:05:03 time of day.
        QCOMPARE(LocaleService::today(clock), LocaleService::dayNumber(QDate(2025, 6, 7)));
    }
};

KV_TEST_APPLESS_MAIN(TestLocaleService)

} // namespace test_localeservice
#include "test_localeservice.moc"
