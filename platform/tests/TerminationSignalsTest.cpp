#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <csignal>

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

TEST(TerminationSignalsTest, LaterSignalsAreDroppedAndTheOldHandlersComeBack)
{
    ::signal(SIGHUP, SIG_IGN);
    {
        int calls = 0;
        TerminationSignals watcher([&] { ++calls; });
        EXPECT_NE(HandlerOf(SIGHUP), SIG_IGN);
        ::raise(SIGTERM);
        ::raise(SIGINT);
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
        ::raise(SIGHUP);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
}
