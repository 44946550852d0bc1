#pragma once

#include <QString>

class QWidget;

// The picture controls' file chooser and the two values it keeps for the
// whole run, shared by every picture control.
namespace picture {

// The picture control that opens the chooser next: the dialog is modal to
// that control's window. Held weakly; a control that is gone owns nothing.
QWidget *EigenaarVenster();
void setEigenaarVenster(QWidget *control);

// Folder of the file chosen last, without a trailing "/" (the root folder
// stays "/"); empty until the first choice.
QString LaatsteMap();

// Lets the user choose an existing file. Changes its arguments in place: a
// LaatsteMap that is set replaces beginMap, an empty beginMap becomes the
// program's folder and "/", an empty titel "Openen bestand", and a filter of
// pairs of a description and its patterns, each followed by "|", gets its
// last "|" when it lacks one. The chosen full path, or "" when the user
// cancelled (LaatsteMap then stays as it was).
QString KiesBestand(QString &filter, QString &titel, QString &beginMap);

// Back to the start of a run: no owner, no folder chosen last. For tests.
void resetFotoBestand();

} // namespace picture
