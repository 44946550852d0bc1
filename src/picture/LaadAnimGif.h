#pragma once

// Plays an animated GIF the simple way: the file is cut into one small GIF
// per frame at every graphic control extension (the bytes 00 21 F9), each
// small file is shown by the picture loader as a single picture, and the
// frame's delay and place are kept beside it. The intro window steps through
// the frames with its timer.

#include "platform/files/FileErrors.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace picture {

// One frame of the animation.
struct AnimFrame
{
    // The frame's own rectangle, not the whole screen of the file.
    QImage picture;
    // Where the frame lies, in pixels from the first frame's place; the first
    // frame's is always (0, 0), whatever position its image carries.
    QPoint offset;
    // How long the frame shows, in milliseconds, as the file gives it
    // (hundredths of a second times 10, so up to 655,350).
    int delay = 0;
};

// The numbers shown in "Fout Nr. ... bij het openen van het bestand.".
namespace AnimGifError {
// More than 32,767 frames.
constexpr int Overflow = 6;
// The animation file cannot be read.
constexpr int FileAccess = files::ErrorNumber::FileAccess;
// A frame the picture loader refuses, frames that would take more memory or
// decoding together than an animation may, or a file larger than an
// animation may be.
constexpr int InvalidPicture = 481;
} // namespace AnimGifError

// Cuts the GIF file bestand into its frames. beelden[0] is the first frame's
// element: it is refilled in place (and made when the list is empty); every
// further element of an earlier call is removed first, and one is added per
// further frame. True when the frames were loaded; false after a message box
// (critical icon, the program's title): the file is missing, is no GIF, or
// failed while it was being cut. After such a failure the frames loaded so
// far stay in beelden and AantalBeelden() keeps its earlier value.
//
// Each frame's small file is made afresh in memory and handed to the picture
// loader there; nothing is written to disk. It is laid out for the frame's
// own rectangle, so that what a frame costs follows its own pixels, not the
// screen of the file; the frames of one file may take 64 MiB of pictures
// together, and their image data may decode to as many pixels; the file may
// take 8 MiB.
bool LaadAnimGif(const QString &bestand, QList<AnimFrame> &beelden);

// The highest frame index of the last successful call (frames less one);
// 0 before any call.
int AantalBeelden();
// The loop count of the file of the last call that got that far, read where
// a looping extension lies behind a colour table of 32 entries; 0 when the
// header is too short to hold it. Nothing plays it: the intro loops forever.
int AantalHerhalingen();

} // namespace picture
