/*
 * Converts twips to pixels at the primary screen's logical DPI, for rectangles and window or
 * control placement.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {
double dotsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Falls back to 96 without a screen or positive DPI. At 96, 100 twips give 6.67, rounded to 7
    // pixels.
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

int twipsToPixels(int twips)
{
    return int(std::lround(twips * dotsPerInch() / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace ui
