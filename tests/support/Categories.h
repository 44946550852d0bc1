#pragma once

// The categories in data-driven tests.

#include "shell/Categorie.h"

#include <QString>
#include <QTest>

Q_DECLARE_METATYPE(shell::Categorie)

namespace testsupport {

// A column "categorie" and one row per category, named after it.
inline void addCategoryRows()
{
    QTest::addColumn<shell::Categorie>("categorie");
    for (const shell::CategorieInfo &info : shell::allCategorieInfo)
        QTest::newRow(info.name.data()) << info.categorie;
}

// The category's table.
inline QString table(shell::Categorie categorie)
{
    return QString(shell::categorieInfo(categorie).table);
}

} // namespace testsupport
