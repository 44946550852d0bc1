/*
 * Orders a list of row indices by one column of a table. sortRows picks the comparison from the
 * column's field type: non-text columns go by number, and text columns first get a chance at date
 * order through orderByDates, then fall back to locale collation. Each helper first computes one
 * key per row into vectors indexed by row. It then runs a stable sort whose comparator only looks
 * those keys up.
 */
#include "RowOrder.h"

#include "DateOrder.h"
#include "TableRows.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>

namespace dao {

namespace {

template<typename Less>
void stableSort(std::vector<int> &order, bool descending, Less less)
{
    // Descending swaps the arguments rather than reversing the result, so equal rows still keep
    // their order while nulls move from first to last.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
}

void sortTexts(const TableRows &table, std::vector<int> &order, int column, bool descending)
{
    // Collation follows the default locale and ignores letter case. One sort key per row is made
    // up front, so each comparison is a cheap key compare rather than a fresh collation.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(order.size());
    // Maps a table row to its key in keys. The value -1 stays for invalid values, which sort as
    // nulls, and for rows not in the order, which are never compared.
    std::vector<int> keyOf(size_t(table.rowCount()), -1);
    // The keys made in table order, as the values lie in memory.
    std::vector<bool> sorted(size_t(table.rowCount()), false);
    for (int row : order)
        sorted[size_t(row)] = true;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!sorted[size_t(row)])
            continue;
        const QVariant value = table.value(row, column);
        if (value.isValid()) {
            keyOf[size_t(row)] = int(keys.size());
            keys.push_back(collator.sortKey(value.toString()));
        }
    }
    stableSort(order, descending, [&](int a, int b) {
        const int ka = keyOf[size_t(a)], kb = keyOf[size_t(b)];
        // A null goes before any value, and two nulls count as equal, so they keep their order.
        if (ka < 0 || kb < 0)
            return ka < 0 && kb >= 0;
        return keys[size_t(ka)].compare(keys[size_t(kb)]) < 0;
    });
}

void sortNumbers(const TableRows &table, std::vector<int> &order, int column, bool descending)
{
    const CellStore &cells = table.cells();
    std::vector<double> number(size_t(table.rowCount()), 0.0);
    std::vector<bool> isNull(size_t(table.rowCount()), false);
    for (int row : order) {
        const CellStore::Cell cell = table.cellOf(row, column);
        switch (cells.kind(cell)) {
        case CellKind::Null: isNull[size_t(row)] = true; break;
        case CellKind::Real: number[size_t(row)] = cells.real(cell); break;
        case CellKind::Text: number[size_t(row)] = QLocale().toDouble(cells.text(cell)); break;
        default: number[size_t(row)] = double(cells.integer(cell)); break;
        }
    }
    stableSort(order, descending, [&](int a, int b) {
        if (isNull[size_t(a)] || isNull[size_t(b)])
            return isNull[size_t(a)] && !isNull[size_t(b)];
        return number[size_t(a)] < number[size_t(b)];
    });
}

} // namespace

bool sortRows(const TableRows &table, std::vector<int> &order, int column, bool descending, bool mayBeDates)
{
    if (table.column(column).type != FieldType::Text) {
        sortNumbers(table, order, column, descending);
        return false;
    }
    if (mayBeDates
        && orderByDates(
            order, [&](int row) { return table.value(row, column); }, descending))
        return true;
    sortTexts(table, order, column, descending);
    return false;
}

} // namespace dao
