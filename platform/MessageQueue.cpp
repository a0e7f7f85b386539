/*
 * Holds the window handles, the posted messages and the registered message names in one state
 * object guarded by one mutex. A post checks the handle, queues the message, then wakes waiting
 * threads and calls the wake handler. Delivery takes one message at a time and looks its receiver
 * up only then, so a window that has gone since the post gets nothing. Wake handlers and receivers
 * are called with the mutex released, because they may call back into these functions and the
 * mutex is not recursive.
 */
#include "platform/MessageQueue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct QueueState {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<PostedMessage> queue;
    // The receivers are not owned: each must unregister its handle before it is destroyed.
    std::map<HWND, MessageReceiver*> windows;
    // Starts at 1 so that 0 can stand for no window.
    HWND nextHandle = 1;
    std::map<std::string, UINT> registeredMessages;
    std::function<void()> wakeHandler;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

constexpr UINT kFirstRegisteredMessage = 0xC000;

} // namespace

HWND RegisterWindow(MessageReceiver* receiver)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const HWND handle = s.nextHandle++;
    s.windows[handle] = receiver;
    return handle;
}

void UnregisterWindow(HWND window)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Queued messages stay in the queue and still count as pending until delivery takes and drops
    // them.
    s.windows.erase(window);
}

bool IsWindow(HWND window)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.windows.count(window) != 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& s = State();
    std::function<void()> wake;
    {
        std::lock_guard lock(s.mutex);
        if (s.windows.count(window) == 0)
            return false;
        s.queue.push_back({window, message, wParam, lParam});
        // Copied under the lock, so the call below works on its own handler even if another thread
        // replaces it meanwhile.
        wake = s.wakeHandler;
    }
    s.posted.notify_all();
    if (wake)
        wake();
    return true;
}

UINT RegisterWindowMessage(const std::string& name)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto found = s.registeredMessages.find(name);
    if (found != s.registeredMessages.end())
        return found->second;
    // Names are never removed, so the map's size is the next free offset: the first name gets
    // 0xC000, the second 0xC001.
    const UINT id = kFirstRegisteredMessage + static_cast<UINT>(s.registeredMessages.size());
    s.registeredMessages.emplace(name, id);
    return id;
}

std::size_t DeliverPostedMessages(std::size_t maxCount)
{
    auto& s = State();
    std::size_t taken = 0;
    // The queue is read afresh each round, so messages a receiver posts while handling one can be
    // delivered in the same call. maxCount keeps a receiver that always posts again from holding
    // the loop forever.
    while (taken < maxCount) {
        MessageReceiver* receiver = nullptr;
        PostedMessage next{};
        {
            std::lock_guard lock(s.mutex);
            if (s.queue.empty())
                break;
            next = s.queue.front();
            s.queue.pop_front();
            const auto found = s.windows.find(next.window);
            if (found != s.windows.end())
                receiver = found->second;
        }
        // Messages for vanished windows count too, so the result can exceed the number of receiver
        // calls.
        ++taken;
        // The lock is released first: a receiver may post or unregister.
        if (receiver)
            receiver->OnWindowMessage(next.message, next.wParam, next.lParam);
    }
    return taken;
}

std::size_t PendingMessageCount()
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

bool WaitForPostedMessage(std::chrono::milliseconds timeout)
{
    auto& s = State();
    std::unique_lock lock(s.mutex);
    // The condition is tested before waiting, so a message already queued returns at once, and a
    // spurious wake-up goes back to waiting. The message stays in the queue.
    return s.posted.wait_for(lock, timeout, [&] { return !s.queue.empty(); });
}

void SetPostWakeHandler(std::function<void()> handler)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.wakeHandler = std::move(handler);
}

} // namespace platform
