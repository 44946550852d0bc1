/*
 * Maps a category to its table row by enum value, and an index back to a category.
 */
#include "Categorie.h"

namespace shell {

const CategorieInfo &categorieInfo(Categorie categorie)
{
    return allCategorieInfo[static_cast<std::size_t>(categorie)];
}

std::optional<Categorie> categorieFromIndex(int index)
{
    if (index < 0 || index >= categorieCount)
        return std::nullopt;
    return static_cast<Categorie>(index);
}

} // namespace shell
