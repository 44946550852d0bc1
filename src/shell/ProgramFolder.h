#pragma once

#include <QString>

// The program finds everything below its own folder: Data/ with the catalogue
// and the list files, Beeld/ with the pictures.
namespace ProgramFolder {

// The program's folder: the executable's folder unless a test pointed it
// elsewhere.
QString path();
void setPath(const QString &folder);   // an empty text returns to the executable's folder

QString dataFolder();                  // <folder>/Data
QString pictureFolder();               // <folder>/Beeld
QString catalogueFile();               // <folder>/Data/Brosvelde.db
QString dataFile(const QString &name); // <folder>/Data/<name>

// Makes a program folder ready from the template folder (catalogue/ of the
// sources: schema.sql, Data/, Beeld/): copies every file that is not there
// yet and creates the catalogue from the schema when it is missing. Never
// overwrites a file. Returns an error text, empty on success.
QString layOut(const QString &templateFolder, const QString &folder);

// The names of the tables of a complete catalogue.
const QStringList &catalogueTables();

} // namespace ProgramFolder
