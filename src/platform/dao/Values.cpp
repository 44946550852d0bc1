/*
 * Converts values to what a column of each FieldType holds and turns them back into text.
 * convertForColumn dispatches on the column's type to the helpers above it, which raise DaoError
 * with the type mismatch or Overflow; typeFromDeclaration reads a declared type by substring.
 * Currency travels as its own QVariant type, recognised by its meta type.
 */
#include "Values.h"

#include "Currency.h"
#include "DaoError.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace dao {

namespace {

DaoError tooLarge()
{
    return DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het getal is te groot."));
}

bool isCurrency(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<Currency>();
}

QVariant toCurrency(const QVariant &value, const QString &column)
{
    if (isCurrency(value))
        return value;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        // Checked before multiplying, since the product itself would overflow qint64: a value
        // beyond max or min divided by UnitsPerWhole cannot be scaled to units.
        if (value.toLongLong() > std::numeric_limits<qint64>::max() / Currency::UnitsPerWhole
            || value.toLongLong() < std::numeric_limits<qint64>::min() / Currency::UnitsPerWhole)
            throw DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het bedrag is te groot."));
        return QVariant::fromValue(Currency::fromUnits(value.toLongLong() * Currency::UnitsPerWhole));
    case QMetaType::Double:
    case QMetaType::Float: return QVariant::fromValue(Currency::fromDouble(value.toDouble()));
    default: {
        const std::optional<Currency> amount = Currency::parse(value.toString());
        if (!amount)
            throw typeMismatch(column);
        return QVariant::fromValue(*amount);
    }
    }
}

QVariant toInteger(const QVariant &value, const QString &column)
{
    // Integer division of the units truncates toward zero, so a negative amount loses its fraction
    // rather than rounding down.
    if (isCurrency(value))
        return QVariant(qlonglong(value.value<Currency>().units() / Currency::UnitsPerWhole));
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // The bounds are the edges of the qint64 range, written negated so that NaN, which fails
        // every comparison, also raises Overflow.
        if (!(d > -9.2233720368547758e18 && d < 9.2233720368547758e18))
            throw tooLarge();
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return QVariant(qlonglong(std::llround(d)));
    }
    bool ok = false;
    const qlonglong n = value.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        const QString text = value.toString().trimmed();
        // An optional leading minus and then only digits, as in 99999999999999999999, means too
        // large (6); empty text, a lone minus, 12a or 1.5 raise 13.
        bool allDigits = !text.isEmpty();
        for (qsizetype i = (text.startsWith(QLatin1Char('-')) ? 1 : 0); i < text.size(); ++i)
            allDigits = allDigits && text[i].isDigit();
        if (allDigits && text != QLatin1String("-"))
            throw tooLarge();
        throw typeMismatch(column);
    }
    return QVariant(n);
}

QVariant toReal(const QVariant &value, const QString &column)
{
    if (isCurrency(value))
        return QVariant(value.value<Currency>().toDouble());
    bool ok = false;
    // QVariant's own conversion reads text in the C locale; the default QLocale is tried next, so
    // 1,5 reads as 1.5 where a comma is the decimal sign.
    double d = value.toDouble(&ok);
    if (!ok)
        d = QLocale().toDouble(value.toString().trimmed(), &ok);
    if (!ok)
        throw typeMismatch(column);
    return QVariant(d);
}

} // namespace

FieldType typeFromDeclaration(const QString &declared)
{
    // The first substring that matches wins: FLOATING POINT gives Integer, because it contains INT
    // and INT is tried before FLOA; an unmatched name such as DATE gives Text.
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("CURRENCY")) || type.contains(QLatin1String("MONEY")))
        return FieldType::Currency;
    if (type.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))
        || type.contains(QLatin1String("CLOB")))
        return FieldType::Text;
    if (type.contains(QLatin1String("BLOB")) || type.isEmpty())
        return FieldType::Binary;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
        || type.contains(QLatin1String("DOUB")))
        return FieldType::Real;
    return FieldType::Text;
}

QVariant convertForColumn(const QVariant &value, FieldType type, const QString &column)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case FieldType::Text:
        if (isCurrency(value))
            return value.value<Currency>().toString();
        if (value.typeId() == QMetaType::Double)
            return QLocale().toString(value.toDouble(), 'g', 15);
        return value.toString();
    case FieldType::Currency: return toCurrency(value, column);
    case FieldType::Integer: return toInteger(value, column);
    case FieldType::Real: return toReal(value, column);
    case FieldType::Binary:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        return QVariant(value.toString().toUtf8());
    }
    return value;
}

QVariant forBinding(const QVariant &value)
{
    if (isCurrency(value))
        return QVariant(qlonglong(value.value<Currency>().units()));
    return value;
}

bool equalValues(const QVariant &stored, const QVariant &wanted)
{
    if (isCurrency(stored) && isCurrency(wanted))
        return stored.value<Currency>() == wanted.value<Currency>();
    // Any other pair compares as doubles, so an integer 3 and a real 3.0 are equal.
    return stored.toDouble() == wanted.toDouble();
}

QString valueText(const QVariant &value)
{
    if (isCurrency(value))
        return value.value<Currency>().toString();
    switch (value.typeId()) {
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    case QMetaType::Double: return QLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray());
    default: return value.toString();
    }
}

} // namespace dao
