#include "Drawing.h"

#include <QPainter>

namespace ui {

QPixmap drawnPixmap(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return pixmap;
}

} // namespace ui
