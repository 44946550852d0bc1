#pragma once

#include <QString>
#include <exception>

namespace dao {

// The numbers of the data-access errors. The handlers of the windows test some
// of them by number, so each failure keeps its number for good.
namespace ErrorNumber {
constexpr int Overflow = 6;                          // a number too large for its type
constexpr int TypeMismatch = 13;                     // a value of the wrong kind
constexpr int InvalidUseOfNull = 94;                 // a null read as a text
constexpr int InvalidArgument = 3001;                // a filter, position or sort key that cannot be used
constexpr int NoCurrentRecord = 3021;                // a move or a read with no current row
constexpr int NotUpdatable = 3251;                   // writing through a read-only record set
constexpr int ItemNotFound = 3265;                   // a column name or position that does not exist
constexpr int ConnectionClosed = 3709;               // a record set on a connection that is not open
constexpr int DatabaseError = -2147467259;           // the database file failed (missing, damaged, locked)
constexpr int TableNotFound = -2147217865;           // a table that is not in the file (also: the file is no catalogue)
constexpr int FindCriterionRejected = -2147217881;   // a find criterion the column cannot take
constexpr int FilterCriterionRejected = -2147217825; // a filter criterion the column cannot take
constexpr int ValueRefused = -2147217887;            // a value the column refuses (too long, duplicate key)
constexpr int RowNotFound = -2147217864;             // the row to rewrite is no longer in the file
constexpr int NoTransaction = -2147168242;           // commit or roll back with no transaction open
constexpr int TransactionOpen = -2147168237;         // a second transaction while one is open
} // namespace ErrorNumber

// One failure of the data-access layer: a number and a description, as the
// error reports of the program show them.
class DaoError : public std::exception
{
public:
    DaoError(int number, QString description);

    int Number() const noexcept { return m_number; }
    const QString &Description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// The errors that several operations of a record set raise.
DaoError noCurrentRecord();                   // 3021
DaoError itemNotFound(const QString &what);   // 3265: a column name or position
DaoError typeMismatch(const QString &column); // 13
DaoError notUpdatable();                      // 3251

} // namespace dao
