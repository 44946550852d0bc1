#pragma once

// Small GIF files written byte by byte, for the tests of the animation: an
// 8 x 8 screen with a colour table and, per frame, a graphic control
// extension and a 2 x 2 image in one colour. A larger screen or frame may be
// asked for; the image data still holds 4 pixels, and a decoder gives the
// rest of the frame in the background colour, unless the frame asks for
// image data of more pixels (which may be more than the frame holds).

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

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
    // What the image data decodes to, in the frame's colour: 0 for 4 pixels,
    // each behind a clear code; any other count as tightly as the code
    // allows (about 2,700 pixels a byte once its table is full).
    qint64 pixels = 0;
    int transparent = -1;    // the colour index the frame draws as transparent, or none
    bool interlaced = false; // its rows stored in the four passes of an interlaced image
    int commentBytes = 0;    // a comment extension of that many bytes before its image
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
    int commentBytes = 0; // a comment extension of that many bytes before the first frame
};

// GIF89a, the screen and colour table, the looping extension when asked,
// the frames, the trailer.
QByteArray makeGif(const GifLayout &layout);

// Files that keep a frame splitter busy for long when what a frame costs
// follows anything but the frame's own pixels and its image data: many
// small frames on a large screen, frames of a large size of their own, the
// most frames there may be, image data that decodes to far more pixels than
// its bytes, a long header, a large file. What each is called, and whether
// its frames load (how many then, and the first one's size) or are refused.
struct HeavyGif
{
    const char *name;
    GifLayout layout;
    bool loads;
    int frames;
    QSize firstFrame;
};
QList<HeavyGif> heavyGifs();

} // namespace testsupport
