// Figures of the record window on one generated category.
//
// The program runs headless (the offscreen platform) on a program folder
// laid out in a temporary directory, with tblBoeken filled as for the other
// figures: 20,000 items unless --items=N says otherwise, one in ten with a
// photo of 50 KB (--photo-kb=N for another size). The Boeken counter stands
// on the last generated number. Beside a bare SQLite scan of the same table
// in the same run it measures:
//
//   - opening the record window to add an item: the window made and loaded,
//     until it is shown and has painted the number it proposes;
//   - opening it to change an item near the end of the table, one with a
//     photo: the window made and loaded, filled from a list record set
//     standing on the item, until it is shown and has painted the item;
//   - saving a changed item: the title changed, the save pressed, until the
//     window has said so and closed;
//   - saving an added item: the title and the author filled in, the save
//     pressed (the duplicate check, the transaction, the search for the new
//     row, the confirmation), "another?" answered yes so that the window
//     stays open for the next one, until the counter is stored. Every
//     iteration adds a new item; at the end the rows and the counter (the
//     number proposed next) in the file are checked;
//   - exporting the photo of an item whose stored photo is a JPEG of about
//     400 KB (a 1600 x 1200 photo-like picture): the change window open and
//     showing the photo outside the timing, from the click on OPSLAAN VAN DE
//     FOTO, with the dialog answered at once, until the file is closed;
//     under the name the dialog proposes (foto1.gif: the GIF writer) and
//     under a .jpg name. Each file is read back as its format at the
//     picture's size.
//
// Before the figures a record window of another category is opened and
// closed once, so that the fonts, the style and the button pictures are not
// counted against the first opening. Messages are answered through the
// desktop seam, so nothing waits for a user: the expected ones are checked,
// any other fails the figure. The run ends with the table of each figure
// beside the bare scan and its target; the targets are for reading, never a
// verdict. The program fails only when an operation fails, an unexpected
// message is shown, or the window or the file holds another value than it
// should, so that a small run (--items=1000 --iterations=1) serves as a
// smoke test.

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "WindowBenchmarks.h"

#include "edit/OpenItem.h"
#include "edit/RecordWindowTable.h"
#include "edit/frmRecord.h"
#include "picture/Photo.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/Categorie.h"
#include "shell/Counters.h"
#include "shell/modBrosvelde.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QQueue>
#include <QToolButton>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace bench;
using edit::frmRecord;
using shell::Categorie;

// ---------------------------------------------------------------------------
// What the window has painted, and the messages it has shown.

PaintWatch *paints = nullptr;
QList<ui::Message> shownMessages;
// The answers to the next questions, in order; a question without one is
// answered no (and, being shown, fails the figure it came up in).
QQueue<ui::Answer> answers;
// The answers to the next file dialogs; a dialog without one is cancelled.
QQueue<QString> chosenFiles;

std::string messageTexts()
{
    QStringList texts;
    for (const ui::Message &message : shownMessages)
        texts << message.text;
    return texts.join(QLatin1String(" / ")).toStdString();
}

void expectNoMessages()
{
    expect(shownMessages.isEmpty(), "a message was shown: " + messageTexts());
}

// Exactly these messages were shown, in this order.
void expectMessages(std::initializer_list<QLatin1StringView> texts)
{
    bool same = shownMessages.size() == qsizetype(texts.size());
    qsizetype i = 0;
    for (QLatin1StringView text : texts) {
        same = same && shownMessages[i].text == text;
        ++i;
    }
    expect(same, "other messages than expected were shown: " + messageTexts());
}

// ---------------------------------------------------------------------------
// The file, straight through SQLite.

QString sqlText(const QString &statement)
{
    dao::sqlite::Statement query(g->connection->database(), statement);
    expect(query.step(), "no row for " + statement.toStdString());
    return query.columnText(0);
}

QString counterColumn()
{
    return QString(shell::categorieInfo(Categorie::Boeken).counterColumn);
}

QString storedCounter()
{
    return sqlText(QStringLiteral("SELECT %1 FROM tblInstellingen WHERE Nummer = 1").arg(counterColumn()));
}

void setStoredCounter(int value)
{
    dao::sqlite::Statement(
        g->connection->database(),
        QStringLiteral("UPDATE tblInstellingen SET %1 = %2 WHERE Nummer = 1").arg(counterColumn()).arg(value))
        .step();
}

// The title stored for the item with that number ('' quoted: numbers only).
QString storedTitle(const QString &nummer)
{
    return sqlText(QStringLiteral("SELECT Titel FROM %1 WHERE Nummer = '%2'").arg(Table, nummer));
}

// ---------------------------------------------------------------------------
// The window.

edit::RecordWindows *recordWindows = nullptr;

std::unique_ptr<frmRecord> loadWindow(Categorie categorie, bool toevoegen, const QString &oudNummer = QString())
{
    edit::RecordWindow &object = recordWindows->recordWindow(categorie);
    object.Toevoegen = toevoegen;
    object.OudNummer = oudNummer;
    auto window = std::make_unique<frmRecord>(object);
    window->load();
    expect(window->hasItemRecordset(), "the load opened no item record set");
    return window;
}

void closeWindow(std::unique_ptr<frmRecord> &window)
{
    if (window && window->isVisible())
        window->cmdSluiten_Click();
    expect(!window || !window->isVisible(), "the record window did not close");
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The list that the change window is filled from, as a list window holds
// it, and the item it stands on: the last one near the end of the table that
// has a photo and is not lent, so that nothing of the window is locked.
struct ChangeItem
{
    std::unique_ptr<dao::Recordset> list;
    QString nummer;
    QString title;
};

ChangeItem *changeItem = nullptr;

void standOnChangeItem()
{
    const QString nummer =
        sqlText(QStringLiteral(
                    "SELECT Nummer FROM %1 WHERE Foto IS NOT NULL AND Status = 'Aanwezig' ORDER BY rowid DESC LIMIT 1")
                    .arg(Table));
    dao::Recordset &list = *changeItem->list;
    list.setAbsolutePosition(nummer.toInt()); // numbers are the rows in order
    expect(list.Fields(0).Text() == nummer, "the list does not stand on item " + nummer.toStdString());
    changeItem->nummer = nummer;
    changeItem->title = list.Fields(QStringLiteral("Titel")).Text();
}

std::unique_ptr<frmRecord> openForChanging()
{
    std::unique_ptr<frmRecord> window = loadWindow(Categorie::Boeken, false, changeItem->nummer);
    edit::fillFromList(*window, *changeItem->list);
    return window;
}

void expectOnChangeItem(const frmRecord &window)
{
    const frmRecord::Controls &c = window.controls();
    expect(c.msdNummer->text() == changeItem->nummer && c.lblNummer->text() == changeItem->nummer,
           "the window shows item " + c.lblNummer->text().toStdString() + ", not " + changeItem->nummer.toStdString());
    expect(c.txtTitel->text() == changeItem->title, "the window shows another title than the list's");
    expect(c.txtTitel->isEnabled(), "the item's inputs are locked");
    expectNoMessages();
}

// ---------------------------------------------------------------------------
// The benchmarks.

void openForAdding(benchmark::State &state)
{
    const QString proposed = QString::number(g->nextNummer);
    for (auto _ : state) {
        paints->clear();
        std::unique_ptr<frmRecord> window = loadWindow(Categorie::Boeken, true);
        window->show();
        paints->waitFor({window.get(), window->controls().lblNummer});

        state.PauseTiming();
        const QString shown = window->controls().lblNummer->text();
        expect(shown == proposed && window->controls().msdNummer->text() == proposed,
               "the window proposes " + shown.toStdString() + ", not " + proposed.toStdString());
        expectNoMessages();
        closeWindow(window);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rowsInTable());
}

void openForChangingShown(benchmark::State &state)
{
    for (auto _ : state) {
        paints->clear();
        std::unique_ptr<frmRecord> window = openForChanging();
        window->show();
        paints->waitFor({window.get(), window->controls().lblNummer, window->controls().txtTitel});

        state.PauseTiming();
        expectOnChangeItem(*window);
        closeWindow(window);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rowsInTable());
    state.counters["photo_kb"] = double(g->photoSize) / 1024;
}

// The change window opened and shown outside the timing, a new title typed;
// the save until the window has confirmed and closed. The titles alternate,
// so that each save really changes the row.
void saveChangedItem(benchmark::State &state)
{
    const QString original = changeItem->title;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<frmRecord> window = openForChanging();
        window->show();
        const QString title = original.left(40) + (round++ % 2 == 0 ? QStringLiteral(" (a)") : QStringLiteral(" (b)"));
        window->controls().txtTitel->setText(title);
        shownMessages.clear();
        state.ResumeTiming();

        window->controls().cmdOpslaan->click();

        state.PauseTiming();
        expectMessages({window->info().changed});
        shownMessages.clear();
        expect(!window->isVisible() && window->result() == QDialog::Accepted, "the window did not close on the save");
        expect(storedTitle(changeItem->nummer) == title, "the change did not reach the file");
        closeWindow(window);
        state.ResumeTiming();
    }
    // The list is read again, as the list window's refresh would, and the
    // item's own title comes back.
    changeItem->list->Requery();
    standOnChangeItem();
    std::unique_ptr<frmRecord> window = openForChanging();
    window->controls().txtTitel->setText(original);
    window->controls().cmdOpslaan->click();
    shownMessages.clear();
    closeWindow(window);
    expect(storedTitle(changeItem->nummer) == original, "the item's title did not come back");
    changeItem->title = original;
}

// One add window for every iteration: each save answers yes to "another?",
// so that the window clears and proposes the next number.
void saveAddedItem(benchmark::State &state)
{
    std::unique_ptr<frmRecord> window = loadWindow(Categorie::Boeken, true);
    window->show();
    const frmRecord::Controls &c = window->controls();
    const int rowsBefore = rowsInTable();
    const int first = g->nextNummer;
    expect(c.msdNummer->text() == QString::number(first), "the window does not propose the next number");
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString nummer = QString::number(g->nextNummer);
        c.txtTitel->setText(QStringLiteral("Toegevoegd boek %1").arg(nummer));
        c.txtAuteur->setText(QStringLiteral("Auteur van %1").arg(nummer));
        shownMessages.clear();
        answers.enqueue(ui::Answer::Yes);
        state.ResumeTiming();

        c.cmdOpslaan->click();

        state.PauseTiming();
        expectMessages({window->info().added, window->info().addAnother});
        shownMessages.clear();
        expect(answers.isEmpty(), "the window did not ask whether another item follows");
        expect(window->isVisible(), "the window closed after yes");
        ++added;
        ++g->nextNummer;
        expect(c.msdNummer->text() == QString::number(g->nextNummer),
               "the window proposes " + c.msdNummer->text().toStdString() + " after " + nummer.toStdString());
        expect(c.lblNummer->text() == c.msdNummer->text(), "the window shows another number than it proposes");
        expect(c.txtTitel->text().isEmpty(), "the window did not clear its inputs");
        expect(storedCounter() == c.msdNummer->text(), "the counter is not the number proposed next");
        state.ResumeTiming();
    }
    closeWindow(window);
    const QString last = QString::number(g->nextNummer - 1);
    expect(rowsInTable() == rowsBefore + added,
           "the table holds " + std::to_string(rowsInTable()) + " rows after adding " + std::to_string(added));
    expect(storedTitle(last) == QStringLiteral("Toegevoegd boek %1").arg(last), "the last item is not in the file");
    expect(sqlText(QStringLiteral("SELECT count(*) FROM %1 WHERE CAST(Nummer AS INTEGER) BETWEEN %2 AND %3")
                       .arg(Table)
                       .arg(first)
                       .arg(last))
               == QString::number(added),
           "not every added item is in the file");
    // Going on in the same window, the counter holds the number proposed
    // next.
    const QString proposed = QString::number(g->nextNummer);
    expect(storedCounter() == proposed,
           "the counter holds " + storedCounter().toStdString() + ", not " + proposed.toStdString());
    state.counters["added"] = double(added);
}

// The item whose stored photo is a real JPEG, the photo's size and that of
// its picture.
struct ExportItem
{
    QString nummer;
    int photoBytes = 0;
    QSize pictureSize;
};

ExportItem *exportItem = nullptr;

// A JPEG of the picture at that quality.
QByteArray jpegBytes(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    expect(picture.save(&buffer, "JPEG", quality), "the JPEG photo could not be made");
    return bytes;
}

// The first item that is not lent gets a JPEG of the photo-like picture as
// its photo, at the highest quality that stays within 400 KB.
void storeJpegPhoto(ExportItem &item)
{
    const qsizetype limit = 400 * 1024;
    const QImage picture = photoLikePicture(1600, 1200);
    int low = 1; // within the limit, at this size
    int high = 100;
    while (low < high) {
        const int quality = (low + high + 1) / 2;
        if (jpegBytes(picture, quality).size() <= limit)
            low = quality;
        else
            high = quality - 1;
    }
    const QByteArray best = jpegBytes(picture, low);
    item.nummer =
        sqlText(QStringLiteral("SELECT Nummer FROM %1 WHERE Status = 'Aanwezig' ORDER BY rowid LIMIT 1").arg(Table));
    dao::sqlite::Statement update(g->connection->database(),
                                  QStringLiteral("UPDATE %1 SET Foto = ? WHERE Nummer = ?").arg(Table));
    update.bindBlob(1, best);
    update.bindText(2, item.nummer);
    update.step();
    item.photoBytes = int(best.size());
    item.pictureSize = picture.size();
}

// The export under a name in Beeld/: the window opened on the item outside
// the timing; the click until the file is closed.
void exportPhoto(benchmark::State &state, const QString &name, const QByteArray &format)
{
    std::unique_ptr<frmRecord> window = loadWindow(Categorie::Boeken, false, exportItem->nummer);
    window->show();
    const picture::Photo &foto = *window->controls().Foto1;
    expect(foto.Picture().size() == exportItem->pictureSize, "the window does not show the stored JPEG photo");
    const QString path = ProgramFolder::pictureFolder() + QLatin1Char('/') + name;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        shownMessages.clear();
        chosenFiles.enqueue(path);
        state.ResumeTiming();

        window->controls().cmdOpslaanFoto->click();

        state.PauseTiming();
        expectNoMessages();
        expect(chosenFiles.isEmpty(), "the export showed no file dialog");
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        expect(reader.format() == format, "the export did not write " + format.toStdString() + " data");
        expect(reader.size() == exportItem->pictureSize, "the export is not at the picture's own size");
        state.ResumeTiming();
    }
    state.counters["photo_kb"] = double(exportItem->photoBytes) / 1024;
    state.counters["file_kb"] = double(QFile(path).size()) / 1024;
    closeWindow(window);
}

void exportPhotoDefaultName(benchmark::State &state)
{
    exportPhoto(state, QStringLiteral("foto1.gif"), "gif");
}

void exportPhotoAsJpeg(benchmark::State &state)
{
    exportPhoto(state, QStringLiteral("foto1.jpg"), "jpeg");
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
    // noted and answered at once, a question from the queue of answers.
    ui::DesktopHandlers desktop;
    desktop.message = [](const ui::Message &message) {
        shownMessages << message;
        if (message.buttons != ui::Buttons::YesNo)
            return ui::Answer::Ok;
        return answers.isEmpty() ? ui::Answer::No : answers.dequeue();
    };
    desktop.file = [](const ui::FileRequest &) -> std::optional<QString> {
        if (chosenFiles.isEmpty())
            return std::nullopt;
        return chosenFiles.dequeue();
    };
    ui::setDesktopHandlers(desktop);
    shell::Counters counters;
    edit::RecordWindows windows(counters);
    recordWindows = &windows;

    Catalogue catalogue;
    ChangeItem item;
    changeItem = &item;
    ExportItem photoItem;
    exportItem = &photoItem;
    if (!setUpCatalogue("bench_recordwindow", catalogue, *options, shell::Verbinding(), [&] {
            // The counter as the program would have left it after the items.
            setStoredCounter(g->nextNummer - 1);
            counters.publish(true);

            storeJpegPhoto(photoItem);
            item.list = openRecordset(dao::CursorLocation::Client);
            standOnChangeItem();

            std::unique_ptr<frmRecord> window = loadWindow(Categorie::CD, true);
            window->show();
            paints->clear();
            paints->waitFor({window.get()});
            closeWindow(window);
            expectNoMessages();
        }))
        return 1;

    add(*options, BareScanName, bareScan, 10);
    add(*options, "BM_OpenRecordWindowAdd", openForAdding, 20, {Target::Milliseconds, 50});
    add(*options, "BM_OpenRecordWindowChange", openForChangingShown, 20, {Target::Milliseconds, 50});
    add(*options, "BM_SaveChangedItem", saveChangedItem, 20, {Target::Milliseconds, 30});
    add(*options, "BM_ExportPhotoDefaultName", exportPhotoDefaultName, 20, {Target::Milliseconds, 150});
    add(*options, "BM_ExportPhotoAsJpeg", exportPhotoAsJpeg, 20, {Target::Milliseconds, 150});
    // Last: it adds items to the table.
    add(*options, "BM_SaveAddedItem", saveAddedItem, 20, {Target::Milliseconds, 30});

    const int result = runBenchmarks(benchmarks->otherFormat());
    item.list.reset();
    counters.publish(false);
    ui::setDesktopHandlers({});
    shell::Verbinding().Close();
    return result;
}
