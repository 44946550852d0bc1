/*
 * One opener serves the whole program, kept in a function-local static: setItemOpener replaces it
 * and openItem calls it only when one is set.
 */
#include "ItemOpener.h"

namespace browse {

namespace {
ItemOpener &installed()
{
    static ItemOpener opener;
    return opener;
}
} // namespace

void setItemOpener(ItemOpener opener)
{
    installed() = std::move(opener);
}

void openItem(shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst)
{
    if (installed())
        installed()(categorie, toevoegen, rsLijst);
}

} // namespace browse
