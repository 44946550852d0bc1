#pragma once

#include "shell/Categorie.h"

#include <functional>

namespace dao {
class Recordset;
}

namespace browse {

// How a list window opens its category's record window: the add button
// (toevoegen true) or the change button on the list's current item. Returns
// when the record window has closed. The program gives the list windows the
// record windows' opener; a list window knows nothing more of them, and an
// empty opener opens nothing.
using ItemOpener = std::function<void(shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst)>;

} // namespace browse
