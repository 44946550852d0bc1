// The composition root: the one place that wires the folders together. The
// main window says which category is chosen and publishes the counters; the
// list windows open the record windows, which read those counters; the list
// windows' close buttons show the main window's tab strip again.

#include "shell/Main.h"
#include "browse/ListWindows.h"
#include "edit/OpenItem.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/SingleInstance.h"
#include "shell/frmBrosvelde.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brosvelde"));

    // The program speaks Dutch, and so do Qt's own dialogs and buttons.
    QTranslator qtDutch;
    if (qtDutch.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDutch);

    // The desktop's icons where it has them, also outside a GNOME session.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    shell::SingleInstance instance(ProgramFolder::path());
    if (!shell::isOnlyCopy(instance))
        return 0;

    shell::frmBrosvelde mainWindow;
    edit::RecordWindows recordWindows(mainWindow.counters());
    browse::ListWindows listWindows(
        [&recordWindows](shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst) {
            recordWindows.openItem(categorie, toevoegen, rsLijst);
        });
    QObject::connect(&mainWindow, &shell::frmBrosvelde::categoryChosen, &listWindows,
                     &browse::ListWindows::openListWindow);
    QObject::connect(&listWindows, &browse::ListWindows::tabStripRequested, &mainWindow,
                     &shell::frmBrosvelde::showTabStrip);

    if (!mainWindow.load())
        return 1;
    shell::showIntroWhenAsked(mainWindow);
    return QApplication::exec();
}
