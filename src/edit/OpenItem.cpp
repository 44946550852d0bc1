#include "OpenItem.h"

#include "RecordWindowTable.h"
#include "Stars.h"
#include "frmRecord.h"

#include "platform/dao/Recordset.h"
#include "shell/ErrorRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include <array>

namespace edit {

namespace {

using shell::Categorie;
using shell::passOver;

// The stars of the rating the hidden box txtAantal holds, from the left.
// Nothing is hidden: the load hid them all.
void showStarsOfRating(frmRecord &window)
{
    const frmRecord::Controls &c = window.controls();
    const int stars = starsOfStoredRating(c.txtAantal->text());
    for (int star = 0; star < stars; ++star)
        c.imgSter[star]->setVisible(true);
}

// A lent or missing item: only its status and its borrower can change,
// and the notice says so. Saving and closing stay.
void lockLentItem(frmRecord &window)
{
    const frmRecord::Controls &c = window.controls();
    const QString status = c.cboStatus->currentText();
    if (status != QLatin1String("Uitgeleend") && status != QLatin1String("Vermist"))
        return;
    const std::array<QWidget *, 15> inputs{c.msdNummer, c.txtTitel,      c.txtAuteur,    c.cboGenre,   c.cboAantal,
                                           c.cboRek,    c.cboWaardering, c.cboTaal,      c.cboAard,    c.cboJaar,
                                           c.txtPrijs,  c.txtISBN,       c.cboDoelgroep, c.cboBijlage, c.cboCase};
    for (QWidget *input : inputs) {
        if (input)
            input->setEnabled(false);
    }
    c.cboStatus->setEnabled(true);
    c.lblUitgeleend->setVisible(true);
    c.txtUitgeleend->setVisible(true);
    c.lblAard->setVisible(false);
    c.lblPrijs->setVisible(false);
    c.lblStatus->setVisible(true);
    for (QToolButton *button : {c.cmdWissen, c.cmdAanpassen, c.cmdVernieuwen, c.cmdInvoegenFoto, c.cmdOpslaanFoto})
        button->setEnabled(false);
}

void copyColumn(frmRecord &window, dao::Recordset &rsLijst, int column)
{
    passOver([&] { frmRecord::setTextOf(window.inputOf(column), rsLijst.Fields(column).Text()); });
}

} // namespace

RecordWindow &RecordWindows::recordWindow(Categorie categorie)
{
    std::unique_ptr<RecordWindow> &object = m_objects[static_cast<std::size_t>(categorie)];
    if (!object)
        object = std::make_unique<RecordWindow>(categorie, m_counters);
    return *object;
}

void fillFromList(frmRecord &window, dao::Recordset &rsLijst)
{
    const frmRecord::Controls &c = window.controls();
    for (int column = 0; column <= 11; ++column) {
        copyColumn(window, rsLijst, column);
        if (column == 0)
            passOver([&] { c.lblNummer->setText(c.msdNummer->text()); });
        if (column == 5) {
            passOver([&] { c.txtAantal->setText(rsLijst.Fields(5).Text()); });
            passOver([&] { showStarsOfRating(window); });
        }
    }
    passOver([&] { lockLentItem(window); });
    copyColumn(window, rsLijst, 12);
    passOver([&] { c.lblDatum->setText(c.txtDatum->text()); });
    const int lastColumn = shell::categorieInfo(window.categorie()).lastColumn;
    for (int column = 14; column <= lastColumn; ++column)
        copyColumn(window, rsLijst, column);
    // Video's inlets stay hidden, though the stored value is in the list.
    if (window.info().inlets == Inlets::Hidden) {
        passOver([&] {
            c.txtBijlage->setVisible(false);
            c.cboBijlage->setVisible(false);
        });
    }
}

void RecordWindows::openItem(Categorie categorie, bool toevoegen, dao::Recordset &rsLijst)
{
    // Changing needs an item: without one the window would open on the
    // number of an earlier opening.
    if (!toevoegen && rsLijst.currentIndex() < 0)
        return;

    RecordWindow &object = recordWindow(categorie);
    passOver([&] { object.Toevoegen = toevoegen; });
    passOver([&] { object.OudNummer = rsLijst.Fields(0).Text(); });

    // Made afresh for every opening, and gone when it has closed.
    QPointer<frmRecord> window = new frmRecord(object);
    if (!toevoegen) {
        passOver([&] { window->load(); });
        passOver([&] { fillFromList(*window, rsLijst); });
    }
    passOver([&] {
        if (toevoegen)
            window->load();
        window->exec();
    });
    delete window.data();
}

} // namespace edit
