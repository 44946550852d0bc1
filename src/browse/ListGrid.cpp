#include "browse/ListGrid.h"

namespace browse {

ListGrid::ListGrid(QWidget *parent)
    : QTableView(parent)
{}

void ListGrid::setReadRest(std::function<void()> readRest)
{
    m_readRest = std::move(readRest);
}

void ListGrid::setModel(QAbstractItemModel *model)
{
    if (model == this->model())
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_modelChanges))
        disconnect(connection);
    m_modelChanges.clear();
    noteChange(Change::Other);
    QTableView::setModel(model);
    if (!model)
        return;
    // The changes of the model's rows and columns that a table view lays out
    // anew and that reach no function of the view's own.
    const auto other = [this] { noteChange(Change::Other); };
    m_modelChanges = {
        connect(model, &QAbstractItemModel::layoutChanged, this, other),
        connect(model, &QAbstractItemModel::rowsMoved, this, other),
        connect(model, &QAbstractItemModel::columnsInserted, this, other),
        connect(model, &QAbstractItemModel::columnsRemoved, this, other),
        connect(model, &QAbstractItemModel::columnsMoved, this, other),
    };
}

void ListGrid::reset()
{
    noteChange(Change::Other);
    QTableView::reset();
}

void ListGrid::setRootIndex(const QModelIndex &index)
{
    noteChange(Change::Other);
    QTableView::setRootIndex(index);
}

void ListGrid::doItemsLayout()
{
    const Change change = m_change;
    m_change = Change::None;
    // Rows below the ones in view: the scroll bar takes in the new length,
    // and the cells in view stay as they are painted.
    if (change == Change::RowsBelowTheView)
        updateGeometries();
    else
        QTableView::doItemsLayout();
}

void ListGrid::rowsInserted(const QModelIndex &parent, int start, int end)
{
    noteChange(!parent.isValid() && isBelowTheView(start) ? Change::RowsBelowTheView : Change::Other);
    QTableView::rowsInserted(parent, start, end);
}

void ListGrid::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    noteChange(Change::Other);
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void ListGrid::noteChange(Change change)
{
    m_change = std::max(m_change, change);
}

bool ListGrid::isBelowTheView(int row) const
{
    return rowViewportPosition(row) >= viewport()->height();
}

QModelIndex ListGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!m_readRest || !model() || !mayPassTheRowsHeld(action, modifiers, target))
        return target;
    const int held = model()->rowCount();
    m_readRest();
    if (model()->rowCount() == held)
        return target;
    return QTableView::moveCursor(action, modifiers);
}

bool ListGrid::mayPassTheRowsHeld(CursorAction action, Qt::KeyboardModifiers modifiers, const QModelIndex &target) const
{
    switch (action) {
    case MoveDown:
    case MovePageDown:
    case MoveNext: break;
    case MoveEnd:
        // End alone stays on its row.
        if (modifiers & Qt::ControlModifier)
            break;
        return false;
    default: return false;
    }
    // Stopped on the last row held, or wrapped round to the top from it.
    const int last = model()->rowCount() - 1;
    return !target.isValid() || target.row() >= last || target.row() < currentIndex().row();
}

} // namespace browse
