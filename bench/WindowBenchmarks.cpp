/*
 * Builds the shared setup for window benchmarks in a fixed order: the options first, then the
 * offscreen platform variable, the application, and the benchmark library on the remaining
 * arguments.
 */
#include "WindowBenchmarks.h"

#include <QLocale>

namespace bench {

std::unique_ptr<WindowBenchmarks> WindowBenchmarks::start(int &argc, char **argv)
{
    std::optional<Options> options = takeOptions(argc, argv);
    if (!options)
        return nullptr;
    // Must be set before the QApplication is constructed, since the application reads its platform
    // at startup.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<WindowBenchmarks> benchmarks(new WindowBenchmarks(argc, argv, std::move(*options)));
    if (!initialiseBenchmarks(argc, argv, benchmarks->m_otherFormat))
        return nullptr;
    return benchmarks;
}

WindowBenchmarks::WindowBenchmarks(int &argc, char **argv, Options options)
    : m_options(std::move(options))
    , m_application(std::make_unique<QApplication>(argc, argv))
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    m_application->installEventFilter(&m_paints);
}

} // namespace bench
