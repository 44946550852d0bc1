// The order in force over the rows a record set holds, and the rows seen
// that it makes through the filter.

#include "RecordsetPrivate.h"
#include "RowOrder.h"

#include <algorithm>

namespace dao {

std::vector<int> Recordset::Private::tableOrder() const
{
    std::vector<int> rows;
    rows.reserve(size_t(table.rowCount()));
    for (int i = 0; i < table.rowCount(); ++i)
        if (!table.row(i).deleted)
            rows.push_back(i);
    return rows;
}

bool Recordset::Private::orderOn(std::vector<int> &rows, int column, bool descending, bool mayBeDates)
{
    if (column < 0) {
        std::sort(rows.begin(), rows.end());
        return false;
    }
    table.cacheColumn(column);
    return sortRows(table, rows, column, descending, mayBeDates);
}

void Recordset::Private::sortAgain()
{
    orderOutOfDate = false;
    if (sortColumn >= 0)
        sortByDates = orderOn(order, sortColumn, sort->descending, sortByDates);
}

void Recordset::Private::readKeepingOrder(const std::function<void()> &read)
{
    std::vector<qint64> rowidsBefore;
    if (sortColumn >= 0) {
        rowidsBefore.reserve(order.size());
        for (int row : order)
            rowidsBefore.push_back(table.row(row).rowid);
    }
    read();
    order = tableOrder();
    if (sortColumn < 0) {
        orderOutOfDate = false;
        return;
    }
    std::vector<int> kept;
    kept.reserve(order.size());
    std::vector<bool> placed(size_t(table.rowCount()), false);
    for (qint64 rowid : rowidsBefore) {
        const int row = table.rowOf(rowid);
        if (row >= 0 && !placed[size_t(row)]) {
            placed[size_t(row)] = true;
            kept.push_back(row);
        }
    }
    for (int row : order)
        if (!placed[size_t(row)])
            kept.push_back(row);
    order = std::move(kept);
    sortAgain();
}

std::vector<int> Recordset::Private::filteredRows()
{
    if (!filterTest)
        return order;
    table.cacheColumn(table.columnIndex(filter->column));
    // Tested in table order, as the values lie in memory, then taken in
    // the order in force.
    std::vector<bool> passes(size_t(table.rowCount()), false);
    for (int i = 0; i < table.rowCount(); ++i)
        passes[size_t(i)] = !table.row(i).deleted && filterTest(i);
    return rowsAmong(passes);
}

std::vector<int> Recordset::Private::seenInOrder() const
{
    std::vector<bool> seen(size_t(table.rowCount()), false);
    for (int row : view)
        seen[size_t(row)] = true;
    return rowsAmong(seen);
}

std::vector<int> Recordset::Private::rowsAmong(const std::vector<bool> &marked) const
{
    std::vector<int> rows;
    for (int row : order)
        if (marked[size_t(row)])
            rows.push_back(row);
    return rows;
}

} // namespace dao
