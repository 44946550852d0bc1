#include "modBrosvelde.h"

#include "ErrorRules.h"

#include "platform/dao/Criterion.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace shell {

namespace {

// The line edit that shows a control's text, or none.
QLineEdit *textBoxOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return control->findChild<QLineEdit *>();
}

} // namespace

dao::Connection &Verbinding()
{
    static dao::Connection connection;
    return connection;
}

dao::Query settingsRowQuery()
{
    return dao::Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1);
}

void openSettingsRow(dao::Recordset &settings)
{
    settings.setCursorLocation(dao::CursorLocation::Server);
    settings.Open(settingsRowQuery(), Verbinding(), dao::CursorType::Static, dao::LockType::Optimistic);
}

void MeldFout(const dao::DaoError &error, QWidget *parent)
{
    MeldFout(error.Number(), error.Description(), parent);
}

void MeldFout(int number, const QString &description, QWidget *parent)
{
    if (number == 0)
        return;
    ui::MsgBox(QStringLiteral("Fout nummer : ") + QString::number(number) + QStringLiteral("\n") + description,
               ui::Icon::Warning, QStringLiteral("Er is een fout opgetreden."), parent);
}

void MarkeerVeld(QWidget *control)
{
    if (!control)
        return;
    QLineEdit *edit = textBoxOf(control);
    if (edit) {
        edit->setSelection(0, int(edit->text().length()));
        ui::setLook(edit, {.background = ui::colours::cyan});
    }
    // The control itself too, so that a frame around the text box (a combo
    // or spin box) shows the same colour.
    if (edit != control)
        ui::setLook(control, {.background = ui::colours::cyan});
}

void VulVeldenLijst(QComboBox *list, dao::Recordset &recordset, bool sortKeys)
{
    for (int i = 0; i < recordset.FieldCount(); ++i) {
        const QString name = recordset.Fields(i).Name();
        if (name == QLatin1String("Picture"))
            continue;
        if (sortKeys) {
            list->addItem(QStringLiteral("[") + name + QStringLiteral("] Asc"));
            list->addItem(QStringLiteral("[") + name + QStringLiteral("] Desc"));
        } else {
            list->addItem(name);
        }
    }
}

// After a save the record set has read nothing again (Requery keeps the rows
// that only it wrote since), and the find of a number is answered by the
// table's index on it in one query: the search costs the same at any size.
void ZoekRecord(dao::Recordset &recordset, const QString &column, bool asText, const QString &text, int number)
{
    passOver([&] { recordset.clearFilter(); });
    passOver([&] { recordset.Requery(); });
    passOver([&] { recordset.MoveFirst(); });
    passOver([&] {
        // The text goes in as a value only: a quote in it is just a quote.
        recordset.Find(dao::Criterion::matches(column, asText ? text : QString::number(number)));
    });
}

// The rows with that value are read through the table's index on the column
// (Nummer is unique), in one query.
bool BestaatReeds(const QString &table, const QString &column, const QString &value, QWidget *control)
{
    dao::Recordset existing;
    existing.setCursorLocation(dao::CursorLocation::Server);
    existing.Open(dao::Query::table(table).where(column, value), Verbinding(), dao::CursorType::Static,
                  dao::LockType::ReadOnly);
    if (existing.RecordCount() < 1)
        return false;
    ui::MsgBox(QStringLiteral("Deze nieuwe ingave kan niet toegevoegd worden want ") + value
                   + QStringLiteral(" bestaat reeds in de database.") + QStringLiteral("\n")
                   + QStringLiteral("Controleer a.u.b. en verander de ingave.") + QStringLiteral("\n\n")
                   + QStringLiteral("Nota : Een dubbele (identieke) ingave is niet toegestaan in dit programma."),
               ui::Icon::Warning, ui::programTitle());
    MarkeerVeld(control);
    return true;
}

void NavigeerRecord(int index, dao::Recordset &recordset)
{
    // AbsolutePosition is negative off a row, so every test is signed.
    switch (index) {
    case 0:
        passOver([&] {
            if (recordset.RecordCount() > 1)
                recordset.MoveFirst();
        });
        break;
    case 1:
        passOver([&] {
            if (recordset.AbsolutePosition() > 1)
                recordset.MovePrevious();
        });
        break;
    case 2:
        passOver([&] {
            if (recordset.AbsolutePosition() < recordset.RecordCount())
                recordset.MoveNext();
        });
        break;
    case 3:
        passOver([&] {
            if (recordset.RecordCount() > 1)
                recordset.MoveLast();
        });
        break;
    default: break;
    }
}

} // namespace shell
