// The grid's model over a record set: it stays a sound model through every
// change of the rows, shows what the record set holds in its filter and order,
// writes values as the locale does, and answers a photo from its stored size.

#include "browse/RecordsetModel.h"
#include "platform/dao/Currency.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using browse::RecordsetModel;
using dao::Criterion;
using dao::CursorLocation;
using dao::Query;
using testsupport::guarded;
using testsupport::Row;

namespace {

// The books table, used by most of the tests.
const QString Boeken = QStringLiteral("tblBoeken");

QString cell(const RecordsetModel &model, int row, int column)
{
    // Uses the display role, since no role is given.
    return model.data(model.index(row, column)).toString();
}

// Every cell of the model, row by row.
QList<QStringList> modelCells(const RecordsetModel &model)
{
    // Reads cells only through the model's data, row by row, so the record set's current row is
    // not touched.
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < model.columnCount(); ++column)
            values << cell(model, row, column);
        rows << values;
    }
    return rows;
}

// What the grid should show, read the other way: by walking the record set
// from its first row and asking each field for its text. Leaves it at EOF.
QList<QStringList> walkedCells(dao::Recordset &recordset)
{
    QList<QStringList> rows;
    // On an empty record set, MoveFirst is never called and no rows come back.
    if (recordset.RecordCount() == 0)
        return rows;
    for (recordset.MoveFirst(); !recordset.EndOfFile(); recordset.MoveNext()) {
        QStringList values;
        for (int column = 0; column < recordset.FieldCount(); ++column) {
            dao::Field field = recordset.Fields(column);
            // A binary field is compared by size only. Any stored bytes show as the model's photo
            // text, and none as an empty cell.
            if (field.Type() == dao::FieldType::Binary)
                values << (field.ActualSize() > 0 ? RecordsetModel::photoText() : QString());
            else
                values << (field.IsNull() ? QString() : field.Text());
        }
        rows << values;
    }
    return rows;
}

} // namespace

class TestRecordsetModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheRecordset_data();
    void followsTheRecordset();
    void headers_data();
    void headers();
    void displayTexts_data();
    void displayTexts();
    void photoFromStoredSizeOnly();
    void readOnlyAndLeavesTheCurrentRow();
    void recordsetGoneOrReplaced();

private:
    QString catalogue() const { return m_catalogue->catalogueFile(); }

    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

void TestRecordsetModel::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
}

void TestRecordsetModel::cleanup()
{
    m_catalogue.reset();
    QLocale::setDefault(QLocale(QStringLiteral("nl_BE")));
}

void TestRecordsetModel::followsTheRecordset_data()
{
    QTest::addColumn<int>("location");
    QTest::newRow("client") << int(CursorLocation::Client);
    QTest::newRow("server") << int(CursorLocation::Server);
}

// Through filter, order, requery, an added, a deleted and a changed row the
// model stays sound (the tester fails the test otherwise), resets on every
// change of the rows as a whole, signals a changed row as that row only, and
// shows every cell as the record set holds it.
void TestRecordsetModel::followsTheRecordset()
{
    QFETCH(int, location);
    testsupport::ItemOptions options;
    // 40 books, a quarter of them with a photo of 2048 bytes.
    options.count = 40;
    options.photoShare = 0.25;
    options.photoBytes = 2048;
    // fill returns an error text, which is empty on success.
    QCOMPARE(m_catalogue->fill(Boeken, options), QString());

    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Boeken, CursorLocation(location));

        RecordsetModel model(&recordset);
        // The tester checks the model's consistency after every change and fails the test through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Column numbers come from the record set, so the checks do not rest on the column order.
        const int titel = recordset.columnIndex(QStringLiteral("Titel"));
        const int nummer = recordset.columnIndex(QStringLiteral("Nummer"));

        QCOMPARE(model.rowCount(), 40);
        // tblBoeken has 17 columns.
        QCOMPARE(model.columnCount(), 17);
        QCOMPARE(modelCells(model), walkedCells(recordset));
        // Items are filled in number order, so the first row's Nummer is "1".
        QCOMPARE(modelCells(model).at(0).at(nummer), QStringLiteral("1"));

        // Runs after a change of the rows as a whole. It expects exactly one reset and no
        // dataChanged so far, then compares the row count and every cell with a walk of the record
        // set. Only the reset spy is cleared, so changed must stay empty until the edit at the
        // end.
        const auto checkReset = [&](const char *step, int rows) {
            QVERIFY2(reset.count() == 1, step);
            QVERIFY2(changed.isEmpty(), step);
            reset.clear();
            QCOMPARE(model.rowCount(), rows);
            QCOMPARE(modelCells(model), walkedCells(recordset));
        };

        // The filter must keep some books but not all, so the count check shows that it took
        // effect.
        recordset.setFilter(Criterion::contains(QStringLiteral("Genre"), QStringLiteral("roman")));
        const int romans = recordset.RecordCount();
        QVERIFY(romans > 0 && romans < 40);
        checkReset("filter", romans);

        recordset.setSort(QStringLiteral("[Titel] Desc"));
        checkReset("sort", romans);
        const QStringList sortedTitles = [&] {
            QStringList titles;
            for (int row = 0; row < model.rowCount(); ++row)
                titles << cell(model, row, titel);
            return titles;
        }();
        // In descending order the first title sorts after the last, compared without case.
        QVERIFY(sortedTitles.first().compare(sortedTitles.last(), Qt::CaseInsensitive) > 0);

        recordset.clearFilter();
        checkReset("filter off", 40);

        recordset.Requery();
        checkReset("requery", 40);

        // AddNew and setting fields leave the model alone; only Update brings the new row in.
        recordset.AddNew();
        recordset.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("500"));
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Nieuw boek"));
        QCOMPARE(reset.count(), 0);
        recordset.Update();
        checkReset("added", 41);
        // The new row comes last, at row 40.
        QCOMPARE(cell(model, 40, nummer), QStringLiteral("500"));
        QCOMPARE(cell(model, 40, titel), QStringLiteral("Nieuw boek"));

        // The walk in checkReset left the record set at EOF, so a row is made current again.
        // Position 3 is model row 2.
        recordset.setAbsolutePosition(3);
        const QString deleted = cell(model, 2, nummer);
        recordset.Delete();
        checkReset("deleted", 40);
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(cell(model, row, nummer) != deleted);

        // Position 5 is model row 4. Row 5 is read first, to show afterwards that it is unchanged.
        recordset.setAbsolutePosition(5);
        const QString untouched = cell(model, 5, titel);
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Gewijzigd"));
        // An edit of one row causes no reset and one dataChanged, spanning that row's columns 0 to
        // 16.
        recordset.Update();
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        const QModelIndex topLeft = changed.first().at(0).value<QModelIndex>();
        const QModelIndex bottomRight = changed.first().at(1).value<QModelIndex>();
        QCOMPARE(topLeft, model.index(4, 0));
        QCOMPARE(bottomRight, model.index(4, model.columnCount() - 1));
        QCOMPARE(cell(model, 4, titel), QStringLiteral("Gewijzigd"));
        QCOMPARE(cell(model, 5, titel), untouched);
        QCOMPARE(modelCells(model), walkedCells(recordset));
    });
}

void TestRecordsetModel::headers_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columns");
    // tblCD has 19 columns and tblBoeken 17; in both, Foto is column 13.
    QTest::newRow("tblCD") << QStringLiteral("tblCD") << 19;
    QTest::newRow("tblBoeken") << Boeken << 17;
}

// The grid is headed by the column names in the order of the table, as the
// file itself lists them.
void TestRecordsetModel::headers()
{
    QFETCH(QString, table);
    QFETCH(int, columns);
    QString error;
    // Reads the column names straight from the SQLite file, in cid order, as the expected headers.
    const QList<QVariantList> info = testsupport::selectRows(
        catalogue(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList expected;
    for (const QVariantList &row : info)
        expected << row.at(0).toString();
    QCOMPARE(expected.size(), columns);
    testsupport::ItemOptions options;
    options.count = 3;
    // Three rows are enough for the vertical headers checked below.
    QCOMPARE(m_catalogue->fill(table, options), QString());

    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(table);
        RecordsetModel model(&recordset);

        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column)
            headers << model.headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, expected);
        QCOMPARE(headers.at(13), QStringLiteral("Foto"));
        // A section past the last column has no header.
        QVERIFY(!model.headerData(columns, Qt::Horizontal).isValid());
        // Row headers count from one: section 0 reads "1" and section 2 reads "3". Section 3 lies
        // past the three rows.
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
        QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
    });
}

void TestRecordsetModel::displayTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");

    // Amounts are given in ten-thousandths: 125000 units are 12.5 and 12345 units are 1.2345.
    const auto amount = [](qint64 units) { return QVariant::fromValue(dao::Currency::fromUnits(units)); };
    const QString nl = QStringLiteral("nl_BE");
    const QString Prijs = QStringLiteral("Prijs");
    const QString Titel = QStringLiteral("Titel");
    const QString Foto = QStringLiteral("Foto");
    // In nl_BE the comma is the decimal sign and trailing zeros are dropped: 125000 units show as
    // "12,5" and 30000 as "3".
    QTest::newRow("price 12.5") << nl << Prijs << amount(125000) << QStringLiteral("12,5");
    QTest::newRow("whole price") << nl << Prijs << amount(30000) << QStringLiteral("3");
    QTest::newRow("four decimals") << nl << Prijs << amount(12345) << QStringLiteral("1,2345");
    // 12345000 units are 1234.5, shown without a thousands separator.
    QTest::newRow("large price, no grouping") << nl << Prijs << amount(12345000) << QStringLiteral("1234,5");
    QTest::newRow("negative price") << nl << Prijs << amount(-25000) << QStringLiteral("-2,5");
    QTest::newRow("price zero") << nl << Prijs << amount(0) << QStringLiteral("0");
    QTest::newRow("price null") << nl << Prijs << QVariant() << QString();
    // The same amount follows the locale, so en_US shows a point.
    QTest::newRow("price in English") << QStringLiteral("en_US") << Prijs << amount(125000) << QStringLiteral("12.5");
    // Text is shown unchanged, blanks and comma included.
    QTest::newRow("text as it stands") << nl << Titel << QVariant(QStringLiteral("  Émile, 12.5  "))
                                       << QStringLiteral("  Émile, 12.5  ");
    QTest::newRow("empty text") << nl << Titel << QVariant(QString()) << QString();
    QTest::newRow("text null") << nl << Titel << QVariant() << QString();
    // Any stored bytes count as a photo, even a single byte.
    QTest::newRow("photo") << nl << Foto << QVariant(testsupport::generatedPhoto(7, 300))
                           << RecordsetModel::photoText();
    QTest::newRow("photo of one byte") << nl << Foto << QVariant(QByteArray("x")) << RecordsetModel::photoText();
    // A missing photo shows as an empty cell.
    QTest::newRow("no photo") << nl << Foto << QVariant() << QString();
}

void TestRecordsetModel::displayTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // A single book, numbered 1, with the value under test in the given column.
    Row row{{QStringLiteral("Nummer"), QStringLiteral("1")}};
    // An empty text is written as one, not as null.
    row.insert(column, stored.typeId() == QMetaType::QString && stored.toString().isEmpty()
                           ? QVariant(QStringLiteral(""))
                           : stored);
    QCOMPARE(m_catalogue->fill(Boeken, {row}), QString());
    // The locale changes for this data row only; cleanup sets nl_BE again.
    QLocale::setDefault(QLocale(locale));

    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Boeken, CursorLocation::Client);
        RecordsetModel model(&recordset);
        const QModelIndex index = model.index(0, recordset.columnIndex(column));
        const QVariant display = model.data(index, Qt::DisplayRole);
        // The display role is a string for every data row, null included, which shows as an empty
        // string.
        QCOMPARE(display.typeId(), int(QMetaType::QString));
        QCOMPARE(display.toString(), shown);
        // displayText, called by row and column, gives the same text.
        QCOMPARE(model.displayText(0, index.column()), shown);
    });
}

// A photo shows from the size the snapshot keeps: with its bytes gone from
// the file behind the record set's back, the grid still shows one until the
// rows are read again, which it could not if it read the bytes.
void TestRecordsetModel::photoFromStoredSizeOnly()
{
    // A photo of 1024 * 1024 bytes.
    const QByteArray big = testsupport::generatedPhoto(2, 1024 * 1024);
    QCOMPARE(m_catalogue->fill(Boeken, {Row{{"Nummer", "1"}, {"Titel", "Zonder"}},
                                        Row{{"Nummer", "2"}, {"Titel", "Groot"}, {"Foto", big}},
                                        Row{{"Nummer", "3"}, {"Titel", "Klein"}, {"Foto", QByteArray("GIF89a")}}}),
             QString());

    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Boeken, CursorLocation::Client);
        RecordsetModel model(&recordset);
        const int foto = recordset.columnIndex(QStringLiteral("Foto"));
        // The record set keeps the size of each row's stored photo.
        QCOMPARE(recordset.sizeAt(1, foto), qint64(big.size()));

        // Clears both photos in the file directly, outside the record set.
        QCOMPARE(m_catalogue->run(QStringLiteral("UPDATE tblBoeken SET Foto = NULL WHERE Nummer IN ('2', '3')")),
                 QString());
        QVERIFY(!testsupport::selectValue(catalogue(), QStringLiteral("SELECT Foto FROM tblBoeken WHERE Nummer = '2'"))
                     .isValid());

        // Row 0 never had a photo.
        QCOMPARE(cell(model, 0, foto), QString());
        QCOMPARE(cell(model, 1, foto), RecordsetModel::photoText());
        QCOMPARE(cell(model, 2, foto), RecordsetModel::photoText());

        // Once the rows are read again, the cleared photos show empty.
        recordset.Requery();
        QCOMPARE(cell(model, 1, foto), QString());
        QCOMPARE(cell(model, 2, foto), QString());
    });
}

// Reading the grid neither edits nor moves: the current row stays where it
// stood, and no cell takes a value.
void TestRecordsetModel::readOnlyAndLeavesTheCurrentRow()
{
    testsupport::ItemOptions options;
    options.count = 12;
    QCOMPARE(m_catalogue->fill(Boeken, options), QString());

    guarded([&] {
        dao::Recordset &recordset = m_catalogue->open(Boeken);
        // Set before the model exists, so any move the model makes would show in the position
        // check.
        recordset.setAbsolutePosition(4);
        RecordsetModel model(&recordset);
        QSignalSpy moved(&recordset, &dao::Recordset::currentChanged);

        // Reads every cell through the model.
        modelCells(model);
        QCOMPARE(recordset.AbsolutePosition(), 4);
        QCOMPARE(moved.count(), 0);

        const QModelIndex index = model.index(2, recordset.columnIndex(QStringLiteral("Titel")));
        // The flags hold no ItemIsEditable.
        QCOMPARE(model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        const QString before = cell(model, 2, index.column());
        // setData refuses the value.
        QVERIFY(!model.setData(index, QStringLiteral("Anders")));
        QCOMPARE(cell(model, 2, index.column()), before);
        QVERIFY(!recordset.isEditing());
    });
}

// A model whose record set goes, or is given none, shows no rows; one given
// another record set shows that one's rows and follows only its signals.
void TestRecordsetModel::recordsetGoneOrReplaced()
{
    testsupport::ItemOptions options;
    options.count = 5;
    QCOMPARE(m_catalogue->fill(Boeken, options), QString());
    options.count = 3;
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblCD"), options), QString());

    guarded([&] {
        // A model with no record set.
        RecordsetModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);

        // The model sees this one go.
        auto books = std::make_unique<dao::Recordset>();
        // This record set is owned here, so the test can destroy it while the model still points
        // at it.
        books->Open(Query::table(Boeken), m_catalogue->connection());
        model.setRecordset(books.get());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 17);

        dao::Recordset &cds = m_catalogue->open(QStringLiteral("tblCD"));
        model.setRecordset(&cds);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 19);
        // The spy is made after the switch. A requery of the record set no longer shown must not
        // reset the model.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        books->Requery();
        QCOMPARE(reset.count(), 0);

        model.setRecordset(books.get());
        QCOMPARE(model.rowCount(), 5);
        reset.clear();
        // Destroying the shown record set resets the model once and leaves it with none.
        books.reset();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        QVERIFY(model.recordset() == nullptr);

        model.setRecordset(&cds);
        // Setting null after a record set empties the model again.
        model.setRecordset(nullptr);
        QCOMPARE(model.rowCount(), 0);
    });
}

QTEST_GUILESS_MAIN(TestRecordsetModel)
#include "tst_recordsetmodel.moc"
