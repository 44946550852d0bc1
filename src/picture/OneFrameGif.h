#pragma once

// The one-frame files of the animation, read as the picture loader reads a
// GIF. The loader makes every picture the size of the file's logical
// screen, whatever the size of the image on it, and decodes all the image
// data there is. A one-frame file made of the animated file's own header
// would cost each frame its whole screen: so each one-frame file gets a
// screen of the frame's own size, and what its image data would make the
// loader decode is counted before it is decoded.

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QSize>

#include <optional>

namespace picture {

// The start of an animated GIF as the picture loader reads it.
struct GifScreen
{
    QByteArray start; // signature, logical screen descriptor and global colour table
    QSize size;       // as the file gives it; 0 across or down reaches as far as the image
};

// The screen at the start of a header: the file up to and including the 21
// of the first graphic control extension. Nothing when the header ends
// inside its colour table or holds anything but extensions after it (an
// image, stray bytes): it then has no room for a frame of its own size.
// The extensions are left out of every one-frame file: they hold no picture.
std::optional<GifScreen> readScreen(QByteArrayView header);

// The first image of a frame piece, which runs from the F9 of its graphic
// control extension on, where the picture loader finds it: past that
// extension and any others.
struct GifImage
{
    qsizetype descriptor = 0; // where its image descriptor begins (the 2C)
    QRect rect;               // its place and size on the screen
    // How many pixels its image data makes the loader decode, inside the
    // image or beyond it; for broken data, the most it can be.
    qint64 pixels = 0;
};

// Nothing when the loader finds no image in the piece (it refuses it then).
std::optional<GifImage> readImage(QByteArrayView piece);

// A one-frame file, the size of the picture that the loader makes of it,
// and the part of that picture that is the frame: its own rectangle as far
// as it lies on the screen, in the pixels and the background that the
// loader gives it on the whole screen. A frame that lies wholly off the
// screen (or has no width or height) keeps the whole screen, as the loader
// makes it.
struct OneFrameFile
{
    QByteArray bytes;
    QSize screen;
    QRect keep;
};

OneFrameFile oneFrameFile(const GifScreen &screen, QByteArrayView piece, const GifImage &image);

} // namespace picture
