#include "OneFrameGif.h"

#include <algorithm>
#include <array>

namespace picture {

namespace {

constexpr int ScreenDescriptorEnd = 13; // signature (6) and logical screen descriptor (7)
constexpr int ImageDescriptorSize = 10;

// The loader's longest string of one code: a longer one is an error to it.
constexpr int LongestString = 8192;

int byteAt(QByteArrayView bytes, qsizetype at)
{
    return quint8(bytes[at]);
}

int word(QByteArrayView bytes, qsizetype low)
{
    return byteAt(bytes, low + 1) * 256 + byteAt(bytes, low);
}

void setWord(QByteArray &bytes, qsizetype low, int value)
{
    bytes[low] = char(value & 0xFF);
    bytes[low + 1] = char((value >> 8) & 0xFF);
}

// The size of a colour table whose presence and size a packed byte gives.
int colourTableSize(int flags)
{
    return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0;
}

// Past the sub-blocks that start at `at`, up to and including the 0 that
// ends them; beyond the end when they run off it.
qsizetype pastSubBlocks(QByteArrayView bytes, qsizetype at)
{
    while (at < bytes.size() && bytes[at] != 0)
        at += byteAt(bytes, at) + 1;
    return at + 1;
}

// Past an extension whose label stands at `at`, as the loader reads it: a
// graphic control or application extension starts with a block of its own
// size, also of size 0; the sub-blocks follow.
qsizetype pastExtension(QByteArrayView bytes, qsizetype at)
{
    const int label = byteAt(bytes, at++);
    if ((label == 0xF9 || label == 0xFF) && at < bytes.size())
        at += byteAt(bytes, at) + 1;
    return pastSubBlocks(bytes, at);
}

// How many pixels the loader decodes from the image data that starts at
// `at` (its sub-blocks, up to the 0 that ends them or the end of the
// bytes), following its LZW decoder code by code without making a pixel:
// each code gives the length of its string, and each string the loader adds
// to its table is one longer than the one before. A code that refers to
// what the table does not hold yet counts as the longest string there can
// be, so that broken data is never counted short.
qint64 decodedPixels(QByteArrayView bytes, qsizetype at, int minimumCodeSize)
{
    if (minimumCodeSize > 12)
        return 0; // the loader refuses it
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    int codeSize = minimumCodeSize + 1;
    int nextCode = clear + 2;
    int widthLimit = 2 * clear;
    bool first = true;
    int previous = 0;
    std::array<int, 4096> length{};
    const auto lengthOf = [&](int code) {
        return code < clear + 2 ? 1 : code < nextCode ? length[code] : LongestString;
    };

    qint64 pixels = 0;
    quint32 bits = 0;
    int bitCount = 0;
    while (at < bytes.size()) {
        const int blockSize = byteAt(bytes, at++);
        if (blockSize == 0)
            break;
        const qsizetype blockEnd = std::min(at + blockSize, bytes.size());
        for (; at < blockEnd; ++at) {
            bits |= quint32(byteAt(bytes, at)) << bitCount;
            bitCount += 8;
            while (bitCount >= codeSize) {
                const int code = int(bits & ((1u << codeSize) - 1));
                bits >>= codeSize;
                bitCount -= codeSize;
                if (code == clear) {
                    codeSize = minimumCodeSize + 1;
                    nextCode = clear + 2;
                    widthLimit = 2 * clear;
                    first = true;
                } else if (code == end) {
                    return pixels;
                } else if (first) {
                    pixels += 1;
                    previous = code;
                    first = false;
                } else {
                    // A code beyond the table is the previous string and its first pixel.
                    pixels += std::min(code >= nextCode ? lengthOf(previous) + 1 : lengthOf(code), LongestString);
                    if (nextCode < 4096) {
                        length[nextCode] = std::min(lengthOf(previous) + 1, LongestString);
                        ++nextCode;
                        if (nextCode >= widthLimit && widthLimit < 4096) {
                            widthLimit *= 2;
                            ++codeSize;
                        }
                    }
                    previous = code;
                }
            }
        }
    }
    return pixels;
}

} // namespace

std::optional<GifScreen> readScreen(QByteArrayView header)
{
    if (header.size() <= ScreenDescriptorEnd)
        return std::nullopt;
    const qsizetype tableEnd = ScreenDescriptorEnd + colourTableSize(byteAt(header, 10));
    const qsizetype end = header.size() - 1; // the 21 of the first frame's extension
    qsizetype at = tableEnd;
    while (at < end && byteAt(header, at) == 0x21)
        at = pastExtension(header, at + 1);
    if (at != end)
        return std::nullopt;
    return GifScreen{header.first(tableEnd).toByteArray(), QSize(word(header, 6), word(header, 8))};
}

std::optional<GifImage> readImage(QByteArrayView piece)
{
    qsizetype at = pastExtension(piece, 0);
    while (at < piece.size() && byteAt(piece, at) == 0x21)
        at = pastExtension(piece, at + 1);
    if (at + ImageDescriptorSize > piece.size() || byteAt(piece, at) != 0x2C)
        return std::nullopt;
    GifImage image;
    image.descriptor = at;
    image.rect = QRect(word(piece, at + 1), word(piece, at + 3), word(piece, at + 5), word(piece, at + 7));
    at += ImageDescriptorSize + colourTableSize(byteAt(piece, at + 9));
    if (at < piece.size())
        image.pixels = decodedPixels(piece, at + 1, byteAt(piece, at));
    return image;
}

OneFrameFile oneFrameFile(const GifScreen &screen, QByteArrayView piece, const GifImage &image)
{
    const QRect &rect = image.rect;
    const QSize size(screen.size.width() > 0 ? screen.size.width() : rect.x() + rect.width(),
                     screen.size.height() > 0 ? screen.size.height() : rect.y() + rect.height());
    const QRect whole(QPoint(0, 0), size);
    const QRect visible = rect & whole;

    // The loader fills the background of the screen only when the image
    // leaves some of it uncovered. An image that covers its screen gets a
    // screen of what shows of it; any other is drawn one row (on the
    // tallest screens one column) in from the edge of a screen that much
    // larger, where the loader fills the background as it would on the
    // whole screen and decodes the image's rows and columns alike; that row
    // is cut off again.
    QPoint place(0, 0);
    if (rect.topLeft() != place || visible.size() != size)
        place = visible.height() < 0xFFFF ? QPoint(0, 1) : QPoint(1, 0);
    // What cannot show, or is too large to be drawn one row in, keeps the
    // loader's whole screen.
    const QSize oneScreen = visible.size() + QSize(place.x(), place.y());
    QByteArray bytes = screen.start;
    bytes.reserve(screen.start.size() + 1 + piece.size());
    bytes.append('\x21');
    const qsizetype pieceStart = bytes.size();
    bytes.append(piece);
    if (visible.isEmpty() || oneScreen.width() > 0xFFFF)
        return {bytes, size, whole};
    setWord(bytes, 6, oneScreen.width());
    setWord(bytes, 8, oneScreen.height());
    setWord(bytes, pieceStart + image.descriptor + 1, place.x());
    setWord(bytes, pieceStart + image.descriptor + 3, place.y());
    return {bytes, oneScreen, QRect(place, visible.size())};
}

} // namespace picture
