#pragma once
#include <cstdint>

namespace platform {

// Milliseconds from an arbitrary fixed start, from the monotonic clock;
// wraps like the Windows tick count.
std::uint32_t GetTickCount();

// Blocks the calling thread.
void Sleep(unsigned milliseconds);

} // namespace platform
