// The program as a whole: one instance per user, and the termination
// signals taken as File > Exit.
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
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

// Polls until the condition holds; false when the guard time runs out first.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds guard)
{
    const auto end = std::chrono::steady_clock::now() + guard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// True once the process has its handlers for the termination signals in
// place (the mask of caught signals in /proc).
bool CatchesTerminationSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0)
            continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        const auto bit = [](int signal) { return 1ULL << (signal - 1); };
        const unsigned long long wanted = bit(SIGTERM) | bit(SIGINT) | bit(SIGHUP);
        return (caught & wanted) == wanted;
    }
    return false;
}

QString ProfilePath()
{
    return platform::ConfigFolder() + "/VORNATH/ORVANE-5.ini";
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

// SIGTERM, SIGINT and SIGHUP end the program through File > Exit: it exits
// normally and saves its window position, which changes only that entry of
// a profile, damaged line and all.
TEST(StartupTest, TerminationSignalsEndTheProgramAsFileExitDoes)
{
    const QByteArray profile = "[KeyMem]\nMem1=\"CQ de DL1ABC\n\n[Setting]\nBaud=4800\n";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QDir().mkpath(platform::ConfigFolder() + "/VORNATH");
        QFile file(ProfilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(profile);
        file.close();

        const pid_t program = StartProgram();
        ASSERT_TRUE(WaitFor([&] { return CatchesTerminationSignals(program); }, std::chrono::seconds(60)));
        kill(program, signal);
        int status = 0;
        const bool ended = EndsWithin(program, std::chrono::seconds(60), status);
        if (!ended)
            Kill(program);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(profile));
        EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), 10);
    }
}
