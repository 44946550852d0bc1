#pragma once

// The errors of files that cannot be read or written, as the error reports
// of the program show them: a number, and a description that names the file
// and gives the reason.

#include "platform/dao/DaoError.h"

#include <QString>

namespace files {

namespace ErrorNumber {
constexpr int DiskFull = 61;   // the file does not fit: the disk or the quota is full, or the file too large
constexpr int FileAccess = 75; // the file or its folder cannot be opened, made, written or renamed
} // namespace ErrorNumber

// "Fout in pad/bestandstoegang : <file> (<reason>)", error 75.
dao::DaoError fileAccessError(const QString &path, const QString &reason);

// The error of a system call on the file that failed with systemError (an
// errno value): DiskFull for a full disk, a full quota or a file above the
// size a file may have, FileAccess for any other; the reason is the
// system's own text.
dao::DaoError systemFileError(const QString &path, int systemError);

} // namespace files
