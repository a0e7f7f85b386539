#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <cstring>

using platform::TerminationSignals;

namespace {

void (*HandlerOf(int signal))(int)
{
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

} // namespace

TEST(TerminationSignalsTest, EachSignalReachesTheEventLoopAsOneCall)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        TerminationSignals watcher([&] { ++calls; });
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    }
}

// A signal that came while the program could not end yet is not the last
// one it heeds.
TEST(TerminationSignalsTest, LaterSignalsReachTheEventLoopTooAndTheOldHandlersComeBack)
{
    {
        int calls = 0;
        TerminationSignals watcher([&] { ++calls; });
        int expected = 0;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
            SCOPED_TRACE(strsignal(signal));
            ASSERT_EQ(::raise(signal), 0);
            ++expected;
            EXPECT_TRUE(QTest::qWaitFor([&] { return calls == expected; }));
        }
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EQ(HandlerOf(signal), SIG_DFL) << strsignal(signal);
}

// Started with nohup, or as a background job of a shell without job
// control, the program finds SIGHUP or SIGINT ignored: they stay ignored
// while it runs and after. SIGTERM ends it all the same.
TEST(TerminationSignalsTest, HangupAndInterruptIgnoredAtStartStayIgnored)
{
    struct Case {
        int signal;
        bool staysIgnored;
    };
    for (const Case c : {Case{SIGHUP, true}, Case{SIGINT, true}, Case{SIGTERM, false}}) {
        SCOPED_TRACE(strsignal(c.signal));
        ::signal(c.signal, SIG_IGN);
        {
            int calls = 0;
            TerminationSignals watcher([&] { ++calls; });
            EXPECT_EQ(HandlerOf(c.signal) == SIG_IGN, c.staysIgnored);
            if (!c.staysIgnored) {
                ASSERT_EQ(::raise(c.signal), 0);
                EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
            }
        }
        EXPECT_EQ(HandlerOf(c.signal), SIG_IGN);
        ::signal(c.signal, SIG_DFL);
    }
}
