#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace dao {
class Recordset;
}

namespace browse {

// The grid's view of a record set: its rows as they are seen (in the filter
// and order in force), its columns in table order, headed by their names.
// The model holds no rows of its own: every cell is read from the record
// set's snapshot when the view asks for it, so a list of many thousands of
// rows costs nothing more than the record set itself. A picture column shows
// photoText() for a row that has one and nothing for a row that has none; its
// bytes are never read.
//
// The model follows the record set: a filter, an order, a requery, an added
// or deleted row reset it, a row rewritten in place changes that row, and a
// slice of a read in slices adds its rows at the end. The record set is not
// owned; when it goes, the model is empty. Read-only.
class RecordsetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordsetModel(QObject *parent = nullptr);
    explicit RecordsetModel(dao::Recordset *recordset, QObject *parent = nullptr);
    ~RecordsetModel() override;

    // Shows another record set (or none); the model is reset.
    void setRecordset(dao::Recordset *recordset);
    dao::Recordset *recordset() const;

    // The rows the model holds once the record set has read them all: the
    // rows it holds now, and those of a read in slices still to come.
    int expectedRowCount() const;

    // What a picture column shows for a row that has a picture.
    static QString photoText();

    // The text of one cell as the grid shows it: texts as they stand,
    // numbers and amounts as the user's locale writes them, null empty.
    QString displayText(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column's name; vertical: the row's number from 1.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool holds(const QModelIndex &index) const;
    void recordsetReset();
    void recordsetRowChanged(int row);
    void recordsetRowsAboutToBeRead(int first, int last);
    void recordsetRowsRead();
    void recordsetDestroyed();

    QPointer<dao::Recordset> m_recordset;
};

} // namespace browse
