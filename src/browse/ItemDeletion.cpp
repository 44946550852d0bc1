#include "ItemDeletion.h"

#include "ListWindowTable.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ErrorRules.h"
#include "shell/modBrosvelde.h"

#include <optional>

namespace browse {

namespace {

const QString Uitgeleend = QStringLiteral("Uitgeleend");

// The refusals: no item to delete, or one that is lent out (the status
// exactly "Uitgeleend"; any other text or none does not stop it). True
// when the item may be deleted.
bool mayDelete(dao::Recordset &rsLijst, const ListWindowTable &table, QWidget *parent)
{
    if (rsLijst.RecordCount() < 1) {
        ui::MsgBox(QString(table.noItemMessage), ui::Icon::Warning, QString(), parent);
        return false;
    }
    const QVariant status = rsLijst.Fields(QStringLiteral("Status")).Value();
    if (status.isValid() && status.toString() == Uitgeleend) {
        const DeleteMessages &messages = table.deleteMessages;
        ui::MsgBox(QString(messages.lentText), ui::Icon::Information, QString(messages.lentTitle), parent);
        return false;
    }
    return true;
}

// The deletion itself: the row goes inside a transaction, the rows are
// read again, and the row at the former position becomes current; when
// the last row of the view went, the first row (if any is left).
void deleteInTransaction(dao::Recordset &rsLijst)
{
    // Any row can go, however long the list: the former position is a
    // full int, not limited to 32,767.
    const int formerPosition = rsLijst.AbsolutePosition();
    dao::Connection &verbinding = shell::Verbinding();
    verbinding.BeginTrans();
    rsLijst.Delete();
    rsLijst.Requery();
    verbinding.CommitTrans();
    // The count of the whole list: the rows read again may still be coming.
    if (rsLijst.expectedCount() < formerPosition) {
        if (rsLijst.RecordCount() > 0)
            rsLijst.MoveFirst();
    } else {
        rsLijst.setAbsolutePosition(formerPosition);
    }
}

} // namespace

bool deleteCurrentItem(dao::Recordset &rsLijst, const ListWindowTable &table, QWidget *parent)
{
    const DeleteMessages &messages = table.deleteMessages;
    std::optional<ui::WaitCursor> hourglass;
    bool confirmed = false;
    try {
        if (!mayDelete(rsLijst, table, parent))
            return false;
        const ui::Answer answer = ui::askYesNo(QString(messages.question), ui::Icon::Critical,
                                               QStringLiteral("  VERWITTIGING"), ui::Answer::Yes, parent);
        hourglass.emplace();
        confirmed = answer == ui::Answer::Yes;
        if (!confirmed)
            return false;
        deleteInTransaction(rsLijst);
        ui::MsgBox(QString(messages.deleted), ui::Icon::Information, QStringLiteral("  BEVESTIGING"), parent);
    } catch (const dao::DaoError &error) {
        shell::MeldFout(error, parent);
        // Nothing may stay open; when none is, the rollback's own error is
        // no news.
        shell::passOver([] { shell::Verbinding().RollbackTrans(); });
    }
    return confirmed;
}

} // namespace browse
