// The two contact lists: rows per page, pages, cell height, cells and the
// print job.
#include "printoutsfixture.h"

#include "printing/pagesurface.h"
#include "printouts/contactlistpage.h"
#include "testprogram.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelvarino;

namespace test_contactlists {

using namespace kelvarino::testing;

namespace {

// Clears the persons first, so each call leaves exactly count records and a second call with 45
// does not add to an earlier 44; only the name is set, numbered from 1, and every other field
// keeps its default.
void AddPersons(BuildingData &building, int count)
{
    building.Persons.clear();
    for (int i = 0; i < count; ++i) {
        PersonRecord p;
        p.Name.set(QStringLiteral("Πρόσωπο %1").arg(i + 1));
        building.Persons.push_back(p);
    }
}

// Draws one page, counted from 1, onto a fresh recording surface with the same fixed arguments 1,
// 0, 0 used here throughout, so a test can look up the drawn texts and shapes by value.
RecordingSurface Page(const ContactListPage &list, int page)
{
    RecordingSurface surface;
    list.drawListPage(surface, 1, 0, 0, page);
    return surface;
}

} // namespace

class TestContactLists : public QObject
{
    Q_OBJECT

private slots:
    // Forty-four persons fill the default 235-high page exactly, and a forty-fifth opens a second
    // page holding only that person.
    void pagesOfFortyFourRows()
    {
        PrintoutsFixture f;
        AddPersons(f.state.Building, 44);
        {
            ContactListPage list(f.printing(), ContactListKind::Persons);
            // The caption is the data file name, then "/", then the list's name; no name has been
            // set here, while the professionals test sets "a.s43" and gets "a.s43/…".
            QCOMPARE(list.windowTitle(), QStringLiteral("/Στοιχεία εμπλεκομένων προσώπων"));
            QCOMPARE(list.cellHeight(), 235.0f);
            QCOMPARE(list.rowCapacity(), 44);
            QCOMPARE(list.pageRows(), 1);
            QVERIFY(list.scrollBar()->isHidden());
            const RecordingSurface page = Page(list, 1);
            QVERIFY(page.find(QStringLiteral("44")));
            QVERIFY(page.find(QStringLiteral("ΣΤΟΙΧΕΙΑ ΕΠΙΚΟΙΝΩΝΙΑΣ ΠΡΟΣΩΠΩΝ")));
            QVERIFY(page.find(QStringLiteral("Ημερομηνία: 15/1/2026")));
            // A list that fits one page draws no "Σελίδα" footer at all.
            for (const QString &text : page.textStrings())
                QVERIFY(!text.startsWith(QStringLiteral("Σελίδα")));
        }
        // A new window is built for the 45 persons; the first one belonged to the block above and
        // is gone.
        AddPersons(f.state.Building, 45);
        ContactListPage list(f.printing(), ContactListKind::Persons);
        QCOMPARE(list.pageRows(), 2);
        QVERIFY(!list.scrollBar()->isHidden());
        // Maximum 1 gives scroll values 0 and 1, which stand for pages 1 and 2, as setValue(1)
        // below shows.
        QCOMPARE(list.scrollBar()->maximum(), 1);
        const RecordingSurface second = Page(list, 2);
        QVERIFY(second.find(QStringLiteral("45")));
        QVERIFY(second.find(QStringLiteral("Πρόσωπο 45")));
        QVERIFY(!second.find(QStringLiteral("Πρόσωπο 44")));
        QVERIFY(second.find(QStringLiteral("Σελίδα 2 από 2")));
        // A person without street and area shows the separator alone.
        QVERIFY(second.find(QStringLiteral(", ")));
        // The scroll bar pages and shows the whole page.
        list.pagePressed(QPointF(5000, 4000), Qt::LeftButton);
        // A left click magnifies to 2 around the clicked point, and turning the page through the
        // scroll bar brings the zoom back to 1.
        QCOMPARE(list.previewZoom(), 2);
        QCOMPARE(list.zoomOrigin(), QPointF(5000, 4000));
        list.scrollBar()->setValue(1);
        QCOMPARE(list.currentPage(), 2);
        QCOMPARE(list.previewZoom(), 1);

        // The keys page and magnify as the scroll bar and a click do.
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Keys go to whichever widget has focus, or to the list itself when none has, so they
        // reach the child that handles them.
        const auto press = [&list](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : static_cast<QWidget *>(&list), key, modifiers);
        };
        press(Qt::Key_PageUp);
        QCOMPARE(list.currentPage(), 1);
        press(Qt::Key_Up); // no page before the first
        QCOMPARE(list.currentPage(), 1);
        press(Qt::Key_Down);
        QCOMPARE(list.currentPage(), 2);
        // Plus needs Shift to be typed, and the zoom it gives is undone by Minus without changing
        // the page.
        press(Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(list.previewZoom(), 2);
        press(Qt::Key_Minus);
        QCOMPARE(list.previewZoom(), 1);
        QCOMPARE(list.currentPage(), 2);
        list.close();
    }

    void cellHeightBounds()
    {
        // Each pair is a stored height and the height the window opens with: 0 and 89 fall back to
        // 235, 90 is kept as it is, and 501 is brought down to 500.
        const std::pair<float, float> cases[] = {{0, 235}, {89, 235}, {90, 90}, {501, 500}};
        for (auto [stored, opened] : cases) {
            PrintoutsFixture f;
            f.slot(2).Heights[0] = stored;
            ContactListPage list(f.printing(), ContactListKind::Persons);
            QCOMPARE(list.cellHeight(), opened);
        }
        PrintoutsFixture f;
        f.slot(2).Heights[0] = 500;
        ContactListPage list(f.printing(), ContactListKind::Persons);
        // At 500, increasing changes nothing and leaves the data unchanged; decreasing steps by 1
        // to 499, writes it back to slot 2 only (slot 7 stays 0) and marks the data as changed.
        list.action(QStringLiteral("increaseHeight"))->trigger();
        QCOMPARE(list.cellHeight(), 500.0f);
        QVERIFY(!f.state.DataChanged);
        list.action(QStringLiteral("decreaseHeight"))->trigger();
        QCOMPARE(list.cellHeight(), 499.0f);
        QCOMPARE(f.slot(2).Heights[0], 499.0f);
        QCOMPARE(f.slot(7).Heights[0], 0.0f);
        QVERIFY(f.state.DataChanged);
    }

    void professionalsInTheirColumns()
    {
        PrintoutsFixture f;
        ProfessionalRecord p;
        p.Name.set(QStringLiteral("Νίκος"));
        p.Activity.set(QStringLiteral("Ηλεκτρολόγος"));
        p.Email.set(QStringLiteral("n@example.com"));
        f.state.Building.Professionals = {p};
        f.state.DataFileName = QStringLiteral("a.s43");
        ContactListPage list(f.printing(), ContactListKind::Professionals);
        // Here the caption starts with the data file name set above.
        QCOMPARE(list.windowTitle(), QStringLiteral("a.s43/Στοιχεία Επαγγεματιών"));
        QCOMPARE(list.action(QStringLiteral("alphabeticalOrder"))->text(),
                 QStringLiteral("Διάταξη προσώπων σε αλφαβητική σειρά της δραστηριότητας"));
        const RecordingSurface page = Page(list, 1);
        const auto activity = page.find(QStringLiteral("Ηλεκτρολόγος"));
        const auto name = page.find(QStringLiteral("Νίκος"));
        const auto header = page.find(QStringLiteral("ΔΡΑΣΤΗΡΙΟΤΗΤΑ"));
        QVERIFY(activity && name && header && page.find(QStringLiteral("EMAIL")));
        // In the professionals list, activity comes before the name.
        QVERIFY(activity->x < name->x);
        // Seven boxes a row, 45 column units across.
        QCOMPARE(page.shapesOf(RecordingSurface::Shape::Box).size(), 14);
        QCOMPARE(page.shapesOf(RecordingSurface::Shape::Box).last().rect.right() - 168.9, 45.0 * 360);
    }

    // A running number shows whole however many digits it has, in the
    // installed font (where "245" is just wider than a 360 column less its
    // margins) and in wide fixed metrics; other texts are still cut to their
    // cells, and the table stays within the frame.
    void runningNumbersAreNeverCut_data()
    {
        // Each row gives a person count and the width per point of fixed metrics for the surface,
        // or 0 to measure with the installed font.
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("widthPerPoint"); // 0: the installed font
        QTest::newRow("245, installed font") << 245 << 0.0;
        QTest::newRow("300, installed font") << 300 << 0.0;
        QTest::newRow("245, wide digits") << 245 << 12.0;
        QTest::newRow("10000, wider than the room") << 10000 << 20.0;
    }
    void runningNumbersAreNeverCut()
    {
        QFETCH(int, count);
        QFETCH(double, widthPerPoint);
        PrintoutsFixture f;
        AddPersons(f.state.Building, count);
        // Fifty capital omegas cannot fit the email column, so the drawn text must come out
        // shorter.
        const QString email = QString(50, QChar(0x3A9)); // far wider than its column
        f.state.Building.Persons.back().Email.set(email);
        // 90 is the smallest height that is kept, so a row may be lower than a line of text.
        f.slot(2).Heights[0] = 90;
        ContactListPage list(f.printing(), ContactListKind::Persons);
        RecordingSurface page;
        if (widthPerPoint > 0)
            page.useFixedMetrics({widthPerPoint, 20});
        // The last page holds the last person, whose running number equals count.
        list.drawListPage(page, 1, 0, 0, list.pageRows());

        const auto number = page.find(QString::number(count));
        QVERIFY(number);
        // Inside its own box, clear of the box's edges by the text margin.
        bool inBox = false;
        double tableRight = 0;
        // Each box widens tableRight; the box that holds the number's left edge and vertical
        // middle decides inBox, which needs a clearance of 30 on both sides.
        for (const RecordingSurface::Shape &box : page.shapesOf(RecordingSurface::Shape::Box)) {
            tableRight = std::max(tableRight, box.rect.right());
            const double middle = number->y + number->height / 2; // rows may be lower than a line
            if (box.rect.left() <= number->x && number->x < box.rect.right() && box.rect.top() <= middle
                && middle <= box.rect.bottom())
                inBox = number->x >= box.rect.left() + 30 && number->right() <= box.rect.right() - 30;
        }
        QVERIFY(inBox);
        // The rightmost box edge stays within the page width less the side margin, with room only
        // for rounding.
        QVERIFY(tableRight <= ContactPage::Width - ContactPage::MarginX + 1e-6);

        QString cut;
        // The last text starting with an omega is taken as the drawn email.
        for (const RecordingSurface::Text &text : page.texts)
            if (text.text.startsWith(QChar(0x3A9)))
                cut = text.text;
        QVERIFY(!cut.isEmpty() && cut.size() < email.size());
        if (widthPerPoint == 12)
            QCOMPARE(cut.size(), 26); // 8 columns of 360, less 60, at 108 a letter
    }

    void printsEveryPageOnLandscapeA4()
    {
        PrintoutsFixture f;
        AddPersons(f.state.Building, 45);
        ContactListPage list(f.printing(), ContactListKind::Persons);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("persons.pdf"));
        // The fake dialog answers once and the fake save dialog gives the PDF path, so
        // sendToPrinter runs without any user.
        f.dialogs.printChoices = {PrintChoice{true, 1, true}};
        f.doubles.fileDialogs.saveAnswers = {pdf};
        list.sendToPrinter();
        QCOMPARE(f.dialogs.asked.size(), 1);
        // The dialog is told of 2 rows, which matches the 2 pages of the job below.
        QCOMPARE(f.dialogs.asked[0].rows, 2);
        QCOMPARE(f.doubles.printers.jobs.size(), 1);
        QCOMPARE(f.doubles.printers.jobs[0].pages, 2);
        // Named as the window's caption names the list; this work was never saved.
        QCOMPARE(f.doubles.printers.jobs[0].request.title, QStringLiteral("Στοιχεία εμπλεκομένων προσώπων - Νέο"));
        QVERIFY(QFile::exists(pdf));
        // A job that cannot start says so.
        f.dialogs.printChoices = {PrintChoice{true, 1, false}};
        f.doubles.fileDialogs.saveAnswers = {pdf};
        // Only the start of the job is made to fail; what the user then sees is the last message
        // shown.
        f.doubles.printers.failJobStart = true;
        list.sendToPrinter();
        QCOMPARE(f.doubles.messages.shown.last().text, QStringLiteral("Έχετε κάποιο πρόβλημα με τον εκτυπωτή σας."));
    }
};

KV_TEST_MAIN(TestContactLists)

} // namespace test_contactlists
#include "test_contactlists.moc"
