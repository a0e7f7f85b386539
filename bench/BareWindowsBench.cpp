// The floor under side_windows_bench: the resident memory of a Qt Widgets
// process that shows as many windows of the same sizes as the program's
// panel and its side windows, each holding only a button and a label. The
// sizes come from the program's windows themselves: side_windows_bench opens
// them in a process of its own and reports them, so that this one loads none
// of the program. What the program takes above this figure is its own (controls,
// lists, pictures, fonts and code); the figure itself is the toolkit's and
// the window system's (libraries, and one backing store of each shown
// window's size). Like side_windows_bench it draws on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another.
#include "bench/MemoryBench.h"

#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <memory>
#include <vector>

namespace {

using memory_bench::BenchmarkLibraryBytes;
using memory_bench::kMiB;
using memory_bench::ResidentBytes;
using memory_bench::RunEventsFor;

constexpr int kSettleMs = 1000;

// How long side_windows_bench may take to report the sizes: longer than its
// own limits on reading the radio and opening the windows.
constexpr int kWindowSizesTimeoutMs = 300000;

// The sizes side_windows_bench shows its windows at, the panel first; empty
// when it did not report them.
std::vector<QSize> ProgramWindowSizes()
{
    QProcess bench;
    bench.start(QStringLiteral(SIDE_WINDOWS_BENCH), {QString::fromLatin1(memory_bench::kWindowSizesOption)});
    if (!bench.waitForFinished(kWindowSizesTimeoutMs) || bench.exitStatus() != QProcess::NormalExit
        || bench.exitCode() != 0)
        return {};
    std::vector<QSize> sizes;
    for (const QByteArray& line : bench.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> numbers = line.split(' ');
        if (numbers.size() == 2)
            sizes.emplace_back(numbers[0].toInt(), numbers[1].toInt());
    }
    return sizes;
}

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
    const std::vector<QSize> sizes = ProgramWindowSizes();
    if (sizes.empty()) {
        state.SkipWithError("side_windows_bench reported no window sizes");
        return;
    }
    for (auto _ : state) {
        std::vector<std::unique_ptr<QDialog>> windows;
        windows.push_back(BareWindow(sizes.front()));
        RunEventsFor(kSettleMs);
        const double oneWindow = ResidentBytes();
        for (std::size_t index = 1; index < sizes.size(); ++index)
            windows.push_back(BareWindow(sizes[index]));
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
