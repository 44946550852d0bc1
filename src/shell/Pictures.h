#pragma once

#include "Categorie.h"

#include <QIcon>

namespace shell {

// The program's icon, and the small picture of each category's tab.
QIcon programIcon();
QIcon categoryIcon(Categorie categorie);

} // namespace shell
