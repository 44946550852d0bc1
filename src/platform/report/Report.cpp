/*
 * Fills a layout from the rows of a record set, paginates it for a paper and draws its pages in
 * twips. Filling reads everything once into a shared Data: the controls of each band with their
 * fonts and measures, and the text of every detail field of every row in one pool. A Report is
 * that Data plus a paper and its pages. withPaper copies the Report, sharing the Data, and
 * paginates afresh. pageItems turns one page into placed and fitted texts and rectangles;
 * paintPage draws them, render sets the scale and drives a printer or PDF writer page by page, and
 * writePdf wraps that for a device or a whole file.
 */
#include "Report.h"

#include "TextFit.h"

#include "platform/dao/Currency.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Today.h"
#include "platform/files/FileErrors.h"
#include "platform/files/WholeFile.h"

#include <QIODevice>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

// Used by paperTwips and writePdf to convert between millimetres and twips: A4's 210 × 297 mm
// become 11906 × 16838 twips after rounding.
constexpr double MillimetresPerInch = 25.4;
constexpr double TwipsPerInch = 1440.0;

// The order of placing controls and the index into Data::bands; BandCount sizes that array. It is
// not the order of drawing, where the page footer comes last.
enum Band { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter, BandCount };

const Section &section(const Layout &layout, int band)
{
    // Any value other than the first four, BandCount included, falls to the report footer.
    switch (band) {
    case ReportHeader: return layout.reportHeader;
    case PageHeader: return layout.pageHeader;
    case Detail: return layout.detail;
    case PageFooter: return layout.pageFooter;
    default: return layout.reportFooter;
    }
}

// A report footer without controls prints nothing and takes no room.
int reportFooterHeight(const Layout &layout)
{
    return layout.reportFooter.controls.isEmpty() ? 0 : layout.reportFooter.height;
}

// A value of the record set as a printed field shows it: texts as they
// stand, numbers and amounts as the locale writes them, nothing for a null
// or a picture.
QString valueText(const QVariant &value, dao::FieldType type)
{
    // An invalid variant (a null) and a binary column both print as empty text.
    if (!value.isValid() || type == dao::FieldType::Binary)
        return QString();
    if (value.metaType() == QMetaType::fromType<dao::Currency>())
        return value.value<dao::Currency>().toString();
    // Up to 15 significant digits, with the locale's decimal sign.
    if (value.typeId() == QMetaType::Double)
        return QLocale().toString(value.toDouble(), 'g', 15);
    return value.toString();
}

} // namespace

QPageSize localePaper(const QLocale &locale)
{
    // Only the US imperial system gets Letter; the UK's imperial variant and the metric system get
    // A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QSize paperTwips(const QPageSize &paper)
{
    const QSizeF millimetres = paper.size(QPageSize::Millimeter);
    return QSize(int(std::lround(millimetres.width() / MillimetresPerInch * TwipsPerInch)),
                 int(std::lround(millimetres.height() / MillimetresPerInch * TwipsPerInch)));
}

// Example: top and bottom margins 1440, page header and footer 500, detail 300, no report header,
// paper 16838. The limit is 16838 − 1440 − 500 = 14898, the first band starts at 1940, and (14898
// − 1940) / 300 leaves room for 43 rows.
std::vector<Page> paginate(const Layout &layout, int paperHeight, int rows)
{
    // Every band ends at or above the top of the page footer.
    const int limit = paperHeight - layout.bottomMargin - layout.pageFooter.height;
    const int footer = reportFooterHeight(layout);
    std::vector<Page> pages;
    int row = 0;
    bool footerPlaced = footer == 0;
    // A do-while, so that even zero rows with no report footer give one page, carrying the report
    // header and the page bands.
    do {
        Page page{row, 0, pages.empty(), false};
        int y = layout.topMargin + (page.reportHeader ? layout.reportHeader.height : 0) + layout.pageHeader.height;
        // The rowCount == 0 clause puts a band that is too high on an empty page all the same;
        // without it the loop would never advance and never end.
        while (row < rows && (y + layout.detail.height <= limit || page.rowCount == 0)) {
            y += layout.detail.height;
            ++page.rowCount;
            ++row;
        }
        // The footer goes on the page that holds the last row if it still fits there; otherwise
        // the loop makes one more page with no rows, where rowCount == 0 forces it in.
        if (row == rows && !footerPlaced && (y + footer <= limit || page.rowCount == 0)) {
            page.reportFooter = true;
            footerPlaced = true;
        }
        pages.push_back(page);
    } while (row < rows || !footerPlaced);
    return pages;
}

// What the filling holds: the layout, its controls made ready for drawing,
// and the text of every field of every row in one pool.
struct Report::Data
{
    // control points into Data::layout. It stays valid because the layout is never changed after
    // place and Data is kept alive by every Report that shares it.
    struct Placed
    {
        const Control *control;
        QFont font;
        int measure;  // into measures
        int field;    // a detail field's place in the rows, else -1
        bool tooHigh; // the font's line is higher than the box
    };

    Layout layout;
    std::array<std::vector<Placed>, BandCount> bands;
    QStringList fieldColumns;
    QString pool;
    // Example with two fields: rows ("ab", "c") and ("", "def") give the pool "abcdef" and ends
    // [2, 3, 3, 6]. cell(1, 1) is index 3, which begins at ends[2] = 3 with length 3, so it reads
    // "def".
    std::vector<qsizetype> ends; // cell i is pool[ends[i - 1], ends[i])
    int rows = 0;
    QString date;
    // Mutable because TextFit::fit caches character widths while the const pageItems calls it.
    mutable std::vector<TextFit> measures;

    // Readies the controls of every band; the detail's fields are numbered
    // in the order of its controls.
    void place()
    {
        // Equal styles share one TextFit, found by comparison. measures[i] belongs to styles[i],
        // so the index found in styles is the control's measure.
        std::vector<TextStyle> styles;
        for (int band = 0; band < BandCount; ++band) {
            for (const Control &control : section(layout, band).controls) {
                const TextStyle style = control.font.value_or(layout.font);
                auto known = std::find(styles.begin(), styles.end(), style);
                if (known == styles.end()) {
                    styles.push_back(style);
                    measures.emplace_back(TextFit::fontOf(style));
                    known = styles.end() - 1;
                }
                const int measure = int(known - styles.begin());
                int field = -1;
                // Only fields of the detail band get numbers; fields in other bands keep −1 and
                // print nothing.
                if (band == Detail && control.kind == ControlKind::Field) {
                    field = int(fieldColumns.size());
                    fieldColumns << control.text;
                }
                const TextFit &fit = measures[measure];
                bands[band].push_back(
                    {&control, fit.font(), measure, field, fit.lineHeight() > control.place.height()});
            }
        }
    }

    void read(const dao::Recordset &rs)
    {
        std::vector<int> columns;
        // Every column is looked up before any row is read, so a missing column throws before any
        // text is read.
        for (const QString &name : std::as_const(fieldColumns)) {
            const int column = rs.columnIndex(name);
            if (column < 0)
                throw dao::DaoError(dao::ErrorNumber::ItemNotFound,
                                    QStringLiteral("Het veld '%1' bestaat niet in deze lijst.").arg(name));
            columns.push_back(column);
        }
        // A closed record set counts as zero rows.
        rows = rs.isOpen() ? rs.RecordCount() : 0;
        ends.reserve(size_t(rows) * columns.size());
        for (int row = 0; row < rows; ++row) {
            for (const int column : columns) {
                // Row by row, field by field: the same row-major order cell indexes by.
                pool += valueText(rs.valueAt(row, column), rs.columnType(column));
                ends.push_back(pool.size());
            }
        }
        // Gives back the capacity left over from growing the pool.
        pool.squeeze();
    }

    QStringView cell(int row, int field) const
    {
        const size_t index = size_t(row) * size_t(fieldColumns.size()) + size_t(field);
        const qsizetype begin = index == 0 ? 0 : ends[index - 1];
        return QStringView(pool).mid(begin, ends[index] - begin);
    }
};

// The members are set up in the order they are declared, so d and m_paper are ready when the empty
// layout is paginated into its single page.
Report::Report()
    : d(std::make_shared<Data>())
    , m_paper(paperTwips(localePaper(QLocale())))
    , m_pages(paginate(d->layout, m_paper.height(), 0))
{}

Report::~Report() = default;
Report::Report(const Report &) = default;
Report &Report::operator=(const Report &) = default;

Report Report::fill(const Layout &layout, const dao::Recordset &rows)
{
    auto data = std::make_shared<Data>();
    data->layout = layout;
    // place must come first: read looks up the columns named in fieldColumns, which place
    // collects.
    data->place();
    data->read(rows);
    const QLocale locale;
    data->date = locale.toString(dao::today(), QLocale::LongFormat);

    Report report;
    report.d = std::move(data);
    // The filling itself was paginated for zero rows; withPaper paginates it for its rows on the
    // locale's paper.
    return report.withPaper(paperTwips(localePaper(locale)));
}

const Layout &Report::layout() const
{
    return d->layout;
}

int Report::rowCount() const
{
    return d->rows;
}

QStringView Report::value(int row, int field) const
{
    return d->cell(row, field);
}

QString Report::dateText() const
{
    return d->date;
}

QSize Report::paper() const
{
    return m_paper;
}

Report Report::withPaper(const QSize &paperTwips) const
{
    // The copy shares d, so only the paper and the pages differ.
    Report report(*this);
    report.m_paper = paperTwips;
    report.m_pages = paginate(d->layout, paperTwips.height(), d->rows);
    return report;
}

int Report::pageCount() const
{
    return int(m_pages.size());
}

const std::vector<Page> &Report::pages() const
{
    return m_pages;
}

QList<PageItem> Report::pageItems(int pageNumber) const
{
    QList<PageItem> items;
    // A page outside 1 to pageCount gives an empty list.
    if (pageNumber < 1 || pageNumber > pageCount())
        return items;
    const Page &page = m_pages[size_t(pageNumber - 1)];
    const Layout &layout = d->layout;

    auto addBand = [&](int band, int top, int row) {
        for (const Data::Placed &placed : d->bands[band]) {
            const Control &control = *placed.control;
            PageItem item;
            item.box = control.place.translated(layout.leftMargin, top);
            item.control = &control;
            item.font = placed.font;
            item.alignment = control.alignment;
            item.clipped = placed.tooHigh;
            QString text;
            switch (control.kind) {
            case ControlKind::Label: text = control.text; break;
            case ControlKind::Field:
                // Only detail bands pass a row of 0 or more, and only detail fields have a number.
                text = row >= 0 && placed.field >= 0 ? value(row, placed.field).toString() : QString();
                break;
            case ControlKind::Date: text = d->date; break;
            case ControlKind::PageNumber: text = QString::number(pageNumber); break;
            case ControlKind::PageCount: text = QString::number(pageCount()); break;
            case ControlKind::Rectangle: break;
            }
            if (!text.isEmpty()) {
                const TextFit::Fitted fitted = d->measures[size_t(placed.measure)].fit(text, control.place.width());
                item.text = fitted.text;
                // A cut text is aligned left so that its start shows, whatever the control's own
                // alignment.
                if (fitted.cut)
                    item.alignment = Qt::AlignLeft;
            }
            items.append(item);
        }
    };

    int y = layout.topMargin;
    if (page.reportHeader) {
        addBand(ReportHeader, y, -1);
        y += layout.reportHeader.height;
    }
    addBand(PageHeader, y, -1);
    y += layout.pageHeader.height;
    for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row) {
        addBand(Detail, y, row);
        y += layout.detail.height;
    }
    if (page.reportFooter)
        addBand(ReportFooter, y, -1);
    // The page footer is anchored above the bottom margin, not after the last band, and is added
    // last on every page.
    addBand(PageFooter, m_paper.height() - layout.bottomMargin - layout.pageFooter.height, -1);
    return items;
}

void Report::paintPage(QPainter &painter, int page) const
{
    const QList<PageItem> items = pageItems(page);
    // Points into items, which outlives the loop, so the font is set only when it differs from the
    // last one set.
    const QFont *current = nullptr;
    for (const PageItem &item : items) {
        const Control &control = *item.control;
        if (control.kind == ControlKind::Rectangle) {
            // A rectangle is a fill in the control's colour and never carries text.
            painter.fillRect(item.box, control.colour);
            continue;
        }
        if (control.background.isValid())
            painter.fillRect(item.box, control.background);
        if (item.text.isEmpty())
            continue;
        if (!current || *current != item.font) {
            painter.setFont(item.font);
            current = &item.font;
        }
        painter.setPen(control.colour);
        // Only a box lower than the font's line is clipped; otherwise TextDontClip lets glyphs
        // overhang the box rather than be cut.
        if (item.clipped) {
            painter.save();
            painter.setClipRect(item.box, Qt::IntersectClip);
        }
        painter.drawText(QRectF(item.box), int(item.alignment | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                         item.text);
        if (item.clipped)
            painter.restore();
    }
}

bool Report::render(QPagedPaintDevice &device, int first, int last) const
{
    // After clamping, a range with first > last draws no page but still begins and ends the
    // painter.
    first = std::max(first, 1);
    last = std::min(last, pageCount());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One painter unit becomes one twip: at 300 dpi the scale is 300 / 1440, about 0.208.
    painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
    for (int page = first; page <= last; ++page) {
        // newPage comes between pages, never before the first; if it fails, the painter is ended
        // before returning false.
        if (page > first && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, page);
    }
    return painter.end();
}

bool Report::writePdf(QIODevice &device) const
{
    QPdfWriter writer(&device);
    const QSizeF millimetres(m_paper.width() * MillimetresPerInch / TwipsPerInch,
                             m_paper.height() * MillimetresPerInch / TwipsPerInch);
    // FuzzyMatch gives the size of a standard paper when the twips round back to about that size.
    const QPageSize size(millimetres, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // Zero margins put the paper's origin at its corner, so the layout's own margins alone place
    // every band.
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(d->layout.caption.trimmed());
    writer.setCreator(QStringLiteral("Brosvelde"));
    return render(writer, 1, pageCount());
}

void Report::writePdf(const QString &fileName) const
{
    // A failure to draw is thrown as a file access error inside the write, so it takes the same
    // path as a failure to write the file.
    files::writeWhole(fileName, files::Target::Chosen, [&](QIODevice &device) {
        if (!writePdf(device))
            throw files::fileAccessError(fileName, QStringLiteral("de pagina's konden niet getekend worden"));
    });
}

} // namespace report
