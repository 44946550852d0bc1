// The banded-report engine: pagination from the band heights, what each page
// shows, the filling from a record set as it stands, texts cut to their
// boxes, the date and the paper of the locale, and the drawing at the
// layout's places on any device.

#include "ReportFixture.h"

#include "platform/report/Report.h"
#include "support/PdfText.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using report::Control;
using report::Layout;
using report::Page;
using report::Report;
using reporttest::smallLayout;
using testsupport::daoErrorOf;
using testsupport::guarded;
using testsupport::numberedItems;
using testsupport::Row;

namespace {

// On paper 1350 high the small layout's bands must end by 1100: five rows
// of 100 on the first page (from 600), eight on the others (from 300).
constexpr int PaperHeight = 1350;
// The width is the small layout's 3000 plus margins of 100 on each side: 100 + 3000 + 100 = 3200.
const QSize Paper(3200, PaperHeight);

// Pages written as "first+count", with H for the report header and F for
// the report footer: "0+5H,5+8,13+1F".
QString pagesText(const std::vector<Page> &pages)
{
    QStringList parts;
    for (const Page &page : pages)
        parts << QStringLiteral("%1+%2%3%4")
                     .arg(page.firstRow)
                     .arg(page.rowCount)
                     .arg(page.reportHeader ? QStringLiteral("H") : QString())
                     .arg(page.reportFooter ? QStringLiteral("F") : QString());
    return parts.join(QLatin1Char(','));
}

// Rectangles and any other items without text drop out; the rest keep their order.
QStringList texts(const QList<report::PageItem> &items)
{
    QStringList result;
    for (const report::PageItem &item : items)
        if (!item.text.isEmpty())
            result << item.text;
    return result;
}

// The page items that stand in a section's place: their top at that height.
QList<report::PageItem> itemsAt(const QList<report::PageItem> &items, int top)
{
    QList<report::PageItem> found;
    for (const report::PageItem &item : items)
        if (item.box.top() == top)
            found << item;
    return found;
}

// The box of the inked pixels of an image, white being no ink.
QRect inkBox(const QImage &image, const QRect &within)
{
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// An image of the whole paper at the given scale, e.g. 0.1 gives 320 by 135 pixels for Paper. The
// painter is scaled so that the report paints in twips.
QImage paintedPage(const Report &report, int page, double pixelsPerTwip)
{
    QImage image(int(report.paper().width() * pixelsPerTwip), int(report.paper().height() * pixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    report.paintPage(painter, page);
    return image;
}

} // namespace

// Each test gets a fresh catalogue and fills in only the rows it needs.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagination_data();
    void pagination();
    void pages_headersFootersAndRowsInTheirPlaces();
    void fill_takesTheRowsAsTheyStandAndReadsThemOnce();
    void fill_unknownColumnAndNulls();
    void fit_cutsATextToItsBoxOnOneLine_data();
    void fit_cutsATextToItsBoxOnOneLine();
    void paint_drawsAtTheTwipsPlacesWhateverTheResolution();
    void dateAndPaperComeFromTheLocale_data();
    void dateAndPaperComeFromTheLocale();
    void pdf_everyPageWithItsFooter();

private:
    QString fillBooks(const QList<Row> &rows) { return m_books->fill(rows); }
    dao::Recordset &openBooks() { return m_books->open(); }

    std::unique_ptr<reporttest::BooksCatalogue> m_books;
};

void TestReport::init()
{
    m_books = std::make_unique<reporttest::BooksCatalogue>();
    QVERIFY2(m_books->isValid(), qPrintable(m_books->error()));
}

void TestReport::cleanup()
{
    m_books.reset();
}

void TestReport::pagination_data()
{
    QTest::addColumn<int>("rows");
    // With a height of 0, the layout keeps its report footer of 500 with no controls.
    QTest::addColumn<int>("reportFooterHeight"); // 0: a footer without controls
    QTest::addColumn<int>("detailHeight");
    QTest::addColumn<QString>("pages");

    QTest::newRow("no rows: one page with the headers") << 0 << 0 << 100 << "0+0H";
    QTest::newRow("the first page full") << 5 << 0 << 100 << "0+5H";
    // The sixth row would end at 1200, past the bands' limit of 1100.
    QTest::newRow("the sixth row moves on") << 6 << 0 << 100 << "0+5H,5+1";
    QTest::newRow("later pages hold more") << 13 << 0 << 100 << "0+5H,5+8";
    // The 14th row follows 5 + 8 = 13 rows and so opens a third page.
    QTest::newRow("and break as the first") << 14 << 0 << 100 << "0+5H,5+8,13+1";
    // Three rows end at 900, and the footer of 200 ends at exactly 1100, so it fits.
    QTest::newRow("a report footer that fits") << 3 << 200 << 100 << "0+3HF";
    // Four rows end at 1000, and a footer of 200 would end at 1200, so the footer takes a page of
    // its own with no rows.
    QTest::newRow("a report footer that does not") << 4 << 200 << 100 << "0+4H,4+0F";
    QTest::newRow("an empty report footer takes no room") << 5 << 0 << 100 << "0+5H";
    QTest::newRow("a report footer on an empty list") << 0 << 200 << 100 << "0+0HF";
    // A band of 2000 exceeds the 500 of room on the first page, yet each page still takes one row,
    // so the list moves on.
    QTest::newRow("a band higher than a page takes one") << 2 << 0 << 2000 << "0+1H,1+1";
}

void TestReport::pagination()
{
    QFETCH(int, rows);
    QFETCH(int, reportFooterHeight);
    QFETCH(int, detailHeight);
    QFETCH(QString, pages);

    Layout layout = smallLayout(detailHeight);
    if (reportFooterHeight > 0)
        layout.reportFooter = {reportFooterHeight, {Control::label(QRect(0, 0, 500, 100), QStringLiteral("EINDE"))}};
    // paginate needs only the layout, the paper height and the row count, with no record set.
    QCOMPARE(pagesText(report::paginate(layout, PaperHeight, rows)), pages);
}

void TestReport::pages_headersFootersAndRowsInTheirPlaces()
{
    QCOMPARE(fillBooks(numberedItems(14)), QString());
    guarded([&] {
        dao::Recordset &rs = openBooks();
        const Report filled = Report::fill(smallLayout(), rs).withPaper(Paper);
        // Fourteen rows give the pages 5, 8 and 1.
        QCOMPARE(filled.pageCount(), 3);

        int nextNumber = 1;
        for (int page = 1; page <= 3; ++page) {
            const QList<report::PageItem> items = filled.pageItems(page);
            const QStringList shown = texts(items);
            QCOMPARE(shown.contains(QStringLiteral("KOP")), page == 1);
            // The page header at the top of every page, under the report header on the first.
            const int headerTop = page == 1 ? 400 : 100;
            QCOMPARE(texts(itemsAt(items, headerTop)), QStringList{QStringLiteral("Nummer")});
            // The page header starts at the left margin of 100.
            QCOMPARE(itemsAt(items, headerTop).constFirst().box.left(), 100);
            // The footer at the bottom of every page, above the bottom margin.
            QCOMPARE(
                texts(itemsAt(items, PaperHeight - 100 - 150)),
                (QStringList{QStringLiteral("blz."), QString::number(page), QStringLiteral("/"), QStringLiteral("3")}));
            // The rows in order, one band under the other from the page header
            // down, and nothing else between the headers and the footer.
            QStringList expected;
            QStringList shownRows;
            // Walks each 100-high place from under the page header down to the footer at 1100. A
            // row is expected only where a whole band fits and rows remain, so the empty places on
            // the last page expect nothing.
            for (int top = headerTop + 200; top < PaperHeight - 100 - 150; top += 100) {
                shownRows << texts(itemsAt(items, top));
                if (top + 100 <= PaperHeight - 100 - 150 && nextNumber <= 14) {
                    expected << QString::number(nextNumber) << QStringLiteral("Titel %1").arg(nextNumber);
                    ++nextNumber;
                }
            }
            QCOMPARE(shownRows, expected);
        }
        // 15 means each of the 14 rows was shown exactly once.
        QCOMPARE(nextNumber, 15);
        // Pages outside 1 to 3 give no items.
        QVERIFY(filled.pageItems(0).isEmpty());
        QVERIFY(filled.pageItems(4).isEmpty());
    });
}

void TestReport::fill_takesTheRowsAsTheyStandAndReadsThemOnce()
{
    QList<Row> rows;
    // Mixed case, to see how the sort orders the titles.
    const char *titles[] = {"Zee", "appel", "Bericht", "Avond", "zon"};
    for (int i = 0; i < 5; ++i)
        rows << Row{{QStringLiteral("Nummer"), QString::number(i + 1)},
                    {QStringLiteral("Titel"), QString::fromUtf8(titles[i])}};
    QCOMPARE(fillBooks(rows), QString());
    guarded([&] {
        dao::Recordset &rs = openBooks();
        // The filter keeps the three titles with an "e" and drops "Avond" and "zon". In descending
        // order without regard to case they become Zee, Bericht, appel.
        rs.setSort(QStringLiteral("[Titel] Desc"));
        rs.setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("e")));
        // The record set stands on a later row, yet the report starts from the first row, and the
        // position is left at 2.
        rs.setAbsolutePosition(2);

        const Report filled = Report::fill(smallLayout(), rs);
        QCOMPARE(filled.rowCount(), 3);
        QStringList titlesPrinted;
        for (int row = 0; row < filled.rowCount(); ++row)
            titlesPrinted << filled.value(row, 1).toString();
        QCOMPARE(titlesPrinted,
                 (QStringList{QStringLiteral("Zee"), QStringLiteral("Bericht"), QStringLiteral("appel")}));
        QCOMPARE(rs.AbsolutePosition(), 2);

        // What the record set does afterwards changes nothing of the report.
        rs.clearFilter();
        rs.setSort(QString());
        rs.Requery();
        QCOMPARE(filled.rowCount(), 3);
        QCOMPARE(filled.value(0, 1).toString(), QStringLiteral("Zee"));
    });
}

void TestReport::fill_unknownColumnAndNulls()
{
    // The title is null.
    QCOMPARE(fillBooks({Row{{QStringLiteral("Nummer"), QStringLiteral("7")}, {QStringLiteral("Titel"), QVariant()}}}),
             QString());
    guarded([&] {
        dao::Recordset &rs = openBooks();
        const Report filled = Report::fill(smallLayout(), rs).withPaper(Paper);
        QCOMPARE(filled.value(0, 0).toString(), QStringLiteral("7"));
        QCOMPARE(filled.value(0, 1).toString(), QString());
        // At the details' top of 600 only "7" shows, because the empty text of the null title
        // drops out.
        QCOMPARE(texts(itemsAt(filled.pageItems(1), 600)), QStringList{QStringLiteral("7")});

        Layout wrong = smallLayout();
        // A field naming a column the record set does not have makes fill throw a dao error with
        // ItemNotFound.
        wrong.detail.controls << Control::field(QRect(0, 0, 100, 100), QStringLiteral("Uitgever"));
        QCOMPARE(daoErrorOf([&] { Report::fill(wrong, rs); }), dao::ErrorNumber::ItemNotFound);
    });
}

void TestReport::fit_cutsATextToItsBoxOnOneLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("cut");

    QTest::newRow("short") << "Kort" << false;
    QTest::newRow("long") << "Een titel die te lang is voor zijn vak" << true;
    // "\n", like "\r\n" below, becomes a space, so a text with line breaks is cut only when the
    // joined line is too wide.
    QTest::newRow("two lines") << "Eerste\nTweede" << false;
    QTest::newRow("long, two lines") << "Een titel\r\ndie te lang is voor zijn vak" << true;
}

void TestReport::fit_cutsATextToItsBoxOnOneLine()
{
    QFETCH(QString, title);
    QFETCH(bool, cut);
    QCOMPARE(fillBooks({Row{{QStringLiteral("Nummer"), QStringLiteral("1")}, {QStringLiteral("Titel"), title}}}),
             QString());
    guarded([&] {
        dao::Recordset &rs = openBooks();
        const Report filled = Report::fill(smallLayout(), rs).withPaper(Paper);
        // Of the items at 600, the second is the title; the first is the number.
        const report::PageItem item = itemsAt(filled.pageItems(1), 600).at(1);
        QCOMPARE(item.box.width(), 2000);
        QVERIFY(!item.text.contains(QLatin1Char('\n')) && !item.text.contains(QLatin1Char('\r')));

        QString oneLine = title;
        oneLine.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Measured in the item's own font, as it is drawn.
        const QFontMetricsF metrics(item.font);
        QVERIFY(metrics.horizontalAdvance(item.text) <= item.box.width());
        if (cut) {
            QVERIFY(oneLine.startsWith(item.text));
            QVERIFY(item.text.size() < oneLine.size());
            // The longest start that fits: one character more does not.
            QVERIFY(metrics.horizontalAdvance(oneLine.left(item.text.size() + 1)) > item.box.width());
        } else {
            QCOMPARE(item.text, oneLine);
        }
    });
}

void TestReport::paint_drawsAtTheTwipsPlacesWhateverTheResolution()
{
    // A row of W's, far wider than the title box of 2000, so the title is cut.
    QCOMPARE(fillBooks({Row{{QStringLiteral("Nummer"), QStringLiteral("1")},
                            {QStringLiteral("Titel"), QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")}}}),
             QString());
    guarded([&] {
        Layout layout = smallLayout();
        // A font that fills the details' height, so that the ink shows where the box ends.
        layout.font.points = 4.5;
        dao::Recordset &rs = openBooks();
        const Report filled = Report::fill(layout, rs).withPaper(Paper);
        // The title control at 600 plus the left margin of 100 gives 700; the details start at 600
        // on the first page.
        const QRect titleBox(700, 600, 2000, 100); // the title field of the first row, on the paper

        // At 0.1 the box's right edge of 2699 twips falls at pixel 269, so the ink may end no
        // later than 270.
        for (const double scale : {0.1, 0.25}) {
            const QImage image = paintedPage(filled, 1, scale);
            // The strip of the first row: pixels 60 to 69 at 0.1.
            const QRect row(0, int(600 * scale), image.width(), int(100 * scale));
            const QRect ink = inkBox(image, row);
            QVERIFY2(!ink.isEmpty(), "the row drew nothing");
            // The title is cut at the end of its box, on the twips of the layout.
            QVERIFY2(ink.right() <= int(titleBox.right() * scale) + 1, qPrintable(QString::number(ink.right())));
            // The ink must reach within 250 twips of the box's end, so the title is not drawn much
            // shorter than it was cut.
            QVERIFY(ink.right() >= int((titleBox.right() - 250) * scale));
            // The number starts at the left margin.
            QVERIFY(qAbs(ink.left() - 100 * scale) <= 2);
        }
    });
}

void TestReport::dateAndPaperComeFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QSize>("paper");

    // A4 in twips; the date in the locale's long format, for the fixed today.
    QTest::newRow("nl_BE") << "nl_BE"
                           << "woensdag 16 december 2026" << QSize(11906, 16838);
    // US Letter in twips: 8.5 by 11 inches at 1440 twips an inch.
    QTest::newRow("en_US") << "en_US"
                           << "Wednesday, December 16, 2026" << QSize(12240, 15840);
}

void TestReport::dateAndPaperComeFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QSize, paper);
    // The default locale is kept so that it can be put back for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    guarded([&] {
        dao::Recordset &rs = openBooks();
        const Report filled = Report::fill(smallLayout(), rs);
        QCOMPARE(filled.dateText(), date);
        QCOMPARE(filled.paper(), paper);
        // At the top margin of 100 stands the report header: its label, then the date.
        QCOMPARE(texts(itemsAt(filled.pageItems(1), 100)), (QStringList{QStringLiteral("KOP"), date}));
    });
    QLocale::setDefault(before);
}

void TestReport::pdf_everyPageWithItsFooter()
{
    QCOMPARE(fillBooks(numberedItems(150)), QString());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lijst.pdf"));
    guarded([&] {
        dao::Recordset &rs = openBooks();
        // On A4 (16838 high) the bands end by 16588: 66 rows of 240 from 600
        // on the first page, 67 from 300 on the others.
        const Report report = Report::fill(smallLayout(240), rs);
        QCOMPARE(report.pageCount(), 3);
        report.writePdf(file);
        QCOMPARE(testsupport::pdfPageCount(file), 3);
        const QSizeF points = testsupport::pdfPageSize(file);
        // A4 in points is 595 by 842.
        QCOMPARE(qRound(points.width()), 595);
        QCOMPARE(qRound(points.height()), 842);
        for (int page = 1; page <= 3; ++page) {
            const QStringList lines = testsupport::pdfLines(file, page);
            QVERIFY2(QString(lines.constLast()).remove(QLatin1Char(' ')) == QStringLiteral("blz.%1/3").arg(page),
                     qPrintable(lines.constLast()));
            QCOMPARE(lines.constFirst().startsWith(QStringLiteral("KOP")), page == 1);
        }
        // A path in a folder that does not exist makes writePdf throw a DaoError.
        QVERIFY_THROWS_EXCEPTION(dao::DaoError, report.writePdf(dir.filePath(QStringLiteral("geen/map/lijst.pdf"))));
    });
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
