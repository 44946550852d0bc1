#pragma once

// Writing a file whole or not at all. The bytes go to a new file of their
// own beside the target, made exclusively (never a file that was there, never
// through a link) with the mode of a new file; only once every byte is
// written does the new file take the target's name, in one step. Whatever
// fails on the way, the new file goes again and what stood under the name
// stays as it was: after a full disk, a failed write or the end of the
// program in the middle of it, the name holds the old file or the new one,
// never a part of either.

#include <QString>

#include <functional>

class QIODevice;

namespace files {

enum class Target {
    // A file the user named in a dialog. A link under the name is followed:
    // the file it leads to is replaced, keeping its permissions, and the link
    // stays. A file that is there but may not be written (read-only) is
    // refused, as the system decides it for the user running the program.
    Chosen,
    // One of the program's own files below its folder (Beeld/logo.jpg):
    // whatever stands under the name, a link above all, is replaced by the
    // new file and never written through.
    Program,
    // The program's scratch copy (Data/RscPic.tmp): as Program, but the bytes
    // are not forced to the disk, since the file is written afresh whenever
    // it is used.
    Scratch,
};

// Writes the file at path through write, which writes the new file's bytes
// to the device it is given (from its start; it may seek). Once write
// returns, the bytes are written out (for Chosen and Program forced to the
// disk) and the new file takes the name. Throws dao::DaoError: the file's
// error (systemFileError, naming path) when the new file cannot be made,
// written or put in its place, also when write threw after the device
// refused a write; otherwise what write threw.
void writeWhole(const QString &path, Target target, const std::function<void(QIODevice &)> &write);

} // namespace files
