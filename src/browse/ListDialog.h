#pragma once

#include "platform/ui/Controls.h"

#include <QDialog>
#include <QIcon>
#include <QLatin1StringView>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace dao {
class Recordset;
struct Criterion;
} // namespace dao

namespace browse {

// Where the parts of one dialog's frame lie and what they say; places in
// twips, inside the dialog.
struct ListDialogLayout
{
    QLatin1StringView objectName;
    QLatin1StringView caption;
    int width; // the client area
    int height;
    QIcon (*picture)();            // at 240, 240, 480 x 480
    QLatin1StringView instruction; // dark red, Arial 11.25 bold
    ui::Place instructionRect;
    int separatorLeft; // the etched line, from left to right
    int separatorTop;
    int separatorRight;
    ui::Place textLabelRect;       // "ZOEK NAAR :"; a width of 0: no text box
    ui::Place textBoxRect;         // txtZoeken
    QLatin1StringView listCaption; // the list's label
    ui::Place listLabelRect;
    QLatin1StringView listName; // cboZoeken, cboFilteren, cboSorteren
    ui::Place listRect;
    bool sortKeys;                // the list holds sort keys rather than column names
    ui::Place panelRect;          // Shape2
    QLatin1StringView actionName; // cmdZoeken, cmdFilteren, cmdSorteren
    QLatin1StringView actionTooltip;
    QIcon (*actionIcon)();
    int actionLeft;
    int buttonTop;
    int closeLeft; // cmdSluiten
};

// The frame that the find, filter and sort dialogs of a list window share:
// a picture and an instruction, an etched line, the labelled text box
// (find and filter) and drop-down list, and the silver panel with the
// dialog's own button and the close button, which the Escape key presses.
// The dialogs do not vary by category. A dialog works on the list
// window's record set itself (BronRecordsDB), never on a copy, so the
// list's grid shows at once what the dialog did.
//
// Not in the taskbar, no close box; a fixed size. The list window opens
// it modally through openListDialog.
class ListDialog : public QDialog
{
    Q_OBJECT

public:
    ~ListDialog() override;

    // The list window's record set; set before load().
    dao::Recordset *BronRecordsDB = nullptr;

    // The dialog's Load: places it at left 4000, top 2000 and fills its
    // list from BronRecordsDB. The dialog is made once and loads afresh at
    // every opening, as it stood when it was made.
    void load();

    QLineEdit *txtZoeken() const { return m_txtZoeken; }
    QComboBox *list() const { return m_list; }
    QFrame *Shape2() const { return m_shape2; }
    QToolButton *actionButton() const { return m_action; }
    QToolButton *cmdSluiten() const { return m_cmdSluiten; }

    // Lets go of the record set and closes the dialog, leaving the record
    // set as it stands.
    void cmdSluiten_Click();

    // The texts the find and filter dialogs share.
    static QString chooseValidItemText(); // "Kies a.u.b. een geldig item uit de lijst."
    static QString hintText();            // the four lines on what to type for which column

protected:
    ListDialog(const ListDialogLayout &layout, QWidget *parent);

    // What the dialog does after the shared part of its Load.
    virtual void loaded() {}

    // Whether a text is typed and a column chosen; when not, the focus goes
    // to the first of the two that is missing (find and filter).
    bool textAndColumnGiven() const;
    // The list's first entry chosen, when it has one.
    void chooseFirstEntry();

    // A button on the panel, placed in twips like the others.
    QToolButton *addPanelButton(const QString &name, const QIcon &icon, const QString &tooltip, int left);
    // Places Shape2's width and cmdSluiten's left anew (the find dialog's
    // two- and three-button states).
    void placePanel(int panelWidth, int closeLeft);

    // What a search or filter falls back on when the column takes no text
    // pattern: the text as a value without wildcards (a number for a number
    // column), else as a date. Each form handles its own errors. False when
    // neither could be applied: nothing was searched for or filtered, and
    // the caller shows the hint once it has put back what it changed.
    bool applyWithoutWildcards(const std::function<void(const dao::Criterion &)> &apply, const QString &column,
                               const QString &text);
    // The hint on what to type for which column, with the warning icon.
    void showHint();

    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildFrame();
    bool applyOnDate(const std::function<void(const dao::Criterion &)> &apply, const QString &column,
                     const QString &text);

    const ListDialogLayout &m_layout;
    QLineEdit *m_txtZoeken = nullptr;
    QComboBox *m_list = nullptr;
    QFrame *m_shape2 = nullptr;
    QToolButton *m_action = nullptr;
    QToolButton *m_cmdSluiten = nullptr;
};

} // namespace browse
