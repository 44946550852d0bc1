#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "shell/ProgramFolder.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brosvelde"));

    dao::Connection verbinding;
    try {
        verbinding.Open(ProgramFolder::catalogueFile(), ProgramFolder::catalogueTables());
    } catch (const dao::DaoError &error) {
        QTextStream(stderr) << "Brosvelde: " << error.Description() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Brosvelde: catalogus " << verbinding.path() << " geopend.\n";
    return 0;
}
