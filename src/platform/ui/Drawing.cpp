/*
 * Draws pictures into a transparent pixmap with an antialiasing painter, and scans an image for
 * any saturated, mostly opaque pixel.
 */
#include "Drawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace ui {

QPixmap drawnPixmap(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter is ended before the pixmap is returned, so the drawing is finished and the
    // pixmap is no longer in use.
    painter.end();
    return pixmap;
}

bool inColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Alpha above 128 and HSV saturation above 60, both out of 255. The scan stops at the
            // first such pixel, so an all-grey image is read in full.
            if (colour.alpha() > 128 && colour.hsvSaturation() > 60)
                return true;
        }
    }
    return false;
}

} // namespace ui
