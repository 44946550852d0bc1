#pragma once

#include <QList>
#include <QMetaObject>
#include <QTableView>

#include <functional>

namespace browse {

// The list window's grid: a table view over a list that may still be
// reading its rows. A move of the cursor that could end beyond the rows
// read so far (the last row, a row or a page down from the last rows read,
// the next cell past the end of the last row read) first has the rest read,
// through the function given, and then moves over every row: it ends where
// it would had the read ended before. Moves within the rows read leave the
// read to go on as it does.
//
// While the rows come in, rows added below the ones in view change nothing
// that the grid shows but its scroll bar: the grid then lays out its scroll
// bars and headers without painting its cells again. Every other change of
// the rows paints them as a table view does. The rows are numbered in the
// row headers, as wide from the first slice of a read as the number of the
// last row to come needs.
class ListGrid : public QTableView
{
    Q_OBJECT

public:
    explicit ListGrid(QWidget *parent = nullptr);

    // Reads the rest of the rows into the model (nothing when all are read).
    void setReadRest(std::function<void()> readRest);

    void setModel(QAbstractItemModel *model) override;
    void reset() override;
    void setRootIndex(const QModelIndex &index) override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private:
    // Whether the move, which the view would end on target over the rows it
    // holds now, might end elsewhere over more rows.
    bool mayPassTheRowsHeld(CursorAction action, Qt::KeyboardModifiers modifiers, const QModelIndex &target) const;

    // What the model changed since the grid last laid out its rows: nothing,
    // only rows added out of view, or more than that.
    enum class Change { None, RowsOutOfView, Other };
    void noteChange(Change change);
    // Whether a row at that place shows nowhere in the grid as it stands:
    // below the rows in view, or anywhere while the grid is not shown.
    bool isOutOfView(int row) const;

    std::function<void()> m_readRest;
    Change m_change = Change::None;
    QList<QMetaObject::Connection> m_modelChanges;
};

} // namespace browse
