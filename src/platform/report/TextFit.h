#pragma once

#include "Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace report {

// Texts of one font on a report, measured in twips whatever the device they
// are drawn on: a point is twenty twips, so the font is sized in twips as
// "pixels" and drawn through the painter's scale to the device.
class TextFit
{
public:
    // The font of a style, for a painter whose units are twips.
    static QFont fontOf(const TextStyle &style);

    explicit TextFit(const QFont &font);

    const QFont &font() const { return m_font; }
    int lineHeight() const;

    struct Fitted
    {
        QString text;
        bool cut = false; // the text did not fit and was cut short
    };
    // The text on one line (line breaks and tabs become blanks), cut to the
    // longest start of it that the width holds.
    Fitted fit(const QString &text, int width);

private:
    // The sum of the characters' own widths, which kerning and shaping
    // change by little; an unmeasurable text counts as too wide.
    qreal estimate(const QString &text);
    qreal width(const QString &text) const { return m_metrics.horizontalAdvance(text); }

    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<char16_t, qreal> m_advances;
};

} // namespace report
