#include "Categorie.h"

namespace shell {

namespace {
// Each row must stand at the place of its category, since the windows, the
// tabs and the counters all find a category's facts by its index.
constexpr bool rowsInOrder()
{
    for (int i = 0; i < categorieCount; ++i) {
        if (allCategorieInfo[i].index() != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "every category's row stands at its own index");
} // namespace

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
