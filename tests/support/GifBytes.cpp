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
    for (const GifFrame &frame : layout.frames) {
        bytes.append("\x21\xF9\x04\x00", 4);
        add16(bytes, frame.delay);
        bytes.append(char(0));
        bytes.append(char(0));
        bytes.append(char(0x2C));
        add16(bytes, frame.left);
        add16(bytes, frame.top);
        add16(bytes, frame.width);
        add16(bytes, frame.height);
        bytes.append(char(0));
        if (frame.garbage)
            bytes.append(QByteArray("\x02\x04\xFF\xFF\xFF\xFF\x00", 7));
        else
            bytes.append(solidImageData(frame.colour));
    }
    bytes.append(char(0x3B));
    return bytes;
}

} // namespace testsupport
