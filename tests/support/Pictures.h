#pragma once

// Picture files as bytes, for the picture columns and the files a test
// chooses.

#include <QByteArray>
#include <QColor>
#include <QSize>

class QImage;

namespace testsupport {

// The picture saved in a format ("BMP", "PNG", "JPEG", ...), at a quality
// from 0 to 100 or, at -1, the format's own.
QByteArray imageBytes(const QImage &image, const char *format, int quality = -1);

// A picture of one colour.
QByteArray pictureBytes(const QColor &colour, const char *format = "BMP", const QSize &size = QSize(24, 16));

} // namespace testsupport
