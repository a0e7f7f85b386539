/*
 * Pins down how follow-ups are gated: one already running refuses a second start of itself but not
 * of another, equal values start none, and a scoped guard marks an own move.
 */
#include "app/dispatch/FollowUps.h"

#include <gtest/gtest.h>

namespace {

TEST(FollowUpsTest, ARequestWhileTheSameFollowUpRunsJoinsIt)
{
    CFollowUps followUps;
    int runs = 0;
    bool nestedRan = true;
    EXPECT_TRUE(followUps.Run(FollowUp::RadioMenu, [&] {
        ++runs;
        EXPECT_TRUE(followUps.Running(FollowUp::RadioMenu));
        // The values 0 and 1 differ, so only the running RadioMenu can make this return false.
        nestedRan = followUps.Follow(FollowUp::RadioMenu, 0u, 1u, [&] { ++runs; });
        // Another follow-up is not held up by it.
        EXPECT_TRUE(followUps.Run(FollowUp::OtherBand, [&] { ++runs; }));
    }));
    EXPECT_FALSE(nestedRan);
    // The two runs are the outer body and OtherBand.
    EXPECT_EQ(runs, 2) << "the joined request ran neither inside nor after the running one";
    EXPECT_FALSE(followUps.Running(FollowUp::RadioMenu));
    EXPECT_TRUE(followUps.Run(FollowUp::RadioMenu, [&] { ++runs; })) << "once ended it runs again";
}

TEST(FollowUpsTest, AnAnswerStartsItsFollowUpOnlyWhenItChangesWhatIsHeld)
{
    CFollowUps followUps;
    int runs = 0;
    EXPECT_FALSE(followUps.Follow(FollowUp::RadioMenu, 1u, 1u, [&] { ++runs; }));
    EXPECT_TRUE(followUps.Follow(FollowUp::RadioMenu, 1u, 0u, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(FollowUpsTest, TheOwnMoveIsKnownForItsLife)
{
    CFollowUps followUps;
    {
        const CFollowUps::OwnMove move(followUps);
        // Guards may overlap; the flag must clear once both are destroyed.
        const CFollowUps::OwnMove nested(followUps);
        EXPECT_TRUE(followUps.OwnMoveUnderWay());
    }
    EXPECT_FALSE(followUps.OwnMoveUnderWay());
}

} // namespace
