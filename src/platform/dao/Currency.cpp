/*
 * Converts amounts between doubles, locale text and the count of ten-thousandths that Currency
 * holds. parse strips blanks and a sign or parentheses, then hands the rest to parseDigits with
 * the first character of the locale's decimal point and group separator. parseDigits checks the
 * grouping and the digits, then builds the units with a check before each step that could pass the
 * qint64 limit. Every overflow, from parsing or from fromDouble, throws error 6 built by
 * overflow(). toString goes the other way: it writes the whole part without group separators and
 * trims trailing zeros from the four decimals.
 */
#include "Currency.h"

#include "DaoError.h"

#include <cmath>
#include <limits>

namespace dao {

namespace {

// Every overflow check in this file throws this, so each overflow carries number 6 and one
// description.
DaoError overflow()
{
    return DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het bedrag is te groot."));
}

// Digits with optional group separators in groups of three, an optional
// decimal part. Returns the amount in units, or nothing.
std::optional<qint64> parseDigits(QStringView text, QChar decimalPoint, QChar groupSeparator)
{
    // Only the first decimal point splits the text; a second one falls into the fraction and fails
    // its digit check.
    qsizetype point = text.indexOf(decimalPoint);
    QStringView whole = point < 0 ? text : text.left(point);
    QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // A lone decimal point is no amount.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    // Group separators only between groups of three digits.
    QString wholeDigits;
    // Without a separator in the whole part its digits are taken as they stand, so in Dutch "1234"
    // is as good as "1.234".
    if (!groupSeparator.isNull() && whole.contains(groupSeparator)) {
        const auto groups = whole.split(groupSeparator);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups[i].size();
            // The first group takes one to three digits and each later group exactly three:
            // "1.234.567" passes, but Dutch "12.34" (groups of 2 and 2) does not.
            if ((i == 0 && (n < 1 || n > 3)) || (i > 0 && n != 3))
                return std::nullopt;
            wholeDigits += groups[i];
        }
    } else {
        wholeDigits = whole.toString();
    }
    // isDigit also accepts digits of other scripts, all above '9'; the second test keeps only
    // ASCII 0 to 9.
    for (QChar c : wholeDigits)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    for (QChar c : fraction)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    if (point >= 0 && fraction.isEmpty() && wholeDigits.isEmpty())
        return std::nullopt;

    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 units = 0;
    for (QChar c : wholeDigits) {
        const int digit = c.unicode() - '0';
        // Tested before multiplying: units * 10 + digit passes the limit only when units > (limit
        // - digit) / 10, so the loop throws instead of wrapping.
        if (units > (limit - digit) / 10)
            throw overflow();
        units = units * 10 + digit;
    }
    // Scaling to ten-thousandths multiplies by 10000, so a whole part above limit / 10000 (about
    // 922 trillion) overflows here.
    if (units > limit / Currency::UnitsPerWhole)
        throw overflow();
    units *= Currency::UnitsPerWhole;

    // Fraction digits weigh 1000, 100, 10 and 1. In "1,23456" the whole part gives 10000 and
    // "2345" gives 2345; scale is then 0, so the 6 rounds up and the result is 12346. Digits after
    // the fifth are ignored.
    qint64 scale = Currency::UnitsPerWhole / 10;
    qint64 part = 0;
    bool roundUp = false;
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const int digit = fraction[i].unicode() - '0';
        if (scale > 0) {
            part += digit * scale;
            scale /= 10;
        } else {
            roundUp = digit >= 5; // the fifth decimal rounds, half away from zero
            break;
        }
    }
    part += roundUp ? 1 : 0;
    // Adding the fraction can still pass the limit when the whole part sits right at it.
    if (units > limit - part)
        throw overflow();
    return units + part;
}

} // namespace

Currency Currency::fromDouble(double value)
{
    // std::round rounds halves away from zero. The bound is 2^63 as a double, so anything outside
    // qint64, including NaN and infinities, raises 6.
    const double units = std::round(value * UnitsPerWhole);
    if (!std::isfinite(units) || units >= 9.2233720368547758e18 || units <= -9.2233720368547758e18)
        throw overflow();
    return Currency(qint64(units));
}

std::optional<Currency> Currency::parse(const QString &input, const QLocale &locale)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    bool negative = false;
    // Parentheses mark a negative amount, so "(2,50)" is -2,5. A minus inside them as well makes
    // the text no amount.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    const QString minus = locale.negativeSign();
    // A plain '-' is taken in any locale, besides the locale's own negative sign. The skip below
    // removes one character for '-' and the sign's length otherwise.
    if (text.startsWith(QLatin1Char('-')) || (!minus.isEmpty() && text.startsWith(minus))) {
        if (negative)
            return std::nullopt;
        negative = true;
        text = text.mid(text.startsWith(QLatin1Char('-')) ? 1 : minus.size()).trimmed();
    } else if (text.startsWith(QLatin1Char('+'))) {
        text = text.mid(1).trimmed();
    }
    // A sign alone is no amount.
    if (text.isEmpty())
        return std::nullopt;

    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A locale without a group separator passes a null QChar, which turns grouping off in
    // parseDigits.
    std::optional<qint64> units =
        parseDigits(text, decimal.isEmpty() ? QChar('.') : decimal.at(0), group.isEmpty() ? QChar() : group.at(0));
    if (!units)
        return std::nullopt;
    return Currency(negative ? -*units : *units);
}

QString Currency::toString(const QLocale &locale) const
{
    // The magnitude is written and the locale's negative sign goes in front once.
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    QString text = locale.toString(magnitude / UnitsPerWhole);
    // The locale gives the digits of the whole part but its group separators are removed, so
    // 1234.5 in Dutch is "1234,5", not "1.234,5".
    text.remove(locale.groupSeparator());
    qint64 fraction = magnitude % UnitsPerWhole;
    if (fraction != 0) {
        // Padded to four digits, then trailing zeros dropped: 500 units become "0500" and then
        // "05", so 12.05 reads "12,05".
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += locale.decimalPoint() + digits;
    }
    return m_units < 0 ? locale.negativeSign() + text : text;
}

} // namespace dao
