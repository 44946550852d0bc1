#include "frmZoekenNaar.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Desktop.h"
#include "shell/ButtonIcons.h"
#include "shell/modBrosvelde.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace browse {

namespace {

const ListDialogLayout zoekenLayout{
    .objectName = QLatin1StringView("frmZoekenNaar"),
    .caption = QLatin1StringView("  ZOEKEN  NAAR  GEGEVENS"),
    .width = 4575,
    .height = 4200,
    .picture = &shell::findButtonIcon,
    .instruction = QLatin1StringView("Tik een tekst en kies vervolgens uit de lijst WAAR ( = in welk veld) deze "
                                     "tekst gezocht moet worden."),
    .instructionRect = {840, 240, 3615, 855},
    .separatorLeft = 240,
    .separatorTop = 1335,
    .separatorRight = 4320,
    .textLabelRect = {240, 1440, 1815, 255},
    .textBoxRect = {240, 1800, 3975, 315},
    .listCaption = QLatin1StringView("ZOEK IN HET VELD :"),
    .listLabelRect = {240, 2280, 2175, 255},
    .listName = QLatin1StringView("cboZoeken"),
    .listRect = {240, 2640, 2655, 360},
    .sortKeys = false,
    .panelRect = {1560, 3240, 1575, 855},
    .actionName = QLatin1StringView("cmdZoeken"),
    .actionTooltip = QLatin1StringView("ZOEKEN"),
    .actionIcon = &shell::findButtonIcon,
    .actionLeft = 1680,
    .buttonTop = 3360,
    .closeLeft = 2400,
};

// The button panel in the two states: find and close; find, next and close.
constexpr int TwoButtonPanelWidth = 1575;
constexpr int TwoButtonCloseLeft = 2400;
constexpr int ThreeButtonPanelWidth = 2295;
constexpr int ThreeButtonCloseLeft = 3120;
constexpr int VolgendeLeft = 2400;

} // namespace

frmZoekenNaar::frmZoekenNaar(QWidget *parent)
    : ListDialog(zoekenLayout, parent)
{
    m_cmdVolgende = addPanelButton(QStringLiteral("cmdVolgende"), shell::nextButtonIcon(), QStringLiteral("VOLGENDE"),
                                   VolgendeLeft);
    connect(cmdZoeken(), &QToolButton::clicked, this, &frmZoekenNaar::cmdZoeken_Click);
    connect(m_cmdVolgende, &QToolButton::clicked, this, &frmZoekenNaar::cmdVolgende_Click);
    // A new text is a new search.
    connect(txtZoeken(), &QLineEdit::textChanged, this, [this] { Gevonden = false; });
    cboZoeken()->installEventFilter(this);
}

void frmZoekenNaar::loaded()
{
    Gevonden = false;
    StartPositie = 0;
    showTwoButtons();
    chooseFirstEntry();
}

void frmZoekenNaar::showTwoButtons()
{
    placePanel(TwoButtonPanelWidth, TwoButtonCloseLeft);
    m_cmdVolgende->hide();
    m_cmdVolgende->setEnabled(false);
}

void frmZoekenNaar::showThreeButtons()
{
    placePanel(ThreeButtonPanelWidth, ThreeButtonCloseLeft);
    m_cmdVolgende->show();
    m_cmdVolgende->setEnabled(true);
}

bool frmZoekenNaar::eventFilter(QObject *watched, QEvent *event)
{
    // Typing never changes the chosen column; the mouse and the arrow keys do.
    if (watched == cboZoeken() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty() && typed.at(0).isPrint())
            return true;
    }
    return ListDialog::eventFilter(watched, event);
}

void frmZoekenNaar::cmdZoeken_Click()
{
    if (!textAndColumnGiven())
        return;
    try {
        search();
    } catch (const dao::DaoError &error) {
        if (error.Number() == dao::ErrorNumber::ItemNotFound) {
            ui::MsgBox(chooseValidItemText(), ui::Icon::Warning, QString(), this);
            shell::MarkeerVeld(txtZoeken());
        } else {
            shell::MeldFout(error);
        }
    }
}

void frmZoekenNaar::search()
{
    dao::Recordset &rs = *BronRecordsDB;
    const QString text = txtZoeken()->text();
    const QString column = cboZoeken()->currentText();
    const bool firstSearch = !Gevonden;
    StartPositie = rs.AbsolutePosition();
    if (firstSearch)
        rs.MoveFirst();
    else
        rs.MoveNext();
    // A text that fits no form of the column finds nothing: the row stays.
    if (!findFromHere(rs, column, text)) {
        rs.setAbsolutePosition(StartPositie);
        showHint();
        return;
    }
    // Nothing (more) found: back where the search began before the user is
    // told, so that the list shows that row meanwhile rather than none.
    if (rs.EndOfFile()) {
        Gevonden = false;
        rs.setAbsolutePosition(StartPositie);
        if (firstSearch)
            ui::MsgBox(QStringLiteral("De tekst '") + text + QStringLiteral("' werd niet gevonden in '") + column
                           + QStringLiteral("'."),
                       ui::Icon::Warning, QString(), this);
        else
            ui::MsgBox(QStringLiteral("Het zoeken is voltooid."), ui::Icon::Information, QString(), this);
        return;
    }
    Gevonden = true;
    if (firstSearch && m_cmdVolgende->isHidden()) {
        ui::MsgBox(QStringLiteral("Klik op de knop 'Volgende' voor de volgende record in 'Velden'."), ui::Icon::Warning,
                   QString(), this);
        showThreeButtons();
    }
}

// Finds the column holding the text, from the current row on; a column
// that takes no text pattern is searched without wildcards, or for a date.
// False when the text fits none of these forms, so nothing was searched.
bool frmZoekenNaar::findFromHere(dao::Recordset &rs, const QString &column, const QString &text)
{
    try {
        rs.Find(dao::Criterion::contains(column, text));
        return true;
    } catch (const dao::DaoError &error) {
        if (error.Number() != dao::ErrorNumber::FindCriterionRejected)
            throw;
        return ZoekZonderJokers(rs, column, text);
    }
}

bool frmZoekenNaar::ZoekZonderJokers(dao::Recordset &rs, const QString &column, const QString &text)
{
    return applyWithoutWildcards([&rs](const dao::Criterion &criterion) { rs.Find(criterion); }, column, text);
}

} // namespace browse
