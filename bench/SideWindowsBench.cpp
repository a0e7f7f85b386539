// The program's resident memory with the front panel alone and with every
// side window it can hold open at once, against the simulated transceiver:
// the panel connects and reads the radio, then every side window the menu
// bar opens is opened (and the memory channel editor from memory scroll),
// each shown and drawn. The figures are the process's resident set size
// (VmRSS) after each stage; beside them, the part of the resident set that
// is the benchmark's own libraries, which the program does not load, and
// the figure with every window open without them. The windows draw on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another (xcb under an X server, say).
// With --window-sizes it measures nothing and prints the sizes of the
// windows it opened, for bare_windows_bench.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "bench/MemoryBench.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/testing/PortLink.h"
#include "platform/testing/RunMessagesUntil.h"
#include "tools/radiosim/Simulator.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using memory_bench::BenchmarkLibraryBytes;
using memory_bench::kMiB;
using memory_bench::ResidentBytes;
using memory_bench::RunEventsFor;

// The menu commands that open a side window, each in the connected
// panel's ordinary state; M. Name opens the memory channel editor in the
// memory scroll that a click on the panel's M. IN key starts.
constexpr int kOpeners[] = {ID_MEMORY_M_NAME, ID_LINK_SETUP, ID_RADIO_MULTI, ID_RADIO_MENU, ID_RADIO_AGC,
    ID_MODE_AUTO_MODE_FREQ, ID_TX_RX_KEYING, ID_MEMORY_M_GROUP, ID_SCAN_SCAN_GROUP, ID_SCAN_VISUAL_SCAN,
    ID_DSP_RX_FILTER, ID_DSP_AUDIO_EDITOR_DESIGN, ID_DSP_AUDIO_EDITOR_SAMPLES};

// How long the windows are given to draw and to take the answers their
// opening asked for.
constexpr int kSettleMs = 1000;

// How long the panel may take to connect and read the radio, and to become
// idle before each opener; a run that takes longer fails rather than hangs.
constexpr int kReadTimeoutMs = 20000;
constexpr int kIdleTimeoutMs = 10000;

std::vector<const QWidget*> VisibleSideWindows(const QWidget& panel)
{
    std::vector<const QWidget*> windows;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &panel && window->isVisible())
            windows.push_back(window);
    return windows;
}

// Opens the side windows of kOpeners in turn, each once the panel is idle;
// false when it stays busy.
bool OpenEverySideWindow(CRadioPanelDlg& panel)
{
    static_cast<QAbstractButton*>(panel.GetDlgItem(IDC_MEMORY_IN))->click();
    for (int id : kOpeners) {
        if (!testing_env::RunMessagesUntil([&] { return !panel.IsBusy(); }, kIdleTimeoutMs))
            return false;
        panel.OnMenuCommand(id);
        RunEventsFor(100);
    }
    return true;
}

// The panel connected to the simulated radio, and after Open every side
// window of kOpeners open beside it.
struct EverySideWindow {
    radiosim::Simulator sim;
    testing_env::ProgramPort port{sim.SlavePath(), 9600};
    CRadioPanelDlg panel{nullptr};

    // Connects, reads the radio and opens the side windows, with the
    // resident bytes of the panel alone in panelAlone; the reason when it
    // fails.
    std::optional<std::string> Open(double& panelAlone)
    {
        panel.CreateModeless();
        panel.show();
        panel.OnControlButton();
        if (!testing_env::RunMessagesUntil(
                [&] { return sim.WaitForCommand("EX0000000;", 0) && !panel.IsBusy(); }, kReadTimeoutMs))
            return "the panel did not end its read of the radio";
        RunEventsFor(kSettleMs);
        panelAlone = ResidentBytes();
        if (!OpenEverySideWindow(panel))
            return "the panel stayed busy before a side window opened";
        RunEventsFor(kSettleMs);
        return std::nullopt;
    }
};

void SideWindows(benchmark::State& state)
{
    for (auto _ : state) {
        EverySideWindow open;
        double panelAlone = 0.0;
        if (const std::optional<std::string> fault = open.Open(panelAlone)) {
            state.SkipWithError(fault->c_str());
            break;
        }
        const double everyWindow = ResidentBytes();
        const double benchmarkLibraries = BenchmarkLibraryBytes();

        const auto windows = static_cast<int>(VisibleSideWindows(open.panel).size());
        state.counters["windows"] = windows;
        state.counters["panel_MiB"] = panelAlone / kMiB;
        state.counters["all_MiB"] = everyWindow / kMiB;
        state.counters["bench_libs_MiB"] = benchmarkLibraries / kMiB;
        state.counters["all_program_MiB"] = (everyWindow - benchmarkLibraries) / kMiB;
        state.counters["per_window_MiB"] = windows ? (everyWindow - panelAlone) / kMiB / windows : 0.0;
        open.panel.DestroyWindow();
    }
}

BENCHMARK(SideWindows)->Iterations(1)->Unit(benchmark::kSecond);

// Opens the windows once and prints their sizes (kWindowSizesOption); 1 when
// they could not be opened.
int PrintWindowSizes()
{
    EverySideWindow open;
    double panelAlone = 0.0;
    if (const std::optional<std::string> fault = open.Open(panelAlone)) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        return 1;
    }
    std::vector<const QWidget*> windows = VisibleSideWindows(open.panel);
    windows.insert(windows.begin(), &open.panel);
    for (const QWidget* window : windows)
        std::printf("%d %d\n", window->width(), window->height());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto prepare = [] {
        // As the program does at start.
        platform::LimitPictureCache();
        platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return IDOK; });
    };
    if (argc == 2 && std::strcmp(argv[1], memory_bench::kWindowSizesOption) == 0)
        return memory_bench::RunInApplication(argc, argv, prepare, PrintWindowSizes);
    return memory_bench::RunInApplication(argc, argv, prepare);
}
