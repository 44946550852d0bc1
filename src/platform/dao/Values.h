#pragma once

// What a value is in each kind of column: the kind a declared type gives, a
// value converted for a column and for the file, two stored values compared,
// and the text a value shows as.

#include "Field.h"

#include <QString>
#include <QVariant>

namespace dao {

// The kind of a column from the type its table declares.
FieldType typeFromDeclaration(const QString &declared);

// A value converted to what a column of the given type holds. A null stays
// null; a text that is not of the column's kind raises 13, one too large 6.
QVariant convertForColumn(const QVariant &value, FieldType type, const QString &column);

// How a value is bound for the file: currency as whole ten-thousandths.
QVariant forBinding(const QVariant &value);

// A stored number against a wanted one: amounts exactly, others by value.
bool equalValues(const QVariant &stored, const QVariant &wanted);

// A value that is not null as the program shows it: numbers as the locale
// writes them, without a fixed number of decimals; bytes as Latin-1.
QString valueText(const QVariant &value);

} // namespace dao
