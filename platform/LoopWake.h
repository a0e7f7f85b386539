#pragma once
// A wake-up that any thread, or a signal handler, can give the user-interface
// thread's event loop. Poke() only writes to an eventfd; a socket notifier on
// it runs the handler from the loop. The poking side touches no Qt object, so
// the loop never reads anything another thread allocated for it, and the
// descriptor's write and read are the hand-over a thread checker sees (Qt's
// own cross-thread events go through locks it cannot see into).
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class LoopWake {
public:
    // Made on the thread whose event loop is to run `onWake`.
    explicit LoopWake(std::function<void()> onWake);
    ~LoopWake();

    LoopWake(const LoopWake&) = delete;
    LoopWake& operator=(const LoopWake&) = delete;

    // False when no descriptor could be had (the process is out of them):
    // pokes then do nothing.
    bool IsOpen() const { return fd_ >= 0; }

    // Async-signal-safe and callable from any thread. Pokes given before the
    // handler runs are taken together: the handler runs once for them.
    void Poke() const noexcept;

private:
    void OnReadable();

    int fd_ = -1;
    std::function<void()> onWake_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
