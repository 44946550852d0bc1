/*
 * Keeps the chooser state shared by all picture controls in one function-local static: the owner
 * control, held weakly through QPointer, and the folder chosen last. KiesBestand fills defaults
 * into its in/out arguments and parents the dialog to the owner's window. After a choice it stores
 * the path's folder for the next call. resetFotoBestand empties both values.
 */
#include "modFotoBestand.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"

#include <QPointer>
#include <QWidget>

namespace picture {

namespace {

struct ModuleValues
{
    QPointer<QWidget> eigenaarVenster;
    QString laatsteMap;
};

ModuleValues &module()
{
    static ModuleValues values;
    return values;
}

// The folder of a chosen path: cut before its last "/", the root folder
// being "/" itself.
QString folderOf(const QString &path)
{
    // Example: "/a/b.png" gives "/a", "/b.png" gives "/", and a name with no "/" gives "".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

} // namespace

QWidget *EigenaarVenster()
{
    // QPointer yields null once the control has been destroyed.
    return module().eigenaarVenster.data();
}

void setEigenaarVenster(QWidget *control)
{
    module().eigenaarVenster = control;
}

QString LaatsteMap()
{
    return module().laatsteMap;
}

QString KiesBestand(QString &filter, QString &titel, QString &beginMap)
{
    // The folder chosen last takes precedence over the caller's beginMap.
    if (!module().laatsteMap.isEmpty())
        beginMap = module().laatsteMap;
    if (beginMap.isEmpty())
        beginMap = ProgramFolder::path() + QLatin1Char('/');
    if (titel.isEmpty())
        titel = QStringLiteral("Openen bestand");
    if (!filter.endsWith(QLatin1Char('|')))
        filter += QLatin1Char('|');

    ui::FileRequest request;
    request.kind = ui::FileRequest::Open;
    request.title = titel;
    request.filter = filter;
    request.start = beginMap;
    QWidget *owner = EigenaarVenster();
    // The owner's top-level window, not the control itself, parents the dialog.
    request.parent = owner ? owner->window() : nullptr;

    // The path as the dialog gives it: a file's name may end in a blank.
    const std::optional<QString> chosen = ui::chooseFile(request);
    if (!chosen || chosen->isEmpty())
        return QString();
    const QString &path = *chosen;
    module().laatsteMap = folderOf(path);
    return path;
}

void resetFotoBestand()
{
    module().eigenaarVenster = nullptr;
    module().laatsteMap.clear();
}

} // namespace picture
