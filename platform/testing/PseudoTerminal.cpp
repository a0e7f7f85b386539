/*
 * Opens a pseudo-terminal in raw mode and moves bytes through its master descriptor. Write loops
 * until everything is handed over, Read collects chunks under a poll timeout, and ReadAvailable is
 * Read with a count too large to reach, so that silence or an error ends it.
 */
#include "platform/testing/PseudoTerminal.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace testing_env {

PseudoTerminal::PseudoTerminal()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    // ptsname may return a static buffer that a later call overwrites, so the path is copied at
    // once.
    slavePath_ = ptsname(master_);
    // Raw on the master side too, so bytes pass unchanged both ways.
    termios t{};
    tcgetattr(master_, &t);
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
}

PseudoTerminal::~PseudoTerminal()
{
    if (master_ >= 0)
        close(master_);
}

void PseudoTerminal::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            throw std::runtime_error("pseudo-terminal write failed");
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
}

std::string PseudoTerminal::Read(std::size_t count, int timeoutMs)
{
    std::string received;
    while (received.size() < count) {
        pollfd p{master_, POLLIN, 0};
        // The timeout starts anew for each chunk: it limits the silence between chunks, not the
        // whole call.
        if (poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
            break;
        char buffer[4096];
        // Asks for a full buffer whatever count says, so Read(1) may return more than one byte.
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
}

std::string PseudoTerminal::ReadAvailable(int quietMs)
{
    return Read(static_cast<std::size_t>(-1), quietMs);
}

} // namespace testing_env
