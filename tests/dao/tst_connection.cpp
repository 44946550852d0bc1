// Opening the catalogue and running transactions on it.

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/ProgramFolderLayout.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using testsupport::daoErrorOf;
using testsupport::guarded;

// Each private slot is one QTest case; QTest calls init before every case and cleanup after it, so
// every case starts from a newly made catalogue and no write carries over to the next one.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheCatalogue();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void recordsetNeedsAnOpenConnection();
    void closingEndsTheRecordsets();
    void recordsetOnUnknownTableOrColumn_data();
    void recordsetOnUnknownTableOrColumn();

    void transactionErrors();
    void commitKeepsWrites();

private:
    // Path of the catalogue file held by the fixture; opensTheCatalogue compares it with the file
    // that ProgramFolder::catalogueFile() names.
    QString catalogue() const { return m_catalogue->catalogueFile(); }
    // The catalogue, open on a connection of its own beside the ones that
    // the tests of opening make.
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
};

// Makes a new catalogue for the coming case; if it is not valid, QVERIFY2 fails the case at once
// and shows the catalogue's own error text.
void TestConnection::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>();
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
}

// Dropping the catalogue here releases it before the next init builds a new one.
void TestConnection::cleanup()
{
    m_catalogue.reset();
}

// A Connection starts closed, is open only between Open and Close, and is closed again after
// Close. The paths are compared in canonical form, so a relative path or a link to the same file
// still counts as equal.
void TestConnection::opensTheCatalogue()
{
    guarded([&] {
        dao::Connection connection;
        QCOMPARE(connection.state(), dao::Connection::StateClosed);
        connection.Open(ProgramFolder::catalogueFile(), ProgramFolder::catalogueTables());
        QCOMPARE(connection.state(), dao::Connection::StateOpen);
        QCOMPARE(QFileInfo(connection.path()).canonicalFilePath(), QFileInfo(catalogue()).canonicalFilePath());
        connection.Close();
        QCOMPARE(connection.state(), dao::Connection::StateClosed);
    });
}

// kind picks how the file is prepared before Open, checkTables picks whether Open is given the
// list of catalogue tables, and error is the code Open must raise.
void TestConnection::refusesBadFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("checkTables");
    QTest::addColumn<int>("error");

    // A missing file and one of garbage bytes fail the same way with or without a table list. The
    // other three kinds are only tried with the list, since they are refused for lacking tables.
    QTest::newRow("missing file") << "missing" << true << -2147467259;
    QTest::newRow("missing file, no tables asked") << "missing" << false << -2147467259;
    QTest::newRow("garbage bytes") << "garbage" << true << -2147467259;
    QTest::newRow("garbage bytes, no tables asked") << "garbage" << false << -2147467259;
    QTest::newRow("database without the catalogue tables") << "foreign" << true << -2147217865;
    QTest::newRow("catalogue lacking one table") << "partial" << true << -2147217865;
    QTest::newRow("empty file") << "empty" << true << -2147217865;
}

void TestConnection::refusesBadFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, checkTables);
    QFETCH(int, error);

    // The file lies beside the catalogue, under its Data folder, so each case makes a new one
    // there.
    const QString file = m_catalogue->path() + QLatin1String("/Data/Ander.db");
    QByteArray garbage;
    // 4096 bytes come from a fixed formula, so every run writes the same content and each byte is
    // below 251; for example, i = 1 gives 7919 % 251 = 138.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 251);
    // For "empty" the file is created but nothing is written to it, so it exists with zero bytes.
    // "missing" writes nothing at all.
    if (kind == QLatin1String("garbage") || kind == QLatin1String("empty")) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(kind == QLatin1String("garbage") ? garbage : QByteArray());
    } else if (kind == QLatin1String("foreign")) {
        guarded([&] {
            dao::sqlite::Database db = dao::sqlite::Database::create(file);
            db.exec(QStringLiteral("CREATE TABLE adressen (naam TEXT); INSERT INTO adressen VALUES ('x');"));
        });
    } else if (kind == QLatin1String("partial")) {
        // The copy gets owner write permission so that the DROP TABLE below can change it,
        // whatever permissions it came with.
        QVERIFY(QFile::copy(catalogue(), file));
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner));
        guarded([&] {
            dao::sqlite::Database db = dao::sqlite::Database::openExisting(file);
            db.exec(QStringLiteral("DROP TABLE tblStrips"));
        });
    }
    // A QVERIFY inside a guarded lambda only returns from that lambda, so a failed setup has to be
    // caught here before the case goes on.
    if (QTest::currentTestFailed())
        return;
    // Keeps the bytes from before Open so the checks below can prove that a refused Open neither
    // made nor changed the file.
    const bool existed = QFileInfo::exists(file);
    const QByteArray before = existed ? [&] { QFile in(file); in.open(QIODevice::ReadOnly); return in.readAll(); }()
                                      : QByteArray();

    dao::Connection connection;
    // An empty list is what tells Open not to ask for any tables.
    const QStringList tables = checkTables ? ProgramFolder::catalogueTables() : QStringList();
    QCOMPARE(daoErrorOf([&] { connection.Open(file, tables); }), error);
    QCOMPARE(connection.state(), dao::Connection::StateClosed);

    // The file is left as it was: none is made, none is changed.
    QCOMPARE(QFileInfo::exists(file), existed);
    if (existed) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
    }

    // A record set cannot be opened on it.
    dao::Recordset recordset;
    // A record set on a connection whose Open failed raises the same code as one on a connection
    // that was never opened, as recordsetNeedsAnOpenConnection checks.
    QCOMPARE(daoErrorOf([&] { recordset.Open(dao::Query::table(QStringLiteral("tblBoeken")), connection); }), 3709);
    QVERIFY(!recordset.isOpen());
}

// The same Recordset object can still be opened once its first Open on a closed connection has
// failed.
void TestConnection::recordsetNeedsAnOpenConnection()
{
    guarded([&] {
        dao::Connection connection;
        dao::Recordset recordset;
        QCOMPARE(daoErrorOf([&] { recordset.Open(dao::Query::table(QStringLiteral("tblBoeken")), connection); }), 3709);
        QVERIFY(!recordset.isOpen());

        connection.Open(catalogue(), ProgramFolder::catalogueTables());
        recordset.Open(dao::Query::table(QStringLiteral("tblBoeken")), connection);
        QVERIFY(recordset.isOpen());
    });
}

// The catalogue is filled with the default generated items, and the edit of row 1's title is made
// inside a transaction. Close must end that transaction, close the record set that depends on the
// connection, and undo the edit. selectValue reads the file directly, and its answer must equal
// the first generated item's title.
void TestConnection::closingEndsTheRecordsets()
{
    QCOMPARE(m_catalogue->fill(QStringLiteral("tblBoeken"), testsupport::ItemOptions()), QString());
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        dao::Recordset &recordset = m_catalogue->open(QStringLiteral("tblBoeken"));
        connection.BeginTrans();
        recordset.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Niet bewaard"));
        recordset.Update();
        connection.Close();

        QVERIFY(!recordset.isOpen());
        QVERIFY(!connection.inTransaction());
        QCOMPARE(daoErrorOf([&] { recordset.MoveNext(); }), 3709);
        QCOMPARE(daoErrorOf([&] { recordset.Fields(QStringLiteral("Titel")).Value(); }), 3709);
        // An open transaction is undone by closing.
        QCOMPARE(
            testsupport::selectValue(catalogue(), QStringLiteral("SELECT Titel FROM tblBoeken WHERE Nummer = '1'")),
            testsupport::generatedItems(QStringLiteral("tblBoeken"), {}).first().value(QStringLiteral("Titel")));
    });
}

// An unknown table and a table name that carries a quote are refused with the same code. An
// unknown column in the where part raises a different one.
void TestConnection::recordsetOnUnknownTableOrColumn_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<int>("error");

    QTest::newRow("unknown table") << "tblPlaten"
                                   << "" << -2147217865;
    QTest::newRow("table name with a quote") << "tblBoeken\" --"
                                             << "" << -2147217865;
    QTest::newRow("unknown key column") << "tblBoeken"
                                        << "Sleutel" << 3265;
    // "Case" is a column of tblCD, not tblBoeken, so a key column taken from another table counts
    // as unknown.
    QTest::newRow("column of another table") << "tblBoeken"
                                             << "Case" << 3265;
}

void TestConnection::recordsetOnUnknownTableOrColumn()
{
    QFETCH(QString, table);
    QFETCH(QString, keyColumn);
    QFETCH(int, error);

    guarded([&] {
        dao::Query query = dao::Query::table(table);
        // A where part is only added when the row names a key column.
        if (!keyColumn.isEmpty())
            query = query.where(keyColumn, QStringLiteral("1"));
        dao::Recordset recordset;
        QCOMPARE(daoErrorOf([&] { recordset.Open(query, m_catalogue->connection()); }), error);
        QVERIFY(!recordset.isOpen());
        // The catalogue is unharmed.
        QCOMPARE(testsupport::selectValue(catalogue(), QStringLiteral("SELECT count(*) FROM tblBoeken")),
                 QVariant(qint64(0)));
    });
}

// Transactions do not nest. Commit and rollback outside a transaction raise one code, and a second
// BeginTrans raises another while leaving the first transaction open. Each of these errors leaves
// inTransaction as it was.
void TestConnection::transactionErrors()
{
    guarded([&] {
        dao::Connection &connection = m_catalogue->connection();
        QVERIFY(!connection.inTransaction());
        QCOMPARE(daoErrorOf([&] { connection.RollbackTrans(); }), -2147168242);
        QCOMPARE(daoErrorOf([&] { connection.CommitTrans(); }), -2147168242);

        connection.BeginTrans();
        QVERIFY(connection.inTransaction());
        QCOMPARE(daoErrorOf([&] { connection.BeginTrans(); }), -2147168237);
        QVERIFY(connection.inTransaction());
        connection.CommitTrans();
        QVERIFY(!connection.inTransaction());
        QCOMPARE(daoErrorOf([&] { connection.CommitTrans(); }), -2147168242);

        connection.BeginTrans();
        connection.RollbackTrans();
        QVERIFY(!connection.inTransaction());
        QCOMPARE(daoErrorOf([&] { connection.RollbackTrans(); }), -2147168242);
    });
}

// The inner block destroys the first connection and its record set before a second connection
// reads the file. The catalogue starts empty, so exactly one row must be found, with the committed
// title.
void TestConnection::commitKeepsWrites()
{
    guarded([&] {
        {
            dao::Connection connection;
            connection.Open(catalogue(), ProgramFolder::catalogueTables());
            dao::Recordset items;
            items.Open(dao::Query::table(QStringLiteral("tblBoeken")), connection);
            connection.BeginTrans();
            items.AddNew();
            items.Fields(QStringLiteral("Nummer")).setValue(QStringLiteral("1"));
            items.Fields(QStringLiteral("Titel")).setValue(QStringLiteral("De avonden"));
            items.Update();
            connection.CommitTrans();
        }
        // Another connection, opened after the first is gone, sees the row.
        dao::Connection again;
        again.Open(catalogue(), ProgramFolder::catalogueTables());
        dao::Recordset items;
        items.Open(dao::Query::table(QStringLiteral("tblBoeken")), again);
        QCOMPARE(items.RecordCount(), 1);
        QCOMPARE(items.Fields(QStringLiteral("Titel")).Text(), QStringLiteral("De avonden"));
    });
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
