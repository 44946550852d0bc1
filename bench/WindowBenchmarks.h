#pragma once

#include "BenchSupport.h"
#include "PaintWatch.h"

#include <QApplication>

#include <memory>

namespace bench {

// The start that every program measuring windows shares: its options, the
// offscreen platform, the application under the Dutch (Belgian) locale, the
// benchmark library with the rest of the arguments, and a paint watch on
// every widget.
class WindowBenchmarks
{
public:
    // Null when the arguments are not the program's (it has said why).
    static std::unique_ptr<WindowBenchmarks> start(int &argc, char **argv);

    const Options &options() const { return m_options; }
    // Whether the arguments ask the benchmark library for another output form.
    bool otherFormat() const { return m_otherFormat; }
    PaintWatch &paints() { return m_paints; }

private:
    WindowBenchmarks(int &argc, char **argv, Options options);

    Options m_options;
    std::unique_ptr<QApplication> m_application;
    PaintWatch m_paints;
    bool m_otherFormat = false;
};

} // namespace bench
