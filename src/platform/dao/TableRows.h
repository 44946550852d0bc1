#pragma once

// The rows a record set holds, as they were read from its query: each row's
// rowid and, once read, its cells. A client-side set reads every row's values
// when it opens; a server-side one reads only the rowids and reads a row's
// values when they are first asked for, or one column of every row at once
// for a search, a filter or an order (the column cache).

#include "CellStore.h"
#include "Connection.h"
#include "Field.h"
#include "Recordset.h"
#include "Sqlite.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dao {

class TableRows
{
public:
    struct Column
    {
        QString name;
        FieldType type;
    };
    struct Row
    {
        qint64 rowid;
        qint64 cellBase; // first cell of the row, -1 while not read
        bool deleted;
    };

    // What to read: the query on the connection, whole or lazily.
    void setSource(Connection *connection, const Query &query, CursorLocation location);
    void detach()
    {
        m_connection = nullptr;
        m_rowStatement.reset();
        m_sliceStatement.reset();
        m_reading = false;
    }
    Connection *connection() const { return m_connection; }
    const Query &query() const { return m_query; }

    // The open connection's database; error 3709 when it is closed.
    const sqlite::Database &db() const;
    QString quotedTable() const { return sqlite::quoteIdentifier(m_query.tableName()); }

    // --- columns --------------------------------------------------------

    // Reads the table's columns; a table or key column that does not exist
    // raises an error.
    void readColumns();
    void clearColumns() { m_columns.clear(); }
    const std::vector<Column> &columns() const { return m_columns; }
    const Column &column(int c) const { return m_columns[size_t(c)]; }
    int columnCount() const { return int(m_columns.size()); }
    int columnIndex(const QString &name) const; // letter case aside; -1 when unknown

    // --- rows -----------------------------------------------------------

    void clear();
    // Reads the rows again: every value (client side) or every rowid.
    void readAll();

    // Client side, a large table in slices: counts the rows, then reads the
    // first of them in table order; readMore reads on from the last one read.
    // The rows held stay one set with those read later as long as the table
    // does not change meanwhile (heldRowsCurrent).
    static constexpr int AllRows = -1;
    void beginReading(int rows);
    // Reads up to that many rows more (AllRows: the rest); returns how many.
    int readMore(int rows);
    bool isReading() const { return m_reading; }
    void keepReading() { m_reading = true; }
    // The rows the view will show once read: those counted at the start,
    // less those this record set deleted since.
    qint64 expectedRows() const { return m_expected - m_deletedRows; }
    // Whether the file may hold other rows than those read: it changed since
    // they were read by another writer than this record set. (Rows read or
    // written inside a transaction are read again if it is rolled back.)
    bool mayBeStale() const;
    // The rows no longer show writes of a transaction now ended.
    void transactionEnded() { m_readInTransaction = false; }
    bool readInTransaction() const { return m_readInTransaction; }
    // Whether the file holds the rows as read (no write elsewhere since).
    bool heldRowsCurrent() const;
    // After a write through the record set: the rows may show what a
    // rollback undoes; when they were current before the write, they are
    // still, once the record set has taken the written row in.
    void noteWrite(bool wereCurrent);

    int rowCount() const { return int(m_rows.size()); }
    const Row &row(int r) const { return m_rows[size_t(r)]; }
    void markDeleted(int r)
    {
        if (!m_rows[size_t(r)].deleted)
            ++m_deletedRows;
        m_rows[size_t(r)].deleted = true;
    }
    // A row written through the record set: appended, then read.
    int appendRow(qint64 rowid);
    // Reads a row's values from the file into new cells (a row gone from the
    // file shows nulls).
    void readRow(int r);

    // Server side: reads one column of every row in one query, so that a
    // test or an order over all rows does not read them one by one.
    void cacheColumn(int column);

    // The rows (indices into the rows held) whose column holds exactly this
    // text in the file, found through an index of the file on that column in
    // one query; nothing when the file has no such index.
    std::optional<std::vector<int>> rowsHoldingText(int column, const QString &text) const;

    // The cell of a row's column; a server-side row not read yet is read now.
    CellStore::Cell cellOf(int r, int column) const;
    const CellStore &cells() const { return m_cells; }

    QVariant value(int r, int column) const { return m_cells.value(cellOf(r, column), m_columns[size_t(column)].type); }
    qint64 storedSize(int r, int column) const { return m_cells.storedSize(cellOf(r, column)); }
    QByteArray readBlob(int r, int column, qint64 offset, int count) const;

private:
    QString selectList() const;
    QString whereClause() const;
    void bindKey(sqlite::Statement &statement) const;
    bool tableExists() const;
    qint64 countRows() const;
    void noteRead();
    // Appends the statement's columns from `first` on as a row's cells.
    qint64 storeCells(sqlite::Statement &statement, int first);
    CellStore::Cell cellOf(int r, int column);
    bool isIndexed(int column) const;

    Connection *m_connection = nullptr;
    Query m_query;
    CursorLocation m_location = CursorLocation::Server;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    CellStore m_cells;
    std::unique_ptr<sqlite::Statement> m_rowStatement;
    std::unique_ptr<sqlite::Statement> m_sliceStatement;
    bool m_reading = false;
    qint64 m_expected = 0;
    qint64 m_deletedRows = 0;

    mutable std::vector<signed char> m_indexed; // per column: 1 an index starts with it, 0 none, -1 not asked yet

    int m_cachedColumn = -1;
    std::vector<CellStore::Cell> m_columnCells;

    bool m_readInTransaction = false;   // rows held may show writes a rollback undoes
    Connection::TableStamp m_readStamp; // of the table when the rows were read
};

} // namespace dao
