#pragma once

#include "Criterion.h"
#include "Field.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace dao {

class Connection;

enum class CursorLocation { Server = 2, Client = 3 };
enum class CursorType { Dynamic = 2, Static = 3 };
enum class LockType { ReadOnly = 1, Optimistic = 3 };

// What a record set reads: every row and column of one table, or the rows
// whose key column equals one value. Table and column names come from the
// program; the value is bound, never written into the SQL.
class Query
{
public:
    static Query table(const QString &table)
    {
        Query q;
        q.m_table = table;
        return q;
    }
    Query where(const QString &column, const QVariant &value) const
    {
        Query q = *this;
        q.m_keyColumn = column;
        q.m_keyValue = value;
        return q;
    }

    const QString &tableName() const { return m_table; }
    const QString &keyColumn() const { return m_keyColumn; }
    const QVariant &keyValue() const { return m_keyValue; }

private:
    QString m_table;
    QString m_keyColumn;
    QVariant m_keyValue;
};

// The rows of a query with a current row. A client-side record set holds a
// snapshot of every row's values; a server-side one holds the rows' keys and
// reads a row when it is needed, then keeps its values until Requery (a
// change written through another record set shows after Requery in both). Picture bytes are never held: only their
// size, and GetChunk reads them from the file. Filter, sort and find work on
// the rows held; writes go to the file at once (inside the connection's
// transaction when one is open) and into the rows held.
class Recordset : public QObject
{
    Q_OBJECT

public:
    // AbsolutePosition off a row.
    static constexpr int PosUnknown = -1; // no rows at all
    static constexpr int PosBOF = -2;     // before the first row
    static constexpr int PosEOF = -3;     // after the last row

    explicit Recordset(QObject *parent = nullptr);
    ~Recordset() override;

    void setCursorLocation(CursorLocation location);
    CursorLocation cursorLocation() const;

    // Reads the rows and stands on the first one. A table or key column that
    // does not exist raises an error and leaves the record set closed.
    void Open(const Query &query, Connection &connection, CursorType cursorType = CursorType::Static,
              LockType lockType = LockType::Optimistic);
    bool isOpen() const;

    bool BOF() const;
    bool EndOfFile() const; // EOF: the C library owns that name
    int RecordCount() const;
    // 1-based place of the current row in the rows seen, or a Pos value.
    int AbsolutePosition() const;
    // Makes the row at that place current; outside 1..RecordCount error 3001.
    void setAbsolutePosition(int position);

    // A move from EOF forwards, from BOF backwards or in an empty record set
    // raises error 3021; stepping past an end sets BOF or EOF.
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

    // Only the rows that meet the criterion are seen and counted, in the
    // order in force, on the first of them. A criterion that cannot be
    // applied raises an error (3001 for an unknown column, -2147217825 for a
    // text pattern on a column that holds no text, 13 for a value of the
    // wrong kind) and changes nothing.
    void setFilter(const Criterion &criterion);
    void clearFilter(); // Filter = 0
    std::optional<Criterion> filter() const;

    // "[name] Asc" or "[name] Desc"; an empty text returns to table order.
    // Texts sort letter case aside in the locale's order; numbers by value;
    // nulls first when rising, last when falling. A text column whose texts
    // all read as dates, in every row held whatever the filter, sorts as
    // dates for as long as the key is in force (unless a text that is no
    // date comes in). Every row held takes the order, stably from the order
    // before it: rows of equal value keep the order the user saw, and the
    // filter, a deletion and Requery keep the order among the rows that
    // stay. A key that cannot be applied raises an error (3001 for a
    // malformed key, 3265 for an unknown column) and changes nothing. The
    // current row stays current.
    void setSort(const QString &key);
    QString Sort() const;

    // Tests the current row, then the rows after it, and stands on the first
    // that meets the criterion; none leaves EOF. Errors as for the filter,
    // with 3265 for an unknown column and -2147217881 for a text pattern on a
    // column that holds no text.
    void Find(const Criterion &criterion);

    // Reads the rows again and stands on the first; the filter and the order
    // in force stay in force: the rows still there keep their order, rows
    // new to the record set follow them, and the order in force puts the
    // new rows, and those written through the record set, in their places.
    void Requery();

    // Reading a large table in slices, so that its first rows show at once
    // (client side). With a slice size set, Open and a Requery with neither
    // filter nor order in force count the rows (expectedCount), read the
    // first slice and stand on its first row; ReadMore reads the next slice,
    // in table order, until isReading is false. Meanwhile the record set
    // holds the rows read: RecordCount, positions and values are theirs.
    // Every operation that needs every row finishes the read first
    // (FinishReading): filter, sort, find, MoveLast, a position or a move
    // past the rows read, AddNew (a new row comes after every row); so does
    // the caller of any other (printing all rows, say). Changing or deleting
    // the current row needs only that row.
    //
    // The rows read stay one set with those to come: no slice holds the
    // file between two slices (a save from another window never waits for
    // the read), and should the table change meanwhile (another program
    // writes it; no window of this one writes a table whose rows are still
    // being read), the next slice starts the read over from the count, as
    // a Requery would, so that no row is seen half.
    void setSliceSize(int rows); // 0, the default: every row at once
    int sliceSize() const;
    bool isReading() const;
    int expectedCount() const; // the rows of the query; without a filter RecordCount once all are read
    void ReadMore();
    void FinishReading();

    // A new row to fill with setValue and AppendChunk; Update writes it and
    // makes it the current row, at the end of the rows seen whatever the
    // filter and order (Requery puts it in its place). A pending addition or change that was not
    // written is dropped by AddNew, CancelUpdate, a move, and Requery.
    void AddNew();
    // Writes the row being added or changed. A value the file refuses
    // (a text too long for its column, a duplicate key) raises an error and
    // writes nothing; the row stays in edit so that it can be mended.
    void Update();
    void CancelUpdate();
    bool isEditing() const;
    bool isAdding() const;
    // Deletes the current row from the file; the others keep their places
    // and the row after it becomes current (EOF when it was the last).
    void Delete();

    int FieldCount() const;
    // By position from 0, or by name (letter case aside); a position or name
    // that does not exist raises error 3265.
    Field Fields(int position);
    Field Fields(const QString &name);
    int columnIndex(const QString &name) const; // -1 when unknown
    QString columnName(int column) const;
    FieldType columnType(int column) const;

    // For views over the rows seen (a grid): a value, or the stored size of a
    // binary value, at a place (0-based) without moving the current row.
    QVariant valueAt(int row, int column) const;
    qint64 sizeAt(int row, int column) const;
    // 0-based place of the current row, -1 at BOF, EOF or with no rows.
    int currentIndex() const;

signals:
    // The current row changed: its 0-based place, or -1.
    void currentChanged(int row);
    // The rows seen changed as a whole: opening, filter, order, requery,
    // an added or deleted row.
    void rowsReset();
    // One row seen was rewritten in place.
    void rowChanged(int row);
    // A slice read: the rows at these places (0-based, last included) are
    // about to be added at the end of the rows seen, and have been added.
    void rowsAboutToBeRead(int first, int last);
    void rowsRead(int first, int last);

private:
    friend class Field;
    friend class Connection;
    void connectionClosing();
    void transactionEnded(bool rolledBack);
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace dao
