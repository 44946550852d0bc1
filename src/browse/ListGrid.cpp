#include "browse/ListGrid.h"

#include "browse/RecordsetModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <utility>

namespace browse {

namespace {

// The grid's row headers, which number the rows from 1. They are as wide
// as the widest number: that of the rows the list holds once it has read
// them all, so that they keep their width from the first slice of a read to
// the last and the cells do not move. They are measured again only as that
// count gains or loses a digit (a table view asks for their size at every
// layout, which a read in slices makes many).
class RowNumbers : public QHeaderView
{
public:
    explicit RowNumbers(QWidget *parent)
        : QHeaderView(Qt::Vertical, parent)
    {}

    QSize sizeHint() const override
    {
        const int rows = std::max(count(), rowsOnceRead());
        const qsizetype digits = rows > 0 ? QString::number(rows).size() : 0;
        if (!m_sizeHint.isValid() || digits != m_digits) {
            m_sizeHint = QHeaderView::sizeHint();
            if (digits > 0)
                m_sizeHint = m_sizeHint.expandedTo(numberSize(digits));
            m_digits = digits;
        }
        return m_sizeHint;
    }

    void setModel(QAbstractItemModel *model) override
    {
        m_sizeHint = QSize();
        QHeaderView::setModel(model);
    }

    void reset() override
    {
        m_sizeHint = QSize();
        QHeaderView::reset();
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_sizeHint = QSize();
        return QHeaderView::event(event);
    }

private:
    int rowsOnceRead() const
    {
        const auto *list = qobject_cast<const RecordsetModel *>(model());
        return list ? list->expectedRowCount() : 0;
    }

    // A row header showing a number of that many digits, measured as a
    // header measures its sections: in the bold face of its font, whose
    // digits are as wide as each other.
    QSize numberSize(qsizetype digits) const
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        QFont bold = font();
        bold.setBold(true);
        option.fontMetrics = QFontMetrics(bold);
        option.text = QString(digits, QLatin1Char('0'));
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }

    mutable QSize m_sizeHint;
    mutable qsizetype m_digits = 0;
};

} // namespace

ListGrid::ListGrid(QWidget *parent)
    : QTableView(parent)
{
    setVerticalHeader(new RowNumbers(this));
}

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
    // Rows out of view: the scroll bar takes in the new length, and the
    // cells in view stay as they are painted.
    if (change == Change::RowsOutOfView)
        updateGeometries();
    else
        QTableView::doItemsLayout();
}

void ListGrid::rowsInserted(const QModelIndex &parent, int start, int end)
{
    noteChange(!parent.isValid() && isOutOfView(start) ? Change::RowsOutOfView : Change::Other);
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

bool ListGrid::isOutOfView(int row) const
{
    // A grid that is not shown paints the whole of itself when it shows.
    return !viewport()->isVisible() || rowViewportPosition(row) >= viewport()->height();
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
