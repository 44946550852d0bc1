#include "Connection.h"

#include "DaoError.h"
#include "Recordset.h"

#include <QFileInfo>

#include <algorithm>

namespace dao {

Connection::Connection() = default;

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString &path, const QStringList &requiredTables)
{
    Close();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DaoError(ErrorNumber::DatabaseError,
                       QStringLiteral("Kan het bestand '%1' niet vinden.").arg(path));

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
}

void Connection::Close()
{
    if (m_inTransaction) {
        try {
            RollbackTrans();
        } catch (const DaoError &) {
        }
    }
    for (Recordset *recordset : m_recordsets)
        recordset->connectionClosing();
    m_recordsets.clear();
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
    m_inTransaction = false;
    for (Recordset *recordset : m_recordsets)
        recordset->transactionEnded(false);
}

void Connection::RollbackTrans()
{
    if (!m_inTransaction)
        throw DaoError(ErrorNumber::NoTransaction, QStringLiteral("Er is geen transactie actief."));
    m_inTransaction = false;
    m_db.exec(QStringLiteral("ROLLBACK"));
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

void Connection::attach(Recordset *recordset)
{
    if (std::find(m_recordsets.begin(), m_recordsets.end(), recordset) == m_recordsets.end())
        m_recordsets.push_back(recordset);
}

void Connection::detach(Recordset *recordset)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), recordset), m_recordsets.end());
}

} // namespace dao
