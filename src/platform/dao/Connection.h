#pragma once

#include "Sqlite.h"

#include <QString>
#include <QStringList>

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
    void attach(Recordset *recordset);
    void detach(Recordset *recordset);

    sqlite::Database m_db;
    QString m_path;
    bool m_inTransaction = false;
    std::vector<Recordset *> m_recordsets;
};

} // namespace dao
