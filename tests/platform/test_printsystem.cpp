// The print system's list as the client library reads it, against servers
// that cannot be reached or never answer, and the papers it names.

#include "platform/cupsprintsystem.h"
#include "platform/qtprinterservice.h"
#include "testprogram.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace kelvarino;

namespace test_printsystem {

namespace {

// The list read on a thread of its own, whose client library takes the server
// from the environment afresh.
PrinterList readFrom(const QString &server)
{
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    PrinterList list;
    std::thread([&] { list = ReadPrintSystemPrinters(0.2); }).join();
    qunsetenv("CUPS_SERVER");
    return list;
}

// A server socket that takes connections and never answers; it counts the
// connections it took.
class SilentServer
{
public:
    explicit SilentServer(const QString &path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::listen(fd_, 8) == 0;
        if (listening_)
            taking_ = std::thread([this] { takeConnections(); });
    }
    ~SilentServer()
    {
        stop_ = true;
        if (taking_.joinable())
            taking_.join();
        for (int taken : taken_)
            ::close(taken);
        if (fd_ >= 0)
            ::close(fd_);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool listening() const { return listening_; }
    int connections() const { return connections_; }

private:
    void takeConnections()
    {
        while (!stop_) {
            pollfd waiting{fd_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) == 1) {
                const int taken = ::accept(fd_, nullptr, nullptr);
                if (taken >= 0) {
                    taken_.push_back(taken);
                    ++connections_;
                }
            }
        }
    }

    int fd_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_ = false;
    std::atomic<int> connections_ = 0;
    std::vector<int> taken_;
    std::thread taking_;
};

// Counts the events the windows' thread handles: a zero timer fires only
// when the event loop runs.
struct EventsHandled
{
    EventsHandled() { QTimer::singleShot(0, &context, [this] { ++count; }); }
    QObject context;
    int count = 0;
};

} // namespace

class TestPrintSystem : public QObject
{
    Q_OBJECT

private slots:
    // A print system that is not running and one that never answers both
    // say nothing of their printers: neither list counts as an answer, so
    // nobody takes the program printer for gone.
    void anUnreachableOrSilentServerIsNoAnswer()
    {
        QTemporaryDir dir;
        const PrinterList refused = readFrom(dir.filePath(QStringLiteral("nobody.sock")));
        QVERIFY(!refused.answered);
        QVERIFY(refused.names.isEmpty());

        const QString path = dir.filePath(QStringLiteral("silent.sock"));
        SilentServer server(path);
        QVERIFY(server.listening());
        const PrinterList silent = readFrom(path);
        QVERIFY(!silent.answered);
        QVERIFY(silent.names.isEmpty());
    }

    // A silent print system is asked once for its list (the question begun
    // ahead of time is the one awaited) and a job is handed to it off the
    // windows' thread: both times the windows' events run while it is silent,
    // the list is no answer and the job is not printed but said to be
    // unanswered.
    void aSilentPrintSystemIsAskedOnceAndNeverHoldsTheWindows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("silent.sock"));
        SilentServer server(path);
        QVERIFY(server.listening());
        qputenv("CUPS_SERVER", path.toLocal8Bit());
        QtPrinterService printers;
        printers.prepare();
        {
            const EventsHandled events;
            const PrinterList list = printers.listPrinters();
            QVERIFY(!list.answered);
            QCOMPARE(list.names, QStringList{BuiltInPdfPrinterName()});
            QVERIFY(events.count > 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 1, 60000);
        QCOMPARE(printers.knownPrinters().answered, false);
        QCOMPARE(server.connections(), 1);

        printers.setCurrentPrinter(QStringLiteral("PdfQ"));
        PrinterJobRequest request;
        request.title = QStringLiteral("Ταμείο διαχείρισης - work.s43");
        const std::unique_ptr<PrinterJob> job = printers.startJob(request);
        QVERIFY(job);
        QVERIFY(job->makesCopies());
        {
            QPainter painter(job->device());
            painter.drawText(100, 100, QStringLiteral("Ταμείο"));
        }
        {
            const EventsHandled events;
            QVERIFY(!job->end());
            QVERIFY(events.count > 0);
        }
        QVERIFY(job->printSystemSilent());
        QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 2, 60000);
        qunsetenv("CUPS_SERVER");
    }

    void papersAreKnownByEitherName_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<int>("code");
        QTest::newRow("A4") << QStringLiteral("iso_a4_210x297mm") << 9;
        QTest::newRow("A3") << QStringLiteral("iso_a3_297x420mm") << 8;
        QTest::newRow("letter") << QStringLiteral("na_letter_8.5x11in") << 1;
        QTest::newRow("legal") << QStringLiteral("na_legal_8.5x14in") << 5;
        QTest::newRow("older name") << QStringLiteral("A4") << 9;
        QTest::newRow("older name, other case") << QStringLiteral("letter") << 1;
        QTest::newRow("a size no code has") << QStringLiteral("custom_16x20in_16x20in") << 0;
        QTest::newRow("the smallest custom size") << QStringLiteral("custom_min_0.5x0.5in") << 0;
        QTest::newRow("unknown") << QStringLiteral("roll_max_36x1000in_x") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void papersAreKnownByEitherName()
    {
        QFETCH(QString, media);
        QFETCH(int, code);
        QCOMPARE(PaperCodeOfMedia(media), code);
    }
};

KV_TEST_MAIN(TestPrintSystem)

} // namespace test_printsystem

#include "test_printsystem.moc"
