/*
 * Looks up a category's list window row by its enum value.
 */
#include "ListWindowTable.h"

namespace browse {

const ListWindowTable &listWindowTable(shell::Categorie categorie)
{
    return allListWindowTables[static_cast<int>(categorie)];
}

} // namespace browse
