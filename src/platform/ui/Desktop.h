#pragma once

// The seams between the program and the desktop: message boxes, file
// dialogs, the print dialog, opened addresses and the help file. Every window goes through
// these functions; the program's handlers show the real Qt dialogs, and a
// test installs its own to read what the user would have been shown and to
// give the answers.

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace ui {

// The program's title, shown on a message box that has none of its own.
QString programTitle();

enum class Icon { None, Critical, Warning, Information, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message
{
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok; // with YesNo: Yes or No
    QString title;                     // empty: the program's title
    QWidget *parent = nullptr;         // the window it stays over; none: the active one
};

// Shows a message box and waits for its answer.
Answer showMessage(const Message &message);
// The common forms: an OK box, and a question with Ja and Nee.
void MsgBox(const QString &text, Icon icon = Icon::None, const QString &title = {}, QWidget *parent = nullptr);
Answer askYesNo(const QString &text, Icon icon, const QString &title = {}, Answer defaultAnswer = Answer::Yes,
                QWidget *parent = nullptr);

struct FileRequest
{
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    // Pairs of a description and its patterns, each followed by "|":
    // "Afbeeldingen(*.bmp;*.gif)|*.bmp;*.gif|All Files (*.*)|*.*|".
    QString filter;
    // A folder to start in, or a file to start on (its folder, its name filled in).
    QString start;
    QWidget *parent = nullptr;
    // The context menu of the file list offers "Openen", which hands the file
    // under the cursor to the desktop (a text file to its editor).
    bool offerOpenInEditor = false;
    // A save dialog asks whether to replace a file of the name that is there;
    // when false it takes the name without a question.
    bool confirmOverwrite = true;
};

// The chosen file's full path, or nothing when the user cancelled.
std::optional<QString> chooseFile(const FileRequest &request);

// Lets the user choose a printer and set up the print job of a document of
// that many pages (which of them, how many copies) in the system's print
// dialog. False when the user cancelled; the printer is then as it was.
bool choosePrinter(QPrinter &printer, int pageCount, QWidget *parent = nullptr);

// The program's own file dialog for a request, set up and not yet shown;
// chooseFile shows it modally when no test handler stands in.
std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest &request);

// Hands a web or mail address to the desktop. False when nothing took it.
bool openUrl(const QUrl &url);

// Shows a help file at its contents. False when it cannot be shown.
bool showHelp(const QString &helpFile);

// The filter of a FileRequest as Qt's file dialog writes it:
// "Afbeeldingen(*.bmp;*.gif) (*.bmp *.gif);;All Files (*.*) (*)".
QString qtNameFilters(const QString &filter);

// What tests install in place of the desktop. Each handler that is set
// replaces the program's own; an empty one restores it.
struct DesktopHandlers
{
    std::function<Answer(const Message &)> message;
    std::function<std::optional<QString>(const FileRequest &)> file;
    std::function<bool(const QUrl &)> url;
    std::function<bool(const QString &)> help;
    std::function<bool(QPrinter &, int pageCount)> printer;
};
void setDesktopHandlers(DesktopHandlers handlers);

} // namespace ui
