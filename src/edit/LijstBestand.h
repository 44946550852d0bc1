#pragma once

// The lookup lists of the record windows: plain text files in Data/, one
// choice per line, that fill the windows' drop-downs. The program only reads
// them; the user edits them outside the program.

#include "platform/files/FileErrors.h"
#include "shell/Categorie.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace edit {

// The numbers of the file errors a list file raises.
namespace ListFileError {
// "Bestand niet gevonden": the file or its folder is missing.
constexpr int FileNotFound = 53;
// There, but no regular file, too large, or unreadable.
constexpr int FileAccess = files::ErrorNumber::FileAccess;
} // namespace ListFileError

// The most a list file may hold: far more than any list of choices, and
// little enough to read whole.
inline constexpr qint64 MaxListFileSize = 16 * 1024 * 1024;

// One choice per line of a list file. A line ends at CR LF, a lone CR or a
// lone LF, none of which belongs to the choice; an end-of-line at the very
// end gives no extra choice, a last line without one still does. Lines are
// taken unchanged: blanks at the ends stay, an empty line is an empty
// choice, duplicates stay, nothing is a comment. A UTF-8 byte order mark at
// the start is dropped. The bytes are read as UTF-8 when they are valid
// UTF-8, otherwise as Windows-1252 (files written on Windows systems).
// A file that cannot be opened or read raises dao::DaoError with
// ListFileError::FileNotFound (missing) or FileAccess (anything else: also
// what is not a regular file, such as a folder, a pipe or a device, and a
// file of more than MaxListFileSize bytes), its description naming the file.
// The file is opened without waiting, so that a pipe cannot hang the
// window, and no more than the limit is read.
QStringList readListFile(const QString &path);

// Empties the drop-down (entries and edit text), then adds every line of the
// file. A sorted drop-down (sorted true) keeps its entries in the locale's
// alphabetical order (letter case aside, empty entries first, "10" before
// "9"); an unsorted one in file order. Afterwards no entry is chosen and the
// edit text is empty. Raises as readListFile, the drop-down then already
// empty.
void LadenLijstBestand(const QString &path, QComboBox *list, bool sorted);

// One drop-down of a record window with the list file that fills it.
struct LijstVulling
{
    QLatin1StringView comboBox; // "cboGenre": the drop-down's objectName
    QLatin1StringView file;     // "GenreBoek.txt": in Data/ below the program's folder
    bool sorted;
};

// The drop-downs of a category's record window in the order they are
// filled: nine for Boeken and Strips, eleven for the others but Video, whose
// hidden cboBijlage no list fills (ten).
QList<LijstVulling> lijstenVan(shell::Categorie categorie);

// Fills the window's drop-downs (found by objectName among its children) in
// the order of lijstenVan from Data/<file> below the program's folder. The
// first failure ends it and goes to the caller: the drop-downs before it are
// refilled, the failing one is empty, the later ones untouched. A drop-down
// of the list that the window lacks raises dao::DaoError 3265 naming it.
void LadenLijsten(QWidget *window, shell::Categorie categorie);

// The Click of cmdAanpassen: the message that tells how to edit a list and,
// on Yes, the file dialog on the category's preset list file, whose file
// list offers "Openen" in its context menu to hand a file to the desktop's
// editor. Nothing is reported and nothing returned; no input changes.
void AanpassenLijsten(QWidget *window, shell::Categorie categorie);

} // namespace edit
