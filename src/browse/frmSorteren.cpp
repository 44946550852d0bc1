/*
 * Sorts the list window's record set by one column, rising or falling. The constructor builds the
 * dialog from its layout, adds a legend and wires the sort button. Loading puts the keys of the
 * drop-down in alphabetical order, and each showing puts the focus on the drop-down and chooses
 * its first key. A click hands the chosen key's text to the record set as its sort and closes the
 * dialog.
 */
#include "frmSorteren.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "shell/ButtonIcons.h"

#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace browse {

namespace {

const ListDialogLayout sorterenLayout{
    .objectName = QLatin1StringView("frmSorteren"),
    .caption = QLatin1StringView("  SORTEREN  VAN  GEGEVENS"),
    .width = 4230,
    .height = 3840,
    .picture = &shell::sortButtonIcon,
    .instruction = QLatin1StringView("Kies in de lijst een veld dat gesorteerd moet worden"),
    .instructionRect = {840, 240, 3015, 615},
    .separatorLeft = 240,
    .separatorTop = 1095,
    .separatorRight = 3960,
    .textLabelRect = {},
    .textBoxRect = {},
    .listCaption = QLatin1StringView("SORTEER HET VELD :"),
    .listLabelRect = {240, 1320, 2175, 255},
    .listName = QLatin1StringView("cboSorteren"),
    .listRect = {240, 1680, 2655, 360},
    .sortKeys = true,
    .panelRect = {1320, 2880, 1575, 855},
    .actionName = QLatin1StringView("cmdSorteren"),
    .actionTooltip = QLatin1StringView("SORTEREN"),
    .actionIcon = &shell::sortButtonIcon,
    .actionLeft = 1440,
    .buttonTop = 3000,
    .closeLeft = 2160,
};

} // namespace

frmSorteren::frmSorteren(QWidget *parent)
    : ListDialog(sorterenLayout, parent)
{
    const ui::Look legend{.font = ui::arial(11.25, true), .text = ui::colours::darkRed, .background = {}};
    // Word wrap lets the legend's two halves share the label's rectangle over two lines instead of
    // being cut off.
    ui::addLabel(this, QStringLiteral("lblLegende"),
                 QStringLiteral("Asc = Oplopend ( A  >  Z ) Desc = Aflopend ( Z  >  A )"), {240, 2160, 2775, 615},
                 legend, Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    connect(cmdSorteren(), &QToolButton::clicked, this, &frmSorteren::cmdSorteren_Click);
}

void frmSorteren::loaded()
{
    sortEntries();
}

// The keys in the alphabetical order of their texts, so of the column
// names, each column's "Asc" before its "Desc".
void frmSorteren::sortEntries()
{
    QStringList keys;
    for (int i = 0; i < cboSorteren()->count(); ++i)
        keys << cboSorteren()->itemText(i);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps keys the case-insensitive collator calls equal in the order the
    // drop-down held them.
    std::stable_sort(keys.begin(), keys.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    // Clearing and refilling puts the sorted keys in place of the old ones, in their new order.
    cboSorteren()->clear();
    cboSorteren()->addItems(keys);
}

void frmSorteren::showEvent(QShowEvent *event)
{
    // The base class runs first, so focus and the first key are set on the dialog as it is shown.
    ListDialog::showEvent(event);
    cboSorteren()->setFocus();
    chooseFirstEntry();
}

void frmSorteren::cmdSorteren_Click()
{
    try {
        BronRecordsDB->setSort(cboSorteren()->currentText());
    } catch (const dao::DaoError &) {
        ui::MsgBox(QStringLiteral("Kies a.u.b. een geldige waarde uit de lijst."), ui::Icon::Warning, QString(), this);
        cboSorteren()->setFocus();
        return;
    }
    cmdSluiten_Click();
}

} // namespace browse
