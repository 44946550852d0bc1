// The order in force over the rows a record set holds, and the rows seen
// that it makes through the filter.

#include "RecordsetPrivate.h"
#include "RowOrder.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
    // The place in the order of each row held, in rowid order.
    std::vector<std::pair<qint64, int>> placeByRowid;
    if (sortColumn >= 0) {
        std::vector<int> placeOfRow(size_t(table.rowCount()), -1);
        for (size_t place = 0; place < order.size(); ++place)
            placeOfRow[size_t(order[place])] = int(place);
        placeByRowid.reserve(order.size());
        for (int row = 0; row < table.rowCount(); ++row)
            if (placeOfRow[size_t(row)] >= 0)
                placeByRowid.emplace_back(table.row(row).rowid, placeOfRow[size_t(row)]);
        // Rows are read in rowid order, but one added since stands last.
        if (!std::is_sorted(placeByRowid.begin(), placeByRowid.end()))
            std::sort(placeByRowid.begin(), placeByRowid.end());
    }
    read();
    order = tableOrder();
    if (sortColumn < 0) {
        orderOutOfDate = false;
        return;
    }
    // The rows read, in rowid order too, to their former places.
    std::vector<int> atPlace(placeByRowid.size(), -1);
    std::vector<int> newRows;
    auto held = placeByRowid.cbegin();
    for (int row : order) {
        const qint64 rowid = table.row(row).rowid;
        while (held != placeByRowid.cend() && held->first < rowid)
            ++held;
        if (held != placeByRowid.cend() && held->first == rowid)
            atPlace[size_t(held->second)] = row;
        else
            newRows.push_back(row);
    }
    order.clear();
    std::copy_if(atPlace.begin(), atPlace.end(), std::back_inserter(order), [](int row) { return row >= 0; });
    order.insert(order.end(), newRows.begin(), newRows.end());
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
