// The save of the record window: the Click of cmdOpslaan, from the required
// inputs to the counter of the category.

#include "frmRecord.h"

#include "OpenItem.h"
#include "RecordWindowTable.h"

#include "picture/Photo.h"
#include "platform/dao/Connection.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Desktop.h"
#include "shell/Counters.h"
#include "shell/ErrorRules.h"
#include "shell/modBrosvelde.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace edit {

namespace {

using shell::passOver;

dao::DaoError closedRecordset()
{
    return dao::DaoError(dao::ErrorNumber::ConnectionClosed,
                         QStringLiteral("De bewerking is niet toegestaan als het object gesloten is."));
}

// A value of the wrong kind, with what is wrong with it when that helps.
dao::DaoError typeMismatch(const QString &detail)
{
    const QString text = QStringLiteral("Typen komen niet overeen");
    return dao::DaoError(dao::ErrorNumber::TypeMismatch, detail.isEmpty()
                                                             ? text + QLatin1Char('.')
                                                             : text + QStringLiteral(": ") + detail + QLatin1Char('.'));
}

// Inside the transaction of an added item: the category's counter raised to
// the item's number when it stands lower, so that the counter is never
// behind the rows, even when the program ends before the counter step that
// follows the user's answer. Without a settings row nothing is raised: the
// counter step reports it.
void raiseCounter(shell::Categorie categorie, const QString &nummer)
{
    bool isNumber = false;
    const qint64 used = nummer.toLongLong(&isNumber);
    if (!isNumber)
        return;
    dao::Recordset settings;
    shell::openSettingsRow(settings);
    if (settings.EndOfFile())
        return;
    dao::Field counter = settings.Fields(shell::categorieInfo(categorie).counterPosition);
    if (!counter.IsNull() && counter.Value().toLongLong() >= used)
        return;
    counter.setValue(nummer);
    settings.Update();
}

} // namespace

// The save. The title and the author are required; an item number that
// stands in the table already is refused (to change an item keeps its
// number); an empty price is 0. The item is written in one transaction, with
// the chosen photo; then a change closes the window, and an addition asks
// whether another follows: yes clears the inputs and proposes the next
// number, no closes the window; either way the category's counter is stored
// in a transaction of its own. (The item's transaction has already raised
// the counter to the number used, should the program end in between.) An error is reported, the open transaction
// rolled back, and the window stays open with its inputs.
void frmRecord::cmdOpslaan_Click()
{
    dao::Connection &verbinding = shell::Verbinding();
    try {
        if (!checkRequired())
            return;
        if (!m_rsItemOpened)
            throw closedRecordset();
        dao::Recordset &rsItem = *m_object.rsItem;
        const QString nummer = m_c.msdNummer->text();
        if (nummer.isEmpty()) {
            ui::MsgBox(m_info.noNumber, ui::Icon::Warning, QString(), this);
            return;
        }
        if (m_object.Toevoegen || nummer != m_object.OudNummer) {
            if (shell::BestaatReeds(shell::categorieInfo(categorie()).table, QStringLiteral("Nummer"), nummer,
                                    m_c.msdNummer))
                return;
        }
        if (m_c.txtPrijs->amountText().isEmpty())
            m_c.txtPrijs->setAmountText(QStringLiteral("0"));

        verbinding.BeginTrans();
        m_photoNotStored = false;
        writeItem();
        rsItem.Update();
        if (m_object.Toevoegen)
            raiseCounter(categorie(), nummer);
        verbinding.CommitTrans();
        shell::ZoekRecord(rsItem, rsItem.Fields(0).Name(), true, nummer, 0);
        if (m_photoNotStored)
            ui::MsgBox(picture::photoNotStoredMessage(m_c.Foto1->NaamFotoBestand()), ui::Icon::Warning, QString(),
                       this);

        if (!m_object.Toevoegen) {
            ui::MsgBox(m_info.changed, ui::Icon::Information, QString(), this);
            closeWindow(QDialog::Accepted);
            return;
        }
        ui::MsgBox(m_info.added, ui::Icon::Information, QString(), this);
        if (ui::askYesNo(m_info.addAnother, ui::Icon::Question, QString(), ui::Answer::Yes, this) == ui::Answer::Yes) {
            bool isNumber = false;
            const qint64 used = nummer.toLongLong(&isNumber);
            if (!isNumber)
                throw typeMismatch(QString());
            qint64 next = 0;
            try {
                next = shell::numberAfter(categorie(), used);
            } catch (const dao::DaoError &) {
                // The numbering of this category ends with the number just
                // used: the counter keeps it, and no next number follows.
                storeCounter();
                throw;
            }
            cmdWissen_Click();
            m_c.msdNummer->setText(QString::number(next));
            m_c.lblNummer->setText(m_c.msdNummer->text());
            storeCounter();
        } else {
            storeCounter();
            closeWindow(QDialog::Accepted);
        }
    } catch (const dao::DaoError &error) {
        shell::MeldFout(error);
        // Nothing of the unfinished row may reach the file later.
        passOver([&] {
            if (m_object.rsItem && m_object.rsItem->isEditing())
                m_object.rsItem->CancelUpdate();
        });
        passOver([&] {
            if (verbinding.inTransaction())
                verbinding.RollbackTrans();
        });
    }
}

bool frmRecord::checkRequired()
{
    for (QLineEdit *box : {m_c.txtTitel, m_c.txtAuteur}) {
        if (box->text().isEmpty()) {
            box->setFocus();
            return false;
        }
    }
    return true;
}

// Every column of the item from its input, in a new row or over the item's
// own one; the chosen photo between the entry date and the borrower. When
// the photo could not be stored, the row is written again without it, so
// that no piece of a photo is ever stored: the item keeps the photo it had.
void frmRecord::writeItem()
{
    dao::Recordset &rsItem = *m_object.rsItem;
    const int lastColumn = shell::categorieInfo(categorie()).lastColumn;
    const auto writeColumns = [&](bool withPhoto) {
        if (m_object.Toevoegen)
            rsItem.AddNew();
        for (int column = 0; column <= 12; ++column) {
            if (column == 8) {
                const std::optional<dao::Currency> price = dao::Currency::parse(m_c.txtPrijs->amountText());
                if (!price)
                    throw typeMismatch(QStringLiteral("de prijs is geen bedrag"));
                rsItem.Fields(8).setValue(QVariant::fromValue(*price));
            } else {
                rsItem.Fields(column).setValue(textOf(inputOf(column)));
            }
        }
        if (withPhoto)
            m_c.Foto1->FotoOpslaan(rsItem.Fields(QStringLiteral("Foto")));
        for (int column = 14; column <= lastColumn; ++column)
            rsItem.Fields(column).setValue(textOf(inputOf(column)));
    };
    writeColumns(true);
    if (m_photoNotStored) {
        rsItem.CancelUpdate();
        writeColumns(false);
    }
}

// The category's counter in the settings row: the number in the number box,
// in a transaction of its own.
void frmRecord::storeCounter()
{
    dao::Connection &verbinding = shell::Verbinding();
    dao::Recordset settings;
    shell::openSettingsRow(settings);
    verbinding.BeginTrans();
    settings.Fields(shell::categorieInfo(categorie()).counterPosition).setValue(m_c.msdNummer->text());
    settings.Update();
    verbinding.CommitTrans();
}

} // namespace edit
