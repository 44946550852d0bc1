#include "CellStore.h"

#include "Currency.h"

#include <sqlite3.h>

#include <cstring>

namespace dao {

qint64 CellStore::TextPool::add(const char *bytes, qsizetype size)
{
    const qint64 payload = (qint64(m_bytes.size()) << 32) | quint32(size);
    m_bytes.append(bytes, size);
    return payload;
}

const char *CellStore::TextPool::data(qint64 payload, qsizetype *size) const
{
    *size = qsizetype(payload & 0xffffffff);
    return m_bytes.constData() + (payload >> 32);
}

void CellStore::clear()
{
    m_kinds.clear();
    m_payloads.clear();
    m_texts.clear();
}

void CellStore::reserve(qint64 cells, qsizetype textBytes)
{
    m_kinds.reserve(m_kinds.size() + size_t(cells));
    m_payloads.reserve(m_payloads.size() + size_t(cells));
    m_texts.reserve(textBytes);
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
        m_kinds.push_back(binary ? CellKind::Blob : CellKind::Integer);
        m_payloads.push_back(sqlite3_column_int64(statement, column));
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(statement, column);
        qint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        m_kinds.push_back(CellKind::Real);
        m_payloads.push_back(bits);
        break;
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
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
    qsizetype size = 0;
    const char *bytes = m_texts.data(m_payloads[size_t(cell)], &size);
    return QString::fromUtf8(bytes, size);
}

qint64 CellStore::storedSize(Cell cell) const
{
    switch (kind(cell)) {
    case CellKind::Null:
        return 0;
    case CellKind::Blob:
        return integer(cell);
    case CellKind::Text: {
        qsizetype size = 0;
        m_texts.data(m_payloads[size_t(cell)], &size);
        return size;
    }
    default:
        return 8;
    }
}

QVariant CellStore::value(Cell cell, FieldType type) const
{
    switch (kind(cell)) {
    case CellKind::Null:
        return QVariant();
    case CellKind::Integer:
        if (type == FieldType::Currency)
            return QVariant::fromValue(Currency::fromUnits(integer(cell)));
        return QVariant(qlonglong(integer(cell)));
    case CellKind::Real:
        if (type == FieldType::Currency)
            return QVariant::fromValue(Currency::fromDouble(real(cell)));
        return QVariant(real(cell));
    case CellKind::Text:
        return QVariant(text(cell));
    case CellKind::Blob:
        return QVariant(qlonglong(integer(cell)));
    }
    return QVariant();
}

} // namespace dao
