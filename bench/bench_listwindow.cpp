// Figures of the list window on one generated category.
//
// The program runs headless (the offscreen platform) on a program folder
// laid out in a temporary directory, with tblBoeken filled as for the
// data-access figures: 20,000 items unless --items=N says otherwise, one in
// ten with a photo of 50 KB (--photo-kb=N for another size, to see that no
// figure follows the photos' bytes). Beside a bare SQLite scan of the same
// table in the same run it measures, each time until the window has painted
// what the user is to see:
//
//   - opening the Boeken list window, until it is shown on its first row
//     (the window reads the rest of the table in slices after); the same
//     with the catalogue file cold, out of the system's page cache;
//   - opening it until the whole table is read (where a filter can run),
//     on the " Formulier" tab and with the grid tab shown at once, with the
//     number of times the grid painted the whole of its cells and of its
//     row headers during the read (rows added below the ones in view are to
//     move the scroll bar only); and what a switch to the grid tab costs by
//     itself, on a list read to the end;
//   - a step of the navigation buttons (next, or previous at the end);
//   - a move of one row in the grid by the arrow key;
//   - the refresh button, from a later row back to the first, with the
//     file as the window read it and after a change;
//   - the growth of the program's memory with the window open and its grid
//     shown, by the resident size and by the bytes malloc has handed out;
//   - with the grid shown, each from the dialog's button until the grid has
//     painted the result: a first find of a title near the end of the
//     table, a step of "Volgende" through the titles holding a common word,
//     a filter on the titles, a sort on the titles, rising and falling in
//     turn; and a deletion from the middle of the list (the transaction,
//     the delete, the re-read rows, the new current row and the panel);
//     with the growth of the memory over each figure's iterations.
//
// Before the figures, a list window of an empty category is opened and
// closed once, so that the fonts, the style and the button pictures that the
// main window would already have loaded are not counted against the first
// opening. The run ends with the table of each figure beside the bare scan and
// its target; the targets are for reading, never a verdict. The program fails
// only when an operation fails, a message is shown, or the window shows
// another row than it should, so that a small run (--items=1000
// --iterations=1) serves as a smoke test.

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "WindowBenchmarks.h"

#include "browse/ListWindows.h"
#include "browse/frmFilteren.h"
#include "browse/frmLijst.h"
#include "browse/frmSorteren.h"
#include "browse/frmZoekenNaar.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/Desktop.h"
#include "shell/Categorie.h"
#include "shell/modBrosvelde.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace {

using namespace bench;
using browse::frmLijst;
using shell::Categorie;

// ---------------------------------------------------------------------------
// What the window has painted, and the messages it has shown.

PaintWatch *paints = nullptr;
QStringList shownMessages;
// The answer to a question: No, unless a figure says Yes.
ui::Answer questionAnswer = ui::Answer::No;

void expectNoMessages()
{
    expect(shownMessages.isEmpty(), "a message was shown: " + shownMessages.join(QLatin1String(" / ")).toStdString());
}

// ---------------------------------------------------------------------------
// The window and its controls.

browse::ListWindows *listWindows = nullptr;

frmLijst *openWindow(Categorie categorie)
{
    listWindows->openListWindow(categorie);
    frmLijst *window = listWindows->listWindow(categorie);
    expect(window != nullptr, "no list window opened");
    return window;
}

void closeWindow(Categorie categorie)
{
    if (frmLijst *window = listWindows->listWindow(categorie))
        window->cmdSluiten_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    expect(listWindows->listWindow(categorie) == nullptr, "the list window did not close");
}

QWidget *control(frmLijst *window, const char *name, int index = -1)
{
    QWidget *widget = window->control(QString::fromLatin1(name), index);
    expect(widget != nullptr, std::string("the window has no ") + name);
    return widget;
}

QString text(frmLijst *window, const char *name, int index = -1)
{
    auto *box = qobject_cast<QLineEdit *>(control(window, name, index));
    expect(box != nullptr, std::string(name) + " is no text box");
    return box->text();
}

void click(frmLijst *window, const char *name, int index = -1)
{
    auto *button = qobject_cast<QAbstractButton *>(control(window, name, index));
    expect(button != nullptr, std::string(name) + " is no button");
    button->click();
}

// The window stands on that row (1-based): the position box says so, and
// the panel shows its number (item numbers are the table's rows in order).
void expectOnRow(frmLijst *window, int row)
{
    const QString position = text(window, "txtHuidigeRecord");
    expect(position == QString::number(row),
           "the position box shows " + position.toStdString() + ", not " + std::to_string(row));
    const QString nummer = text(window, "txtRecord", 0);
    expect(nummer == QString::number(row),
           "the panel shows item " + nummer.toStdString() + ", not " + std::to_string(row));
}

// The window opened and painted on its first row, the " Formulier" tab
// current.
frmLijst *openShown()
{
    paints->clear();
    frmLijst *window = openWindow(Categorie::Boeken);
    paints->waitFor({window, control(window, "txtHuidigeRecord"), control(window, "txtRecord", 0)});
    return window;
}

// Until the window has read every row from the event loop.
void waitForTheRead(frmLijst *window)
{
    while (window->rsLijst() && window->rsLijst()->isReading())
        QCoreApplication::processEvents();
}

// The window on its first row, counting every item, on the tab given (the
// " Formulier" tab unless a figure has shown another).
void expectOpened(frmLijst *window, int tab = 1)
{
    expectOnRow(window, 1);
    expect(window->rsLijst() && window->rsLijst()->expectedCount() == g->items, "the list does not count every item");
    const QString count = qobject_cast<QLabel *>(control(window, "lblMaxRecords"))->text();
    expect(count == QString::number(g->items), "the count shows " + count.toStdString());
    expect(window->tabs()->currentIndex() == tab, "the window is not on the tab it should be");
    expectNoMessages();
}

// The window open on its grid, painted.
QTableView *showGrid(frmLijst *window)
{
    auto *grid = qobject_cast<QTableView *>(control(window, "DataGrid1"));
    expect(grid != nullptr, "DataGrid1 is no table view");
    paints->clear();
    window->tabs()->setCurrentIndex(0);
    paints->waitFor({grid->viewport()});
    return grid;
}

// ---------------------------------------------------------------------------
// The benchmarks.

void openListWindow(benchmark::State &state)
{
    for (auto _ : state) {
        frmLijst *window = openShown();
        state.PauseTiming();
        expectOpened(window);
        closeWindow(Categorie::Boeken);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(g->items);
}

// Opening with the catalogue cold, as at the first start of the day: before
// each run the connection is closed, the file dropped from the page cache and
// the connection opened again as the program's start does; then the click
// until the window is shown on its first row, as above. After the last run
// the file is read through once, so that the figures after find it warm.
void openListWindowCold(benchmark::State &state)
{
    dao::Connection &connection = shell::Verbinding();
    for (auto _ : state) {
        state.PauseTiming();
        connection.Close();
        evictCatalogue();
        openCatalogue(connection);
        state.ResumeTiming();

        frmLijst *window = openShown();

        state.PauseTiming();
        expectOpened(window);
        closeWindow(Categorie::Boeken);
        state.ResumeTiming();
    }
    warmCatalogue();
    state.counters["rows"] = double(g->items);
}

// Opening until every row is read: what a filter needs before it can run.
void openAndReadAll(benchmark::State &state)
{
    for (auto _ : state) {
        frmLijst *window = openShown();
        waitForTheRead(window);
        state.PauseTiming();
        expectOpened(window);
        expect(window->rsLijst()->RecordCount() == g->items, "the list does not hold every item");
        closeWindow(Categorie::Boeken);
        state.ResumeTiming();
    }
}

// The same with the grid tab shown as soon as the window is, so that the
// grid grows while the rows come in: rows added below the ones in view are
// to move the scroll bar only. Counts the paints of the grid's cells and of
// its row headers during the read that covered the whole of them.
void openAndReadAllOnTheGrid(benchmark::State &state)
{
    double cellRepaints = 0;
    double headerRepaints = 0;
    for (auto _ : state) {
        frmLijst *window = openShown();
        QTableView *grid = showGrid(window);
        paints->clear();
        waitForTheRead(window);
        state.PauseTiming();
        cellRepaints += paints->wholePaintCount(grid->viewport());
        headerRepaints += paints->wholePaintCount(grid->verticalHeader()->viewport());
        expectOpened(window, 0);
        expect(window->rsLijst()->RecordCount() == g->items, "the list does not hold every item");
        expect(grid->model()->rowCount() == g->items, "the grid does not hold every item");
        closeWindow(Categorie::Boeken);
        state.ResumeTiming();
    }
    state.counters["grid_repaints"] = benchmark::Counter(cellRepaints, benchmark::Counter::kAvgIterations);
    state.counters["header_repaints"] = benchmark::Counter(headerRepaints, benchmark::Counter::kAvgIterations);
}

// What showing the grid costs by itself, beside the read with it shown: on
// a list read to the end, from the " Formulier" tab to the grid tab until the
// grid has painted.
void showGridTab(benchmark::State &state)
{
    frmLijst *window = openShown();
    waitForTheRead(window);
    for (auto _ : state) {
        state.PauseTiming();
        if (window->tabs()->currentIndex() != 1) {
            paints->clear();
            window->tabs()->setCurrentIndex(1);
            paints->waitFor({control(window, "txtRecord", 0)});
        }
        state.ResumeTiming();

        showGrid(window);
    }
    expectOpened(window, 0);
    closeWindow(Categorie::Boeken);
}

// The memory grown, beside the photos' bytes that it need not follow.
void reportGrowth(benchmark::State &state, const Memory &grown)
{
    state.counters["rss_mb"] = grown.rss;
    state.counters["heap_mb"] = grown.heap;
    state.counters["photos_mb"] = double(g->photoBytes) / MiB;
}

// The memory the open window adds to the program: before opening, and once
// it is shown with its grid painted as well.
void listWindowMemory(benchmark::State &state)
{
    Memory grown;
    for (auto _ : state) {
        state.PauseTiming();
        const Memory before = Memory::now();
        state.ResumeTiming();

        frmLijst *window = openShown();
        waitForTheRead(window);

        state.PauseTiming();
        expectOpened(window);
        showGrid(window);
        grown = before.growth();
        closeWindow(Categorie::Boeken);
        state.ResumeTiming();
    }
    reportGrowth(state, grown);
}

// Next, and previous once the last row is reached: each step until the
// position and the panel have painted the new row.
void navigationStep(benchmark::State &state)
{
    frmLijst *window = openShown();
    const QWidget *position = control(window, "txtHuidigeRecord");
    const QWidget *nummer = control(window, "txtRecord", 0);
    int row = 1;
    int direction = 1;
    for (auto _ : state) {
        if (row + direction < 1 || row + direction > g->items)
            direction = -direction;
        paints->clear();
        click(window, "cmdNavigeren", direction > 0 ? 2 : 1);
        paints->waitFor({position, nummer});
        state.PauseTiming();
        row += direction;
        expectOnRow(window, row);
        state.ResumeTiming();
    }
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// The down arrow in the grid (up once the last row is reached): each move
// until the grid and the position have painted it.
void gridMove(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    const QWidget *position = control(window, "txtHuidigeRecord");
    grid->setFocus();
    int row = 1;
    int direction = 1;
    for (auto _ : state) {
        if (row + direction < 1 || row + direction > g->items)
            direction = -direction;
        const int key = direction > 0 ? Qt::Key_Down : Qt::Key_Up;
        paints->clear();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
        QApplication::sendEvent(grid, &release);
        paints->waitFor({grid->viewport(), position});
        state.PauseTiming();
        row += direction;
        expectOnRow(window, row);
        expect(grid->currentIndex().row() == row - 1, "the grid's current row is not the window's");
        state.ResumeTiming();
    }
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// The refresh button from a later row: until the first row has painted.
// The refresh from the last row, until the window stands painted on the
// first. With changeFirst one row is rewritten before each refresh, so that
// the rows must really be read again: what the refresh after adding or
// changing an item costs. Without, the file is as the window read it.
void refreshFromLastRow(benchmark::State &state, bool changeFirst)
{
    frmLijst *window = openShown();
    const QWidget *position = control(window, "txtHuidigeRecord");
    const QWidget *nummer = control(window, "txtRecord", 0);
    for (auto _ : state) {
        state.PauseTiming();
        paints->clear();
        click(window, "cmdNavigeren", 3);
        paints->waitFor({position, nummer});
        expectOnRow(window, g->items);
        if (changeFirst)
            dao::sqlite::Statement(shell::Verbinding().database(),
                                   QStringLiteral("UPDATE tblBoeken SET Rek = Rek WHERE rowid = 1"))
                .step();
        paints->clear();
        state.ResumeTiming();

        click(window, "cmdVernieuwen");
        paints->waitFor({position, nummer});

        state.PauseTiming();
        expectOpened(window);
        state.ResumeTiming();
    }
    closeWindow(Categorie::Boeken);
}

void refresh(benchmark::State &state)
{
    refreshFromLastRow(state, false);
}

void refreshAfterChange(benchmark::State &state)
{
    refreshFromLastRow(state, true);
}

// ---------------------------------------------------------------------------
// The dialogs and the deletion, with the grid shown.

// The clock of a figure's iterations; none for the one untimed round that
// each figure runs first, so that what the first use of a dialog loads once
// (the collation tables of the locale, the dialog's pictures) is not
// counted as growth.
struct Clock
{
    benchmark::State *state = nullptr;
    void stop() const
    {
        if (state)
            state->PauseTiming();
    }
    void start() const
    {
        if (state)
            state->ResumeTiming();
    }
};

// Runs one round untimed, then the figure's iterations with the memory
// they grow; each round stops and starts the clock around what it checks.
void timedRounds(benchmark::State &state, const std::function<void(const Clock &)> &round)
{
    round(Clock{});
    const Memory before = Memory::now();
    const Clock clock{&state};
    for (auto _ : state)
        round(clock);
    reportGrowth(state, before.growth());
}

// Presses the window's dialog button and runs body on the modal dialog it
// opens; a dialog still open after it is closed. An error inside is
// carried out of the dialog's event loop and raised here.
template<typename Dialog>
void withDialog(frmLijst *window, int index, const std::function<void(Dialog &)> &body)
{
    std::exception_ptr failure;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        opened = true;
        try {
            body(*dialog);
        } catch (...) {
            failure = std::current_exception();
        }
        if (dialog->isVisible())
            dialog->cmdSluiten()->click();
    });
    click(window, "cmdTaakUitvoeren", index);
    if (failure)
        std::rethrow_exception(failure);
    expect(opened, "the dialog did not open");
}

void chooseColumn(QComboBox *list, const QString &column)
{
    const int index = list->findText(column);
    expect(index >= 0, "the dialog does not offer " + column.toStdString());
    list->setCurrentIndex(index);
}

QString titleAt(frmLijst *window)
{
    return window->rsLijst()->Fields(QStringLiteral("Titel")).Text();
}

// The first search for a title near the end of the table, from the first
// row: each click until the grid has painted the match.
void findFirst(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    withDialog<browse::frmZoekenNaar>(window, 0, [&](browse::frmZoekenNaar &dialog) {
        chooseColumn(dialog.cboZoeken(), QStringLiteral("Titel"));
        paints->waitFor({&dialog});
        timedRounds(state, [&](const Clock &clock) {
            clock.stop();
            dialog.txtZoeken()->clear(); // a new text: a first search
            dialog.txtZoeken()->setText(FindText);
            window->rsLijst()->setAbsolutePosition(1);
            paints->waitFor({grid->viewport()});
            paints->clear();
            clock.start();

            dialog.cmdZoeken()->click();
            paints->waitFor({grid->viewport()});

            clock.stop();
            expect(window->rsLijst()->AbsolutePosition() == g->findPosition, "the find stopped on another row");
            expect(grid->currentIndex().row() == g->findPosition - 1, "the grid does not show the match");
            shownMessages.clear(); // the first match tells of "Volgende"
            clock.start();
        });
    });
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// "Volgende" through the titles that hold a common word: each step until
// the grid has painted the next match (after the last, the first again).
void findNext(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    withDialog<browse::frmZoekenNaar>(window, 0, [&](browse::frmZoekenNaar &dialog) {
        chooseColumn(dialog.cboZoeken(), QStringLiteral("Titel"));
        dialog.txtZoeken()->setText(FilterTexts[0]);
        dialog.cmdZoeken()->click();
        paints->waitFor({&dialog});
        shownMessages.clear();
        timedRounds(state, [&](const Clock &clock) {
            paints->clear();
            dialog.cmdVolgende()->click();
            paints->waitFor({grid->viewport()});
            clock.stop();
            expect(titleAt(window).contains(FilterTexts[0], Qt::CaseInsensitive), "Volgende stopped on no match");
            shownMessages.removeAll(QStringLiteral("Het zoeken is voltooid."));
            clock.start();
        });
    });
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// A filter on the titles, the two texts in turn: from the filter button
// until the grid has painted the remaining rows.
void filter(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    int turn = 0;
    timedRounds(state, [&](const Clock &clock) {
        clock.stop();
        const int which = turn++ % 2;
        withDialog<browse::frmFilteren>(window, 1, [&](browse::frmFilteren &dialog) {
            dialog.txtZoeken()->setText(FilterTexts[which]);
            chooseColumn(dialog.cboFilteren(), QStringLiteral("Titel"));
            paints->waitFor({&dialog}); // the user acts on a dialog that has shown
            paints->clear();
            clock.start();
            dialog.cmdFilteren()->click();
        });
        paints->waitFor({grid->viewport()});
        clock.stop();
        expect(window->rsLijst()->RecordCount() == g->filterCounts[which], "the filter kept another number of rows");
        clock.start();
    });
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// A sort on the titles, rising and falling in turn: from the sort button
// until the grid has painted the new order.
void sort(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    const QString keys[2] = {QStringLiteral("[Titel] Asc"), QStringLiteral("[Titel] Desc")};
    int turn = 0;
    timedRounds(state, [&](const Clock &clock) {
        clock.stop();
        const QString key = keys[turn++ % 2];
        withDialog<browse::frmSorteren>(window, 2, [&](browse::frmSorteren &dialog) {
            chooseColumn(dialog.cboSorteren(), key);
            paints->waitFor({&dialog});
            paints->clear();
            clock.start();
            dialog.cmdSorteren()->click();
        });
        paints->waitFor({grid->viewport()});
        clock.stop();
        dao::Recordset *rs = window->rsLijst();
        expect(rs->Sort() == key && rs->RecordCount() == g->items, "the sort did not take");
        const int ends =
            QString::localeAwareCompare(rs->valueAt(0, 1).toString(), rs->valueAt(g->items - 1, 1).toString());
        expect(key.endsWith(QLatin1String("Asc")) ? ends <= 0 : ends >= 0, "the rows are not in order");
        clock.start();
    });
    expectNoMessages();
    closeWindow(Categorie::Boeken);
}

// Deleting an item from the middle of the list, answered Yes: from the
// delete button until the grid and the row counter have painted the list
// without it. Lent items are passed by.
void deletion(benchmark::State &state)
{
    frmLijst *window = openShown();
    QTableView *grid = showGrid(window);
    const QWidget *count = control(window, "lblMaxRecords");
    dao::Recordset *rs = window->rsLijst();
    const int status = rs->columnIndex(QStringLiteral("Status"));
    questionAnswer = ui::Answer::Yes;
    timedRounds(state, [&](const Clock &clock) {
        clock.stop();
        waitForTheRead(window); // the rows read again after the last deletion
        int position = rs->RecordCount() / 2;
        while (rs->valueAt(position - 1, status).toString() == QLatin1String("Uitgeleend"))
            ++position;
        const int before = rs->RecordCount();
        const QString next = rs->valueAt(position, 0).toString();
        rs->setAbsolutePosition(position);
        paints->waitFor({grid->viewport()});
        paints->clear();
        clock.start();

        click(window, "cmdWissen");
        paints->waitFor({grid->viewport(), count});

        clock.stop();
        expect(rs->expectedCount() == before - 1 && rs->AbsolutePosition() == position
                   && text(window, "txtRecord", 0) == next,
               "the deletion did not leave the next row current");
        expect(shownMessages.size() == 2 && shownMessages.last().contains(QLatin1String("verwijderd")),
               "the deletion was not confirmed");
        shownMessages.clear();
        clock.start();
    });
    questionAnswer = ui::Answer::No;
    expectNoMessages();
    closeWindow(Categorie::Boeken);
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
    // noted instead, and fails the figure it came up in.
    ui::DesktopHandlers desktop;
    desktop.message = [](const ui::Message &message) {
        shownMessages << message.text;
        return message.buttons == ui::Buttons::YesNo ? questionAnswer : ui::Answer::Ok;
    };
    ui::setDesktopHandlers(desktop);
    // No figure opens an item.
    browse::ListWindows windows{browse::ItemOpener()};
    listWindows = &windows;

    Catalogue catalogue;
    if (!setUpCatalogue("bench_listwindow", catalogue, *options, shell::Verbinding(), [] {
            openWindow(Categorie::CD);
            closeWindow(Categorie::CD);
            expectNoMessages();
        }))
        return 1;

    // The memory figure first, while the heap holds nothing of the others.
    add(*options, "BM_ListWindowMemory", listWindowMemory, 1, {Target::None, 0, 40});
    add(*options, BareScanName, bareScan, 10);
    add(*options, "BM_OpenListWindow", openListWindow, 10, {Target::Milliseconds, 40});
    add(*options, "BM_OpenListWindowCold", openListWindowCold, 5, {Target::Milliseconds, 250});
    add(*options, "BM_OpenAndReadAll", openAndReadAll, 10, {Target::TimesScan, 1.3});
    add(*options, "BM_ShowGridTab", showGridTab, 20);
    add(*options, "BM_OpenAndReadAllOnGrid", openAndReadAllOnTheGrid, 10,
        {Target::TimesFigure, 1.15, 0, "BM_OpenAndReadAll"});
    add(*options, "BM_NavigationStep", navigationStep, 200, {Target::Milliseconds, 5});
    add(*options, "BM_GridMove", gridMove, 200, {Target::Milliseconds, 5});
    add(*options, "BM_Refresh", refresh, 10, {Target::Milliseconds, 150});
    add(*options, "BM_RefreshAfterChange", refreshAfterChange, 10, {Target::Milliseconds, 40});
    add(*options, "BM_FindFirst", findFirst, 50, {Target::Milliseconds, 5, 2});
    add(*options, "BM_FindNext", findNext, 200, {Target::Milliseconds, 5, 2});
    add(*options, "BM_Filter", filter, 20, {Target::Milliseconds, 10, 2});
    add(*options, "BM_Sort", sort, 20, {Target::Milliseconds, 30, 2});
    // Last: every iteration deletes an item.
    add(*options, "BM_Delete", deletion, 20, {Target::Milliseconds, 60, 2});

    const int result = runBenchmarks(benchmarks->otherFormat());
    ui::setDesktopHandlers({});
    shell::Verbinding().Close();
    return result;
}
