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
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts the program with the given signals ignored, as nohup or a shell
// starting a background job hands them on.
pid_t StartProgram(std::initializer_list<int> ignored = {})
{
    const pid_t child = fork();
    if (child == 0) {
        for (const int signal : ignored)
            ::signal(signal, SIG_IGN);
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

unsigned long long MaskOf(std::initializer_list<int> numbers)
{
    unsigned long long mask = 0;
    for (const int signal : numbers)
        mask |= 1ULL << (signal - 1);
    return mask;
}

// A mask of signals from the process's status in /proc: "SigCgt" (caught),
// "SigIgn" (ignored); 0 when it cannot be read.
unsigned long long SignalMask(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    return 0;
}

// True once the process has its handlers for the signals in place.
bool Catches(pid_t pid, std::initializer_list<int> numbers)
{
    return (SignalMask(pid, "SigCgt") & MaskOf(numbers)) == MaskOf(numbers);
}

bool CatchesTerminationSignals(pid_t pid)
{
    return Catches(pid, {SIGTERM, SIGINT, SIGHUP});
}

QString ProfilePath()
{
    return platform::ConfigFolder() + "/VORNATH/ORVANE-5.ini";
}

// Sends the signal and expects the program to end as File > Exit ends it:
// a normal exit that saves the main window's position ("xxxxxyyyyy"). A
// program still running after the guard time is killed and fails the test.
void ExpectSignalEndsAsFileExit(pid_t program, int signal)
{
    constexpr int kSavedPositionChars = 10;
    kill(program, signal);
    int status = 0;
    const bool ended = EndsWithin(program, std::chrono::seconds(60), status);
    if (!ended)
        Kill(program);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), kSavedPositionChars);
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
        ASSERT_NO_FATAL_FAILURE(ExpectSignalEndsAsFileExit(program, signal));

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(profile));
    }
}

// Started as nohup starts it, or as a background job of a script: SIGHUP and
// SIGINT stay ignored once the program has its handlers in place, and
// SIGTERM still ends it through File > Exit.
TEST(StartupTest, HangupAndInterruptIgnoredAtStartStayIgnored)
{
    const pid_t program = StartProgram({SIGHUP, SIGINT});
    ASSERT_TRUE(WaitFor([&] { return Catches(program, {SIGTERM}); }, std::chrono::seconds(60)));
    EXPECT_EQ(SignalMask(program, "SigIgn") & MaskOf({SIGHUP, SIGINT}), MaskOf({SIGHUP, SIGINT}));
    EXPECT_EQ(SignalMask(program, "SigCgt") & MaskOf({SIGHUP, SIGINT}), 0u);
    ExpectSignalEndsAsFileExit(program, SIGTERM);
}
