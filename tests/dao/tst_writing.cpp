// Writing through a record set: adding, changing and deleting rows, values
// converted to their columns, refused values, pictures in chunks, and
// transactions.

#include "platform/dao/Connection.h"
#include "platform/dao/Currency.h"
#include "platform/dao/Recordset.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using dao::Criterion;
using dao::CursorLocation;
using dao::Query;
using testsupport::daoErrorOf;
using testsupport::guarded;
using testsupport::Row;
using testsupport::selectRows;
using testsupport::selectValue;

// Drives dao::Recordset writes against a fresh catalogue and checks each outcome twice: through
// the record set, and by reading the catalogue file directly with SQL through dump, stored,
// selectRows and selectValue, which bypass the record set. Each test fills tblBoeken through the
// catalogue helper, opens a record set on its connection, then edits, adds or deletes through
// Fields, AddNew, Update and Delete. Expected failures are read with daoErrorOf, which gives 0
// when the call raises nothing, as the accepted data rows show. Transactions go through the
// catalogue's connection, and pictures through AppendChunk and GetChunk. The metatype declaration
// lets CursorLocation be used as a QTest data column.
Q_DECLARE_METATYPE(dao::CursorLocation)

namespace {

// Table name shared by every test here and used as the default table for dump and stored.
const QString Books = QStringLiteral("tblBoeken");

// Builds one row for Catalogue::fill; the price is given in Currency units, where the tests treat
// 10000 units as one whole, so 125000 is shown as "12,5".
Row book(const QString &nummer, const QString &titel, const QString &auteur, qint64 prijs)
{
    return Row{{QStringLiteral("Nummer"), nummer},
               {QStringLiteral("Titel"), titel},
               {QStringLiteral("Auteur"), auteur},
               {QStringLiteral("Prijs"), QVariant::fromValue(dao::Currency::fromUnits(prijs))}};
}

// The book of that number alone.
Query theBook(const QString &nummer)
{
    // Filters on Nummer, so a record set opened on this query holds at most the one row, as keyed
    // tests and RecordCount 1 in readOnlyRefusesWrites rely on.
    return Query::table(Books).where(QStringLiteral("Nummer"), nummer);
}

// Fixture rows in rowid order 1, 2, 3. The authors put two rows under "Reve" and one under "Koch",
// which the filter tests count on; the prices are 12,5, 9,95 and 5 in Currency units.
QList<Row> threeBooks()
{
    return {book("1", "De avonden", "Reve", 125000), book("2", "Het diner", "Koch", 99500),
            book("3", "Zee", "Reve", 50000)};
}

// Reads the current row's value of a column as text; Nummer by default, so the tests can tell
// which row the cursor is on.
QString current(dao::Recordset &recordset, const QString &column = QStringLiteral("Nummer"))
{
    return recordset.Fields(column).Value().toString();
}

// Gives the text used in data-row tags; any location other than Client is named "server".
QString rowName(CursorLocation location)
{
    return location == CursorLocation::Client ? QStringLiteral("client") : QStringLiteral("server");
}

} // namespace

// One test per writing behaviour. Most of them fill tblBoeken, take a dump as a baseline, and run
// their checks inside guarded so that a dao error fails the test instead of escaping.
class TestWriting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void updateRewritesTheCurrentRow_data();
    void updateRewritesTheCurrentRow();
    void addedRowBecomesCurrent();
    void pendingChangeIsDropped_data();
    void pendingChangeIsDropped();
    void deleteMovesOn();
    void emptyTextIsNotNull();
    void quotesAreValuesLikeAny();

    void priceConversion_data();
    void priceConversion();
    void numberConversion_data();
    void numberConversion();

    void refusedUpdateWritesNothing_data();
    void refusedUpdateWritesNothing();
    void savingAgainAfterAFailure_data();
    void savingAgainAfterAFailure();
    void rowDeletedElsewhere();
    void readOnlyRefusesWrites();

    void rollbackLeavesRowsAsTheyWere();
    void deleteAndRequeryInATransaction_data();
    void deleteAndRequeryInATransaction();

    void chunks_data();
    void chunks();
    void chunkedReadGoesOnAcrossWrites_data();
    void chunkedReadGoesOnAcrossWrites();
    void firstChunkReplacesThePicture();

private:
    // The catalogue's file path, used by the SQL helpers below to read the file without going
    // through any record set.
    QString catalogue() const { return m_catalogue->catalogueFile(); }
    QList<QVariantList> dump(const QString &table = Books) const
    {
        // Snapshot of every row and column in rowid order; comparing two dumps shows whether a
        // refused write or a rollback left anything behind.
        return selectRows(catalogue(), QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
    }
    QVariant stored(const QString &column, const QString &nummer, const QString &table = Books) const
    {
        // The column name is quoted into the SQL and the number is bound as a parameter. The tests
        // treat an invalid result as a missing row or a null value.
        return selectValue(catalogue(), QStringLiteral("SELECT \"%1\" FROM %2 WHERE Nummer = ?").arg(column, table),
                           {nummer});
    }

    // Recreated by init and destroyed by cleanup, so each test function and each data row starts
    // from its own catalogue.
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

void TestWriting::init()
{
    // A new catalogue per run. emptyTextIsNotNull relies on this when it expects tblBoeken to hold
    // exactly the one row it adds.
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
}

void TestWriting::cleanup()
{
    // Dropping the catalogue also drops the record sets it opened; the tests only hold references
    // to those.
    m_catalogue.reset();
}

void TestWriting::updateRewritesTheCurrentRow_data()
{
    QTest::addColumn<CursorLocation>("location");
    // With keyed set, the set holds only book 2, so it is current at once; the whole-table case
    // has to move from row 1 to reach it.
    QTest::addColumn<bool>("keyed"); // opened on the row's number alone
    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        QTest::addRow("%s, whole table", qPrintable(rowName(location))) << location << false;
        QTest::addRow("%s, one row", qPrintable(rowName(location))) << location << true;
    }
}

void TestWriting::updateRewritesTheCurrentRow()
{
    QFETCH(CursorLocation, location);
    QFETCH(bool, keyed);

    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        const Query query = keyed ? theBook(QStringLiteral("2")) : Query::table(Books);
        dao::Recordset &recordset = m_catalogue->open(query, location);
        if (!keyed)
            recordset.MoveNext();
        QCOMPARE(current(recordset), QStringLiteral("2"));
        QSignalSpy changed(&recordset, &dao::Recordset::rowChanged);

        // Writing a field starts an edit without any explicit call, as isEditing confirms below;
        // no AddNew is involved, so isAdding stays false.
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Het diner (herdruk)"));
        // The price is given as Dutch text. It is stored as 123400 units, "12,34" × 10000, and
        // read back as the same text.
        recordset.Fields(QStringLiteral("Prijs")).setValue(QStringLiteral("12,34"));
        QVERIFY(recordset.isEditing());
        QVERIFY(!recordset.isAdding());
        // Update writes the pending values and ends the edit, but leaves the cursor on the same
        // row.
        recordset.Update();
        QVERIFY(!recordset.isEditing());

        QCOMPARE(current(recordset), QStringLiteral("2"));
        QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("Het diner (herdruk)"));
        QCOMPARE(recordset.Fields(QStringLiteral("Prijs")).Text(), QStringLiteral("12,34"));
        QCOMPARE(stored(QStringLiteral("Titel"), QStringLiteral("2")), QVariant(QStringLiteral("Het diner (herdruk)")));
        QCOMPARE(stored(QStringLiteral("Prijs"), QStringLiteral("2")), QVariant(qint64(123400)));
        // A column that was not written keeps its stored value, and the row count stays 3, so
        // Update rewrote the row in place instead of adding one.
        QCOMPARE(stored(QStringLiteral("Auteur"), QStringLiteral("2")), QVariant(QStringLiteral("Koch")));
        QCOMPARE(selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")), QVariant(qint64(3)));
        // One Update emits rowChanged exactly once, and its first argument is the index of the row
        // that was written.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), recordset.currentIndex());
    });
}

void TestWriting::addedRowBecomesCurrent()
{
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        // The sort and filter apply to the rows shown: only the two "Reve" rows contain an "e" in
        // Auteur, so Koch's row drops out, leaving 2.
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        recordset.setFilter(Criterion::contains(QStringLiteral("Auteur"), QStringLiteral("e")));
        QCOMPARE(recordset.RecordCount(), 2);

        // AddNew begins a new row; the fields written before Update are the only columns it sets.
        recordset.AddNew();
        QVERIFY(recordset.isAdding());
        recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Bericht"));
        // A zero price is a real value; it is stored as 0, not as null.
        recordset.Fields(QStringLiteral("Prijs")).setValue(QVariant::fromValue(dao::Currency::fromUnits(0)));
        recordset.Update();
        QVERIFY(!recordset.isAdding());
        QVERIFY(!recordset.isEditing());

        // Seen and current, though it has no author to meet the filter.
        QCOMPARE(recordset.RecordCount(), 3);
        // The Nummer of 4 proves the cursor sits on the row just added and not on a filtered or
        // sorted neighbour.
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("Bericht"));
        // A column not written holds nothing.
        QVERIFY(recordset.Fields(QStringLiteral("Auteur")).IsNull());
        QCOMPARE(stored(QStringLiteral("Titel"), QStringLiteral("4")), QVariant(QStringLiteral("Bericht")));
        QCOMPARE(stored(QStringLiteral("Prijs"), QStringLiteral("4")), QVariant(qint64(0)));
        // An invalid result here means the Auteur column of row 4 holds null.
        QVERIFY(!stored(QStringLiteral("Auteur"), QStringLiteral("4")).isValid());
    });
}

void TestWriting::pendingChangeIsDropped_data()
{
    QTest::addColumn<QString>("action");
    // Each action is a different way to leave an edit without Update. Every one of them must drop
    // the pending title and leave the file byte for byte as before.
    QTest::newRow("move") << "move";
    QTest::newRow("CancelUpdate") << "cancel";
    QTest::newRow("AddNew") << "addnew";
    QTest::newRow("Requery") << "requery";
}

void TestWriting::pendingChangeIsDropped()
{
    QFETCH(QString, action);

    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    const QList<QVariantList> before = dump();
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        // The first row (Nummer 1) is current after open, so the edit is pending on it.
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Niet bewaard"));
        QVERIFY(recordset.isEditing());

        if (action == QLatin1String("move")) {
            // Moving away and back discards the edit instead of saving it.
            recordset.MoveNext();
            recordset.MovePrevious();
        } else if (action == QLatin1String("cancel")) {
            recordset.CancelUpdate();
        } else if (action == QLatin1String("addnew")) {
            // AddNew while an edit is pending drops that edit. CancelUpdate then abandons the new
            // row, and MoveFirst returns to row 1.
            recordset.AddNew();
            QVERIFY(recordset.isAdding());
            recordset.CancelUpdate();
            recordset.MoveFirst();
        } else {
            // Requery reloads from the file, so the pending value is lost and row 1 is current
            // again.
            recordset.Requery();
        }
        QVERIFY(!recordset.isEditing());
        QCOMPARE(current(recordset), QStringLiteral("1"));
        QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("De avonden"));
        QCOMPARE(recordset.RecordCount(), 3);
        // No path above wrote anything, so the dump equals the baseline taken before open.
        QCOMPARE(dump(), before);
    });
}

void TestWriting::deleteMovesOn()
{
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        // Sorting descending by title gives Zee (3), Het diner (2), De avonden (1); MoveFirst then
        // MoveNext lands on Nummer 2.
        recordset.setSort(QStringLiteral("[Titel] Desc")); // Zee, Het diner, De avonden
        recordset.MoveFirst();
        recordset.MoveNext();
        QCOMPARE(current(recordset), QStringLiteral("2"));

        // After deleting 2 the cursor moves to the next row in the sort order, Nummer 1, and the
        // row is gone from the file at once.
        recordset.Delete();
        QCOMPARE(recordset.RecordCount(), 2);
        QCOMPARE(current(recordset), QStringLiteral("1")); // the row after it in the order in force
        QVERIFY(!stored(QStringLiteral("Nummer"), QStringLiteral("2")).isValid());

        // Deleting the last row in the order leaves the cursor past the end, with one row left.
        recordset.Delete(); // the last row
        QVERIFY(recordset.EndOfFile());
        QCOMPARE(recordset.RecordCount(), 1);
        // With no current row, Delete raises an error instead of deleting anything.
        QCOMPARE(daoErrorOf([&] { recordset.Delete(); }), 3021);
        recordset.MoveFirst();
        // Only Zee (Nummer 3) remains, both in the set and in the file.
        QCOMPARE(current(recordset), QStringLiteral("3"));
        QCOMPARE(selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")), QVariant(qint64(1)));
    });
}

void TestWriting::emptyTextIsNotNull()
{
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        recordset.AddNew();
        // The set is empty at this point; this row is the only one written, so the typeof query
        // below returns a single row.
        recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("1"));
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Titel"));
        recordset.Fields(QStringLiteral("Genre")).setValue(QStringLiteral(""));
        // Both an empty QString and a null QString are stored as text, which the typeof check
        // shows. Only an invalid QVariant, as for Rek, stores null.
        recordset.Fields(QStringLiteral("Taal")).setValue(QString()); // what an empty text box may give
        recordset.Fields(QStringLiteral("Rek")).setValue(QVariant());
        recordset.Update();

        const QString types = QStringLiteral("SELECT typeof(Genre), typeof(Taal), typeof(Rek) FROM tblBoeken");
        QCOMPARE(selectRows(catalogue(), types),
                 QList<QVariantList>({{QStringLiteral("text"), QStringLiteral("text"), QStringLiteral("null")}}));
        for (const char *name : {"Genre", "Taal"}) {
            // Neither text column reads as null. Both give an empty string.
            QVERIFY2(!recordset.Fields(QString::fromLatin1(name)).IsNull(), name);
            QCOMPARE(recordset.Fields(QString::fromLatin1(name)).Text(), QString());
        }
        QVERIFY(recordset.Fields(QStringLiteral("Rek")).IsNull());
        // Asking for the text of a null field raises an error instead of returning an empty
        // string.
        QCOMPARE(daoErrorOf([&] { recordset.Fields(QStringLiteral("Rek")).Text(); }), 94);

        // Rewriting an empty text with null and back.
        recordset.Fields(QStringLiteral("Genre")).setValue(QVariant());
        // After Update a plain setValue starts a new edit on the same row. Genre becomes null and
        // Rek becomes empty text, which swaps their stored types.
        recordset.Fields(QStringLiteral("Rek")).setValue(QStringLiteral(""));
        recordset.Update();
        QCOMPARE(selectRows(catalogue(), types),
                 QList<QVariantList>({{QStringLiteral("null"), QStringLiteral("text"), QStringLiteral("text")}}));
    });
}

void TestWriting::quotesAreValuesLikeAny()
{
    // The title and author hold single quotes, double quotes and SQL text; they must be stored and
    // matched as plain characters.
    const QString title = QStringLiteral("Rock 'n' roll \"live\"");
    // If this text were run as SQL, the table would be gone. The final count of 4 shows it is
    // still there and holds all rows.
    const QString author = QStringLiteral("O'Brien \"Flann\"'; DROP TABLE tblBoeken; --");
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        recordset.AddNew();
        recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
        recordset.Fields(QStringLiteral("Titel")).setValue(title);
        recordset.Fields(QStringLiteral("Auteur")).setValue(author);
        recordset.Update();
        // Stored exactly as given, with every quote kept.
        QCOMPARE(stored(QStringLiteral("Titel"), QStringLiteral("4")), QVariant(title));
        QCOMPARE(stored(QStringLiteral("Auteur"), QStringLiteral("4")), QVariant(author));

        recordset.Requery();
        // Find, the contains search and both filters below all receive the quoted text as a value
        // and still reach row 4.
        recordset.Find(Criterion::matches(QStringLiteral("Titel"), title));
        QCOMPARE(current(recordset), QStringLiteral("4"));
        recordset.MoveFirst();
        recordset.Find(Criterion::contains(QStringLiteral("Auteur"), QStringLiteral("'Brien \"F")));
        QCOMPARE(current(recordset), QStringLiteral("4"));
        // An exact match on the whole author text, SQL text included, finds only the one row.
        recordset.setFilter(Criterion::matches(QStringLiteral("Auteur"), author));
        QCOMPARE(recordset.RecordCount(), 1);
        QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Text(), title);
        recordset.setFilter(Criterion::contains(QStringLiteral("Titel"), QStringLiteral("\"live\"")));
        QCOMPARE(recordset.RecordCount(), 1);
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")), QVariant(qint64(4)));
    });
}

void TestWriting::priceConversion_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("error");
    // The units column gives what the file holds after the attempt. For refused values it is book
    // 2's original 99500.
    QTest::addColumn<QVariant>("units"); // stored; invalid for null

    // A comma is the decimal sign: 12,34 × 10000 = 123400.
    QTest::newRow("Dutch text") << QVariant(QStringLiteral("12,34")) << 0 << QVariant(qint64(123400));
    // The dot groups thousands, so 1.234,5 is 1234,5, which is 12345000 units.
    QTest::newRow("text with groups") << QVariant(QStringLiteral("1.234,5")) << 0 << QVariant(qint64(12345000));
    // Parentheses mark a negative amount: (2,50) gives −25000.
    QTest::newRow("text in parentheses") << QVariant(QStringLiteral("(2,50)")) << 0 << QVariant(qint64(-25000));
    QTest::newRow("a currency value") << QVariant::fromValue(dao::Currency::fromUnits(7)) << 0 << QVariant(qint64(7));
    // Numbers are scaled like text: 12.5 gives 125000 and 3 gives 30000.
    QTest::newRow("a double") << QVariant(12.5) << 0 << QVariant(qint64(125000));
    // A Currency value goes through unchanged, as the row above shows: 7 units stay 7.
    QTest::newRow("a whole number") << QVariant(3) << 0 << QVariant(qint64(30000));
    // Null is accepted and stores null, which stored() reports as invalid.
    QTest::newRow("null") << QVariant() << 0 << QVariant();
    QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << 13 << QVariant(qint64(99500));
    // With a dot as the decimal sign the text is refused, since the dot only groups thousands
    // here.
    QTest::newRow("English decimal point") << QVariant(QStringLiteral("12.34")) << 13 << QVariant(qint64(99500));
    // Values beyond the range Currency holds raise a different error from text that cannot be
    // parsed.
    QTest::newRow("too large") << QVariant(QStringLiteral("99999999999999999999")) << 6 << QVariant(qint64(99500));
    QTest::newRow("too large a double") << QVariant(1e300) << 6 << QVariant(qint64(99500));
}

void TestWriting::priceConversion()
{
    QFETCH(QVariant, value);
    QFETCH(int, error);
    QFETCH(QVariant, units);

    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(theBook(QStringLiteral("2")));
        // setValue itself raises the conversion error, so a refused value fails before Update
        // runs.
        QCOMPARE(daoErrorOf([&] { recordset.Fields(QStringLiteral("Prijs")).setValue(value); }), error);
        // Update is called only when an edit is pending; the file is then checked whether or not a
        // write took place.
        if (recordset.isEditing())
            recordset.Update();
        QCOMPARE(stored(QStringLiteral("Prijs"), QStringLiteral("2")), units);
        // For accepted non-null values the field also reads back as the same number of Currency
        // units.
        if (error == 0 && units.isValid())
            QCOMPARE(recordset.Fields(QStringLiteral("Prijs")).Value().value<dao::Currency>().units(),
                     units.toLongLong());
    });
}

void TestWriting::numberConversion_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<QVariant>("stored");

    // The expected stored value is integer-typed in every row, so a text "0" or "41" is stored as
    // a number, not as text.
    QTest::newRow("logo off as a text") << "Logo" << QVariant(QStringLiteral("0")) << 0 << QVariant(qint64(0));
    QTest::newRow("logo on as a number") << "Logo" << QVariant(1) << 0 << QVariant(qint64(1));
    QTest::newRow("counter as a text") << "LaatsteNummerBoeken" << QVariant(QStringLiteral("41")) << 0
                                       << QVariant(qint64(41));
    // 40000 is above 32767 and is still stored as written.
    QTest::newRow("counter past 32767") << "LaatsteNummerCD" << QVariant(40000) << 0 << QVariant(qint64(40000));
    // Letters are refused, and the column keeps the 0 it held before.
    QTest::newRow("counter of letters") << "LaatsteNummerBoeken" << QVariant(QStringLiteral("veel")) << 13
                                        << QVariant(qint64(0));
}

void TestWriting::numberConversion()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(int, error);
    QFETCH(QVariant, stored);

    guarded([&] {
        // The settings row with Nummer 1 already exists in a new catalogue; this test does no
        // fill.
        const Query settingsRow = Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1);
        dao::Recordset &settings = m_catalogue->open(settingsRow, CursorLocation::Server);
        QCOMPARE(daoErrorOf([&] { settings.Fields(column).setValue(value); }), error);
        if (settings.isEditing())
            settings.Update();
        const QString sql =
            QStringLiteral("SELECT \"%1\", typeof(\"%1\") FROM tblInstellingen WHERE Nummer = 1").arg(column);
        // Both the value and its SQLite storage class are checked, so a number saved as text would
        // fail the typeof comparison.
        QCOMPARE(selectRows(catalogue(), sql), QList<QVariantList>({{stored, QStringLiteral("integer")}}));
        // The record set holds the same number as the file, converted or left unchanged.
        QCOMPARE(settings.Fields(column).Value().toLongLong(), stored.toLongLong());
    });
}

void TestWriting::refusedUpdateWritesNothing_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("error"); // 0: accepted

    // Fifty é characters are 100 bytes in UTF-8. These rows show that the title limit counts
    // characters: 50 accented letters pass and 51 plain ones do not.
    const QString fifty = QString(50, QChar(0xe9)); // é: two bytes each, one character
    QTest::newRow("adding: a title of 51 characters")
        << true << "Titel" << QString(51, QLatin1Char('x')) << -2147217887;
    QTest::newRow("adding: a title of 50 accented letters") << true << "Titel" << fifty << 0;
    // Nummer 1 already belongs to the first fixture row.
    QTest::newRow("adding: a number in use") << true << "Nummer"
                                             << "1" << -2147217887;
    QTest::newRow("adding: a number with letters") << true << "Nummer"
                                                   << "12a" << -2147217887;
    QTest::newRow("changing: a title of 51 characters")
        << false << "Titel" << QString(51, QLatin1Char('x')) << -2147217887;
    QTest::newRow("changing: an author of 51 accented letters")
        << false << "Auteur" << QString(51, QChar(0xe9)) << -2147217887;
    // In the changing rows the current row is Nummer 1, so setting it to 3 collides with Zee.
    QTest::newRow("changing: a number in use") << false << "Nummer"
                                               << "3" << -2147217887;
    QTest::newRow("changing: a title of 50 accented letters") << false << "Titel" << fifty << 0;
}

void TestWriting::refusedUpdateWritesNothing()
{
    QFETCH(bool, adding);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(int, error);

    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    const QList<QVariantList> before = dump();
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        // When adding, Nummer 4 and a title are set first so that only the column under test can
        // make the Update fail.
        if (adding) {
            recordset.AddNew();
            recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
            recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Nieuw"));
        }
        recordset.Fields(column).setValue(value);
        // Update raises the error. No row is added or changed, and the set stays in edit.
        QCOMPARE(daoErrorOf([&] { recordset.Update(); }), error);

        if (error == 0) {
            // An accepted write lands on the new row 4 when adding, and on the current row 1 when
            // changing.
            const QString nummer = adding ? QStringLiteral("4") : QStringLiteral("1");
            QCOMPARE(stored(column, nummer), QVariant(value));
            QCOMPARE(recordset.RecordCount(), adding ? 4 : 3);
            return;
        }
        // On failure neither the file nor the row count changes.
        QCOMPARE(dump(), before);
        QCOMPARE(recordset.RecordCount(), 3);
        // Still in edit, to be mended or cancelled.
        QCOMPARE(recordset.isAdding(), adding);
        QVERIFY(recordset.isEditing());
        // Only CancelUpdate leaves the edit; after it the first row reads exactly as it was
        // filled.
        recordset.CancelUpdate();
        QVERIFY(!recordset.isEditing());
        recordset.MoveFirst();
        QCOMPARE(current(recordset), QStringLiteral("1"));
        QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("De avonden"));
        QCOMPARE(recordset.Fields(QStringLiteral("Auteur")).Text(), QStringLiteral("Reve"));
        QCOMPARE(dump(), before);
    });
}

void TestWriting::savingAgainAfterAFailure_data()
{
    // Compares two recoveries from a refused add: correcting the title inside the same edit, or
    // rolling back and adding again.
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("mended in the same edit") << false;
    QTest::newRow("rolled back and saved anew") << true;
}

void TestWriting::savingAgainAfterAFailure()
{
    QFETCH(bool, inTransaction);

    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        dao::Recordset &recordset = m_catalogue->open(Books);
        // Sets every column of the new row, including a 3000-byte picture, so that the retry can
        // be checked for a doubled picture.
        const auto fill = [&](const QString &title) {
            recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
            recordset.Fields(QStringLiteral("Titel")).setValue(title);
            recordset.Fields(QStringLiteral("Auteur")).setValue(QStringLiteral("Mulisch"));
            recordset.Fields(QStringLiteral("Foto")).AppendChunk(QByteArray(3000, 'f'));
        };

        if (inTransaction)
            connection.BeginTrans();
        recordset.AddNew();
        // A 51-character title makes the first Update fail.
        fill(QString(51, QLatin1Char('t')));
        QCOMPARE(daoErrorOf([&] { recordset.Update(); }), -2147217887);
        if (inTransaction) {
            // After the rollback the failed add is gone, so a new transaction gets a fresh AddNew
            // and the fields are filled again.
            connection.RollbackTrans();
            connection.BeginTrans();
            recordset.AddNew();
            fill(QStringLiteral("De aanslag"));
        } else {
            // Still in the same edit after the failure, only the title needs replacing; the other
            // values, picture included, are kept.
            recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("De aanslag"));
        }
        recordset.Update();
        if (inTransaction)
            connection.CommitTrans();

        // Either way the picture is 3000 bytes, not 6000, and there is one row 4; nothing of the
        // failed attempt remains.
        QCOMPARE(selectRows(catalogue(),
                            QStringLiteral("SELECT Nummer, Titel, length(Foto) FROM tblBoeken WHERE Nummer = '4'")),
                 QList<QVariantList>({{QStringLiteral("4"), QStringLiteral("De aanslag"), qint64(3000)}}));
        QCOMPARE(selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")), QVariant(qint64(4)));
        QCOMPARE(recordset.RecordCount(), 4);
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).ActualSize(), qint64(3000));
    });
}

void TestWriting::rowDeletedElsewhere()
{
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        // The list is opened before the row is deleted, so it still shows row 1.
        dao::Recordset &list = m_catalogue->open(Books);
        {
            // A second set on the same connection deletes row 1; it is destroyed before the list
            // tries to save.
            dao::Recordset other;
            other.setCursorLocation(CursorLocation::Server);
            other.Open(theBook(QStringLiteral("1")), m_catalogue->connection());
            other.Delete();
        }
        list.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Weg"));
        // Saving a row that no longer exists in the file fails with an error instead of writing it
        // back.
        QCOMPARE(daoErrorOf([&] { list.Update(); }), -2147217864);
        // The failed save does not bring the row back: row 1 stays gone and two rows remain.
        QVERIFY(!stored(QStringLiteral("Nummer"), QStringLiteral("1")).isValid());
        QCOMPARE(selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")), QVariant(qint64(2)));
    });
}

void TestWriting::readOnlyRefusesWrites()
{
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    const QList<QVariantList> before = dump();
    guarded([&] {
        dao::Recordset recordset;
        recordset.setCursorLocation(CursorLocation::Server);
        // A static cursor with a read-only lock: reading works, but every write attempt below
        // raises the same error.
        recordset.Open(theBook(QStringLiteral("1")), m_catalogue->connection(), dao::CursorType::Static,
                       dao::LockType::ReadOnly);
        QCOMPARE(recordset.RecordCount(), 1);
        QCOMPARE(daoErrorOf([&] { recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("x")); }), 3251);
        QCOMPARE(daoErrorOf([&] { recordset.AddNew(); }), 3251);
        QCOMPARE(daoErrorOf([&] { recordset.Delete(); }), 3251);
        // None of the refused calls left an edit pending, and the file is unchanged.
        QVERIFY(!recordset.isEditing());
        QCOMPARE(dump(), before);
    });
}

void TestWriting::rollbackLeavesRowsAsTheyWere()
{
    QList<Row> rows = threeBooks();
    // Book 1 gets a 2000-byte picture, so the rollback can be checked to restore it after a
    // 10-byte overwrite.
    rows[0].insert(QStringLiteral("Foto"), testsupport::generatedPhoto(1, 2000));
    QCOMPARE(m_catalogue->fill(Books, rows), QString());
    const QList<QVariantList> before = dump();
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        dao::Recordset &list = m_catalogue->open(Books);
        list.setSort(QStringLiteral("[Titel] Asc"));
        // Two sets on one connection: a server-side set on book 1 and a sorted list of all books.
        // Both take part in one transaction.
        dao::Recordset &record = m_catalogue->open(theBook(QStringLiteral("1")), CursorLocation::Server);

        // Everything from here to RollbackTrans happens inside one transaction: changing book 1,
        // adding book 4 and deleting book 3.
        connection.BeginTrans();
        record.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Gewijzigd"));
        record.Fields(QStringLiteral("Prijs")).setValue(QStringLiteral("1"));
        record.Fields(QStringLiteral("Foto")).AppendChunk(QByteArray(10, 'x'));
        record.Update();
        list.AddNew();
        list.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
        list.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Erbij"));
        list.Update();
        list.MoveFirst();
        list.Find(Criterion::matches(QStringLiteral("Nummer"), QStringLiteral("3")));
        list.Delete();
        // 3 rows + 1 added − 1 deleted = 3, while the transaction is still open.
        QCOMPARE(list.RecordCount(), 3);
        connection.RollbackTrans();

        // After the rollback the file matches the baseline exactly: title, price and picture of
        // book 1, no row 4, and row 3 back.
        QCOMPARE(dump(), before);
        // Both record sets show again what the file holds.
        QCOMPARE(record.RecordCount(), 1);
        QCOMPARE(record.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("De avonden"));
        // The original price of 125000 units shows as "12,5", not the "1" written inside the
        // transaction.
        QCOMPARE(record.Fields(QStringLiteral("Prijs")).Text(), QStringLiteral("12,5"));
        QCOMPARE(record.Fields(QStringLiteral("Foto")).ActualSize(), qint64(2000));
        QCOMPARE(list.RecordCount(), 3);
        // The list keeps its sort across the rollback and shows the three original titles in
        // ascending order.
        QCOMPARE(list.Sort(), QStringLiteral("[Titel] Asc"));
        QStringList titles;
        for (int row = 0; row < list.RecordCount(); ++row)
            titles << list.valueAt(row, 1).toString();
        QCOMPARE(titles, QStringList({"De avonden", "Het diner", "Zee"}));
    });
}

void TestWriting::deleteAndRequeryInATransaction_data()
{
    QTest::addColumn<bool>("commit");
    // The committed case keeps only 1 and 3; the rolled-back case shows book 2 again.
    QTest::addColumn<QStringList>("numbers"); // the rows shown once the transaction ended
    QTest::newRow("committed") << true << QStringList({"1", "3"});
    QTest::newRow("rolled back") << false << QStringList({"1", "2", "3"});
}

// The deletion of a list window: Delete and Requery inside the transaction,
// then the commit or a rollback. The rows shown after it are those the file
// holds, and a Requery after a commit shows no row again.
void TestWriting::deleteAndRequeryInATransaction()
{
    QFETCH(bool, commit);
    QFETCH(QStringList, numbers);
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        dao::Recordset &list = m_catalogue->open(Books);
        // Find puts the cursor on book 2, the row that Delete removes.
        list.Find(Criterion::matches(QStringLiteral("Nummer"), QStringLiteral("2")));
        connection.BeginTrans();
        list.Delete();
        list.Requery();
        // Inside the transaction the Requery already leaves out the deleted row.
        QCOMPARE(list.RecordCount(), 2);
        if (commit)
            connection.CommitTrans();
        else
            connection.RollbackTrans();
        // The first pass checks the rows right after the transaction ends; the second pass checks
        // them after one more Requery, and both must agree.
        for (int pass = 0; pass < 2; ++pass) {
            QStringList shown;
            for (int row = 0; row < list.RecordCount(); ++row)
                shown << list.valueAt(row, 0).toString();
            QCOMPARE(shown, numbers);
            list.Requery();
        }
    });
}

void TestWriting::chunks_data()
{
    QTest::addColumn<CursorLocation>("location");
    QTest::addColumn<int>("size");
    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        // The sizes straddle the 1024-byte read chunk: 1 and 1024 fit one chunk, while 1025, 2048
        // and 2500 need two or three.
        for (const int size : {1, 1024, 1025, 2048, 2500})
            QTest::addRow("%s, %d bytes", qPrintable(rowName(location)), size) << location << size;
    }
}

void TestWriting::chunks()
{
    QFETCH(CursorLocation, location);
    QFETCH(int, size);

    const QByteArray photo = testsupport::generatedPhoto(7, size);
    QCOMPARE(m_catalogue->fill(Books, threeBooks()), QString());
    guarded([&] {
        {
            // The writer lives in its own scope and is destroyed before the file is read back
            // through SQL and a new reader.
            dao::Recordset writer;
            writer.setCursorLocation(location);
            writer.Open(Query::table(Books), m_catalogue->connection());
            writer.AddNew();
            writer.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("4"));
            writer.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Met foto"));
            // Writes in 700-byte pieces, so 2500 bytes arrive as 700, 700, 700 and 400; the size
            // read back must still be the sum.
            for (int from = 0; from < size; from += 700)
                writer.Fields(QStringLiteral("Foto")).AppendChunk(photo.mid(from, 700));
            writer.Update();
            QCOMPARE(writer.Fields(QStringLiteral("Foto")).ActualSize(), qint64(size));
        }
        // The bytes in the file equal the generated picture exactly.
        QCOMPARE(stored(QStringLiteral("Foto"), QStringLiteral("4")), QVariant(photo));

        dao::Recordset &reader = m_catalogue->open(Books, location);
        // The new row was added last, so MoveLast reaches Nummer 4.
        reader.MoveLast();
        QCOMPARE(current(reader), QStringLiteral("4"));
        QCOMPARE(reader.Fields(QStringLiteral("Foto")).ActualSize(), qint64(size));
        // sizeAt reports the picture size for row index 3, and 0 for row index 0, which was filled
        // without a picture.
        QCOMPARE(reader.sizeAt(3, 13), qint64(size));
        QCOMPARE(reader.sizeAt(0, 13), qint64(0));

        QByteArray read;
        QList<int> pieces;
        // The cap of 10 reads is enough for 2500 bytes (3 chunks) and stops the loop if GetChunk
        // never returns empty.
        for (int guard = 0; guard < 10; ++guard) {
            const QByteArray piece = reader.Fields(QStringLiteral("Foto")).GetChunk(1024);
            if (piece.isEmpty())
                break;
            pieces << int(piece.size());
            read += piece;
        }
        QList<int> expected;
        // Expected chunk sizes are full 1024-byte pieces and then the remainder: 2500 gives 1024,
        // 1024, 452, and 1025 gives 1024, 1.
        for (int left = size; left > 0; left -= 1024)
            expected << qMin(left, 1024);
        QCOMPARE(pieces, expected);
        QCOMPARE(read, photo);
        // Once the picture is read to the end, a further GetChunk returns an empty array instead
        // of starting again.
        QCOMPARE(reader.Fields(QStringLiteral("Foto")).GetChunk(1024), QByteArray());

        // On the row again, the reading starts over.
        reader.MoveFirst();
        // Leaving the row and coming back resets the read position to the first byte.
        reader.MoveLast();
        QCOMPARE(reader.Fields(QStringLiteral("Foto")).GetChunk(1024), photo.left(1024));

        // So does asking the size, as a second showing of the same picture does.
        while (!reader.Fields(QStringLiteral("Foto")).GetChunk(1024).isEmpty()) {
        }
        // Asking ActualSize after reading to the end also resets the read, so the next chunk is
        // the first one again.
        QCOMPARE(reader.Fields(QStringLiteral("Foto")).ActualSize(), qint64(size));
        QCOMPARE(reader.Fields(QStringLiteral("Foto")).GetChunk(1024), photo.left(1024));
    });
}

// A picture read in pieces comes out whole when the file is written between
// two pieces: its row through another record set, or another table by
// another connection once the program is back in its event loop (the read
// holds nothing of the file then, or that write could not commit).
void TestWriting::chunkedReadGoesOnAcrossWrites_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("its row rewritten") << "row";
    QTest::newRow("another connection writes") << "other connection";
    QTest::newRow("a new row's picture after it") << "new row";
}

void TestWriting::chunkedReadGoesOnAcrossWrites()
{
    QFETCH(QString, between);

    // A 5000-byte picture on book 2 needs five 1024-byte reads: four full ones and 904 bytes.
    const QByteArray photo = testsupport::generatedPhoto(2, 5000);
    QList<Row> rows = threeBooks();
    rows[1].insert(QStringLiteral("Foto"), photo);
    QCOMPARE(m_catalogue->fill(Books, rows), QString());
    guarded([&] {
        dao::Recordset &reader = m_catalogue->open(Books);
        reader.MoveNext();
        // The Field is kept in a local and used for every read below, across the writes made
        // between the pieces.
        dao::Field foto = reader.Fields(QStringLiteral("Foto"));
        // The first 1024 bytes are read before the write that happens in between.
        QByteArray read = foto.GetChunk(1024);

        if (between == QLatin1String("row")) {
            dao::Recordset writer;
            // A second set on the same connection rewrites the title of the row being read; its
            // picture is untouched.
            writer.Open(theBook(QStringLiteral("2")), m_catalogue->connection());
            writer.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Herschreven"));
            writer.Update();
        } else if (between == QLatin1String("other connection")) {
            // Back in the event loop, a fill on another table must be able to commit while the
            // read is only part way through.
            QCoreApplication::processEvents();
            QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), {{{QStringLiteral("Nummer"), QStringLiteral("1")}}}),
                     QString());
        } else {
            // Read to the end, move away and back, then fill a new row: its
            // reading starts at its own first byte.
            while (!foto.GetChunk(1024).isEmpty()) {
            }
            // After reading book 2's picture to the end, the cursor moves away and then adds a
            // row.
            reader.MoveFirst();
            reader.AddNew();
            const QByteArray other = testsupport::generatedPhoto(9, 1500);
            reader.Fields(QStringLiteral("Foto")).AppendChunk(other);
            // The new row's 1500-byte picture reads from its own start: 1024 bytes, then the
            // remaining 476.
            QCOMPARE(reader.Fields(QStringLiteral("Foto")).GetChunk(1024), other.left(1024));
            QCOMPARE(reader.Fields(QStringLiteral("Foto")).GetChunk(1024), other.mid(1024));
            return;
        }
        // The remaining pieces are read until GetChunk returns empty; together with the first
        // piece they rebuild the whole 5000 bytes.
        for (QByteArray piece = foto.GetChunk(1024); !piece.isEmpty(); piece = foto.GetChunk(1024))
            read += piece;
        QCOMPARE(read, photo);
    });
}

void TestWriting::firstChunkReplacesThePicture()
{
    QList<Row> rows = threeBooks();
    // Book 2 starts with a 2500-byte picture, which the appends below must replace, not extend.
    rows[1].insert(QStringLiteral("Foto"), testsupport::generatedPhoto(2, 2500));
    QCOMPARE(m_catalogue->fill(Books, rows), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Books);
        recordset.MoveNext();
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).ActualSize(), qint64(2500));
        QCOMPARE(recordset.sizeAt(1, 13), qint64(2500));

        // The first AppendChunk of an edit replaces the stored picture and the second extends it:
        // 100 + 50 = 150 bytes, not 2650.
        recordset.Fields(QStringLiteral("Foto")).AppendChunk(QByteArray(100, 'a'));
        recordset.Fields(QStringLiteral("Foto")).AppendChunk(QByteArray(50, 'b'));
        recordset.Update();
        const QByteArray expected = QByteArray(100, 'a') + QByteArray(50, 'b');
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).ActualSize(), qint64(150));
        QCOMPARE(recordset.sizeAt(1, 13), qint64(150));
        QCOMPARE(stored(QStringLiteral("Foto"), QStringLiteral("2")), QVariant(expected));
        // Reading back right after Update gives exactly the 150 new bytes in one chunk.
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).GetChunk(1024), expected);

        // A later edit of another column leaves the picture alone.
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Het diner"));
        // Updating only the title leaves the 150-byte picture as it was stored.
        recordset.Update();
        QCOMPARE(stored(QStringLiteral("Foto"), QStringLiteral("2")), QVariant(expected));
    });
}

// Runs the tests without a GUI application; QCoreApplication is still there for processEvents.
QTEST_GUILESS_MAIN(TestWriting)
#include "tst_writing.moc"
