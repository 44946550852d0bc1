#pragma once

#include "platform/dao/DaoError.h"

#include <QString>

namespace picture {

// Data/RscPic.tmp below the program's folder: every picture control shows a
// picture column through it. The main window's exit deletes it.
QString temporaryPictureFile();

// Beeld/ below the program's folder, with a trailing slash: where the file
// chooser starts and where exported pictures go.
QString pictureFolder();

// The error of a picture file that cannot be created or written (75), with
// the file's name and the reason.
dao::DaoError fileAccessError(const QString &fileName, const QString &reason);

} // namespace picture
