#pragma once

#include "shell/Categorie.h"

namespace browse {

class frmLijst;

// Shows the category's list window and gives it the focus. A category has at
// most one: while it is open, choosing the category again brings it to the
// front as it stands; after it has closed, the next opening loads a new one.
// A category whose table the catalogue lacks opens no window: the error is
// reported and the main window's tab strip shows again.
void openListWindow(shell::Categorie categorie);

// The category's list window while it is open, else nullptr.
frmLijst *listWindow(shell::Categorie categorie);

// Makes choosing a category in the main window open its list window.
void installListWindows();

} // namespace browse
