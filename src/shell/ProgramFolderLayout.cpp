/*
 * Prepares a program folder from a template folder. layOut first makes sure Data and Beeld exist
 * in the target and copies in every template file the target lacks. Then, only when the catalogue
 * file is absent, it builds that file from the template's schema.sql. Each step stops at its first
 * failure and returns the message as text, so an empty text means every step succeeded.
 * catalogueTables gives the fixed list of table names that a complete catalogue holds.
 */
#include "ProgramFolderLayout.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace ProgramFolder {

namespace {
// Walks every file below from, subfolders included, and copies each one whose relative path is not
// yet taken under to, creating folders on the way: from/Sub/a.txt goes to to/Sub/a.txt. Returns
// the first failure's text, or an empty text when all files were handled.
QString copyMissingFiles(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // A target that exists is kept whatever it holds, so a user's changed list file survives a
        // second layOut.
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return QStringLiteral("Kan de map voor %1 niet maken.").arg(target);
        if (!QFile::copy(source, target))
            return QStringLiteral("Kan %1 niet kopiëren naar %2.").arg(source, target);
        // A copy keeps the template file's permissions; this adds the owner's write right so a
        // read-only template file still yields an editable file.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return {};
}

QString createCatalogue(const QString &schemaFile, const QString &catalogue)
{
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        return QStringLiteral("Kan %1 niet lezen.").arg(schemaFile);
    const QString sql = QString::fromUtf8(schema.readAll());
    // Built beside its place and moved there whole, so that a failure never
    // leaves half a catalogue behind.
    const QString partial = catalogue + QLatin1String(".nieuw");
    // A leftover from an earlier failed run is removed first, so the database is created from
    // nothing.
    QFile::remove(partial);
    try {
        dao::sqlite::Database db = dao::sqlite::Database::create(partial);
        db.exec(sql);
    } catch (const dao::DaoError &error) {
        QFile::remove(partial);
        return error.Description();
    }
    // The database object is destroyed at the end of the try block, before this rename moves the
    // finished file into place.
    if (!QFile::rename(partial, catalogue)) {
        QFile::remove(partial);
        return QStringLiteral("Kan %1 niet maken.").arg(catalogue);
    }
    return {};
}
} // namespace

QString layOut(const QString &templateFolder, const QString &folder)
{
    // Pairs of template subfolder and target subfolder, handled alike: Data first, then Beeld.
    const QString subFolders[][2] = {{dataFolder(templateFolder), dataFolder(folder)},
                                     {pictureFolder(templateFolder), pictureFolder(folder)}};
    for (const auto &[from, to] : subFolders) {
        if (!QDir().mkpath(to))
            return QStringLiteral("Kan de map %1 niet maken.").arg(to);
        // A template without one of these subfolders still gets an empty target subfolder.
        if (QFileInfo(from).isDir()) {
            const QString error = copyMissingFiles(from, to);
            if (!error.isEmpty())
                return error;
        }
    }
    const QString catalogue = catalogueFile(folder);
    // An existing catalogue is kept as it is; its tables are not compared with the schema.
    if (QFileInfo::exists(catalogue))
        return {};
    return createCatalogue(templateFolder + QLatin1String("/schema.sql"), catalogue);
}

const QStringList &catalogueTables()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const QStringList tables = {
        QStringLiteral("tblInstellingen"), QStringLiteral("tblBoeken"),  QStringLiteral("tblCD"),
        QStringLiteral("tblVinyl"),        QStringLiteral("tblDVD"),     QStringLiteral("tblVideo"),
        QStringLiteral("tblSoftware"),     QStringLiteral("tblSpellen"), QStringLiteral("tblStrips"),
    };
    return tables;
}

} // namespace ProgramFolder
