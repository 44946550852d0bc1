// Figures of the printed lists on one generated category.
//
// The program runs headless on a program folder laid out in a temporary
// directory, with tblBoeken filled as for the other figures: 20,000 items
// unless --items=N says otherwise (364 pages of A4). With the Boeken
// list window open, it measures:
//
//   - the click on the list of all items (cmdRapport1: the refresh, the
//     filling of every row, the pagination), until the preview has painted
//     its first page;
//   - a step to the next page in the preview, until it has painted;
//   - the whole list saved from the preview as a PDF file;
//   - the growth of the program's memory while the preview is open, and
//     what is left of it once the preview has closed, by the resident size
//     and by the bytes malloc has handed out.
//
// The run ends with the table of each figure beside a bare SQLite scan of
// the same table and its target; the targets are for reading, never a
// verdict. The program fails only when an operation fails, a message is
// shown, or the preview shows another page count than the rows make, so
// that a small run (--items=1000 --iterations=1) serves as a smoke test.

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "WindowBenchmarks.h"

#include "browse/ListLayouts.h"
#include "browse/ListWindows.h"
#include "browse/PrintedLists.h"
#include "browse/frmLijst.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Desktop.h"
#include "shell/Categorie.h"
#include "shell/modBrosvelde.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace bench;
using browse::frmLijst;
using shell::Categorie;

PaintWatch *paints = nullptr;
QStringList shownMessages;
std::optional<QString> nextFile; // what the save dialog answers

frmLijst *listWindow = nullptr;

const report::Layout &listLayout()
{
    return browse::categoryListLayout(Categorie::Boeken);
}

void expectNoMessages()
{
    expect(shownMessages.isEmpty(), "a message was shown: " + shownMessages.join(QLatin1String(" / ")).toStdString());
}

void runPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *pageView(report::PreviewWindow *preview)
{
    auto *view = preview->previewWidget()->findChild<QGraphicsView *>();
    expect(view != nullptr, "the preview has no page view");
    return view->viewport();
}

// The click on "all items", until the preview has painted its first page.
report::PreviewWindow *clickAllItems()
{
    paints->clear();
    auto *button = qobject_cast<QAbstractButton *>(listWindow->control(QStringLiteral("cmdRapport1")));
    expect(button != nullptr, "the window has no cmdRapport1");
    button->click();
    report::PreviewWindow *preview = browse::printedListPreview(listLayout());
    expect(preview != nullptr, "no preview opened");
    paints->waitFor({pageView(preview)});
    return preview;
}

void expectFilled(const report::PreviewWindow *preview)
{
    const report::Report &filled = preview->report();
    expect(filled.rowCount() == g->items, "the preview does not hold every item");
    // 52 rows on the first page of A4, 55 on every other.
    const int pages = g->items <= 52 ? 1 : 1 + (g->items - 52 + 54) / 55;
    expect(filled.pageCount() == pages,
           "the preview has " + std::to_string(filled.pageCount()) + " pages, not " + std::to_string(pages));
    expectNoMessages();
}

void closePreview()
{
    if (report::PreviewWindow *preview = browse::printedListPreview(listLayout()))
        preview->close();
    runPosted();
    expect(browse::printedListPreview(listLayout()) == nullptr, "the preview did not close");
}

// ---------------------------------------------------------------------------
// The benchmarks.

void clickToFirstPage(benchmark::State &state)
{
    for (auto _ : state) {
        report::PreviewWindow *preview = clickAllItems();
        state.PauseTiming();
        expectFilled(preview);
        closePreview();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(g->items);
}

void nextPage(benchmark::State &state)
{
    report::PreviewWindow *preview = clickAllItems();
    QWidget *view = pageView(preview);
    const int pages = preview->report().pageCount();
    for (auto _ : state) {
        const int page = preview->currentPage() < pages ? preview->currentPage() + 1 : 1;
        paints->clear();
        preview->showPage(page);
        paints->waitFor({view});
        state.PauseTiming();
        expect(preview->currentPage() == page, "the preview did not go to the page");
        state.ResumeTiming();
    }
    expectNoMessages();
    closePreview();
}

void wholeListAsPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    report::PreviewWindow *preview = clickAllItems();
    auto *save = preview->findChild<QAction *>(QStringLiteral("actOpslaanPdf"));
    expect(save != nullptr, "the preview cannot save");
    const QString file = folder.filePath(QStringLiteral("lijst.pdf"));
    qint64 bytes = 0;
    for (auto _ : state) {
        nextFile = file;
        save->trigger();
        state.PauseTiming();
        expectNoMessages();
        bytes = QFileInfo(file).size();
        expect(bytes > 0, "no PDF was written");
        QFile::remove(file);
        state.ResumeTiming();
    }
    state.counters["pages"] = double(preview->report().pageCount());
    state.counters["pdf_mb"] = double(bytes) / MiB;
    closePreview();
}

// The memory the open preview adds, and what is left of it once closed.
void previewMemory(benchmark::State &state)
{
    Memory open, closed;
    for (auto _ : state) {
        state.PauseTiming();
        const Memory before = Memory::now();
        state.ResumeTiming();

        report::PreviewWindow *preview = clickAllItems();

        state.PauseTiming();
        expectFilled(preview);
        open = before.growth();
        closePreview();
        closed = before.growth();
        state.ResumeTiming();
    }
    state.counters["open_rss_mb"] = open.rss;
    state.counters["open_heap_mb"] = open.heap;
    state.counters["closed_rss_mb"] = closed.rss;
    state.counters["closed_heap_mb"] = closed.heap;
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<WindowBenchmarks> benchmarks = WindowBenchmarks::start(argc, argv);
    if (!benchmarks)
        return 2;
    const Options *options = &benchmarks->options();
    paints = &benchmarks->paints();

    // A message box would wait for an answer no one gives: every message is
    // noted instead, and fails the figure it came up in. The save dialog
    // answers with the file the figure asks for.
    ui::DesktopHandlers desktop;
    desktop.message = [](const ui::Message &message) {
        shownMessages << message.text;
        return message.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
    };
    desktop.file = [](const ui::FileRequest &) { return std::exchange(nextFile, std::nullopt); };
    ui::setDesktopHandlers(desktop);
    // The figures open no item.
    browse::ListWindows listWindows{browse::ItemOpener()};

    Catalogue catalogue;
    if (!setUpCatalogue("bench_report", catalogue, *options, shell::Verbinding(), [&] {
            listWindows.openListWindow(Categorie::Boeken);
            listWindow = listWindows.listWindow(Categorie::Boeken);
            expect(listWindow != nullptr, "no list window opened");
            // The fonts and the preview's own first start are not counted
            // against the first figure.
            clickAllItems();
            closePreview();
            expectNoMessages();
        }))
        return 1;

    // The memory figure first, while the heap holds nothing of the others.
    add(*options, "BM_PreviewMemory", previewMemory, 1, {Target::None, 0, 60});
    add(*options, BareScanName, bareScan, 10);
    add(*options, "BM_ClickToFirstPage", clickToFirstPage, 5, {Target::Milliseconds, 1000});
    add(*options, "BM_PreviewNextPage", nextPage, 50, {Target::Milliseconds, 50});
    add(*options, "BM_WholeListAsPdf", wholeListAsPdf, 3, {Target::Milliseconds, 3000});

    const int result = runBenchmarks(benchmarks->otherFormat());
    listWindow->close();
    runPosted();
    ui::setDesktopHandlers({});
    shell::Verbinding().Close();
    return result;
}
