#pragma once

// Writes a picture held in memory as a GIF file: version 87a, or 89a with one
// transparent colour. The picture is reduced to at most 256 colours (an 8-bit
// indexed picture keeps its own, any other is mapped onto a cube of 125
// colours, see GifColours.h) and its rows are coded with an LZW coder that
// starts a new dictionary at every row, so that its codes never need more
// than 9 bits.
//
// The file is written whole or not at all (platform/files/WholeFile.h): a
// write that fails leaves a file of that name as it was.

#include "platform/files/FileErrors.h"
#include "platform/files/WholeFile.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

namespace picture {

namespace gif {
class CodeWriter;
}

// The numbers of the errors that SaveGIF throws (as dao::DaoError).
namespace GifError {
constexpr int Overflow = 6;                                // a width or height above 32,767
constexpr int DiskFull = files::ErrorNumber::DiskFull;     // the file does not fit on the disk
constexpr int FileAccess = files::ErrorNumber::FileAccess; // the file cannot be created or written
constexpr int InvalidPicture = 481;                        // no picture at all
} // namespace GifError

class GIF : public QObject
{
    Q_OBJECT

public:
    explicit GIF(QObject *parent = nullptr);

    // Writes picture to fileName, replacing a file of that name as the
    // target says (a file the user named unless told otherwise). With
    // useTrans the file is GIF89a and the first colour-table entry whose
    // colour equals transColor (red, green and blue; its alpha plays no part)
    // is transparent, entry 0 when none is. True when the file was written;
    // false at once, writing nothing, while this object is already writing
    // (a call from a slot of Progress). Every failure throws a
    // dao::DaoError with a GifError number and a description; nothing is
    // then left under fileName that was not there before.
    bool SaveGIF(const QImage &picture, const QString &fileName, bool useTrans = false,
                 const QColor &transColor = QColor(Qt::black), files::Target target = files::Target::Chosen);

signals:
    // After every tenth row: the rows written as a percentage of the rows,
    // rounded to the nearest whole number (a half to the even one). Pending
    // events run right after it.
    void Progress(int Percents);

private:
    void writeEndCode(gif::CodeWriter &writer);

    bool m_busy = false;
    // Counts the end codes this object has written; when it passes 511 it
    // starts again at 258 and a clear code goes before that end code.
    int m_endCodeCount = 0;
};

} // namespace picture
