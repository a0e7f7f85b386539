#pragma once
// Wakes the polled waits of the user-interface thread when another thread
// has stored something they may be waiting for: the link's reader raises it
// after every batch of answers it has stored and announced. A wait that
// reads the count before it checks the store and then waits for a change
// misses no arrival.
#include <chrono>
#include <cstdint>

namespace platform {

void SignalArrival();
std::uint64_t ArrivalCount();
// Blocks until the count differs from `seen` or the timeout passes; true
// when it changed.
bool WaitForArrival(std::uint64_t seen, std::chrono::milliseconds timeout);

} // namespace platform
