/*
 * Sizes report fonts in twips and fits a text into a box's width on one line. fontOf gives a font
 * whose "pixels" are twips. A TextFit keeps that font's metrics and a cache of widths per
 * character, so one instance serves every text in one font. fit joins the text onto one line, then
 * accepts it at once on a cheap sum of character widths, or on the exact width. Failing both, it
 * searches for the longest start that fits.
 */
#include "TextFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

namespace {

// Example: a 10-point style becomes a font 200 "pixels" high.
constexpr int TwipsPerPoint = 20;
// A text whose characters' widths add up to less than this share of its box
// fits whatever kerning does to it.
constexpr qreal SureFit = 0.97;

bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString oneLine(const QString &text)
{
    // A text without breaks is returned as it is.
    if (std::none_of(text.cbegin(), text.cend(), breaksLine))
        return text;
    QString line = text;
    // A CR LF pair becomes one blank, not two, before single breaks are replaced.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : line)
        if (breaksLine(c))
            c = u' ';
    return line;
}

} // namespace

QFont TextFit::fontOf(const TextStyle &style)
{
    QFont font(style.family);
    // Never below 1, so a zero or tiny point size still gives a valid font.
    font.setPixelSize(std::max(1, int(std::lround(style.points * TwipsPerPoint))));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    // Without hinting, glyphs are not snapped to a grid of "pixels" that are really twips.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TextFit::TextFit(const QFont &font)
    : m_font(font)
    , m_metrics(font)
{}

int TextFit::lineHeight() const
{
    // Rounded up, so a box as high as the line never counts as too low.
    return int(std::ceil(m_metrics.height()));
}

qreal TextFit::estimate(const QString &text)
{
    qreal sum = 0;
    for (const QChar c : text) {
        // A surrogate pair cannot be measured per unit; infinity makes fit fall back to the exact
        // width.
        if (c.isSurrogate())
            return std::numeric_limits<qreal>::infinity();
        // Widths are cached per UTF-16 unit, measured only the first time each one is seen.
        auto known = m_advances.constFind(c.unicode());
        if (known == m_advances.cend())
            known = m_advances.insert(c.unicode(), m_metrics.horizontalAdvance(c));
        sum += *known;
    }
    return sum;
}

TextFit::Fitted TextFit::fit(const QString &text, int boxWidth)
{
    const QString line = oneLine(text);
    if (estimate(line) <= boxWidth * SureFit || width(line) <= boxWidth)
        return {line, false};
    // The longest start that fits: fits(low) holds, fits(high) does not.
    qsizetype low = 0;
    qsizetype high = line.size();
    while (high - low > 1) {
        const qsizetype middle = (low + high) / 2;
        if (width(line.left(middle)) <= boxWidth)
            low = middle;
        else
            high = middle;
    }
    // Steps back over a lone high surrogate, so a pair is never split.
    if (low > 0 && line.at(low - 1).isHighSurrogate())
        --low;
    return {line.left(low), true};
}

} // namespace report
