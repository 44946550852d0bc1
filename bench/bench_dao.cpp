// Figures of the data-access layer on one generated category.
//
// A program folder is laid out in a temporary directory and tblBoeken is
// filled with generated items (20,000 unless --items=N or the environment
// variable BROSVELDE_BENCH_ITEMS says otherwise), one in ten of them with a
// 50 KB photo. Then it measures, against a bare SQLite scan of the same table
// in the same run (every column, length(Foto) in place of the photo bytes,
// every row stepped and every column read):
//
//   - opening a client-side record set, and its memory once open; the same
//     with the file cold, and other ways of reading it, warm and cold (below);
//   - opening it in slices: the count and the first 500 rows, warm and cold;
//   - opening and re-reading a server-side record set;
//   - a "contains" filter on Titel, a sort on Titel, a find on Titel;
//   - with an order in force: a filter, a sort of filtered rows (every row
//     held takes the order), Requery as it is and after a change;
//   - a sort on the entry dates (as dates), a filter on a date typed with
//     leading zeros;
//   - Requery of the client-side record set;
//   - saving one new row in a transaction;
//   - the save's searches on the number: the duplicate check, and ZoekRecord
//     after the item is stored (through a server-side record set);
//   - reading a photo of 2 MiB, 10 MiB and 32 MiB - 1 (the largest the
//     picture control shows) in pieces of 1024 bytes, as the picture control
//     does; these photos stand in tblCD, apart from the books.
//
// The run ends with a table of each figure beside the bare scan and the
// figure it should stay within. The targets are for reading, never a verdict:
// the program fails only when an operation itself fails or gives a wrong
// result, so that a small run (--items=1000 --iterations=1) serves as a smoke
// test. --iterations=N runs every benchmark N times instead of its own count;
// --photo-kb=N gives the photos another size, to see that the memory of the
// record set does not follow it.

#include "BenchSupport.h"

#include "platform/dao/Connection.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/ProgramFolderLayout.h"
#include "shell/modBrosvelde.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace bench;

// ---------------------------------------------------------------------------
// The benchmarks (the bare scan is in BenchSupport).

// ---------------------------------------------------------------------------
// Reading with the file cold: out of the system's page cache, as at the first
// start of the day. Before each run the file is evicted (its pages written
// and dropped) and a connection of its own opened on it, as the program's
// start does; then the whole table is read. Each way of reading is measured
// warm and cold in the same run, with what it leaves behind: how much of the
// file the system then holds in its page cache (cached_mb, after a cold read)
// and the growth of the program's resident size (rss_mb):
//   - as the program reads: page by page, through system calls;
//   - the file mapped into memory for the read only (PRAGMA mmap_size, set
//     back to 0 after it);
//   - the file mapped for good;
//   - page by page, with the system asked to read the whole file ahead as
//     the program starts (posix_fadvise WILLNEED), just before the read.
// Warm, the others read through a connection of their own (the read ahead
// is then the program's way on such a connection).
// The program reads page by page: mapping the file makes the system read
// all of it, the photos' pages too, around the pages a scan needs (cached_mb
// shows the whole file), so it is faster cold only by reading six times as
// much in larger pieces, and kept for good it leaves those pages in the
// resident size; reading ahead at the start reads the photos first and helps
// no read that follows soon.

enum class ReadAid { AsTheProgram, MappedForTheRead, MappedForGood, ReadAhead };

// MB of the catalogue in the page cache.
double cachedMiB()
{
    const int fd = catalogueDescriptor();
    const off_t size = ::lseek(fd, 0, SEEK_END);
    void *map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    expect(map != MAP_FAILED, "cannot map the catalogue file");
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident(size_t((size + page - 1) / page));
    ::mincore(map, size_t(size), resident.data());
    ::munmap(map, size_t(size));
    return double(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; })) * double(page)
           / MiB;
}

void setMapping(dao::Connection &connection, qint64 bytes)
{
    dao::sqlite::Statement(connection.database(), QStringLiteral("PRAGMA mmap_size = %1").arg(bytes)).step();
}

constexpr qint64 WholeFile = 2147418112; // SQLite's largest mapping

std::unique_ptr<dao::Connection> openWith(ReadAid aid)
{
    auto connection = std::make_unique<dao::Connection>();
    if (aid == ReadAid::ReadAhead) {
        const int fd = catalogueDescriptor();
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
    openCatalogue(*connection);
    if (aid == ReadAid::MappedForGood)
        setMapping(*connection, WholeFile);
    return connection;
}

void openClientWith(benchmark::State &state, ReadAid aid, bool cold)
{
    const int expected = rowsInTable();
    // Warm, the program's way reads through the run's connection, as every
    // other figure does.
    std::unique_ptr<dao::Connection> own = cold || aid == ReadAid::AsTheProgram ? nullptr : openWith(aid);
    dao::Connection *connection = own ? own.get() : g->connection;
    double rssGrowth = 0, cached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            own.reset();
            evictCatalogue();
            own = openWith(aid);
            connection = own.get();
        }
        auto recordset = std::make_unique<dao::Recordset>();
        recordset->setCursorLocation(dao::CursorLocation::Client);
        malloc_trim(0);
        const double rssBefore = residentMiB();
        state.ResumeTiming();
        if (aid == ReadAid::MappedForTheRead)
            setMapping(*connection, WholeFile);
        recordset->Open(dao::Query::table(Table), *connection);
        if (aid == ReadAid::MappedForTheRead)
            setMapping(*connection, 0);
        state.PauseTiming();
        expect(recordset->RecordCount() == expected, "the client record set does not hold every row");
        recordset.reset();
        malloc_trim(0);
        rssGrowth = std::max(rssGrowth, residentMiB() - rssBefore);
        if (cold)
            cached = cachedMiB();
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = rssGrowth;
    if (cold)
        state.counters["cached_mb"] = cached;
}

// Opening in slices: the count and the first slice of 500 rows, as a list
// that shows before it has read on; warm and cold.
void openFirstSlice(benchmark::State &state, bool cold)
{
    const int expected = rowsInTable();
    std::unique_ptr<dao::Connection> own;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            own.reset();
            evictCatalogue();
            own = openWith(ReadAid::AsTheProgram);
        }
        dao::Recordset recordset;
        recordset.setCursorLocation(dao::CursorLocation::Client);
        recordset.setSliceSize(500);
        state.ResumeTiming();
        recordset.Open(dao::Query::table(Table), own ? *own : *g->connection);
        state.PauseTiming();
        expect(recordset.expectedCount() == expected && recordset.RecordCount() == std::min(500, expected),
               "the first slice does not hold the first rows and the count");
        recordset.FinishReading();
        expect(recordset.RecordCount() == expected, "the read in slices did not end with every row");
        state.ResumeTiming();
    }
}

void registerReadAids(const Options &options, bool cold)
{
    struct Variant
    {
        const char *warm;
        const char *cold;
        ReadAid aid;
    };
    static const Variant variants[] = {
        {"BM_OpenClient", "BM_OpenClientCold", ReadAid::AsTheProgram},
        {"BM_OpenClientMapped", "BM_OpenClientColdMapped", ReadAid::MappedForTheRead},
        {"BM_OpenClientMappedForGood", "BM_OpenClientColdMappedForGood", ReadAid::MappedForGood},
        {"BM_OpenClientReadAhead", "BM_OpenClientColdReadAhead", ReadAid::ReadAhead},
    };
    if (cold)
        add(
            options, "BM_OpenFirstSliceCold", [](benchmark::State &state) { openFirstSlice(state, true); }, 3);
    else
        add(
            options, "BM_OpenFirstSlice", [](benchmark::State &state) { openFirstSlice(state, false); }, 20);
    for (const Variant &variant : variants) {
        const ReadAid aid = variant.aid;
        if (cold)
            add(
                options, variant.cold, [aid](benchmark::State &state) { openClientWith(state, aid, true); }, 3);
        else
            add(options, variant.warm, [aid](benchmark::State &state) { openClientWith(state, aid, false); }, 10,
                {Target::TimesScan, 1.3});
    }
}

// The memory that an open client-side record set holds, by the process's
// resident size and by the bytes malloc has handed out, before and after
// opening it; then once more after it has been sorted, filtered and searched.
void clientMemory(benchmark::State &state)
{
    double rss = 0, heap = 0, heapInUse = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const double rssBefore = residentMiB();
        const double heapBefore = heapInUseMiB();
        state.ResumeTiming();

        auto recordset = openRecordset(dao::CursorLocation::Client);

        state.PauseTiming();
        malloc_trim(0);
        rss = residentMiB() - rssBefore;
        heap = heapInUseMiB() - heapBefore;
        recordset->setSort(QStringLiteral("[Titel] Asc"));
        recordset->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), FilterTexts[0]));
        recordset->clearFilter();
        recordset->MoveFirst();
        recordset->Find(dao::Criterion::contains(QStringLiteral("Titel"), FindText));
        expect(!recordset->EndOfFile(), "Find on the sorted record set found nothing");
        malloc_trim(0);
        heapInUse = heapInUseMiB() - heapBefore;
        recordset.reset();
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = rss;
    state.counters["heap_mb"] = heap;
    state.counters["heap_used_mb"] = heapInUse;
    state.counters["photos_mb"] = double(g->photoBytes) / MiB;
}

void openServer(benchmark::State &state)
{
    const int expected = rowsInTable();
    for (auto _ : state) {
        auto recordset = openRecordset(dao::CursorLocation::Server);
        state.PauseTiming();
        expect(!recordset->EndOfFile(), "the server record set holds no rows");
        recordset.reset();
        state.ResumeTiming();
    }
    auto recordset = openRecordset(dao::CursorLocation::Server);
    recordset->MoveLast();
    expect(recordset->RecordCount() == expected, "the server record set does not count every row");
    state.counters["rows"] = double(expected);
}

void requeryServer(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Server);
    for (auto _ : state)
        recordset->Requery();
    expect(!recordset->EndOfFile() && recordset->AbsolutePosition() == 1, "Requery did not stand on the first row");
}

void filterContainsTitel(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const QString titel = QStringLiteral("Titel");
    int turn = 0;
    for (auto _ : state) {
        recordset->setFilter(dao::Criterion::contains(titel, FilterTexts[turn]));
        state.PauseTiming();
        expect(recordset->RecordCount() == g->filterCounts[turn],
               "the filter on \"" + FilterTexts[turn].toStdString() + "\" holds "
                   + std::to_string(recordset->RecordCount()) + " rows, not " + std::to_string(g->filterCounts[turn]));
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.counters["rows_seen"] = double(g->filterCounts[0]);
}

void sortTitel(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const int titel = recordset->columnIndex(QStringLiteral("Titel"));
    const QString keys[2] = {QStringLiteral("[Titel] Asc"), QStringLiteral("[Titel] Desc")};
    QString firsts[2];
    int turn = 0;
    for (auto _ : state) {
        recordset->setSort(keys[turn]);
        state.PauseTiming();
        firsts[turn] = recordset->valueAt(0, titel).toString();
        turn = 1 - turn;
        state.ResumeTiming();
    }
    expect(recordset->RecordCount() == rowsInTable(), "sorting changed the number of rows");
    if (state.iterations() > 1)
        expect(firsts[0] != firsts[1], "Asc and Desc start on the same title");
}

// The first sort of a freshly opened record set, as when a list has just
// been opened: anything the sort prepares once per row is inside.
void firstSortTitel(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto recordset = openRecordset(dao::CursorLocation::Client);
        state.ResumeTiming();
        recordset->setSort(QStringLiteral("[Titel] Asc"));
        state.PauseTiming();
        recordset.reset();
        state.ResumeTiming();
    }
}

void findTitel(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const dao::Criterion criterion = dao::Criterion::contains(QStringLiteral("Titel"), FindText);
    for (auto _ : state) {
        recordset->MoveFirst();
        recordset->Find(criterion);
    }
    expect(recordset->AbsolutePosition() == g->findPosition, "Find stood on row "
                                                                 + std::to_string(recordset->AbsolutePosition())
                                                                 + ", not " + std::to_string(g->findPosition));
    state.counters["position"] = double(g->findPosition);
}

// One row rewritten in the file, outside the time measured, so that the
// next Requery reads every row again.
void rewriteOneRow(benchmark::State &state)
{
    state.PauseTiming();
    dao::sqlite::Statement(g->connection->database(), QStringLiteral("UPDATE tblBoeken SET Rek = Rek WHERE rowid = 1"))
        .step();
    state.ResumeTiming();
}

// The order in force holds every row, whatever the filter: a filter keeps
// it, a sort of the filtered rows orders them all, and Requery sorts again
// only what changed since.
void filterTitelSorted(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    recordset->setSort(QStringLiteral("[Titel] Asc"));
    const QString titel = QStringLiteral("Titel");
    int turn = 0;
    for (auto _ : state) {
        recordset->setFilter(dao::Criterion::contains(titel, FilterTexts[turn]));
        state.PauseTiming();
        expect(recordset->RecordCount() == g->filterCounts[turn], "the filter kept another number of rows");
        turn = 1 - turn;
        state.ResumeTiming();
    }
}

void sortTitelFiltered(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    recordset->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), FilterTexts[0]));
    const QString keys[2] = {QStringLiteral("[Titel] Asc"), QStringLiteral("[Titel] Desc")};
    int turn = 0;
    for (auto _ : state) {
        recordset->setSort(keys[turn]);
        turn = 1 - turn;
    }
    expect(recordset->RecordCount() == g->filterCounts[0], "sorting changed the number of rows");
}

void requerySorted(benchmark::State &state, bool afterChange)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    recordset->setSort(QStringLiteral("[Titel] Asc"));
    const int titel = recordset->columnIndex(QStringLiteral("Titel"));
    const QString first = recordset->valueAt(0, titel).toString();
    for (auto _ : state) {
        if (afterChange)
            rewriteOneRow(state);
        recordset->Requery();
    }
    expect(recordset->RecordCount() == rowsInTable() && recordset->valueAt(0, titel).toString() == first,
           "Requery did not keep the order");
}

void sortInvoerDatum(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const int datum = recordset->columnIndex(QStringLiteral("InvoerDatum"));
    const QString keys[2] = {QStringLiteral("[InvoerDatum] Asc"), QStringLiteral("[InvoerDatum] Desc")};
    int turn = 0;
    for (auto _ : state) {
        recordset->setSort(keys[turn]);
        turn = 1 - turn;
    }
    expect(dao::readDate(recordset->valueAt(0, datum).toString())
               != dao::readDate(recordset->valueAt(recordset->RecordCount() - 1, datum).toString()),
           "the entry dates are not in date order");
}

// A date typed as the find dialog's hint writes it, with leading zeros
// (the date of the first row): every row's text is also read as a date.
void filterTypedDate(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const QString stored = recordset->Fields(QStringLiteral("InvoerDatum")).Value().toString();
    dao::sqlite::Statement count(g->connection->database(),
                                 QStringLiteral("SELECT count(*) FROM %1 WHERE InvoerDatum = ?1").arg(Table));
    count.bindText(1, stored);
    count.step();
    const int expected = int(count.columnInt64(0));
    const QString typed = dao::readDate(stored).toString(QStringLiteral("dd/MM/yyyy"));
    const dao::Criterion criterion = dao::Criterion::contains(QStringLiteral("InvoerDatum"), typed);
    for (auto _ : state)
        recordset->setFilter(criterion);
    expect(expected > 0 && recordset->RecordCount() == expected, "the typed date did not find the stored dates");
    state.counters["rows_seen"] = double(expected);
}

void requeryClient(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const int expected = rowsInTable();
    for (auto _ : state)
        recordset->Requery();
    expect(recordset->RecordCount() == expected && recordset->AbsolutePosition() == 1,
           "Requery did not read every row back and stand on the first");
}

// Requery once the file has changed (one row rewritten), when every row
// must be read again.
void requeryAfterChange(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const int expected = rowsInTable();
    for (auto _ : state) {
        rewriteOneRow(state);
        recordset->Requery();
    }
    expect(recordset->RecordCount() == expected && recordset->AbsolutePosition() == 1,
           "Requery did not read every row back and stand on the first");
}

void saveOneRow(benchmark::State &state)
{
    auto recordset = openRecordset(dao::CursorLocation::Client);
    const int before = recordset->RecordCount();
    const QString today = dao::dateText(QDate::currentDate(), QLocale(QLocale::Dutch, QLocale::Belgium));
    for (auto _ : state) {
        const int nummer = g->nextNummer++;
        g->connection->BeginTrans();
        recordset->AddNew();
        recordset->Fields(QStringLiteral("Nummer")).setValue(QString::number(nummer));
        recordset->Fields(QStringLiteral("Titel")).setValue(QStringLiteral("Nieuw boek %1").arg(nummer));
        recordset->Fields(QStringLiteral("Auteur")).setValue(QStringLiteral("Lieve Vermeulen"));
        recordset->Fields(QStringLiteral("Prijs")).setValue(QVariant::fromValue(dao::Currency::fromUnits(129500)));
        recordset->Fields(QStringLiteral("InvoerDatum")).setValue(today);
        recordset->Update();
        g->connection->CommitTrans();
    }
    expect(recordset->RecordCount() == before + int(state.iterations()), "the record set does not hold the rows saved");
    expect(rowsInTable() == before + int(state.iterations()), "the file does not hold the rows saved");
}
// A photo read in pieces of 1024 bytes, the way the picture control copies
// it to a file: its size first, then piece after piece to the end.
constexpr int PhotoChunk = 1024;

// The bytes of the photo of that size, made once.
const QByteArray &photoBytes(int size)
{
    static std::map<int, QByteArray> made;
    QByteArray &bytes = made[size];
    if (bytes.isEmpty()) {
        std::mt19937_64 random{quint64(size)};
        bytes.resize(size);
        for (qsizetype b = 0; b < bytes.size(); ++b)
            bytes[b] = char(random() & 0xff);
    }
    return bytes;
}

int photoOfSize(int size)
{
    static const QString photos = QStringLiteral("tblCD");
    static std::vector<int> sizes;
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) {
        dao::sqlite::Statement insert(g->connection->database(),
                                      QStringLiteral("INSERT INTO tblCD (Nummer, Titel, Foto) VALUES (?1, ?2, ?3)"));
        insert.bindText(1, QString::number(size));
        insert.bindText(2, QStringLiteral("Foto van %1 bytes").arg(size));
        insert.bindBlob(3, photoBytes(size));
        insert.step();
        sizes.push_back(size);
    }
    return size;
}

void readPhotoInChunks(benchmark::State &state, int size)
{
    photoOfSize(size);
    dao::Recordset recordset;
    recordset.setCursorLocation(dao::CursorLocation::Server);
    recordset.Open(dao::Query::table(QStringLiteral("tblCD")).where(QStringLiteral("Nummer"), QString::number(size)),
                   *g->connection);
    QByteArray read;
    for (auto _ : state) {
        state.PauseTiming();
        read = QByteArray();
        read.reserve(size);
        state.ResumeTiming();
        dao::Field foto = recordset.Fields(QStringLiteral("Foto"));
        const qint64 stored = foto.ActualSize();
        read += foto.GetChunk(PhotoChunk);
        for (qint64 offset = PhotoChunk; offset < stored; offset += PhotoChunk)
            read += foto.GetChunk(PhotoChunk);
    }
    expect(read == photoBytes(size), "the photo read in pieces differs from the photo stored");
    state.counters["mib"] = double(size) / MiB;
}

// The save's searches on the number, as the record window makes them on
// its own server-side record set over the table: the duplicate check of a
// new number, then, once the item is stored, ZoekRecord standing on it.
void duplicateCheck(benchmark::State &state)
{
    const QString nummer = QString::number(g->nextNummer + 1000000);
    bool exists = true;
    for (auto _ : state)
        exists = shell::BestaatReeds(Table, QStringLiteral("Nummer"), nummer, nullptr);
    expect(!exists, "a new number counts as a duplicate");
}

void searchAfterSave(benchmark::State &state)
{
    auto rsItem = openRecordset(dao::CursorLocation::Server);
    for (auto _ : state) {
        state.PauseTiming();
        const QString nummer = QString::number(g->nextNummer++);
        g->connection->BeginTrans();
        rsItem->AddNew();
        rsItem->Fields(0).setValue(nummer);
        rsItem->Fields(1).setValue(QStringLiteral("Nieuw boek %1").arg(nummer));
        rsItem->Update();
        g->connection->CommitTrans();
        rsItem->MoveFirst();
        state.ResumeTiming();
        shell::ZoekRecord(*rsItem, rsItem->Fields(0).Name(), true, nummer, 0);
        state.PauseTiming();
        expect(!rsItem->EndOfFile() && rsItem->Fields(0).Text() == nummer,
               "ZoekRecord did not stand on the item saved");
        state.ResumeTiming();
    }
    expect(rsItem->AbsolutePosition() == rsItem->RecordCount(), "the item saved is not the last row");
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = takeOptions(argc, argv);
    if (!options)
        return 2;
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    // Another output form than the console's: no closing table.
    const bool otherFormat = hasOtherFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    dao::Connection &connection = shell::Verbinding(); // the duplicate check opens its record set on it
    Catalogue catalogue;
    g = &catalogue;
    try {
        const QString error = fillCatalogue(options->items, options->photoKb * 1024, connection);
        if (!error.isEmpty()) {
            std::cerr << "bench_dao: " << error.toStdString() << '\n';
            return 1;
        }
    } catch (const dao::DaoError &error) {
        std::cerr << "bench_dao: " << error.Number() << ' ' << error.what() << '\n';
        return 1;
    }
    printCatalogue("bench_dao");

    // The memory figure first, while the heap holds nothing of the others.
    add(*options, "BM_ClientMemory", clientMemory, 1, {Target::None, 0, 15});
    add(*options, BareScanName, bareScan, 10);
    registerReadAids(*options, false);
    add(*options, "BM_OpenServer", openServer, 20, {Target::Milliseconds, 10});
    add(*options, "BM_RequeryServer", requeryServer, 20, {Target::Milliseconds, 10});
    add(*options, "BM_FilterContainsTitel", filterContainsTitel, 50, {Target::Milliseconds, 5});
    add(*options, "BM_SortTitel", sortTitel, 20, {Target::Milliseconds, 25});
    add(*options, "BM_FirstSortTitel", firstSortTitel, 5, {Target::Milliseconds, 25});
    add(*options, "BM_FindTitel", findTitel, 50, {Target::Milliseconds, 5});
    add(*options, "BM_FilterTitelSorted", filterTitelSorted, 50, {Target::Milliseconds, 5});
    add(*options, "BM_SortTitelFiltered", sortTitelFiltered, 20, {Target::Milliseconds, 25});
    add(*options, "BM_SortInvoerDatum", sortInvoerDatum, 20, {Target::Milliseconds, 25});
    add(*options, "BM_FilterTypedDate", filterTypedDate, 50, {Target::Milliseconds, 5});
    add(*options, "BM_Requery", requeryClient, 10);
    add(
        *options, "BM_RequerySorted", [](benchmark::State &state) { requerySorted(state, false); }, 10);
    add(*options, "BM_RequeryAfterChange", requeryAfterChange, 10);
    add(
        *options, "BM_RequerySortedAfterChange", [](benchmark::State &state) { requerySorted(state, true); }, 10);
    add(*options, "BM_PhotoChunks2MiB", [](benchmark::State &state) { readPhotoInChunks(state, 2 << 20); }, 5,
        {Target::Milliseconds, 150});
    add(*options, "BM_PhotoChunks10MiB", [](benchmark::State &state) { readPhotoInChunks(state, 10 << 20); }, 3,
        {Target::Milliseconds, 150});
    add(*options, "BM_PhotoChunks32MiB", [](benchmark::State &state) { readPhotoInChunks(state, (32 << 20) - 1); }, 3,
        {Target::Milliseconds, 150});
    add(*options, "BM_DuplicateCheck", duplicateCheck, 50, {Target::Milliseconds, 1});
    // Last: they add rows to the table.
    add(*options, "BM_SaveOneRow", saveOneRow, 20);
    add(*options, "BM_SearchAfterSave", searchAfterSave, 20, {Target::Milliseconds, 1});
    // Last: they leave the file out of the page cache.
    registerReadAids(*options, true);

    return runBenchmarks(otherFormat);
}
