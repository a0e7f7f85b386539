// From the CONTROL click to the end of the full state read against the
// simulated transceiver, paced at a line speed, beside its floor: the line
// time of every byte both ways at that speed (ten bits a byte) plus the
// fixed pauses of connecting and of the read. Each speed runs in a fresh
// process; in it the first connect is measured, then a reconnect after
// Control > OFF.
#include "app/RadioPanelDlg.h"
#include "platform/MessageBox.h"
#include "platform/testing/PortLink.h"
#include "platform/testing/TestEnvironment.h"
#include "tools/radiosim/Simulator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The fixed pauses on the way: the link's three settle pauses when it opens
// (100 ms each), the pauses after the lone ";" (100 ms) and after switching
// the TNC off (300 ms), and the full read's pauses after the TY query and
// after switching automatic reporting on (100 ms each). The simulator starts
// with the control band on the main band and no special mode, so the read's
// other pauses do not come up.
constexpr double kFixedPausesS = 3 * 0.1 + 0.1 + 0.3 + 0.1 + 0.1;

// Presses CONTROL and runs until the read has sent its closing radio-menu
// query and left the busy bracket; returns the seconds it took.
double ConnectAndRead(CRadioPanelDlg& panel, radiosim::Simulator& sim)
{
    const auto start = std::chrono::steady_clock::now();
    panel.OnControlButton();
    while (!sim.WaitForCommand("EX0000000;", 0) || panel.IsBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Connect(benchmark::State& state)
{
    const unsigned baud = static_cast<unsigned>(state.range(0));
    const bool reconnect = state.range(1) != 0;
    for (auto _ : state) {
        radiosim::SimulatorOptions options;
        options.baud = baud;
        radiosim::Simulator sim(options);
        const testing_env::ProgramPort port(sim.SlavePath(), static_cast<int>(baud));
        CRadioPanelDlg panel(nullptr);
        panel.CreateModeless();
        if (reconnect) {
            ConnectAndRead(panel, sim);
            panel.OnControlButton();
            sim.ClearTranscript();
        }
        const double seconds = ConnectAndRead(panel, sim);
        state.SetIterationTime(seconds);

        const double bytes = static_cast<double>(sim.ReceivedBytes().size() + sim.SentBytes().size());
        const double lineSeconds = bytes * 10.0 / baud;
        state.counters["bytes"] = bytes;
        state.counters["line_s"] = lineSeconds;
        state.counters["pauses_s"] = kFixedPausesS;
        state.counters["read_s"] = seconds;
        state.counters["ratio"] = seconds / (lineSeconds + kFixedPausesS);
        panel.DestroyWindow();
    }
}

BENCHMARK(Connect)
    ->ArgNames({"baud", "reconnect"})
    ->Args({9600, 0})
    ->Args({9600, 1})
    ->Args({57600, 0})
    ->Args({57600, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int RunBenchmarks(std::vector<char*> args)
{
    int argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    char** argv = args.data();
    testing_env::Prepare();
    QApplication application(argc, argv);
    platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return IDOK; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    for (char* arg : args)
        if (std::strncmp(arg, "--benchmark_filter", 18) == 0)
            return RunBenchmarks(args);
    // The link's store and the message queue belong to the process: each
    // speed starts in a fresh one, its first connect the process's first.
    for (const char* speed : {"9600", "57600"}) {
        std::string filter = std::string("--benchmark_filter=/baud:") + speed + "/";
        const pid_t child = fork();
        if (child == 0) {
            args.push_back(filter.data());
            _exit(RunBenchmarks(args));
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}
