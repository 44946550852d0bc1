#pragma once

#include <functional>

class QWidget;

namespace ui {

// Calls clicked at every click of the left button on the widget: a press and
// a release of that button, both on it (a release outside it is no click). The
// watch takes the widget's presses and releases of every button for itself, so
// that they go no further, neither to the widget nor to its parents; it lives
// as long as the widget.
void onClick(QWidget *widget, std::function<void()> clicked);

} // namespace ui
