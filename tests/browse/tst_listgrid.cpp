// The list window's grid over a list that reads its rows in slices: rows
// added below the ones in view move the scroll bar and do not paint the
// cells again, and the row numbers are as wide from the first slice as the
// last row needs; whatever the slices bring, the grid shows after each what
// a fresh paint of it shows, and its scroll bar reaches the last row.

#include "browse/ListGrid.h"
#include "browse/RecordsetModel.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <initializer_list>
#include <memory>

using browse::ListGrid;
using browse::RecordsetModel;

namespace {

const QString Boeken = QStringLiteral("tblBoeken");

// Counts the paint events of the widgets given that covered the whole
// widget.
class WholePaints : public QObject
{
public:
    explicit WholePaints(std::initializer_list<QWidget *> widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    int count(const QWidget *widget) const { return m_counts.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion whole(static_cast<QWidget *>(watched)->rect());
            if (whole.subtracted(static_cast<QPaintEvent *>(event)->region()).isEmpty())
                ++m_counts[watched];
        }
        return false;
    }

private:
    QHash<const QObject *, int> m_counts;
};

// Runs what a slice has set going: the grid's layout on the next turn of
// the event loop, and the paint of what the layout marked.
void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// What a widget shows on the screen, as its window was last painted.
QImage shown(const QWidget &widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage();
}

} // namespace

class TestListGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readInSlices_data();
    void readInSlices();

private:
    // The grid shows what it would paint afresh.
    void expectShownAsPainted(ListGrid &grid, const char *when);

    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

void TestListGrid::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
}

void TestListGrid::cleanup()
{
    m_catalogue.reset();
}

void TestListGrid::expectShownAsPainted(ListGrid &grid, const char *when)
{
    const QImage onScreen = shown(grid).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!onScreen.isNull(), "the screen cannot be read");
    const QImage fresh = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(onScreen == fresh, qPrintable(QStringLiteral("the grid does not show its rows %1").arg(when)));
}

void TestListGrid::readInSlices_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("slice");
    // After this many slices the file changes and the list is read again,
    // in the same turn as the next slice; 0: never.
    QTest::addColumn<int>("requeryAfter");
    // The most times the cells may be painted whole during the read; -1:
    // as often as they are.
    QTest::addColumn<int>("mostCellPaints");
    // The first slice fills the view.
    QTest::newRow("slices below the rows in view") << 2500 << 100 << 0 << 0;
    // The first slices end inside the view: their rows are painted.
    QTest::newRow("slices into the rows in view") << 60 << 4 << 0 << -1;
    QTest::newRow("the list read again between two slices") << 2500 << 100 << 5 << -1;
}

void TestListGrid::readInSlices()
{
    QFETCH(int, rows);
    QFETCH(int, slice);
    QFETCH(int, requeryAfter);
    QFETCH(int, mostCellPaints);
    testsupport::ItemOptions options;
    options.count = rows;
    QCOMPARE(m_catalogue->fill(Boeken, options), QString());

    testsupport::guarded([&] {
        dao::Recordset rs;
        rs.setCursorLocation(dao::CursorLocation::Client);
        rs.setSliceSize(slice);
        rs.Open(dao::Query::table(Boeken), m_catalogue->connection());
        RecordsetModel model(&rs);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QWidget window;
        window.resize(820, 380);
        ListGrid grid(&window);
        grid.setGeometry(10, 10, 800, 360);
        grid.setModel(&model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
        QVERIFY(rs.isReading());
        const WholePaints paints{grid.viewport()};
        QList<int> numbersWidths;

        // Each slice, and the paints it leads to; the grid then shows its
        // rows as a fresh paint does.
        int slices = 0;
        int cellPaints = 0;
        while (rs.isReading()) {
            if (++slices == requeryAfter) {
                QCOMPARE(m_catalogue->run(QStringLiteral("UPDATE tblBoeken SET Titel = 'Anders'")), QString());
                rs.Requery();
            }
            rs.ReadMore();
            const int paintedBefore = paints.count(grid.viewport());
            settle();
            cellPaints += paints.count(grid.viewport()) - paintedBefore;
            QCOMPARE(grid.verticalHeader()->count(), rs.RecordCount());
            numbersWidths << grid.verticalHeader()->width();
            expectShownAsPainted(grid, qPrintable(QStringLiteral("after slice %1").arg(slices)));
            if (QTest::currentTestFailed())
                return;
        }

        QVERIFY(slices > 10);
        QCOMPARE(model.rowCount(), rows);
        // From the first slice, as wide as a row header of Qt's own measures
        // every row.
        QHeaderView numbers(Qt::Vertical);
        numbers.setModel(&model);
        QCOMPARE(numbersWidths, QList<int>(slices, numbers.sizeHint().width()));
        if (mostCellPaints >= 0)
            QVERIFY2(cellPaints <= mostCellPaints,
                     qPrintable(QStringLiteral("the cells were painted whole %1 times over %2 slices")
                                    .arg(cellPaints)
                                    .arg(slices)));
        if (requeryAfter > 0)
            QCOMPARE(grid.indexAt(QPoint(0, 0)).siblingAtColumn(1).data().toString(), QStringLiteral("Anders"));

        // The scroll bar reaches the last row.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        settle();
        const QModelIndex last = model.index(rows - 1, 0);
        QVERIFY(grid.viewport()->rect().contains(grid.visualRect(last)));
        QCOMPARE(last.data().toString(), QString::number(rows));
        expectShownAsPainted(grid, "at the end");
    });
}

QTEST_MAIN(TestListGrid)
#include "tst_listgrid.moc"
