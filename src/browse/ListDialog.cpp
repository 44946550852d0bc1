/*
 * Builds, once and in twips, the frame that the find, filter and sort dialogs share, and resets it
 * at each opening. load empties the text box, refills the drop-down from BronRecordsDB and then
 * calls the derived dialog's loaded hook. Derived dialogs check the input with textAndColumnGiven
 * and apply criteria through applyWithoutWildcards, which tries a plain value first and then a
 * date. The layout is held by reference, so it must outlive the dialog.
 */
#include "ListDialog.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"
#include "shell/ButtonIcons.h"
#include "shell/WindowPlaces.h"
#include "shell/modBrosvelde.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace browse {

namespace {

// The side of each square panel button, in the same twips as the layout.
constexpr int ButtonSide = 615;

} // namespace

ListDialog::ListDialog(const ListDialogLayout &layout, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_layout(layout)
{
    setObjectName(QString(layout.objectName));
    setWindowTitle(QString(layout.caption));
    setModal(true);
    ui::setWindowBackground(this);
    setFont(ui::arial(9.75));
    buildFrame();
    // The size is fixed only after the frame is built, from the layout's client width and height
    // converted from twips.
    setFixedSize(ui::twipsRect(0, 0, layout.width, layout.height).size());
}

ListDialog::~ListDialog() = default;

void ListDialog::buildFrame()
{
    const ListDialogLayout &k = m_layout;
    const ui::Place picture{240, 240, 480, 480};
    ui::addPicture(this, QStringLiteral("Image1"), picture,
                   k.picture().pixmap(ui::twipsRect(0, 0, picture.width, picture.height).size()));
    const ui::Look instruction{.font = ui::arial(11.25, true), .text = ui::colours::darkRed, .background = {}};
    ui::addLabel(this, QStringLiteral("lblUitleg"), QString(k.instruction), k.instructionRect, instruction,
                 Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    ui::addEtchedLine(this, QStringLiteral("Line1"), k.separatorLeft, k.separatorTop, k.separatorRight);

    const ui::Look caption{.font = ui::arial(9.75, true), .text = ui::colours::navy, .background = {}};
    // A zero width leaves m_txtZoeken null, and load checks for that before it uses the text box.
    if (k.textLabelRect.width > 0) {
        ui::addLabel(this, QStringLiteral("lblZoeken"), QStringLiteral("ZOEK NAAR :"), k.textLabelRect, caption);
        m_txtZoeken = ui::addTextBox(this, QStringLiteral("txtZoeken"), k.textBoxRect);
    }
    ui::addLabel(this, QStringLiteral("lblVeld"), QString(k.listCaption), k.listLabelRect, caption);
    m_list = ui::addDropDown(this, QString(k.listName), k.listRect, ui::DropDown::ChoiceOnly);
    m_list->setMaxVisibleItems(19);

    m_shape2 = ui::addRoundedShape(this, QStringLiteral("Shape2"), k.panelRect);
    m_action = addPanelButton(QString(k.actionName), k.actionIcon(), QString(k.actionTooltip), k.actionLeft);
    m_cmdSluiten =
        addPanelButton(QStringLiteral("cmdSluiten"), shell::closeButtonIcon(), QStringLiteral("SLUITEN"), k.closeLeft);
    // Only the close button is connected here; the action button is left to the derived dialog
    // through actionButton.
    connect(m_cmdSluiten, &QToolButton::clicked, this, &ListDialog::cmdSluiten_Click);
}

QToolButton *ListDialog::addPanelButton(const QString &name, const QIcon &icon, const QString &tooltip, int left)
{
    return ui::addPictureButton(this, name, icon, tooltip, {left, m_layout.buttonTop, ButtonSide, ButtonSide});
}

void ListDialog::placePanel(int panelWidth, int closeLeft)
{
    // Only the panel's width and the close button's left change. The panel keeps its left, top and
    // height, and the button keeps the shared buttonTop.
    const ui::Place &panel = m_layout.panelRect;
    ui::place(m_shape2, {panel.left, panel.top, panelWidth, panel.height});
    ui::place(m_cmdSluiten, {closeLeft, m_layout.buttonTop, ButtonSide, ButtonSide});
}

void ListDialog::load()
{
    shell::placeWindow(this, shell::DialogPlace);
    // As the dialog stood when it was made: an empty text in its own
    // colours (not the cyan of a marked text), the list filled afresh.
    // Setting the text, unlike clearing it, also forgets what there was to
    // undo.
    if (m_txtZoeken) {
        m_txtZoeken->setText(QString());
        const ui::Look input = ui::inputLook();
        // The look is set again only when the base colour differs from the input look's, as it
        // does after a marked text.
        if (m_txtZoeken->palette().color(QPalette::Base) != input.background)
            ui::setLook(m_txtZoeken, input);
        m_txtZoeken->setFocus();
    } else {
        m_list->setFocus();
    }
    m_list->clear();
    // Without a record set the list stays empty; sortKeys chooses whether it is filled with sort
    // keys or with column names.
    if (BronRecordsDB)
        shell::VulVeldenLijst(m_list, *BronRecordsDB, m_layout.sortKeys);
    // The hook runs last, so a derived dialog sees the filled list, for example to choose its
    // first entry.
    loaded();
}

bool ListDialog::textAndColumnGiven() const
{
    // The text is checked first, so when both are missing the focus lands on the text box.
    if (m_txtZoeken->text().isEmpty()) {
        m_txtZoeken->setFocus();
        return false;
    }
    if (m_list->currentIndex() < 0) {
        m_list->setFocus();
        return false;
    }
    return true;
}

void ListDialog::chooseFirstEntry()
{
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
}

void ListDialog::cmdSluiten_Click()
{
    // Clearing the pointer leaves the dialog holding no record set between openings, until
    // openListDialog hands it one again.
    BronRecordsDB = nullptr;
    done(QDialog::Rejected);
}

void ListDialog::keyPressEvent(QKeyEvent *event)
{
    // The close button is the dialog's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Pressing the button runs cmdSluiten_Click, so Escape also clears BronRecordsDB.
        // QDialog's own Escape handling would reject the dialog without doing that.
        m_cmdSluiten->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString ListDialog::chooseValidItemText()
{
    return QStringLiteral("Kies a.u.b. een geldig item uit de lijst.");
}

QString ListDialog::hintText()
{
    return QStringLiteral("Tik a.u.b. tekst in die past bij het item uit de lijst.") + QStringLiteral("\n\n")
           + QStringLiteral("bijv. Zoeken naar 01/01/2006 -> kies in de lijst voor InvoerDatum).")
           + QStringLiteral("\n") + QStringLiteral("bijv. Zoeken naar 3 -> kies in de lijst voor Aantal).");
}

bool ListDialog::applyWithoutWildcards(const std::function<void(const dao::Criterion &)> &apply, const QString &column,
                                       const QString &text)
{
    try {
        // Any DaoError from applying this form, not only a mismatch of type, sends the same text
        // on to the date form.
        apply(dao::Criterion::matches(column, text));
        return true;
    } catch (const dao::DaoError &) {
        return applyOnDate(apply, column, text);
    }
}

bool ListDialog::applyOnDate(const std::function<void(const dao::Criterion &)> &apply, const QString &column,
                             const QString &text)
{
    try {
        // This is the last form: a DaoError here ends in false, while exceptions of other types
        // pass on to the caller.
        apply(dao::Criterion::onDate(column, text));
        return true;
    } catch (const dao::DaoError &) {
        return false;
    }
}

void ListDialog::showHint()
{
    ui::MsgBox(hintText(), ui::Icon::Warning, QString(), this);
}

} // namespace browse
