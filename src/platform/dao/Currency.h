#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>

#include <compare>
#include <optional>

namespace dao {

// An exact amount with four decimals, held as a whole number of
// ten-thousandths: a price is never rounded on its way in or out.
class Currency
{
public:
    static constexpr qint64 UnitsPerWhole = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(qint64 units) { return Currency(units); }
    // Raises the overflow error when the amount does not fit.
    static Currency fromDouble(double value);

    // Reads an amount as the locale writes it ("12,34", "1.234,5", "-3",
    // "(2,50)"), group separators only between groups of three digits, so
    // that "12.34" is no Dutch amount at all rather than 1234. Empty or
    // malformed: nothing. A fifth decimal rounds. Too large: overflow.
    static std::optional<Currency> parse(const QString &text, const QLocale &locale = QLocale());

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / UnitsPerWhole; }

    // As the locale writes a number, without a fixed number of decimals:
    // 12.5 is "12,5" in Dutch.
    QString toString(const QLocale &locale = QLocale()) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 units)
        : m_units(units)
    {}
    qint64 m_units = 0;
};

} // namespace dao

Q_DECLARE_METATYPE(dao::Currency)
