#pragma once

// Where a value's chunked reading (GetChunk) has got to: the place it reads
// from and the offset of its next piece.

#include <QtGlobal>

namespace dao {

class ChunkReader
{
public:
    // The next read starts again from the first byte, wherever it reads.
    void restart() { m_reading = false; }
    void restartColumn(int column)
    {
        if (m_column == column)
            restart();
    }

    // The offset of the next piece at that place and column: 0 when the last
    // read was elsewhere.
    qint64 offsetFor(int place, int column)
    {
        if (!m_reading || m_place != place || m_column != column) {
            m_reading = true;
            m_place = place;
            m_column = column;
            m_offset = 0;
        }
        return m_offset;
    }
    void advance(qint64 bytes) { m_offset += bytes; }

private:
    bool m_reading = false;
    int m_place = 0;
    int m_column = -1;
    qint64 m_offset = 0;
};

} // namespace dao
