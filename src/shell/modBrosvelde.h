#pragma once

// The shared services of every window: the one connection to the catalogue
// and the record routines.

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"

#include <QString>

namespace shell {

// The one open connection to the catalogue, opened by the main window's Load
// and closed by its Unload; every record set and transaction uses it.
dao::Connection &Verbinding();

// The error report of every handler: a warning box with the error's number
// and description. An error numbered 0 is no error and shows nothing.
void MeldFout(const dao::DaoError &error);
void MeldFout(int number, const QString &description);

} // namespace shell
