#include "browse/ListGrid.h"

namespace browse {

ListGrid::ListGrid(QWidget *parent)
    : QTableView(parent)
{}

void ListGrid::setReadRest(std::function<void()> readRest)
{
    m_readRest = std::move(readRest);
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
