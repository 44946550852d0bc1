#pragma once

// What the report tests share: a small layout, numbered rows, and a
// catalogue of books to fill them from.

#include "platform/dao/Today.h"
#include "platform/report/Layout.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"

#include <QTest>

namespace reporttest {

using report::Control;
using testsupport::numberedItems;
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
    layout.reportHeader = {
        300, {Control::label(QRect(0, 0, 400, 200), QStringLiteral("KOP")), Control::date(QRect(400, 0, 2600, 200))}};
    layout.pageHeader = {200,
                         {Control::rectangle(QRect(0, 0, 2800, 190), QColor(238, 238, 238)),
                          Control::label(QRect(0, 0, 900, 190), QStringLiteral("Nummer"))}};
    layout.detail = {detailHeight,
                     {Control::field(QRect(0, 0, 500, 100), QStringLiteral("Nummer")),
                      Control::field(QRect(600, 0, 2000, 100), QStringLiteral("Titel"))}};
    layout.pageFooter = {150,
                         {Control::label(QRect(1500, 0, 300, 150), QStringLiteral("blz.")),
                          Control::pageNumber(QRect(1800, 0, 300, 150)).aligned(Qt::AlignRight),
                          Control::label(QRect(2100, 0, 100, 150), QStringLiteral("/")).aligned(Qt::AlignHCenter),
                          Control::pageCount(QRect(2200, 0, 300, 150))}};
    layout.reportFooter = {500, {}};
    return layout;
}

// A fresh program folder with its catalogue open, on 16 December 2026.
class BooksCatalogue
{
public:
    BooksCatalogue() { dao::fixToday(QDate(2026, 12, 16)); }
    ~BooksCatalogue() { dao::fixToday(QDate()); }

    bool isValid() const { return m_catalogue.isValid(); }
    QString error() const { return m_catalogue.error(); }

    // Writes the rows into tblBoeken; an error text, empty on success.
    QString fill(const QList<Row> &rows) { return m_catalogue.fill(QStringLiteral("tblBoeken"), rows); }

    // Every row of tblBoeken, client-side, as the list window reads it.
    dao::Recordset &open() { return m_catalogue.open(QStringLiteral("tblBoeken"), dao::CursorLocation::Client); }

private:
    testsupport::Catalogue m_catalogue;
};

} // namespace reporttest
