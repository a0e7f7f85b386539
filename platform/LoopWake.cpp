#include "platform/LoopWake.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace platform {

LoopWake::LoopWake(std::function<void()> onWake)
    : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), onWake_(std::move(onWake))
{
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
}

LoopWake::~LoopWake()
{
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

// Plain write and read rather than eventfd_write and eventfd_read: the
// library's wrappers call the system internally, out of a thread checker's
// sight.
void LoopWake::Poke() const noexcept
{
    if (fd_ < 0)
        return;
    const int savedErrno = errno;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
    errno = savedErrno;
}

void LoopWake::OnReadable()
{
    std::uint64_t pokes = 0;
    if (::read(fd_, &pokes, sizeof pokes) != static_cast<ssize_t>(sizeof pokes))
        return;
    onWake_();
}

} // namespace platform
