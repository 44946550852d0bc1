#pragma once

// Putting a text column in date order when what it holds is dates: the
// entry dates, stored as the locale's short date.

#include <QVariant>

#include <functional>
#include <vector>

namespace dao {

// Orders the rows (indices into the rows held) by the dates their texts
// read as (readDate), when every text that is not empty reads as one and
// at least one does: nulls first when rising, then empty texts, then the
// dates; falling the other way round; equal dates keep their order. False,
// with the order untouched, when the column holds some other text.
// value gives a row's stored value, an invalid QVariant for null.
bool orderByDates(std::vector<int> &order, const std::function<QVariant(int row)> &value, bool descending);

} // namespace dao
