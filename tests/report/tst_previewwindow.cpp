// The preview window: paging, zooming, printing through the print dialog
// on the paper and the pages chosen, saving as PDF, and a new filling.

#include "ReportFixture.h"

#include "platform/dao/DaoError.h"
#include "platform/report/PreviewWindow.h"
#include "support/Files.h"
#include "support/PdfText.h"
#include "support/ScriptedDesktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>

#include <unistd.h>

using report::PreviewWindow;
using report::Report;
using testsupport::guarded;

namespace {

// Details of 5000 on A4: three rows on the first page and on the second,
// the seventh on the third.
constexpr int TallRow = 5000;
// Less than the PDF of the seven rows takes.
constexpr rlim_t SmallFileLimit = 4096;

// One failure the window reported through its callback, its number and its text; init collects
// them in m_failures so that each test can check what was reported, and how often.
struct Failure
{
    int number;
    QString description;
};

} // namespace

// Each test starts from seven rows filled into a report of rows 5000 high, which init checks has
// three pages. The window shows it, and a scripted desktop answers its print and file dialogs.
// Anything written goes into a temporary folder.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paging_data();
    void paging();
    void zooming();
    void print_thePagesChosenOnThePaperChosen_data();
    void print_thePagesChosenOnThePaperChosen();
    void print_cancelledPrintsNothing();
    void saveAsPdf_everyPageToTheChosenFile();
    void saveAsPdf_unwritableFileIsReported();
    void saveAsPdf_failedWriteKeepsTheOldFile();
    void saveAsPdf_endedMidWriteKeepsTheOldFile();
    void newFilling_showsItsFirstPage();

private:
    // Finds a window action by its object name; QObject::findChild gives a null pointer for a name
    // that no action has.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QSpinBox *pageBox() const { return m_window->findChild<QSpinBox *>(QStringLiteral("txtPagina")); }
    QString file(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    // Hidden files are listed too, so that a leftover dot-named file beside the list would show up
    // in the comparison.
    QStringList filesInFolder() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }
    // The report saved as the PDF file, as a list saved earlier; its bytes.
    QByteArray savedEarlier(const QString &pdf);

    // Held by unique_ptr so that init can build each anew and cleanup can drop each in its own
    // order.
    std::unique_ptr<reporttest::BooksCatalogue> m_books;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
    std::unique_ptr<QTemporaryDir> m_dir;
    Report m_report;
    // A QPointer reads null once the window is deleted, so m_window never points to a window that
    // is gone.
    QPointer<PreviewWindow> m_window;
    QList<Failure> m_failures;
};

void TestPreviewWindow::init()
{
    // The catalogue comes first: its constructor fixes today's date, and the report below is
    // filled from its rows.
    m_books = std::make_unique<reporttest::BooksCatalogue>();
    QVERIFY2(m_books->isValid(), qPrintable(m_books->error()));
    m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
    m_dir = std::make_unique<QTemporaryDir>();
    // Seven rows of TallRow give the pages 3, 3 and 1 on the default paper; the check below makes
    // every test rely on that count of three.
    QCOMPARE(m_books->fill(testsupport::numberedItems(7)), QString());
    guarded([&] { m_report = Report::fill(reporttest::smallLayout(TallRow), m_books->open()); });
    QCOMPARE(m_report.pageCount(), 3);
    // Cleared before the new window exists, so failures left over from an earlier test are not
    // counted.
    m_failures.clear();
    // The callback appends to m_failures, which lives in the test object and so outlasts the
    // window that cleanup deletes.
    m_window = new PreviewWindow([this](int number, const QString &description) {
        m_failures.append({number, description});
    });
    m_window->setReport(m_report);
    m_window->show();
    // Waits until the window is shown, so that key clicks and drawing act on a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPreviewWindow::cleanup()
{
    // The window goes first, while the desktop that answers its dialogs and the catalogue its
    // report came from still exist.
    delete m_window;
    m_desktop.reset();
    m_dir.reset();
    m_books.reset();
}

void TestPreviewWindow::paging_data()
{
    // A step is one of three things: an action's object name (it starts with "act"), the key
    // PgDown or PgUp, or any other text, which is typed into the page box as a number. The page
    // column is the page expected after all steps.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");

    QTest::newRow("opens on the first") << QStringList{} << 1;
    QTest::newRow("next") << QStringList{"actVolgendePagina"} << 2;
    QTest::newRow("last") << QStringList{"actLaatstePagina"} << 3;
    QTest::newRow("last, previous") << QStringList{"actLaatstePagina", "actVorigePagina"} << 2;
    QTest::newRow("last, first") << QStringList{"actLaatstePagina", "actEerstePagina"} << 1;
    // Stepping past either end leaves the page where it was and reports nothing.
    QTest::newRow("no page before the first") << QStringList{"actVorigePagina"} << 1;
    QTest::newRow("none after the last") << QStringList{"actLaatstePagina", "actVolgendePagina"} << 3;
    QTest::newRow("typed page number") << QStringList{"3"} << 3;
    // From page 1, each PgDown moves on one page: 1 to 2, then 2 to 3.
    QTest::newRow("page down key") << QStringList{"PgDown", "PgDown"} << 3;
    QTest::newRow("page up key") << QStringList{"actLaatstePagina", "PgUp"} << 2;
}

void TestPreviewWindow::paging()
{
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    for (const QString &step : steps) {
        // Each kind of step reaches the window the way a user would: an action is triggered, a key
        // is sent to the window, or a value is set in the spin box.
        if (step.startsWith(QLatin1String("act")))
            action(qPrintable(step))->trigger();
        else if (step == QLatin1String("PgDown"))
            QTest::keyClick(m_window, Qt::Key_PageDown);
        else if (step == QLatin1String("PgUp"))
            QTest::keyClick(m_window, Qt::Key_PageUp);
        else
            pageBox()->setValue(step.toInt());
    }
    // The window and its page box must agree on the page, and the box may go no higher than three.
    QCOMPARE(m_window->currentPage(), page);
    QCOMPARE(pageBox()->value(), page);
    QCOMPARE(pageBox()->maximum(), 3);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblPaginas"))->text(), QStringLiteral("van 3"));
    // The first and previous actions are enabled only off the first page, and the next and last
    // actions only off the last. On page 2, for example, all four are enabled.
    QCOMPARE(action("actEerstePagina")->isEnabled(), page > 1);
    QCOMPARE(action("actVorigePagina")->isEnabled(), page > 1);
    QCOMPARE(action("actVolgendePagina")->isEnabled(), page < 3);
    QCOMPARE(action("actLaatstePagina")->isEnabled(), page < 3);
    // Only the page shown is drawn.
    QCOMPARE(m_window->previewWidget()->pageCount(), 1);
    // The title is the layout's caption as it stands, leading spaces and slash included.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("  KLEIN / LIJST"));
}

void TestPreviewWindow::zooming()
{
    QPrintPreviewWidget *preview = m_window->previewWidget();
    // The window opens with the whole page in view.
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);
    action("actPaginabreedte")->trigger();
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // The fit-to-width factor is the reference: one zoom in goes above it, and two zooms out come
    // back below it.
    const qreal width = preview->zoomFactor();
    action("actInzoomen")->trigger();
    QVERIFY(preview->zoomFactor() > width);
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
    action("actUitzoomen")->trigger();
    action("actUitzoomen")->trigger();
    QVERIFY(preview->zoomFactor() < width);
    action("actHelePagina")->trigger();
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);
    // A zoom chosen stays while the user pages.
    action("actInzoomen")->trigger();
    const qreal zoomed = preview->zoomFactor();
    action("actVolgendePagina")->trigger();
    QCOMPARE(preview->zoomFactor(), zoomed);
}

void TestPreviewWindow::print_thePagesChosenOnThePaperChosen_data()
{
    // A from of 0 sets no page range, so the dialog's default of every page is printed.
    QTest::addColumn<int>("from"); // 0: every page
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("a5");
    QTest::addColumn<QStringList>("firstRows"); // of each printed page
    QTest::addColumn<QStringList>("footers");

    QTest::newRow("every page") << 0 << 0 << false << QStringList{"1", "4", "7"}
                                << QStringList{"blz.1/3", "blz.2/3", "blz.3/3"};
    // A page range keeps the footers of the whole report: printed pages 2 and 3 still read
    // "blz.2/3" and "blz.3/3". Their first rows are 4 and 7, at three rows a page.
    QTest::newRow("pages 2 to 3") << 2 << 3 << false << QStringList{"4", "7"} << QStringList{"blz.2/3", "blz.3/3"};
    // A5 holds two rows of 5000 on a page.
    QTest::newRow("another paper") << 0 << 0 << true << QStringList{"1", "3", "5", "7"}
                                   << QStringList{"blz.1/4", "blz.2/4", "blz.3/4", "blz.4/4"};
}

void TestPreviewWindow::print_thePagesChosenOnThePaperChosen()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, a5);
    QFETCH(QStringList, firstRows);
    QFETCH(QStringList, footers);

    const QString pdf = file("afdruk.pdf");
    // The next print dialog is answered with the PDF file as its output, and with the range and
    // paper the lambda sets on the printer, as a user would set them in the dialog.
    m_desktop->printNext(pdf, [=](QPrinter &printer) {
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        if (a5)
            printer.setPageSize(QPageSize(QPageSize::A5));
    });
    action("actAfdrukken")->trigger();

    // Exactly one print dialog was asked for, with 3 recorded for it, which equals the report's
    // page count.
    QCOMPARE(m_desktop->printRequests(), QList<int>{3});
    QVERIFY(m_failures.isEmpty());
    QCOMPARE(testsupport::pdfPageCount(pdf), int(firstRows.size()));
    // An A5 page is 595 points high, so the printer's paper was used and not the preview's A4.
    if (a5)
        QCOMPARE(qRound(testsupport::pdfPageSize(pdf).height()), 595);
    for (int i = 0; i < firstRows.size(); ++i) {
        const QStringList lines = testsupport::pdfLines(pdf, i + 1);
        QVERIFY(!lines.isEmpty());
        // The footer is a page's last line. Spaces are dropped so that the separate labels compare
        // as one text, e.g. "blz. 2 / 3" becomes "blz.2/3".
        QCOMPARE(QString(lines.constLast()).remove(QLatin1Char(' ')), footers.at(i));
        // A detail line reads as the number, then the title of that item, e.g. "4 Titel 4".
        QVERIFY2(lines.contains(firstRows.at(i) + QStringLiteral(" Titel ") + firstRows.at(i)),
                 qPrintable(lines.join(QLatin1Char('|'))));
    }
    // The preview itself stays as it was.
    QCOMPARE(m_window->report().pageCount(), 3);
}

void TestPreviewWindow::print_cancelledPrintsNothing()
{
    // A nullopt answer cancels the print dialog. It is still asked for once, yet nothing is
    // reported and nothing is written to the folder.
    m_desktop->printNext(std::nullopt);
    action("actAfdrukken")->trigger();
    QCOMPARE(m_desktop->printRequests(), QList<int>{3});
    QVERIFY(m_failures.isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestPreviewWindow::saveAsPdf_everyPageToTheChosenFile()
{
    // The name chosen has no extension.
    m_desktop->chooseNext(file("lijst"));
    action("actLaatstePagina")->trigger(); // every page is saved, whatever page is shown
    action("actOpslaanPdf")->trigger();

    QCOMPARE(m_desktop->fileRequests().size(), 1);
    const ui::FileRequest request = m_desktop->fileRequests().constFirst();
    QCOMPARE(request.kind, ui::FileRequest::Save);
    QVERIFY(request.filter.contains(QLatin1String("*.pdf")));
    // The suggested name comes from the caption "  KLEIN / LIJST": it is trimmed, its slash
    // becomes a dash, and ".pdf" is added, giving "KLEIN - LIJST.pdf".
    QCOMPARE(QFileInfo(request.start).fileName(), QStringLiteral("KLEIN - LIJST.pdf"));
    QVERIFY(m_failures.isEmpty());
    // The name chosen without an extension gets ".pdf".
    const QString pdf = file("lijst.pdf");
    QCOMPARE(testsupport::pdfPageCount(pdf), 3);
    // The first word of page 1 is the report header's label, so the file starts at the first page
    // even though the last one was shown.
    QCOMPARE(QString(testsupport::pdfLines(pdf, 1).constFirst()).section(QLatin1Char(' '), 0, 0),
             QStringLiteral("KOP"));
}

void TestPreviewWindow::saveAsPdf_unwritableFileIsReported()
{
    // The folder "geen/map" does not exist, so the save fails with failure number 75, and the text
    // names the file.
    m_desktop->chooseNext(file("geen/map/lijst.pdf"));
    action("actOpslaanPdf")->trigger();
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.constFirst().number, 75);
    QVERIFY(m_failures.constFirst().description.contains(QLatin1String("lijst.pdf")));

    // Cancelling the file dialog writes nothing and reports nothing.
    m_desktop->chooseNext(std::nullopt);
    action("actOpslaanPdf")->trigger();
    QCOMPARE(m_failures.size(), 1);
}

QByteArray TestPreviewWindow::savedEarlier(const QString &pdf)
{
    // Saves the report to the given file. The whole test run stops with qFatal unless a PDF larger
    // than SmallFileLimit was written and nothing was reported. That size is what lets the later
    // limit stop a new write in the middle of the file.
    m_desktop->chooseNext(pdf);
    action("actOpslaanPdf")->trigger();
    const QByteArray bytes = testsupport::fileBytes(pdf);
    if (!bytes.startsWith("%PDF") || bytes.size() <= qsizetype(SmallFileLimit) || !m_failures.isEmpty())
        qFatal("the earlier PDF was not written");
    return bytes;
}

void TestPreviewWindow::saveAsPdf_failedWriteKeepsTheOldFile()
{
    const QString pdf = file("lijst.pdf");
    const QByteArray old = savedEarlier(pdf);

    // The same file is chosen again, so this save goes over the earlier list.
    m_desktop->chooseNext(pdf);
    {
        // The file size limit lasts only for this block, so the checks after it, and cleanup,
        // write without it.
        const testsupport::FileSizeLimit full(SmallFileLimit);
        action("actOpslaanPdf")->trigger();
    }

    // Reported with the system's reason; the old list stays, whole.
    QCOMPARE(m_failures.size(), 1);
    // Failure number 61, whose text names the file and carries the system's text for EFBIG.
    QCOMPARE(m_failures.constFirst().number, 61);
    const QString &description = m_failures.constFirst().description;
    QVERIFY2(description.contains(QLatin1String("lijst.pdf")) && description.contains(qt_error_string(EFBIG)),
             qPrintable(description));
    QCOMPARE(testsupport::fileBytes(pdf), old);
    // Nothing written on the way is left beside the old file, hidden files included.
    QCOMPARE(filesInFolder(), QStringList{QStringLiteral("lijst.pdf")});
}

// A child process saves the list over the earlier one and is killed in the
// middle of writing it.
void TestPreviewWindow::saveAsPdf_endedMidWriteKeepsTheOldFile()
{
    const QString pdf = file("lijst.pdf");
    const QByteArray old = savedEarlier(pdf);
    // The child's own folder, passed to it as TMPDIR, so that the catalogue it makes lands there
    // and not beside the list.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kind")));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // When this variable is set, main runs saveAndBeKilled on the path instead of the tests.
    environment.insert(QStringLiteral("BROSVELDE_TEST_CHILD_PDF"), pdf);
    environment.insert(QStringLiteral("TMPDIR"), file("kind")); // its program folder
    child.setProcessEnvironment(environment);
    // The child's output appears in this run's output.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // A crash exit means the child ended by its signal. Returning 2 or 3 from main would have been
    // a normal exit, and this check would fail.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // The write that was cut off leaves the earlier PDF intact, byte for byte.
    QCOMPARE(testsupport::fileBytes(pdf), old);
}

void TestPreviewWindow::newFilling_showsItsFirstPage()
{
    // Starting on the last page shows that the new report returns to page 1.
    action("actLaatstePagina")->trigger();
    // A row numbered 99, the only one the filter below matches.
    QCOMPARE(m_books->fill({testsupport::Row{{QStringLiteral("Nummer"), QStringLiteral("99")}}}), QString());
    guarded([&] {
        dao::Recordset &rs = m_books->open();
        rs.setFilter(dao::Criterion::contains(QStringLiteral("Nummer"), QStringLiteral("99")));
        // Default details of 100 with one row make a single page, so next is disabled and the
        // label reads "van 1".
        m_window->setReport(Report::fill(reporttest::smallLayout(), rs));
    });
    QCOMPARE(m_window->currentPage(), 1);
    QCOMPARE(m_window->report().rowCount(), 1);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("lblPaginas"))->text(), QStringLiteral("van 1"));
    QVERIFY(!action("actVolgendePagina")->isEnabled());
}

namespace {

// The child of saveAsPdf_endedMidWriteKeepsTheOldFile: saves a list of seven
// rows as the PDF file named, and kills itself (SIGKILL) the moment a write
// goes past a few KB, in the middle of the file. Returns only when that did
// not happen.
int saveAndBeKilled(const QString &pdf)
{
    reporttest::BooksCatalogue books;
    // A return of 2 means the setup failed, and 3 means the save came back without the kill.
    // Either is a normal exit, on which the parent test fails.
    if (!books.isValid() || !books.fill(testsupport::numberedItems(7)).isEmpty())
        return 2;
    Report report;
    try {
        report = Report::fill(reporttest::smallLayout(TallRow), books.open());
    } catch (const dao::DaoError &) {
        return 2;
    }
    testsupport::ScriptedDesktop desktop;
    desktop.chooseNext(pdf);
    // Failures are ignored and the window is never shown; only the file on disk matters.
    PreviewWindow window([](int, const QString &) {});
    window.setReport(report);

    // When the limit is reached, the callback sends SIGKILL to the process itself, so nothing
    // after that point in the save runs.
    const testsupport::FileSizeLimit full(SmallFileLimit, [](int) { ::kill(::getpid(), SIGKILL); });
    window.findChild<QAction *>(QStringLiteral("actOpslaanPdf"))->trigger();
    return 3;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Fixed at 96 dpi, so that sizes do not depend on the screen the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QString childPdf = qEnvironmentVariable("BROSVELDE_TEST_CHILD_PDF");
    if (!childPdf.isEmpty())
        return saveAndBeKilled(childPdf);
    TestPreviewWindow test;
    // QTest::qExec runs the slots in order, calling init before each test and cleanup after it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_previewwindow.moc"
