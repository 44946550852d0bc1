#pragma once

#include "platform/ui/Twips.h"

#include <QWidget>

namespace shell {

// Where each window lies on the screen, in twips from its corner: over the
// main window, just below its menu and toolbar.
struct WindowPlace
{
    int left;
    int top;
    int width; // 0: the window's designed size
    int height;
};

// The list and record windows of the categories, and the about window.
inline constexpr WindowPlace CategoryWindowPlace{0, 1200, 12000, 7335};
inline constexpr WindowPlace IntroWindowPlace{0, 1300, 12000, 7335};
// The settings window, in its designed size.
inline constexpr WindowPlace SettingsWindowPlace{0, 1400, 0, 0};
// The find, filter and sort dialogs, in their designed size.
inline constexpr WindowPlace DialogPlace{4000, 2000, 0, 0};

// Places a window; one of its designed size keeps its size.
inline void placeWindow(QWidget *window, const WindowPlace &place)
{
    if (place.width > 0 && place.height > 0)
        ui::placeTwips(window, place.left, place.top, place.width, place.height);
    else
        window->move(ui::twipsToPixels(place.left), ui::twipsToPixels(place.top));
}

} // namespace shell
