#pragma once
// For GUI tests of windows that live on the platform's message queue.
#include "platform/Dialog.h"
#include "platform/Time.h"

#include <functional>

namespace testing_env {

// Delivers the queued window messages and Qt's events until the condition
// holds; false when it still does not after timeoutMs.
inline bool RunMessagesUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const unsigned end = platform::GetTickCount() + static_cast<unsigned>(timeoutMs);
    while (!condition()) {
        if (static_cast<int>(end - platform::GetTickCount()) <= 0)
            return false;
        platform::DispatchPendingMessages();
        platform::Sleep(2);
    }
    return true;
}

} // namespace testing_env
