#pragma once

// The kit every window is built from: labels, pictures, picture buttons,
// text boxes, drop-downs, panels, rounded shapes and etched lines, each
// placed in its parent from a rectangle in twips, with its font and its
// colours; and the windows' backgrounds and named colours.
//
// Each builder makes the control as a child of its parent (which owns it),
// gives it its name (the name the program and its tests find it by; an empty
// name leaves it unnamed), places it, and returns it as Qt's own class, so
// that a window sets what is particular to it with Qt's own calls.

#include "Fonts.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QToolButton;
class QWidget;

namespace ui {

// A control's rectangle in its parent, in twips.
struct Place
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The colours the windows are drawn in.
namespace colours {
inline constexpr QColor windowGrey{0xE0, 0xE0, 0xE0};  // the background of every window
inline constexpr QColor lightYellow{0xFF, 0xFF, 0xC0}; // the background of an input
inline constexpr QColor navy{0x00, 0x00, 0x80};
inline constexpr QColor darkBlue{0x00, 0x00, 0xC0};
inline constexpr QColor linkBlue{0x00, 0x00, 0xFF}; // a link
inline constexpr QColor darkRed{0xC0, 0x00, 0x00};  // hints and instructions
inline constexpr QColor red{0xFF, 0x00, 0x00};
inline constexpr QColor darkTeal{0x00, 0x40, 0x40};
inline constexpr QColor silver{0xC0, 0xC0, 0xC0};   // rounded shapes and panels
inline constexpr QColor edgeGrey{0x80, 0x80, 0x80}; // the edge of a rounded shape
inline constexpr QColor cyan{0x00, 0xFF, 0xFF};     // a field marked for the user to look at again
inline constexpr QColor black{0x00, 0x00, 0x00};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
} // namespace colours

// How a control looks. What is left empty follows the control's parent, or
// the platform: a control without a font of its own takes its window's.
struct Look
{
    std::optional<QFont> font;
    QColor text;       // the text (of a label, of an input)
    QColor background; // the inside of an input
};

// The inputs of the record windows and the dialogs: navy on light yellow, in
// Arial 9.75.
inline Look inputLook()
{
    return {.font = arial(9.75), .text = colours::navy, .background = colours::lightYellow};
}

// Moves a control to its place, or a top-level window to its place on the
// screen.
void place(QWidget *control, const Place &place);

// Gives a control its look. The colours are those of an active and of an
// inactive window only: a disabled control keeps the platform's greyed
// colours, so that a locked input looks locked.
void setLook(QWidget *control, const Look &look);

// Fills a window with its background colour.
void setWindowBackground(QWidget *window, const QColor &colour = colours::windowGrey);

// A label. A text that does not fit its width is cut, unless the label wraps
// it (setWordWrap).
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const Place &place, const Look &look = {},
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A label as wide and high as its text, its top left corner at left, top.
void fitToText(QLabel *label, int left, int top);

// A picture, stretched to its rectangle unless it keeps its own size.
QLabel *addPicture(QWidget *parent, const QString &name, const Place &place, const QPixmap &picture,
                   bool stretched = true);

// An image without a picture of its own and with a single-line border: the
// frame round a window, drawn over its background.
QLabel *addBorder(QWidget *parent, const QString &name, const Place &place);

// A picture button with its tooltip. Disabled, its picture shows greyed and
// faded, so that it reads apart from an enabled one at a glance.
QToolButton *addPictureButton(QWidget *parent, const QString &name, const QIcon &picture, const QString &toolTip,
                              const Place &place);

// A one-line text box. A value the program puts into it shows from its first
// character (keepStartInView).
QLineEdit *addTextBox(QWidget *parent, const QString &name, const Place &place, const Look &look = inputLook());

enum class DropDown {
    Editable,   // the user chooses an entry or types any text
    ChoiceOnly, // the user only chooses an entry
};

// A drop-down list. An editable one neither completes nor adds what the user
// types, so its text stays as typed, and a value the program puts into it or
// the user chooses from its list shows from its first character.
QComboBox *addDropDown(QWidget *parent, const QString &name, const Place &place, DropDown kind,
                       const Look &look = inputLook());

// Gives an editable drop-down an edit box made by the caller, in place of
// the one it has, for a caller that must hear the box's signals before the
// drop-down does. The new box shows in the drop-down's font and colours, and
// shows a value from its first character as the kit's drop-downs do.
void setEditBox(QComboBox *list, QLineEdit *box);

// A flat panel filled with a colour; with none, a bare container for the
// controls on it.
QFrame *addPanel(QWidget *parent, const QString &name, const Place &place, const QColor &fill = {});

// A shape with rounded corners filled with a colour, the panel behind a
// group of buttons.
QFrame *addRoundedShape(QWidget *parent, const QString &name, const Place &place, const QColor &fill = colours::silver);

// An etched horizontal line, a dark and a light line on the same course, at
// the height top from left to right.
QFrame *addEtchedLine(QWidget *parent, const QString &name, int left, int top, int right);

// Makes a text box show a value set by the program, or chosen from a list,
// from its first character rather than scrolled to its end. What the user
// types stays where the user types it.
void keepStartInView(QLineEdit *box);

// The picture as a picture button shows it: the same when enabled, greyed
// and faded when disabled.
QIcon greyedWhenDisabled(const QIcon &picture);

} // namespace ui
