#pragma once

// Pictures the program draws itself.

#include <QPixmap>

#include <functional>

class QPainter;
class QSize;

namespace ui {

// A picture of that size, transparent where draw leaves it, drawn with a
// painter that smooths its edges.
QPixmap drawnPixmap(const QSize &size, const std::function<void(QPainter &)> &draw);

} // namespace ui
