/*
 * Reads and writes sort keys of the form "[column] Asc" or "[column] Desc". Converts dates to and
 * from text in a locale's short format, with the year widened to four digits.
 */
#include "Criterion.h"

#include <QRegularExpression>

namespace dao {

std::optional<SortKey> SortKey::parse(const QString &text)
{
    // The column is anything up to the first "]": "[Naam] desc" gives Naam descending, and "Naam
    // Asc" gives nothing.
    static const QRegularExpression form(QStringLiteral("^\\s*\\[([^\\]]+)\\]\\s+(Asc|Desc)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return SortKey{match.captured(1), match.captured(2).compare(QLatin1String("Desc"), Qt::CaseInsensitive) == 0};
}

QString SortKey::toString() const
{
    return QLatin1Char('[') + column + (descending ? QLatin1String("] Desc") : QLatin1String("] Asc"));
}

QString shortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Whatever the locale writes, the year gets four digits.
    static const QRegularExpression year(QStringLiteral("y+"));
    // A format such as "d-M-yy" becomes "d-M-yyyy".
    format.replace(year, QStringLiteral("yyyy"));
    return format;
}

QString dateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QDate readDate(const QString &input, const QLocale &locale)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return {};
    QDate date = locale.toDate(text, shortDateFormat(locale));
    if (date.isValid())
        return date;
    // A two-digit year is read in this century or the last, the nearer one.
    QString twoDigitFormat = shortDateFormat(locale);
    twoDigitFormat.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    date = locale.toDate(text, twoDigitFormat);
    if (date.isValid()) {
        const int year = date.year() % 100;
        const int thisYear = QDate::currentDate().year();
        // Takes this century plus the two digits, moved back 100 years when that lands more than
        // 20 years ahead. With this year ending in 25, "50" goes to the last century and "40"
        // stays in this one.
        int full = thisYear - thisYear % 100 + year;
        if (full > thisYear + 20)
            full -= 100;
        return QDate(full, date.month(), date.day());
    }
    // Last tries the ISO form yyyy-MM-dd, giving an invalid QDate when that fails too.
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace dao
