/*
 * Adapts a dao::Recordset to a read-only table model: it reads each cell on demand and turns the
 * record set's signals into the model's reset, change and insert notifications. setRecordset
 * connects four row signals and the record set's destruction, and the slots then keep the views in
 * step. The record set is held through a QPointer, so once it is destroyed the model reports no
 * rows and no columns.
 */
#include "browse/RecordsetModel.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Values.h"

namespace browse {

RecordsetModel::RecordsetModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

RecordsetModel::RecordsetModel(dao::Recordset *recordset, QObject *parent)
    : QAbstractTableModel(parent)
{
    setRecordset(recordset);
}

RecordsetModel::~RecordsetModel() = default;

void RecordsetModel::setRecordset(dao::Recordset *recordset)
{
    // Setting the same record set again skips a needless reset and a second set of connections.
    if (recordset == m_recordset)
        return;
    beginResetModel();
    // Cuts every connection from the old record set to this model, so its later signals no longer
    // reach these slots.
    if (m_recordset)
        disconnect(m_recordset, nullptr, this, nullptr);
    m_recordset = recordset;
    if (m_recordset) {
        connect(m_recordset, &dao::Recordset::rowsReset, this, &RecordsetModel::recordsetReset);
        connect(m_recordset, &dao::Recordset::rowChanged, this, &RecordsetModel::recordsetRowChanged);
        connect(m_recordset, &dao::Recordset::rowsAboutToBeRead, this, &RecordsetModel::recordsetRowsAboutToBeRead);
        connect(m_recordset, &dao::Recordset::rowsRead, this, &RecordsetModel::recordsetRowsRead);
        connect(m_recordset, &QObject::destroyed, this, &RecordsetModel::recordsetDestroyed);
    }
    endResetModel();
}

dao::Recordset *RecordsetModel::recordset() const
{
    return m_recordset;
}

int RecordsetModel::expectedRowCount() const
{
    return m_recordset ? m_recordset->expectedCount() : 0;
}

QString RecordsetModel::photoText()
{
    return QStringLiteral("(foto)");
}

QString RecordsetModel::displayText(int row, int column) const
{
    const dao::Recordset &rs = *m_recordset;
    // A picture column checks only the byte count: a picture with bytes shows "(foto)", and an
    // empty or absent one shows nothing.
    if (rs.columnType(column) == dao::FieldType::Binary)
        return rs.sizeAt(row, column) > 0 ? photoText() : QString();

    const QVariant value = rs.valueAt(row, column);
    // An invalid value, as for a null field, shows as an empty cell.
    return value.isValid() ? dao::valueText(value) : QString();
}

int RecordsetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_recordset)
        return 0;
    return m_recordset->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_recordset)
        return 0;
    return m_recordset->FieldCount();
}

bool RecordsetModel::holds(const QModelIndex &index) const
{
    // Rejects indexes of other models and cells past the current row or column count, so data and
    // flags never read outside the record set.
    return index.isValid() && index.model() == this && m_recordset && index.row() < m_recordset->RecordCount()
           && index.column() < m_recordset->FieldCount();
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !holds(index))
        return QVariant();
    try {
        return displayText(index.row(), index.column());
    } catch (const dao::DaoError &) {
        // A server-side row that can no longer be read (its connection has
        // closed) shows as empty rather than stopping the grid's painting.
        return QVariant();
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_recordset)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return QVariant();
        return m_recordset->columnName(section);
    }
    if (section < 0 || section >= rowCount())
        return QVariant();
    // Rows are numbered from 1: section 0 shows "1" and section 41 shows "42".
    return QString::number(section + 1);
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex &index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void RecordsetModel::recordsetReset()
{
    beginResetModel();
    endResetModel();
}

void RecordsetModel::recordsetRowChanged(int row)
{
    // A change reported for a row outside the rows the model currently holds is ignored.
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::DisplayRole});
}

void RecordsetModel::recordsetRowsAboutToBeRead(int first, int last)
{
    // Opens an insert that recordsetRowsRead closes. The two must come in pairs, and rows first to
    // last are added at the end.
    beginInsertRows(QModelIndex(), first, last);
}

void RecordsetModel::recordsetRowsRead()
{
    endInsertRows();
}

void RecordsetModel::recordsetDestroyed()
{
    // The guard is already empty: the model answers no rows from here on.
    beginResetModel();
    endResetModel();
}

} // namespace browse
