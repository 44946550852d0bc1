#include "ButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace shell {

namespace {

using Drawing = std::function<void(QPainter &, qreal size)>;

QIcon drawn(const Drawing &draw)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, size);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon themed(const char *name, const Drawing &fallback)
{
    const QIcon fromTheme = QIcon::fromTheme(QLatin1String(name));
    return fromTheme.isNull() ? drawn(fallback) : fromTheme;
}

// A floppy disk: a dark blue body, a light label and a grey shutter.
void drawDisk(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x10, 0x20, 0x50), s / 16));
    painter.setBrush(QColor(0x20, 0x40, 0xa0));
    QPainterPath body;
    body.moveTo(s * 0.1, s * 0.1);
    body.lineTo(s * 0.78, s * 0.1);
    body.lineTo(s * 0.9, s * 0.22);
    body.lineTo(s * 0.9, s * 0.9);
    body.lineTo(s * 0.1, s * 0.9);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc8, 0xc8, 0xc8));
    painter.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.42, s * 0.26));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(s * 0.22, s * 0.52, s * 0.56, s * 0.3));
}

// A red cross on a light round background.
void drawCross(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x80, 0x10, 0x10), s / 16));
    painter.setBrush(QColor(0xd0, 0x20, 0x20));
    painter.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    painter.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
    painter.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
}

// A framed landscape: sky, sun and a green hill.
void drawLandscape(QPainter &painter, qreal s)
{
    const QRectF frame(s * 0.08, s * 0.16, s * 0.84, s * 0.68);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    painter.setBrush(QColor(0xa0, 0xd0, 0xf0));
    painter.drawRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xc0, 0x20));
    painter.drawEllipse(QRectF(s * 0.6, s * 0.24, s * 0.18, s * 0.18));
    painter.setBrush(QColor(0x30, 0x90, 0x30));
    QPainterPath hill;
    hill.moveTo(frame.left(), frame.bottom());
    hill.quadTo(QPointF(s * 0.35, s * 0.35), QPointF(s * 0.62, frame.bottom()));
    hill.closeSubpath();
    painter.drawPath(hill);
}

} // namespace

QIcon saveButtonIcon()
{
    return themed("document-save", drawDisk);
}

QIcon closeButtonIcon()
{
    return themed("window-close", drawCross);
}

QIcon pictureButtonIcon()
{
    return themed("insert-image", drawLandscape);
}

} // namespace shell
