#include "GIF.h"

#include "GifColours.h"
#include "GifLzw.h"

#include "platform/dao/DaoError.h"

#include <QCoreApplication>
#include <QIODevice>

namespace picture {

namespace {

// The file gives the width and height as 16-bit numbers, read as signed
// ones by many programs.
constexpr int MaxSide = 32767;
constexpr char MinimumCodeSize = 8;

// Set while SaveGIF runs, cleared on every way out of it.
class BusyMark
{
public:
    explicit BusyMark(bool &busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    ~BusyMark() { m_busy = false; }
    BusyMark(const BusyMark &) = delete;
    BusyMark &operator=(const BusyMark &) = delete;

private:
    bool &m_busy;
};

void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// The first entry of the colour table in the colour, or 0 when none is.
int transparentIndex(const gif::ColourTable &colours, const QColor &colour)
{
    const QRgb wanted = colour.rgb() & 0xFFFFFFu;
    for (int i = 0; i < int(colours.size()); ++i)
        if ((colours[i] & 0xFFFFFFu) == wanted)
            return i;
    return 0;
}

// Everything before the image data: signature, logical screen descriptor,
// global colour table, with transparency the graphic control extension,
// the image descriptor and the LZW minimum code size.
QByteArray headerBlocks(int width, int height, const gif::ColourTable &colours, bool useTrans, int transIndex)
{
    QByteArray bytes;
    bytes.reserve(6 + 7 + 768 + 8 + 10 + 1);
    bytes.append(useTrans ? "GIF89a" : "GIF87a");

    appendWord(bytes, width);
    appendWord(bytes, height);
    // A global colour table of 256 entries, colour resolution 8 bits, not
    // sorted; background colour 0; no aspect ratio.
    bytes.append(char(0xF7));
    bytes.append(char(0));
    bytes.append(char(0));

    for (const QRgb colour : colours) {
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }

    if (useTrans) {
        // Disposal "restore to background", a transparent colour, no delay.
        bytes.append("\x21\xF9\x04\x09\x00\x00", 6);
        bytes.append(char(transIndex));
        bytes.append(char(0));
    }

    bytes.append(char(0x2C));
    appendWord(bytes, 0);
    appendWord(bytes, 0);
    appendWord(bytes, width);
    appendWord(bytes, height);
    // No local colour table, not interlaced.
    bytes.append(char(0x07));

    bytes.append(MinimumCodeSize);
    return bytes;
}

// row × 100 / height to the nearest whole number, a half to the even one.
int percentOf(int row, int height)
{
    const qint64 scaled = qint64(row) * 100;
    qint64 percent = scaled / height;
    const qint64 twiceRest = 2 * (scaled % height);
    if (twiceRest > height || (twiceRest == height && percent % 2 == 1))
        ++percent;
    return int(percent);
}

} // namespace

GIF::GIF(QObject *parent)
    : QObject(parent)
{}

bool GIF::SaveGIF(const QImage &picture, const QString &fileName, bool useTrans, const QColor &transColor,
                  files::Target target)
{
    if (m_busy)
        return false;
    const BusyMark busy(m_busy);

    if (picture.isNull())
        throw dao::DaoError(GifError::InvalidPicture, QStringLiteral("Ongeldige afbeelding."));
    const int width = picture.width();
    const int height = picture.height();
    if (width > MaxSide || height > MaxSide)
        throw dao::DaoError(GifError::Overflow,
                            QStringLiteral("Overloop: de afbeelding is te groot voor een GIF-bestand."));

    gif::IndexedRows rows(picture);
    const int transIndex = useTrans ? transparentIndex(rows.colours(), transColor) : 0;

    files::writeWhole(fileName, target, [&](QIODevice &file) {
        file.write(headerBlocks(width, height, rows.colours(), useTrans, transIndex));
        gif::CodeWriter writer(file);
        gif::RowCoder coder(writer);
        for (int row = 1; row <= height; ++row) {
            coder.codeRow(rows.row(row - 1), width);
            if (row % 10 == 0) {
                emit Progress(percentOf(row, height));
                QCoreApplication::processEvents();
            }
        }
        writeEndCode(writer);
        writer.finish();
        // The block terminator and the trailer.
        file.write("\x00\x3B", 2);
    });
    return true;
}

void GIF::writeEndCode(gif::CodeWriter &writer)
{
    if (++m_endCodeCount > 511) {
        m_endCodeCount = 258;
        writer.write(gif::ClearCode);
    }
    writer.write(gif::EndCode);
}

} // namespace picture
