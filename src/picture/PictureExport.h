#pragma once

// Writes a picture held in memory to a picture file, in the format that the
// file's name asks for: what other programs expect to find behind a .gif,
// .bmp, .jpg, .png or .ico name.

#include "platform/files/WholeFile.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picture {

// The format a picture is written in under fileName: the one its extension
// names, in any letter case ("gif", "bmp", "jpeg" for .jpg and .jpeg,
// "png", "ico"); for a name with no or another extension the picture's own,
// as sourceFormat gives the format it was read in: icon data ("ico") for a
// picture from an icon file, bitmap data ("bmp") for any other.
QByteArray exportFormat(const QString &fileName, const QByteArray &sourceFormat);

// Writes picture to fileName at its own size in exportFormat(fileName,
// sourceFormat), replacing a file of that name without a question, whole or
// not at all as the target says (platform/files/WholeFile.h): a failed write
// leaves whatever stood under the name as it was. An icon holds at most
// 256 × 256 pixels: a larger picture is scaled down to fit, keeping its
// proportions. Formats without transparency (GIF, JPEG) show the picture as
// it looks on white: an indexed picture keeps its colour table, with each
// colour laid on white. Throws dao::DaoError: InvalidPicture when there is no
// picture or the format cannot hold it (a JPEG no side above 65,500 pixels),
// the file's error (61 for a full disk, 75 for any other, with the file and
// the system's reason) when the file cannot be made or written, and what the
// GIF writer throws for a picture it cannot hold.
void exportPicture(const QImage &picture, const QByteArray &sourceFormat, const QString &fileName,
                   files::Target target);

} // namespace picture
