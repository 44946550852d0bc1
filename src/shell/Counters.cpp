#include "Counters.h"

#include "modBrosvelde.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <limits>

namespace shell {

namespace {
bool &published()
{
    static bool value = false;
    return value;
}
} // namespace

std::optional<qint64> LaatsteNummer(Categorie categorie)
{
    if (!published())
        return std::nullopt;
    const CategorieInfo &info = categorieInfo(categorie);
    dao::Recordset settings;
    settings.Open(dao::Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1),
                  Verbinding(), dao::CursorType::Static, dao::LockType::ReadOnly);
    // A missing settings row raises the no-current-record error here.
    const QVariant value = settings.Fields(info.counterPosition).Value();
    if (!value.isValid())
        return std::nullopt;
    const qint64 counter = value.toLongLong();
    if (info.counterIs16Bit && (counter > std::numeric_limits<qint16>::max() || counter < std::numeric_limits<qint16>::min()))
        throw dao::DaoError(dao::ErrorNumber::Overflow, QStringLiteral("Overloop."));
    return counter;
}

void publishCounters(bool value)
{
    published() = value;
}

bool countersPublished()
{
    return published();
}

} // namespace shell
