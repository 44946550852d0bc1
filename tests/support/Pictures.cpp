/*
 * Encodes images into in-memory byte arrays through a QBuffer and QImage::save, without touching
 * disk. pictureBytes first fills an RGB32 image with one colour.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>

namespace testsupport {

QByteArray imageBytes(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        qWarning("cannot save a picture as %s", format);
    return bytes;
}

QByteArray pictureBytes(const QColor &colour, const char *format, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return imageBytes(image, format);
}

} // namespace testsupport
