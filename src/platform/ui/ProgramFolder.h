#pragma once

#include <QString>

namespace ui {

// The folder the program runs from: the executable's folder, unless a test
// pointed it elsewhere. Everything the program reads and writes lies below it.
QString programFolder();
void setProgramFolder(const QString &folder);   // empty: back to the executable's folder

} // namespace ui
