#pragma once

#include <QString>

namespace shell {

class frmBrosvelde;
class SingleInstance;

// Start-up's first step: takes the program folder's lock. False when another
// copy holds it, or when something that cannot be replaced stands in the
// lock file's place, after saying so: the program ends without a window.
bool isOnlyCopy(SingleInstance &instance);

// The intro is shown when the settings ask for it with 1, and also when
// they hold no number at all (the settings could not be read).
bool introWanted(const QString &logo);

// Start-up's steps 3 and 4: reads the settings window's txtLogo (loading
// that window hidden) and, when asked for, shows the intro window modally
// until the main window's timer or a click closes it. True when it showed.
bool showIntroWhenAsked(frmBrosvelde &mainWindow);

} // namespace shell
