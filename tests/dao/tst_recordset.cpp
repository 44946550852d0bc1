// Reading through a record set: moving, filtering, sorting, finding, the
// fields of a row, both cursor locations, and reading again.

#include "platform/dao/Connection.h"
#include "platform/dao/Currency.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sqlite.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using dao::Criterion;
using dao::CursorLocation;
using dao::Query;
using testsupport::daoErrorOf;
using testsupport::guarded;
using testsupport::Row;

// Registers Criterion with the meta-type system, so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(dao::Criterion)

namespace {

// Wraps an exact amount in a QVariant; fields() reads 125000 units back as the text "12,5".
QVariant price(qint64 units)
{
    return QVariant::fromValue(dao::Currency::fromUnits(units));
}

// Builds a row keyed by column name. Arguments left out stay as invalid QVariants, which makes
// those columns null: item 4 of books() has no price and no date, and nullAgainstEmptyText finds
// both null.
Row item(const QString &nummer, const QVariant &titel, const QVariant &auteur = {}, const QVariant &genre = {},
         const QVariant &prijs = {}, const QVariant &invoerDatum = {})
{
    return Row{{QStringLiteral("Nummer"), nummer}, {QStringLiteral("Titel"), titel},
               {QStringLiteral("Auteur"), auteur}, {QStringLiteral("Genre"), genre},
               {QStringLiteral("Prijs"), prijs},   {QStringLiteral("InvoerDatum"), invoerDatum}};
}

// Titles in mixed letter case and with an accent, authors that come back,
// prices whose text order is not their order, entry dates in several forms,
// and a row of nulls.
QList<Row> books()
{
    // The orders the tests expect are written as these item numbers. For example, sorted by title
    // they run 8 (null title), 6, 3, 5, 1, 7, 2, 4, with "avondland" placed beside the capitalised
    // titles and "Émile" after "De avonden".
    return {
        item("1", "De avonden", "Reve", "Roman", price(125000), "16/12/2026"),
        item("2", "Het diner", "Koch", "Thriller", price(99500), "5/01/2026"),
        item("3", "avondland", "Mulisch", "roman", price(1000000), "05/01/2026"),
        item("4", "Zee", "Reve", "Roman", {}, {}),
        item("5", "Bericht", "Koch", "Roman", price(50000), "1/02/2025"),
        item("6", "Achter glas", "Reve", "Thriller", price(1250000), ""),
        item("7", "Émile", "Koch", "Romantiek", price(0), "onbekend"),
        item("8", {}, {}, {}, price(20000), {}),
    };
}

// Item numbers are texts: none of these is equal to another.
QList<Row> keyRows()
{
    // In table order the rows run 9, 10, 010, 2, 12, 120, 012. As texts they sort 010, 012, 10,
    // 12, 120, 2, 9, and a match on "10" must not find "010".
    return {
        item("9", "Negen"),        item("10", "Tien"),   item("010", "Nul tien"),
        item("2", "Twee"),         item("12", "Twaalf"), item("120", "Honderdtwintig"),
        item("012", "Nul twaalf"),
    };
}

// Quotes, and the characters that patterns give a meaning of their own.
QList<Row> awkwardTitles()
{
    // Each title with a special character has a near twin without it ("50% korting" beside "500
    // dagen", "a_b" beside "axb", "Wat nu?" beside "Wat nu!"). A pattern character that was read
    // as a wildcard would therefore also match the twin.
    return {
        item("1", "Rock 'n' roll \"live\""),
        item("2", "50% korting"),
        item("3", "500 dagen"),
        item("4", "a_b"),
        item("5", "axb"),
        item("6", "De [verloren] zoon"),
        item("7", "De verloren zoon"),
        item("8", "Wat nu?"),
        item("9", "Wat nu!"),
        item("10", "ÉMILE en de anderen"),
        item("11", "Rock n roll"),
        item("12", "Alles * niets"),
        item("13", "Alles of niets"),
    };
}

// Reads the given column of the current row. When the set stands on BOF or EOF the read raises, as
// the readTitle checks in navigation expect.
QString current(dao::Recordset &recordset, const QString &column = QStringLiteral("Nummer"))
{
    return recordset.Fields(column).Value().toString();
}

// The rows seen, by walking them from the first to EOF.
QStringList walk(dao::Recordset &recordset, const QString &column = QStringLiteral("Nummer"))
{
    // An empty set is answered before MoveFirst, because MoveFirst raises on an empty set (see
    // filterMatchingNothing). The walk leaves the set at EOF, so callers that need the current row
    // must read it before they walk.
    QStringList values;
    if (recordset.BOF() && recordset.EndOfFile())
        return values;
    recordset.MoveFirst();
    while (!recordset.EndOfFile()) {
        values << current(recordset, column);
        recordset.MoveNext();
    }
    return values;
}

// The rows seen, by place, without moving.
QStringList byPlace(const dao::Recordset &recordset, const QString &column = QStringLiteral("Nummer"))
{
    // Reads each row through valueAt at its place in the order in force, so the current row does
    // not move. Comparing this with walk checks that both views of the order agree.
    QStringList values;
    const int index = recordset.columnIndex(column);
    for (int row = 0; row < recordset.RecordCount(); ++row)
        values << recordset.valueAt(row, index).toString();
    return values;
}

// Turns a step name into one cursor move. "position N" passes the text after the nine characters
// of "position " to setAbsolutePosition; an unknown name ends the whole run through qFatal.
void step(dao::Recordset &recordset, const QString &move)
{
    if (move == QLatin1String("first"))
        recordset.MoveFirst();
    else if (move == QLatin1String("last"))
        recordset.MoveLast();
    else if (move == QLatin1String("next"))
        recordset.MoveNext();
    else if (move == QLatin1String("previous"))
        recordset.MovePrevious();
    else if (move.startsWith(QLatin1String("position ")))
        recordset.setAbsolutePosition(move.mid(9).toInt());
    else
        qFatal("unknown step %s", qPrintable(move));
}

// Runs steps on a record set, each one of: "sort <key>", "filter <column>
// <text>", "clear filter", "requery", "delete at <place>", "add <nummer>
// <titel> <genre>", "set <column> <value> at <place>", or "run <sql>" (a
// statement straight on the file, outside the program).
void runSteps(dao::Recordset &recordset, const testsupport::Catalogue &catalogue, const QStringList &steps)
{
    // Each step is split at blanks. words.first() picks the kind of step, and rest holds
    // everything after the first word, which "sort" and "run" use in full.
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString rest = step.section(QLatin1Char(' '), 1);
        if (words.first() == QLatin1String("sort")) {
            recordset.setSort(rest);
        } else if (words.first() == QLatin1String("filter")) {
            // The filter text is everything from the third word on, so "filter Genre Pop" filters
            // Genre on "Pop", and the text may contain blanks.
            recordset.setFilter(Criterion::contains(words.at(1), step.section(QLatin1Char(' '), 2)));
        } else if (step == QLatin1String("clear filter")) {
            recordset.clearFilter();
        } else if (step == QLatin1String("requery")) {
            recordset.Requery();
        } else if (words.first() == QLatin1String("delete")) {
            // "delete at 2" moves to place 2 in the order in force before Delete; words.last()
            // reads the place, whatever stands in between.
            recordset.setAbsolutePosition(words.last().toInt());
            recordset.Delete();
        } else if (words.first() == QLatin1String("add")) {
            recordset.AddNew();
            recordset.Fields(QStringLiteral("Nummer")).setValue(words.at(1));
            recordset.Fields(QStringLiteral("Titel")).setValue(words.at(2));
            recordset.Fields(QStringLiteral("Genre")).setValue(words.at(3));
            recordset.Update();
        } else if (words.first() == QLatin1String("set")) {
            // "set Genre Jazz at 2" moves to place 2, writes Jazz into Genre and saves the row
            // with Update.
            recordset.setAbsolutePosition(words.last().toInt());
            recordset.Fields(words.at(1)).setValue(words.at(2));
            recordset.Update();
        } else if (words.first() == QLatin1String("run")) {
            // A statement run straight on the file. A failing QCOMPARE here returns only from
            // runSteps, which skips the remaining steps and leaves the case marked as failed.
            QCOMPARE(catalogue.run(rest), QString());
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

} // namespace

// Every case gets a newly made catalogue from init. Cases marked to do so run once for each cursor
// location, so that client-side and server-side record sets must give the same answers.
class TestRecordset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void navigation_data();
    void navigation();

    void findWithinFilterInSortOrder();
    void serverSideAgreesWithClient();
    void sortOrder_data();
    void sortOrder();
    void sortKeepsTheCurrentRow();
    void filterMatchingNothing();
    void criteria_data();
    void criteria();
    void textKeys_data();
    void textKeys();
    void orderInForceHolds_data();
    void orderInForceHolds();
    void datesDecidedOnTheWholeColumn_data();
    void datesDecidedOnTheWholeColumn();
    void dateTypedInEitherShortForm_data();
    void dateTypedInEitherShortForm();

    void filterErrorsChangeNothing_data();
    void filterErrorsChangeNothing();
    void findErrorsChangeNothing_data();
    void findErrorsChangeNothing();
    void sortErrorsChangeNothing_data();
    void sortErrorsChangeNothing();

    void fields();
    void nullAgainstEmptyText();
    void textsOfEverySize();
    void serverSideRows_data();
    void serverSideRows();
    void settingsRowByNumber();
    void requeryKeepsFilterAndSort();
    void requeryShowsWritesElsewhere_data();
    void requeryShowsWritesElsewhere();
    void findByNumberKeepsToTheRowsSeen_data();
    void findByNumberKeepsToTheRowsSeen();
    void generatedItems();
    void notifications();

private:
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

void TestRecordset::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
}

void TestRecordset::cleanup()
{
    m_catalogue.reset();
}

// Each case gives a row count, the moves to make, the code that only the last move may raise, and
// the state the set must end in.
void TestRecordset::navigation_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("error");     // of the last step; the others raise none
    QTest::addColumn<QString>("state"); // "empty", "BOF", "EOF" or the place of the current row

    struct Case
    {
        const char *name;
        int rows;
        QStringList steps;
        int error;
        const char *state;
    };
    // A failed move leaves the cursor where it was. For example, "three rows: position 4 stays"
    // moves on to row 2, the request for place 4 fails, and the set still stands on row 2.
    const QList<Case> cases = {
        {"no rows: opened", 0, {}, 0, "empty"},
        {"no rows: MoveFirst", 0, {"first"}, 3021, "empty"},
        {"no rows: MoveLast", 0, {"last"}, 3021, "empty"},
        {"no rows: MoveNext", 0, {"next"}, 3021, "empty"},
        {"no rows: MovePrevious", 0, {"previous"}, 3021, "empty"},
        {"no rows: position 1", 0, {"position 1"}, 3001, "empty"},
        {"one row: opened", 1, {}, 0, "1"},
        {"one row: on to EOF", 1, {"next"}, 0, "EOF"},
        {"one row: on from EOF", 1, {"next", "next"}, 3021, "EOF"},
        {"one row: back to BOF", 1, {"previous"}, 0, "BOF"},
        {"one row: back from BOF", 1, {"previous", "previous"}, 3021, "BOF"},
        {"one row: back from EOF", 1, {"next", "previous"}, 0, "1"},
        {"one row: on from BOF", 1, {"previous", "next"}, 0, "1"},
        {"one row: first from EOF", 1, {"next", "first"}, 0, "1"},
        {"one row: last from BOF", 1, {"previous", "last"}, 0, "1"},
        {"one row: position 0", 1, {"position 0"}, 3001, "1"},
        {"one row: position 2", 1, {"position 2"}, 3001, "1"},
        {"three rows: opened", 3, {}, 0, "1"},
        {"three rows: last", 3, {"last"}, 0, "3"},
        {"three rows: on twice", 3, {"next", "next"}, 0, "3"},
        {"three rows: past the last", 3, {"last", "next"}, 0, "EOF"},
        {"three rows: on from EOF", 3, {"last", "next", "next"}, 3021, "EOF"},
        {"three rows: back from EOF", 3, {"last", "next", "previous"}, 0, "3"},
        {"three rows: before the first", 3, {"previous"}, 0, "BOF"},
        {"three rows: back from BOF", 3, {"previous", "previous"}, 3021, "BOF"},
        {"three rows: first after last", 3, {"last", "first"}, 0, "1"},
        {"three rows: position 2", 3, {"position 2"}, 0, "2"},
        {"three rows: position from EOF", 3, {"last", "next", "position 1"}, 0, "1"},
        {"three rows: position from BOF", 3, {"previous", "position 3"}, 0, "3"},
        {"three rows: position 4 stays", 3, {"next", "position 4"}, 3001, "2"},
        {"three rows: position -1 stays", 3, {"position -1"}, 3001, "1"},
    };
    // Every case is added twice, and its name is prefixed with "client" or "server".
    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        for (const Case &c : cases) {
            QTest::addRow("%s, %s", location == CursorLocation::Client ? "client" : "server", c.name)
                << int(location) << c.rows << c.steps << c.error << QString::fromLatin1(c.state);
        }
    }
}

void TestRecordset::navigation()
{
    QFETCH(int, location);
    QFETCH(int, rows);
    QFETCH(QStringList, steps);
    QFETCH(int, error);
    QFETCH(QString, state);

    // The catalogue is filled with that many generated items, numbered 1, 2, 3 in table order.
    testsupport::ItemOptions items;
    items.count = rows;
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), items), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"), CursorLocation(location));

        for (int i = 0; i < steps.size(); ++i) {
            const int raised = daoErrorOf([&] { step(recordset, steps.at(i)); });
            // Only the last step may raise, and it must raise exactly the expected code; every
            // earlier step must raise none.
            const int expected = i == steps.size() - 1 ? error : 0;
            QVERIFY2(raised == expected,
                     qPrintable(QStringLiteral("%1 raised %2, not %3").arg(steps.at(i)).arg(raised).arg(expected)));
        }

        // Moving, failed moves included, never changes the number of rows held.
        QCOMPARE(recordset.RecordCount(), rows);
        const auto readTitle = [&] { recordset.Fields(QStringLiteral("Titel")).Value(); };
        // For an empty set only a negative AbsolutePosition is required. BOF and EOF are told
        // apart by the PosBOF and PosEOF values, and currentIndex is -1 in each of these three
        // states.
        if (state == QLatin1String("empty")) {
            QVERIFY(recordset.BOF());
            QVERIFY(recordset.EndOfFile());
            QVERIFY(recordset.AbsolutePosition() < 0);
            QCOMPARE(recordset.currentIndex(), -1);
            QCOMPARE(daoErrorOf(readTitle), 3021);
        } else if (state == QLatin1String("BOF")) {
            QVERIFY(recordset.BOF());
            QVERIFY(!recordset.EndOfFile());
            QCOMPARE(recordset.AbsolutePosition(), int(dao::Recordset::PosBOF));
            QCOMPARE(recordset.currentIndex(), -1);
            QCOMPARE(daoErrorOf(readTitle), 3021);
        } else if (state == QLatin1String("EOF")) {
            QVERIFY(!recordset.BOF());
            QVERIFY(recordset.EndOfFile());
            QCOMPARE(recordset.AbsolutePosition(), int(dao::Recordset::PosEOF));
            QCOMPARE(recordset.currentIndex(), -1);
            QCOMPARE(daoErrorOf(readTitle), 3021);
        } else {
            // AbsolutePosition counts from 1 and currentIndex from 0, so place 2 means
            // currentIndex 1.
            const int place = state.toInt();
            QVERIFY(!recordset.BOF());
            QVERIFY(!recordset.EndOfFile());
            QCOMPARE(recordset.AbsolutePosition(), place);
            QCOMPARE(recordset.currentIndex(), place - 1);
            // The generated items are numbered 1, 2, 3 in table order.
            QCOMPARE(current(recordset), QString::number(place));
        }
    });
}

// Genre containing "ROMAN" in any letter case matches items 1, 3, 4, 5 and 7 ("Romantiek"
// included). Sorted by title these run 3, 5, 1, 7, 4.
void TestRecordset::findWithinFilterInSortOrder()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));

        // The sort is set and the set moved to its last row, and only then is the filter set, to
        // show that a new filter brings the set back to the first row seen.
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        recordset.MoveLast();
        const Criterion novels = Criterion::contains(QStringLiteral("Genre"), QStringLiteral("ROMAN"));
        recordset.setFilter(novels);
        QCOMPARE(recordset.RecordCount(), 5);
        // On the first of the rows seen, in the order in force.
        QCOMPARE(recordset.AbsolutePosition(), 1);
        QCOMPARE(current(recordset), QStringLiteral("3"));
        QCOMPARE(byPlace(recordset), QStringList({"3", "5", "1", "7", "4"}));
        QCOMPARE(walk(recordset), QStringList({"3", "5", "1", "7", "4"}));
        QCOMPARE(recordset.filter(), std::optional<Criterion>(novels));

        // Find tests the rows seen from the current one on, in sort order:
        // "Achter glas" (Reve) comes first in that order but is filtered out,
        // and "Zee" (Reve) comes first in table order.
        const Criterion byReve = Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("Reve"));
        // Searching from item 3, in that order the set passes 3 (Mulisch) and 5 (Koch) before
        // reaching 1 (Reve), at place 3.
        recordset.MoveFirst();
        recordset.Find(byReve);
        QCOMPARE(current(recordset), QStringLiteral("1"));
        QCOMPARE(recordset.AbsolutePosition(), 3);
        recordset.Find(byReve); // the current row first
        QCOMPARE(current(recordset), QStringLiteral("1"));
        // From item 7 the next Reve row is 4, at place 5. A search for Koch from there finds
        // nothing, so the set goes to EOF rather than back round to 5.
        recordset.MoveNext();
        recordset.Find(byReve);
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(recordset.AbsolutePosition(), 5);
        recordset.Find(Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("Koch")));
        QVERIFY(recordset.EndOfFile());

        recordset.MoveFirst();
        // "avond" matches item 3 ("avondland") first. From item 5 onwards it matches item 1 ("De
        // avonden").
        const Criterion evening = Criterion::contains(QStringLiteral("Titel"), QStringLiteral("avond"));
        recordset.Find(evening);
        QCOMPARE(current(recordset), QStringLiteral("3"));
        recordset.MoveNext();
        recordset.Find(evening);
        QCOMPARE(current(recordset), QStringLiteral("1"));

        // Changing the sort keeps the filter: the five novels now run in falling title order.
        recordset.setSort(QStringLiteral("[Titel] Desc"));
        QCOMPARE(walk(recordset), QStringList({"4", "7", "1", "5", "3"}));

        // Clearing the filter brings back all eight rows under the rising title sort; item 8's
        // null title comes first.
        recordset.clearFilter();
        QVERIFY(!recordset.filter().has_value());
        QCOMPARE(recordset.RecordCount(), 8);
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        QCOMPARE(walk(recordset), QStringList({"8", "6", "3", "5", "1", "7", "2", "4"}));
    });
}

// A server-side record set reads the column it searches, filters or orders
// on for all its rows at once; what it finds must be what a client-side one
// finds, also for a row rewritten through it and one written since.
void TestRecordset::serverSideAgreesWithClient()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        // Index 0 collects what the client-side set sees and index 1 what the server-side one
        // sees, by turning the location test into 0 or 1.
        QList<QStringList> seen[2];
        for (const dao::CursorLocation location : {dao::CursorLocation::Client, dao::CursorLocation::Server}) {
            QList<QStringList> &out = seen[location == dao::CursorLocation::Server];
            dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"), location);

            // The author is matched without regard to letter case, so "koch" finds item 2, the
            // first Koch in table order.
            recordset.Find(Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("koch")));
            out << QStringList{current(recordset)};
            recordset.setSort(QStringLiteral("[Titel] Desc"));
            out << byPlace(recordset);
            recordset.setFilter(Criterion::contains(QStringLiteral("Genre"), QStringLiteral("ROMAN")));
            out << byPlace(recordset);

            // Rewrite the first row seen, then search for its new author
            // (after a search on that column, which the server side read for
            // every row before the rewrite).
            recordset.Find(Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("mulisch")));
            out << QStringList{current(recordset)};
            recordset.MoveFirst();
            const QString rewritten = current(recordset);
            const QVariant author = recordset.Fields(QStringLiteral("Auteur")).Value();
            recordset.Fields(QStringLiteral("Auteur")).setValue(QStringLiteral("Hermans"));
            recordset.Update();
            recordset.MoveFirst();
            recordset.Find(Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("hermans")));
            QCOMPARE(current(recordset), rewritten);
            recordset.Fields(QStringLiteral("Auteur")).setValue(author);
            recordset.Update();

            // A row written since shows after Requery, in the filter and order in force.
            const Row written = item("20", "Zwart", "Hermans", "Roman", price(1), "");
            // Row 20 is written outside this record set. After Requery it passes the novel filter,
            // and "Zwart" sorts before "Zee" when falling. It is then deleted, because the second
            // location runs on the same catalogue without a refill.
            QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), {written}), QString());
            recordset.Requery();
            recordset.Find(Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("hermans")));
            QVERIFY(!recordset.EndOfFile());
            QCOMPARE(recordset.AbsolutePosition(), 1); // "Zwart" first in falling order
            recordset.Delete();                        // so that both record sets start from the same rows
            recordset.clearFilter();
            // Clearing both the filter and the sort brings the set back to table order for the
            // last comparison.
            recordset.setSort(QString());
            out << byPlace(recordset);
        }
        // All that the server side saw must equal, step by step, what the client side saw.
        QCOMPARE(seen[1], seen[0]);
    });
}

void TestRecordset::sortOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("order");

    // Letter case aside and accents in the locale's place; nulls first.
    QTest::newRow("text") << "[Titel] Asc" << QStringList({"8", "6", "3", "5", "1", "7", "2", "4"});
    // By value, not by the text of the number.
    QTest::newRow("price") << "[Prijs] Asc" << QStringList({"4", "7", "8", "5", "2", "1", "3", "6"});
    // An empty key removes the sort, and the rows come back in table order.
    QTest::newRow("no key: table order") << "" << QStringList({"1", "2", "3", "4", "5", "6", "7", "8"});
}

void TestRecordset::sortOrder()
{
    QFETCH(QString, key);
    QFETCH(QStringList, order);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
            dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"), location);
            // A falling title sort is set before the key under test. Neither key has ties in
            // books(), so the result must not depend on that earlier order, and an empty key must
            // drop it.
            recordset.setSort(QStringLiteral("[Titel] Desc"));
            recordset.setSort(key);
            // Sort() returns the key as it was given, the empty one included.
            QCOMPARE(recordset.Sort(), key);
            QCOMPARE(walk(recordset), order);
            QCOMPARE(byPlace(recordset), order);
        }
    });
}

// Item 4 "Zee" stands at place 4 in table order and last of eight by title. A new sort, or
// dropping the sort, keeps the same row current and changes only its place.
void TestRecordset::sortKeepsTheCurrentRow()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        recordset.setAbsolutePosition(4);
        QCOMPARE(current(recordset), QStringLiteral("4")); // "Zee"
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(recordset.AbsolutePosition(), 8);
        recordset.setSort(QString());
        QCOMPARE(current(recordset), QStringLiteral("4"));
        QCOMPARE(recordset.AbsolutePosition(), 4);
    });
}

// A filter that matches nothing leaves the set at BOF and EOF at once. Clearing the filter brings
// back all rows, with the set on place 1.
void TestRecordset::filterMatchingNothing()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        recordset.setFilter(Criterion::contains(QStringLiteral("Titel"), QStringLiteral("qwerty")));
        QCOMPARE(recordset.RecordCount(), 0);
        QVERIFY(recordset.BOF());
        QVERIFY(recordset.EndOfFile());
        QCOMPARE(daoErrorOf([&] { recordset.MoveFirst(); }), 3021);
        recordset.clearFilter();
        QCOMPARE(recordset.RecordCount(), 8);
        QCOMPARE(recordset.AbsolutePosition(), 1);
    });
}

// data picks which rows fill tblBoeken, and numbers lists the rows that meet the criterion, in
// table order.
void TestRecordset::criteria_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<Criterion>("criterion");
    QTest::addColumn<QStringList>("numbers"); // the rows that meet it, in table order

    const auto contains = [](const char *text) {
        return Criterion::contains(QStringLiteral("Titel"), QString::fromUtf8(text));
    };
    QTest::newRow("single quotes") << "awkward" << contains("'n'") << QStringList({"1"});
    QTest::newRow("double quotes") << "awkward" << contains("\"live\"") << QStringList({"1"});
    QTest::newRow("both quotes") << "awkward" << contains("'n' roll \"") << QStringList({"1"});
    QTest::newRow("lone single quote") << "awkward" << contains("'") << QStringList({"1"});
    QTest::newRow("lone double quote") << "awkward" << contains("\"") << QStringList({"1"});
    // Pattern characters are matched as they are. "50%" finds only "50% korting", not "500 dagen",
    // and "a_b", "[verloren]", "nu?" and "* n" each find their own title and not its twin.
    QTest::newRow("percent sign") << "awkward" << contains("50%") << QStringList({"2"});
    QTest::newRow("underscore") << "awkward" << contains("a_b") << QStringList({"4"});
    QTest::newRow("brackets") << "awkward" << contains("[verloren]") << QStringList({"6"});
    QTest::newRow("question mark") << "awkward" << contains("nu?") << QStringList({"8"});
    QTest::newRow("asterisk") << "awkward" << contains("* n") << QStringList({"12"});
    // contains ignores letter case, "émile" against "ÉMILE" included.
    QTest::newRow("letter case aside") << "awkward" << contains("ROCK") << QStringList({"1", "11"});
    QTest::newRow("letter case aside, accented") << "awkward" << contains("émile") << QStringList({"10"});
    QTest::newRow("whole title with quotes")
        << "awkward" << Criterion::matches(QStringLiteral("Titel"), QStringLiteral("Rock 'n' roll \"live\""))
        << QStringList({"1"});
    QTest::newRow("whole title, letter case aside")
        << "awkward" << Criterion::matches(QStringLiteral("Titel"), QStringLiteral("rock N ROLL"))
        << QStringList({"11"});
    // A plain typed text against titles with other letters than ASCII, and
    // the other way round; an empty text is in every title.
    QTest::newRow("plain text in an accented title") << "awkward" << contains("MILE EN") << QStringList({"10"});
    QTest::newRow("accented text, letter case aside") << "awkward" << contains("Émile en") << QStringList({"10"});
    QTest::newRow("plain text at the very end") << "awkward" << contains("NIETS") << QStringList({"12", "13"});
    QTest::newRow("longer than any title") << "awkward" << contains("Rock 'n' roll \"live\" en meer") << QStringList();
    // The empty text is contained in every title, so all thirteen rows match.
    QTest::newRow("empty text") << "awkward" << contains("")
                                << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});
    QTest::newRow("whole accented title, letter case aside")
        << "awkward" << Criterion::matches(QStringLiteral("Titel"), QStringLiteral("émile EN DE ANDEREN"))
        << QStringList({"10"});
    // matches compares the whole title, so "Rock" alone matches no title.
    QTest::newRow("part of a title is no match")
        << "awkward" << Criterion::matches(QStringLiteral("Titel"), QStringLiteral("Rock")) << QStringList();

    // "12,5" and "12,50" both read as the amount stored as 125000 units (item 1). "0" matches item
    // 7's zero price and not item 4's null.
    QTest::newRow("price equal") << "books" << Criterion::matches(QStringLiteral("Prijs"), QStringLiteral("12,5"))
                                 << QStringList({"1"});
    QTest::newRow("price with decimals") << "books"
                                         << Criterion::matches(QStringLiteral("Prijs"), QStringLiteral("12,50"))
                                         << QStringList({"1"});
    QTest::newRow("price of nothing") << "books" << Criterion::matches(QStringLiteral("Prijs"), QStringLiteral("0"))
                                      << QStringList({"7"});
    const auto onDate = [](const char *text) {
        return Criterion::onDate(QStringLiteral("InvoerDatum"), QString::fromUtf8(text));
    };
    // onDate reads the typed text as a date. "5/01/2026", "05/01/2026" and "2026-01-05" therefore
    // all find items 2 and 3, which store that day in two ways, while a plain contains on
    // "/01/2026" finds the same two rows as texts.
    QTest::newRow("date in the stored form") << "books" << onDate("16/12/2026") << QStringList({"1"});
    QTest::newRow("date, either way written") << "books" << onDate("5/01/2026") << QStringList({"2", "3"});
    QTest::newRow("date with a leading zero") << "books" << onDate("05/01/2026") << QStringList({"2", "3"});
    QTest::newRow("date as yyyy-MM-dd") << "books" << onDate("2026-01-05") << QStringList({"2", "3"});
    QTest::newRow("date nobody entered") << "books" << onDate("1/01/2000") << QStringList();
    QTest::newRow("date as a text") << "books"
                                    << Criterion::contains(QStringLiteral("InvoerDatum"), QStringLiteral("/01/2026"))
                                    << QStringList({"2", "3"});
}

// Find and the filter must agree. Find from the first row lands on the first number listed, and
// from the row after it on the second. With the filter set, the walk gives the whole list.
void TestRecordset::criteria()
{
    QFETCH(QString, data);
    QFETCH(Criterion, criterion);
    QFETCH(QStringList, numbers);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), data == QLatin1String("books") ? books() : awkwardTitles()),
             QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));

        // Find from the first row lands on the first row that meets it.
        recordset.Find(criterion);
        if (numbers.isEmpty()) {
            QVERIFY(recordset.EndOfFile());
        } else {
            QCOMPARE(current(recordset), numbers.first());
            // And from the row after it, on the next one.
            recordset.MoveNext();
            // The second Find is only made when MoveNext did not already reach EOF, for a match on
            // the last row.
            if (!recordset.EndOfFile())
                recordset.Find(criterion);
            if (numbers.size() > 1)
                QCOMPARE(current(recordset), numbers.at(1));
            else
                QVERIFY(recordset.EndOfFile());
        }

        recordset.setFilter(criterion);
        QCOMPARE(recordset.RecordCount(), int(numbers.size()));
        QCOMPARE(walk(recordset), numbers);
    });
}

void TestRecordset::textKeys_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("numbers");

    // With a sort on the number, the texts are compared character by character: "010" and "012"
    // come before "10", and "2" and "9" come last.
    QTest::newRow("sorted as texts") << "sort"
                                     << "[Nummer] Asc" << QStringList({"010", "012", "10", "12", "120", "2", "9"});
    QTest::newRow("filter on 10") << "filter"
                                  << "10" << QStringList({"10"});
    QTest::newRow("filter on 010") << "filter"
                                   << "010" << QStringList({"010"});
    QTest::newRow("find 010") << "find"
                              << "010" << QStringList({"010"});
    QTest::newRow("find 12") << "find"
                             << "12" << QStringList({"12"});
    QTest::newRow("client query for 12") << "client"
                                         << "12" << QStringList({"12"});
    QTest::newRow("server query for 12") << "server"
                                         << "12" << QStringList({"12"});
    QTest::newRow("server query for 012") << "server"
                                          << "012" << QStringList({"012"});
    // A where part on "0012" matches no row, because no stored number is that text.
    QTest::newRow("server query for 0012") << "server"
                                           << "0012" << QStringList();
}

void TestRecordset::textKeys()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QStringList, numbers);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), keyRows()), QString());
    guarded([&] {
        Query query = Query::table(QStringLiteral("tblCD"));
        // No location is given for the sort, filter and find operations, so the catalogue's
        // default is used; the query operations set it explicitly.
        std::optional<CursorLocation> location;
        if (operation == QLatin1String("client") || operation == QLatin1String("server")) {
            query = query.where(QStringLiteral("Nummer"), text);
            location = operation == QLatin1String("server") ? CursorLocation::Server : CursorLocation::Client;
        }
        dao::Recordset &recordset = m_catalogue->open(query, location);
        const Criterion equal = Criterion::matches(QStringLiteral("Nummer"), text);
        if (operation == QLatin1String("sort")) {
            recordset.setSort(text);
        } else if (operation == QLatin1String("filter")) {
            recordset.setFilter(equal);
        } else if (operation == QLatin1String("find")) {
            // Only the first match counts for a find, so the case ends here without counting rows.
            recordset.Find(equal);
            QCOMPARE(current(recordset), numbers.first());
            return;
        }
        QCOMPARE(recordset.RecordCount(), int(numbers.size()));
        QCOMPARE(walk(recordset), numbers);
    });
}

// The order the user sees holds: each sort orders the rows stably from the
// order before it, and a filter, a deletion or a requery keeps the order of
// the rows that stay. Items 1 to 3 are Pop, 4 Jazz; sorted on the title
// falling, then on the genre falling, they stand 3, 2, 1, 4.
void TestRecordset::orderInForceHolds_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("current"); // empty: none

    // Under the two sorts the rows stand 3, 2, 1, 4, with item 3 current. This is the starting
    // point every case's steps act on.
    QTest::newRow("the two sorts") << QStringList() << QStringList({"3", "2", "1", "4"}) << "3";
    QTest::newRow("a filter keeps the order of its rows")
        << QStringList({"filter Genre Pop"}) << QStringList({"3", "2", "1"}) << "3";
    QTest::newRow("a filter cleared") << QStringList({"filter Genre Pop", "clear filter"})
                                      << QStringList({"3", "2", "1", "4"}) << "3";
    // "delete at 1" deletes item 3, and item 2, which followed it, becomes current.
    QTest::newRow("a deletion: the row that followed is current")
        << QStringList({"delete at 1"}) << QStringList({"2", "1", "4"}) << "2";
    QTest::newRow("a deletion, then the requery")
        << QStringList({"delete at 1", "requery"}) << QStringList({"2", "1", "4"}) << "2";
    // Under the Pop filter place 2 is item 2, so clearing the filter leaves 3, 1, 4, and item 3 is
    // still current.
    QTest::newRow("a deletion under a filter, the filter cleared")
        << QStringList({"filter Genre Pop", "delete at 2", "clear filter"}) << QStringList({"3", "1", "4"}) << "3";
    QTest::newRow("two requeries") << QStringList({"requery", "requery"}) << QStringList({"3", "2", "1", "4"}) << "3";
    QTest::newRow("a requery that reads again")
        << QStringList({"run UPDATE tblCD SET Rek = 'A' WHERE Nummer = '1'", "requery", "requery"})
        << QStringList({"3", "2", "1", "4"}) << "3";
    // A row inserted outside the set shows only after the requery. The genre sort is applied
    // again, stably, over the rows held with the new one after them, so 5 (Pop) lands before 4
    // (Jazz).
    QTest::newRow("a row written elsewhere: after the rows held, then in the order in force")
        << QStringList({"run INSERT INTO tblCD (Nummer, Titel, Genre) VALUES ('5', 'Eva', 'Pop')", "requery"})
        << QStringList({"3", "2", "1", "5", "4"}) << "3";
    QTest::newRow("a row added here: at the end until the requery")
        << QStringList({"add 5 Eva Pop"}) << QStringList({"3", "2", "1", "4", "5"}) << "5";
    QTest::newRow("a row added here, then the requery")
        << QStringList({"add 5 Eva Pop", "requery"}) << QStringList({"3", "2", "1", "5", "4"}) << "3";
    // Bob (2) becomes Jazz. At the requery the genre sort runs stably over the order before it, 3,
    // 2, 1, 4: Pop keeps 3, 1 and Jazz keeps 2, 4, giving 3, 1, 2, 4.
    QTest::newRow("a value rewritten here moves at the requery")
        << QStringList({"set Genre Jazz at 2", "requery"}) << QStringList({"3", "1", "2", "4"}) << "3";
    QTest::newRow("a third sort from the order before it")
        << QStringList({"sort [Auteur] Asc"}) << QStringList({"3", "2", "1", "4"}) << "3";
    // The step "sort " has an empty rest, so the key is empty and the table order returns, with
    // item 3 still current.
    QTest::newRow("no key: table order") << QStringList({"sort "}) << QStringList({"1", "2", "3", "4"}) << "3";
}

void TestRecordset::orderInForceHolds()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    QFETCH(QString, current);

    guarded([&] {
        for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
            // The table is refilled before each location, because the steps of the client pass
            // write to the file and the server pass must start from the same four rows.
            QCOMPARE(m_catalogue->refill(QStringLiteral("tblCD"),
                                         {item("1", "Anna", {}, "Pop"), item("2", "Bob", {}, "Pop"),
                                          item("3", "Cor", {}, "Pop"), item("4", "Dirk", {}, "Jazz")}),
                     QString());
            dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"), location);
            recordset.setSort(QStringLiteral("[Titel] Desc"));
            recordset.setSort(QStringLiteral("[Genre] Desc"));
            // The cursor is put on the first row of the sorted order, item 3, before the steps
            // run.
            recordset.MoveFirst();

            runSteps(recordset, *m_catalogue, steps);

            QCOMPARE(byPlace(recordset), order);
            // current is read before the walk, which leaves the set at EOF. ::current names the
            // helper, since the fetched QString called current hides it here.
            QCOMPARE(recordset.EndOfFile() ? QString() : ::current(recordset), current);
            QCOMPARE(walk(recordset), order);
        }
    });
}

// A text column sorts as dates when every text of it that is not empty
// reads as a date: decided on every row held when the sort is chosen,
// whatever the filter, and kept while that sort is in force. As texts the
// entry dates below stand 2, 4, 1, 3 ("mint" last); as dates 4, 2, 1.
void TestRecordset::datesDecidedOnTheWholeColumn_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");

    // As texts, "16/12/2025" (2), "20/03/2024" (4), "5/01/2026" (1) and "mint" (3) sort by their
    // first characters. Without "mint", the dates sort as 2024 (4), 2025 (2), 2026 (1).
    const QString sort = QStringLiteral("sort [InvoerDatum] Asc");
    const QString pop = QStringLiteral("filter Genre Pop");
    QTest::newRow("sorted as texts") << QStringList({sort}) << QStringList({"2", "4", "1", "3"});
    // Whatever the filter hides, the choice between dates and texts is made on all rows held, so
    // hiding "mint" (item 3, Jazz) still leaves the rows sorted as texts.
    QTest::newRow("sorted, then filtered without the text") << QStringList({sort, pop}) << QStringList({"2", "4", "1"});
    QTest::newRow("filtered without the text, then sorted") << QStringList({pop, sort}) << QStringList({"2", "4", "1"});
    // The fourth row in text order is item 3 "mint". Deleting it and requerying keeps the texts
    // order, while setting the same sort again decides anew and sorts as dates.
    QTest::newRow("sorted, then the text deleted")
        << QStringList({sort, "delete at 4", "requery"}) << QStringList({"2", "4", "1"});
    QTest::newRow("the text deleted elsewhere: the order chosen holds")
        << QStringList({sort, "run DELETE FROM tblCD WHERE Nummer = '3'", "requery"}) << QStringList({"2", "4", "1"});
    QTest::newRow("the text deleted, then sorted again")
        << QStringList({sort, "delete at 4", sort}) << QStringList({"4", "2", "1"});
    // Without a sort, place 3 is item 3, so the sort that follows sees only dates.
    QTest::newRow("sorted as dates") << QStringList({"delete at 3", sort}) << QStringList({"4", "2", "1"});
    // After 'mint' is written into item 2 and the set requeried, it holds a text that does not
    // read as a date. The rows go back to text order: "20/03/2024" (4), "5/01/2026" (1), "mint"
    // (2).
    QTest::newRow("a text written elsewhere into the dates: as texts")
        << QStringList({"delete at 3", sort, "run UPDATE tblCD SET InvoerDatum = 'mint' WHERE Nummer = '2'", "requery"})
        << QStringList({"4", "1", "2"});
}

void TestRecordset::datesDecidedOnTheWholeColumn()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);

    guarded([&] {
        for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
            QCOMPARE(m_catalogue->refill(QStringLiteral("tblCD"), {item("1", "Anna", {}, "Pop", {}, "5/01/2026"),
                                                                   item("2", "Bob", {}, "Pop", {}, "16/12/2025"),
                                                                   item("3", "Cor", {}, "Jazz", {}, "mint"),
                                                                   item("4", "Dirk", {}, "Pop", {}, "20/03/2024")}),
                     QString());
            dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"), location);

            runSteps(recordset, *m_catalogue, steps);

            QCOMPARE(byPlace(recordset), order);
        }
    });
}

// A typed text that reads as a date in the short form finds the stored
// dates of that day, with or without the leading zeros, in a find and a
// filter alike; any other typed text only where a stored text holds it.
void TestRecordset::dateTypedInEitherShortForm_data()
{
    // Each row gives the typed criterion text, the text stored in the third row, and whether that
    // row must be found.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("found");

    QTest::newRow("the hint's form, the stored form") << "03/02/2023"
                                                      << "3/02/2023" << true;
    QTest::newRow("the stored form, the hint's form") << "3/02/2023"
                                                      << "03/02/2023" << true;
    QTest::newRow("a month of one digit") << "3/2/2023"
                                          << "3/02/2023" << true;
    QTest::newRow("both of one digit") << "3/2/2023"
                                       << "03/2/2023" << true;
    QTest::newRow("blanks around the typed date") << " 03/02/2023 "
                                                  << "3/02/2023" << true;
    QTest::newRow("another day") << "03/02/2023"
                                 << "13/02/2023" << false;
    QTest::newRow("another month") << "3/02/2023"
                                   << "3/12/2023" << false;
    QTest::newRow("another year") << "03/02/2023"
                                  << "3/02/2024" << false;
    // "02/2023" is no full date, so it is matched as a text, and "3/02/2023" holds it.
    QTest::newRow("part of a date, as a text") << "02/2023"
                                               << "3/02/2023" << true;
    QTest::newRow("a stored text holding the typed date") << "03/02/2023"
                                                          << "op 03/02/2023 gekocht" << true;
    // Inside a longer stored text the typed date is only looked for as it is written, so "op
    // 3/02/2023 gekocht" does not hold "03/02/2023".
    QTest::newRow("a stored text holding the date otherwise written") << "03/02/2023"
                                                                      << "op 3/02/2023 gekocht" << false;
    // 31 February reads as no date, so it is compared as a text and finds only the same text.
    QTest::newRow("a day that does not exist is a text") << "31/02/2023"
                                                         << "31/02/2023" << true;
    QTest::newRow("a day that does not exist finds no other") << "31/02/2023"
                                                              << "3/03/2023" << false;
    // A two-digit year does not read as a short date, and as a text "03/02/23" is not part of
    // "3/02/2023".
    QTest::newRow("a year of two digits is no short date") << "03/02/23"
                                                           << "3/02/2023" << false;
}

void TestRecordset::dateTypedInEitherShortForm()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, found);

    // Row 1 holds another date and row 2 a null date, so only row 3, with the stored text, can
    // match.
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"),
                               {item("1", "Anna", {}, {}, {}, "1/01/2000"), item("2", "Bob", {}, {}, {}, {}),
                                item("3", "Cor", {}, {}, {}, stored)}),
             QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"));
        const Criterion criterion = Criterion::contains(QStringLiteral("InvoerDatum"), typed);

        // Find from the first row and the filter must both find row 3 alone, or nothing.
        recordset.Find(criterion);
        QCOMPARE(recordset.EndOfFile() ? QString() : current(recordset), found ? QStringLiteral("3") : QString());

        recordset.setFilter(criterion);
        QCOMPARE(walk(recordset), found ? QStringList({"3"}) : QStringList());
    });
}

void TestRecordset::filterErrorsChangeNothing_data()
{
    QTest::addColumn<Criterion>("criterion");
    QTest::addColumn<int>("error");

    // The same kinds of mistake raise different codes here than in Find, so the expected codes in
    // findErrorsChangeNothing_data are not the same.
    QTest::newRow("unknown column") << Criterion::contains(QStringLiteral("Uitgever"), QStringLiteral("x")) << 3001;
    QTest::newRow("pattern on the price")
        << Criterion::contains(QStringLiteral("Prijs"), QStringLiteral("12")) << -2147217825;
    QTest::newRow("price of letters") << Criterion::matches(QStringLiteral("Prijs"), QStringLiteral("abc")) << 13;
    QTest::newRow("date that is none") << Criterion::onDate(QStringLiteral("InvoerDatum"), QStringLiteral("geen datum"))
                                       << 13;
}

void TestRecordset::filterErrorsChangeNothing()
{
    QFETCH(Criterion, criterion);
    QFETCH(int, error);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        // The lower-case "roman" filter keeps items 1, 3, 4, 5 and 7. MoveNext therefore stands on
        // item 3, the second row seen.
        const Criterion novels = Criterion::contains(QStringLiteral("Genre"), QStringLiteral("roman"));
        recordset.setFilter(novels);
        recordset.MoveNext();
        QCOMPARE(current(recordset), QStringLiteral("3"));

        // A refused filter leaves the set as it was: the earlier filter, its five rows, and the
        // current row all stay.
        QCOMPARE(daoErrorOf([&] { recordset.setFilter(criterion); }), error);
        QCOMPARE(recordset.filter(), std::optional<Criterion>(novels));
        QCOMPARE(recordset.RecordCount(), 5);
        QCOMPARE(current(recordset), QStringLiteral("3"));
    });
}

void TestRecordset::findErrorsChangeNothing_data()
{
    QTest::addColumn<Criterion>("criterion");
    QTest::addColumn<int>("error");

    QTest::newRow("unknown column") << Criterion::matches(QStringLiteral("Uitgever"), QStringLiteral("x")) << 3265;
    QTest::newRow("pattern on the price")
        << Criterion::contains(QStringLiteral("Prijs"), QStringLiteral("12")) << -2147217881;
    QTest::newRow("price of letters") << Criterion::matches(QStringLiteral("Prijs"), QStringLiteral("abc")) << 13;
}

void TestRecordset::findErrorsChangeNothing()
{
    QFETCH(Criterion, criterion);
    QFETCH(int, error);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        // Place 2 in table order is item 2. A refused Find must neither move the set nor leave it
        // at EOF.
        recordset.setAbsolutePosition(2);
        QCOMPARE(daoErrorOf([&] { recordset.Find(criterion); }), error);
        QCOMPARE(recordset.AbsolutePosition(), 2);
        QCOMPARE(current(recordset), QStringLiteral("2"));
    });
}

void TestRecordset::sortErrorsChangeNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("error");

    // A key needs its column in brackets and a direction of Asc or Desc. A well-formed key on an
    // unknown column raises a different code.
    QTest::newRow("no brackets") << "Titel Asc" << 3001;
    QTest::newRow("unknown direction") << "[Titel] Omhoog" << 3001;
    QTest::newRow("unknown column") << "[Uitgever] Asc" << 3265;
}

void TestRecordset::sortErrorsChangeNothing()
{
    QFETCH(QString, key);
    QFETCH(int, error);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        // Under the price sort, place 3 is item 8 (price 20000). A refused key must keep the sort,
        // the current row and the order.
        recordset.setSort(QStringLiteral("[Prijs] Asc"));
        recordset.setAbsolutePosition(3);
        QCOMPARE(current(recordset), QStringLiteral("8"));

        QCOMPARE(daoErrorOf([&] { recordset.setSort(key); }), error);
        QCOMPARE(recordset.Sort(), QStringLiteral("[Prijs] Asc"));
        QCOMPARE(current(recordset), QStringLiteral("8"));
        QCOMPARE(byPlace(recordset), QStringList({"4", "7", "8", "5", "2", "1", "3", "6"}));
    });
}

// tblBoeken has 17 columns, numbered from 0. Lookup by name is per table: "Case" is index 18 of
// tblCD's 19 columns and is -1 in tblBoeken.
void TestRecordset::fields()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), {Row{{"Nummer", "1"}, {"Titel", "Blue"}, {"Case", "Digipak"}}}),
             QString());
    guarded([&] {
        dao::Recordset &books = m_catalogue->open(QStringLiteral("tblBoeken"));
        QCOMPARE(books.FieldCount(), 17);
        QCOMPARE(books.Fields(0).Name(), QStringLiteral("Nummer"));
        QCOMPARE(books.Fields(8).Name(), QStringLiteral("Prijs"));
        QCOMPARE(books.Fields(13).Name(), QStringLiteral("Foto"));
        QCOMPARE(books.Fields(16).Name(), QStringLiteral("Aard"));
        QCOMPARE(books.Fields(0).Type(), dao::FieldType::Text);
        QCOMPARE(books.Fields(8).Type(), dao::FieldType::Currency);
        QCOMPARE(books.Fields(13).Type(), dao::FieldType::Binary);
        QCOMPARE(books.columnIndex(QStringLiteral("InvoerDatum")), 12);
        QCOMPARE(books.columnIndex(QStringLiteral("Case")), -1);

        // By name, letter case aside; by position the same column.
        QCOMPARE(books.Fields(QStringLiteral("tItEl")).Text(), QStringLiteral("De avonden"));
        QCOMPARE(books.Fields(1).Text(), QStringLiteral("De avonden"));
        QCOMPARE(books.Fields(QStringLiteral("Titel")).position(), 1);

        QCOMPARE(daoErrorOf([&] { books.Fields(QStringLiteral("Uitgever")).Value(); }), 3265);
        // With 17 columns the valid positions are 0 to 16, so 17 and -1 raise the same code as an
        // unknown name.
        QCOMPARE(daoErrorOf([&] { books.Fields(17).Value(); }), 3265);
        QCOMPARE(daoErrorOf([&] { books.Fields(-1).Value(); }), 3265);
        QCOMPARE(daoErrorOf([&] { books.Fields(QStringLiteral("Case")).Value(); }), 3265);

        // A price is an exact amount, shown as the locale writes it.
        const QVariant amount = books.Fields(QStringLiteral("Prijs")).Value();
        // A price comes back as a Currency holding 125000 units, and Text writes it with a decimal
        // comma as "12,5".
        QCOMPARE(amount.metaType(), QMetaType::fromType<dao::Currency>());
        QCOMPARE(amount.value<dao::Currency>().units(), qint64(125000));
        QCOMPARE(books.Fields(QStringLiteral("Prijs")).Text(), QStringLiteral("12,5"));

        dao::Recordset &records = m_catalogue->open(QStringLiteral("tblCD"));
        QCOMPARE(records.FieldCount(), 19);
        QCOMPARE(records.Fields(18).Name(), QStringLiteral("Case"));
        QCOMPARE(records.Fields(QStringLiteral("case")).Text(), QStringLiteral("Digipak"));
    });
}

// The texts of a table read back as stored, whatever their sizes: many that
// fill the store's room piece by piece, and ones around and beyond a mebibyte.
void TestRecordset::textsOfEverySize()
{
    QList<QString> texts;
    // The sizes surround 1 << 20 = 1048576 characters. Each text repeats one letter picked by its
    // size: 10000 % 26 = 16 gives 'q', and size 0 gives the empty text.
    for (const int size : {0, 10000, 1, (1 << 20) - 2, 1, (1 << 20) - 1, 1 << 20, (1 << 20) + 5, 3})
        texts << QString(size, QLatin1Char('a' + size % 26));
    // 3000 more texts repeat "i é " between 1 and 97 times. Since é takes two bytes in UTF-8, the
    // byte size that sizeAt reports is larger than the number of characters.
    for (int i = 0; i < 3000; ++i)
        texts << QStringLiteral("%1 é ").arg(i).repeated(1 + i % 97);
    guarded([&] {
        dao::sqlite::Database db = dao::sqlite::Database::openExisting(m_catalogue->catalogueFile());
        // The table is made and filled straight through SQLite, outside the record set classes.
        // BEGIN is opened in the same exec so that all 3009 inserts are committed together.
        db.exec(QStringLiteral("CREATE TABLE tblTeksten (Tekst TEXT); BEGIN"));
        dao::sqlite::Statement insert(db, QStringLiteral("INSERT INTO tblTeksten (Tekst) VALUES (?1)"));
        for (const QString &text : texts) {
            insert.bindText(1, text);
            insert.step();
            // reset lets the same prepared insert take the next bound text.
            insert.reset();
        }
        db.exec(QStringLiteral("COMMIT"));
    });
    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        guarded([&] {
            dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblTeksten"), location);
            QCOMPARE(recordset.RecordCount(), int(texts.size()));
            for (int row = 0; row < recordset.RecordCount(); ++row) {
                // Rows come back in the order they were inserted, so row i must equal texts[i] in
                // content and in UTF-8 byte size.
                QCOMPARE(recordset.valueAt(row, 0).toString(), texts[row]);
                QCOMPARE(recordset.sizeAt(row, 0), qint64(texts[row].toUtf8().size()));
            }
        });
    }
}

void TestRecordset::nullAgainstEmptyText()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));

        // At place 4 (item 4), a null column is IsNull, has an invalid Value, and raises on Text.
        recordset.setAbsolutePosition(4); // no price, no date, no photo
        for (const char *name : {"InvoerDatum", "Prijs", "Foto"}) {
            const dao::Field field = recordset.Fields(QString::fromLatin1(name));
            QVERIFY2(field.IsNull(), name);
            QVERIFY2(!field.Value().isValid(), name);
            QCOMPARE(daoErrorOf([&] { field.Text(); }), 94);
        }
        // A null binary column has size 0 and yields no bytes. valueAt counts rows from 0 and
        // column 12 is InvoerDatum, so (3, 12) is the same null date.
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).ActualSize(), qint64(0));
        QCOMPARE(recordset.Fields(QStringLiteral("Foto")).GetChunk(1024), QByteArray());
        QVERIFY(!recordset.valueAt(3, 12).isValid());

        // Item 6 stores an empty entry date. It is not null: its Value is a valid empty QString
        // and its Text is empty.
        recordset.setAbsolutePosition(6); // an empty entry date
        const dao::Field empty = recordset.Fields(QStringLiteral("InvoerDatum"));
        QVERIFY(!empty.IsNull());
        QVERIFY(empty.Value().isValid());
        QCOMPARE(empty.Value().metaType(), QMetaType::fromType<QString>());
        QCOMPARE(empty.Value().toString(), QString());
        QCOMPARE(empty.Text(), QString());
        QVERIFY(recordset.valueAt(5, 12).isValid());
    });
}

void TestRecordset::serverSideRows_data()
{
    QTest::addColumn<QString>("nummer"); // empty: the whole table
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("whole table") << "" << QStringList({"9", "10", "010", "2", "12", "120", "012"})
                                 << QStringList({"Negen", "Tien", "Nul tien", "Twee", "Twaalf", "Honderdtwintig",
                                                 "Nul twaalf"});
    QTest::newRow("the row of 12") << "12" << QStringList({"12"}) << QStringList({"Twaalf"});
    QTest::newRow("the row of 010") << "010" << QStringList({"010"}) << QStringList({"Nul tien"});
}

void TestRecordset::serverSideRows()
{
    QFETCH(QString, nummer);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, titles);

    // tblBoeken is filled with keyRows() here. A server-side where on "12" must return only that
    // row and not "012" or "120".
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), keyRows()), QString());
    guarded([&] {
        Query query = Query::table(QStringLiteral("tblBoeken"));
        if (!nummer.isEmpty())
            query = query.where(QStringLiteral("Nummer"), nummer);
        dao::Recordset &recordset = m_catalogue->open(query, CursorLocation::Server);
        QCOMPARE(recordset.cursorLocation(), CursorLocation::Server);
        QCOMPARE(recordset.RecordCount(), int(numbers.size()));
        QCOMPARE(current(recordset), numbers.first());
        QCOMPARE(current(recordset, QStringLiteral("Titel")), titles.first());
        QCOMPARE(byPlace(recordset, QStringLiteral("Titel")), titles);
        QCOMPARE(walk(recordset), numbers);
        recordset.MoveLast();
        // Column 1 is Titel, so after MoveLast it holds the last title listed, and the place
        // equals the row count.
        QCOMPARE(recordset.Fields(1).Text(), titles.last());
        QCOMPARE(recordset.AbsolutePosition(), int(numbers.size()));
    });
}

void TestRecordset::settingsRowByNumber()
{
    guarded([&] {
        // The new catalogue is expected to hold exactly one settings row, numbered 1, matched here
        // with an integer key. Its Logo is 1, its column 9 LaatsteNummerBoeken is 0, and
        // Afbeelding is null.
        const Query settingsRow = Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1);
        dao::Recordset &settings = m_catalogue->open(settingsRow, CursorLocation::Server);
        QCOMPARE(settings.RecordCount(), 1);
        QCOMPARE(settings.FieldCount(), 17);
        QCOMPARE(settings.Fields(QStringLiteral("Logo")).Value().toInt(), 1);
        QCOMPARE(settings.Fields(9).Name(), QStringLiteral("LaatsteNummerBoeken"));
        QCOMPARE(settings.Fields(9).Value().toInt(), 0);
        QVERIFY(settings.Fields(QStringLiteral("Afbeelding")).IsNull());

        // With no row numbered 2, the set is at BOF and EOF at once.
        const Query noRow = Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 2);
        dao::Recordset &none = m_catalogue->open(noRow, CursorLocation::Server);
        QVERIFY(none.BOF() && none.EndOfFile());
    });
}

void TestRecordset::requeryKeepsFilterAndSort()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &list = m_catalogue->open(QStringLiteral("tblBoeken"));
        const Criterion byReve = Criterion::matches(QStringLiteral("Auteur"), QStringLiteral("Reve"));
        // Reve wrote items 1, 4 and 6. In falling title order they stand 4 (Zee), 1 (De avonden),
        // 6 (Achter glas).
        list.setFilter(byReve);
        list.setSort(QStringLiteral("[Titel] Desc"));
        QCOMPARE(byPlace(list), QStringList({"4", "1", "6"}));

        // Another record set on the same connection adds a row and deletes one.
        {
            // Both writers share the list's connection: one adds item 9 by Reve and the other
            // deletes item 4. The list sees neither until it requeries.
            dao::Connection &connection = m_catalogue->connection();
            dao::Recordset writer;
            writer.setCursorLocation(CursorLocation::Server);
            writer.Open(Query::table(QStringLiteral("tblBoeken")), connection);
            writer.AddNew();
            writer.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("9"));
            writer.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Nooit meer slapen"));
            writer.Fields(QStringLiteral("Auteur")).setValue(QStringLiteral("Reve"));
            writer.Update();
            dao::Recordset gone;
            gone.setCursorLocation(CursorLocation::Server);
            gone.Open(Query::table(QStringLiteral("tblBoeken")).where(QStringLiteral("Nummer"), QStringLiteral("4")),
                      connection);
            gone.Delete();
        }

        // The set is moved to its last row first, to show that Requery brings it back to place 1.
        // Filter and sort survive, so 9 "Nooit meer slapen" takes the place of 4.
        list.MoveLast();
        list.Requery();
        QCOMPARE(list.Sort(), QStringLiteral("[Titel] Desc"));
        QCOMPARE(list.filter(), std::optional<Criterion>(byReve));
        QCOMPARE(list.AbsolutePosition(), 1);
        QCOMPARE(byPlace(list), QStringList({"9", "1", "6"}));
        QCOMPARE(walk(list), QStringList({"9", "1", "6"}));
        list.clearFilter();
        // Eight books, minus item 4 and plus item 9, leave eight rows once the filter is cleared.
        QCOMPARE(list.RecordCount(), 8);
    });
}

// Requery reads the rows again whenever the file may hold others than those
// read, also when the record set itself wrote since: a write elsewhere before
// its own is not lost.
void TestRecordset::requeryShowsWritesElsewhere_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("elsewhere");
    // Each of the three ways of writing elsewhere is tried for both cursor locations.
    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        const char *side = location == CursorLocation::Client ? "client" : "server";
        for (const char *elsewhere : {"another record set", "a statement on the connection", "another connection"})
            QTest::addRow("%s, %s", side, elsewhere) << int(location) << QString::fromLatin1(elsewhere);
    }
}

void TestRecordset::requeryShowsWritesElsewhere()
{
    QFETCH(int, location);
    QFETCH(QString, elsewhere);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), keyRows()), QString());
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"), CursorLocation(location));
        const auto add = [](dao::Recordset &to, const QString &nummer) {
            to.AddNew();
            to.Fields(QStringLiteral("Nummer")).setValue(nummer);
            to.Update();
        };

        if (elsewhere == QLatin1String("another record set")) {
            add(m_catalogue->open(QStringLiteral("tblCD")), QStringLiteral("70"));
        } else if (elsewhere == QLatin1String("a statement on the connection")) {
            // A statement run on the connection's own database handle goes past every record set.
            dao::sqlite::Statement(connection.database(), QStringLiteral("INSERT INTO tblCD (Nummer) VALUES ('70')"))
                .step();
        } else {
            QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), {{{QStringLiteral("Nummer"), QStringLiteral("70")}}}),
                     QString());
        }
        // Its own writes, in a transaction with a write to another table.
        connection.BeginTrans();
        add(recordset, QStringLiteral("71"));
        dao::Recordset &settings =
            m_catalogue->open(Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1));
        settings.Fields(QStringLiteral("LaatsteNummerCD")).setValue(71);
        settings.Update();
        connection.CommitTrans();
        // Before Requery the set holds its 7 rows read plus its own 71, not the 70 written
        // elsewhere.
        QCOMPARE(recordset.RecordCount(), 8);

        recordset.Requery();
        // Requery must read the file again although the set wrote since, so 70 shows up before 71
        // in table order.
        QCOMPARE(walk(recordset), QStringList({"9", "10", "010", "2", "12", "120", "012", "70", "71"}));
    });
}

// A find on the number, which the file's index answers, still keeps to the
// rows seen, in their order, from the current row on, as the rows were read.
void TestRecordset::findByNumberKeepsToTheRowsSeen_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("before"); // what happens before the find
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("found"); // the Nummer found, or <EOF>

    for (const CursorLocation location : {CursorLocation::Client, CursorLocation::Server}) {
        const char *side = location == CursorLocation::Client ? "client" : "server";
        // The number is matched as a text: "10" finds "10" and not "010", and "0010" finds no row.
        QTest::addRow("%s, from the first row", side) << int(location) << ""
                                                      << "010"
                                                      << "010";
        QTest::addRow("%s, 10 is not 010", side) << int(location) << ""
                                                 << "10"
                                                 << "10";
        QTest::addRow("%s, no such number", side) << int(location) << ""
                                                  << "0010"
                                                  << "<EOF>";
        QTest::addRow("%s, on the row itself", side) << int(location) << "stand on 010"
                                                     << "010"
                                                     << "010";
        QTest::addRow("%s, past it in the order", side) << int(location) << "sort, past 010"
                                                        << "010"
                                                        << "<EOF>";
        QTest::addRow("%s, filtered out", side) << int(location) << "filter"
                                                << "010"
                                                << "<EOF>";
        QTest::addRow("%s, deleted", side) << int(location) << "delete 010"
                                           << "010"
                                           << "<EOF>";
        QTest::addRow("%s, written since", side) << int(location) << "written"
                                                 << "010"
                                                 << "010";
    }
    // A client-side set holds its rows as read until Requery.
    QTest::addRow("client, renumbered elsewhere") << int(CursorLocation::Client) << "renumbered"
                                                  << "010"
                                                  << "010";
}

void TestRecordset::findByNumberKeepsToTheRowsSeen()
{
    QFETCH(int, location);
    QFETCH(QString, before);
    QFETCH(QString, number);
    QFETCH(QString, found);

    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), keyRows()), QString());
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), keyRows()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"), CursorLocation(location));
        const Criterion onNumber = Criterion::matches(QStringLiteral("Nummer"), number);
        if (before == QLatin1String("stand on 010")) {
            // In table order, place 3 is "010". A find on the current row must land on that row
            // itself.
            recordset.setAbsolutePosition(3);
        } else if (before == QLatin1String("sort, past 010")) {
            recordset.setSort(QStringLiteral("[Titel] Asc")); // "Nul tien" is fourth of seven
            // Place 5 under the rising title sort lies past "Nul tien", and a find searches only
            // forwards, so it reaches EOF.
            recordset.setAbsolutePosition(5);
        } else if (before == QLatin1String("filter")) {
            // "Nul tien" has no "w", so the filter hides it and the find reaches EOF.
            recordset.setFilter(Criterion::contains(QStringLiteral("Titel"), QStringLiteral("w")));
            QCOMPARE(recordset.RecordCount(), 4); // Twee, Twaalf, Honderdtwintig, Nul twaalf
        } else if (before == QLatin1String("delete 010")) {
            recordset.setAbsolutePosition(3);
            recordset.Delete();
            recordset.MoveFirst();
        } else if (before == QLatin1String("written")) {
            recordset.setAbsolutePosition(3);
            // The title of "010" is rewritten through the set. The find must then return the row
            // with its new title.
            recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Herschreven"));
            recordset.Update();
            recordset.MoveFirst();
        } else if (before == QLatin1String("renumbered")) {
            // A separate SQLite connection renumbers the row in the file, which only the client
            // case, holding its rows as read, may ignore.
            dao::sqlite::Database other = dao::sqlite::Database::openExisting(m_catalogue->catalogueFile());
            other.exec(QStringLiteral("UPDATE tblCD SET Nummer = '0100' WHERE Nummer = '010'"));
        }
        recordset.Find(onNumber);
        QCOMPARE(recordset.EndOfFile() ? QStringLiteral("<EOF>") : current(recordset), found);
        // A row found must also carry the matching title, to show that the whole row was found and
        // not only its number.
        if (!recordset.EndOfFile())
            QCOMPARE(recordset.Fields(QStringLiteral("Titel")).Value().toString(),
                     before == QLatin1String("written") ? QStringLiteral("Herschreven")
                                                        : QString::fromUtf8(number == "010" ? "Nul tien" : "Tien"));
    });
}

void TestRecordset::generatedItems()
{
    testsupport::ItemOptions options;
    // A photo share of 0.1 over 50 items gives five rows whose column 13 holds 3000 bytes; every
    // other row has size 0 there.
    options.count = 50;
    options.photoShare = 0.1;
    options.photoBytes = 3000;
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), options), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblCD"));
        QCOMPARE(recordset.RecordCount(), 50);
        QList<qint64> sizes;
        for (int row = 0; row < recordset.RecordCount(); ++row) {
            if (recordset.sizeAt(row, 13) > 0)
                sizes << recordset.sizeAt(row, 13);
        }
        QCOMPARE(sizes, QList<qint64>(5, 3000));
        recordset.MoveLast();
        // Generated items are numbered in order, so the last row is item 50.
        QCOMPARE(current(recordset), QStringLiteral("50"));
        QVERIFY(!recordset.Fields(QStringLiteral("Case")).IsNull());
        QVERIFY(!recordset.Fields(QStringLiteral("Ontlener")).IsNull()); // empty, not null, as the save writes it
        QCOMPARE(recordset.Fields(QStringLiteral("Prijs")).Type(), dao::FieldType::Currency);
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        const QStringList titles = byPlace(recordset, QStringLiteral("Titel"));
        QCOMPARE(titles.size(), 50);
        // Under the rising title sort, the first title must not come after the last when letter
        // case is ignored.
        QVERIFY(titles.first().compare(titles.last(), Qt::CaseInsensitive) <= 0);
    });
}

void TestRecordset::notifications()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), books()), QString());
    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        QSignalSpy moved(&recordset, &dao::Recordset::currentChanged);
        QSignalSpy reset(&recordset, &dao::Recordset::rowsReset);

        // Moving from row 0 emits currentChanged once, with the new index 1.
        recordset.MoveNext();
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.takeFirst().at(0).toInt(), 1);
        // MoveLast and the MoveNext to EOF each emit once, and the last emission carries -1. No
        // move emits rowsReset.
        recordset.MoveLast();
        recordset.MoveNext();
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.takeLast().at(0).toInt(), -1);
        QCOMPARE(reset.count(), 0);

        // setFilter, setSort and Requery each emit rowsReset once.
        recordset.setFilter(Criterion::contains(QStringLiteral("Genre"), QStringLiteral("roman")));
        QCOMPARE(reset.count(), 1);
        recordset.setSort(QStringLiteral("[Titel] Asc"));
        QCOMPARE(reset.count(), 2);
        recordset.Requery();
        QCOMPARE(reset.count(), 3);
    });
}

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
