#pragma once

#include "Layout.h"

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class QIODevice;
class QLocale;
class QPagedPaintDevice;
class QPainter;

namespace dao {
class Recordset;
}

namespace report {

// The numbers of the failures of printing and writing a report, as the error
// reports of the program show them.
namespace ErrorNumber {
constexpr int PrinterFailed = 482; // the printer refused the print job
} // namespace ErrorNumber

// The paper a locale prints on unless the user chooses another: Letter where
// inches are the measure of the land, A4 everywhere else.
QPageSize localePaper(const QLocale &locale);
// The size of a paper in twips.
QSize paperTwips(const QPageSize &paper);

// One page of a report: which rows it prints, and whether it carries the
// report header (the first page) and the report footer (the last).
struct Page
{
    int firstRow = 0;
    int rowCount = 0;
    bool reportHeader = false;
    bool reportFooter = false;

    friend bool operator==(const Page &, const Page &) = default;
};

// The pages of a report of that many rows on paper of that height (twips):
// the page header and footer on every page, one detail band per row, a new
// page wherever the next band would cross into the page footer above the
// bottom margin. A page always takes at least one band, however high.
std::vector<Page> paginate(const Layout &layout, int paperHeight, int rows);

// One thing drawn on a page, at its place on the paper in twips: a filled
// rectangle, or a text as it is drawn (on one line, cut to what its box
// holds, the start of a cut text at the box's left).
struct PageItem
{
    QRect box;
    QString text;
    const Control *control = nullptr; // the look; lives as long as the report
    QFont font;                       // for a painter in twips
    Qt::Alignment alignment;
    bool clipped = false; // the font's line is higher than the box
};

// A layout filled from the rows of a record set, paginated for a paper. The
// rows are read once, when the report is filled: the record set may change
// or go afterwards. Pages are drawn only when they are asked for. A copy
// shares the rows of the report it was copied from.
class Report
{
public:
    Report();
    ~Report();
    Report(const Report &);
    Report &operator=(const Report &);

    // The layout filled from every row of the record set as it stands: within
    // its filter, in its order, without moving its current row. The date is
    // today's, in the long format of the locale, on the locale's paper. A
    // field bound to a column the record set does not have raises error 3265.
    static Report fill(const Layout &layout, const dao::Recordset &rows);

    const Layout &layout() const;
    int rowCount() const;
    // The text of the row's value for the detail band's field (in the order
    // of the band's controls), null shown empty.
    QStringView value(int row, int field) const;
    QString dateText() const;

    QSize paper() const; // twips
    // The same report paginated for another paper.
    Report withPaper(const QSize &paperTwips) const;
    int pageCount() const;
    const std::vector<Page> &pages() const;

    // What page n (from 1) shows, in the order of drawing.
    QList<PageItem> pageItems(int page) const;
    // Draws page n on a painter whose units are twips on the paper.
    void paintPage(QPainter &painter, int page) const;
    // Draws the pages first to last (from 1) on a printer or a PDF writer set
    // to the report's paper, whatever its resolution. False when the device
    // cannot be painted on.
    bool render(QPagedPaintDevice &device, int first, int last) const;
    // Writes every page as PDF to the device. False when the pages cannot be
    // drawn on it.
    bool writePdf(QIODevice &device) const;
    // Writes every page to the PDF file the user named, whole or not at all
    // (see platform/files/WholeFile.h): a file of that name stays as it was
    // unless the new one is complete. Throws dao::DaoError: 61 or 75 with
    // the file and the system's reason.
    void writePdf(const QString &fileName) const;

private:
    struct Data;
    std::shared_ptr<const Data> d;
    QSize m_paper;
    std::vector<Page> m_pages;
};

} // namespace report
