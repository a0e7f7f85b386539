/*
 * Turns termination signals into calls of onSignal_. The constructor publishes its LoopWake
 * through g_wake and installs OnSignal, which pokes it. g_previous keeps each signal's earlier
 * action at the same index as in kSignals, and the destructor puts those back before it clears
 * g_wake.
 */
#include "platform/TerminationSignals.h"

#include "platform/LoopWake.h"

#include <array>
#include <csignal>
#include <utility>

namespace platform {
namespace {

struct WatchedSignal {
    int number;
    // The user's own terminal or session hands it out: one that arrives
    // ignored was ignored on purpose (nohup, a background job).
    bool keptWhenIgnored;
};

constexpr std::array kSignals = {
    WatchedSignal{SIGTERM, false},
    WatchedSignal{SIGINT, true},
    WatchedSignal{SIGHUP, true},
};

const LoopWake* g_wake = nullptr;
std::array<struct sigaction, kSignals.size()> g_previous {};

void OnSignal(int)
{
    g_wake->Poke();
}

bool IsIgnored(int number)
{
    struct sigaction current {};
    return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)), wake_(std::make_unique<LoopWake>([this] { onSignal_(); }))
{
    if (!wake_->IsOpen())
        return;
    // Set before the handlers go in: a signal may arrive as soon as one is installed, and OnSignal
    // uses the pointer unchecked.
    g_wake = wake_.get();
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        // An ignored signal is only queried, so that the destructor still has its action to put
        // back.
        if (kSignals[i].keptWhenIgnored && IsIgnored(kSignals[i].number))
            ::sigaction(kSignals[i].number, nullptr, &g_previous[i]);
        else
            ::sigaction(kSignals[i].number, &action, &g_previous[i]);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!wake_->IsOpen())
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i].number, &g_previous[i], nullptr);
    g_wake = nullptr;
}

} // namespace platform
