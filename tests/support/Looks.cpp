/*
 * Reads what a control looks like from its pixels. A line edit's first shown character is found by
 * hit-testing just inside its left edge. A picture is judged coloured, or greyed and faded, by
 * scanning every pixel.
 */
#include "Looks.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>

namespace testsupport {

int firstShownPosition(QLineEdit *box)
{
    box->grab();
    const QRect inside = box->contentsRect();
    return box->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
}

bool hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Alpha above 128 leaves out mostly transparent pixels. QColor's HSV saturation runs
            // from 0 to 255, so pixels at 60 or below count as grey.
            if (colour.alpha() > 128 && colour.hsvSaturation() > 60)
                return true;
        }
    }
    return false;
}

bool greyedAndFaded(const QImage &image)
{
    // The conversion makes pixel() carry an alpha channel whatever the source format is.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    bool drawn = false;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb rgb = pixels.pixel(x, y);
            if (qAlpha(rgb) == 0)
                continue;
            drawn = true;
            if (qRed(rgb) != qGreen(rgb) || qGreen(rgb) != qBlue(rgb) || qAlpha(rgb) > 128)
                return false;
        }
    }
    // Fully transparent pixels are skipped, so a picture with nothing drawn gives false rather
    // than counting as greyed.
    return drawn;
}

} // namespace testsupport
