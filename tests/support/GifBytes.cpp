#include "GifBytes.h"

namespace testsupport {

const QRgb gifColours[4] = {qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00),
                            qRgb(0x00, 0x00, 0x00)};

namespace {

void add16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// The image data of 4 pixels in one colour (a whole 2 x 2 frame), with a
// minimum code size of 2: a clear code before every pixel keeps every code 3
// bits wide.
QByteArray solidImageData(int colour)
{
    const int clear = 4;
    const int end = 5;
    QList<int> codes;
    for (int i = 0; i < 4; ++i)
        codes << clear << colour;
    codes << end;
    QByteArray packed;
    quint32 buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            packed.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        packed.append(char(buffer & 0xFF));
    QByteArray data;
    data.append(char(2));             // minimum code size
    data.append(char(packed.size())); // one sub-block
    data.append(packed);
    data.append(char(0)); // block terminator
    return data;
}

// Codes packed from the lowest bit up, each as wide as the decoder reads it.
class CodeWriter
{
public:
    void put(int code, int width)
    {
        m_buffer |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_packed.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray packed()
    {
        if (m_bits > 0)
            m_packed.append(char(m_buffer & 0xFF));
        m_bits = 0;
        m_buffer = 0;
        return m_packed;
    }

private:
    QByteArray m_packed;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

// The image data of that many pixels in one colour, with a minimum code size
// of 2. After the clear code and the colour, each code is the newest entry
// of the table, one pixel longer than the one before; once the table is
// full, its last entry over and over; then one code for what is left.
QByteArray runImageData(int colour, qint64 pixels)
{
    const int clear = 4;
    const int end = 5;
    CodeWriter codes;
    int width = 3;
    int next = clear + 2; // the entry the decoder makes after the next code
    int widthLimit = 8;
    bool first = true;
    // Writes a code as the decoder reads it, and follows its table.
    const auto put = [&](int code) {
        codes.put(code, width);
        if (!first && next < 4096) {
            ++next;
            if (next >= widthLimit && widthLimit < 4096) {
                widthLimit *= 2;
                ++width;
            }
        }
        first = false;
    };
    // Entry k (from 6) stands for k - 4 pixels.
    put(clear);
    first = true;
    put(colour);
    qint64 left = pixels - 1;
    while (left > 0 && next < 4096 && next - 4 <= left) {
        left -= next - 4;
        put(next);
    }
    while (left >= 4095 - 4) {
        left -= 4095 - 4;
        put(4095);
    }
    if (left == 1)
        put(colour);
    else if (left > 1)
        put(int(left) + 4);
    put(end);

    const QByteArray packed = codes.packed();
    QByteArray data;
    data.append(char(2)); // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data.append(char(block.size()));
        data.append(block);
    }
    data.append(char(0)); // block terminator
    return data;
}

// A comment extension of that many bytes, none when 0.
void appendComment(QByteArray &bytes, int size)
{
    if (size <= 0)
        return;
    bytes.append("\x21\xFE", 2);
    for (int left = size; left > 0; left -= 255) {
        const int block = qMin(left, 255);
        bytes.append(char(block));
        bytes.append(QByteArray(block, 'x'));
    }
    bytes.append(char(0));
}

} // namespace

QByteArray makeGif(const GifLayout &layout)
{
    QByteArray bytes("GIF89a");
    add16(bytes, layout.screenWidth);
    add16(bytes, layout.screenHeight);
    bytes.append(char(layout.tableEntries == 32 ? 0x84 : 0x81));
    bytes.append(char(0));
    bytes.append(char(0));
    for (int i = 0; i < layout.tableEntries; ++i) {
        const QRgb colour = gifColours[i % 4];
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    if (!layout.lastColourBlack)
        bytes[bytes.size() - 1] = char(0x80);
    if (layout.looping) {
        bytes.append("\x21\xFF\x0B"
                     "NETSCAPE2.0"
                     "\x03\x01",
                     16);
        add16(bytes, layout.loopCount);
        bytes.append(char(0));
    }
    appendComment(bytes, layout.commentBytes);
    for (const GifFrame &frame : layout.frames) {
        bytes.append("\x21\xF9\x04", 3);
        bytes.append(char(frame.transparent >= 0 ? 0x01 : 0x00));
        add16(bytes, frame.delay);
        bytes.append(char(frame.transparent >= 0 ? frame.transparent : 0));
        bytes.append(char(0));
        appendComment(bytes, frame.commentBytes);
        bytes.append(char(0x2C));
        add16(bytes, frame.left);
        add16(bytes, frame.top);
        add16(bytes, frame.width);
        add16(bytes, frame.height);
        bytes.append(char(frame.interlaced ? 0x40 : 0x00));
        if (frame.garbage)
            bytes.append(QByteArray("\x02\x04\xFF\xFF\xFF\xFF\x00", 7));
        else if (frame.pixels > 0)
            bytes.append(runImageData(frame.colour, frame.pixels));
        else
            bytes.append(solidImageData(frame.colour));
    }
    bytes.append(char(0x3B));
    return bytes;
}

QList<HeavyGif> heavyGifs()
{
    // 360 frames of 3 x 3 pixels spread over the screen: a file of 8 KB.
    const auto smallFrames = [](int screen) {
        GifLayout layout;
        layout.screenWidth = screen;
        layout.screenHeight = screen;
        for (int k = 0; k < 360; ++k)
            layout.frames.append(GifFrame{10, k * 11 % 3990, k * 7 % 3990, k % 4, false, 3, 3, 9});
        return layout;
    };
    // Frames of 4096 x 4096 pixels, each pixel in the image data: 64 MiB
    // of picture each, from 9 KB.
    const auto largeFrames = [](int count) {
        GifLayout layout;
        layout.screenWidth = 4096;
        layout.screenHeight = 4096;
        for (int k = 0; k < count; ++k)
            layout.frames.append(GifFrame{10, 0, 0, k % 4, false, 4096, 4096, 4096 * 4096});
        return layout;
    };
    GifLayout largest;
    largest.screenWidth = 65535;
    largest.screenHeight = 65535;
    largest.frames = {GifFrame{10, 0, 0, 1, false, 65535, 65535}};
    GifLayout most;
    for (int k = 0; k < 32767; ++k)
        most.frames.append(GifFrame{k % 100, 0, 0, k % 4});
    // 370 KB that decode to a thousand million pixels.
    GifLayout bomb;
    bomb.frames = {GifFrame{10, 0, 0, 1, false, 3, 3, 1000 * 1000 * 1000}};
    // 60 KB in front of the first frame, which a one-frame file made of
    // the header repeats for every frame.
    GifLayout longHeader;
    longHeader.commentBytes = 60000;
    for (int k = 0; k < 20000; ++k)
        longHeader.frames.append(GifFrame{10, 0, 0, k % 4});
    // Every byte the picture loader reads: a file of 8 MiB less 100 bytes,
    // and one of 8 MiB and a byte. The comment's sub-blocks take a byte in 255.
    const auto largeFile = [](qint64 size) {
        GifLayout layout;
        layout.frames = {GifFrame{10, 0, 0, 1}, GifFrame{10, 0, 0, 2}};
        const qint64 around = makeGif(layout).size() + 4; // the comment's introducer, label and terminator
        const qint64 comment = (size - around) * 255 / 256;
        layout.frames[1].commentBytes = int(comment);
        layout.frames[1].commentBytes += int(size - makeGif(layout).size());
        return layout;
    };
    const qint64 mebi = 1024 * 1024;

    return {
        {"many small frames on a large screen", smallFrames(4000), true, 360, QSize(3, 3)},
        {"many small frames on the largest screen", smallFrames(65535), true, 360, QSize(3, 3)},
        {"a frame of the largest size", largest, false, 0, QSize()},
        {"a frame of 4096 x 4096", largeFrames(1), true, 1, QSize(4096, 4096)},
        {"two frames of 4096 x 4096", largeFrames(2), false, 0, QSize()},
        {"32,767 frames", most, true, 32767, QSize(2, 2)},
        {"a small frame of a thousand million pixels", bomb, false, 0, QSize()},
        {"a long header before 20,000 frames", longHeader, true, 20000, QSize(2, 2)},
        {"a file of nearly 8 MiB", largeFile(8 * mebi - 100), true, 2, QSize(2, 2)},
        {"a file of 8 MiB and a byte", largeFile(8 * mebi + 1), false, 0, QSize()},
    };
}

} // namespace testsupport
