#pragma once

#include <QFont>

namespace ui {

// The windows are laid out in Arial (on Linux its metric twin, Liberation Sans).
inline QFont arial(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace ui
