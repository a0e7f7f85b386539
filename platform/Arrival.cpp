/*
 * A mutex-guarded counter lets threads sleep until another signals; since waiting never resets it,
 * several waiters can notice the same arrival.
 */
#include "platform/Arrival.h"

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

struct ArrivalState {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t count = 0;
};

ArrivalState& State()
{
    static ArrivalState state;
    return state;
}

} // namespace

void SignalArrival()
{
    ArrivalState& s = State();
    {
        std::lock_guard lock(s.mutex);
        ++s.count;
    }
    s.changed.notify_all();
}

std::uint64_t ArrivalCount()
{
    ArrivalState& s = State();
    std::lock_guard lock(s.mutex);
    return s.count;
}

bool WaitForArrival(std::uint64_t seen, std::chrono::milliseconds timeout)
{
    ArrivalState& s = State();
    std::unique_lock lock(s.mutex);
    // The predicate is tested before sleeping, so a signal raised between reading the count and
    // this call returns true at once.
    return s.changed.wait_for(lock, timeout, [&] { return s.count != seen; });
}

} // namespace platform
