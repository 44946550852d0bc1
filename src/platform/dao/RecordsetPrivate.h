#pragma once

// The inside of a record set: the rows it holds (TableRows), the rows it
// shows in their order with the current place among them (the view), the
// filter and order that make the view, the row being edited and the chunked
// read in progress.

#include "ChunkReader.h"
#include "Criterion.h"
#include "Recordset.h"
#include "RowEdit.h"
#include "RowTest.h"
#include "TableRows.h"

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

    std::vector<int> view; // the rows seen, in order: indices into the table's rows
    int position = 0;      // into view; -1 is BOF, view.size() is EOF

    std::optional<Criterion> filter;
    RowTest filterTest;
    std::optional<SortKey> sort;
    int sortColumn = -1;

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

    // --- the view -------------------------------------------------------

    // The rows the filter lets through, in the order in force.
    std::vector<int> filteredRows();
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
