/*
 * Serves piecewise reads of stored binary values through an sqlite::Blob handle kept between
 * pieces. offsetFor resets the offset to 0 when the place or column changes, and advance moves it
 * on. readStored reuses the handle for the same column, reopening it on another rowid; it opens a
 * fresh handle when reopening fails or the column differs. Reading a piece that reaches the
 * value's end releases the handle.
 */
#include "ChunkReader.h"

#include "DaoError.h"
#include "TableRows.h"

#include <algorithm>

namespace dao {

void ChunkReader::restart()
{
    m_reading = false;
    release();
}

qint64 ChunkReader::offsetFor(int place, int column)
{
    if (!m_reading || m_place != place || m_column != column) {
        m_reading = true;
        m_place = place;
        m_column = column;
        m_offset = 0;
    }
    return m_offset;
}

QByteArray ChunkReader::readStored(const TableRows &table, int row, int column, qint64 offset, int count)
{
    // An empty or null value returns nothing without opening a handle.
    if (table.storedSize(row, column) == 0)
        return QByteArray();
    const qint64 rowid = table.row(row).rowid;
    if (m_blob && m_blobColumn == column && m_blob->rowid() != rowid) {
        try {
            m_blob->reopen(rowid);
        } catch (const DaoError &) {
            m_blob.reset(); // a handle of its own reports what fails
        }
    }
    if (!m_blob || m_blobColumn != column)
        openHandle(table, column, rowid);
    QByteArray bytes;
    // tryRead fails once the row has been written since the handle opened. The second attempt uses
    // read, which raises on failure.
    if (!readPiece(offset, count, &bytes, false)) {
        // The row was written since the handle was opened: read what it holds now.
        openHandle(table, column, rowid);
        readPiece(offset, count, &bytes, true);
    }
    return bytes;
}

void ChunkReader::openHandle(const TableRows &table, int column, qint64 rowid)
{
    m_blob.reset();
    m_blob = std::make_unique<sqlite::Blob>(table.db(), table.query().tableName(), table.column(column).name, rowid);
    m_blobColumn = column;
}

bool ChunkReader::readPiece(qint64 offset, int count, QByteArray *bytes, bool lastTry)
{
    const qint64 size = m_blob->size();
    if (offset >= size) {
        release();
        *bytes = QByteArray();
        return true;
    }
    // Example: with size 100, offset 80 and count 50, 20 bytes are read, and reaching the end
    // releases the handle.
    const int wanted = int(std::min<qint64>(count, size - offset));
    if (lastTry)
        *bytes = m_blob->read(int(offset), wanted);
    else if (!m_blob->tryRead(int(offset), wanted, bytes))
        return false;
    if (offset + wanted >= size)
        release(); // read to its end
    return true;
}

} // namespace dao
