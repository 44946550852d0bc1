#include "LaadAnimGif.h"

#include "OneFrameGif.h"
#include "platform/ui/Desktop.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <limits>
#include <optional>

namespace picture {

namespace {

// What the frames of one file may cost together: their pictures 64 MiB,
// and their image data as many pixels as those pictures hold (16 Mi). The
// loader's pictures are fresh memory, which costs some 5 ns a byte here,
// and it decodes a pixel beyond its picture in some 4 ns: together no more
// than half a second. An animation the size of the intro window (800 x 490
// pixels) may have 40 frames of its own size.
constexpr qint64 MaxFramesBytes = 64 * 1024 * 1024;
constexpr qint64 MaxDecodedPixels = MaxFramesBytes / 4;
// A larger file is no animation the intro could load in time: each of its
// bytes is read, cut and handed to the loader, which reads every byte of a
// frame's extensions, some 20 ns a byte here.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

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
int byteAt(QByteArrayView piece, int offset)
{
    if (offset >= piece.size())
        throw CutError{AnimGifError::InvalidPicture};
    return quint8(piece[offset]);
}

int word(QByteArrayView piece, int low)
{
    return byteAt(piece, low + 1) * 256 + byteAt(piece, low);
}

// What the frames of the file cost so far, counted before each frame is
// decoded; a frame that would take them beyond what an animation may is
// not decoded at all.
class Budget
{
public:
    void take(const QSize &picture, qint64 decodedPixels)
    {
        m_bytes += qint64(picture.width()) * picture.height() * 4;
        m_pixels += decodedPixels;
        if (m_bytes > MaxFramesBytes || m_pixels > MaxDecodedPixels)
            throw CutError{AnimGifError::InvalidPicture};
    }

private:
    qint64 m_bytes = 0;
    qint64 m_pixels = 0;
};

// The part of a picture that a frame keeps, without copying its pixels
// (which would cost as much fresh memory again): the picture lives on
// behind it.
QImage part(const QImage &image, const QRect &keep)
{
    if (keep == image.rect())
        return image;
    if (image.depth() % 8 != 0 || !image.rect().contains(keep))
        return image.copy(keep);
    auto *whole = new QImage(image);
    const uchar *bits = whole->constBits() + keep.y() * whole->bytesPerLine() + keep.x() * (whole->depth() / 8);
    return QImage(
        bits, keep.width(), keep.height(), whole->bytesPerLine(), whole->format(),
        [](void *picture) { delete static_cast<QImage *>(picture); }, whole);
}

// The frame's picture: the one-frame file handed to the picture loader in
// memory, and of what it makes the part that is the frame.
QImage loadFrame(const OneFrameFile &file)
{
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        throw CutError{AnimGifError::InvalidPicture};
    return part(image, file.keep);
}

// Fills element n - 1 of beelden from the piece of frame n (n from 1),
// decoded at its own size on the screen of the header.
void fillElement(QList<AnimFrame> &beelden, int n, const std::optional<GifScreen> &screen, QByteArrayView piece,
                 Budget &budget)
{
    AnimFrame frame;
    frame.delay = word(piece, 3) * 10;
    if (n > 1)
        frame.offset = QPoint(word(piece, 8), word(piece, 10));
    const std::optional<GifImage> image = readImage(piece);
    if (!screen || !image)
        throw CutError{AnimGifError::InvalidPicture};
    const OneFrameFile file = oneFrameFile(*screen, piece, *image);
    budget.take(file.screen, image->pixels);
    frame.picture = loadFrame(file);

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
        const QByteArray data = file.read(MaxFileBytes + 1);
        if (file.error() != QFileDevice::NoError)
            throw CutError{AnimGifError::FileAccess};
        file.close();
        const qsizetype size = data.size();
        if (size > MaxFileBytes && data.startsWith("GIF"))
            throw CutError{AnimGifError::InvalidPicture};

        // The header runs up to and including the 21 of the first marker.
        qsizetype current = data.indexOf(marker());
        const QByteArrayView header = current >= 0 ? QByteArrayView(data).first(current + 2) : QByteArrayView();
        if (current < 0 || !header.startsWith("GIF")) {
            ui::MsgBox(QStringLiteral("Dit bestand is geen *.gif bestand."), ui::Icon::Critical);
            return false;
        }

        // Where a looping extension lies when a colour table of 32 entries
        // stands right before it.
        g_aantalHerhalingen = header.size() >= 127 ? quint8(header[126]) * 256 + quint8(header[125]) : 0;

        const std::optional<GifScreen> screen = readScreen(header);

        // Every frame but the last runs from its F9 up to and including the
        // 00 21 of the next marker. No events run meanwhile: the intro cuts its
        // file while it loads, before it is shown, and a tick of the main
        // window's intro timer let in here would close a window that has not
        // opened yet, leaving it open for good once it shows.
        qint16 n = 0;
        Budget budget;
        for (;;) {
            if (n == std::numeric_limits<qint16>::max())
                throw CutError{AnimGifError::Overflow};
            ++n;
            const qsizetype next = data.indexOf(marker(), current + 3);
            if (next < 0)
                break;
            fillElement(beelden, n, screen, QByteArrayView(data).sliced(current + 2, next - current), budget);
            current = next;
        }

        // The last frame runs from its F9 to the end of the file less the
        // final block terminator and trailer.
        if (size - (current + 3) >= 2)
            fillElement(beelden, n, screen, QByteArrayView(data).sliced(current + 2, size - 2 - (current + 2)), budget);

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
