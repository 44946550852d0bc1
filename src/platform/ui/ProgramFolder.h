#pragma once

#include <QString>

// The program finds everything below its own folder, and every name below it
// stands here:
//   Data/Brosvelde.db   the catalogue
//   Data/*.txt          the list files of the drop-downs
//   Data/RscPic.tmp     the file through which a picture control shows a
//                       picture column
//   Data/Brosvelde.hlp  the help file
//   Beeld/              the pictures: the intro's beveiliging.gif, the
//                       exported logo.jpg, the name the photo export
//                       proposes, the file chooser's first folder
//   Brosvelde.lock      the lock that keeps a second copy out
namespace ProgramFolder {

// The program's folder: the executable's folder unless a test pointed it
// elsewhere.
QString path();
void setPath(const QString &folder); // an empty text returns to the executable's folder

// Below the program's folder, or below the folder given.
QString dataFolder(const QString &folder = path());    // <folder>/Data
QString pictureFolder(const QString &folder = path()); // <folder>/Beeld
QString catalogueFile(const QString &folder = path()); // <folder>/Data/Brosvelde.db
QString lockFile(const QString &folder = path());      // <folder>/Brosvelde.lock

QString dataFile(const QString &name); // <folder>/Data/<name>: a list file
QString temporaryPictureFile();        // <folder>/Data/RscPic.tmp
QString helpFile();                    // <folder>/Data/Brosvelde.hlp
QString logoFile();                    // <folder>/Beeld/logo.jpg
QString photoExportFile();             // <folder>/Beeld/foto1.gif
// <folder>/Beeld/beveiliging.gif, with no second "/" after a folder that
// ends in one.
QString introAnimationFile();

} // namespace ProgramFolder
