// The three printed lists of a list window, end to end: a click on a print
// button, the preview it opens, and the PDF saved from it read back; with
// what the list window's grid shows afterwards.

#include "ListWindowFixture.h"

#include "browse/ListLayouts.h"
#include "browse/PrintedLists.h"
#include "platform/dao/Today.h"
#include "platform/report/PreviewWindow.h"
#include "support/PdfText.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace listtest;

namespace {

// Builds one catalogue row keyed by column name. Auteur comes from the number, so item("2", ...)
// gets "Auteur 2". The other columns are fixed, so a printed row reads "2 Avond Auteur 2 Roman
// Jeugd 1990 1".
Row item(const char *nummer, const char *titel, const char *status, const char *ontlener = nullptr)
{
    Row row{{QStringLiteral("Nummer"), QString::fromUtf8(nummer)},
            {QStringLiteral("Titel"), QString::fromUtf8(titel)},
            {QStringLiteral("Auteur"), QStringLiteral("Auteur %1").arg(QLatin1String(nummer))},
            {QStringLiteral("Genre"), QStringLiteral("Roman")},
            {QStringLiteral("Doelgroep"), QStringLiteral("Jeugd")},
            {QStringLiteral("Jaar"), QStringLiteral("1990")},
            {QStringLiteral("Aantal"), QStringLiteral("1")},
            {QStringLiteral("Status"), QString::fromUtf8(status)}};
    // Ontlener is set only for lent items; a null pointer leaves the column out of the row.
    if (ontlener)
        row.insert(QStringLiteral("Ontlener"), QString::fromUtf8(ontlener));
    return row;
}

// Six items, two of them lent out: one with "Uitgeleend" as its whole
// status, one with other text around it.
QList<Row> smallCatalogue()
{
    return {item("1", "Zomer", "Aanwezig"), item("2", "Avond", "Uitgeleend", "Jan Peeters"),
            item("3", "Bos", "Aanwezig"),   item("4", "Duin", "Tijdelijk Uitgeleend (school)", "Piet Janssens"),
            item("5", "Meer", "Vermist"),   item("6", "Oever", "Aanwezig")};
}

// The printed rows of a PDF: the lines that start with an item number.
QStringList printedRows(const QString &pdf, int page = 0)
{
    // Matches a line that starts with digits and a blank. That leaves out the title line, the
    // column header line "Nummer Titel ..." and the "blz." footer.
    static const QRegularExpression row(QStringLiteral("^[0-9]+ "));
    QStringList rows;
    const QStringList lines = testsupport::pdfLines(pdf, page);
    for (const QString &line : lines)
        if (row.match(line).hasMatch())
            rows << line;
    return rows;
}

// The texts that a page of a preview's report draws, blanks as they stand
// (the PDF's text runs them together).
QStringList drawnTexts(const report::PreviewWindow *preview, int page)
{
    QStringList texts;
    // Reads the report behind the preview rather than the PDF. The title keeps its inner blanks
    // here, while PDF lines must be compared with title.simplified().
    const QList<report::PageItem> items = preview->report().pageItems(page);
    for (const report::PageItem &item : items)
        texts << item.text;
    return texts;
}

QStringList numbersOf(const QStringList &rows)
{
    QStringList numbers;
    for (const QString &row : rows)
        numbers << row.section(QLatin1Char(' '), 0, 0);
    return numbers;
}

// What each category's layouts are titled and its previews captioned.
void addCategoryTexts()
{
    // One data row per category, shared by the two category-driven tests. Titles and captions
    // differ in their blanks: the Video title has three blanks after LIJST where its list caption
    // has two, and every caption starts with two. So each text is given exactly as it stands.
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("listCaption");
    QTest::addColumn<QString>("loanCaption");

    QTest::newRow("Boeken") << Categorie::Boeken << "LIJST  BOEKEN"
                            << "  LIJST  BOEKEN"
                            << "  LIJST UITGELEENDE  BOEKEN";
    QTest::newRow("CD") << Categorie::CD << "LIJST  CD's"
                        << "  LIJST  CD's"
                        << "  LIJST UITGELEENDE  CD's";
    QTest::newRow("Vinyl") << Categorie::Vinyl << "LIJST  PLATEN / TAPES"
                           << "  LIJST  PLATEN / TAPES"
                           << "  LIJST UITGELEENDE  PLATEN / TAPES";
    QTest::newRow("DVD") << Categorie::DVD << "LIJST  DVD's"
                         << "  LIJST  DVD's"
                         << "  LIJST UITGELEENDE  DVD's";
    QTest::newRow("Video") << Categorie::Video << "LIJST   VIDEO's / FILMS"
                           << "  LIJST  VIDEO's / FILMS"
                           << "  LIJST UITGELEENDE   VIDEO's / FILMS";
    QTest::newRow("Software") << Categorie::Software << "LIJST  SOFTWARE"
                              << "  LIJST  SOFTWARE"
                              << "  LIJST UITGELEENDE  SOFTWARE";
    QTest::newRow("Spellen") << Categorie::Spellen << "LIJST  SPELLEN"
                             << "  LIJST  SPELLEN"
                             << "  LIJST UITGELEENDE  SPELLEN";
    QTest::newRow("Strips") << Categorie::Strips << "LIJST  STRIPVERHALEN"
                            << "  LIJST  STRIPVERHALEN"
                            << "  LIJST UITGELEENDE  STRIPVERHALEN";
}

} // namespace

class TestPrintedLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void allItems_afterAFilter_data() { addCategoryTexts(); }
    void allItems_afterAFilter();
    void allItems_manyPages();
    void selection_afterAFilterAndASort();
    void lentItems_data() { addCategoryTexts(); }
    void lentItems();
    void noLentItems_onePageWithTheHeaders();
    void secondClick_bringsTheOpenPreviewForwardFilledAfresh();
    void failureInThePreview_isReportedAndTheListGoesOn();

private:
    // Presses a list window button, found by its object name through the fixture.
    void click(frmLijst *window, const char *button) { Fixture::button(window, QLatin1String(button))->click(); }
    // Returns the preview that browse keeps for the layout, or null when none is open; the close
    // step in the second-click test relies on that null.
    report::PreviewWindow *preview(const report::Layout &layout) const;
    // Saves the open preview of the layout as PDF; the file's path.
    QString savedPdf(const report::Layout &layout);

    Fixture m_f; // no list here opens an item
    // A new temporary folder per test holds the saved PDFs; init makes it and cleanup drops it.
    std::unique_ptr<QTemporaryDir> m_pdfs;
    // Counts saves within a test so each PDF gets its own name: lijst1.pdf, lijst2.pdf and so on.
    int m_saved = 0;
};

void TestPrintedLists::init()
{
    m_f.init();
    m_pdfs = std::make_unique<QTemporaryDir>();
    // Fixes today's date so the date printed in each header is the one the tests compare against.
    dao::fixToday(QDate(2026, 12, 16));
}

void TestPrintedLists::cleanup()
{
    // The previews too.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    m_f.cleanup();
    dao::fixToday(QDate());
    // The temporary folder goes last, after the previews that saved into it have been closed.
    m_pdfs.reset();
}

report::PreviewWindow *TestPrintedLists::preview(const report::Layout &layout) const
{
    return browse::printedListPreview(layout);
}

QString TestPrintedLists::savedPdf(const report::Layout &layout)
{
    // The counter is raised before use, so the first save of a test is lijst1.pdf.
    const QString file = m_pdfs->filePath(QStringLiteral("lijst%1.pdf").arg(++m_saved));
    report::PreviewWindow *window = preview(layout);
    // Without an open preview nothing is saved and an empty path comes back, instead of triggering
    // an action on a null window.
    if (!window)
        return QString();
    // The path is handed to the desktop before the save action is triggered, so that save takes
    // this file.
    m_f.desktop().chooseNext(file);
    // The preview must have an action with this object name; findChild gives null otherwise.
    window->findChild<QAction *>(QStringLiteral("actOpslaanPdf"))->trigger();
    return file;
}

void TestPrintedLists::allItems_afterAFilter()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, title);
    QFETCH(QString, listCaption);
    m_f.fill(categorie, smallCatalogue());
    frmLijst *window = m_f.open(categorie);
    // The sort is set first, then a filter on titles containing "o". The match ignores case:
    // Zomer, Avond, Bos and Oever pass, which is the count of 4.
    window->rsLijst()->setSort(QStringLiteral("[Titel] Asc"));
    window->rsLijst()->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("o")));
    QCOMPARE(Fixture::gridColumn(window, 0).size(), 4);

    // cmdRapport1 prints every item of the category.
    click(window, "cmdRapport1");

    const report::Layout &layout = browse::categoryListLayout(categorie);
    // The preview is looked up anew at each check; a null one stops the test here, before the
    // calls below use it.
    QVERIFY(preview(layout));
    QVERIFY(preview(layout)->isVisible());
    QCOMPARE(preview(layout)->windowTitle(), listCaption);
    QVERIFY(drawnTexts(preview(layout), 1).contains(title));
    const QString pdf = savedPdf(layout);
    // Six rows fit on one page.
    QCOMPARE(testsupport::pdfPageCount(pdf), 1);
    const QStringList lines = testsupport::pdfLines(pdf);
    // The PDF text runs blanks together, so the first line is the title with its blanks reduced,
    // followed by the date fixed in init.
    QCOMPARE(lines.constFirst(), title.simplified() + QStringLiteral(" Datum : woensdag 16 december 2026"));
    QVERIFY(lines.contains(QStringLiteral("Nummer Titel Auteur Genre Doelgroep Jaar Aantal")));
    // The footer's blanks are removed before comparing, so "blz. 1 / 1" and "blz.1/1" both pass.
    QCOMPARE(QString(lines.constLast()).remove(QLatin1Char(' ')), QStringLiteral("blz.1/1"));
    // Every row, with its columns, in the order the sort dialog left.
    QCOMPARE(printedRows(pdf),
             (QStringList{"2 Avond Auteur 2 Roman Jeugd 1990 1", "3 Bos Auteur 3 Roman Jeugd 1990 1",
                          "4 Duin Auteur 4 Roman Jeugd 1990 1", "5 Meer Auteur 5 Roman Jeugd 1990 1",
                          "6 Oever Auteur 6 Roman Jeugd 1990 1", "1 Zomer Auteur 1 Roman Jeugd 1990 1"}));
    // And the grid shows every row again.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "3", "4", "5", "6", "1"}));
    // The filter is cleared on the record set itself, not only in what the grid shows.
    QVERIFY(!window->rsLijst()->filter());
    // Neither the print nor the save raised a message.
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestPrintedLists::allItems_manyPages()
{
    QList<Row> rows;
    // 120 items with the same title, numbered 1 to 120.
    for (int i = 1; i <= 120; ++i)
        rows << item(QByteArray::number(i).constData(), "Titel", "Aanwezig");
    m_f.fill(Categorie::Boeken, rows);
    frmLijst *window = m_f.open(Categorie::Boeken);
    click(window, "cmdRapport1");
    const QString pdf = savedPdf(browse::categoryListLayout(Categorie::Boeken));

    // 52 rows under the report header on the first page of A4, 55 on the others.
    QCOMPARE(testsupport::pdfPageCount(pdf), 3);
    QStringList numbers;
    // 52 + 55 + 13 = 120, the last page holding the rest.
    const int perPage[] = {52, 55, 13};
    for (int page = 1; page <= 3; ++page) {
        const QStringList lines = testsupport::pdfLines(pdf, page);
        // Only the first page starts with the report title, its blanks reduced as in all PDF text.
        QCOMPARE(lines.constFirst().startsWith(QLatin1String("LIJST BOEKEN")), page == 1);
        QVERIFY(lines.contains(QStringLiteral("Nummer Titel Auteur Genre Doelgroep Jaar Aantal")));
        QCOMPARE(QString(lines.constLast()).remove(QLatin1Char(' ')), QStringLiteral("blz.%1/3").arg(page));
        const QStringList pageRows = printedRows(pdf, page);
        QCOMPARE(pageRows.size(), perPage[page - 1]);
        numbers << numbersOf(pageRows);
    }
    // Read across the three pages, the numbers follow the grid's order. So no row is lost, doubled
    // or moved at a page break.
    QCOMPARE(numbers, Fixture::gridColumn(window, 0));
}

void TestPrintedLists::selection_afterAFilterAndASort()
{
    m_f.fill(Categorie::DVD, smallCatalogue());
    frmLijst *window = m_f.open(Categorie::DVD);
    dao::Recordset *rs = window->rsLijst();
    rs->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("e")));
    rs->setSort(QStringLiteral("[Titel] Desc"));
    // Positions count from one, so the current row is the grid's second: item 6, Oever.
    rs->setAbsolutePosition(2);
    const QStringList grid = Fixture::gridColumn(window, 0);
    // The titles with an "e" are Zomer, Meer and Oever; the descending sort orders them 1, 6, 5.
    QCOMPARE(grid, (QStringList{"1", "6", "5"})); // Zomer, Oever, Meer
    // The panel's first field is kept, to show later that printing did not move the current row.
    const QString panel = window->findChild<QLineEdit *>(QStringLiteral("txtRecord(0)"))->text();

    // cmdRapport2 prints the current selection in the list layout.
    click(window, "cmdRapport2");

    const report::Layout &layout = browse::categoryListLayout(Categorie::DVD);
    QCOMPARE(preview(layout)->windowTitle(), QStringLiteral("  LIJST  DVD's"));
    // The printed numbers follow the grid's filtered and sorted order.
    QCOMPARE(numbersOf(printedRows(savedPdf(layout))), grid);
    // The selection is left as it was: filter, order, current row, panel.
    QCOMPARE(Fixture::gridColumn(window, 0), grid);
    QVERIFY(rs->filter());
    QCOMPARE(rs->Sort(), QStringLiteral("[Titel] Desc"));
    QCOMPARE(rs->AbsolutePosition(), 2);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("txtRecord(0)"))->text(), panel);
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestPrintedLists::lentItems()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, title);
    QFETCH(QString, listCaption);
    QFETCH(QString, loanCaption);
    m_f.fill(categorie, smallCatalogue());
    frmLijst *window = m_f.open(categorie);

    // cmdRapport3 prints the lent items in their own layout.
    click(window, "cmdRapport3");

    const report::Layout &loans = browse::loanListLayout(categorie);
    QCOMPARE(preview(loans)->windowTitle(), loanCaption);
    QVERIFY(drawnTexts(preview(loans), 1).contains(title));
    const QString pdf = savedPdf(loans);
    const QStringList lines = testsupport::pdfLines(pdf);
    QCOMPARE(lines.constFirst(), title.simplified() + QStringLiteral(" Datum : woensdag 16 december 2026"));
    // On failure, the message shows every PDF line, joined with bars.
    QVERIFY2(lines.contains(QStringLiteral("NOG UITGELEEND")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.contains(QStringLiteral("Nummer Naam lid Ontleend(e) item(s)")));
    // Items 2 and 4 are printed with their borrower and title. Item 4 is found even though
    // "Uitgeleend" is only part of its status.
    QCOMPARE(printedRows(pdf), (QStringList{"2 Jan Peeters Avond", "4 Piet Janssens Duin"}));
    QCOMPARE(QString(lines.constLast()).remove(QLatin1Char(' ')), QStringLiteral("blz.1/1"));

    // The filter stays: the grid shows the lent items, the panel the first
    // of them, and the selection prints them in the list layout.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "4"}));
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), QStringLiteral("2"));
    // txtHuidigeRecord counts from one; lblMaxRecords holds the number of rows.
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("2"));
    click(window, "cmdRapport2");
    const report::Layout &list = browse::categoryListLayout(categorie);
    QCOMPARE(preview(list)->windowTitle(), listCaption);
    QCOMPARE(numbersOf(printedRows(savedPdf(list))), (QStringList{"2", "4"}));
    // Until the list of all items clears it.
    click(window, "cmdRapport1");
    // All six rows are back once the list of all items has run.
    QCOMPARE(Fixture::gridColumn(window, 0).size(), 6);
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestPrintedLists::noLentItems_onePageWithTheHeaders()
{
    // Neither item is lent, so the loan list has no rows.
    m_f.fill(Categorie::Spellen, {item("1", "Schaak", "Aanwezig"), item("2", "Dammen", "Vermist")});
    frmLijst *window = m_f.open(Categorie::Spellen);
    click(window, "cmdRapport3");

    const QString pdf = savedPdf(browse::loanListLayout(Categorie::Spellen));
    QCOMPARE(testsupport::pdfPageCount(pdf), 1);
    const QStringList lines = testsupport::pdfLines(pdf);
    QVERIFY(lines.contains(QStringLiteral("Nummer Naam lid Ontleend(e) item(s)")));
    // The page still carries its headers but no item rows.
    QVERIFY(printedRows(pdf).isEmpty());
    QCOMPARE(QString(lines.constLast()).remove(QLatin1Char(' ')), QStringLiteral("blz.1/1"));
    QVERIFY(Fixture::gridColumn(window, 0).isEmpty());
    // With no rows, the panel's second field is empty and the counter reads 0 of 0.
    QCOMPARE(Fixture::text(window, "txtRecord(1)"), QString());
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("0"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("0"));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestPrintedLists::secondClick_bringsTheOpenPreviewForwardFilledAfresh()
{
    m_f.fill(Categorie::CD, smallCatalogue());
    frmLijst *window = m_f.open(Categorie::CD);
    const report::Layout &layout = browse::categoryListLayout(Categorie::CD);
    click(window, "cmdRapport2");
    // QPointer turns null when the preview is deleted, which the close step below checks.
    QPointer<report::PreviewWindow> first = preview(layout);
    QVERIFY(first);
    // All six items are in the report before any filter.
    QCOMPARE(first->report().rowCount(), 6);

    // The list window goes on working while the preview is open.
    Fixture::button(window, QStringLiteral("cmdNavigeren"), 3)->click();
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("txtHuidigeRecord"))->text(), QStringLiteral("6"));
    // Only Oever contains "oe".
    window->rsLijst()->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("oe")));

    click(window, "cmdRapport2");
    // The second click brings back the same window rather than a new one.
    QCOMPARE(preview(layout), first.data());
    // The window's report is refilled from the filtered selection, now one row.
    QCOMPARE(first->report().rowCount(), 1);
    QCOMPARE(numbersOf(printedRows(savedPdf(layout))), QStringList{"6"});

    // Once closed, the next click opens a new preview.
    first->close();
    // The closed preview is deleted later. Delivering the deferred deletions now lets the QPointer
    // see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // With no preview open, the lookup gives null.
    QVERIFY(!preview(layout));
    click(window, "cmdRapport2");
    QVERIFY(preview(layout));
    // The new preview is filled from the selection, still filtered to Oever.
    QCOMPARE(preview(layout)->report().rowCount(), 1);
}

void TestPrintedLists::failureInThePreview_isReportedAndTheListGoesOn()
{
    m_f.fill(Categorie::Strips, smallCatalogue());
    frmLijst *window = m_f.open(Categorie::Strips);
    click(window, "cmdRapport1");
    // This path lies inside folders that do not exist in the temporary folder, so the file cannot
    // be written there.
    m_f.desktop().chooseNext(m_pdfs->filePath(QStringLiteral("geen/map/lijst.pdf")));
    preview(browse::categoryListLayout(Categorie::Strips))
        ->findChild<QAction *>(QStringLiteral("actOpslaanPdf"))
        ->trigger();

    // The failure comes out as exactly one message, with the error title and a number at the start
    // of its text.
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QCOMPARE(m_f.desktop().messages().constFirst().title, QStringLiteral("Er is een fout opgetreden."));
    QVERIFY(m_f.desktop().messages().constFirst().text.startsWith(QStringLiteral("Fout nummer : 75")));
    // The list window still prints afterwards: the loan list filters the grid to items 2 and 4.
    click(window, "cmdRapport3");
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "4"}));
}

QTEST_MAIN(TestPrintedLists)
#include "tst_printedlists.moc"
