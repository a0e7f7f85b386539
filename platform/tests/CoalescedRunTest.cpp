/*
 * Checks that CoalescedRun folds requests made during a run into a single run after it.
 */
#include "platform/CoalescedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using platform::CoalescedRun;

TEST(CoalescedRunTest, RequestsDuringARunBecomeOneRunAfterIt)
{
    CoalescedRun read;
    int runs = 0;
    int depth = 0;
    int deepest = 0;
    std::function<void()> routine = [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        // Handlers dispatched inside the first run ask for it thirty times.
        if (runs == 1)
            for (int i = 0; i < 30; ++i)
                EXPECT_FALSE(read.Run(routine));
        --depth;
    };
    EXPECT_TRUE(read.Run(routine));
    // The thirty requests add one run to the first, hence 2 and not 31; a nested run would have
    // raised deepest to 2.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(read.Run(routine)) << "a later request runs again";
    EXPECT_EQ(runs, 3);
}
