#include "ButtonIcons.h"

#include "platform/ui/Drawing.h"

#include <QHash>
#include <QImage>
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
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(ui::drawnPixmap(QSize(size, size), [&](QPainter &painter) { draw(painter, size); }));
    return icon;
}

// The theme's picture of that name when the theme has one in colour. A
// grey one, as many themes draw their symbols, would look like the picture
// of a disabled button: the drawn picture stands in for it.
//
// Each picture is made once for the run (and icon theme): Qt keeps the
// pixmaps it scales from a picture under that picture, so a picture made
// anew for every window that opens would leave a set of pixmaps behind at
// each opening. The pictures are kept to the end (never freed, so that none
// outlives the application's teardown).
QIcon themed(const char *name, const Drawing &fallback)
{
    static auto *made = new QHash<QByteArray, QIcon>;
    const QByteArray key = QIcon::themeName().toUtf8() + '/' + name;
    if (const auto found = made->constFind(key); found != made->cend())
        return *found;
    const QIcon fromTheme = QIcon::fromTheme(QLatin1String(name));
    const bool inColour = !fromTheme.isNull() && ui::inColour(fromTheme.pixmap(32, 32).toImage());
    const QIcon picture = inColour ? fromTheme : drawn(fallback);
    made->insert(key, picture);
    return picture;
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

// A white sheet with a folded corner, the start of several pictures below.
void drawSheet(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), s / 16));
    painter.setBrush(Qt::white);
    QPainterPath sheet;
    sheet.moveTo(s * 0.2, s * 0.08);
    sheet.lineTo(s * 0.6, s * 0.08);
    sheet.lineTo(s * 0.8, s * 0.28);
    sheet.lineTo(s * 0.8, s * 0.92);
    sheet.lineTo(s * 0.2, s * 0.92);
    sheet.closeSubpath();
    painter.drawPath(sheet);
    painter.drawLine(QPointF(s * 0.6, s * 0.08), QPointF(s * 0.6, s * 0.28));
    painter.drawLine(QPointF(s * 0.6, s * 0.28), QPointF(s * 0.8, s * 0.28));
}

// A sheet with a green plus in its lower corner.
void drawNewSheet(QPainter &painter, qreal s)
{
    drawSheet(painter, s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x90, 0x30));
    painter.drawEllipse(QRectF(s * 0.5, s * 0.52, s * 0.44, s * 0.44));
    painter.setPen(QPen(Qt::white, s / 10, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(s * 0.72, s * 0.6), QPointF(s * 0.72, s * 0.88));
    painter.drawLine(QPointF(s * 0.58, s * 0.74), QPointF(s * 0.86, s * 0.74));
}

// A sheet with a yellow pencil across it.
void drawPencilSheet(QPainter &painter, qreal s)
{
    drawSheet(painter, s);
    painter.setPen(QPen(QColor(0x80, 0x60, 0x00), s / 16));
    painter.setBrush(QColor(0xf0, 0xc0, 0x20));
    QPainterPath pencil;
    pencil.moveTo(s * 0.9, s * 0.3);
    pencil.lineTo(s * 0.98, s * 0.38);
    pencil.lineTo(s * 0.5, s * 0.86);
    pencil.lineTo(s * 0.38, s * 0.9);
    pencil.lineTo(s * 0.42, s * 0.78);
    pencil.closeSubpath();
    painter.drawPath(pencil);
}

// A magnifying glass: a blue lens in a dark ring and a brown handle.
void drawMagnifier(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x80, 0x50, 0x20), s / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.6, s * 0.6), QPointF(s * 0.88, s * 0.88));
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), s / 12));
    painter.setBrush(QColor(0x70, 0xb0, 0xf0));
    painter.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.56, s * 0.56));
}

// A funnel: wide at the top, a narrow spout below.
void drawFunnel(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x10, 0x30, 0x60), s / 16));
    painter.setBrush(QColor(0x40, 0x80, 0xd0));
    QPainterPath funnel;
    funnel.moveTo(s * 0.08, s * 0.14);
    funnel.lineTo(s * 0.92, s * 0.14);
    funnel.lineTo(s * 0.58, s * 0.52);
    funnel.lineTo(s * 0.58, s * 0.88);
    funnel.lineTo(s * 0.42, s * 0.78);
    funnel.lineTo(s * 0.42, s * 0.52);
    funnel.closeSubpath();
    painter.drawPath(funnel);
}

// Bars growing from short to long, with an arrow pointing down beside them.
void drawSortBars(QPainter &painter, qreal s)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x50, 0x90));
    for (int i = 0; i < 4; ++i)
        painter.drawRect(QRectF(s * 0.42, s * (0.12 + 0.21 * i), s * (0.16 + 0.12 * i), s * 0.13));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), s / 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.2, s * 0.12), QPointF(s * 0.2, s * 0.84));
    painter.drawLine(QPointF(s * 0.08, s * 0.7), QPointF(s * 0.2, s * 0.86));
    painter.drawLine(QPointF(s * 0.32, s * 0.7), QPointF(s * 0.2, s * 0.86));
}

// A blue waste bin with a lid.
void drawBin(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x10, 0x20, 0x40), s / 16));
    painter.setBrush(QColor(0x40, 0x70, 0xb0));
    QPainterPath bin;
    bin.moveTo(s * 0.22, s * 0.28);
    bin.lineTo(s * 0.78, s * 0.28);
    bin.lineTo(s * 0.7, s * 0.92);
    bin.lineTo(s * 0.3, s * 0.92);
    bin.closeSubpath();
    painter.drawPath(bin);
    painter.drawRect(QRectF(s * 0.14, s * 0.16, s * 0.72, s * 0.1));
    painter.drawRect(QRectF(s * 0.4, s * 0.07, s * 0.2, s * 0.09));
    for (qreal x : {0.4, 0.5, 0.6})
        painter.drawLine(QPointF(s * x, s * 0.38), QPointF(s * x, s * 0.82));
}

// Two green arrows chasing each other round a circle.
void drawCircleArrows(QPainter &painter, qreal s)
{
    const QRectF ring(s * 0.18, s * 0.18, s * 0.64, s * 0.64);
    painter.setPen(QPen(QColor(0x20, 0x80, 0x30), s / 9, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(ring, 20 * 16, 140 * 16);
    painter.drawArc(ring, 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x80, 0x30));
    QPainterPath heads;
    heads.moveTo(s * 0.7, s * 0.24);
    heads.lineTo(s * 0.94, s * 0.36);
    heads.lineTo(s * 0.7, s * 0.5);
    heads.closeSubpath();
    heads.moveTo(s * 0.3, s * 0.76);
    heads.lineTo(s * 0.06, s * 0.64);
    heads.lineTo(s * 0.3, s * 0.5);
    heads.closeSubpath();
    painter.drawPath(heads);
}

// A blue triangle pointing left or right, with a bar before it for the
// first and last row.
void drawMove(QPainter &painter, qreal s, bool right, bool toTheEnd)
{
    if (right) {
        painter.translate(s, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(QPen(QColor(0x10, 0x20, 0x60), s / 20));
    painter.setBrush(QColor(0x30, 0x60, 0xc0));
    QPainterPath triangle;
    triangle.moveTo(s * 0.3, s * 0.5);
    triangle.lineTo(s * 0.8, s * 0.18);
    triangle.lineTo(s * 0.8, s * 0.82);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    if (toTheEnd)
        painter.drawRect(QRectF(s * 0.14, s * 0.18, s * 0.1, s * 0.64));
}

// A printer: a grey body with a green light, a sheet going in at the top
// and one coming out below.
void drawPrinter(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.3));
    painter.setBrush(QColor(0x90, 0x90, 0x98));
    painter.drawRoundedRect(QRectF(s * 0.08, s * 0.36, s * 0.84, s * 0.36), s * 0.06, s * 0.06);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(s * 0.26, s * 0.6, s * 0.48, s * 0.32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0xb0, 0x40));
    painter.drawEllipse(QRectF(s * 0.74, s * 0.44, s * 0.1, s * 0.1));
}

// A small table: a blue heading row over white cells.
void drawTable(QPainter &painter, qreal s)
{
    const QRectF frame(s * 0.08, s * 0.14, s * 0.84, s * 0.72);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 20));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.setBrush(QColor(0x30, 0x60, 0xc0));
    painter.drawRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() / 4));
    for (int i = 2; i < 4; ++i) {
        const qreal y = frame.top() + frame.height() * i / 4;
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    for (int i = 1; i < 3; ++i) {
        const qreal x = frame.left() + frame.width() * i / 3;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }
}

// A sheet with lines of text: a filled-in form.
void drawForm(QPainter &painter, qreal s)
{
    drawSheet(painter, s);
    painter.setPen(QPen(QColor(0x30, 0x50, 0x90), s / 16));
    for (int i = 0; i < 4; ++i) {
        const qreal y = s * (0.42 + 0.13 * i);
        painter.drawLine(QPointF(s * 0.3, y), QPointF(s * 0.7, y));
    }
}

// An eraser over a line.
void drawEraser(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    painter.drawLine(QPointF(s * 0.1, s * 0.88), QPointF(s * 0.9, s * 0.88));
    painter.translate(s * 0.5, s * 0.5);
    painter.rotate(-35);
    painter.setBrush(QColor(0xE0, 0x50, 0x70));
    painter.drawRect(QRectF(-s * 0.38, -s * 0.16, s * 0.4, s * 0.32));
    painter.setBrush(QColor(0x50, 0x70, 0xD0));
    painter.drawRect(QRectF(s * 0.02, -s * 0.16, s * 0.36, s * 0.32));
}

// A sheet with lines and a pencil.
void drawList(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(s * 0.12, s * 0.08, s * 0.56, s * 0.8));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(QPointF(s * 0.2, s * (0.24 + i * 0.15)), QPointF(s * 0.58, s * (0.24 + i * 0.15)));
    painter.setPen(QPen(QColor(0xC0, 0x80, 0x00), s / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.86), QPointF(s * 0.9, s * 0.36));
}

// A picture with an arrow out of it.
void drawPictureOut(QPainter &painter, qreal s)
{
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), s / 16));
    painter.setBrush(QColor(0xA0, 0xD0, 0xF0));
    painter.drawRect(QRectF(s * 0.08, s * 0.3, s * 0.6, s * 0.5));
    painter.setPen(QPen(QColor(0x20, 0x40, 0xA0), s / 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.45, s * 0.55), QPointF(s * 0.88, s * 0.14));
    painter.drawLine(QPointF(s * 0.88, s * 0.14), QPointF(s * 0.66, s * 0.14));
    painter.drawLine(QPointF(s * 0.88, s * 0.14), QPointF(s * 0.88, s * 0.36));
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

QIcon addButtonIcon()
{
    return themed("document-new", drawNewSheet);
}

QIcon changeButtonIcon()
{
    return themed("accessories-text-editor", drawPencilSheet);
}

QIcon findButtonIcon()
{
    return themed("edit-find", drawMagnifier);
}

QIcon filterButtonIcon()
{
    return themed("view-filter", drawFunnel);
}

QIcon sortButtonIcon()
{
    return themed("view-sort-ascending", drawSortBars);
}

QIcon deleteButtonIcon()
{
    return themed("edit-delete", drawBin);
}

QIcon refreshButtonIcon()
{
    return themed("view-refresh", drawCircleArrows);
}

QIcon firstButtonIcon()
{
    return themed("go-first", [](QPainter &painter, qreal s) { drawMove(painter, s, false, true); });
}

QIcon previousButtonIcon()
{
    return themed("go-previous", [](QPainter &painter, qreal s) { drawMove(painter, s, false, false); });
}

QIcon nextButtonIcon()
{
    return themed("go-next", [](QPainter &painter, qreal s) { drawMove(painter, s, true, false); });
}

QIcon lastButtonIcon()
{
    return themed("go-last", [](QPainter &painter, qreal s) { drawMove(painter, s, true, true); });
}

QIcon photoButtonIcon()
{
    return themed("image-x-generic", drawLandscape);
}

QIcon printButtonIcon()
{
    return themed("document-print", drawPrinter);
}

QIcon gridTabIcon()
{
    return themed("x-office-spreadsheet", drawTable);
}

QIcon formTabIcon()
{
    return themed("x-office-document", drawForm);
}

QIcon clearButtonIcon()
{
    return themed("edit-clear", drawEraser);
}

QIcon listsButtonIcon()
{
    return themed("document-edit", drawList);
}

QIcon exportPictureButtonIcon()
{
    return themed("document-save-as", drawPictureOut);
}

} // namespace shell
