#pragma once

// The inside of a record set: the rows it holds (TableRows) in the order in
// force, the rows it shows in that order with the current place among them
// (the view), the filter and sort that make the view, the row being edited
// and the chunked read in progress.

#include "ChunkReader.h"
#include "Criterion.h"
#include "Recordset.h"
#include "RowEdit.h"
#include "RowTest.h"
#include "TableRows.h"

#include <functional>
#include <optional>
#include <vector>

namespace dao {

class Recordset::Private
{
public:
    explicit Private(Recordset *q)
        : q(q)
    {}

    Recordset *q;
    TableRows table;
    CursorLocation location = CursorLocation::Server;
    LockType lockType = LockType::Optimistic;
    bool open = false;

    // Every row held, in the order in force: each sort orders them stably
    // from the order they were in, so that rows of equal value keep the
    // order the user saw; without a sort, table order. The view is this
    // order through the filter.
    std::vector<int> order;
    std::vector<int> view; // the rows seen, in order: indices into the table's rows
    int position = 0;      // into view; -1 is BOF, view.size() is EOF

    std::optional<Criterion> filter;
    RowTest filterTest;
    std::optional<SortKey> sort;
    int sortColumn = -1;
    // Whether the sort in force orders its text column as dates: decided on
    // every row held when the sort is chosen, whatever the filter, and kept
    // until the next sort, unless a text that is no date comes in.
    bool sortByDates = false;
    // A row written through the record set may stand out of the order in
    // force: the next Requery puts it in its place.
    bool orderOutOfDate = false;

    int sliceSize = 0;

    RowEdit edit;
    ChunkReader chunks;
    bool chunkReleasePending = false;

    // --- position -------------------------------------------------------

    int count() const { return int(view.size()); }
    bool atBOF() const { return view.empty() || position < 0; }
    bool atEOF() const { return view.empty() || position >= count(); }
    bool hasCurrent() const { return !atBOF() && !atEOF(); }
    int currentRow() const { return hasCurrent() ? view[size_t(position)] : -1; }
    void requireCurrent() const;
    void requireOpen() const;
    void moveTo(int newPosition);

    // --- the order in force (RecordsetOrder.cpp) -------------------------

    // The rows held in table order.
    std::vector<int> tableOrder() const;
    // Puts the rows in the order of the column (-1: table order), stably
    // from the order they are in; a text column as dates only when
    // mayBeDates and its texts all read as dates. Whether it went as dates.
    bool orderOn(std::vector<int> &rows, int column, bool descending, bool mayBeDates);
    // Orders the rows held again as the sort in force orders them.
    void sortAgain();
    // Reads the rows again through `read`. The rows still there keep their
    // place in the order (known by their rowids: their places among the
    // rows held change), rows new to it follow in table order, and the sort
    // in force orders them again.
    void readKeepingOrder(const std::function<void()> &read);
    // The rows the filter lets through, in the order in force.
    std::vector<int> filteredRows();
    // The rows seen, in the order in force (after a sort).
    std::vector<int> seenInOrder() const;
    // The rows marked (by their index), in the order in force.
    std::vector<int> rowsAmong(const std::vector<bool> &marked) const;

    // --- the view -------------------------------------------------------

    // Shows these rows, on that place: whatever was being edited or read in
    // chunks is dropped, and the views hear of it.
    void showRows(std::vector<int> rows, int newPosition);
    // The place of a row in the view; EOF when it is not seen.
    int placeOf(int row) const;
    // For a find: the rows that alone can meet the criterion, when the file's
    // index on its column can tell them (a whole text without letters, and
    // the file holds the rows as they were read); nothing otherwise.
    std::optional<std::vector<int>> indexedCandidates(const Criterion &criterion, int column) const;

    // The blob handle of a chunked read serves the pieces asked for in one
    // go; once the program is back in its event loop it is closed, so that
    // no read of the file stays open between events.
    void releaseChunkHandleLater();

    // --- reading in slices ----------------------------------------------

    // Reads the rows again: every one, or the first slice when the record
    // set reads in slices and nothing orders or filters them.
    void startReading();
    // Reads up to that many rows more (TableRows::AllRows: the rest) and
    // adds them to the rows seen; when the table changed since the read
    // began, reads over from the start instead.
    void readOn(int rows);
    void finishReading()
    {
        if (table.isReading())
            readOn(TableRows::AllRows);
    }

    // --- writing --------------------------------------------------------

    void requireUpdatable() const;
    void ensureEditing();
    // The row whose values a Field reads: the current one, the one being
    // changed, or none (-1) while a new row is being filled.
    int readRowOrThrow() const;
    void write();
    // After a rollback: reads again what the file holds, on the same row
    // when it is still there.
    void reread();
};

} // namespace dao
