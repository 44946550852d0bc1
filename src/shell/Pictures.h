#pragma once

#include "Categorie.h"

#include <QIcon>

namespace shell {

// The program's icon, and the small picture of each category's tab: the
// category's badge.
QIcon programIcon();
QIcon categoryIcon(Categorie categorie);

// A category's picture: the theme's picture of that kind of item when it has
// one, else the category's badge.
QIcon categoryPicture(Categorie categorie);

} // namespace shell
