#pragma once

// Reading the dates that the program stores and the user types: the
// locale's short date written in digits, quickly, on a text or on the ASCII
// bytes of a stored one.

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace dao {

class DateReader
{
public:
    explicit DateReader(const QLocale &locale = QLocale());

    // The Julian day of a text written as the locale's short date in
    // digits: day and month of one or two digits, a year of four ("3/02/2023",
    // "03/02/2023" and "3/2/2023" are one day in Belgian Dutch), blanks
    // around it aside. Nothing for any other text, a day that does not
    // exist, or a locale whose short date is not written in digits.
    std::optional<qint64> shortDate(QStringView text) const;
    std::optional<qint64> shortDate(QByteArrayView ascii) const;

    // The Julian day of any text that readDate reads, the short date in
    // digits without its cost.
    std::optional<qint64> julianDay(const QString &text) const;

private:
    struct Part
    {
        enum Kind { Day, Month, Year, Literal } kind;
        QString literal;
        QByteArray literalBytes;
    };

    template<typename View>
    std::optional<qint64> read(View text) const;

    QLocale m_locale;
    std::vector<Part> m_parts;
    bool m_numeric = true;
};

} // namespace dao
