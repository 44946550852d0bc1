#pragma once

// Small GIF files written byte by byte, for the tests of the animation: an
// 8 x 8 screen with a colour table and, per frame, a graphic control
// extension and a 2 x 2 image in one colour. A larger screen or frame may be
// asked for; the image data still holds 4 pixels, and a decoder gives the
// rest of the frame in the background colour.

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace testsupport {

// The four colours of the colour table (repeated to fill a larger one). The
// last ends in a 0 byte, so that an extension right after the colour table
// stands behind a 0.
extern const QRgb gifColours[4];

struct GifFrame
{
    int delay = 10; // hundredths of a second
    int left = 0;   // image position in the screen
    int top = 0;
    int colour = 0;       // index into gifColours: the whole frame in it
    bool garbage = false; // image data no decoder takes
    int width = 2;        // the frame's own size
    int height = 2;
};

struct GifLayout
{
    QList<GifFrame> frames;
    bool looping = false; // a looping application extension after the colour table
    int loopCount = 0;
    int tableEntries = 4;        // 4 or 32
    bool lastColourBlack = true; // false: the colour table ends in 0x80, not 0
    int screenWidth = 8;
    int screenHeight = 8;
};

// GIF89a, the screen and colour table, the looping extension when asked,
// the frames, the trailer.
QByteArray makeGif(const GifLayout &layout);

} // namespace testsupport
