#include "core/exchangeorder.h"

#include "exchangesort.h"
#include "testprogram.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numeric>

using namespace kelvarino;

namespace test_exchangeorder {

using namespace kelvarino::testing;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The indexes as the plain exchange sort leaves them, exchanging on keys[a] > keys[b].
std::vector<int> ExchangeSorted(const std::vector<double> &keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    ReferenceExchangeSort(order, [&keys](int a, int b) { return keys[std::size_t(a)] > keys[std::size_t(b)]; });
    return order;
}

// Lists of 1 to longest keys drawn from a few values, so that most tie; some
// hold NaNs and infinities.
std::vector<std::vector<double>> RandomTiedLists(int count, quint32 seed, int longest = 40)
{
    QRandomGenerator random(seed);
    std::vector<std::vector<double>> lists;
    for (int round = 0; round < count; ++round) {
        std::vector<double> keys(std::size_t(random.bounded(1, longest + 1)));
        const int values = random.bounded(1, std::max(8, longest / 10));
        const bool odd = round % 4 == 0;
        for (double &key : keys) {
            key = random.bounded(values);
            if (odd && random.bounded(6) == 0)
                key = random.bounded(2) ? NaN : -Inf;
        }
        lists.push_back(keys);
    }
    return lists;
}

} // namespace

class TestExchangeOrder : public QObject
{
    Q_OBJECT

private slots:
    void orderEqualsTheExchangeSort()
    {
        std::vector<std::vector<double>> lists = {
            {},
            {7},
            {1, 1, 2},
            {2, 1, 1, 1},
            {1, 2, 1, 2},
            {0, 1, 0, 1, 0, 1},
            {1, 0, 1, 0, 1, 0},
            {5, 5, 5, 5, 5},
            {1, 2, 3, 3, 4, 5},     // in order, a tie: nothing moves
            {6, 5, 4, 4, 3, 2, 1},  // reversed with a tie
            {0.0, -0.0, 0.0, -1},   // the two zeros are equal keys
            {3, NaN, 1, NaN, 2, 1}, // a NaN is never exchanged with anything
            {NaN, NaN},
            {Inf, -Inf, Inf, 0},
            {4, 3, 2, 1},           // distinct: any sort
            {-Inf, 2, Inf, -3},
        };
        for (auto &keys : RandomTiedLists(400, 46))
            lists.push_back(std::move(keys));
        for (auto &keys : RandomTiedLists(40, 47, 400)) // large groups turned many times
            lists.push_back(std::move(keys));
        for (const auto &keys : lists)
            QCOMPARE(ExchangeSortOrder(keys), ExchangeSorted(keys));
    }

    // The general form consults the exchange test wherever keys tie; here the
    // test also exchanges records with equal keys, which no key order could.
    void generalFormConsultsTheTestOnTies()
    {
        for (const auto &keys : RandomTiedLists(200, 64)) {
            const auto exchange = [&keys](int a, int b) {
                const double x = keys[std::size_t(a)], y = keys[std::size_t(b)];
                return x == 0 || (y != 0 && x > y);
            };
            std::vector<int> expected(keys.size());
            std::iota(expected.begin(), expected.end(), 0);
            ReferenceExchangeSort(expected, exchange);
            if (!KeysDistinct(keys))
                QCOMPARE(ExchangeSortOrder(keys, exchange), expected);
        }
        const std::vector<double> distinct{3, -1, 2, 0};
        QCOMPARE(ExchangeSortOrder(distinct, [](int, int) { return false; }), (std::vector<int>{1, 3, 2, 0}));
    }

    void equalValues_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<bool>("twoEqual");
        QTest::addColumn<bool>("distinct");
        QTest::newRow("empty") << std::vector<double>{} << false << true;
        QTest::newRow("distinct") << std::vector<double>{3, 1, 2} << false << true;
        QTest::newRow("far apart") << std::vector<double>{5, 1, 2, 5} << true << false;
        QTest::newRow("signed zeros") << std::vector<double>{0.0, -0.0} << true << false;
        QTest::newRow("infinities") << std::vector<double>{Inf, 1, Inf} << true << false;
        QTest::newRow("NaNs equal nothing") << std::vector<double>{NaN, 1, NaN} << false << false;
    }

    void equalValues()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(bool, twoEqual);
        QFETCH(bool, distinct);
        QCOMPARE(TwoEqual(values), twoEqual);
        QCOMPARE(KeysDistinct(values), distinct);
    }

    void applyOrderMovesEachRecordToItsPlace()
    {
        std::vector<QString> records{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        ApplyOrder(records, {2, 0, 1});
        QCOMPARE(records, (std::vector<QString>{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    }
};

KV_TEST_APPLESS_MAIN(TestExchangeOrder)

} // namespace test_exchangeorder
#include "test_exchangeorder.moc"
