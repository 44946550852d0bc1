/*
 * Reads the locale's short date in digits without QDate's general parsing. The constructor splits
 * the short-date format into runs: day, month, four-digit year and literal separators. Any other
 * letter run, or a quote, marks the locale as not numeric. read then walks a text against those
 * parts, on a QString view or on ASCII bytes, through the overloads of literalAt and digitAt.
 * julianDay tries this fast path first and falls back on readDate.
 */
#include "DateReader.h"

#include "Criterion.h"

#include <QDate>

namespace dao {

namespace {

// The size of the literal when the text holds it at that place, else -1.
qsizetype literalAt(QStringView text, qsizetype at, const QString &literal, const QByteArray &)
{
    // Each overload compares the separator in the form that matches its view; the other form is
    // taken only so that read can pass both.
    return text.sliced(at).startsWith(literal) ? literal.size() : -1;
}

qsizetype literalAt(QByteArrayView text, qsizetype at, const QString &, const QByteArray &literal)
{
    return text.sliced(at).startsWith(literal) ? literal.size() : -1;
}

int digitAt(QStringView text, qsizetype at)
{
    const QChar c = text.at(at);
    // Only ASCII digits count, so a digit of another script ends the number.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

int digitAt(QByteArrayView text, qsizetype at)
{
    const char c = text.at(at);
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

DateReader::DateReader(const QLocale &locale)
    : m_locale(locale)
{
    const QString format = shortDateFormat(locale);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        // Counts the run of equal characters, so "dd/MM/yyyy" gives dd, /, MM, / and yyyy.
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        // d and dd both read one or two digits, so the zero padding of the format does not matter.
        if (c == QLatin1Char('d') && run <= 2)
            m_parts.push_back({Part::Day, {}, {}});
        else if (c == QLatin1Char('M') && run <= 2)
            m_parts.push_back({Part::Month, {}, {}});
        else if (c == QLatin1Char('y') && run == 4)
            m_parts.push_back({Part::Year, {}, {}});
        else if (!c.isLetter() && c != QLatin1Char('\'')) {
            // A separator run is kept whole, so a doubled separator must appear doubled in the
            // text.
            const QString literal(run, c);
            m_parts.push_back({Part::Literal, literal, literal.toUtf8()});
        } else
            m_numeric = false; // month or day names, quoted text: no short date in digits
        i += run;
    }
}

std::optional<qint64> DateReader::shortDate(QStringView text) const
{
    // Blanks around the date are ignored, but blanks inside it fail at a literal.
    return read(text.trimmed());
}

std::optional<qint64> DateReader::shortDate(QByteArrayView ascii) const
{
    return read(ascii.trimmed());
}

std::optional<qint64> DateReader::julianDay(const QString &text) const
{
    // The short date in digits is tried first; only texts that fail it pay for readDate.
    if (const std::optional<qint64> day = shortDate(QStringView(text)))
        return day;
    const QDate date = readDate(text, m_locale);
    return date.isValid() ? std::optional<qint64>(date.toJulianDay()) : std::nullopt;
}

template<typename View>
std::optional<qint64> DateReader::read(View text) const
{
    if (!m_numeric)
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    for (const Part &part : m_parts) {
        if (part.kind == Part::Literal) {
            const qsizetype size = literalAt(text, at, part.literal, part.literalBytes);
            if (size < 0)
                return std::nullopt;
            at += size;
            continue;
        }
        // Day and month take up to two digits, as many as there are: with "d/MM/yyyy", "3/02/2023"
        // reads day 3 and month 2.
        const int maxDigits = part.kind == Part::Year ? 4 : 2;
        int value = 0;
        qsizetype digits = 0;
        for (int digit; digits < maxDigits && at + digits < text.size() && (digit = digitAt(text, at + digits)) >= 0;
             ++digits)
            value = value * 10 + digit;
        // A year must have exactly four digits, so "3/2/23" fails here and julianDay leaves it to
        // readDate.
        if (digits == 0 || (part.kind == Part::Year && digits != 4))
            return std::nullopt;
        at += digits;
        (part.kind == Part::Day ? day : part.kind == Part::Month ? month : year) = value;
    }
    const QDate date(year, month, day);
    // The whole text must be used, so trailing characters fail, and QDate refuses days such as
    // 31/02.
    if (at != text.size() || !date.isValid())
        return std::nullopt;
    return date.toJulianDay();
}

} // namespace dao
