// A visual scan sweep at the shortest interval against the simulated
// transceiver paced at a line speed: the longest time the user-interface
// thread was kept from its event loop during the sweep (the window and the
// panel share that thread), and the pass's time beside its floor: the
// interval of every channel plus the line time of every command the program
// wrote at that speed (ten bits a byte); the answers come back during the
// intervals (the simulator paces only what it writes).
#include "features/visual_scan/ScanEngine.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "features/visual_scan/Yaltic.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/testing/TestEnvironment.h"
#include "tools/radiosim/Simulator.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// The event loop is asked to run this often; a stall is the time beyond it.
constexpr int kTickMs = 1;
constexpr int kShortestInterval = 100;

// What the main program has stored before the window opens.
void StoreRadioState(CCadrel& link)
{
    const std::pair<const char*, std::function<int()>> queries[] = {
        {"DC", [&] { return link.ConnDC("R", 0, 0); }},
        {"FR", [&] { return link.ConnFR("R", 0); }},
        {"FA", [&] { return link.ConnFA("R", TextBytes("")); }},
        {"SB", [&] { return link.ConnSB("R", 0); }},
        {"PS", [&] { return link.ConnPS("R", 0); }},
        {"SC", [&] { return link.ConnSC("R", 0); }},
        {"CM", [&] { return link.ConnCM("R", 0); }},
        {"SA", [&] { return link.ConnSA("R", 0, 0, 0, 0, 0, 0, 0, TextBytes("")); }},
    };
    for (const auto& [letters, query] : queries) {
        query();
        platform::PollUntil(
            [&] { return link.AwaitsAnswer(letters, 0) == 0; }, {.tries = 50, .pauseMs = 100});
    }
}

CVisualScanDlg* Window()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<CVisualScanDlg*>(widget))
            return window;
    return nullptr;
}

void Sweep(benchmark::State& state)
{
    const unsigned baud = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        radiosim::SimulatorOptions options;
        options.baud = baud;
        radiosim::Simulator sim(options);
        CCadrel link;
        link.Conn("QM-3800", sim.SlavePath().c_str(), baud, "n", 8, 1, 1);
        StoreRadioState(link);
        YalticView(nullptr);
        CVisualScanDlg* window = Window();
        static_cast<QAbstractButton*>(window->GetDlgItem(IDC_VS_REPEAT_OFF))->click();
        sim.ClearTranscript();

        // The longest gap between two turns of the event loop.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        QObject::connect(
            &ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        ticks.start(kTickMs);
        sinceTick.start();
        const auto start = std::chrono::steady_clock::now();
        static_cast<QAbstractButton*>(window->GetDlgItem(IDC_VS_START))->click();
        while (window->State() != visual_scan::SweepState::Stopped)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks.stop();
        state.SetIterationTime(seconds);

        const int span = static_cast<QComboBox*>(window->GetDlgItem(IDC_VS_SPAN))->currentText().toInt();
        const double bytes = static_cast<double>(sim.ReceivedBytes().size());
        const double floor = bytes * 10.0 / baud + span * kShortestInterval / 1000.0;
        state.counters["channels"] = span;
        state.counters["command_bytes"] = bytes;
        state.counters["pass_s"] = seconds;
        state.counters["floor_s"] = floor;
        state.counters["ratio"] = seconds / floor;
        state.counters["longest_stall_ms"] = static_cast<double>(longestGap - kTickMs);
        YalticDestroy();
        link.Close();
    }
}

BENCHMARK(Sweep)->ArgName("baud")->Arg(9600)->Arg(57600)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    testing_env::Prepare();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
