#pragma once

#include <QString>

namespace shell {

// The usage agreement of the program, in paragraphs separated by a blank
// line, as the about window shows it.
QString gebruiksovereenkomst();

} // namespace shell
