/*
 * Builds and measures a generated SQLite book catalogue for the benchmark programs, then reports
 * on the runs. takeOptions strips its own options from argv. setUpCatalogue points the global g at
 * a Catalogue; fillCatalogue then lays out a temporary program folder, fills tblBoeken with the
 * same rows in every run, records counts and the bare-scan SQL, and opens the connection.
 * rowsInTable, openRecordset and bareScan all reach that connection through g, so they work only
 * after a successful fill. add registers each benchmark with its Target, initialiseBenchmarks must
 * run before runBenchmarks, and SummaryReporter's closing table compares every figure with
 * BM_BareScan.
 */
#include "BenchSupport.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/ProgramFolderLayout.h"

#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <vector>

namespace bench {

const QString Table = QStringLiteral("tblBoeken");
const QString FindTitle = QStringLiteral("Het dagboek van de vuurtorenwachter");
const QString FindText = QStringLiteral("Vuurtorenwachter");
// Matched case-insensitively when counted, so "ZEE" also counts titles that hold "zee".
const QString FilterTexts[2] = {QStringLiteral("molen"), QStringLiteral("ZEE")};
const char *const BareScanName = "BM_BareScan";
// Null until setUpCatalogue points it at main's Catalogue; every later helper dereferences it.
Catalogue *g = nullptr;

// ---------------------------------------------------------------------------
// Options of the run.

namespace {

// Accepts only a whole decimal string with nothing after it, from minimum up to ten million.
// Examples: "abc" and "12x" fail on the end check and "50" fails for a minimum of 100. A value
// that overflows long comes back clamped to LONG_MAX and fails the upper bound.
bool readCount(const char *text, int minimum, int &out)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < minimum || value > 10'000'000)
        return false;
    out = int(value);
    return true;
}

} // namespace

// The environment variable is read before the arguments, so --items=N overrides it. Arguments this
// function does not know are packed to the front of argv, in order, for the benchmark library.
std::optional<Options> takeOptions(int &argc, char **argv)
{
    Options options;
    if (const char *env = std::getenv("BROSVELDE_BENCH_ITEMS")) {
        if (!readCount(env, 100, options.items)) {
            std::cerr << "BROSVELDE_BENCH_ITEMS: a whole number of at least 100 expected\n";
            return std::nullopt;
        }
    }
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strncmp(arg, "--items=", 8) == 0) {
            if (!readCount(arg + 8, 100, options.items)) {
                std::cerr << "--items: a whole number of at least 100 expected\n";
                return std::nullopt;
            }
        } else if (std::strncmp(arg, "--iterations=", 13) == 0) {
            int n = 0;
            if (!readCount(arg + 13, 1, n)) {
                std::cerr << "--iterations: a whole number of at least 1 expected\n";
                return std::nullopt;
            }
            options.iterations = n;
        } else if (std::strncmp(arg, "--photo-kb=", 11) == 0) {
            if (!readCount(arg + 11, 1, options.photoKb)) {
                std::cerr << "--photo-kb: a whole number of at least 1 expected\n";
                return std::nullopt;
            }
        } else {
            // kept never passes i, so this copy only moves an entry backward over one that was
            // taken.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Restores the null entry after the last kept argument, as argv carries one.
    argv[argc] = nullptr;
    return options;
}

// ---------------------------------------------------------------------------
// Memory of the process.

double residentMiB()
{
    // The second field of statm is the resident size in pages. If the file cannot be read, both
    // fields stay 0 and the result is 0.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / MiB;
}

// Bytes handed out by malloc and not yet freed: blind to pages the allocator
// keeps after a free, so steadier than the resident size.
double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    // Counts bytes in use in the main arenas plus bytes in mmapped blocks, which mallinfo2 reports
    // separately.
    return double(info.uordblks + info.hblkhd) / MiB;
}

Memory Memory::now()
{
    // Hands freed pages back to the system before measuring, so the resident size leaves out
    // memory that is only cached by the allocator.
    malloc_trim(0);
    const double rss = residentMiB();
    return {rss, heapInUseMiB()};
}

Memory Memory::growth() const
{
    // Goes through now(), so it trims again and both samples are taken on the same footing.
    const Memory later = now();
    return {later.rss - rss, later.heap - heap};
}

// ---------------------------------------------------------------------------
// The generated category.

namespace {

// clang-format off
const char *const Adjectives[] = {
    "verloren", "stille", "donkere", "gouden", "laatste", "eerste", "vergeten", "groene",
    "koude", "verre", "oude", "nieuwe", "geheime", "rode", "witte", "zwarte", "blauwe",
    "kleine", "grote", "lange", "wilde", "zachte", "bittere", "lege", "open", "vreemde",
    "heldere", "natte", "droge", "late", "vroege", "trouwe", "blinde", "gebroken",
};
// clang-format on
// clang-format off
const char *const Nouns[] = {
    "molen", "zee", "stad", "brief", "tuin", "rivier", "reis", "nacht", "winter", "zomer",
    "kamer", "spiegel", "vogel", "brug", "haven", "kerk", "markt", "toren", "dijk", "polder",
    "duin", "wind", "regen", "storm", "kust", "boerderij", "schip", "kasteel", "bos", "weg",
    "herberg", "klok", "sleutel", "deur", "lamp", "kaart", "zoon", "dochter", "broer", "zus",
    "moeder", "vader", "vriend", "dokter", "schilder", "visser", "bakker", "smid", "soldaat",
    "koning", "ruïne", "café", "reünie", "belofte", "erfenis", "stilte", "schaduw", "herinnering",
    "oorlog", "vrede", "liefde", "waarheid", "leugen", "droom", "tocht", "val", "terugkeer",
};
// clang-format on
// clang-format off
const char *const Places[] = {
    "Brugge", "Gent", "Antwerpen", "Leuven", "Mechelen", "Kortrijk", "Oostende", "Hasselt",
    "Zeeland", "Friesland", "Groningen", "Utrecht", "Delft", "Haarlem", "Leiden", "Zwolle",
    "de Kempen", "de Ardennen", "het Hageland", "de Westhoek", "Limburg", "Brabant",
};
// clang-format on
// clang-format off
const char *const FirstNames[] = {
    "Jan", "Piet", "Marieke", "Annelies", "Hendrik", "Willem", "Sofie", "Lotte", "Bram",
    "Joris", "Ine", "Wouter", "Griet", "Koen", "Els", "Pieter", "Hilde", "Tom", "Lieve",
    "Geert", "Anke", "Ruben", "Fien", "Stijn", "Maarten", "Nele", "Dirk", "Katrien",
};
// clang-format on
const char *const Particles[] = {"", "", "", "van ", "de ", "van der ", "van den ", "ter ", "den "};
// clang-format off
const char *const Surnames[] = {
    "Peeters", "Janssens", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens",
    "Wouters", "De Smet", "Vermeulen", "Dubois", "Berg", "Bosch", "Dijk", "Heuvel", "Broek",
    "Velde", "Vliet", "Aerts", "Hermans", "Verhoeven", "Brink", "Linden", "Bruggen", "Meer",
    "Coninck", "Vos", "Hoek", "Leeuw", "Steen", "Wijngaarden", "Claessens", "Boer",
};
// clang-format on
// clang-format off
const char *const Genres[] = {"Roman", "Thriller", "Streekroman", "Poëzie", "Geschiedenis",
                              "Biografie", "Jeugdboek", "Kookboek", "Reisverhaal", "Detective"};
// Languages lists Nederlands three times in six and Particles holds three empty entries in nine.
// Since pick draws uniformly, half the books are Dutch and a third of the authors have no
// particle.
const char *const Ratings[] = {"*", "**", "***", "****", "*****"};
const char *const Languages[] = {"Nederlands", "Nederlands", "Nederlands", "Engels", "Frans",
                                 "Duits"};
const char *const Audiences[] = {"Volwassenen", "Jeugd", "Kinderen", "Iedereen"};
const char *const Kinds[] = {"Paperback", "Gebonden", "Pocket", "Luxe-editie"};

template<std::size_t N>
const char *pick(std::mt19937 &random, const char *const (&words)[N])
{
    // Draws an index uniformly from 0 to N-1, so repeating an entry weights it.
    return words[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

QString capitalised(const char *word)
{
    QString text = QString::fromUtf8(word);
    // Uppercases only the first UTF-16 unit; an empty word comes back empty.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString makeTitle(std::mt19937 &random)
{
    // These four draws happen for every title, whatever form is chosen, so each title uses at
    // least five numbers from the generator. Forms 2, 3 and 5 draw one more word inside the
    // switch.
    const QString adj = QString::fromUtf8(pick(random, Adjectives));
    const QString noun = QString::fromUtf8(pick(random, Nouns));
    const QString noun2 = QString::fromUtf8(pick(random, Nouns));
    const QString place = QString::fromUtf8(pick(random, Places));
    QString title;
    // There are eight title forms. The default form is a single capitalised noun, for example
    // "Molen".
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
    case 0: title = QStringLiteral("De %1 %2").arg(adj, noun); break;
    case 1: title = QStringLiteral("Het %1 van %2").arg(noun, place); break;
    case 2: title = QStringLiteral("%1 en %2").arg(capitalised(pick(random, Nouns)), noun2); break;
    case 3: title = QStringLiteral("Een %1 voor %2").arg(noun, QString::fromUtf8(pick(random, FirstNames))); break;
    case 4: title = QStringLiteral("De %1 van de %2 %3").arg(noun, adj, noun2); break;
    case 5: title = QStringLiteral("%1 in %2").arg(capitalised(pick(random, Adjectives)) + QLatin1Char(' ') + noun, place); break;
    case 6: title = QStringLiteral("Het %1 %2").arg(adj, noun); break;
    default: title = capitalised(pick(random, Nouns)); break;
    }
    // About one title in ten gets a volume suffix from 1 to 12, for example " (deel 7)".
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0)
        title += QStringLiteral(" (deel %1)").arg(std::uniform_int_distribution<int>(1, 12)(random));
    // Caps the title at 50 characters; any suffix is cut along with the rest.
    return title.left(50);
}

QString makeAuthor(std::mt19937 &random)
{
    // An example: "Jan" + " " + "van der " + "Berg" gives "Jan van der Berg". An empty particle
    // leaves a single space between the names.
    return (QString::fromUtf8(pick(random, FirstNames)) + QLatin1Char(' ')
            + QString::fromUtf8(pick(random, Particles)) + QString::fromUtf8(pick(random, Surnames)))
        .left(50);
}

QString bareScanSql(const dao::sqlite::Database &db)
{
    dao::sqlite::Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(Table));
    QStringList select;
    while (info.step()) {
        const QString name = info.columnText(1);
        const QString quoted = dao::sqlite::quoteIdentifier(name);
        const bool blob = info.columnText(2).compare(QLatin1String("BLOB"), Qt::CaseInsensitive) == 0;
        // A BLOB column is read as its length, so the scan does not copy photo bytes but still
        // touches the column.
        select << (blob ? QStringLiteral("length(%1)").arg(quoted) : quoted);
        // Appends to g->columns, so g must be set and this should run only once per catalogue.
        g->columns << name;
    }
    return QStringLiteral("SELECT %1 FROM %2").arg(select.join(QLatin1String(", ")), Table);
}

} // namespace

// Lays out a program folder and fills tblBoeken with raw SQL in one
// transaction. Returns an error text, empty on success.
QString fillCatalogue(int items, int photoSize, dao::Connection &connection)
{
    if (!g->folder.isValid())
        return QStringLiteral("no temporary folder");
    // The layout must exist before setPath, since catalogueFile() resolves against the program
    // folder.
    const QString error = ProgramFolder::layOut(QStringLiteral(BROSVELDE_CATALOGUE_DIR), g->folder.path());
    if (!error.isEmpty())
        return error;
    ProgramFolder::setPath(g->folder.path());

    // Both generators use fixed seeds, so the same options give the same titles, authors and photo
    // bytes in every run.
    std::mt19937 random(20260412);
    std::mt19937_64 bytes(7);
    const QLocale belgian(QLocale::Dutch, QLocale::Belgium);
    const QDate firstEntry(2003, 1, 1);
    g->items = items;
    // Puts the one findable title 0.5 % from the end. For example, 20000 items give 20000 - 100 =
    // row 19900.
    g->findPosition = items - items / 200;

    dao::sqlite::Database db = dao::sqlite::Database::openExisting(ProgramFolder::catalogueFile());
    // The SQL is built from the columns of the freshly laid-out file, before any rows go in.
    g->bareScanSql = bareScanSql(db);
    // One transaction around every insert, so the rows are committed at once rather than row by
    // row.
    db.exec(QStringLiteral("BEGIN"));
    dao::sqlite::Statement insert(db, QStringLiteral(
        "INSERT INTO tblBoeken (Nummer, Titel, Auteur, Genre, Aantal, Waardering, Taal, Jaar, Prijs,"
        " ISBN, Doelgroep, Status, InvoerDatum, Foto, Ontlener, Rek, Aard)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    g->photoSize = photoSize;
    QByteArray photo(photoSize, Qt::Uninitialized);
    for (int i = 1; i <= items; ++i) {
        // Exactly one row gets FindTitle. Every other title comes from the word lists, which do
        // not hold FindText.
        const QString title = i == g->findPosition ? FindTitle : makeTitle(random);
        for (int f = 0; f < 2; ++f)
            g->filterCounts[f] += title.contains(FilterTexts[f], Qt::CaseInsensitive) ? 1 : 0;
        // About one book in eight is lent out. The same flag sets both the status and whether a
        // borrower is bound.
        const bool lent = std::uniform_int_distribution<int>(0, 7)(random) == 0;
        // The item number is bound as text, not as an integer.
        insert.bindText(1, QString::number(i));
        insert.bindText(2, title);
        insert.bindText(3, makeAuthor(random));
        insert.bindText(4, QString::fromUtf8(pick(random, Genres)));
        insert.bindText(5, QString::number(std::uniform_int_distribution<int>(1, 3)(random)));
        insert.bindText(6, QString::fromUtf8(pick(random, Ratings)));
        insert.bindText(7, QString::fromUtf8(pick(random, Languages)));
        insert.bindText(8, QString::number(std::uniform_int_distribution<int>(1950, 2025)(random)));
        if (std::uniform_int_distribution<int>(0, 19)(random) == 0)
            insert.bindNull(9);
        else   // ten-thousandths: 2,95 to 89,95
            insert.bindInt64(9, qint64(std::uniform_int_distribution<int>(2, 89)(random)) * 10000 + 9500);
        insert.bindText(10, QStringLiteral("978-90-%1-%2")
                                .arg(std::uniform_int_distribution<int>(1000, 9999)(random))
                                .arg(std::uniform_int_distribution<int>(100, 999)(random)));
        insert.bindText(11, QString::fromUtf8(pick(random, Audiences)));
        insert.bindText(12, lent ? QStringLiteral("Uitgeleend") : QStringLiteral("Aanwezig"));
        // Entry dates repeat every 8000 items. For example, item 8001 gets 1 January 2003 plus one
        // day.
        insert.bindText(13, dao::dateText(firstEntry.addDays(i % 8000), belgian));
        // Items 3, 13, 23 and so on get a photo, one in ten. The buffer is refilled with fresh
        // random words each time, so no two photos are the same.
        if (i % 10 == 3) {
            for (qsizetype b = 0; b + 8 <= photo.size(); b += 8) {
                const quint64 word = bytes();
                std::memcpy(photo.data() + b, &word, 8);
            }
            insert.bindBlob(14, photo);
            ++g->photos;
            g->photoBytes += photo.size();
        } else {
            insert.bindNull(14);
        }
        if (lent)
            insert.bindText(15, makeAuthor(random));
        else
            insert.bindNull(15);
        // The shelf code comes from the item number. For example, i = 13 gives 'A' + 5 = 'F' and 1
        // + 1 = 2, so "F2".
        insert.bindText(16, QStringLiteral("%1%2").arg(QChar(u'A' + i % 8)).arg(1 + i % 6));
        insert.bindText(17, QString::fromUtf8(pick(random, Kinds)));
        insert.step();
        // The statement is reset so it can be bound and stepped again for the next row.
        insert.reset();
    }
    db.exec(QStringLiteral("COMMIT"));
    // The raw handle is closed before the program's own connection opens the file.
    db.close();
    // Inserts can use numbers from here on without clashing with the generated rows.
    g->nextNummer = items + 1;

    openCatalogue(connection);
    // Kept so that rowsInTable, openRecordset and bareScan can reach the connection through g.
    g->connection = &connection;
    return {};
}

void openCatalogue(dao::Connection &connection)
{
    connection.Open(ProgramFolder::catalogueFile(), ProgramFolder::catalogueTables());
}

int catalogueDescriptor()
{
    const QByteArray path = QFile::encodeName(ProgramFolder::catalogueFile());
    // Opened directly at the file-system level, outside SQLite, so the page cache can be worked
    // on.
    const int fd = ::open(path.constData(), O_RDONLY);
    // A failed open throws WrongResult, which the callers' guarded or setUpCatalogue turns into an
    // error.
    expect(fd >= 0, "cannot open the catalogue file");
    return fd;
}

void evictCatalogue()
{
    // Pending writes are flushed first, because POSIX_FADV_DONTNEED does not drop dirty pages. An
    // offset and length of 0 cover the whole file.
    const int fd = catalogueDescriptor();
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void warmCatalogue()
{
    const int fd = catalogueDescriptor();
    // Reads the file once in 1 MiB chunks, so every page lands in the cache. The loop stops at the
    // end of the file (0) or on an error (-1).
    std::vector<char> buffer(1 << 20);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
}

int rowsInTable()
{
    // Counts through the program's connection, so the count includes rows added since the fill.
    dao::sqlite::Statement count(g->connection->database(), QStringLiteral("SELECT count(*) FROM %1").arg(Table));
    count.step();
    return int(count.columnInt64(0));
}

std::unique_ptr<dao::Recordset> openRecordset(dao::CursorLocation location)
{
    // Each call returns a new recordset on the whole table, owned by the caller.
    auto recordset = std::make_unique<dao::Recordset>();
    recordset->setCursorLocation(location);
    recordset->Open(dao::Query::table(Table), *g->connection);
    return recordset;
}

void printCatalogue(const char *program)
{
    // The file size is rounded to the nearest MiB by adding 0.5 before truncating.
    std::cerr << program << ": catalogue of " << g->items << " items, " << g->photos << " with a photo: "
              << int(double(QFileInfo(ProgramFolder::catalogueFile()).size()) / MiB + 0.5) << " MB\n";
}

bool setUpCatalogue(const char *program, Catalogue &catalogue, const Options &options,
                    dao::Connection &connection, const std::function<void()> &setUp)
{
    // g must be set before the fill, since fillCatalogue and bareScanSql write into it.
    g = &catalogue;
    try {
        const QString error = fillCatalogue(options.items, options.photoKb * 1024, connection);
        if (!error.isEmpty()) {
            std::cerr << program << ": " << error.toStdString() << '\n';
            return false;
        }
        // The program's own set-up runs inside the same try block, so its failures are reported
        // under the program's name too.
        if (setUp)
            setUp();
    } catch (const dao::DaoError &error) {
        std::cerr << program << ": " << error.Number() << ' ' << error.what() << '\n';
        return false;
    } catch (const WrongResult &wrong) {
        std::cerr << program << ": " << wrong.text << '\n';
        return false;
    }
    printCatalogue(program);
    return true;
}

// ---------------------------------------------------------------------------
// A photo-like picture.

QImage photoLikePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed and one linear congruential step per pixel, in row order, give the same picture
    // for the same size.
    quint32 noise = 2024;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so n runs from -16 to 15. It is added to red, halved
            // for green and subtracted from blue.
            const int n = int(noise >> 27) - 16;
            const double u = double(x) / width, v = double(y) / height;
            const int r = int(128 + 100 * std::sin(3.1 * u + 1.3 * v)) + n;
            const int g = int(120 + 90 * std::sin(2.3 * v - 1.7 * u + 0.5)) + n / 2;
            const int b = int(110 + 80 * std::cos(4.0 * u * v + 0.7)) - n;
            // Each channel is clamped, since a wave of amplitude 100 plus noise can leave 0 to
            // 255.
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Checks and the bare scan.

void expect(bool ok, const std::string &text)
{
    if (!ok)
        throw WrongResult{text};
}

void bareScan(benchmark::State &state)
{
    qint64 rows = 0;
    for (auto _ : state) {
        // The statement is prepared inside the timed loop, so each figure includes the time to
        // prepare the query.
        dao::sqlite::Statement scan(g->connection->database(), g->bareScanSql);
        sqlite3_stmt *stmt = scan.handle();
        const int columns = sqlite3_column_count(stmt);
        qint64 sum = 0;
        rows = 0;
        // Each value is folded into sum so its read cannot be optimised away. Text adds its byte
        // length plus its first byte, and NULL columns add nothing. Photo columns arrive as
        // integers because the SQL reads them through length().
        while (scan.step()) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(stmt, c);
                    break;
                case SQLITE_TEXT: {
                    const unsigned char *text = sqlite3_column_text(stmt, c);
                    const int size = sqlite3_column_bytes(stmt, c);
                    sum += size + (size ? text[0] : 0);
                    break;
                }
                case SQLITE_FLOAT:
                    sum += qint64(sqlite3_column_double(stmt, c));
                    break;
                default:
                    break;
                }
            }
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Checked once after timing, against a live count. A shortfall throws WrongResult, which add's
    // guarded wrapper turns into a failed run.
    expect(rows == rowsInTable(), "the bare scan did not step every row");
    state.counters["rows"] = double(rows);
}

// ---------------------------------------------------------------------------
// The closing table.

namespace {

// A function-local static, so add can fill the map during registration without depending on the
// order in which globals are initialised.
std::map<std::string, Target> &targets()
{
    static std::map<std::string, Target> table;
    return table;
}

class SummaryReporter : public ClosingReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        for (const Run &run : reports) {
            // Keeps single runs and the mean of repetitions, and drops the other aggregates such
            // as median and standard deviation.
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean")
                continue;
            if (run.error_occurred)
                m_failed = true;
            m_runs.push_back(run);
        }
        // Hands every report on to the console, so the normal output is unchanged.
        ConsoleReporter::ReportRuns(reports);
    }

    void printClosing(std::ostream &out) const override
    {
        std::map<std::string, const Run *> last;   // the mean when there are repetitions
        std::vector<std::string> order;
        // order keeps each name at its first appearance. last prefers an aggregate over a single
        // run, so with repetitions the mean wins whatever order the runs arrive in.
        for (const Run &run : m_runs) {
            const std::string name = run.run_name.function_name;
            if (!last.count(name))
                order.push_back(name);
            if (!last.count(name) || run.run_type == Run::RT_Aggregate)
                last[name] = &run;
        }
        double scan = 0;
        // scan stays 0 when the bare scan is missing or failed; TimesScan targets and the ratio
        // column are then left blank.
        if (last.count(BareScanName) && !last[BareScanName]->error_occurred)
            scan = milliseconds(*last[BareScanName]);

        char line[256];
        out << "\nAt " << g->items << " items, " << g->photos << " of them with a "
            << g->photoSize / 1024 << " KB photo (" << int(double(g->photoBytes) / MiB + 0.5)
            << " MB of photos):\n";
        std::snprintf(line, sizeof line, "  %-22s %10s %9s   %s\n", "", "time", "× scan", "target");
        out << line;
        for (const std::string &name : order) {
            const Run &run = *last[name];
            if (run.error_occurred) {
                out << "  " << name << ": failed: " << run.error_message << '\n';
                continue;
            }
            const double ms = milliseconds(run);
            // A name that add never registered gets an empty Target, so no target is shown.
            const Target target = targets().count(name) ? targets()[name] : Target{};
            std::string aim;
            bool within = true;
            if (target.kind == Target::TimesScan && scan > 0) {
                // An example: limit 3 and a 12 ms scan print "≤ 3 × scan (36.0 ms)". A figure of
                // 30 ms is then within.
                std::snprintf(line, sizeof line, "≤ %g × scan (%.1f ms)", target.limit, target.limit * scan);
                aim = line;
                within = ms <= target.limit * scan;
            } else if (target.kind == Target::Milliseconds) {
                std::snprintf(line, sizeof line, "≤ %g ms", target.limit);
                aim = line;
                within = ms <= target.limit;
            } else if (target.kind == Target::TimesFigure && last.count(target.figure)
                       && !last[target.figure]->error_occurred) {
                const double other = milliseconds(*last[target.figure]);
                std::snprintf(line, sizeof line, "%.2f × %s, ≤ %g", ms / other, target.figure, target.limit);
                aim = line;
                within = ms <= target.limit * other;
            }
            if (!aim.empty())
                aim += within ? "  within" : "  MISSED";
            char ratio[32] = "";
            if (scan > 0)
                std::snprintf(ratio, sizeof ratio, "%.2f", ms / scan);
            std::snprintf(line, sizeof line, "  %-22s %7.2f ms %8s   %s\n", name.c_str(), ms, ratio,
                          aim.c_str());
            out << line;
            if (target.memoryLimit > 0) {
                // Every counter except photos_mb is held against the same memory limit.
                for (const auto &[counter, value] : run.counters) {
                    if (counter == "photos_mb")
                        continue;
                    const std::string aim = "≤ " + std::to_string(int(target.memoryLimit)) + " MB"
                        + (value.value <= target.memoryLimit ? "  within" : "  MISSED");
                    std::snprintf(line, sizeof line, "    %-20s %7.2f MB            %s\n",
                                  counter.c_str(), value.value, aim.c_str());
                    out << line;
                }
            }
        }
        // Targets never change the exit code; only m_failed does.
        out << "Targets are for reading; the run fails only on a failed operation or a wrong result.\n";
    }

private:
    // GetAdjustedRealTime gives the time per iteration in the run's unit. For example, 2,500,000
    // ns × 1e-6 = 2.5 ms.
    static double milliseconds(const Run &run)
    {
        double factor = 1;
        switch (run.time_unit) {
        case benchmark::kNanosecond: factor = 1e-6; break;
        case benchmark::kMicrosecond: factor = 1e-3; break;
        case benchmark::kMillisecond: factor = 1; break;
        case benchmark::kSecond: factor = 1e3; break;
        }
        return run.GetAdjustedRealTime() * factor;
    }

    // Copies of the runs kept, holding only single runs and means, as filtered in ReportRuns.
    std::vector<Run> m_runs;
};
// clang-format on

} // namespace

benchmark::internal::Benchmark *add(const Options &options, const char *name,
                                    std::function<void(benchmark::State &)> body, int iterations, Target target)
{
    // Registering a name again replaces its target.
    targets()[name] = target;
    // Wraps the body in guarded, so a DaoError or WrongResult ends the run with an error instead
    // of ending the program.
    return benchmark::RegisterBenchmark(name, [body](benchmark::State &state) { guarded(state, body); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(options.iterations.value_or(iterations));
}

bool hasOtherFormat(int argc, char **argv)
{
    const char *flag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0
            && std::strcmp(argv[i] + std::strlen(flag), "console") != 0)
            return true;
    return false;
}

ClosingReporter::ClosingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None)
{}

void FigureReporter::ReportRuns(const std::vector<Run> &reports)
{
    for (const Run &run : reports) {
        if (run.error_occurred)
            m_failed = true;
        else if (run.run_type == Run::RT_Iteration)
            m_figures.emplace_back(run.run_name.function_name, run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(reports);
}

bool initialiseBenchmarks(int &argc, char **argv, bool &otherFormat)
{
    // Must come before Initialize, which takes the library's flags out of argv.
    otherFormat = hasOtherFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Anything still left in argv after Initialize is unknown to both this file and the library.
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

int runBenchmarks(bool otherFormat, ClosingReporter &reporter)
{
    // With another format the library's own reporter is used, there is no closing table, and the
    // result is 0 even when a benchmark failed.
    if (otherFormat) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printClosing(std::cout);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

int runBenchmarks(bool otherFormat)
{
    // The reporter lives only for this call; runBenchmarks prints its closing table before
    // returning.
    SummaryReporter reporter;
    return runBenchmarks(otherFormat, reporter);
}

} // namespace bench
