#include "Pictures.h"

#include <QPainter>
#include <QPixmap>

namespace shell {

namespace {

// A rounded badge of one colour with a short text: drawn here, so that the
// program needs no picture files of its own for its tabs.
QPixmap badge(const QColor &colour, const QString &text, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(text.size() > 1 ? size * 2 / 5 : size * 3 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

struct CategoryBadge {
    QColor colour;
    QLatin1StringView text;
};

// In the order of Categorie.
const CategoryBadge categoryBadges[] = {
    {QColor(0x8b, 0x45, 0x13), QLatin1StringView("B")},    // Boeken
    {QColor(0x1e, 0x6e, 0xb4), QLatin1StringView("CD")},   // CD
    {QColor(0x30, 0x30, 0x30), QLatin1StringView("LP")},   // Vinyl
    {QColor(0x6a, 0x1b, 0x9a), QLatin1StringView("DVD")},  // DVD
    {QColor(0xb7, 0x1c, 0x1c), QLatin1StringView("V")},    // Video
    {QColor(0x00, 0x79, 0x6b), QLatin1StringView("S")},    // Software
    {QColor(0x2e, 0x7d, 0x32), QLatin1StringView("G")},    // Spellen
    {QColor(0xef, 0x6c, 0x00), QLatin1StringView("ST")},   // Strips
};

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(badge(QColor(0x00, 0x00, 0x80), QStringLiteral("B"), size));
    return icon;
}

QIcon categoryIcon(Categorie categorie)
{
    const CategoryBadge &entry = categoryBadges[static_cast<int>(categorie)];
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(badge(entry.colour, QString(entry.text), size));
    return icon;
}

} // namespace shell
