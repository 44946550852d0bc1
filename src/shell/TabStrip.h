#pragma once

#include <functional>

namespace shell {

// The main window's category tab strip SSTab1. The list windows' and the
// settings window's close buttons and the intro window's clicks show it
// again; the main window installs what that does.
void setTabStripVisible(bool visible);
bool isTabStripVisible();
void setTabStripHandler(std::function<void(bool)> show, std::function<bool()> isVisible);

} // namespace shell
