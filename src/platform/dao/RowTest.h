#pragma once

// A filter's or a find's criterion made into a test of one row.

#include "Criterion.h"

#include <functional>

namespace dao {

class TableRows;

// Whether a row (an index into the table's rows) meets the criterion.
using RowTest = std::function<bool(int)>;

// Raises an error when the criterion cannot be applied: `unknownColumn` for a
// column the table lacks, `patternRejected` for a text pattern on a column
// that holds no text, 13 for a value of the wrong kind.
RowTest compileCriterion(const TableRows &table, const Criterion &criterion, int unknownColumn, int patternRejected);

} // namespace dao
