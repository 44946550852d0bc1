#include "Connection.h"

#include "DaoError.h"
#include "Recordset.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace dao {

Connection::Connection() = default;

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString &path, const QStringList &requiredTables)
{
    // Closing first means a failure below leaves the connection closed rather than on the previous
    // file.
    Close();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DaoError(ErrorNumber::DatabaseError, QStringLiteral("Kan het bestand '%1' niet vinden.").arg(path));

    // The file is there: from here an error says why it cannot be used, in
    // SQLite's own words.
    sqlite::Database db = sqlite::Database::openExisting(path);
    QStringList present;
    try {
        // Reading the schema tells a database from any other file.
        sqlite::Statement tables(db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
        while (tables.step())
            present << tables.columnText(0);
    } catch (const DaoError &error) {
        throw DaoError(ErrorNumber::DatabaseError, error.Description());
    }
    for (const QString &table : requiredTables) {
        if (!present.contains(table))
            throw DaoError(ErrorNumber::TableNotFound, QStringLiteral("no such table: %1").arg(table));
    }
    m_db = std::move(db);
    m_path = path;
    // The hook is registered only after the database has been accepted, with this connection as
    // the context passed to rowWritten.
    sqlite3_update_hook(m_db.handle(), &Connection::rowWritten, this);
}

void Connection::Close()
{
    if (m_inTransaction) {
        // Rollback errors are swallowed so that Close goes on to notify the record sets and
        // release the handle.
        try {
            RollbackTrans();
        } catch (const DaoError &) {
        }
    }
    for (Recordset *recordset : m_recordsets)
        recordset->connectionClosing();
    m_recordsets.clear();
    // The cached data_version statement is finalized before the database closes, since SQLite will
    // not close a handle with statements still prepared.
    m_dataVersion.reset();
    m_tableWrites.clear();
    m_countedWrites = 0;
    m_db.close();
    m_path.clear();
}

void Connection::BeginTrans()
{
    if (!m_db.isOpen())
        throw DaoError(ErrorNumber::ConnectionClosed, QStringLiteral("De verbinding met de database is niet open."));
    if (m_inTransaction)
        throw DaoError(ErrorNumber::TransactionOpen, QStringLiteral("Er loopt al een transactie."));
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void Connection::CommitTrans()
{
    if (!m_inTransaction)
        throw DaoError(ErrorNumber::NoTransaction, QStringLiteral("Er is geen transactie actief."));
    m_db.exec(QStringLiteral("COMMIT"));
    // The flag is cleared only after COMMIT succeeds; a failed commit leaves the transaction
    // marked open.
    m_inTransaction = false;
    for (Recordset *recordset : m_recordsets)
        recordset->transactionEnded(false);
}

void Connection::RollbackTrans()
{
    if (!m_inTransaction)
        throw DaoError(ErrorNumber::NoTransaction, QStringLiteral("Er is geen transactie actief."));
    // The flag is cleared before ROLLBACK runs, so a failing ROLLBACK still leaves no transaction
    // recorded.
    m_inTransaction = false;
    m_db.exec(QStringLiteral("ROLLBACK"));
    // Iterating over a copy keeps the loop valid if transactionEnded changes m_recordsets.
    const std::vector<Recordset *> recordsets = m_recordsets;
    for (Recordset *recordset : recordsets)
        recordset->transactionEnded(true);
}

const sqlite::Database &Connection::database() const
{
    if (!m_db.isOpen())
        throw DaoError(ErrorNumber::ConnectionClosed, QStringLiteral("De verbinding met de database is niet open."));
    return m_db;
}

void Connection::rowWritten(void *connection, int, const char *, const char *table, qint64)
{
    auto *self = static_cast<Connection *>(connection);
    ++self->m_countedWrites;
    for (auto &[name, writes] : self->m_tableWrites) {
        // Names are matched exactly here. tableStamp sums the entries case-insensitively, so
        // differently cased spellings of one table are still added together.
        if (std::strcmp(name.constData(), table) == 0) {
            ++writes;
            return;
        }
    }
    self->m_tableWrites.emplace_back(QByteArray(table), 1);
}

Connection::TableStamp Connection::tableStamp(const QString &table) const
{
    const sqlite::Database &db = database();
    if (!m_dataVersion)
        m_dataVersion = std::make_unique<sqlite::Statement>(db, QStringLiteral("PRAGMA data_version"));
    TableStamp stamp;
    stamp.otherWrites = m_dataVersion->step() ? m_dataVersion->columnInt64(0) : -1;
    m_dataVersion->reset();
    stamp.allWrites = sqlite3_total_changes64(db.handle());
    stamp.countedWrites = m_countedWrites;
    stamp.tableWrites = 0;
    const QByteArray name = table.toUtf8();
    for (const auto &[written, writes] : m_tableWrites) {
        if (qstricmp(written.constData(), name.constData()) == 0)
            stamp.tableWrites += writes;
    }
    return stamp;
}

bool Connection::unchangedSince(const TableStamp &stamp, const QString &table) const
{
    // A default stamp, or one taken without a data version, never counts as unchanged.
    if (stamp.otherWrites < 0)
        return false;
    // Example: allWrites rising from 10 to 15 while countedWrites rises from 10 to 12 leaves 3
    // rows unaccounted for, so the answer is false.
    const TableStamp now = tableStamp(table);
    // Every row written since must have been counted, and none of them in
    // this table: a write SQLite does not report row by row (the emptying
    // of a whole table, say) may have touched any table.
    return now.otherWrites == stamp.otherWrites && now.tableWrites == stamp.tableWrites
           && now.allWrites - stamp.allWrites == now.countedWrites - stamp.countedWrites;
}

void Connection::attach(Recordset *recordset)
{
    // A record set is listed once, however often it attaches.
    if (std::find(m_recordsets.begin(), m_recordsets.end(), recordset) == m_recordsets.end())
        m_recordsets.push_back(recordset);
}

void Connection::detach(Recordset *recordset)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), recordset), m_recordsets.end());
}

} // namespace dao
