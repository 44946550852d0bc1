/*
 * Reads and writes one column of a record set's row through the record set's private state. Reads
 * look first at the row being edited, where a column already set wins over the stored value, and
 * otherwise at the row that readRowOrThrow gives. Writes go through ensureEditing into the edit
 * buffer, converted to the column type. Values can also be read in chunks: ActualSize restarts the
 * column's reading, and GetChunk reads from an offset that it then advances.
 */
#include "Field.h"

#include "DaoError.h"
#include "RecordsetPrivate.h"
#include "Values.h"

namespace dao {

QString Field::Name() const
{
    return m_recordset->d->table.column(m_column).name;
}

FieldType Field::Type() const
{
    return m_recordset->d->table.column(m_column).type;
}

QVariant Field::Value() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    // A column set after AddNew or during an edit gives its new value even before Update writes
    // it.
    if (d.edit.isActive() && d.edit.isTouched(m_column))
        return d.edit.value(m_column);
    const int row = d.readRowOrThrow();
    // readRowOrThrow gives -1 while a row is being added, so an untouched column of a new row
    // reads as null.
    if (row < 0)
        return QVariant();
    if (d.table.column(m_column).type == FieldType::Binary) {
        // A binary value is read whole as one blob of its stored size; a null one gives an invalid
        // QVariant.
        const qint64 size = d.table.storedSize(row, m_column);
        if (!d.table.value(row, m_column).isValid())
            return QVariant();
        return QVariant(d.table.readBlob(row, m_column, 0, int(size)));
    }
    return d.table.value(row, m_column);
}

bool Field::IsNull() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    if (d.edit.isActive() && d.edit.isTouched(m_column))
        return !d.edit.value(m_column).isValid();
    const int row = d.readRowOrThrow();
    // An untouched column of a row being added is null.
    return row < 0 || !d.table.value(row, m_column).isValid();
}

QString Field::Text() const
{
    const QVariant value = Value();
    if (!value.isValid())
        throw DaoError(ErrorNumber::InvalidUseOfNull,
                       QStringLiteral("Ongeldig gebruik van Null: het veld '%1' is leeg.").arg(Name()));
    return valueText(value);
}

void Field::setValue(const QVariant &value)
{
    Recordset::Private &d = *m_recordset->d;
    d.ensureEditing();
    const TableRows::Column &column = d.table.column(m_column);
    // If the conversion throws, nothing is set, so the column keeps any value written before.
    d.edit.set(m_column, convertForColumn(value, column.type, column.name));
}

qint64 Field::ActualSize() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    // Asking the size starts a new read of the value: the next GetChunk
    // gives its first piece again.
    d.chunks.restartColumn(m_column);
    if (d.edit.isActive() && d.edit.isTouched(m_column)) {
        const QVariant &value = d.edit.value(m_column);
        if (!value.isValid())
            return 0;
        // A text value is measured in UTF-8 bytes, the same bytes that GetChunk hands out.
        return value.typeId() == QMetaType::QByteArray ? value.toByteArray().size() : value.toString().toUtf8().size();
    }
    const int row = d.readRowOrThrow();
    return row < 0 ? 0 : d.table.storedSize(row, m_column);
}

void Field::AppendChunk(const QByteArray &bytes)
{
    Recordset::Private &d = *m_recordset->d;
    d.ensureEditing();
    if (d.table.column(m_column).type != FieldType::Binary)
        throw typeMismatch(d.table.column(m_column).name);
    d.edit.appendChunk(m_column, bytes);
}

QByteArray Field::GetChunk(int size)
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    // A size of zero or less reads nothing and leaves the offset where it was.
    if (size <= 0)
        return QByteArray();
    const int row = d.readRowOrThrow();
    // A row being edited reads from its values, apart from the row as stored.
    const int place = d.edit.isActive() ? -2 - row : row;
    const qint64 offset = d.chunks.offsetFor(place, m_column);
    QByteArray piece;
    if (d.edit.isActive() && d.edit.isTouched(m_column)) {
        piece = d.edit.value(m_column).toByteArray().mid(offset, size);
    } else if (row >= 0) {
        if (d.table.column(m_column).type == FieldType::Binary)
            piece = d.chunks.readStored(d.table, row, m_column, offset, size);
        else
            piece = d.table.value(row, m_column).toString().toUtf8().mid(offset, size);
    }
    // The offset moves by what was read, so a short or empty piece marks the end.
    d.chunks.advance(piece.size());
    // A stored binary read may keep a handle open; it is released on a later pass of the event
    // loop, so a run of GetChunk calls can use one handle.
    d.releaseChunkHandleLater();
    return piece;
}

} // namespace dao
