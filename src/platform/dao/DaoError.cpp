#include "DaoError.h"

namespace dao {

DaoError::DaoError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what((QString::number(number) + QLatin1String(": ") + m_description).toUtf8())
{
}

} // namespace dao
