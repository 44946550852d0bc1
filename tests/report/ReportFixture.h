#pragma once

// What the report tests share: a small layout, numbered rows, and a
// catalogue of books to fill them from.

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Today.h"
#include "platform/report/Layout.h"
#include "support/DaoCheck.h"
#include "support/TestFolder.h"

#include <QTest>

#include <memory>

namespace reporttest {

using report::Control;
using testsupport::Row;

// A small layout: margins of 100, a report header of 300, a page header of
// 200, details of the given height and a page footer of 150 with
// "blz. N / M"; the report footer has no controls.
inline report::Layout smallLayout(int detailHeight = 100)
{
    report::Layout layout;
    layout.name = QStringLiteral("rptKlein");
    layout.caption = QStringLiteral("  KLEIN / LIJST");
    layout.leftMargin = layout.topMargin = layout.rightMargin = layout.bottomMargin = 100;
    layout.width = 3000;
    layout.reportHeader = {300, {Control::label(QRect(0, 0, 400, 200), QStringLiteral("KOP")),
                                 Control::date(QRect(400, 0, 2600, 200))}};
    layout.pageHeader = {200, {Control::rectangle(QRect(0, 0, 2800, 190), QColor(238, 238, 238)),
                               Control::label(QRect(0, 0, 900, 190), QStringLiteral("Nummer"))}};
    layout.detail = {detailHeight, {Control::field(QRect(0, 0, 500, 100), QStringLiteral("Nummer")),
                                    Control::field(QRect(600, 0, 2000, 100), QStringLiteral("Titel"))}};
    layout.pageFooter = {150, {Control::label(QRect(1500, 0, 300, 150), QStringLiteral("blz.")),
                               Control::pageNumber(QRect(1800, 0, 300, 150)).aligned(Qt::AlignRight),
                               Control::label(QRect(2100, 0, 100, 150), QStringLiteral("/")).aligned(Qt::AlignHCenter),
                               Control::pageCount(QRect(2200, 0, 300, 150))}};
    layout.reportFooter = {500, {}};
    return layout;
}

// Items 1 to count titled "Titel 1" ... .
inline QList<Row> numberedItems(int count)
{
    QList<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows << Row{{QStringLiteral("Nummer"), QString::number(i)},
                    {QStringLiteral("Titel"), QStringLiteral("Titel %1").arg(i)}};
    return rows;
}

// A fresh program folder with its catalogue open, on 16 December 2026.
class BooksCatalogue
{
public:
    BooksCatalogue()
    {
        dao::fixToday(QDate(2026, 12, 16));
        if (m_folder.isValid())
            m_connection.Open(m_folder.catalogueFile());
    }
    ~BooksCatalogue() { dao::fixToday(QDate()); }

    bool isValid() const { return m_folder.isValid() && m_connection.state() == dao::Connection::StateOpen; }

    // Writes the rows into tblBoeken; false (after a warning) when it fails.
    bool fill(const QList<Row> &rows)
    {
        const QString error = testsupport::fillTable(m_folder.catalogueFile(), QStringLiteral("tblBoeken"), rows);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return error.isEmpty();
    }

    // Every row of tblBoeken, client-side, as the list window reads it.
    std::unique_ptr<dao::Recordset> open()
    {
        auto rs = std::make_unique<dao::Recordset>();
        rs->setCursorLocation(dao::CursorLocation::Client);
        rs->Open(dao::Query::table(QStringLiteral("tblBoeken")), m_connection);
        return rs;
    }

private:
    testsupport::TestFolder m_folder;
    dao::Connection m_connection;
};

} // namespace reporttest
