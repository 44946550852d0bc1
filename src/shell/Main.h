#pragma once

#include <QString>

namespace shell {

class frmBrosvelde;

// The intro is shown when the settings ask for it with 1, and also when
// they hold no number at all (the settings could not be read).
bool introWanted(const QString &logo);

// Start-up's steps 3 and 4: reads the settings window's txtLogo (loading
// that window hidden) and, when asked for, shows the intro window modally
// until the main window's timer or a click closes it. True when it showed.
bool showIntroWhenAsked(frmBrosvelde &mainWindow);

// The program's start: refuses a second copy, shows the main window, shows
// the intro window when the settings ask for it, then runs until the main
// window closes. Returns the exit code.
int Main();

} // namespace shell
