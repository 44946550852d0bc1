// Figures of the GIF writer beside Qt's own BMP and PNG writers, each writing
// the same photo-like picture to a file in the same run.
//
// The picture: 2000 x 1500 pixels of 32-bit colour (as a JPEG photo is
// decoded), smooth colour fields with a little noise, unless --size=WxH says
// otherwise. The writer should code at least 40 million pixels a second
// (75 ms for 2000 x 1500, file written); the run closes with each figure and
// that target. The target is for reading, never a verdict: the program fails
// only when a write fails or the GIF does not read back as the picture's
// size, so that a small run (--size=200x150 --iterations=1) serves as a
// smoke test. --iterations=N runs every benchmark N times.

#include "BenchSupport.h"

#include "picture/GIF.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr double TargetMegapixelsPerSecond = 40.0;

QImage *g_picture = nullptr;
QTemporaryDir *g_folder = nullptr;

QString target(const char *name)
{
    return g_folder->filePath(QLatin1String(name));
}

void setCounters(benchmark::State &state, const QString &path)
{
    state.counters["Mpx"] = benchmark::Counter(double(g_picture->width()) * g_picture->height() / 1e6,
                                               benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}

void saveGif(benchmark::State &state)
{
    picture::GIF gif;
    const QString path = target("photo.gif");
    for (auto _ : state)
        expect(gif.SaveGIF(*g_picture, path), "the GIF writer was busy");
    const QImage read(path);
    expect(read.size() == g_picture->size(), "the GIF does not read back at the picture's size");
    setCounters(state, path);
}

void saveWithQt(benchmark::State &state, const char *format, const QString &path)
{
    for (auto _ : state)
        expect(g_picture->save(path, format), std::string("Qt's writer failed: ") + format);
    setCounters(state, path);
}

// The console's report, closing with the figures.
class WriterReporter : public FigureReporter
{
public:
    void printClosing(std::ostream &out) const override
    {
        const double megapixels = double(g_picture->width()) * g_picture->height() / 1e6;
        char line[160];
        out << "\nWriting a " << g_picture->width() << " x " << g_picture->height()
            << " picture of 32-bit colour to a file:\n";
        for (const auto &[name, ms] : figures()) {
            std::snprintf(line, sizeof line, "  %-14s %8.1f ms %8.1f Mpx/s\n", name.c_str(), ms,
                          megapixels / (ms / 1000.0));
            out << line;
        }
        std::snprintf(line, sizeof line, "  target of the GIF writer: at least %.0f Mpx/s (%.0f ms here)\n",
                      TargetMegapixelsPerSecond, megapixels / TargetMegapixelsPerSecond * 1000.0);
        out << line;
    }
};

// Takes --size=WxH out of argv; false after a message when it is malformed.
bool takeSize(int &argc, char **argv, int &width, int &height)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--size=", 7) == 0) {
            char rest = 0;
            if (std::sscanf(argv[i] + 7, "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1
                || width > 32767 || height > 32767) {
                std::cerr << "--size: WxH expected, each from 1 to 32767\n";
                return false;
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 2000;
    int height = 1500;
    if (!takeSize(argc, argv, width, height))
        return 2;
    const std::optional<Options> options = takeOptions(argc, argv);
    if (!options)
        return 2;
    QCoreApplication app(argc, argv);
    bool otherFormat = false;
    if (!initialiseBenchmarks(argc, argv, otherFormat))
        return 2;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "bench_gif: no temporary folder\n";
        return 1;
    }
    g_folder = &folder;
    QImage picture = photoLikePicture(width, height);
    g_picture = &picture;

    add(*options, "BM_SaveGif", saveGif, 20)->UseRealTime();
    add(
        *options, "BM_QtSaveBmp", [](benchmark::State &state) { saveWithQt(state, "BMP", target("photo.bmp")); }, 20)
        ->UseRealTime();
    add(
        *options, "BM_QtSavePng", [](benchmark::State &state) { saveWithQt(state, "PNG", target("photo.png")); }, 5)
        ->UseRealTime();

    WriterReporter reporter;
    return runBenchmarks(otherFormat, reporter);
}
