#include "modBrosvelde.h"

#include "platform/ui/Desktop.h"

namespace shell {

dao::Connection &Verbinding()
{
    static dao::Connection connection;
    return connection;
}

void MeldFout(const dao::DaoError &error)
{
    MeldFout(error.Number(), error.Description());
}

void MeldFout(int number, const QString &description)
{
    if (number == 0)
        return;
    ui::MsgBox(QStringLiteral("Fout nummer : ") + QString::number(number) + QStringLiteral("\n") + description,
               ui::Icon::Warning, QStringLiteral("Er is een fout opgetreden."));
}

} // namespace shell
