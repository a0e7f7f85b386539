/*
 * Gives a millisecond tick from steady_clock, cut to 32 bits so that it wraps after about 49.7
 * days, and a blocking sleep.
 */
#include "platform/Time.h"

#include <chrono>
#include <thread>

namespace platform {

std::uint32_t GetTickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform
