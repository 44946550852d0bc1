/*
 * Sorts row indices by the dates that their stored texts read as. Each row's value first becomes a
 * 64-bit key (a Julian day, or one of two sentinels for null and empty text); then positions are
 * stably sorted by key and the rows are rebuilt from them.
 */
#include "DateOrder.h"

#include "DateReader.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace dao {

namespace {

// Far below any Julian day a QDate gives, so nulls sort before empty texts, and empty texts before
// dates.
constexpr qint64 NullKey = std::numeric_limits<qint64>::min();
constexpr qint64 EmptyKey = NullKey + 1;

} // namespace

bool orderByDates(std::vector<int> &order, const std::function<QVariant(int row)> &value, bool descending)
{
    const DateReader reader;
    std::vector<qint64> keys;
    keys.reserve(order.size());
    bool anyDate = false;
    for (int row : order) {
        const QVariant stored = value(row);
        if (!stored.isValid()) {
            keys.push_back(NullKey);
            continue;
        }
        const QString text = stored.toString();
        if (text.trimmed().isEmpty()) {
            keys.push_back(EmptyKey);
            continue;
        }
        const std::optional<qint64> day = reader.julianDay(text);
        // One text that reads as no date stops everything before order has been touched.
        if (!day)
            return false;
        keys.push_back(*day);
        anyDate = true;
    }
    // A column holding only nulls and empty texts is left in its order.
    if (!anyDate)
        return false;

    // Sorting positions keeps each key paired with its row; stable_sort keeps equal keys in their
    // earlier order either way.
    std::vector<size_t> places(order.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = i;
    if (descending)
        std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return keys[b] < keys[a]; });
    else
        std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (size_t place : places)
        sorted.push_back(order[place]);
    order = std::move(sorted);
    return true;
}

} // namespace dao
