#pragma once

// The row being added or changed through a record set: the values set so
// far, and the SQL that writes them.

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace dao {

class TableRows;

class RowEdit
{
public:
    enum class Mode { None, Adding, Changing };

    Mode mode() const { return m_mode; }
    bool isActive() const { return m_mode != Mode::None; }
    // The row being changed (an index into the table's rows), -1 when adding.
    int row() const { return m_row; }

    void begin(Mode mode, int row, int columnCount);
    void drop();

    bool isTouched(int column) const { return m_touched[size_t(column)]; }
    const QVariant &value(int column) const { return m_values[size_t(column)]; }
    // A value already converted to the column's type.
    void set(int column, const QVariant &value);
    // The first call after begin or set replaces the value, later ones append.
    void appendChunk(int column, const QByteArray &bytes);

    // Writes the values set: a new row, or the changed columns of the row.
    // Returns false when a change touched nothing (nothing is written); the
    // new row's rowid goes to *newRowid. A value the file refuses raises
    // error -2147217887, a row no longer in the file -2147217864.
    bool write(TableRows &table, qint64 *newRowid) const;

private:
    Mode m_mode = Mode::None;
    int m_row = -1;
    std::vector<QVariant> m_values;
    std::vector<bool> m_touched;
    std::vector<bool> m_chunkStarted;
};

} // namespace dao
