#include "RowTest.h"

#include "DaoError.h"
#include "TableRows.h"
#include "Values.h"

namespace dao {

namespace {

DaoError unknownColumnError(int number, const QString &column)
{
    if (number == ErrorNumber::ItemNotFound)
        return itemNotFound(column);
    return DaoError(number, QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane "
                                           "bereik of zijn met elkaar in strijd: '%1' is geen veld.")
                                .arg(column));
}

// The text of a row's column, when it holds a text.
template<typename Test>
RowTest onText(const TableRows &table, int column, Test test)
{
    return [&table, column, test](int row) {
        const CellStore::Cell cell = table.cellOf(row, column);
        return table.cells().kind(cell) == CellKind::Text && test(table.cells().text(cell));
    };
}

} // namespace

RowTest compileCriterion(const TableRows &table, const Criterion &criterion, int unknownColumn, int patternRejected)
{
    const int column = table.columnIndex(criterion.column);
    if (column < 0)
        throw unknownColumnError(unknownColumn, criterion.column);
    const FieldType type = table.column(column).type;
    const QString columnName = table.column(column).name;
    switch (criterion.form) {
    case Criterion::Form::Contains: {
        if (type != FieldType::Text)
            throw DaoError(patternRejected,
                           QStringLiteral("Het veld '%1' bevat geen tekst: er kan niet op een deel van "
                                          "de tekst gezocht worden.")
                               .arg(columnName));
        const QString needle = criterion.text;
        return onText(table, column,
                      [needle](const QString &text) { return text.contains(needle, Qt::CaseInsensitive); });
    }
    case Criterion::Form::Matches: {
        if (type == FieldType::Text) {
            const QString wanted = criterion.text;
            return onText(table, column,
                          [wanted](const QString &text) { return text.compare(wanted, Qt::CaseInsensitive) == 0; });
        }
        if (type == FieldType::Binary)
            throw typeMismatch(columnName);
        const QVariant wanted = convertForColumn(criterion.text, type, columnName);
        return [&table, column, wanted](int row) {
            const QVariant value = table.value(row, column);
            return value.isValid() && equalValues(value, wanted);
        };
    }
    case Criterion::Form::Date: {
        const QDate wanted = readDate(criterion.text);
        if (!wanted.isValid() || type != FieldType::Text)
            throw typeMismatch(columnName);
        return onText(table, column, [wanted](const QString &text) { return readDate(text) == wanted; });
    }
    }
    return {};
}

} // namespace dao
