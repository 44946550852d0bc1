#pragma once

// The shared services of every window: the one connection to the catalogue
// and the record routines.

#include "platform/dao/Connection.h"

namespace shell {

// The one open connection to the catalogue, opened by the main window's Load
// and closed by its Unload; every record set and transaction uses it.
dao::Connection &Verbinding();

} // namespace shell
