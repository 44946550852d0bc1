#include "DateOrder.h"

#include "Criterion.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

namespace dao {

namespace {

constexpr qint64 NullKey = std::numeric_limits<qint64>::min();
constexpr qint64 EmptyKey = NullKey + 1;

// Reads dates written with the locale's short format in digits (day and
// month of one or two digits, a four-digit year) without the cost of
// QLocale's general parser; every other text goes to readDate.
class DateReader
{
public:
    DateReader()
    {
        const QString format = shortDateFormat();
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format.at(i);
            qsizetype run = 1;
            while (i + run < format.size() && format.at(i + run) == c)
                ++run;
            if (c == QLatin1Char('d') && run <= 2)
                m_parts.push_back({Part::Day, {}});
            else if (c == QLatin1Char('M') && run <= 2)
                m_parts.push_back({Part::Month, {}});
            else if (c == QLatin1Char('y') && run == 4)
                m_parts.push_back({Part::Year, {}});
            else if (!c.isLetter() && c != QLatin1Char('\''))
                m_parts.push_back({Part::Literal, QString(run, c)});
            else
                m_numeric = false; // month or day names, quoted text: the general parser
            i += run;
        }
    }

    // The date's Julian day, or nothing.
    std::optional<qint64> julianDay(const QString &text) const
    {
        if (m_numeric) {
            if (const std::optional<qint64> day = quickRead(QStringView(text).trimmed()))
                return day;
        }
        const QDate date = readDate(text);
        return date.isValid() ? std::optional<qint64>(date.toJulianDay()) : std::nullopt;
    }

private:
    struct Part
    {
        enum Kind { Day, Month, Year, Literal } kind;
        QString literal;
    };

    std::optional<qint64> quickRead(QStringView text) const
    {
        int day = 0, month = 0, year = 0;
        qsizetype at = 0;
        for (const Part &part : m_parts) {
            if (part.kind == Part::Literal) {
                if (!text.mid(at).startsWith(part.literal))
                    return std::nullopt;
                at += part.literal.size();
                continue;
            }
            const int maxDigits = part.kind == Part::Year ? 4 : 2;
            int value = 0;
            qsizetype digits = 0;
            while (digits < maxDigits && at + digits < text.size() && text.at(at + digits).isDigit()) {
                value = value * 10 + text.at(at + digits).digitValue();
                ++digits;
            }
            if (digits == 0 || (part.kind == Part::Year && digits != 4))
                return std::nullopt;
            at += digits;
            (part.kind == Part::Day ? day : part.kind == Part::Month ? month : year) = value;
        }
        const QDate date(year, month, day);
        if (at != text.size() || !date.isValid())
            return std::nullopt;
        return date.toJulianDay();
    }

    std::vector<Part> m_parts;
    bool m_numeric = true;
};

} // namespace

bool orderByDates(std::vector<int> &order, const std::function<QVariant(int row)> &value, bool descending)
{
    const DateReader reader;
    std::vector<qint64> keys;
    keys.reserve(order.size());
    bool anyDate = false;
    for (int row : order) {
        const QVariant stored = value(row);
        if (!stored.isValid()) {
            keys.push_back(NullKey);
            continue;
        }
        const QString text = stored.toString();
        if (text.trimmed().isEmpty()) {
            keys.push_back(EmptyKey);
            continue;
        }
        const std::optional<qint64> day = reader.julianDay(text);
        if (!day)
            return false;
        keys.push_back(*day);
        anyDate = true;
    }
    if (!anyDate)
        return false;

    std::vector<size_t> places(order.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = i;
    if (descending)
        std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return keys[b] < keys[a]; });
    else
        std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (size_t place : places)
        sorted.push_back(order[place]);
    order = std::move(sorted);
    return true;
}

} // namespace dao
