// Pictures of the printout windows on the example building, for a person to
// look at: written only when KV_SCREENSHOT_DIR names a folder.
#include "printoutsfixture.h"

#include "core/datafile.h"
#include "core/issuecommands.h"
#include "core/workstate.h"
#include "printouts/cashstatementreport.h"
#include "printouts/contactlistpage.h"
#include "printouts/paymentreceiptreport.h"
#include "printouts/permilletablereport.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

using namespace kelvarino;

namespace test_screenshots {

using namespace kelvarino::testing;

// Each slot builds one printout window over the example building that initTestCase loads into
// f_.state, shows it, and writes what it looks like as a PNG into folder_. The periods picture
// lays the open popup over the window, since the window's own grab leaves the popup out. A skip in
// initTestCase skips every slot, so nothing is written unless the variable is set.
class TestScreenshots : public QObject
{
    Q_OBJECT

private:
    // Empty until initTestCase reads the variable. save joins it with a slash, the name and
    // ".png", so "cash" is written as <folder>/cash.png.
    QString folder_;
    PrintoutsFixture f_;

    // The window itself, with the popup open over it drawn where it stands: the
    // screen around the window is never painted, so it is not taken.
    void save(QWidget *window, const QString &name, QWidget *popup = nullptr)
    {
        window->show();
        // grab renders what the window holds, so the window must first be exposed; the 50 ms wait
        // lets events still pending run before the picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (popup)
            QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(50);
        QPixmap picture = window->grab();
        if (popup) {
            QPainter painter(&picture);
            // The popup is a window of its own. Its top-left corner is mapped from the screen into
            // the window's coordinates, and its own grab is painted there.
            painter.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
        }
        // A QVERIFY in this helper returns only from save, so the calling slot goes on after a
        // failed save, but the failure is still recorded.
        QVERIFY(picture.save(folder_ + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
    // The page is fitted again once the window has its size on the screen.
    void show(ReportPreview &window)
    {
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.drawCenteredPage();
    }
    void preview(PreviewReport &report, const QString &name)
    {
        // The window lives on the stack of preview, so it is destroyed as soon as its picture is
        // saved.
        ReportPreview window(f_.printing(), report);
        show(window);
        save(&window, name);
    }

private slots:
    void initTestCase()
    {
        folder_ = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (folder_.isEmpty())
            QSKIP("set KV_SCREENSHOT_DIR to take the pictures");
        QDir().mkpath(folder_);
        QFile file(QStringLiteral(KV_SOURCE_DIR "/examples/Πολυκατοικία Παραδείγματος.s43"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        DataFileReader reader(file.readAll());
        // The file's bytes pass through the reader into staging, and CommitLoaded then takes them
        // into f_.state, which every report below is built from.
        QVERIFY(ReadIntoStaging(f_.state, reader, reader.CheckDataFileVersion()));
        CommitLoaded(f_.state);
        // Only the bytes were read, so the state's file name is set here by hand.
        f_.state.DataFileName = QStringLiteral("Πολυκατοικία Παραδείγματος.s43");
    }

    void cashStatement()
    {
        PeriodResults results;
        // The same period, 0, is given to the preparation and to the report. The slot stops here
        // unless the preparation answers OpenReport.
        QVERIFY(PrepareCashStatement(f_.state.Building, 0, f_.doubles.messages, results) == CommandOutcome::OpenReport);
        CashStatementReport report(f_.state, results, 0);
        preview(report, QStringLiteral("cash"));
    }

    void perMilleTableWithItsPeriods()
    {
        PerMilleTableReport report(f_.state);
        ReportPreview window(f_.printing(), report);
        show(window);
        save(&window, QStringLiteral("permille"));
        QMenu *periods = report.periodsMenu();
        const QRect item = window.menus()->actionGeometry(periods->menuAction());
        // The periods menu pops up under its own item on the window's menu bar. It is grabbed over
        // the window and hidden again before the window goes.
        periods->popup(window.menus()->mapToGlobal(item.bottomLeft()));
        save(&window, QStringLiteral("permille-periods"), periods);
        periods->hide();
    }

    void receipt()
    {
        PeriodResults results;
        QVERIFY(PreparePaymentReceipt(f_.state.Building, 0, f_.doubles.messages, results)
                == CommandOutcome::OpenReport);
        PaymentReceiptReport report(f_.state, results, 0);
        preview(report, QStringLiteral("receipt"));
    }

    void contactLists()
    {
        for (ContactListKind kind : {ContactListKind::Persons, ContactListKind::Professionals}) {
            const QString name = kind == ContactListKind::Persons ? QStringLiteral("persons")
                                                                   : QStringLiteral("professionals");
            ContactListPage list(f_.printing(), kind);
            save(&list, name);
            // A left press on the page at (4000, 3000); the picture taken after it is saved under
            // the name with "-magnified".
            list.pagePressed(QPointF(4000, 3000), Qt::LeftButton);
            save(&list, name + QStringLiteral("-magnified"));
        }
    }
};

KV_TEST_MAIN(TestScreenshots)

} // namespace test_screenshots
#include "test_screenshots.moc"
