#pragma once
// Window handles and the process-wide queue of posted window messages.
//
// Any thread may post; only the user-interface thread delivers. The core has
// no Qt in it, so code that only posts (the link's reader thread) and its
// tests run without a QApplication: a test registers a receiver and delivers
// with DeliverPostedMessages. In a Qt program the queue wakes the event loop
// itself (see DispatchPendingMessages in Dialog.h).
#include "platform/Types.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Gives the receiver a new handle (never 0, never reused in a process).
HWND RegisterWindow(MessageReceiver* receiver);
// Forgets the handle; messages still queued for it are dropped.
void UnregisterWindow(HWND window);
bool IsWindow(HWND window);

// Queues the message for the window; false for a handle that does not exist.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Ids from 0xC000 up; the same name always gives the same id.
UINT RegisterWindowMessage(const std::string& name);

// Delivers at most maxCount queued messages, oldest first, on the calling
// thread; returns how many were taken from the queue.
std::size_t DeliverPostedMessages(std::size_t maxCount);
std::size_t PendingMessageCount();
// Blocks until a message is queued or the timeout passes; true when one is.
bool WaitForPostedMessage(std::chrono::milliseconds timeout);

// Called on the posting thread after every post; the Qt side installs one
// that wakes the user-interface thread's event loop.
void SetPostWakeHandler(std::function<void()> handler);

} // namespace platform
