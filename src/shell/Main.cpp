#include "Main.h"

#include "SingleInstance.h"
#include "frmBrosvelde.h"
#include "frmInstellingen.h"
#include "frmIntro.h"
#include "platform/ui/Desktop.h"

#include <QTimer>

namespace shell {

bool introWanted(const QString &logo)
{
    bool isNumber = false;
    const double value = logo.trimmed().toDouble(&isNumber);
    return !isNumber || value == 1;
}

bool showIntroWhenAsked(frmBrosvelde &mainWindow)
{
    if (!introWanted(mainWindow.settingsWindow()->logoText()))
        return false;
    frmIntro intro;
    QObject::connect(&intro, &frmIntro::tabStripRequested, &mainWindow, &frmBrosvelde::showTabStrip);
    mainWindow.setIntroWindow(&intro);
    // Once the main window's timer has ticked the intro is over: a tick that
    // came while the intro was still loading (a message of its load) closes
    // it as soon as it would show.
    if (mainWindow.introTimer()->isActive())
        intro.exec();
    mainWindow.setIntroWindow(nullptr);
    return true;
}

bool isOnlyCopy(SingleInstance &instance)
{
    if (instance.acquire())
        return true;
    ui::MsgBox(QStringLiteral("Het programma 'BROSVELDE' is reeds geopend !") + QLatin1Char('\n')
                   + QStringLiteral("Je mag dit programma niet 2x gelijktijdig openen."),
               ui::Icon::Critical, QStringLiteral("EVEN OPLETTEN !"));
    return false;
}

} // namespace shell
