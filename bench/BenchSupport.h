#pragma once

// What the benchmark programs share: the options of a run, the memory of the
// process, a program folder with a generated category of books, the bare
// SQLite scan that every figure is set beside, and the closing table of
// figures and targets.
//
// The category: tblBoeken filled with raw SQL in one transaction, one in ten
// items with a photo of random bytes, titles and authors drawn from Dutch
// word lists, with one title for Find to look for near the end of the table.

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

constexpr double MiB = 1024.0 * 1024.0;
extern const QString Table; // tblBoeken

// ---------------------------------------------------------------------------
// Options of the run, taken out of argv before the benchmark library sees
// it: --items=N (or the environment variable BROSVELDE_BENCH_ITEMS; 20,000
// when neither is given), --iterations=N (every benchmark N times instead of
// its own count), --photo-kb=N (the size of each photo, 50 KB when not given).

struct Options
{
    int items = 20000;
    int photoKb = 50;
    std::optional<int> iterations;
};

// Nothing, after a message on stderr, when an option is malformed.
std::optional<Options> takeOptions(int &argc, char **argv);

// ---------------------------------------------------------------------------
// Memory of the process.

double residentMiB();
// Bytes handed out by malloc and not yet freed: blind to pages the allocator
// keeps after a free, so steadier than the resident size.
double heapInUseMiB();

// The memory of the process at one moment, taken once malloc has handed
// back what it can.
struct Memory
{
    double rss = 0;  // the resident size, MiB
    double heap = 0; // heapInUseMiB

    static Memory now();
    // What has grown since this moment, taken now.
    Memory growth() const;
};

// ---------------------------------------------------------------------------
// The generated category.

// The one title that Find looks for, near the end of the table, and the
// text it looks for; none of the generated titles holds that text.
extern const QString FindTitle;
extern const QString FindText;
// Two filter texts taken in turn, so that every filter really filters.
extern const QString FilterTexts[2];

struct Catalogue
{
    QTemporaryDir folder;
    int items = 0;
    int photos = 0;
    int photoSize = 0;            // bytes of each photo
    qint64 photoBytes = 0;        // of all photos
    int filterCounts[2] = {0, 0}; // rows whose title holds FilterTexts[i]
    int findPosition = 0;         // 1-based, in table order
    QStringList columns;          // of tblBoeken, in order
    QString bareScanSql;
    int nextNummer = 0; // the first number not in use
    dao::Connection *connection = nullptr;
};

// The run's catalogue; main makes it and points this at it.
extern Catalogue *g;

// Lays out a program folder in g->folder, makes it the program's folder,
// fills tblBoeken with that many items (photos of photoSize bytes) and opens
// the connection on it. Returns an error text, empty on success.
QString fillCatalogue(int items, int photoSize, dao::Connection &connection);
// Prints the catalogue's size on stderr.
void printCatalogue(const char *program);
// Points g at the catalogue and fills it as the options say, then runs the
// program's own set-up; a failed operation or a wrong result is said on
// stderr under the program's name. Prints the catalogue's size when all went
// well; returns whether it did.
bool setUpCatalogue(const char *program, Catalogue &catalogue, const Options &options, dao::Connection &connection,
                    const std::function<void()> &setUp = {});

// Opens the connection on the catalogue as the program's start does.
void openCatalogue(dao::Connection &connection);

// The catalogue file with the system's page cache: the file opened for
// reading (a descriptor to close); it written and dropped from the cache,
// as at the first start of the day; and read through once, so that it stands
// in the cache whole, as it does after it is filled.
int catalogueDescriptor();
void evictCatalogue();
void warmCatalogue();

int rowsInTable();
std::unique_ptr<dao::Recordset> openRecordset(dao::CursorLocation location);

// ---------------------------------------------------------------------------
// A picture as a JPEG photo is decoded: 32-bit colour, smooth colour fields
// with a little noise, the same for the same size in every run.

QImage photoLikePicture(int width, int height);

// ---------------------------------------------------------------------------
// Checks. A benchmark runs its body through guarded, which turns a failed
// operation or a wrong result into an error of the run.

struct WrongResult
{
    std::string text;
};

// Throws a WrongResult with the text when ok is false.
void expect(bool ok, const std::string &text);

template<typename Body>
void guarded(benchmark::State &state, Body &&body)
{
    try {
        body(state);
    } catch (const dao::DaoError &error) {
        state.SkipWithError((std::to_string(error.Number()) + " " + error.what()).c_str());
    } catch (const WrongResult &wrong) {
        state.SkipWithError(wrong.text.c_str());
    }
}

// Every row of the table stepped and every column read (length(Foto) in
// place of the photo bytes), straight through SQLite.
void bareScan(benchmark::State &state);
extern const char *const BareScanName; // "BM_BareScan", the row every figure is set beside

// ---------------------------------------------------------------------------
// Registering and running.

// What a figure should stay within: a multiple of the bare scan, a number
// of milliseconds or a multiple of another figure of the run (named by
// figure), and a number of megabytes for every memory counter the benchmark
// sets (all counters but photos_mb).
struct Target
{
    enum Kind { None, TimesScan, Milliseconds, TimesFigure } kind = None;
    double limit = 0;
    double memoryLimit = 0;       // MB (0: none)
    const char *figure = nullptr; // for TimesFigure
};

// Registers a benchmark in milliseconds, run through guarded, iterations
// times unless the run's --iterations says otherwise; returns it for any
// further setting.
benchmark::internal::Benchmark *add(const Options &options, const char *name,
                                    std::function<void(benchmark::State &)> body, int iterations, Target target = {});

// Whether the command line asks for another output form than the console's
// (then there is no closing table).
bool hasOtherFormat(int argc, char **argv);
// Hands the rest of argv to the benchmark library, after noting in
// otherFormat whether it asks for another output form. False when argv holds
// an option that no one knows (the library has said which).
bool initialiseBenchmarks(int &argc, char **argv, bool &otherFormat);

// The console's report (in colour on a terminal), noting whether a
// benchmark failed, with closing lines of the program's own.
class ClosingReporter : public benchmark::ConsoleReporter
{
public:
    ClosingReporter();

    bool failed() const { return m_failed; }
    virtual void printClosing(std::ostream &out) const = 0;

protected:
    bool m_failed = false;
};

// A closing reporter that keeps each benchmark's time in the order run, for
// a program's closing lines of its own.
class FigureReporter : public ClosingReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override;

protected:
    // Each benchmark's name and its real time in its unit, milliseconds
    // for every benchmark that add() registers.
    const std::vector<std::pair<std::string, double>> &figures() const { return m_figures; }

private:
    std::vector<std::pair<std::string, double>> m_figures;
};

// Runs every benchmark registered; in the console's form through the
// reporter, closing with its lines. Returns 1 only when a benchmark failed.
int runBenchmarks(bool otherFormat, ClosingReporter &reporter);
// The same, closing with the table of each figure beside the bare scan and
// its target. The targets are for reading, never a verdict.
int runBenchmarks(bool otherFormat);

} // namespace bench
