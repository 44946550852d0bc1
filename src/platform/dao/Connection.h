#pragma once

#include "Sqlite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace dao {

class Recordset;

// The one open catalogue: every record set reads and writes through it and
// every transaction runs on it.
class Connection
{
public:
    enum State { StateClosed = 0, StateOpen = 1 };

    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing database file; a missing file, one that cannot be
    // read, one that is no database or lacks one of the required tables
    // raises an error and leaves the connection closed. Never creates a file.
    // For a file that is there, the error's description is the cause as
    // SQLite names it ("file is not a database", "database is locked",
    // "no such table: tblInstellingen").
    void Open(const QString &path, const QStringList &requiredTables = {});
    void Close();
    State state() const { return m_db.isOpen() ? StateOpen : StateClosed; }
    QString path() const { return m_path; }

    void BeginTrans();
    void CommitTrans();
    // Undoes every write since BeginTrans; the record sets on this connection
    // read their rows again so that they show what the file holds.
    void RollbackTrans();
    bool inTransaction() const { return m_inTransaction; }

    const sqlite::Database &database() const;

private:
    friend class Recordset;
    friend class TableRows;

    // What the file held of one table at a moment, to tell later whether the
    // table may have changed since: writes through this connection are
    // counted per table, commits of other connections as a whole.
    struct TableStamp
    {
        qint64 tableWrites = -1;   // rows of the table written through this connection
        qint64 allWrites = -1;     // rows written through this connection, as SQLite counts them
        qint64 countedWrites = -1; // of those, the rows counted per table
        qint64 otherWrites = -1;   // commits of other connections (SQLite's data version)
    };
    TableStamp tableStamp(const QString &table) const;
    // Whether nothing can have changed the table since the stamp was taken.
    bool unchangedSince(const TableStamp &stamp, const QString &table) const;

    void attach(Recordset *recordset);
    void detach(Recordset *recordset);
    static void rowWritten(void *connection, int operation, const char *database, const char *table, qint64 rowid);

    sqlite::Database m_db;
    QString m_path;
    bool m_inTransaction = false;
    std::vector<Recordset *> m_recordsets;
    std::vector<std::pair<QByteArray, qint64>> m_tableWrites; // by table name as the file spells it
    qint64 m_countedWrites = 0;
    mutable std::unique_ptr<sqlite::Statement> m_dataVersion;
};

} // namespace dao
