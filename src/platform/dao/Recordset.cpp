/*
 * Implements a record set over rows held in memory. table holds the rows read from the file, order
 * holds every held row in sort order, view holds the rows shown, and position indexes view: below
 * 0 is before the first row and count() or more is past the last. showRows and moveTo change view
 * or position, drop any pending edit and restart chunked reading. Reading may come in slices:
 * readOn adds rows as they arrive, and operations that need every row call finishReading first.
 * Edits wait in edit until Update writes them and the held rows are patched.
 */
#include "Recordset.h"

#include "Connection.h"
#include "DaoError.h"
#include "RecordsetPrivate.h"
#include "Sqlite.h"

#include <algorithm>

namespace dao {

// --- Recordset::Private -------------------------------------------------

void Recordset::Private::requireCurrent() const
{
    if (!hasCurrent())
        throw noCurrentRecord();
}

void Recordset::Private::requireOpen() const
{
    if (!open)
        throw DaoError(ErrorNumber::ConnectionClosed,
                       QStringLiteral("De bewerking is niet toegestaan als het object gesloten is."));
}

void Recordset::Private::moveTo(int newPosition)
{
    // A pending edit is dropped unwritten, so moving after setValue without Update loses the
    // change.
    edit.drop();
    chunks.restart();
    const int before = position;
    position = newPosition;
    // currentChanged is sent only when the position really changes.
    if (before != position)
        emit q->currentChanged(q->currentIndex());
}

void Recordset::Private::releaseChunkHandleLater()
{
    // At most one release is queued at a time; the flag is reset when it runs, so a later chunk
    // read can queue another.
    if (!chunks.holdsHandle() || chunkReleasePending)
        return;
    chunkReleasePending = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            chunkReleasePending = false;
            chunks.release();
        },
        Qt::QueuedConnection);
}

void Recordset::Private::showRows(std::vector<int> rows, int newPosition)
{
    edit.drop();
    chunks.restart();
    view = std::move(rows);
    position = newPosition;
    // Both signals always go, even with an unchanged position, because the rows themselves
    // changed.
    emit q->rowsReset();
    emit q->currentChanged(q->currentIndex());
}

std::optional<std::vector<int>> Recordset::Private::indexedCandidates(const Criterion &criterion, int column) const
{
    // Letter case changes nothing in a text without letters, so the file's
    // own comparison gives the rows that the criterion's gives.
    const auto caseless = [](QChar c) { return c.unicode() < 0x80 && !c.isLetter(); };
    if (criterion.form != Criterion::Form::Matches || table.column(column).type != FieldType::Text
        || !std::all_of(criterion.text.begin(), criterion.text.end(), caseless) || !table.heldRowsCurrent())
        return std::nullopt;
    return table.rowsHoldingText(column, criterion.text);
}

int Recordset::Private::placeOf(int row) const
{
    // count() when the row is not shown; callers compare the result with count().
    return int(std::find(view.begin(), view.end(), row) - view.begin());
}

void Recordset::Private::requireUpdatable() const
{
    requireOpen();
    if (lockType == LockType::ReadOnly)
        throw notUpdatable();
}

void Recordset::Private::ensureEditing()
{
    requireUpdatable();
    if (edit.isActive())
        return;
    // The first write on the current row starts a Changing edit of it; a row being added already
    // has an active edit.
    requireCurrent();
    edit.begin(RowEdit::Mode::Changing, currentRow(), table.columnCount());
}

int Recordset::Private::readRowOrThrow() const
{
    // -1 while adding, because the new row has no stored row yet.
    if (edit.mode() == RowEdit::Mode::Adding)
        return -1;
    if (edit.mode() == RowEdit::Mode::Changing)
        return edit.row();
    requireCurrent();
    return currentRow();
}

void Recordset::Private::write()
{
    qint64 rowid = -1;
    // If edit.write reports nothing written, the edit is only dropped.
    if (!edit.write(table, &rowid)) {
        edit.drop();
        return;
    }
    if (edit.mode() == RowEdit::Mode::Adding) {
        // A new row joins the end of order and of view, whatever the sort or filter, and becomes
        // current. orderOutOfDate makes the next Requery sort again.
        const int added = table.appendRow(rowid);
        order.push_back(added);
        orderOutOfDate = true;
        std::vector<int> rows = std::move(view);
        rows.push_back(added);
        const int last = int(rows.size()) - 1;
        showRows(std::move(rows), last);
    } else {
        const int row = edit.row();
        // A changed row is read back from the file, so the held values are the stored ones. It
        // keeps its place in view, and rowChanged is sent only if it is shown.
        table.readRow(row);
        orderOutOfDate = true;
        edit.drop();
        chunks.restart();
        const int place = placeOf(row);
        if (place < count())
            emit q->rowChanged(place);
    }
}

void Recordset::Private::startReading()
{
    // In slices only what no order or filter needs whole.
    if (location == CursorLocation::Client && sliceSize > 0 && !filter && sortColumn < 0)
        table.beginReading(sliceSize);
    else
        table.readAll();
}

void Recordset::Private::readOn(int rows)
{
    if (!table.isReading())
        return;
    if (!table.heldRowsCurrent()) {
        // The table changed since the read began: the rows read and those to
        // come would be no one set. Read over, as a Requery would.
        edit.drop();
        readKeepingOrder([this, rows] {
            if (rows == TableRows::AllRows)
                table.readAll();
            else
                startReading();
        });
        // The rows read over are shown anew from the first row.
        showRows(filteredRows(), 0);
        return;
    }
    const int before = table.rowCount();
    const int read = table.readMore(rows);
    // The rows just read are not added; keepReading leaves the read going, and the next readOn
    // reads over.
    if (!table.heldRowsCurrent()) {
        // Written while the slice was read: the next slice reads over.
        table.keepReading();
        return;
    }
    if (read == 0)
        return;
    // New rows go unsorted and unfiltered to the end of order and view; startReading reads in
    // slices only when there is no filter and no sort.
    const int first = count();
    emit q->rowsAboutToBeRead(first, first + read - 1);
    for (int r = before; r < before + read; ++r) {
        order.push_back(r);
        view.push_back(r);
    }
    emit q->rowsRead(first, first + read - 1);
}

void Recordset::Private::reread()
{
    edit.drop();
    // After the read the current row is looked up again by rowid; if it is gone, the first row
    // becomes current.
    const int row = currentRow();
    const qint64 rowid = row >= 0 ? table.row(row).rowid : -1;
    readKeepingOrder([this] {
        try {
            table.readAll();
        } catch (const DaoError &) {
            table.clear();
        }
        table.transactionEnded();
    });
    std::vector<int> rows = filteredRows();
    int place = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (table.row(rows[i]).rowid == rowid) {
            place = int(i);
            break;
        }
    }
    showRows(std::move(rows), place);
}

// --- Recordset ----------------------------------------------------------

Recordset::Recordset(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{}

Recordset::~Recordset()
{
    // The connection no longer reaches this set once it is destroyed.
    if (Connection *connection = d->table.connection())
        connection->detach(this);
}

void Recordset::setCursorLocation(CursorLocation location)
{
    d->location = location;
}

CursorLocation Recordset::cursorLocation() const
{
    return d->location;
}

void Recordset::Open(const Query &query, Connection &connection, CursorType /*cursorType*/, LockType lockType)
{
    // Either cursor type gives the same rows: a snapshot, as a client-side
    // cursor yields whatever type is asked for.
    if (Connection *previous = d->table.connection())
        previous->detach(this);
    // Closed while its state is cleared. If the read fails, the set is left without columns or
    // source and the error passes on.
    d->open = false;
    d->table.setSource(&connection, query, d->location);
    d->lockType = lockType;
    d->filter.reset();
    d->filterTest = nullptr;
    d->sort.reset();
    d->sortColumn = -1;
    d->orderOutOfDate = false;
    d->edit.drop();
    d->order.clear();
    d->view.clear();
    d->table.clear();
    try {
        d->table.readColumns();
        d->startReading();
    } catch (...) {
        d->table.clear();
        d->table.clearColumns();
        d->table.detach();
        throw;
    }
    // The set is attached and marked open only after its columns and first rows were read.
    connection.attach(this);
    d->open = true;
    d->order = d->tableOrder();
    d->showRows(d->filteredRows(), 0);
}

bool Recordset::isOpen() const
{
    return d->open;
}

bool Recordset::BOF() const
{
    return d->atBOF();
}

bool Recordset::EndOfFile() const
{
    return d->atEOF();
}

int Recordset::RecordCount() const
{
    return d->count();
}

int Recordset::AbsolutePosition() const
{
    if (d->view.empty())
        return PosUnknown;
    if (d->position < 0)
        return PosBOF;
    if (d->position >= d->count())
        return PosEOF;
    return d->position + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    d->requireOpen();
    // A position past the rows read so far reads the rest first, so position 500 works on a set
    // read in slices of 100. Positions count from 1.
    if (position > d->count())
        d->finishReading();
    if (position < 1 || position > d->count())
        throw DaoError(ErrorNumber::InvalidArgument,
                       QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane bereik "
                                      "of zijn met elkaar in strijd: positie %1.")
                           .arg(position));
    d->moveTo(position - 1);
}

void Recordset::MoveFirst()
{
    d->requireOpen();
    if (d->view.empty())
        throw noCurrentRecord();
    d->moveTo(0);
}

void Recordset::MovePrevious()
{
    d->requireOpen();
    if (d->atBOF())
        throw noCurrentRecord();
    // From past the end, min caps the position at count first, so with 10 rows position 10 moves
    // to 9, the last row.
    d->moveTo(std::min(d->position, d->count()) - 1);
}

void Recordset::MoveNext()
{
    d->requireOpen();
    // On the last row read, the rest is read before deciding whether a next row exists, so a set
    // read in slices does not reach its end early.
    if (d->position == d->count() - 1)
        d->finishReading();
    if (d->atEOF())
        throw noCurrentRecord();
    d->moveTo(d->position + 1);
}

void Recordset::MoveLast()
{
    d->requireOpen();
    d->finishReading();
    if (d->view.empty())
        throw noCurrentRecord();
    d->moveTo(d->count() - 1);
}

void Recordset::setFilter(const Criterion &criterion)
{
    d->requireOpen();
    d->finishReading();
    // Compiled before anything changes, so a refused criterion leaves the filter and the rows as
    // they were.
    RowTest test =
        compileCriterion(d->table, criterion, ErrorNumber::InvalidArgument, ErrorNumber::FilterCriterionRejected);
    d->filter = criterion;
    d->filterTest = std::move(test);
    d->showRows(d->filteredRows(), 0);
}

void Recordset::clearFilter()
{
    d->requireOpen();
    d->filter.reset();
    d->filterTest = nullptr;
    d->showRows(d->filteredRows(), 0);
}

std::optional<Criterion> Recordset::filter() const
{
    return d->filter;
}

void Recordset::setSort(const QString &key)
{
    d->requireOpen();
    d->finishReading();
    std::optional<SortKey> parsed;
    int column = -1;
    if (!key.trimmed().isEmpty()) {
        parsed = SortKey::parse(key);
        if (!parsed)
            throw DaoError(ErrorNumber::InvalidArgument,
                           QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane "
                                          "bereik of zijn met elkaar in strijd: sorteersleutel '%1'.")
                               .arg(key));
        column = d->table.columnIndex(parsed->column);
        if (column < 0)
            throw itemNotFound(parsed->column);
    }
    const int current = d->currentRow();
    // A set past its end stays past the end after sorting. With no current row otherwise, it goes
    // before the first row, or to 0 when empty.
    const bool wasEOF = !d->view.empty() && d->position >= d->count();
    // Every row held goes in the new order, whatever the filter, so that
    // the rows the filter hides keep their places too.
    std::vector<int> held = d->order;
    // orderOn tells whether the rows were ordered as dates; this is kept with the key.
    const bool byDates = d->orderOn(held, column, parsed && parsed->descending, true);
    d->order = std::move(held);
    d->orderOutOfDate = false;
    std::vector<int> order = d->seenInOrder();
    d->sort = parsed;
    d->sortColumn = column;
    d->sortByDates = byDates;
    int place;
    if (current >= 0)
        place = int(std::find(order.begin(), order.end(), current) - order.begin());
    else
        place = wasEOF ? int(order.size()) : (order.empty() ? 0 : -1);
    d->showRows(std::move(order), place);
}

QString Recordset::Sort() const
{
    return d->sort ? d->sort->toString() : QString();
}

void Recordset::Find(const Criterion &criterion)
{
    d->requireOpen();
    d->finishReading();
    const RowTest test =
        compileCriterion(d->table, criterion, ErrorNumber::ItemNotFound, ErrorNumber::FindCriterionRejected);
    const int column = d->table.columnIndex(criterion.column);
    // The search starts at the current row itself, so a Find on a matching row stays there; from
    // before the first row it starts at 0. With no match the set moves past the end.
    const int start = std::max(d->position, 0);
    int found = d->count();
    if (const std::optional<std::vector<int>> candidates = d->indexedCandidates(criterion, column)) {
        for (int row : *candidates) {
            const int place = d->placeOf(row);
            // Candidates come in no set order, so the smallest place at or after start is kept.
            if (place >= start && place < found && test(row))
                found = place;
        }
    } else {
        d->table.cacheColumn(column);
        for (int i = start; i < d->count(); ++i) {
            if (test(d->view[size_t(i)])) {
                found = i;
                break;
            }
        }
    }
    d->moveTo(found);
}

void Recordset::Requery()
{
    d->requireOpen();
    d->edit.drop();
    // Rows the file still holds as they were read need not be read again
    // (a read in slices then goes on where it was), nor sorted again unless
    // one was written through the record set since.
    if (d->table.mayBeStale())
        d->readKeepingOrder([this] { d->startReading(); });
    else if (d->orderOutOfDate)
        d->sortAgain();
    // Requery always leaves the first row current.
    d->showRows(d->filteredRows(), 0);
}

void Recordset::setSliceSize(int rows)
{
    // A negative size counts as 0, which reads all rows at once.
    d->sliceSize = std::max(rows, 0);
}

int Recordset::sliceSize() const
{
    return d->sliceSize;
}

bool Recordset::isReading() const
{
    return d->open && d->table.isReading();
}

int Recordset::expectedCount() const
{
    return isReading() ? int(d->table.expectedRows()) : d->count();
}

void Recordset::ReadMore()
{
    d->requireOpen();
    // Even with slice size 0, ReadMore reads at least one row.
    d->readOn(std::max(d->sliceSize, 1));
}

void Recordset::FinishReading()
{
    d->requireOpen();
    d->finishReading();
}

void Recordset::AddNew()
{
    d->requireUpdatable();
    // Reading finishes first, so no later slice comes after the new row.
    d->finishReading();
    d->edit.begin(RowEdit::Mode::Adding, -1, d->table.columnCount());
}

void Recordset::Update()
{
    d->requireUpdatable();
    // Update with no edit does nothing, but it still needs an open, writable set.
    if (!d->edit.isActive())
        return;
    d->write();
}

void Recordset::CancelUpdate()
{
    // Needs no open set: a pending edit can always be dropped.
    d->edit.drop();
}

bool Recordset::isEditing() const
{
    return d->edit.isActive();
}

bool Recordset::isAdding() const
{
    return d->edit.mode() == RowEdit::Mode::Adding;
}

void Recordset::Delete()
{
    d->requireUpdatable();
    d->requireCurrent();
    d->edit.drop();
    const int row = d->currentRow();
    sqlite::Statement statement(d->table.db(),
                                QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(d->table.quotedTable()));
    statement.bindInt64(1, d->table.row(row).rowid);
    // Whether the held rows matched the file is taken before the statement runs and passed to
    // noteWrite with the write.
    const bool wereCurrent = d->table.heldRowsCurrent();
    statement.step();
    d->table.noteWrite(wereCurrent);
    d->table.markDeleted(row);
    if (const auto held = std::find(d->order.begin(), d->order.end(), row); held != d->order.end())
        d->order.erase(held);
    std::vector<int> rows = std::move(d->view);
    // The row after the deleted one takes its place and becomes current; deleting the last row
    // leaves the set past the end.
    rows.erase(rows.begin() + d->position);
    const int place = d->position;
    d->showRows(std::move(rows), place);
}

int Recordset::FieldCount() const
{
    return d->table.columnCount();
}

Field Recordset::Fields(int position)
{
    // Positions count from 0; a bad one raises 3265 with the number as the item.
    if (position < 0 || position >= FieldCount())
        throw itemNotFound(QString::number(position));
    return Field(this, position);
}

Field Recordset::Fields(const QString &name)
{
    const int column = d->table.columnIndex(name);
    if (column < 0)
        throw itemNotFound(name);
    return Field(this, column);
}

int Recordset::columnIndex(const QString &name) const
{
    return d->table.columnIndex(name);
}

QString Recordset::columnName(int column) const
{
    return d->table.columns().at(size_t(column)).name;
}

FieldType Recordset::columnType(int column) const
{
    return d->table.columns().at(size_t(column)).type;
}

QVariant Recordset::valueAt(int row, int column) const
{
    // row indexes view, the rows shown, not the held rows; at() throws std::out_of_range on a bad
    // index.
    return d->table.value(d->view.at(size_t(row)), column);
}

qint64 Recordset::sizeAt(int row, int column) const
{
    return d->table.storedSize(d->view.at(size_t(row)), column);
}

int Recordset::currentIndex() const
{
    return d->hasCurrent() ? d->position : -1;
}

void Recordset::connectionClosing()
{
    // Any pending edit is lost, and operations that call requireOpen raise 3709 from then on.
    d->edit.drop();
    d->chunks.restart();
    d->table.detach();
    d->open = false;
}

void Recordset::transactionEnded(bool rolledBack)
{
    // Only a rollback over rows read inside the transaction reads them again; table is told of
    // every transaction end.
    if (rolledBack && d->table.readInTransaction())
        d->reread();
    d->table.transactionEnded();
}

} // namespace dao
