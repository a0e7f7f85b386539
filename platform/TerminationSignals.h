#pragma once
// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in the terminal that started the
// program, the end of the session) handed to the user-interface thread as an
// ordinary call, so that the program ends through its own exit path instead
// of dying on the spot. The signal handler only pokes the event loop's wake
// descriptor, which is async-signal-safe; the call is made from the loop.
#include <functional>
#include <memory>

namespace platform {

class LoopWake;

class TerminationSignals {
public:
    // Catches the three signals from now on; `onSignal` runs from the event
    // loop at each of them (signals that come together make one call), so
    // that a signal that came while the program could not end yet is not the
    // last one it heeds. SIGHUP and SIGINT that are ignored now stay ignored,
    // as a program started with nohup or as a background job expects;
    // SIGTERM is always caught. One object at a time. Without a descriptor to
    // wake the loop with, the signals keep their old handlers.
    explicit TerminationSignals(std::function<void()> onSignal);
    // Gives the signals back to the handlers they had before.
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<LoopWake> wake_;
};

} // namespace platform
