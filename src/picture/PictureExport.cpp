/*
 * Turns an in-memory picture into a file in the format picked from the file name's extension.
 * exportPicture rejects a null picture, asks exportFormat for the format, and sends GIF to the GIF
 * writer and every other format to QImageWriter through files::writeWhole. GIF and JPEG first pass
 * through opaque(), which lays the picture on white; BMP, PNG and ICO get the picture unchanged.
 */
#include "PictureExport.h"

#include "GIF.h"

#include "platform/dao/DaoError.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImageWriter>
#include <QPainter>

namespace picture {

namespace {

constexpr int JpegQuality = 90;

// A colour as it looks laid on white.
QRgb onWhite(QRgb colour)
{
    const int alpha = qAlpha(colour);
    // Alpha blend over white, rounded to nearest: value 0 at alpha 128 gives (0 + 255*127 + 127) /
    // 255 = 127; alpha 255 returns the value itself, and alpha 0 gives 255.
    const auto blend = [alpha](int value) { return (value * alpha + 255 * (255 - alpha) + 127) / 255; };
    return qRgb(blend(qRed(colour)), blend(qGreen(colour)), blend(qBlue(colour)));
}

// The picture on white: what shows of it where a format has no transparency.
// An indexed picture keeps its indices, each colour of its table laid on
// white.
QImage opaque(const QImage &picture)
{
    // A picture without alpha already looks as it would on white, so it is returned as is.
    if (!picture.hasAlphaChannel())
        return picture;
    if (picture.format() == QImage::Format_Indexed8) {
        QImage result = picture;
        QList<QRgb> colours = result.colorTable();
        // Only the table entries change; the pixels keep their indices, so the result stays
        // indexed.
        for (QRgb &colour : colours)
            colour = onWhite(colour);
        result.setColorTable(colours);
        return result;
    }
    // Any other format is drawn over a white RGB32 canvas, which drops its alpha.
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

void writeWithQt(const QImage &picture, const QByteArray &format, const QString &fileName, files::Target target)
{
    files::writeWhole(fileName, target, [&](QIODevice &file) {
        QImageWriter writer(&file, format);
        if (format == "jpeg")
            writer.setQuality(JpegQuality);
        // When the file refused the bytes, that is the error that counts.
        if (!writer.write(picture))
            throw dao::DaoError(GifError::InvalidPicture,
                                QStringLiteral("De afbeelding kan niet als %1-bestand geschreven worden.")
                                    .arg(QString::fromLatin1(format.toUpper())));
    });
}

} // namespace

QByteArray exportFormat(const QString &fileName, const QByteArray &sourceFormat)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("gif"))
        return "gif";
    if (extension == QLatin1String("bmp"))
        return "bmp";
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return "jpeg";
    if (extension == QLatin1String("png"))
        return "png";
    if (extension == QLatin1String("ico"))
        return "ico";
    // Example: "foto.tif" gives "bmp", or "ico" when the picture came from an icon file;
    // "Foto.JPG" gives "jpeg".
    return sourceFormat == "ico" ? "ico" : "bmp";
}

void exportPicture(const QImage &picture, const QByteArray &sourceFormat, const QString &fileName, files::Target target)
{
    if (picture.isNull())
        throw dao::DaoError(GifError::InvalidPicture, QStringLiteral("Ongeldige afbeelding."));
    const QByteArray format = exportFormat(fileName, sourceFormat);
    if (format == "gif") {
        GIF writer;
        writer.SaveGIF(opaque(picture), fileName, false, QColor(Qt::black), target);
    } else if (format == "jpeg") {
        writeWithQt(opaque(picture), format, fileName, target);
    } else {
        writeWithQt(picture, format, fileName, target);
    }
}

} // namespace picture
