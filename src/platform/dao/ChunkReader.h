#pragma once

// Where a value's chunked reading (GetChunk) has got to: the place it reads
// from, the offset of its next piece, and the blob handle it reads through.
// The handle stays open across the successive pieces of one value, so that
// each piece costs its own bytes only (a new handle walks the value's pages
// from the first); it is opened again for another row, and after the row was
// written. It is closed once the value has been read to its end, when the
// read restarts, and by release(), so that no read of the file stays open
// longer than the reading.

#include "Sqlite.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace dao {

class TableRows;

class ChunkReader
{
public:
    // The next read starts again from the first byte, wherever it reads.
    void restart();
    void restartColumn(int column)
    {
        if (m_column == column)
            restart();
    }

    // The offset of the next piece at that place and column: 0 when the last
    // read was elsewhere.
    qint64 offsetFor(int place, int column);
    void advance(qint64 bytes) { m_offset += bytes; }

    // Up to count bytes of a row's stored binary value from the offset.
    QByteArray readStored(const TableRows &table, int row, int column, qint64 offset, int count);
    bool holdsHandle() const { return m_blob != nullptr; }
    // Closes the handle; the read goes on from its offset with a new one.
    void release() { m_blob.reset(); }

private:
    void openHandle(const TableRows &table, int column, qint64 rowid);
    // False when the handle has expired (and not lastTry, which raises then).
    bool readPiece(qint64 offset, int count, QByteArray *bytes, bool lastTry);

    bool m_reading = false;
    int m_place = 0;
    int m_column = -1;
    qint64 m_offset = 0;

    std::unique_ptr<sqlite::Blob> m_blob;
    int m_blobColumn = -1;
};

} // namespace dao
