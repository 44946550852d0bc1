/*
 * Command-line tool that lays out a program folder from a catalogue template folder through
 * ProgramFolder::layOut, exiting with 2 on wrong usage, 1 with the error text on failure, 0 on
 * success.
 */
#include "shell/ProgramFolderLayout.h"

#include <QCoreApplication>
#include <QTextStream>

// brosvelde_layout <template folder> <program folder>
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: brosvelde_layout <catalogue template folder> <program folder>\n";
        return 2;
    }
    const QString error = ProgramFolder::layOut(args.at(1), args.at(2));
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}
