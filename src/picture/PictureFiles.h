#pragma once

#include "platform/dao/DaoError.h"

#include <QString>

namespace picture {

// The error of a picture file that cannot be created or written (75), with
// the file's name and the reason.
dao::DaoError fileAccessError(const QString &fileName, const QString &reason);

} // namespace picture
