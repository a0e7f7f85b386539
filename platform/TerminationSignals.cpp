#include "platform/TerminationSignals.h"

#include "platform/LoopWake.h"

#include <array>
#include <csignal>
#include <utility>

namespace platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

const LoopWake* g_wake = nullptr;
std::array<struct sigaction, kSignals.size()> g_previous {};

void OnSignal(int)
{
    g_wake->Poke();
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)), wake_(std::make_unique<LoopWake>([this] { OnWake(); }))
{
    if (!wake_->IsOpen())
        return;
    g_wake = wake_.get();
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!wake_->IsOpen())
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_wake = nullptr;
}

void TerminationSignals::OnWake()
{
    if (std::exchange(delivered_, true))
        return;
    onSignal_();
}

} // namespace platform
