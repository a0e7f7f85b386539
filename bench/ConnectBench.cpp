// From the CONTROL click to the end of the full state read against the
// simulated transceiver, paced at a line speed, beside the line-time floor:
// every byte both ways at that speed (ten bits a byte).
#include "app/RadioPanelDlg.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/TestEnvironment.h"
#include "tools/radiosim/PortLink.h"
#include "tools/radiosim/Simulator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

namespace {

void ConnectAndRead(benchmark::State& state)
{
    const unsigned baud = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        radiosim::SimulatorOptions options;
        options.baud = baud;
        radiosim::Simulator sim(options);
        radiosim::PortLink port(1, sim.SlavePath());
        platform::WriteProfileInt("Setting", "PortNo", 1);
        platform::WriteProfileInt("Setting", "Baud", static_cast<int>(baud));
        CRadioPanelDlg panel(nullptr);
        panel.CreateModeless();

        // The read runs from the power answer's notification, inside the
        // click or just after it; it ends with the closing radio-menu query.
        const auto start = std::chrono::steady_clock::now();
        panel.OnControlButton();
        while (!sim.WaitForCommand("EX0000000;", 0) || panel.IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);

        const double bytes = static_cast<double>(sim.ReceivedBytes().size() + sim.SentBytes().size());
        const double floorSeconds = bytes * 10.0 / baud;
        state.counters["line_floor_s"] = floorSeconds;
        state.counters["read_s"] = seconds;
        state.counters["ratio"] = seconds / floorSeconds;
        state.counters["bytes"] = bytes;
        panel.DestroyWindow();
    }
}

BENCHMARK(ConnectAndRead)->Arg(9600)->Arg(57600)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    testing_env::Prepare();
    QApplication application(argc, argv);
    platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return IDOK; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
