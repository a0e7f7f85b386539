// The floor under side_windows_bench: the resident memory of a Qt Widgets
// process that shows as many windows of the same sizes as the program's
// panel and its thirteen side windows, each holding only a button and a
// label. What the program takes above this figure is its own (controls,
// lists, pictures, fonts and code); the figure itself is the toolkit's and
// the window system's (libraries, and one backing store of each shown
// window's size). Like side_windows_bench it draws on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another.
#include "bench/MemoryBench.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

namespace {

using memory_bench::BenchmarkLibraryBytes;
using memory_bench::kMiB;
using memory_bench::ResidentBytes;
using memory_bench::RunEventsFor;

// The sizes side_windows_bench shows its windows at: the panel first, then
// the thirteen side windows.
constexpr QSize kWindowSizes[] = {{755, 521}, {698, 296}, {591, 350}, {516, 329}, {422, 361}, {348, 73},
    {335, 266}, {372, 296}, {437, 418}, {309, 287}, {305, 259}, {560, 278}, {454, 515}, {458, 346}};

constexpr int kSettleMs = 1000;

std::unique_ptr<QDialog> BareWindow(QSize size)
{
    auto window = std::make_unique<QDialog>();
    window->resize(size);
    (new QPushButton("Close", window.get()))->move(10, 10);
    (new QLabel("14.195.000", window.get()))->move(10, 50);
    window->show();
    return window;
}

void BareWindows(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<QDialog>> windows;
        windows.push_back(BareWindow(kWindowSizes[0]));
        RunEventsFor(kSettleMs);
        const double oneWindow = ResidentBytes();
        for (std::size_t index = 1; index < std::size(kWindowSizes); ++index)
            windows.push_back(BareWindow(kWindowSizes[index]));
        RunEventsFor(kSettleMs);
        const double everyWindow = ResidentBytes();
        const double benchmarkLibraries = BenchmarkLibraryBytes();
        state.counters["one_MiB"] = oneWindow / kMiB;
        state.counters["all_MiB"] = everyWindow / kMiB;
        state.counters["bench_libs_MiB"] = benchmarkLibraries / kMiB;
        state.counters["all_without_bench_libs_MiB"] = (everyWindow - benchmarkLibraries) / kMiB;
    }
}

BENCHMARK(BareWindows)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return memory_bench::RunInApplication(argc, argv);
}
