#pragma once

// The order of a record set's rows on one column.

#include <vector>

namespace dao {

class TableRows;

// Puts the rows (indices into the table's rows) in the column's order: texts
// letter case aside in the locale's order, numbers by value; nulls first when
// rising, last when falling; equal values keep their order. A text column
// whose texts of these rows all read as dates goes in date order instead
// (the entry dates), unless mayBeDates is false. Whether it did.
bool sortRows(const TableRows &table, std::vector<int> &order, int column, bool descending, bool mayBeDates = true);

} // namespace dao
