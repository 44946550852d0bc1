#include "Counters.h"

#include "modBrosvelde.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <limits>

namespace shell {

namespace {
dao::DaoError overflow()
{
    return dao::DaoError(dao::ErrorNumber::Overflow, QStringLiteral("Overloop."));
}

// A number as the category's counter holds it; one the counter cannot hold
// raises the overflow error.
qint64 counterValue(const CategorieInfo &info, qint64 number)
{
    if (info.counterIs16Bit
        && (number > std::numeric_limits<qint16>::max() || number < std::numeric_limits<qint16>::min()))
        throw overflow();
    return number;
}
} // namespace

std::optional<qint64> Counters::LaatsteNummer(Categorie categorie) const
{
    if (!m_published)
        return std::nullopt;
    const CategorieInfo &info = categorieInfo(categorie);
    dao::Recordset settings;
    settings.Open(settingsRowQuery(), Verbinding(), dao::CursorType::Static, dao::LockType::ReadOnly);
    // A missing settings row raises the no-current-record error here.
    const QVariant value = settings.Fields(info.counterPosition).Value();
    if (!value.isValid())
        return std::nullopt;
    return counterValue(info, value.toLongLong());
}

qint64 numberAfter(Categorie categorie, qint64 number)
{
    if (number == std::numeric_limits<qint64>::max())
        throw overflow();
    return counterValue(categorieInfo(categorie), number + 1);
}

} // namespace shell
