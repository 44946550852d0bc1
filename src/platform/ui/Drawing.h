#pragma once

// Pictures the program draws itself, and what a picture shows.

#include <QPixmap>

#include <functional>

class QImage;
class QPainter;
class QSize;

namespace ui {

// A picture of that size, transparent where draw leaves it, drawn with a
// painter that smooths its edges.
QPixmap drawnPixmap(const QSize &size, const std::function<void(QPainter &)> &draw);

// Whether some part of a picture is clearly coloured (a saturated, mostly
// opaque pixel), rather than all of it grey.
bool inColour(const QImage &image);

} // namespace ui
