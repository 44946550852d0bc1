/*
 * Keeps the main window's two tab-strip callbacks in one function-local static, so other windows
 * can show the strip or ask about it. Until they are installed, showing does nothing and
 * isTabStripVisible answers false.
 */
#include "TabStrip.h"

namespace shell {

namespace {
struct Handlers {
    std::function<void(bool)> show;
    std::function<bool()> isVisible;
};
Handlers &handlers()
{
    static Handlers installed;
    return installed;
}
} // namespace

void setTabStripVisible(bool visible)
{
    if (handlers().show)
        handlers().show(visible);
}

bool isTabStripVisible()
{
    return handlers().isVisible ? handlers().isVisible() : false;
}

void setTabStripHandler(std::function<void(bool)> show, std::function<bool()> isVisible)
{
    handlers() = {std::move(show), std::move(isVisible)};
}

} // namespace shell
