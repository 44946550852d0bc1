/*
 * Builds the data-access errors. The constructor keeps the number and description and prepares the
 * UTF-8 text that what() returns; four helpers give the errors that several record-set operations
 * share, each with its fixed number and Dutch description.
 */
#include "DaoError.h"

namespace dao {

// m_what is declared after m_description and is built from it here, so what() returns text that
// lives as long as the error, such as "3021: BOF of EOF ...".
DaoError::DaoError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what((QString::number(number) + QLatin1String(": ") + m_description).toUtf8())
{}

DaoError noCurrentRecord()
{
    return DaoError(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("BOF of EOF is waar, of de huidige record is verwijderd. "
                                   "Voor deze bewerking is een huidige record nodig."));
}

DaoError itemNotFound(const QString &what)
{
    // The column name or position asked for goes into the message as given.
    return DaoError(ErrorNumber::ItemNotFound,
                    QStringLiteral("Kan het item '%1' niet vinden in de verzameling die overeenkomt met de "
                                   "gevraagde naam of het gevraagde rangtelwoord.")
                        .arg(what));
}

DaoError typeMismatch(const QString &column)
{
    return DaoError(ErrorNumber::TypeMismatch,
                    QStringLiteral("Typen komen niet overeen: de waarde past niet bij het veld '%1'.").arg(column));
}

DaoError notUpdatable()
{
    return DaoError(ErrorNumber::NotUpdatable,
                    QStringLiteral("Deze recordset kan niet bijgewerkt worden: hij is alleen-lezen."));
}

} // namespace dao
