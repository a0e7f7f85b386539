// radiosim: the simulated transceiver as a program. It serves a
// pseudo-terminal, optionally links it as port COMn of the program, and reads
// operator commands on standard input.
#include "platform/testing/PortLink.h"
#include "tools/radiosim/Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A raw string, so that the quotes and the \r and \xNN in the text print as typed.
const char* const kUsage = R"(Usage: radiosim [options]
A simulated transceiver on a pseudo-terminal.

Options:
  --id N|none   identity answered to "ID;" (default 19; 18, 17, 16 and 15
                choose the older models' layouts); none: no identity answer
  --port N      make VORNATH/ports/COMN in the configuration folder
                ($XDG_CONFIG_HOME, else ~/.config) a link to the device, so the
                program's port N reaches the simulator; removed at exit
  --baud B      pace every written byte at B baud (10 bits a byte)
  --still       hold the S-meters still
  --log FILE    append a timed transcript of both directions to FILE
  --help        show this text

When ready it prints "device: PATH" and, with --port, "port: N".

Commands on standard input (the operator at the radio):
  fa HZ | fb HZ | fc HZ   tune VFO A, VFO B or the sub receiver
  mode N                  operating mode (1 LSB, 2 USB, 3 CW, 4 FM, 5 AM,
                          6 FSK, 7 CW-R, 8 TUNE, 9 FSK-R)
  power on|off            switch the radio on or off
  market N                the market type the radio was built for (1 to 11;
                          its TY answer and power limits), e.g. market 11;
                          set TY..; gives the TY answer's fields exactly
  tx | rx                 transmit or receive
  meter INDEX LEVEL       S-meter level (0 main, 1 sub, 2 and 3 squelch)
  set COMMAND             any set command as done at the panel, e.g. set MD3;
  query COMMAND           show what the radio answers, e.g. query FA;
  tnc TEXT                the TNC sends TEXT and a line end (TNC mode only)
  silent on|off           stop or resume writing to the line
  delay MS                answer MS milliseconds late
  split on|off            write every answer in two pieces
  drop N                  drop every N-th byte written (0: none)
  garbage TEXT            write TEXT before every answer (empty: none)
  inject TEXT             write TEXT on the line now
                          (TEXT may hold \r, \n, \0 and \xNN escapes)
  recv [N]                show the last N commands received (default 20)
  watch on|off            show every command as it is received
  state                   show power, reporting, TNC mode, VFOs and mode
  help                    this text
  quit                    end the simulator (so do Ctrl-C and SIGTERM; the end
                          of input only stops the reading)
)";

// Carries a signal from the handler to Serve, which polls the read end beside standard input.
int g_signalPipe[2] = {-1, -1};

// Does nothing but write a byte, because a handler may call only async-signal-safe functions.
// Serve then returns, and main destroys the link and the simulator in the ordinary way.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'r')
            out += '\r';
        else if (c == 'n')
            out += '\n';
        else if (c == '0')
            out += '\0';
        else if (c == 'x' && i + 2 < text.size()) {
            // Two characters must follow the x: "\x41" gives "A", while the too short "\x4" falls
            // through to the last branch and gives "x4".
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return out;
}

// `value` is set only for exactly "on" or "off". Run uses the result in its conditions, so "silent
// maybe" matches no command and ends at the unknown-command message.
bool ParseOnOff(const std::string& word, bool& value)
{
    if (word != "on" && word != "off")
        return false;
    value = word == "on";
    return true;
}

struct Options {
    radiosim::SimulatorOptions simulator;
    // 0 makes no link.
    int port = 0;
};

// Parses the command line; false after --help or on a mistake (with `exitCode`).
bool ParseOptions(int argc, char** argv, Options& options, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of the branches below and is
        // reported as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::cout << kUsage;
            exitCode = 0;
            return false;
        }
        if (arg == "--still") {
            options.simulator.still = true;
        } else if (arg == "--id" && hasValue) {
            const std::string value = argv[++i];
            if (value == "none")
                options.simulator.identity.reset();
            else
                options.simulator.identity = std::atoi(value.c_str());
        } else if (arg == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
        } else if (arg == "--baud" && hasValue) {
            // A word that is not a number reads as 0, which turns pacing off.
            options.simulator.baud = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (arg == "--log" && hasValue) {
            options.simulator.logPath = argv[++i];
        } else {
            std::cerr << "radiosim: unknown or incomplete option " << arg << "\n" << kUsage;
            exitCode = 2;
            return false;
        }
    }
    // Checked after the loop, once every option has its final value. Mistakes on the command line
    // exit with 2, failures while starting with 1.
    if (options.port < 0 || (options.simulator.identity && (*options.simulator.identity < 0))) {
        std::cerr << "radiosim: bad option value\n";
        exitCode = 2;
        return false;
    }
    return true;
}

// Turns input lines into calls on the simulator. It keeps a reference, so the simulator must
// outlive it; main declares it after the simulator for that reason. Serve calls both public
// methods from one thread, so its own fields need no lock.
class Console {
public:
    explicit Console(radiosim::Simulator& sim) : sim_(sim) { }

    // Runs one input line; false for quit.
    bool Run(const std::string& line);
    // Shows what was received since the last call, while watching.
    void Watch();

private:
    void ShowState();
    void ShowReceived(std::size_t count);
    void Fault(const std::function<void(radiosim::Faults&)>& change);

    radiosim::Simulator& sim_;
    bool watch_ = false;
    // How many transcript items have been passed by; the next one to show has this index.
    std::size_t watched_ = 0;
};

bool Console::Run(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::string rest;
    // The rest keeps its inner spaces, which the free texts of tnc, garbage and inject need; only
    // the blanks before it are dropped. "set MD3;" gives the word "set" and the rest "MD3;".
    std::getline(in >> std::ws, rest);
    bool flag = false;
    if (word.empty()) {
    } else if (word == "quit") {
        return false;
    } else if (word == "help") {
        std::cout << kUsage;
    } else if (word == "fa" || word == "fb" || word == "fc") {
        // The second letter names the VFO: "fb" gives 'b' - 'a' + 'A' = 'B'.
        sim_.SetFrequency(static_cast<char>(word[1] - 'a' + 'A'), std::atoll(rest.c_str()));
    } else if (word == "mode") {
        sim_.SetMode(std::atoi(rest.c_str()));
    } else if (word == "power" && ParseOnOff(rest, flag)) {
        sim_.SetPower(flag);
    } else if (word == "market") {
        if (!sim_.SetMarketType(std::atoi(rest.c_str())))
            std::cout << "refused\n";
    } else if (word == "tx" || word == "rx") {
        sim_.Operate(word == "tx" ? "TX;" : "RX;");
    } else if (word == "meter") {
        // Numbers left out stay 0, so "meter 2" sets level 0 at index 2.
        int index = 0, level = 0;
        std::istringstream(rest) >> index >> level;
        sim_.SetMeterLevel(index, level);
    } else if (word == "set") {
        if (!sim_.Operate(rest))
            std::cout << "refused\n";
    } else if (word == "query") {
        std::cout << sim_.Query(rest) << "\n";
    } else if (word == "tnc") {
        sim_.SendTncText(Unescape(rest) + "\r\n");
    } else if (word == "silent" && ParseOnOff(rest, flag)) {
        Fault([&](radiosim::Faults& f) { f.silent = flag; });
    } else if (word == "split" && ParseOnOff(rest, flag)) {
        Fault([&](radiosim::Faults& f) { f.splitAnswers = flag; });
    } else if (word == "delay") {
        Fault([&](radiosim::Faults& f) { f.delayMs = std::atoi(rest.c_str()); });
    } else if (word == "drop") {
        Fault([&](radiosim::Faults& f) { f.dropEveryNth = std::atoi(rest.c_str()); });
    } else if (word == "garbage") {
        Fault([&](radiosim::Faults& f) { f.garbage = Unescape(rest); });
    } else if (word == "inject") {
        sim_.Inject(Unescape(rest));
    } else if (word == "recv") {
        ShowReceived(rest.empty() ? 20 : static_cast<std::size_t>(std::atoi(rest.c_str())));
    } else if (word == "watch" && ParseOnOff(rest, flag)) {
        // Starting from the present size keeps commands received before "watch on" from being
        // shown.
        watch_ = flag;
        watched_ = sim_.Transcript().size();
    } else if (word == "state") {
        ShowState();
    } else {
        std::cout << "unknown command; type help\n";
    }
    // Output to a pipe is buffered in blocks, so a program driving the simulator would otherwise
    // wait for its reply.
    std::cout.flush();
    return true;
}

void Console::Fault(const std::function<void(radiosim::Faults&)>& change)
{
    // SetFaults replaces the whole set, so the change is made to a copy of the present one: "delay
    // 200" after "split on" leaves splitting on.
    radiosim::Faults faults = sim_.GetFaults();
    change(faults);
    sim_.SetFaults(faults);
}

void Console::ShowState()
{
    std::cout << "power " << (sim_.PowerOn() ? "on" : "off") << ", reporting "
              << (sim_.AutoReporting() ? "on" : "off") << ", TNC " << (sim_.TncMode() ? "on" : "off")
              << (sim_.Transmitting() ? ", transmitting" : "") << "\n";
    // A radio that is switched off does not answer these queries. Query returns its text directly,
    // so looking at the state writes nothing on the line.
    if (sim_.PowerOn())
        std::cout << sim_.Query("FA;") << " " << sim_.Query("FB;") << " " << sim_.Query("MD;") << "\n";
}

void Console::ShowReceived(std::size_t count)
{
    const auto items = sim_.Transcript();
    // The comparison keeps the unsigned subtraction from wrapping: 25 items and a count of 20
    // start at 5, while 3 items start at 0.
    const std::size_t first = items.size() > count ? items.size() - count : 0;
    for (std::size_t i = first; i < items.size(); ++i)
        std::cout << items[i].timeMs << (items[i].tnc ? " tnc " : " ") << items[i].text << "\n";
}

void Console::Watch()
{
    if (!watch_)
        return;
    // The index stays valid because the transcript only grows in this program. A call to
    // ClearTranscript would have to reset `watched_` too, or new commands would go unshown until
    // the size passed it again.
    const auto items = sim_.Transcript();
    for (; watched_ < items.size(); ++watched_)
        std::cout << "< " << items[watched_].text << "\n";
    std::cout.flush();
}

// Serves until quit, SIGINT or SIGTERM; the end of input only stops reading it.
void Serve(Console& console)
{
    bool reading = true;
    std::string pending;
    while (true) {
        // poll ignores a negative descriptor, so after the end of input it waits on the signal
        // pipe alone. The results start at 0, so a poll that a signal interrupts reads as nothing
        // ready, and the next one finds the byte.
        pollfd fds[2] = {{g_signalPipe[0], POLLIN, 0}, {reading ? STDIN_FILENO : -1, POLLIN, 0}};
        ::poll(fds, 2, 100);
        // Tested first, so that a steady stream of input cannot put off the end.
        if (fds[0].revents & POLLIN)
            return;
        // The 100 ms timeout brings control here even without input, so watched commands appear
        // soon after they arrive.
        console.Watch();
        // A closed pipe may report a hang-up without readable data; the read below then returns 0
        // and ends the reading.
        if (!(fds[1].revents & (POLLIN | POLLHUP)))
            continue;
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            reading = false;
            continue;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        // One read may bring several lines or part of one. Complete lines run in order, and the
        // remainder waits in `pending` for the next read.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!console.Run(line))
                return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int exitCode = 0;
    if (!ParseOptions(argc, argv, options, exitCode))
        return exitCode;
    // The pipe must exist before the handlers are installed, since they write to it.
    if (::pipe(g_signalPipe) != 0)
        return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // With the signal ignored, output to a closed pipe fails as an ordinary write error instead of
    // killing the process, which would skip the destructors.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        radiosim::Simulator sim(options.simulator);
        // Declared after the simulator, so it is destroyed first and the link never outlasts the
        // device it names.
        std::unique_ptr<testing_env::PortLink> link;
        if (options.port > 0)
            link = std::make_unique<testing_env::PortLink>(options.port, sim.SlavePath());
        std::cout << "device: " << sim.SlavePath() << "\n";
        if (link)
            std::cout << "port: " << options.port << "\n";
        // Printed once the device and the link exist. endl flushes, so a script reading these
        // lines gets them at once.
        std::cout << "ready; type help for the operator commands" << std::endl;
        Console console(sim);
        Serve(console);
    } catch (const std::exception& error) {
        std::cerr << "radiosim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
