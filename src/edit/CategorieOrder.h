#pragma once

#include "shell/Categorie.h"

#include <cstddef>

namespace edit {

// Whether a per-category table holds a row for every category, each at its
// category's index, as the lookups by index need. For a static_assert beside
// the table.
template<typename Rows>
constexpr bool rowsInCategorieOrder(const Rows &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].categorie != static_cast<shell::Categorie>(i))
            return false;
    }
    return rows.size() == shell::categorieCount;
}

} // namespace edit
