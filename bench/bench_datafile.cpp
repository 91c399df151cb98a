// Reading and writing a data file at the limits of the format, each beside a
// plain copy of the same bytes (in memory and through a file) in the same run.
#include "core/datafile.h"
#include "core/printsettings.h"
#include "core/workstate.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

#include <malloc.h>
#include <unistd.h>

using namespace kelvarino;

namespace {

// 300 flats, 1000 persons, 32767 expenses and payments, 10 columns per
// category and 200 issues: about 8.5 MB.
BuildingData LimitBuilding()
{
    BuildingData b;
    b.BuildingId.set(QStringLiteral("Πολυκατοικία στα όρια του αρχείου"));
    for (int j = 0; j < 300; ++j) {
        FlatRecord f;
        f.ShortName.set(QStringLiteral("Δ%1").arg(j));
        f.Description.set(QStringLiteral("Διαμέρισμα %1").arg(j));
        f.OwnerInitialDebt = float(j);
        b.Flats.push_back(f);
    }
    for (int p = 0; p < 1000; ++p) {
        PersonRecord r;
        r.Name.set(QStringLiteral("Πρόσωπο %1").arg(p));
        r.Email.set(QStringLiteral("p%1@example.org").arg(p));
        b.Persons.push_back(r);
        if (p < 300) {
            b.Owners.push_back({qint16(p), qint16(p), NotSetDate, NotSetDate});
            b.Residents.push_back({qint16(p + 300), qint16(p), NotSetDate, NotSetDate});
        }
    }
    b.Administrators.push_back({0, NotSetDate, NotSetDate});
    for (int e = 0; e < MaxListCount; ++e) {
        ExpenseRecord r;
        r.Date = 40000 + e / 20;
        r.Category = qint16(e % CategoryCount);
        r.AllFlats = e % 4 ? True16 : False16;
        r.Flat = r.AllFlats ? qint16(-1) : qint16(e % 300);
        r.Amount = float(e % 1000) + 0.25f;
        r.Description.set(QStringLiteral("Δαπάνη %1").arg(e));
        b.Expenses.push_back(r);

        PaymentRecord p;
        p.Date = 40000 + e / 20;
        p.Flat = qint16(e % 300);
        p.OwnerAmount = float(e % 50);
        p.ResidentNote.set(QStringLiteral("Πληρωμή %1").arg(e));
        b.Payments.push_back(p);
    }
    for (auto &columns : b.ShareColumns)
        for (int k = 0; k < 10; ++k) {
            ShareColumn column = ShareColumn::zeros(300, k == 9 ? NotSetDate : 40000 + 100 * k);
            for (int j = 0; j < 300; ++j)
                column.PerMille[j] = 1000.0f / 300.0f;
            columns.push_back(column);
        }
    for (int i = 0; i < 200; ++i) {
        IssueRecord issue;
        issue.PeriodFrom = 40000 + 30 * (199 - i);
        issue.PeriodTo = issue.PeriodFrom + 29;
        issue.IssueDate = issue.PeriodTo + 2;
        b.Issues.push_back(issue);
    }
    SetDefaultPrintSettings(b.PrintSettings);
    return b;
}

struct Fixture
{
    Fixture()
        : work(LimitBuilding())
        , bytes(WriteDataFile(work, FixedText<8>(), QStringLiteral("Arial Greek")))
        , path(dir.filePath(QStringLiteral("limit.s43")))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark file");
    }
    BuildingData work;
    QByteArray bytes;
    QTemporaryDir dir;
    QString path;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Check, read into the staging copy, commit, stamp: what opening a file does.
void open(AppState &state, DataFileReader &reader)
{
    const int version = reader.CheckDataFileVersion();
    if (version != 2 || !reader.StoredPassword() || !ReadIntoStaging(state, reader, version))
        qFatal("the benchmark file did not open");
    CommitLoaded(state);
    state.DataFileStamp = reader.finish();
}

void open(AppState &state, QByteArray bytes)
{
    DataFileReader reader(std::move(bytes));
    open(state, reader);
}

void setBytes(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * fixture().bytes.size());
}

void OpenFromMemory(benchmark::State &state)
{
    AppState app;
    for (auto _ : state) {
        open(app, fixture().bytes);
        benchmark::DoNotOptimize(app.Building.Expenses.data());
    }
    setBytes(state);
}

void PlainCopyInMemory(benchmark::State &state)
{
    const QByteArray &bytes = fixture().bytes;
    for (auto _ : state) {
        QByteArray copy(bytes.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(copy.data());
    }
    setBytes(state);
}

// As the program opens a file: read from the disk section by section.
void OpenFromFile(benchmark::State &state)
{
    AppState app;
    for (auto _ : state) {
        DataFileOpening opening = OpenDataFile(fixture().path);
        if (!opening.reader)
            qFatal("the benchmark file did not open");
        open(app, *opening.reader);
        benchmark::DoNotOptimize(app.Building.Expenses.data());
    }
    setBytes(state);
}

void PlainFileRead(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes = readAll(fixture().path);
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state);
}

void WriteToMemory(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray bytes = WriteDataFile(fixture().work, FixedText<8>(), QStringLiteral("Arial Greek"));
        benchmark::DoNotOptimize(bytes.data());
    }
    setBytes(state);
}

void SaveToFile(benchmark::State &state)
{
    const QString path = fixture().dir.filePath(QStringLiteral("saved.s43"));
    for (auto _ : state) {
        const QByteArray bytes = WriteDataFile(fixture().work, FixedText<8>(), QStringLiteral("Arial Greek"));
        if (SaveFileAtomically(path, bytes) != SaveOutcome::Saved)
            qFatal("the benchmark file was not saved");
    }
    setBytes(state);
}

void PlainFileWrite(benchmark::State &state)
{
    const QString path = fixture().dir.filePath(QStringLiteral("plain.s43"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture().bytes) != fixture().bytes.size())
            qFatal("the plain file was not written");
    }
    setBytes(state);
}

// The plain write made as durable as a save, which flushes the new file to
// the disk before it replaces the old one.
void PlainFileWriteSynced(benchmark::State &state)
{
    const QString path = fixture().dir.filePath(QStringLiteral("plain-synced.s43"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture().bytes) != fixture().bytes.size()
            || !file.flush() || ::fsync(file.handle()) != 0)
            qFatal("the plain file was not written");
    }
    setBytes(state);
}

} // namespace

BENCHMARK(OpenFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopyInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFileRead)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopyInMemory)->Name("PlainCopyInMemory/write")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFileWriteSynced)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Keep the 4 MB lists on the heap instead of fresh mappings, so that both
    // sides of each comparison run on memory already mapped and the figures
    // show the work of the code, not the kernel's page faults (which otherwise
    // come and go with glibc's adaptive thresholds and swamp everything).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    fixture(); // build the work and its file before anything is timed
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The list sorts and searches at the format's limits, each beside a bare
// std::sort of the keys it orders by, in the order the list is stored in.
#include "accounts/sharecolumnrules.h"
#include "core/listfilters.h"
#include "core/sharetimeline.h"
#include "issues/issueperiods.h"
#include "occupancy/periodrules.h"
#include "platform/messageservice.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// One flat and 6 × 32767 per-mille columns, each category's by end date with
// the open one last; no two columns of the building end on the same day.
const BuildingData &TimelineBuilding()
{
    static const BuildingData building = [] {
        BuildingData b;
        b.Flats.resize(1);
        for (int c = 0; c < CategoryCount; ++c)
            for (int k = 0; k < MaxListCount; ++k)
                b.ShareColumns[std::size_t(c)].push_back(
                    ShareColumn::zeros(1, k + 1 == MaxListCount ? NotSetDate : 40000.0 + k * CategoryCount + c));
        return b;
    }();
    return building;
}

std::vector<double> SetEndDates(const BuildingData &b)
{
    std::vector<double> dates;
    for (const auto &columns : b.ShareColumns)
        for (const ShareColumn &column : columns)
            if (IsDateSet(column.EndDate))
                dates.push_back(column.EndDate);
    return dates;
}

void ShareTimelineDistinctEnds(benchmark::State &state)
{
    const BuildingData &b = TimelineBuilding();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildShareTimeline(b));
}

// What the timeline must do at least: sort the end dates it cuts time by.
void BareSortOfEndDates(benchmark::State &state)
{
    const std::vector<double> stored = SetEndDates(TimelineBuilding());
    for (auto _ : state) {
        std::vector<double> dates(stored);
        std::sort(dates.begin(), dates.end(), std::greater<double>());
        benchmark::DoNotOptimize(dates.data());
    }
}

// Sorts a copy of the stored list in each iteration; the copy is not timed.
template <class Record, class Sort>
void SortCopies(benchmark::State &state, const std::vector<Record> &stored, Sort sort)
{
    std::vector<Record> records;
    for (auto _ : state) {
        state.PauseTiming();
        records = stored;
        state.ResumeTiming();
        sort(records);
        benchmark::DoNotOptimize(records.data());
    }
}

template <class Record, class Key>
void BareSortOfKeys(benchmark::State &state, const std::vector<Record> &stored, Key key)
{
    std::vector<double> keys;
    for (auto _ : state) {
        state.PauseTiming();
        keys.clear();
        for (const Record &record : stored)
            keys.push_back(key(record));
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

// 32767 issues stored oldest first, the order the sort reverses.
const std::vector<IssueRecord> &OldestIssuesFirst()
{
    static const std::vector<IssueRecord> issues = [] {
        std::vector<IssueRecord> list(MaxListCount);
        for (int i = 0; i < MaxListCount; ++i) {
            list[std::size_t(i)].PeriodFrom = 10000.0 + 2 * i;
            list[std::size_t(i)].PeriodTo = 10000.0 + 2 * i + 1;
            list[std::size_t(i)].Announcement.set(QStringLiteral("Έκδοση %1").arg(i));
        }
        return list;
    }();
    return issues;
}

void SortIssuesOldestFirst(benchmark::State &state)
{
    SortCopies(state, OldestIssuesFirst(), [](std::vector<IssueRecord> &issues) { SortIssues(issues); });
}

void BareSortOfIssueEnds(benchmark::State &state)
{
    BareSortOfKeys(state, OldestIssuesFirst(), [](const IssueRecord &issue) { return -issue.PeriodTo; });
}

// 32767 columns of one category stored latest first, the open one first.
const std::vector<ShareColumn> &ColumnsLatestFirst()
{
    static const std::vector<ShareColumn> columns = [] {
        std::vector<ShareColumn> list;
        list.push_back(ShareColumn::zeros(1));
        for (int k = MaxListCount - 1; k > 0; --k)
            list.push_back(ShareColumn::zeros(1, 40000.0 + k));
        for (ShareColumn &column : list)
            column.PerMille[0] = 1000;
        return list;
    }();
    return columns;
}

// Answers nothing: the columns pass every check, so no message is shown.
class SilentMessages : public MessageService
{
public:
    MessageAnswer show(const MessageRequest &) override { return MessageAnswer::No; }
};

// What closing the per-mille window does to a category's columns.
void CloseShareColumnsLatestFirst(benchmark::State &state)
{
    SilentMessages messages;
    SortCopies(state, ColumnsLatestFirst(), [&messages, &state](std::vector<ShareColumn> &columns) {
        if (!ShareColumnsMayClose(columns, messages))
            state.SkipWithError("the columns did not pass the closing checks");
        SortShareColumns(columns);
    });
}

void BareSortOfColumnEnds(benchmark::State &state)
{
    BareSortOfKeys(state, ColumnsLatestFirst(), [](const ShareColumn &column) {
        return IsDateSet(column.EndDate) ? column.EndDate : std::numeric_limits<double>::infinity();
    });
}

// One flat, whose owner is person 0 for 32748 periods; 32767 payments of it.
const BuildingData &OnePersonsPeriods()
{
    static const BuildingData building = [] {
        BuildingData b;
        b.Flats.resize(1);
        b.Persons.resize(2);
        constexpr int Periods = 32748;
        for (int i = 0; i < Periods; ++i)
            b.Owners.push_back({0, 0, 10000.0 + 2 * i, 10000.0 + 2 * i + 1});
        b.Residents.push_back({1, 0, NotSetDate, NotSetDate});
        for (int i = 0; i < MaxListCount; ++i) {
            PaymentRecord p;
            p.Date = 10000.0 + 2 * i;
            p.Flat = 0;
            b.Payments.push_back(p);
        }
        return b;
    }();
    return building;
}

// The payments' list with both persons unchecked.
void PersonFilterOnPayments(benchmark::State &state)
{
    const BuildingData &b = OnePersonsPeriods();
    PaymentFilterRecord filter;
    ResetFilter(filter, b);
    filter.Persons.assign(filter.Persons.size(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListPayments(b, filter));
}

void BareSortOfPaymentDates(benchmark::State &state)
{
    BareSortOfKeys(state, OnePersonsPeriods().Payments, [](const PaymentRecord &p) { return -p.Date; });
}

// 32767 owner periods of one flat stored latest start first.
const std::vector<OccupancyPeriod> &PeriodsLatestFirst()
{
    static const std::vector<OccupancyPeriod> periods = [] {
        std::vector<OccupancyPeriod> list;
        for (int i = MaxListCount - 1; i >= 0; --i)
            list.push_back({qint16(i % 100), 0, 10000.0 + 2 * i, 10000.0 + 2 * i + 1});
        return list;
    }();
    return periods;
}

// What closing the owners' window does to their list.
void CloseOwnersLatestFirst(benchmark::State &state)
{
    SortCopies(state, PeriodsLatestFirst(),
               [](std::vector<OccupancyPeriod> &periods) { GroupAndSortOccupancy(periods, 1); });
}

void BareSortOfPeriodStarts(benchmark::State &state)
{
    BareSortOfKeys(state, PeriodsLatestFirst(), [](const OccupancyPeriod &p) { return p.FromDate; });
}

} // namespace

BENCHMARK(ShareTimelineDistinctEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortOfEndDates)->Unit(benchmark::kMillisecond);
BENCHMARK(SortIssuesOldestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortOfIssueEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(CloseShareColumnsLatestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortOfColumnEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(PersonFilterOnPayments)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortOfPaymentDates)->Unit(benchmark::kMillisecond);
BENCHMARK(CloseOwnersLatestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortOfPeriodStarts)->Unit(benchmark::kMillisecond);
