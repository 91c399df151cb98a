/*
 * Checks that the data-file reader refuses a damaged file as a whole. Each case starts from the
 * written bytes of RichBuilding, patches a count, index, date or password at an offset derived
 * from CountOffsets, and pairs the result with a verdict. refusedAsAWhole runs the version check,
 * then the stored password, then ReadIntoStaging, and requires the live building and the
 * DataChanged flag to stay as they were whatever happens. Further tests cover the blank password
 * of a file cut inside it and the message texts.
 */
#include "core/datafile.h"
#include "core/workstate.h"
#include "support_buildings.h"
#include "testprogram.h"

#include <QtEndian>
#include <QtTest>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

using namespace kelvarino;

namespace test_damagedfiles {

using namespace kelvarino::testing;

namespace {

// Foreign means CheckDataFileVersion returns -1. Damaged means version 2 but the password check or
// the staging read fails. Accepted means both succeed.
enum class Verdict { Foreign, Damaged, Accepted };

QByteArray richFile()
{
    // Blank password, so every case with an untouched password passes the password check.
    return WriteDataFile(RichBuilding(), FixedText<8>(), QStringLiteral("Arial Greek"));
}

// The bytes are taken by value, so each row patches its own copy and the good file stays intact.
QByteArray with16(QByteArray bytes, int offset, qint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray withDate(QByteArray bytes, int offset, double day)
{
    // The day's double is stored as its raw bits in little-endian order, so NaN and infinities
    // reach the file unchanged.
    qToLittleEndian(std::bit_cast<quint64>(day), bytes.data() + offset);
    return bytes;
}

// The array holds eight bytes plus the terminator, and exactly eight are copied, so an embedded
// NUL is kept as a byte. The packed pair overwrites the password fields at offsets 20 and 24.
QByteArray withPassword(QByteArray bytes, const char (&password)[9])
{
    FixedText<8> text;
    text.setBytes(password, 8);
    const PackedPasswordPair packed = PackPassword(text);
    qToLittleEndian(packed[0], bytes.data() + 20);
    qToLittleEndian(packed[1], bytes.data() + 24);
    return bytes;
}

// Offsets in the rich building's file.
const std::vector<int> &counts()
{
    // Computed once and shared by every row, since each call to RichBuilding produces the same
    // layout.
    static const std::vector<int> offsets = CountOffsets(RichBuilding());
    return offsets;
}
// The order must match both the offsets from CountOffsets and the lists array in the data
// function. Flats is 0 and Payments is 7, Column0..Column5 are 8..13, and Issues is 14.
enum CountIndex { Flats, Persons, Professionals, Administrators, Owners, Residents, Expenses, Payments,
                  Column0, Column5 = Column0 + 5, Issues };
int record(CountIndex list, int index, int recordBytes)
{
    // Each count is a 16-bit value followed by its records. For example, owner(1) is
    // counts()[Owners] + 2 + FileSizes::Occupancy.
    return counts()[list] + 2 + index * recordBytes;
}
int owner(int index) { return record(Owners, index, FileSizes::Occupancy); }
int expense(int index) { return record(Expenses, index, FileSizes::Expense); }
// Byte offsets inside an expense record.
constexpr int ExpenseCategory = 8;
constexpr int ExpenseFlat = 112;

} // namespace

class TestDamagedFiles : public QObject
{
    Q_OBJECT
private slots:
    void refusedAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Verdict>("verdict");
        const QByteArray good = richFile();
        const auto row = [](const char *name, const QByteArray &bytes, Verdict verdict) {
            QTest::newRow(name) << bytes << verdict;
        };

        row("intact", good, Verdict::Accepted);
        row("empty file", QByteArray(), Verdict::Foreign);
        row("magic in lower case", QByteArray(good).replace(0, 1, "q"), Verdict::Foreign);
        // Byte 17 carries the version, and 2 is the only one read.
        row("another version", QByteArray(good).replace(17, 1, "3"), Verdict::Foreign);
        // Eighteen bytes are judged foreign, while the cut at 20 below still reads as version 2,
        // so the version check needs more than these bytes.
        row("text file", QByteArray("Quelbarinostrova_2"), Verdict::Foreign);

        for (int cut : {20, 26, 28, 400, 772, 800, counts()[Professionals] + 100, counts()[Expenses] + 50,
                        counts()[Column0] + 40, counts()[Issues] + 500, int(good.size()) - 201})
            row(qPrintable(QStringLiteral("cut at %1").arg(cut)), good.left(cut), Verdict::Damaged);
        // Losing the last 120 bytes is tolerated, whereas cutting 201 bytes from the end is
        // damage.
        row("font field cut short", good.chopped(120), Verdict::Accepted);

        const char *lists[] = {"flats", "persons", "professionals", "administrators", "owners", "residents",
                               "expenses", "payments"};
        // lists[list] relies on the enum values Flats..Payments being 0..7.
        for (int list = Flats; list <= Payments; ++list) {
            row(qPrintable(QStringLiteral("negative count of %1").arg(QLatin1String(lists[list]))),
                with16(good, counts()[list], -1), Verdict::Damaged);
            row(qPrintable(QStringLiteral("huge count of %1").arg(QLatin1String(lists[list]))),
                with16(good, counts()[list], 32767), Verdict::Damaged);
        }
        row("negative issue count", with16(good, counts()[Issues], -32768), Verdict::Damaged);
        row("huge issue count", with16(good, counts()[Issues], 32767), Verdict::Damaged);
        row("negative column count", with16(good, counts()[Column0 + 3], -2), Verdict::Damaged);
        row("huge column count", with16(good, counts()[Column0 + 1], 32767), Verdict::Damaged);
        row("category without columns", with16(good, counts()[Column5], 0), Verdict::Damaged);

        BuildingData noFlats;
        const QByteArray empty = WriteDataFile(noFlats, FixedText<8>(), QString());
        // An empty building has no flats, so a column count of 1 for a category cannot be matched
        // by any flat.
        row("columns without flats", with16(empty, CountOffsets(noFlats)[Column0 + 2], 1), Verdict::Damaged);

        row("owner of a missing person", with16(good, owner(0), 3), Verdict::Damaged);
        row("owner of a negative person", with16(good, owner(1), -1), Verdict::Damaged);
        row("owner of a missing flat", with16(good, owner(2) + 2, 3), Verdict::Damaged);
        row("resident of flat -1", with16(good, record(Residents, 1, FileSizes::Occupancy) + 2, -1), Verdict::Damaged);
        row("administrator of a missing person",
            with16(good, record(Administrators, 1, FileSizes::Administrator), 99), Verdict::Damaged);
        row("payment of a missing flat", with16(good, record(Payments, 2, FileSizes::Payment) + 8, 3), Verdict::Damaged);
        row("expense category 6", with16(good, expense(0) + ExpenseCategory, 6), Verdict::Damaged);
        row("expense category -1", with16(good, expense(4) + ExpenseCategory, -1), Verdict::Damaged);
        row("individual charge without a flat", with16(good, expense(3) + ExpenseFlat, -1), Verdict::Damaged);
        row("common expense of a missing flat", with16(good, expense(0) + ExpenseFlat, 3), Verdict::Damaged);
        // The flat index 2 is accepted here while 3 is refused in the row above, which places the
        // bound between them.
        row("common expense naming a flat", with16(good, expense(0) + ExpenseFlat, 2), Verdict::Accepted);

        // Every date field of every kind of record, each with a number no
        // calendar day has; the unset date and the calendar's ends are dates.
        const int administrator = record(Administrators, 0, FileSizes::Administrator);
        const int resident = record(Residents, 1, FileSizes::Occupancy);
        const int payment = record(Payments, 0, FileSizes::Payment);
        const int issue = record(Issues, 0, FileSizes::Issue);
        // Skips the first column of category 5, whose size depends on the number of flats, to
        // reach the second column.
        const int column = counts()[Column5] + 2 + FileSizes::Column(int(RichBuilding().Flats.size()));
        const struct
        {
            const char *field;
            int offset;
        } dates[] = {
            {"administrator's start", administrator + 2}, {"administrator's end", administrator + 10},
            {"owner's start", owner(0) + 4},              {"owner's end", owner(1) + 12},
            {"resident's start", resident + 4},           {"resident's end", resident + 12},
            {"expense", expense(2)},                      {"payment", payment},
            {"issue date", issue},                        {"issue's period start", issue + 8},
            {"issue's period end", issue + 16},           {"second column's end", column},
        };
        const double inf = std::numeric_limits<double>::infinity();
        const double outside[] = {1e15, 1e300, 9.3e18, -9.3e18, std::nan(""), inf, -inf, -657435, 2958466};
        int k = 0;
        // The elements of a braced list are evaluated left to right, so the second value sees k
        // already incremented. For the first field that gives outside[0] and outside[4]; for the
        // second, outside[1] and outside[5]. This spreads the nine values over the twelve fields.
        for (const auto &date : dates)
            for (const double day : {outside[k++ % std::size(outside)], outside[(k + 3) % std::size(outside)]})
                row(qPrintable(QStringLiteral("%1 dated %2").arg(QLatin1String(date.field)).arg(day)),
                    withDate(good, date.offset, day), Verdict::Damaged);
        // The ends themselves and a fraction of the last day are accepted, while one day beyond
        // either end, as tested above, is refused.
        for (const double day : {NotSetDate, -657434.0, 2958465.0, 2958465.75})
            row(qPrintable(QStringLiteral("payment dated %1").arg(day, 0, 'f', 2)), withDate(good, payment, day),
                Verdict::Accepted);

        // A password no one can type is damage; every typed one is not.
        row("password with NUL", withPassword(good, "ab\0cdefg"), Verdict::Damaged);
        // Trailing blanks pad a short password; a leading blank, control codes or NULs make it
        // damage.
        row("password with a tab", withPassword(good, "\tabc    "), Verdict::Damaged);
        row("password with DEL", withPassword(good, "abc\x7F    "), Verdict::Damaged);
        row("password of eight NULs", withPassword(good, "\0\0\0\0\0\0\0\0"), Verdict::Damaged);
        row("password after a blank", withPassword(good, " abc    "), Verdict::Damaged);
        // Only a leading blank is refused; blanks after the first character are allowed.
        row("password with blanks inside", withPassword(good, "a b  c  "), Verdict::Accepted);
        row("password of eight euro signs (numbers 0, 0)", withPassword(good, "\x80\x80\x80\x80\x80\x80\x80\x80"),
            Verdict::Accepted);
        row("password of codes above 127", withPassword(good, "\xFF\xFE\xA0\xAD\x81\x20\x20\x20"), Verdict::Accepted);
    }

    void refusedAsAWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Verdict, verdict);

        // The state deliberately differs from the file and is marked changed, so any write into
        // Building or any reset of DataChanged by the reader shows up as a mismatch.
        AppState state;
        state.Building = RichBuilding();
        state.Building.BuildingId.set(QStringLiteral("Η τρέχουσα εργασία"));
        state.Building.Persons.pop_back(); // differs from what the file holds
        state.Building.Owners.pop_back();
        state.Building.Administrators.pop_back();
        state.LoadedPrintSettings[3].Magnification = 1.5f;
        state.DataChanged = true;
        const BuildingData live = state.Building;
        const PrintSettingSlots loadedSettings = state.LoadedPrintSettings;

        DataFileReader reader(bytes);
        const int version = reader.CheckDataFileVersion();
        if (verdict == Verdict::Foreign) {
            QCOMPARE(version, -1);
            return;
        }
        // Every non-foreign case, truncated ones included, still carries version 2.
        QCOMPARE(version, 2);
        // The password is judged first, as the open sequence does.
        const bool read = reader.StoredPassword() && ReadIntoStaging(state, reader, version);
        QCOMPARE(read, verdict == Verdict::Accepted);
        // Reading goes only into staging; the live building is compared whatever the verdict.
        QCOMPARE(state.Building, live);
        QVERIFY(state.DataChanged);
        // After a refusal nothing partial may remain in staging, and the print settings must not
        // have been overwritten.
        if (!read) {
            QVERIFY(state.Loaded.Flats.empty() && state.Loaded.Expenses.empty() && state.Loaded.Issues.empty());
            for (const auto &columns : state.Loaded.ShareColumns)
                QVERIFY(columns.empty());
            QCOMPARE(state.LoadedPrintSettings, loadedSettings);
        }
    }

    void passwordOfAFileCutInsideItIsBlank()
    {
        // The open sequence then asks for no password and reports the damage.
        const DataFileReader reader(richFile().left(24));
        QCOMPARE(reader.CheckDataFileVersion(), 2);
        QVERIFY(UnpackPassword(reader.PackedPassword()).isBlank());
    }

    void messagesReadAsTheUserSeesThem()
    {
        QCOMPARE(DataFileMessages::readTitle(), QStringLiteral("Πρόβλημα με την ανάγνωση του αρχείου"));
        QCOMPARE(DataFileMessages::foreignFile(QStringLiteral("/home/user/a.s43")),
                 QStringLiteral("Το αρχείο /home/user/a.s43 δεν είναι αρχείο του προγράμματος."));
        QCOMPARE(DataFileMessages::damaged(), QStringLiteral("Τα αποθηκευμένα δεδομένα μπορεί να είναι κατεστραμμένα."));
        // damagedFile is the text of damaged() followed by a blank line and the path.
        QCOMPARE(DataFileMessages::damagedFile(QStringLiteral("/home/user/a.s43")),
                 QStringLiteral("Τα αποθηκευμένα δεδομένα μπορεί να είναι κατεστραμμένα.\n\nΑρχείο: /home/user/a.s43"));
        QCOMPARE(DataFileMessages::unreadableFile(QStringLiteral("/home/user/a.s43"), DataFileProblem::NoPermission),
                 QStringLiteral("Το αρχείο δεδομένων:\n\n/home/user/a.s43\n\nδεν μπορεί να διαβαστεί, διότι δεν "
                                "έχετε δικαίωμα να το διαβάσετε."));
    }
};

// No QApplication is created, since only the reader and plain values are exercised.
KV_TEST_APPLESS_MAIN(TestDamagedFiles)

} // namespace test_damagedfiles
#include "test_damagedfiles.moc"
