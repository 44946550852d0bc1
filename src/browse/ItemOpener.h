#pragma once

#include "shell/Categorie.h"

#include <functional>

namespace dao {
class Recordset;
}

namespace browse {

// How a list window opens its category's record window: the add button
// (toevoegen true) or the change button on the list's current item. Returns
// when the record window has closed. The record windows install it; a list
// window knows nothing more of them.
using ItemOpener = std::function<void(shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst)>;

void setItemOpener(ItemOpener opener);
// Does nothing while no opener is installed.
void openItem(shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst);

} // namespace browse
