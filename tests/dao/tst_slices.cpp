// Reading a large table in slices: the first rows at once, the rest on
// request, every operation that needs all rows finishing the read first, and
// the rows one set whatever else writes the file meanwhile.

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sqlite.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using dao::Criterion;
using dao::CursorLocation;
using dao::Query;
using testsupport::guarded;
using testsupport::numberedItems;

namespace {

const QString CD = QStringLiteral("tblCD");
constexpr int Items = 25;
constexpr int Slice = 10;

QString current(dao::Recordset &recordset, const QString &column = QStringLiteral("Nummer"))
{
    return recordset.EndOfFile() ? QStringLiteral("<EOF>") : recordset.Fields(column).Value().toString();
}

// The numbers of the rows seen, by place, without moving.
QStringList numbers(const dao::Recordset &recordset)
{
    QStringList values;
    for (int row = 0; row < recordset.RecordCount(); ++row)
        values << recordset.valueAt(row, 0).toString();
    return values;
}

QStringList numbered(int from, int to)
{
    QStringList values;
    for (int i = from; i <= to; ++i)
        values << QString::number(i);
    return values;
}

} // namespace

class TestSlices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSliceThenTheRest();
    void operationsOnEveryRowFinishTheRead_data();
    void operationsOnEveryRowFinishTheRead();
    void currentRowOperationsLeaveTheReadGoing();
    void requeryReadsInSlicesAgain();
    void aChangeDuringTheReadReadsOver_data();
    void aChangeDuringTheReadReadsOver();
    void theReadHoldsNothingOfTheFile();

private:
    QString catalogue() const { return m_catalogue->catalogueFile(); }
    dao::Connection &connection() const { return m_catalogue->connection(); }
    // The record set on the items, read in slices; its own, so that a test
    // can watch it from before it opens.
    void openInSlices(dao::Recordset &recordset) const
    {
        recordset.setCursorLocation(CursorLocation::Client);
        recordset.setSliceSize(Slice);
        recordset.Open(Query::table(CD), connection());
    }

    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

void TestSlices::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
    QCOMPARE(m_catalogue->fill(CD, numberedItems(Items)), QString());
}

void TestSlices::cleanup()
{
    m_catalogue.reset();
}

void TestSlices::firstSliceThenTheRest()
{
    guarded([&] {
        dao::Recordset recordset;
        QSignalSpy aboutToBeRead(&recordset, &dao::Recordset::rowsAboutToBeRead);
        QSignalSpy read(&recordset, &dao::Recordset::rowsRead);
        QSignalSpy reset(&recordset, &dao::Recordset::rowsReset);
        openInSlices(recordset);
        QVERIFY(recordset.isReading());
        QCOMPARE(recordset.expectedCount(), Items);
        QCOMPARE(recordset.RecordCount(), Slice);
        QCOMPARE(recordset.AbsolutePosition(), 1);
        QCOMPARE(current(recordset, QStringLiteral("Titel")), QStringLiteral("Titel 1"));
        QCOMPARE(reset.count(), 1);

        // The views hear of the rows before and after they are added.
        connect(
            &recordset, &dao::Recordset::rowsAboutToBeRead, this, [&] { QCOMPARE(recordset.RecordCount(), Slice); },
            Qt::SingleShotConnection);
        recordset.setAbsolutePosition(4);
        recordset.ReadMore();
        QCOMPARE(aboutToBeRead.count(), 1);
        QCOMPARE(aboutToBeRead.takeFirst(), QVariantList({10, 19}));
        QCOMPARE(read.takeFirst(), QVariantList({10, 19}));
        QCOMPARE(recordset.RecordCount(), 2 * Slice);
        QCOMPARE(recordset.AbsolutePosition(), 4); // the current row stays
        QVERIFY(recordset.isReading());

        recordset.ReadMore();
        QCOMPARE(read.takeFirst(), QVariantList({20, 24}));
        QVERIFY(!recordset.isReading());
        QCOMPARE(recordset.expectedCount(), Items);
        recordset.ReadMore();
        QCOMPARE(read.count(), 0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(numbers(recordset), numbered(1, Items));

        // A table no larger than a slice is read at once.
        dao::Recordset small;
        small.setCursorLocation(CursorLocation::Client);
        small.setSliceSize(Items);
        small.Open(Query::table(CD), connection());
        QVERIFY(!small.isReading());
        QCOMPARE(small.RecordCount(), Items);
    });
}

// Each operation that needs every row, issued after the first slice, acts on
// every row of the table.
void TestSlices::operationsOnEveryRowFinishTheRead_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("found"); // the Nummer of the current row afterwards
    QTest::addColumn<int>("count");

    QTest::newRow("filter") << "filter"
                            << "21" << 7;
    QTest::newRow("sort") << "sort"
                          << "11" << Items;
    QTest::newRow("find") << "find"
                          << "23" << Items;
    QTest::newRow("last row") << "last"
                              << "25" << Items;
    QTest::newRow("a position past the rows read") << "position"
                                                   << "22" << Items;
    QTest::newRow("on past the rows read") << "next"
                                           << "11" << Items;
    QTest::newRow("add") << "add"
                         << "26" << Items + 1;
}

void TestSlices::operationsOnEveryRowFinishTheRead()
{
    QFETCH(QString, operation);
    QFETCH(QString, found);
    QFETCH(int, count);

    guarded([&] {
        dao::Recordset recordset;
        openInSlices(recordset);
        QVERIFY(recordset.isReading());
        if (operation == QLatin1String("filter")) {
            recordset.setFilter(Criterion::contains(QStringLiteral("Titel"), QStringLiteral("Titel 2")));
            recordset.MoveNext(); // past Titel 2, on Titel 20
            recordset.MoveNext();
        } else if (operation == QLatin1String("sort")) {
            recordset.setSort(QStringLiteral("[Titel] Asc")); // Titel 1, Titel 10, Titel 11, ...
            recordset.setAbsolutePosition(3);
        } else if (operation == QLatin1String("find")) {
            recordset.Find(Criterion::matches(QStringLiteral("Titel"), QStringLiteral("titel 23")));
        } else if (operation == QLatin1String("last")) {
            recordset.MoveLast();
        } else if (operation == QLatin1String("position")) {
            recordset.setAbsolutePosition(22);
        } else if (operation == QLatin1String("next")) {
            recordset.setAbsolutePosition(Slice);
            recordset.MoveNext();
        } else if (operation == QLatin1String("add")) {
            recordset.AddNew();
            recordset.Fields(0).setValue(QStringLiteral("26"));
            recordset.Update();
        }
        QVERIFY(!recordset.isReading());
        QCOMPARE(current(recordset), found);
        QCOMPARE(recordset.RecordCount(), count);
        if (operation == QLatin1String("add"))
            QCOMPARE(numbers(recordset), numbered(1, Items + 1));
    });
}

// Changing or deleting the current row needs no other: the read goes on, and
// ends with every other row.
void TestSlices::currentRowOperationsLeaveTheReadGoing()
{
    guarded([&] {
        dao::Recordset recordset;
        openInSlices(recordset);
        QSignalSpy reset(&recordset, &dao::Recordset::rowsReset);
        recordset.setAbsolutePosition(3);
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Herschreven"));
        recordset.Update();
        recordset.MoveNext();
        recordset.Delete();
        QVERIFY(recordset.isReading());
        QCOMPARE(reset.count(), 1); // the delete's own

        recordset.FinishReading();
        QVERIFY(!recordset.isReading());
        QCOMPARE(reset.count(), 1); // nothing read over
        QStringList expected = numbered(1, Items);
        expected.removeOne(QStringLiteral("4"));
        QCOMPARE(numbers(recordset), expected);
        QCOMPARE(recordset.valueAt(2, 1).toString(), QStringLiteral("Herschreven"));
    });
}

void TestSlices::requeryReadsInSlicesAgain()
{
    guarded([&] {
        dao::Recordset recordset;
        openInSlices(recordset);
        recordset.FinishReading();
        QCOMPARE(m_catalogue->fill(CD, numberedItems(5, 26)), QString());

        recordset.Requery();
        QVERIFY(recordset.isReading());
        QCOMPARE(recordset.expectedCount(), 30);
        QCOMPARE(recordset.RecordCount(), Slice);
        recordset.FinishReading();
        QCOMPARE(numbers(recordset), numbered(1, 30));

        // An order in force is kept by reading every row at once.
        recordset.setSort(QStringLiteral("[Titel] Desc"));
        QCOMPARE(m_catalogue->fill(CD, numberedItems(1, 31)), QString());
        recordset.Requery();
        QVERIFY(!recordset.isReading());
        QCOMPARE(recordset.RecordCount(), 31);
        QCOMPARE(current(recordset), QStringLiteral("9"));
    });
}

// A write to the table between two slices, by another connection or through
// the same one: the next slice reads over from the count, so that the rows
// seen are always one set, the written row in it whole and once. A write to
// another table changes nothing.
void TestSlices::aChangeDuringTheReadReadsOver_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("readOver");
    QTest::newRow("another connection") << "other connection" << true;
    QTest::newRow("another record set") << "record set" << true;
    QTest::newRow("another table") << "other table" << false;
}

void TestSlices::aChangeDuringTheReadReadsOver()
{
    QFETCH(QString, writer);
    QFETCH(bool, readOver);

    guarded([&] {
        dao::Recordset recordset;
        openInSlices(recordset);
        recordset.ReadMore();
        QSignalSpy reset(&recordset, &dao::Recordset::rowsReset);
        if (writer == QLatin1String("other connection")) {
            dao::sqlite::Database other = dao::sqlite::Database::openExisting(catalogue());
            other.exec(QStringLiteral("BEGIN; UPDATE tblCD SET Titel = 'Herschreven' WHERE Nummer = '2'; "
                                      "INSERT INTO tblCD (Nummer, Titel) VALUES ('26', 'Titel 26'); COMMIT"));
        } else {
            dao::Recordset other;
            other.Open(Query::table(writer == QLatin1String("other table") ? QStringLiteral("tblBoeken") : CD),
                       connection());
            connection().BeginTrans();
            other.AddNew();
            other.Fields(0).setValue(QStringLiteral("26"));
            other.Fields(1).setValue(QStringLiteral("Titel 26"));
            other.Update();
            connection().CommitTrans();
        }

        recordset.ReadMore();
        QCOMPARE(reset.count(), readOver ? 1 : 0);
        const int expected = readOver ? Items + 1 : Items;
        QCOMPARE(recordset.expectedCount(), expected);
        recordset.FinishReading();
        QCOMPARE(recordset.RecordCount(), expected);
        QCOMPARE(numbers(recordset), numbered(1, expected));
        if (writer == QLatin1String("other connection"))
            QCOMPARE(recordset.valueAt(1, 1).toString(), QStringLiteral("Herschreven"));
    });
}

// Between two slices the read holds no lock and no statement: another
// connection takes the file for itself, and this one runs a transaction.
void TestSlices::theReadHoldsNothingOfTheFile()
{
    guarded([&] {
        auto recordset = std::make_unique<dao::Recordset>();
        openInSlices(*recordset);
        {
            dao::sqlite::Database other = dao::sqlite::Database::openExisting(catalogue());
            other.exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));
        }
        connection().BeginTrans();
        dao::Recordset books;
        books.Open(Query::table(QStringLiteral("tblBoeken")), connection());
        books.AddNew();
        books.Fields(0).setValue(QStringLiteral("1"));
        books.Update();
        connection().CommitTrans();
        QVERIFY(recordset->isReading());

        // Released while it reads, nothing of it is left.
        recordset.reset();
        dao::sqlite::Database other = dao::sqlite::Database::openExisting(catalogue());
        other.exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));

        dao::Recordset reading;
        reading.setCursorLocation(CursorLocation::Client);
        reading.setSliceSize(Slice);
        reading.Open(Query::table(CD), connection());
        connection().Close();
        QVERIFY(!reading.isReading());
        QVERIFY(!reading.isOpen());
    });
}

QTEST_GUILESS_MAIN(TestSlices)
#include "tst_slices.moc"
