// What the memory benchmarks share: the process's resident memory as the
// kernel reports it (the whole resident set, and the part of it that is the
// benchmark's own libraries, which the program does not load), and a run of
// the event loop that gives windows time to draw.
#pragma once

#include "platform/testing/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace memory_bench {

constexpr double kMiB = 1024.0 * 1024.0;

// The resident set size in bytes, from /proc/self/status.
inline double ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024.0;
    return 0.0;
}

// The resident bytes of the benchmark library and the OpenMP runtime it
// needs, summed over their mappings in /proc/self/smaps.
inline double BenchmarkLibraryBytes()
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool ours = false;
    double bytes = 0.0;
    while (std::getline(smaps, line)) {
        // A mapping's first line names its range and file; its fields follow
        // as "Name: value" lines.
        const bool mappingLine = line.find(':') > line.find(' ');
        if (mappingLine)
            ours = line.find("/libbenchmark.") != std::string::npos
                || line.find("/libgomp.") != std::string::npos;
        else if (ours && line.rfind("Rss:", 0) == 0)
            bytes += std::strtod(line.c_str() + 4, nullptr) * 1024.0;
    }
    return bytes;
}

// Delivers events for the given time, so windows draw and take answers.
inline void RunEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The option that makes side_windows_bench print the sizes of the windows
// it opens, one "width height" line each, the panel first, instead of
// measuring; bare_windows_bench shows its windows at those sizes.
constexpr const char* kWindowSizesOption = "--window-sizes";

// Runs `run`, or else the registered benchmarks, in an application on the
// offscreen platform the test environment chooses, or on the one
// QT_QPA_PLATFORM names; `prepare` runs once the application exists.
inline int RunInApplication(
    int argc, char** argv, const std::function<void()>& prepare = {}, const std::function<int()>& run = {})
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    testing_env::Prepare();
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication application(argc, argv);
    if (prepare)
        prepare();
    if (run)
        return run();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace memory_bench
