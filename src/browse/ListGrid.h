#pragma once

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
class ListGrid : public QTableView
{
    Q_OBJECT

public:
    explicit ListGrid(QWidget *parent = nullptr);

    // Reads the rest of the rows into the model (nothing when all are read).
    void setReadRest(std::function<void()> readRest);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // Whether the move, which the view would end on target over the rows it
    // holds now, might end elsewhere over more rows.
    bool mayPassTheRowsHeld(CursorAction action, Qt::KeyboardModifiers modifiers, const QModelIndex &target) const;

    std::function<void()> m_readRest;
};

} // namespace browse
