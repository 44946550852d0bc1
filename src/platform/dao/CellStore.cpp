/*
 * Stores each cell as a one-byte kind in m_kinds and an eight-byte payload in m_payloads at the
 * same index, so a Cell is just that index. Integers and binary lengths sit in the payload
 * directly and doubles as their bit pattern. Texts are a packed reference into the TextPool, whose
 * chunks are never reallocated, so utf8() views stay valid until clear(). append reads one sqlite3
 * column, and the accessors decode the payload by its kind.
 */
#include "CellStore.h"

#include "Currency.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace dao {

namespace {

// A text's payload: its chunk (24 bits), its place in the chunk (20 bits) and
// its size (20 bits); for a large text the chunk field is LargeText and the
// rest its index among the large texts.
constexpr int PlaceBits = 20;
constexpr int SizeBits = 20;
constexpr int ChunkShift = PlaceBits + SizeBits;
// This is all ones in the 24-bit chunk field, so no real chunk index reaches it. A large text's
// payload is therefore negative as a qint64 and is decoded through quint64.
constexpr quint64 LargeText = (quint64(1) << (64 - ChunkShift)) - 1;
constexpr qsizetype LargestChunk = qsizetype(1) << PlaceBits; // 1 MiB; a larger text is held on its own
constexpr qsizetype FirstChunk = 4 * 1024;                    // a one-row record set stays small

} // namespace

void CellStore::TextPool::clear()
{
    m_chunks.clear();
    m_large.clear();
}

qint64 CellStore::TextPool::add(const char *bytes, qsizetype size)
{
    // A text of 1 MiB or more would not fit the 20-bit size field; it gets its own QByteArray, and
    // the low 40 bits hold its index.
    if (size >= LargestChunk) {
        m_large.emplace_back(bytes, size);
        return qint64((LargeText << ChunkShift) | quint64(m_large.size() - 1));
    }
    if (m_chunks.empty() || m_chunks.back().capacity - m_chunks.back().size < size) {
        // Chunk capacities double from 4 KiB (4096, 8192, ...) up to 1 MiB; a text larger than the
        // next step gets a chunk of exactly its size.
        const qsizetype grown = m_chunks.empty() ? FirstChunk : std::min(2 * m_chunks.back().capacity, LargestChunk);
        const qsizetype capacity = std::max(grown, size);
        m_chunks.push_back({std::make_unique<char[]>(size_t(capacity)), 0, capacity});
    }
    Chunk &chunk = m_chunks.back();
    const qsizetype place = chunk.size;
    // An empty text skips the copy, so memcpy never receives a pointer that may be null.
    if (size > 0)
        std::memcpy(chunk.bytes.get() + place, bytes, size_t(size));
    chunk.size += size;
    // Example: a 10-byte text into a new pool lands in chunk 0 at place 0, with payload 10. A
    // 5-byte text after it lands at place 10, with payload (10 << 20) | 5 = 10485765.
    return qint64((quint64(m_chunks.size() - 1) << ChunkShift) | (quint64(place) << SizeBits) | quint64(size));
}

const char *CellStore::TextPool::data(qint64 payload, qsizetype *size) const
{
    const quint64 bits = quint64(payload);
    const quint64 chunk = bits >> ChunkShift;
    if (chunk == LargeText) {
        const QByteArray &large = m_large[size_t(bits & ((quint64(1) << ChunkShift) - 1))];
        *size = large.size();
        return large.constData();
    }
    *size = qsizetype(bits & ((quint64(1) << SizeBits) - 1));
    return m_chunks[size_t(chunk)].bytes.get() + ((bits >> SizeBits) & ((quint64(1) << PlaceBits) - 1));
}

void CellStore::clear()
{
    m_kinds.clear();
    m_payloads.clear();
    m_texts.clear();
}

void CellStore::reserve(qint64 cells)
{
    // Adds to the current size, so successive calls reserve for successive batches.
    m_kinds.reserve(m_kinds.size() + size_t(cells));
    m_payloads.reserve(m_payloads.size() + size_t(cells));
}

CellStore::Cell CellStore::append(sqlite3_stmt *statement, int column, bool binary)
{
    const Cell cell = size();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        m_kinds.push_back(CellKind::Null);
        m_payloads.push_back(0);
        break;
    case SQLITE_INTEGER:
        // In a binary column the integer is the value's length, kept as a Blob cell.
        m_kinds.push_back(binary ? CellKind::Blob : CellKind::Integer);
        m_payloads.push_back(sqlite3_column_int64(statement, column));
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(statement, column);
        qint64 bits;
        // The double's bit pattern goes into the payload unchanged; real() copies it back.
        std::memcpy(&bits, &d, sizeof bits);
        m_kinds.push_back(CellKind::Real);
        m_payloads.push_back(bits);
        break;
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        // Both text and blob columns land here. The length is asked after sqlite3_column_text, so
        // it counts the bytes of that UTF-8 form.
        const int bytes = sqlite3_column_bytes(statement, column);
        m_kinds.push_back(CellKind::Text);
        m_payloads.push_back(m_texts.add(text, bytes));
        break;
    }
    }
    return cell;
}

CellStore::Cell CellStore::appendNulls(int n)
{
    const Cell first = size();
    m_kinds.insert(m_kinds.end(), size_t(n), CellKind::Null);
    m_payloads.insert(m_payloads.end(), size_t(n), 0);
    return first;
}

double CellStore::real(Cell cell) const
{
    double d;
    std::memcpy(&d, &m_payloads[size_t(cell)], sizeof d);
    return d;
}

QString CellStore::text(Cell cell) const
{
    const QByteArrayView bytes = utf8(cell);
    return QString::fromUtf8(bytes.data(), bytes.size());
}

QByteArrayView CellStore::utf8(Cell cell) const
{
    qsizetype size = 0;
    const char *bytes = m_texts.data(m_payloads[size_t(cell)], &size);
    return QByteArrayView(bytes, size);
}

qint64 CellStore::storedSize(Cell cell) const
{
    switch (kind(cell)) {
    case CellKind::Null: return 0;
    // A binary cell's payload is its length, not its bytes.
    case CellKind::Blob: return integer(cell);
    case CellKind::Text: {
        qsizetype size = 0;
        m_texts.data(m_payloads[size_t(cell)], &size);
        return size;
    }
    default: return 8;
    }
}

QVariant CellStore::value(Cell cell, FieldType type) const
{
    switch (kind(cell)) {
    case CellKind::Null: return QVariant();
    case CellKind::Integer:
        if (type == FieldType::Currency)
            return QVariant::fromValue(Currency::fromUnits(integer(cell)));
        return QVariant(qlonglong(integer(cell)));
    case CellKind::Real:
        if (type == FieldType::Currency)
            return QVariant::fromValue(Currency::fromDouble(real(cell)));
        return QVariant(real(cell));
    case CellKind::Text: return QVariant(text(cell));
    case CellKind::Blob: return QVariant(qlonglong(integer(cell)));
    }
    return QVariant();
}

} // namespace dao
