// A list window on a category larger than one slice: it shows its first row
// and the whole count at once, reads the rest from the event loop, and
// whatever the user does meanwhile acts on every item, as it would had the
// read ended before the window showed.

#include "ListWindowFixture.h"

#include "browse/ListLayouts.h"
#include "browse/PrintedLists.h"
#include "browse/frmFilteren.h"
#include "browse/frmSorteren.h"
#include "browse/frmZoekenNaar.h"
#include "platform/report/PreviewWindow.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace listtest;

namespace {

constexpr int Items = 2 * frmLijst::SliceRows + 500;
// The one item of its title, and the items lent out: all past the first slice.
constexpr int Marked = Items - 10;
constexpr int FirstLent = Items - 3;

QList<Row> items()
{
    QList<Row> rows;
    for (int i = 1; i <= Items; ++i) {
        rows.append({{"Nummer", i},
                     {"Titel", i == Marked ? QStringLiteral("Het laatste woord") : QStringLiteral("Boek %1").arg(i)},
                     {"Status", i >= FirstLent ? QStringLiteral("Uitgeleend") : QStringLiteral("Aanwezig")}});
    }
    return rows;
}

} // namespace

class TestListReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_showsTheFirstRowAndTheCountThenReadsOn();
    void operationDuringTheRead_actsOnEveryRow_data();
    void operationDuringTheRead_actsOnEveryRow();
    void deletionPastTheFirstSlice_keepsThePlace();
    void gridMoveDuringTheRead_endsAsOverEveryRow_data();
    void gridMoveDuringTheRead_endsAsOverEveryRow();
    void closingDuringTheRead_leavesNothingRunning();
    void rowAddedElsewhereDuringTheRead_isNotHalfSeen();

private:
    frmLijst *openReading();
    void waitForTheRead(frmLijst *window);
    QString text(frmLijst *window, const QString &name) const { return Fixture::text(window, name); }
    // The grid shown, its current cell put on (row, column), both 0-based,
    // and the key pressed there; the cell it ends on.
    QModelIndex pressInGrid(frmLijst *window, int row, int column, int key, Qt::KeyboardModifiers modifiers);

    Fixture m_f;
    // What the list held when the record window opened: its count and
    // whether it was still reading.
    QList<std::pair<int, bool>> m_opened;
};

void TestListReading::init()
{
    m_opened.clear();
    m_f.init([this](Categorie, bool, dao::Recordset &rs) { m_opened.append({rs.RecordCount(), rs.isReading()}); });
    m_f.fill(Categorie::Boeken, items());
}

void TestListReading::cleanup()
{
    m_f.cleanup();
}

frmLijst *TestListReading::openReading()
{
    frmLijst *window = m_f.open(Categorie::Boeken);
    if (!window->rsLijst()->isReading())
        qFatal("the list read every row before it showed");
    return window;
}

void TestListReading::waitForTheRead(frmLijst *window)
{
    QTRY_VERIFY_WITH_TIMEOUT(!window->rsLijst()->isReading(), 10000);
}

void TestListReading::opening_showsTheFirstRowAndTheCountThenReadsOn()
{
    frmLijst *window = openReading();
    QAbstractItemModel *model = Fixture::grid(window)->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    // Shown at once: the first row, the count of every item.
    QCOMPARE(text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(text(window, "lblMaxRecords"), QString::number(Items));
    QCOMPARE(text(window, "txtRecord(0)"), QStringLiteral("1"));
    QCOMPARE(text(window, "txtRecord(1)"), QStringLiteral("Boek 1"));
    QVERIFY(model->rowCount() < Items);

    window->tabs()->setCurrentIndex(0);
    waitForTheRead(window);

    // Grown slice by slice to every item, in table order, the panel as it was.
    QVERIFY(inserted.count() >= 1);
    QCOMPARE(Fixture::gridColumn(window, 0).size(), Items);
    QCOMPARE(Fixture::gridColumn(window, 0), m_f.numbersInTable(Categorie::Boeken));
    QCOMPARE(Fixture::gridRow(window), 1);
    QCOMPARE(text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(text(window, "lblMaxRecords"), QString::number(Items));
    QCOMPARE(text(window, "txtRecord(0)"), QStringLiteral("1"));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

// Each operation, issued while the list is still reading: what the user sees
// right after, given as the count of the list, the position and the item in
// the grid (the dialogs show their work there only); the count of the
// print's data source where the operation prints.
void TestListReading::operationDuringTheRead_actsOnEveryRow_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("printed"); // -1: prints nothing
    QTest::newRow("filter") << "filter" << 1 << 1 << Marked << -1;
    QTest::newRow("sort") << "sort" << Items << 1 << Marked << -1;
    QTest::newRow("find") << "find" << Items << Marked << Marked << -1;
    QTest::newRow("last row") << "last" << Items << Items << Items << -1;
    QTest::newRow("delete") << "delete" << Items - 1 << 2 << 3 << -1;
    QTest::newRow("add") << "add" << Items << 1 << 1 << -1;
    QTest::newRow("change") << "change" << Items << 1 << 1 << -1;
    QTest::newRow("print every item") << "print1" << Items << 1 << 1 << Items;
    QTest::newRow("print the list") << "print2" << Items << 1 << 1 << Items;
    QTest::newRow("print the lent items")
        << "print3" << Items - FirstLent + 1 << 1 << FirstLent << Items - FirstLent + 1;
    QTest::newRow("refresh") << "refresh" << Items << 1 << 1 << -1;
}

void TestListReading::operationDuringTheRead_actsOnEveryRow()
{
    QFETCH(QString, operation);
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(int, item);
    QFETCH(int, printed);
    frmLijst *window = openReading();
    dao::Recordset *rs = window->rsLijst();

    if (operation == "filter") {
        QVERIFY(m_f.withDialog<browse::frmFilteren>(window, 1, [&](browse::frmFilteren &dialog) {
            dialog.txtZoeken()->setText(QStringLiteral("laatste"));
            dialog.cboFilteren()->setCurrentIndex(dialog.cboFilteren()->findText(QStringLiteral("Titel")));
            dialog.cmdFilteren()->click();
        }));
    } else if (operation == "sort") {
        QVERIFY(m_f.withDialog<browse::frmSorteren>(window, 2, [&](browse::frmSorteren &dialog) {
            dialog.cboSorteren()->setCurrentIndex(dialog.cboSorteren()->findText(QStringLiteral("[Titel] Desc")));
            dialog.cmdSorteren()->click();
        }));
        Fixture::button(window, "cmdNavigeren", 0)->click();
    } else if (operation == "find") {
        m_f.withDialog<browse::frmZoekenNaar>(window, 0, [&](browse::frmZoekenNaar &dialog) {
            dialog.txtZoeken()->setText(QStringLiteral("laatste"));
            dialog.cboZoeken()->setCurrentIndex(dialog.cboZoeken()->findText(QStringLiteral("Titel")));
            dialog.cmdZoeken()->click();
        });
    } else if (operation == "last") {
        Fixture::button(window, "cmdNavigeren", 3)->click();
    } else if (operation == "delete") {
        rs->setAbsolutePosition(2);
        m_f.desktop().answerNext(ui::Answer::Yes);
        Fixture::button(window, "cmdWissen")->click();
    } else if (operation == "add" || operation == "change") {
        Fixture::button(window, "cmdWijzigen", operation == "add" ? 1 : 0)->click();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened[0].first, Items);
        QVERIFY(!m_opened[0].second);
    } else if (operation.startsWith("print")) {
        Fixture::button(window, operation.replace("print", "cmdRapport"))->click();
    } else if (operation == "refresh") {
        Fixture::button(window, "cmdNavigeren", 2)->click();
        Fixture::button(window, "cmdVernieuwen")->click();
    }

    QCOMPARE(rs->expectedCount(), count);
    QCOMPARE(Fixture::gridRow(window), position);
    QCOMPARE(rs->Fields(0).Text(), QString::number(item));
    if (!operation.startsWith("find") && operation != "filter" && operation != "cmdRapport3") {
        QCOMPARE(text(window, "lblMaxRecords"), QString::number(count));
        QCOMPARE(text(window, "txtHuidigeRecord"), QString::number(position));
        QCOMPARE(text(window, "txtRecord(0)"), QString::number(item));
    }
    if (printed >= 0) {
        const report::Layout &layout = operation == "cmdRapport3" ? browse::loanListLayout(Categorie::Boeken)
                                                                  : browse::categoryListLayout(Categorie::Boeken);
        report::PreviewWindow *preview = browse::printedListPreview(layout);
        QVERIFY(preview);
        QCOMPARE(preview->report().rowCount(), printed);
        preview->close();
    }
    // Once read to the end, the list is what it would have been.
    waitForTheRead(window);
    QCOMPARE(rs->RecordCount(), count);
    QCOMPARE(Fixture::grid(window)->model()->rowCount(), count);
    QCOMPARE(rs->AbsolutePosition(), position);
    QCOMPARE(rs->Fields(0).Text(), QString::number(item));
}

// A deletion further down than the first slice: the rows are read anew, and
// the row after the deleted one, at its place, becomes current.
void TestListReading::deletionPastTheFirstSlice_keepsThePlace()
{
    frmLijst *window = openReading();
    dao::Recordset *rs = window->rsLijst();
    const int place = frmLijst::SliceRows + 100;
    rs->ReadMore();
    QVERIFY(rs->RecordCount() >= place);
    QVERIFY(rs->isReading());
    rs->setAbsolutePosition(place);
    m_f.desktop().answerNext(ui::Answer::Yes);

    Fixture::button(window, "cmdWissen")->click();

    QCOMPARE(text(window, "txtHuidigeRecord"), QString::number(place));
    QCOMPARE(text(window, "lblMaxRecords"), QString::number(Items - 1));
    QCOMPARE(text(window, "txtRecord(0)"), QString::number(place + 1));
    waitForTheRead(window);
    QCOMPARE(m_f.numbersInTable(Categorie::Boeken).size(), Items - 1);
    QCOMPARE(rs->RecordCount(), Items - 1);
    QCOMPARE(rs->AbsolutePosition(), place);
}

QModelIndex TestListReading::pressInGrid(frmLijst *window, int row, int column, int key,
                                         Qt::KeyboardModifiers modifiers)
{
    window->tabs()->setCurrentIndex(0);
    QTableView *grid = Fixture::grid(window);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key(key), modifiers);
    return grid->currentIndex();
}

// A key in the grid, pressed while the list reads, from a cell among the
// rows read: it ends on the cell it would over every row, the panel on
// that row, whether the move goes past the rows read (then the read has
// ended first) or not (then the read goes on).
void TestListReading::gridMoveDuringTheRead_endsAsOverEveryRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("fromLastRead"); // the start's row above the last row read; -1: the first row
    QTest::addColumn<bool>("fromLastColumn");
    QTest::addColumn<bool>("passesTheRead");
    QTest::addColumn<bool>("toLastRow"); // ends on the table's last row
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1 << false << true
                              << true;
    QTest::newRow("Down on the last row read") << int(Qt::Key_Down) << none << 0 << false << true << false;
    QTest::newRow("PageDown near the last row read") << int(Qt::Key_PageDown) << none << 2 << false << true << false;
    QTest::newRow("Tab at the end of the last row read") << int(Qt::Key_Tab) << none << 0 << true << true << false;
    QTest::newRow("Down within the rows read") << int(Qt::Key_Down) << none << -1 << false << false << false;
    QTest::newRow("End on the last row read") << int(Qt::Key_End) << none << 0 << false << false << false;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << true << false
                               << false;
}

void TestListReading::gridMoveDuringTheRead_endsAsOverEveryRow()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, fromLastRead);
    QFETCH(bool, fromLastColumn);
    QFETCH(bool, passesTheRead);
    QFETCH(bool, toLastRow);
    frmLijst *window = openReading();
    dao::Recordset *rs = window->rsLijst();
    const int read = rs->RecordCount();
    const int row = fromLastRead < 0 ? 0 : read - 1 - fromLastRead;
    const int column = fromLastColumn ? rs->FieldCount() - 1 : 0;

    const QModelIndex reached = pressInGrid(window, row, column, key, modifiers);

    QVERIFY(reached.isValid());
    QCOMPARE(rs->isReading(), !passesTheRead);
    QCOMPARE(reached.row() >= read, passesTheRead);
    if (toLastRow)
        QCOMPARE(reached.row() + 1, Items);
    // "N van N": the position and the count, the panel on the row reached.
    const QString position = QString::number(reached.row() + 1);
    QCOMPARE(text(window, "txtHuidigeRecord"), position);
    QCOMPARE(text(window, "lblMaxRecords"), QString::number(Items));
    QCOMPARE(text(window, "txtRecord(0)"), position);

    // The same key, from the same cell, once every row is read.
    const std::pair<int, int> reachedCell(reached.row(), reached.column());
    Fixture::button(window, "cmdSluiten")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = m_f.open(Categorie::Boeken);
    waitForTheRead(window);
    const QModelIndex overEveryRow = pressInGrid(window, row, column, key, modifiers);
    QCOMPARE(reachedCell, std::make_pair(overEveryRow.row(), overEveryRow.column()));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestListReading::closingDuringTheRead_leavesNothingRunning()
{
    QPointer<frmLijst> window = openReading();
    QPointer<dao::Recordset> rs = window->rsLijst();

    Fixture::button(window, "cmdSluiten")->click();

    QVERIFY(!rs);
    for (const QTimer *timer : window->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), "a timer of the closed window still runs");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QCoreApplication::processEvents();
    QVERIFY(m_f.desktop().messages().isEmpty());
}

// Another program adds an item and changes the first while the list reads:
// the list is read over and holds the table as it stands, every row once.
void TestListReading::rowAddedElsewhereDuringTheRead_isNotHalfSeen()
{
    frmLijst *window = openReading();
    dao::Recordset *rs = window->rsLijst();
    QAbstractItemModelTester tester(Fixture::grid(window)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    rs->ReadMore();
    m_f.sql(QStringLiteral("INSERT INTO tblBoeken (Nummer, Titel) VALUES (%1, 'Nieuw')").arg(Items + 1));
    m_f.sql(QStringLiteral("UPDATE tblBoeken SET Titel = 'Eerste' WHERE Nummer = 1"));

    waitForTheRead(window);

    QCOMPARE(Fixture::gridColumn(window, 0).size(), Items + 1);
    QCOMPARE(Fixture::gridColumn(window, 0), m_f.numbersInTable(Categorie::Boeken));
    QCOMPARE(Fixture::gridColumn(window, 1).first(), QStringLiteral("Eerste"));
    QCOMPARE(text(window, "lblMaxRecords"), QString::number(Items + 1));
    QCOMPARE(text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(text(window, "txtRecord(1)"), QStringLiteral("Eerste"));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

QTEST_MAIN(TestListReading)
#include "tst_listreading.moc"
