#pragma once

// The values of the rows a record set has read: a kind and a payload of
// eight bytes per cell, texts as UTF-8 in a pool of chunks. Nothing is moved
// once stored: the cells' room is reserved ahead from the row count, and the
// pool adds a chunk when one is full instead of growing by a copy.

#include "Field.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace dao {

// What a stored value is.
enum class CellKind : quint8 { Null, Integer, Real, Text, Blob };

class CellStore
{
public:
    using Cell = qint64;

    void clear();
    // Room for that many more cells.
    void reserve(qint64 cells);
    qint64 size() const { return qint64(m_kinds.size()); }

    // Appends the value of the statement's column as a new cell; in a
    // binary column the statement gives the value's length, kept as its size.
    Cell append(sqlite3_stmt *statement, int column, bool binary);
    // Appends n null cells; returns the first.
    Cell appendNulls(int n);

    CellKind kind(Cell cell) const { return m_kinds[size_t(cell)]; }
    // Integer cells: the number; binary cells: their stored size.
    qint64 integer(Cell cell) const { return m_payloads[size_t(cell)]; }
    double real(Cell cell) const;
    QString text(Cell cell) const;
    // A text cell's UTF-8 bytes as stored, valid until the store is cleared.
    QByteArrayView utf8(Cell cell) const;
    // Bytes stored: 0 for null, 8 for a number.
    qint64 storedSize(Cell cell) const;
    // The value as a record set gives it, for a column of that type (binary
    // values as their size).
    QVariant value(Cell cell, FieldType type) const;

private:
    // Chunks of UTF-8; a text's payload says its chunk, place and size. A
    // text of a mebibyte or more is held on its own.
    class TextPool
    {
    public:
        void clear();
        qint64 add(const char *bytes, qsizetype size);
        const char *data(qint64 payload, qsizetype *size) const;

    private:
        struct Chunk
        {
            std::unique_ptr<char[]> bytes;
            qsizetype size; // bytes used
            qsizetype capacity;
        };
        std::vector<Chunk> m_chunks;
        std::vector<QByteArray> m_large;
    };

    std::vector<CellKind> m_kinds;
    std::vector<qint64> m_payloads;
    TextPool m_texts;
};

} // namespace dao
