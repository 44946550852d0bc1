#include "LaadAnimGif.h"

#include "platform/ui/Desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRect>
#include <QTemporaryFile>

#include <limits>

namespace picture {

namespace {

// What the frames of one file may take together: far beyond any animation
// the intro shows, and short of what a small file that claims huge frames
// would make the program hold.
constexpr qint64 MaxFramesBytes = 256 * 1024 * 1024;

int g_aantalBeelden = 0;
int g_aantalHerhalingen = 0;

// The end of a block followed by the introducer and label of a graphic
// control extension: the boundary between two frames.
const QByteArray &marker()
{
    static const QByteArray bytes("\x00\x21\xF9", 3);
    return bytes;
}

struct CutError
{
    int number;
};

// The byte at a place of a frame piece (which starts at the extension's
// label F9); a piece too short to hold it cannot be a frame.
int byteAt(const QByteArray &piece, int offset)
{
    if (offset >= piece.size())
        throw CutError{AnimGifError::InvalidPicture};
    return quint8(piece.at(offset));
}

int word(const QByteArray &piece, int low)
{
    return byteAt(piece, low + 1) * 256 + byteAt(piece, low);
}

// Writes header + piece into a fresh private file and loads its picture; the
// file goes when this returns.
QImage loadFrame(const QByteArray &header, const QByteArray &piece)
{
    // An unusable temporary folder makes the path empty, not the root.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        throw CutError{AnimGifError::FileAccess};
    QTemporaryFile file(folder + QLatin1String("/brosvelde-frame-XXXXXX.gif"));
    if (!file.open())
        throw CutError{AnimGifError::FileAccess};
    if (file.write(header) != header.size() || file.write(piece) != piece.size() || !file.flush())
        throw CutError{AnimGifError::FileAccess};
    file.close();

    QImageReader reader(file.fileName());
    QImage image = reader.read();
    if (image.isNull())
        throw CutError{AnimGifError::InvalidPicture};
    return image;
}

// The place and size of the frame's own image within the screen, from its
// image descriptor: right after the extension, or after the other
// extensions that stand between. Empty when the piece holds none.
QRect frameRect(const QByteArray &piece)
{
    qsizetype at = 7; // past the graphic control extension
    while (at < piece.size() && quint8(piece.at(at)) == 0x21) {
        at += 2; // introducer and label, then sub-blocks up to a 0
        while (at < piece.size() && piece.at(at) != 0)
            at += quint8(piece.at(at)) + 1;
        ++at;
    }
    if (at + 9 > piece.size() || quint8(piece.at(at)) != 0x2C)
        return {};
    const int offset = int(at);
    return QRect(word(piece, offset + 1), word(piece, offset + 3), word(piece, offset + 5), word(piece, offset + 7));
}

// The picture loader gives each frame as the whole screen with the frame
// drawn at its place; an element holds the frame's own rectangle only, so
// that it is not placed twice and memory follows the frames' own sizes.
QImage ownRectangle(const QImage &screen, const QRect &rect)
{
    const QRect own = rect & screen.rect();
    return own.isEmpty() ? screen : screen.copy(own);
}

// Fills element n - 1 of beelden from the piece of frame n (n from 1). The
// frames held so far take `held` bytes; together they may take no more than
// MaxFramesBytes.
void fillElement(QList<AnimFrame> &beelden, int n, const QByteArray &header, const QByteArray &piece, qint64 &held)
{
    AnimFrame frame;
    frame.delay = word(piece, 3) * 10;
    if (n > 1)
        frame.offset = QPoint(word(piece, 8), word(piece, 10));
    frame.picture = ownRectangle(loadFrame(header, piece), frameRect(piece));
    held += frame.picture.sizeInBytes();
    if (held > MaxFramesBytes)
        throw CutError{AnimGifError::InvalidPicture};

    if (n == 1) {
        // The first element keeps its own place.
        beelden[0].delay = frame.delay;
        beelden[0].picture = frame.picture;
    } else {
        beelden.append(frame);
    }
}

} // namespace

bool LaadAnimGif(const QString &bestand, QList<AnimFrame> &beelden)
{
    if (bestand.isEmpty() || !QFileInfo(bestand).isFile()) {
        ui::MsgBox(QStringLiteral("Het bestand ") + bestand + QStringLiteral(" werd niet gevonden."),
                   ui::Icon::Critical);
        return false;
    }

    try {
        // The frames of an earlier call go; the first element stays.
        if (beelden.isEmpty())
            beelden.append(AnimFrame{});
        beelden.erase(beelden.begin() + 1, beelden.end());

        QFile file(bestand);
        if (!file.open(QIODevice::ReadOnly))
            throw CutError{AnimGifError::FileAccess};
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw CutError{AnimGifError::FileAccess};
        file.close();
        const qsizetype size = data.size();

        // The header runs up to and including the 21 of the first marker.
        qsizetype current = data.indexOf(marker());
        const QByteArray header = current >= 0 ? data.left(current + 2) : QByteArray();
        if (current < 0 || !header.startsWith("GIF")) {
            ui::MsgBox(QStringLiteral("Dit bestand is geen *.gif bestand."), ui::Icon::Critical);
            return false;
        }

        // Where a looping extension lies when a colour table of 32 entries
        // stands right before it.
        g_aantalHerhalingen = header.size() >= 127 ? quint8(header.at(126)) * 256 + quint8(header.at(125)) : 0;

        // Every frame but the last runs from its F9 up to and including the
        // 00 21 of the next marker. No events run meanwhile: the intro cuts its
        // file while it loads, before it is shown, and a tick of the main
        // window's intro timer let in here would close a window that has not
        // opened yet, leaving it open for good once it shows.
        qint16 n = 0;
        qint64 held = 0;
        for (;;) {
            if (n == std::numeric_limits<qint16>::max())
                throw CutError{AnimGifError::Overflow};
            ++n;
            const qsizetype next = data.indexOf(marker(), current + 3);
            if (next < 0)
                break;
            fillElement(beelden, n, header, data.mid(current + 2, next - current), held);
            current = next;
        }

        // The last frame runs from its F9 to the end of the file less the
        // final block terminator and trailer.
        if (size - (current + 3) >= 2)
            fillElement(beelden, n, header, data.mid(current + 2, size - 2 - (current + 2)), held);

        g_aantalBeelden = int(beelden.size()) - 1;
        return true;
    } catch (const CutError &error) {
        ui::MsgBox(QStringLiteral("Fout Nr. ") + QString::number(error.number)
                       + QStringLiteral(" bij het openen van het bestand."),
                   ui::Icon::Critical);
        return false;
    }
}

int AantalBeelden()
{
    return g_aantalBeelden;
}

int AantalHerhalingen()
{
    return g_aantalHerhalingen;
}

} // namespace picture
