#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace dao {

class Recordset;

enum class FieldType { Text, Integer, Real, Currency, Binary };

// One column of a record set's current row (or of the row being added). A
// light handle: it reads and writes through its record set.
class Field
{
public:
    QString Name() const;
    FieldType Type() const;
    int position() const { return m_column; }

    // The value, or an invalid QVariant for null (an empty text is not null).
    // Currency columns give a dao::Currency, binary ones their bytes.
    QVariant Value() const;
    bool IsNull() const;
    // The value as a text, numbers as the locale writes them; a null raises
    // error 94 (invalid use of null), as reading it into a text box does.
    QString Text() const;

    // Writes into the row being edited (after AddNew, or the current row,
    // which then is being edited until Update). The value is converted to the
    // column's type: a text that is no amount in a currency column raises
    // error 13, one too large error 6. An invalid QVariant writes null.
    void setValue(const QVariant &value);

    // Stored bytes of a binary value (0 for null). Asking it starts the
    // value's chunked reading again from its first byte.
    qint64 ActualSize() const;
    // The first call on the row being written replaces the value, later
    // calls append to it.
    void AppendChunk(const QByteArray &bytes);
    // Successive calls give successive pieces of the value; an empty array
    // when all has been read.
    QByteArray GetChunk(int size);

private:
    friend class Recordset;
    Field(Recordset *recordset, int column)
        : m_recordset(recordset)
        , m_column(column)
    {}
    Recordset *m_recordset;
    int m_column;
};

} // namespace dao
