/*
 * Draws the yellow star shown beside the rating box and turns rating texts into a number of
 * visible stars. starPicture paints a closed ten-point path into a pixmap through ui::drawnPixmap.
 * Both rating functions read the text with the current locale through numberOf, round it with
 * std::nearbyint and clamp the result to 0..StarCount in clampedStars. The stored rating is
 * shifted down by one before rounding and up by one after, so its halves round to different whole
 * numbers than a chosen rating's.
 */
#include "Stars.h"

#include "platform/ui/Drawing.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <optional>

namespace edit {

namespace {

QPainterPath starPath(const QRectF &area)
{
    QPainterPath path;
    const QPointF centre = area.center();
    const qreal outer = area.width() / 2;
    const qreal inner = outer * 0.45;
    // Ten corners alternate between the outer and the inner radius, starting straight up at -π/2
    // and turning π/5 (36°) each step; i = 1 lies at -54° on the inner radius, 0.45 of the outer.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

std::optional<double> numberOf(const QString &text)
{
    bool isNumber = false;
    const double value = QLocale().toDouble(text, &isNumber);
    if (!isNumber)
        return std::nullopt;
    return value;
}

// 0 to 5; none for what is no number at all (NaN).
int clampedStars(double stars)
{
    // A comparison with NaN is false, so NaN, zero and negative ratings all give 0 here.
    if (!(stars > 0))
        return 0;
    return stars > StarCount ? StarCount : int(stars);
}

} // namespace

QPixmap starPicture(int size)
{
    return ui::drawnPixmap(QSize(size, size), [size](QPainter &painter) {
        painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        painter.setBrush(QColor(0xFF, 0xD0, 0x00));
        // Offsetting by half a pixel and shrinking by one keeps the 1-pixel outline on pixel
        // centres and inside the size × size picture.
        painter.drawPath(starPath(QRectF(0.5, 0.5, size - 1, size - 1)));
    });
}

int starsOfChosenRating(const QString &text)
{
    const std::optional<double> rating = numberOf(text);
    return rating ? clampedStars(std::nearbyint(*rating)) : 0;
}

int starsOfStoredRating(const QString &text)
{
    const std::optional<double> rating = numberOf(text);
    // A stored "4" becomes 3 after the shift, rounds to 3 and gives 4 stars, the same as choosing
    // "4".
    return rating ? clampedStars(std::nearbyint(*rating - 1) + 1) : 0;
}

} // namespace edit
