/*
 * Holds the rows of one table or view, optionally only those whose key column equals a key value,
 * read from an SQLite connection. A row is its rowid plus the index of its first cell in a shared
 * CellStore, or -1 while its values are unread. Client cursors read rows with their values through
 * readMore, in rowid slices or all at once. Server cursors hold only rowids and read a row's
 * values on first access through cellOf, or one column for every row through cacheColumn. Every
 * query goes through db(), and a table stamp taken at each read lets heldRowsCurrent tell whether
 * the table changed since.
 */
#include "TableRows.h"

#include "Connection.h"
#include "DaoError.h"
#include "Values.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace dao {

void TableRows::setSource(Connection *connection, const Query &query, CursorLocation location)
{
    // Only stores the source; nothing is read until readColumns and a read call follow.
    m_connection = connection;
    m_query = query;
    m_location = location;
}

const sqlite::Database &TableRows::db() const
{
    // Every read goes through this check, so no SQL runs on a missing or closed connection.
    if (!m_connection || m_connection->state() != Connection::StateOpen)
        throw DaoError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("De verbinding is gesloten of ongeldig voor deze bewerking."));
    return m_connection->database();
}

// --- columns ------------------------------------------------------------

void TableRows::readColumns()
{
    if (!tableExists())
        throw DaoError(ErrorNumber::TableNotFound,
                       QStringLiteral("De tabel '%1' werd niet gevonden in de database.").arg(m_query.tableName()));
    // LIMIT 0 reads no rows but still yields the column names and declared types.
    sqlite::Statement statement(db(), QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedTable()));
    m_columns.clear();
    for (int i = 0; i < statement.columnCount(); ++i)
        m_columns.push_back({statement.columnName(i), typeFromDeclaration(statement.columnDeclaredType(i))});
    // A key column must be one of the table's columns, matched letter case aside.
    if (!m_query.keyColumn().isEmpty() && columnIndex(m_query.keyColumn()) < 0)
        throw itemNotFound(m_query.keyColumn());
}

bool TableRows::tableExists() const
{
    // Views count too, and the name matches letter case aside; a single row found means the table
    // exists.
    sqlite::Statement statement(db(), QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') "
                                                     "AND name = ?1 COLLATE NOCASE"));
    statement.bindText(1, m_query.tableName());
    return statement.step();
}

int TableRows::columnIndex(const QString &name) const
{
    // Returns the first column whose name matches letter case aside, or -1 when none does.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// --- the SQL of the reads -----------------------------------------------

// Every column, a binary one by its length only.
QString TableRows::selectList() const
{
    QStringList parts;
    for (const Column &column : m_columns) {
        const QString name = sqlite::quoteIdentifier(column.name);
        // A binary column yields only its length, so reading rows never loads its bytes; readBlob
        // fetches them when asked.
        parts << (column.type == FieldType::Binary ? QStringLiteral("length(%1)").arg(name) : name);
    }
    return parts.join(QLatin1String(", "));
}

QString TableRows::whereClause() const
{
    return m_query.keyColumn().isEmpty()
               ? QString()
               : QStringLiteral(" WHERE %1 = ?1").arg(sqlite::quoteIdentifier(m_query.keyColumn()));
}

void TableRows::bindKey(sqlite::Statement &statement) const
{
    if (!m_query.keyColumn().isEmpty())
        statement.bind(1, forBinding(m_query.keyValue()));
}

qint64 TableRows::countRows() const
{
    sqlite::Statement statement(db(), QStringLiteral("SELECT count(*) FROM %1%2").arg(quotedTable(), whereClause()));
    bindKey(statement);
    // No result row counts as 0.
    return statement.step() ? statement.columnInt64(0) : 0;
}

// --- rows ---------------------------------------------------------------

void TableRows::clear()
{
    m_rows.clear();
    m_cells.clear();
    // Dropping the cached statements finalizes them; they are prepared anew by the next read.
    m_rowStatement.reset();
    m_sliceStatement.reset();
    m_reading = false;
    m_expected = 0;
    m_deletedRows = 0;
    m_cachedColumn = -1;
    m_columnCells.clear();
}

void TableRows::noteRead()
{
    // Only sets the flag; nothing here clears it.
    if (m_connection && m_connection->inTransaction())
        m_readInTransaction = true;
}

bool TableRows::heldRowsCurrent() const
{
    db(); // raises 3709 on a closed connection
    return m_connection->unchangedSince(m_readStamp, m_query.tableName());
}

bool TableRows::mayBeStale() const
{
    return !heldRowsCurrent();
}

void TableRows::noteWrite(bool wereCurrent)
{
    noteRead();
    // When the rows were current before this write, a fresh stamp is taken so that the rows' own
    // write does not make them look stale.
    if (wereCurrent)
        m_readStamp = m_connection->tableStamp(m_query.tableName());
}

qint64 TableRows::storeCells(sqlite::Statement &statement, int first)
{
    const qint64 base = m_cells.size();
    for (size_t c = 0; c < m_columns.size(); ++c)
        m_cells.append(statement.handle(), first + int(c), m_columns[c].type == FieldType::Binary);
    return base;
}

void TableRows::readAll()
{
    if (m_location == CursorLocation::Client) {
        beginReading(AllRows);
        return;
    }
    clear();
    noteRead();
    db(); // raises 3709 on a closed connection
    // The stamp is taken before the rows are read, so a write made during the read later shows as
    // a change.
    m_readStamp = m_connection->tableStamp(m_query.tableName());
    sqlite::Statement statement(
        db(), QStringLiteral("SELECT rowid FROM %1%2 ORDER BY rowid").arg(quotedTable(), whereClause()));
    bindKey(statement);
    while (statement.step())
        m_rows.push_back({statement.columnInt64(0), -1, false});
}

void TableRows::beginReading(int rows)
{
    clear();
    noteRead();
    db(); // raises 3709 on a closed connection
    m_readStamp = m_connection->tableStamp(m_query.tableName());
    // Room for every row to come, so that reading them does not move the
    // cells again and again.
    m_expected = countRows();
    m_rows.reserve(size_t(m_expected));
    m_cells.reserve(m_expected * qint64(m_columns.size()));
    m_reading = true;
    readMore(rows);
}

int TableRows::readMore(int rows)
{
    if (!m_reading)
        return 0;
    // Each slice a read of its own, from the row after the last one read:
    // nothing of the file stays locked between two slices.
    if (!m_sliceStatement) {
        const QString where = whereClause();
        // Prepared once and reused for every slice until clear drops it. Its ?2 and ?3 follow the
        // key's ?1, so bindKey serves it too.
        m_sliceStatement = std::make_unique<sqlite::Statement>(
            db(), QStringLiteral("SELECT rowid, %1 FROM %2%3 rowid > ?2 ORDER BY rowid LIMIT ?3")
                      .arg(selectList(), quotedTable(),
                           where.isEmpty() ? QStringLiteral(" WHERE") : where + QStringLiteral(" AND")));
    }
    noteRead();
    sqlite::Statement &statement = *m_sliceStatement;
    statement.reset();
    bindKey(statement);
    // The first slice starts below every rowid; later slices start after the last rowid held.
    statement.bindInt64(2, m_rows.empty() ? std::numeric_limits<qint64>::min() : m_rows.back().rowid);
    // A negative LIMIT means no limit in SQLite.
    statement.bindInt64(3, rows == AllRows ? -1 : rows);
    int read = 0;
    try {
        while (statement.step()) {
            const qint64 rowid = statement.columnInt64(0);
            m_rows.push_back({rowid, storeCells(statement, 1), false});
            ++read;
        }
    } catch (...) {
        // A failed step leaves the statement reset before the error goes on.
        statement.reset();
        throw;
    }
    statement.reset();
    // Reading ends on AllRows, on a short slice, or once the counted rows are held. Example: 250
    // rows read 100 at a time give slices of 100, 100 and then 50, and 50 < 100 ends it.
    if (rows == AllRows || read < rows || qint64(m_rows.size()) >= m_expected)
        m_reading = false;
    return read;
}
int TableRows::appendRow(qint64 rowid)
{
    // The new row goes last and its values are read at once, so it is held like any read row.
    m_rows.push_back({rowid, -1, false});
    const int r = rowCount() - 1;
    readRow(r);
    return r;
}

void TableRows::readRow(int r)
{
    if (!m_rowStatement)
        m_rowStatement = std::make_unique<sqlite::Statement>(
            db(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(selectList(), quotedTable()));
    noteRead();
    sqlite::Statement &statement = *m_rowStatement;
    statement.reset();
    statement.bindInt64(1, m_rows[size_t(r)].rowid);
    if (statement.step())
        m_rows[size_t(r)].cellBase = storeCells(statement, 0);
    else // gone from the file since it was read: the row shows no values
        m_rows[size_t(r)].cellBase = m_cells.appendNulls(columnCount());
    statement.reset();
}

void TableRows::cacheColumn(int column)
{
    // Client rows already hold all their cells, and a column cached already or an empty set needs
    // no read.
    if (m_location == CursorLocation::Client || m_cachedColumn == column || m_rows.empty())
        return;
    noteRead();
    const Column &wanted = m_columns[size_t(column)];
    const bool binary = wanted.type == FieldType::Binary;
    const QString name = sqlite::quoteIdentifier(wanted.name);
    sqlite::Statement statement(
        db(), QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
                  .arg(binary ? QStringLiteral("length(%1)").arg(name) : name, quotedTable(), whereClause()));
    bindKey(statement);
    m_columnCells.assign(m_rows.size(), -1);
    size_t next = 0;
    while (statement.step()) {
        const qint64 rowid = statement.columnInt64(0);
        // This one forward merge relies on the held rows being in rowid order, as readAll leaves
        // them; a held rowid missing from the result keeps -1.
        while (next < m_rows.size() && m_rows[next].rowid < rowid)
            ++next;
        // Held entries sharing a rowid each get their own cell.
        for (size_t i = next; i < m_rows.size() && m_rows[i].rowid == rowid; ++i)
            m_columnCells[i] = m_cells.append(statement.handle(), 1, binary);
    }
    // Rows gone from the file since they were counted show no value.
    for (CellStore::Cell &cell : m_columnCells)
        if (cell < 0)
            cell = m_cells.appendNulls(1);
    m_cachedColumn = column;
}

bool TableRows::isIndexed(int column) const
{
    if (m_indexed.size() != m_columns.size())
        m_indexed.assign(m_columns.size(), -1);
    signed char &known = m_indexed[size_t(column)];
    if (known < 0) {
        // An index whose first column this is, comparing texts as they are
        // stored, and over every row.
        sqlite::Statement statement(
            db(), QStringLiteral("SELECT 1 FROM pragma_index_list(?1) AS l JOIN pragma_index_xinfo(l.name) AS x "
                                 "WHERE x.seqno = 0 AND l.partial = 0 AND x.name = ?2 COLLATE NOCASE "
                                 "AND x.coll = 'BINARY'"));
        statement.bindText(1, m_query.tableName());
        statement.bindText(2, m_columns[size_t(column)].name);
        known = statement.step() ? 1 : 0;
    }
    return known == 1;
}

std::optional<std::vector<int>> TableRows::rowsHoldingText(int column, const QString &text) const
{
    // Without such an index no search is made here and nullopt is returned.
    if (!isIndexed(column))
        return std::nullopt;
    const bool keyed = !m_query.keyColumn().isEmpty();
    sqlite::Statement statement(
        db(), QStringLiteral("SELECT rowid FROM %1%2 %3 = ?%4")
                  .arg(quotedTable(), keyed ? whereClause() + QStringLiteral(" AND") : QStringLiteral(" WHERE"),
                       sqlite::quoteIdentifier(m_columns[size_t(column)].name))
                  .arg(keyed ? 2 : 1));
    bindKey(statement);
    statement.bindText(keyed ? 2 : 1, text);
    std::vector<qint64> rowids;
    while (statement.step())
        rowids.push_back(statement.columnInt64(0));
    std::vector<int> found;
    // Matching rowids are mapped to held row indices in held order. Deleted rows are skipped, and
    // the scan stops once as many rows as rowids are found.
    for (size_t r = 0; r < m_rows.size() && found.size() < rowids.size(); ++r) {
        const Row &held = m_rows[r];
        if (!held.deleted && std::find(rowids.begin(), rowids.end(), held.rowid) != rowids.end())
            found.push_back(int(r));
    }
    return found;
}

CellStore::Cell TableRows::cellOf(int r, int column)
{
    const Row &held = m_rows[size_t(r)];
    // An unread row asked for the cached column is served from the column cache without reading
    // the whole row.
    if (held.cellBase < 0 && column == m_cachedColumn && size_t(r) < m_columnCells.size())
        return m_columnCells[size_t(r)];
    if (held.cellBase < 0)
        readRow(r);
    return m_rows[size_t(r)].cellBase + column;
}

// Views read through const access: a server-side row not read yet is read now.
CellStore::Cell TableRows::cellOf(int r, int column) const
{
    return const_cast<TableRows *>(this)->cellOf(r, column);
}

QByteArray TableRows::readBlob(int r, int column, qint64 offset, int count) const
{
    // An empty value returns at once, without opening a blob handle.
    if (storedSize(r, column) == 0)
        return QByteArray();
    sqlite::Blob blob(db(), m_query.tableName(), m_columns[size_t(column)].name, m_rows[size_t(r)].rowid);
    const qint64 size = blob.size();
    if (offset >= size)
        return QByteArray();
    // The count is clipped to what remains: a 1000-byte value read at offset 900 for 500 bytes
    // gives 100. A new Blob is opened on each call.
    return blob.read(int(offset), int(std::min<qint64>(count, size - offset)));
}

} // namespace dao
