// Figures of the animation's frame splitter, LaadAnimGif, on the files that
// would keep it busy if what a frame costs followed anything but the
// frame's own pixels and its image data (tests/support/GifBytes: many small
// frames on a large screen, frames of a large size of their own, the most
// frames there may be, image data that decodes to far more pixels than its
// bytes, a long header, a large file), and on the catalogue's own
// animation. No file should keep it busy for more than a second; the run
// closes with each figure and that target. The target is for reading, never
// a verdict: the program fails only when a file does not load, or is not
// refused, as it should. Each file is cut once, as the intro does at the
// start, on memory the program has not used before (a second cut reuses
// what the first let go of, and is faster); --iterations=N cuts each N
// times.

#include "BenchSupport.h"

#include "picture/LaadAnimGif.h"
#include "platform/ui/Desktop.h"
#include "support/GifBytes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr double TargetMilliseconds = 1000.0;

struct Case
{
    std::string name;
    QString path;
    qint64 bytes = 0;
    bool loads = true;
    int frames = 0;
};

std::vector<Case> g_cases;

QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void splitFrames(benchmark::State &state, const Case &file)
{
    int messages = 0;
    ui::setDesktopHandlers({.message = [&messages](const ui::Message &) {
        ++messages;
        return ui::Answer::Ok;
    }});
    QList<picture::AnimFrame> frames;
    for (auto _ : state) {
        frames.clear();
        messages = 0;
        const bool loaded = picture::LaadAnimGif(file.path, frames);
        expect(loaded == file.loads, file.loads ? "the frames were refused" : "the frames were not refused");
        expect(messages == (file.loads ? 0 : 1), "not the one message expected");
        expect(!file.loads || frames.size() == file.frames, "not every frame was loaded");
    }
    ui::setDesktopHandlers({});
    state.counters["file_KB"] = double(file.bytes) / 1024.0;
    state.counters["frames"] = double(frames.size());
}

// The console's report, closing with the figures.
class SplitterReporter : public FigureReporter
{
public:
    void printClosing(std::ostream &out) const override
    {
        char line[200];
        out << "\nCutting an animated GIF into its frames:\n";
        for (const auto &[name, ms] : figures()) {
            std::snprintf(line, sizeof line, "  %-48s %8.1f ms\n", name.c_str(), ms);
            out << line;
        }
        std::snprintf(line, sizeof line, "  target: at most %.0f ms for any file\n", TargetMilliseconds);
        out << line;
    }
};

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = takeOptions(argc, argv);
    if (!options)
        return 2;
    QCoreApplication app(argc, argv);
    bool otherFormat = false;
    if (!initialiseBenchmarks(argc, argv, otherFormat))
        return 2;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::cerr << "bench_animgif: no temporary folder\n";
        return 1;
    }
    const QList<testsupport::HeavyGif> heavy = testsupport::heavyGifs();
    for (int k = 0; k < heavy.size(); ++k) {
        const QByteArray bytes = testsupport::makeGif(heavy[k].layout);
        const QString path = writeFile(folder, QStringLiteral("heavy%1.gif").arg(k), bytes);
        if (path.isEmpty()) {
            std::cerr << "bench_animgif: cannot write " << heavy[k].name << "\n";
            return 1;
        }
        g_cases.push_back({heavy[k].name, path, bytes.size(), heavy[k].loads, heavy[k].frames});
    }
    const QString catalogue = QStringLiteral(BROSVELDE_CATALOGUE_DIR) + QLatin1String("/Beeld/beveiliging.gif");
    g_cases.push_back({"the catalogue's animation", catalogue, QFile(catalogue).size(), true, 6});

    for (const Case &file : g_cases) {
        add(
            *options, ("BM_" + file.name).c_str(), [&file](benchmark::State &state) { splitFrames(state, file); }, 1)
            ->UseRealTime();
    }

    SplitterReporter reporter;
    return runBenchmarks(otherFormat, reporter);
}
