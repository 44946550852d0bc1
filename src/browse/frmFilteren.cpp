/*
 * Runs the filter dialog on the record set BronRecordsDB. The dialog is built from a fixed
 * ListDialog layout and chooses the first column entry when loaded. Its action button applies a
 * "contains" criterion on the chosen column. The DaoError number picks the reaction. A column the
 * record set refuses brings a warning and the dialog stays open. A rejected criterion falls back
 * to filtering without wildcards and then closes, as a success does. Any other error is reported
 * and leaves the dialog open.
 */
#include "frmFilteren.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Desktop.h"
#include "shell/ButtonIcons.h"
#include "shell/modBrosvelde.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace browse {

namespace {

// The dialog's design: caption and picture, the instruction, the text box, the column list
// cboFilteren with its caption, and the panel holding the FILTEREN action button left of the close
// button.
const ListDialogLayout filterenLayout{
    .objectName = QLatin1StringView("frmFilteren"),
    .caption = QLatin1StringView("  FILTEREN  VAN  GEGEVENS"),
    .width = 4575,
    .height = 4200,
    .picture = &shell::filterButtonIcon,
    .instruction = QLatin1StringView("Tik een tekst en kies vervolgens uit de lijst WAAR ( = in welk veld) deze "
                                     "tekst gezocht moet worden."),
    .instructionRect = {840, 240, 3615, 975},
    .separatorLeft = 240,
    .separatorTop = 1335,
    .separatorRight = 4320,
    .textLabelRect = {240, 1455, 1815, 255},
    .textBoxRect = {240, 1815, 3975, 315},
    .listCaption = QLatin1StringView("ZOEK IN HET VELD :"),
    .listLabelRect = {240, 2295, 2175, 255},
    .listName = QLatin1StringView("cboFilteren"),
    .listRect = {240, 2640, 2655, 360},
    .sortKeys = false,
    .panelRect = {1560, 3240, 1575, 855},
    .actionName = QLatin1StringView("cmdFilteren"),
    .actionTooltip = QLatin1StringView("FILTEREN"),
    .actionIcon = &shell::filterButtonIcon,
    .actionLeft = 1680,
    .buttonTop = 3360,
    .closeLeft = 2400,
};

} // namespace

frmFilteren::frmFilteren(QWidget *parent)
    : ListDialog(filterenLayout, parent)
{
    // The action button only filters; the handler itself closes the dialog through
    // cmdSluiten_Click once a filter is in force.
    connect(cmdFilteren(), &QToolButton::clicked, this, &frmFilteren::cmdFilteren_Click);
}

void frmFilteren::loaded()
{
    // The list opens on its first column, so a text can be filtered without choosing a column
    // first.
    chooseFirstEntry();
}

void frmFilteren::cmdFilteren_Click()
{
    // Without both a text and a column nothing is applied and the dialog stays open.
    if (!textAndColumnGiven())
        return;
    const QString text = txtZoeken()->text();
    const QString column = cboFilteren()->currentText();
    try {
        // The new criterion replaces whatever filter the record set had.
        BronRecordsDB->setFilter(dao::Criterion::contains(column, text));
    } catch (const dao::DaoError &error) {
        switch (error.Number()) {
        case dao::ErrorNumber::InvalidArgument:
            // The chosen entry is not a column the record set takes: the text is cleared and the
            // focus goes to the list for another choice.
            ui::MsgBox(chooseValidItemText(), ui::Icon::Warning, QString(), this);
            txtZoeken()->clear();
            cboFilteren()->setFocus();
            return;
        case dao::ErrorNumber::FilterCriterionRejected:
            // A text that fits no form leaves the filter as it was.
            if (!FilterZonderJokers(column, text))
                showHint();
            // Whether or not the fallback applied, the dialog then closes like after a successful
            // filter.
            break;
        // Errors of any other number are reported and the dialog stays open.
        default: shell::MeldFout(error); return;
        }
    }
    cmdSluiten_Click();
}

// The column takes no text pattern: the text as a value, else as a date.
// False when neither applied.
bool frmFilteren::FilterZonderJokers(const QString &column, const QString &text)
{
    dao::Recordset *rs = BronRecordsDB;
    // The lambda captures the record set pointer once, so every attempt of applyWithoutWildcards
    // filters that same record set.
    return applyWithoutWildcards([rs](const dao::Criterion &criterion) { rs->setFilter(criterion); }, column, text);
}

} // namespace browse
