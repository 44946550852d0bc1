#pragma once

#include <QRect>

class QWidget;

// Places and sizes are written in twips, 1440 to the inch: 15 twips make one
// pixel on a screen of 96 dots per inch.
namespace ui {

int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// Places a top-level window on the screen, or a control in its parent, at a
// rectangle given in twips.
void placeTwips(QWidget *widget, int left, int top, int width, int height);

} // namespace ui
