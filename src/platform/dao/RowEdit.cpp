/*
 * Holds the values of one row being added or changed and writes them with one SQL statement. begin
 * sizes the per-column vectors, set and appendChunk fill them and mark columns touched, and write
 * builds an INSERT or UPDATE over the touched columns only, binds their values in the same order,
 * runs it and reports the write to the table. drop empties everything again.
 */
#include "RowEdit.h"

#include "DaoError.h"
#include "TableRows.h"
#include "Values.h"

#include <QStringList>

namespace dao {

void RowEdit::begin(Mode mode, int row, int columnCount)
{
    m_mode = mode;
    m_row = row;
    // set and appendChunk index these vectors, so begin must come first.
    m_values.assign(size_t(columnCount), QVariant());
    m_touched.assign(size_t(columnCount), false);
    m_chunkStarted.assign(size_t(columnCount), false);
}

void RowEdit::drop()
{
    m_mode = Mode::None;
    m_row = -1;
    m_values.clear();
    m_touched.clear();
    m_chunkStarted.clear();
}

void RowEdit::set(int column, const QVariant &value)
{
    m_values[size_t(column)] = value;
    m_touched[size_t(column)] = true;
    // Clearing the flag makes the next appendChunk replace this value rather than extend it.
    m_chunkStarted[size_t(column)] = false;
}

void RowEdit::appendChunk(int column, const QByteArray &bytes)
{
    QVariant &held = m_values[size_t(column)];
    // Set, then chunks "ab" and "cd", gives "abcd"; the first chunk starts from empty bytes.
    QByteArray value = m_chunkStarted[size_t(column)] ? held.toByteArray() : QByteArray();
    held = QVariant(); // let go of the old copy before growing
    value.append(bytes);
    held = QVariant(value);
    m_touched[size_t(column)] = true;
    m_chunkStarted[size_t(column)] = true;
}

bool RowEdit::write(TableRows &table, qint64 *newRowid) const
{
    const sqlite::Database &database = table.db();
    std::vector<int> changed;
    for (size_t c = 0; c < m_touched.size(); ++c)
        if (m_touched[c])
            changed.push_back(int(c));

    QString sql;
    if (m_mode == Mode::Adding) {
        if (changed.empty()) {
            // An addition with no column set still inserts a row of default values.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table.quotedTable());
        } else {
            QStringList names, marks;
            for (int c : changed) {
                names << sqlite::quoteIdentifier(table.column(c).name);
                // Placeholders are numbered from the list's length, so ?1..?n match the bind order
                // below.
                marks << QStringLiteral("?%1").arg(marks.size() + 1);
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table.quotedTable(), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        }
    } else {
        // A change that touched nothing runs no SQL.
        if (changed.empty())
            return false;
        QStringList sets;
        for (int c : changed)
            sets << QStringLiteral("%1 = ?%2").arg(sqlite::quoteIdentifier(table.column(c).name)).arg(sets.size() + 1);
        // The rowid takes the next number: with two changed columns, ?3.
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(table.quotedTable(), sets.join(QLatin1String(", ")))
                  .arg(changed.size() + 1);
    }

    sqlite::Statement statement(database, sql);
    int index = 1;
    for (int c : changed) {
        const QVariant value = forBinding(m_values[size_t(c)]);
        if (table.column(c).type == FieldType::Binary && value.isValid())
            statement.bindBlob(index++, value.toByteArray());
        else
            statement.bind(index++, value);
    }
    if (m_mode == Mode::Changing)
        statement.bindInt64(index, table.row(m_row).rowid);
    // Read before the step, so noteWrite learns the state as it was before this write.
    const bool wereCurrent = table.heldRowsCurrent();
    try {
        statement.step();
    } catch (const DaoError &error) {
        // Only a refused value gets the Dutch text around the file's description; other errors
        // pass unchanged and noteWrite is not reached.
        if (error.Number() == ErrorNumber::ValueRefused)
            throw DaoError(error.Number(),
                           QStringLiteral("De waarde wordt door de database geweigerd (%1).").arg(error.Description()));
        throw;
    }
    table.noteWrite(wereCurrent);
    if (m_mode == Mode::Adding) {
        *newRowid = database.lastInsertRowid();
    } else if (database.changes() == 0) {
        throw DaoError(ErrorNumber::RowNotFound, QStringLiteral("De record om bij te werken werd niet meer gevonden."));
    }
    return true;
}

} // namespace dao
