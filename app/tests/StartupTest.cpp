// The program as a whole: one instance per user.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

pid_t StartProgram()
{
    const pid_t child = fork();
    if (child == 0) {
        execl(ORVANE5_BINARY, ORVANE5_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// True when the process ended within the time, with its exit status.
bool EndsWithin(pid_t child, std::chrono::milliseconds limit, int& status)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void Kill(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

TEST(StartupTest, SecondInstanceEndsAtOnceAndAStartAfterACrashRuns)
{
    int status = 0;
    const pid_t first = StartProgram();
    ASSERT_FALSE(EndsWithin(first, std::chrono::milliseconds(1500), status))
        << "the first instance should keep running";

    const pid_t second = StartProgram();
    ASSERT_TRUE(EndsWithin(second, std::chrono::milliseconds(5000), status));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    Kill(first); // ends without releasing anything, as a crash does
    const pid_t third = StartProgram();
    EXPECT_FALSE(EndsWithin(third, std::chrono::milliseconds(1500), status));
    Kill(third);
}
