#include "browse/ListWindows.h"
#include "edit/OpenItem.h"
#include "shell/Main.h"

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

    browse::installListWindows();
    edit::installRecordWindows();
    return shell::Main();
}
