/*
 * Builds every path the program uses from one base folder: the folder given to setPath, or the
 * executable's folder while none is set. The data, picture, catalogue and lock paths take any base
 * folder, while the list, picture, help and intro files always start from path().
 */
#include "ProgramFolder.h"

#include <QCoreApplication>

namespace ProgramFolder {

namespace {
// A function-local static, so the setting starts empty before the first call; empty means no
// setting.
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString path()
{
    return overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
}

void setPath(const QString &folder)
{
    overridden() = folder;
}

QString dataFolder(const QString &folder)
{
    return folder + QLatin1String("/Data");
}

QString pictureFolder(const QString &folder)
{
    return folder + QLatin1String("/Beeld");
}

QString catalogueFile(const QString &folder)
{
    return dataFolder(folder) + QLatin1String("/Brosvelde.db");
}

QString lockFile(const QString &folder)
{
    return folder + QLatin1String("/Brosvelde.lock");
}

QString dataFile(const QString &name)
{
    return dataFolder() + QLatin1Char('/') + name;
}

QString temporaryPictureFile()
{
    return dataFile(QStringLiteral("RscPic.tmp"));
}

QString helpFile()
{
    return dataFile(QStringLiteral("Brosvelde.hlp"));
}

QString logoFile()
{
    return pictureFolder() + QLatin1String("/logo.jpg");
}

QString photoExportFile()
{
    return pictureFolder() + QLatin1String("/foto1.gif");
}

QString introAnimationFile()
{
    // Adds the separator only when it is missing, so "/app/" gives "/app/Beeld/beveiliging.gif".
    QString folder = path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QLatin1String("Beeld/beveiliging.gif");
}

} // namespace ProgramFolder
