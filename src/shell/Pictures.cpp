#include "Pictures.h"

#include "platform/ui/Drawing.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace shell {

namespace {

using namespace Qt::Literals::StringLiterals;

// How a category's pictures look: its badge, a rounded square of one colour
// with a short text, and the picture of that kind of item in the usual icon
// themes, where they have one.
struct CategoryPictures
{
    Categorie categorie;
    QColor badgeColour;
    QLatin1StringView badgeText;
    const char *themeName; // nullptr: the usual themes have none
};

// clang-format off
constexpr std::array<CategoryPictures, categorieCount> allCategoryPictures{{
    {.categorie = Categorie::Boeken,
     .badgeColour = QColor(0x8b, 0x45, 0x13),
     .badgeText = "B"_L1,
     .themeName = "accessories-dictionary"},
    {.categorie = Categorie::CD,
     .badgeColour = QColor(0x1e, 0x6e, 0xb4),
     .badgeText = "CD"_L1,
     .themeName = "media-optical"},
    {.categorie = Categorie::Vinyl,
     .badgeColour = QColor(0x30, 0x30, 0x30),
     .badgeText = "LP"_L1,
     .themeName = "media-tape"},
    {.categorie = Categorie::DVD,
     .badgeColour = QColor(0x6a, 0x1b, 0x9a),
     .badgeText = "DVD"_L1,
     .themeName = "media-optical-dvd"},
    {.categorie = Categorie::Video,
     .badgeColour = QColor(0xb7, 0x1c, 0x1c),
     .badgeText = "V"_L1,
     .themeName = "video-x-generic"},
    {.categorie = Categorie::Software,
     .badgeColour = QColor(0x00, 0x79, 0x6b),
     .badgeText = "S"_L1,
     .themeName = "application-x-executable"},
    {.categorie = Categorie::Spellen,
     .badgeColour = QColor(0x2e, 0x7d, 0x32),
     .badgeText = "G"_L1,
     .themeName = "applications-games"},
    {.categorie = Categorie::Strips,
     .badgeColour = QColor(0xef, 0x6c, 0x00),
     .badgeText = "ST"_L1,
     .themeName = nullptr},
}};
// clang-format on
static_assert(inOrderOfCategorie(allCategoryPictures), "every category's pictures stand at its own index");

const CategoryPictures &picturesOf(Categorie categorie)
{
    return allCategoryPictures[static_cast<std::size_t>(categorie)];
}

// A badge drawn here, so that the program needs no picture files of its own
// for its tabs.
QPixmap badge(const QColor &colour, const QString &text, int size)
{
    return ui::drawnPixmap(QSize(size, size), [&](QPainter &painter) {
        painter.setPen(QPen(colour.darker(150), 1));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(text.size() > 1 ? size * 2 / 5 : size * 3 / 5);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    });
}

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
    const CategoryPictures &pictures = picturesOf(categorie);
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(badge(pictures.badgeColour, QString(pictures.badgeText), size));
    return icon;
}

QIcon categoryPicture(Categorie categorie)
{
    const char *name = picturesOf(categorie).themeName;
    const QIcon fromTheme = name ? QIcon::fromTheme(QLatin1String(name)) : QIcon();
    return fromTheme.isNull() ? categoryIcon(categorie) : fromTheme;
}

} // namespace shell
