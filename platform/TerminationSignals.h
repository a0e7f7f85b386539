#pragma once
// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in the terminal that started the
// program, the end of the session) handed to the user-interface thread as an
// ordinary call, so that the program ends through its own exit path instead
// of dying on the spot. The signal handler only writes a byte to a pipe,
// which is async-signal-safe; a socket notifier on the pipe makes the call
// from the event loop.
#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace platform {

// Closes the modal windows open above `window` as their close box would (a
// message box through its Esc button), newest first, so that `window`'s own
// loop is the one left to end. A box that cannot be closed stays.
void CloseModalWindowsAbove(const QWidget* window);

class TerminationSignals {
public:
    // Catches the three signals from now on; `onSignal` runs from the event
    // loop at the first of them. Later ones are taken in and dropped: the
    // program is already on its way out. One object at a time.
    explicit TerminationSignals(std::function<void()> onSignal);
    // Gives the signals back to the handlers they had before.
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void OnReadable();

    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool delivered_ = false;
};

} // namespace platform
