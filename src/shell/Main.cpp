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

namespace {

// What stands in the lock file's place, as the refusal names it.
QString obstacleText(LockObstacle obstacle)
{
    switch (obstacle) {
    case LockObstacle::Folder: return QStringLiteral("een map");
    case LockObstacle::Link: return QStringLiteral("een symbolische koppeling");
    case LockObstacle::OtherUsersFile: return QStringLiteral("een bestand van een andere gebruiker");
    case LockObstacle::SpecialFile: return QStringLiteral("een speciaal bestand");
    case LockObstacle::None:
    case LockObstacle::File: break;
    }
    return QStringLiteral("een bestand dat het programma niet kan openen");
}

} // namespace

bool isOnlyCopy(SingleInstance &instance)
{
    if (instance.acquire())
        return true;
    const QString text = instance.obstacle() == LockObstacle::None
                             ? QStringLiteral("Het programma 'BROSVELDE' is reeds geopend !") + QLatin1Char('\n')
                                   + QStringLiteral("Je mag dit programma niet 2x gelijktijdig openen.")
                             : QStringLiteral("Het programma 'BROSVELDE' kan niet starten.") + QLatin1Char('\n')
                                   + QStringLiteral("Op de plaats van het slotbestand ") + instance.lockFilePath()
                                   + QStringLiteral(" staat ") + obstacleText(instance.obstacle())
                                   + QStringLiteral(", en het programma kan dat niet vervangen.") + QLatin1Char('\n')
                                   + QStringLiteral("Haal het weg en start het programma opnieuw.");
    ui::MsgBox(text, ui::Icon::Critical, QStringLiteral("EVEN OPLETTEN !"));
    return false;
}

} // namespace shell
