/*
 * Tests a lock that one process at a time may hold, using a real second process as the rival. A
 * forked child tries the lock, reports the outcome through a pipe and sleeps until a test kills
 * it, so the parent goes on only once the attempt is over. The tests share one lock name, so each
 * child that took the lock is killed and reaped before its test ends.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::SingleInstanceLock;
using Result = SingleInstanceLock::Result;

namespace {

// Starts a child process that takes the lock and then waits to be killed.
pid_t ChildHoldingLock(const char* name)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock lock(name);
        // An 'n' makes the helper return -1, so callers get a process id only for a child that
        // holds the lock.
        const char state = lock.TryLock() == Result::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &state, 1);
        pause();
        _exit(0);
    }
    char state = 0;
    (void)!read(ready[0], &state, 1);
    close(ready[0]);
    close(ready[1]);
    return state == 'y' ? child : -1;
}

} // namespace

TEST(SingleInstanceTest, SecondHolderIsRefusedWhileTheFirstRuns)
{
    const pid_t first = ChildHoldingLock("VORNATH ORVANE-5");
    ASSERT_GT(first, 0);
    SingleInstanceLock second("VORNATH ORVANE-5");
    EXPECT_EQ(second.TryLock(), Result::HeldElsewhere);
    EXPECT_FALSE(second.IsLocked());

    // A holder that dies without releasing leaves no blocking lock behind.
    kill(first, SIGKILL);
    // Waits until the child is gone; kill() alone only sends the signal, and the retry could come
    // too early.
    waitpid(first, nullptr, 0);
    EXPECT_EQ(second.TryLock(), Result::Acquired);
}

TEST(SingleInstanceTest, ReleasedLockCanBeTakenAgain)
{
    SingleInstanceLock first("VORNATH ORVANE-5");
    ASSERT_EQ(first.TryLock(), Result::Acquired);
    first.Release();
    const pid_t next = ChildHoldingLock("VORNATH ORVANE-5");
    EXPECT_GT(next, 0);
    if (next > 0) {
        kill(next, SIGKILL);
        waitpid(next, nullptr, 0);
    }
}

TEST(SingleInstanceTest, UnwritableRuntimeFolderIsUnavailableNotBusy)
{
    // Ordinary files cannot be created in /proc, even by root, so the test does not depend on who
    // runs it.
    setenv("XDG_RUNTIME_DIR", "/proc", 1);
    SingleInstanceLock lock("VORNATH ORVANE-5");
    EXPECT_EQ(lock.TryLock(), Result::Unavailable);
}
