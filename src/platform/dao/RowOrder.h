#pragma once

// The order of a record set's rows on one column.

#include <vector>

namespace dao {

class TableRows;

// Puts the rows (indices into the table's rows) in the column's order: texts
// letter case aside in the locale's order, numbers by value; nulls first when
// rising, last when falling; equal values keep their order.
void sortRows(const TableRows &table, std::vector<int> &order, int column, bool descending);

} // namespace dao
