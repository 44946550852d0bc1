#pragma once

#include <QString>
#include <QStringList>

namespace ProgramFolder {

// Makes a program folder ready from the template folder (catalogue/ of the
// sources: schema.sql, Data/, Beeld/): copies every file that is not there
// yet and creates the catalogue from the schema when it is missing. Never
// overwrites a file. Returns an error text, empty on success.
QString layOut(const QString &templateFolder, const QString &folder);

// The names of the tables of a complete catalogue.
const QStringList &catalogueTables();

} // namespace ProgramFolder
