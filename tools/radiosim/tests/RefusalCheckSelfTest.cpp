// The refusal check's own tests: run by CTest one at a time, each of the
// first two must FAIL with the check's message (tools/radiosim/tests/
// CMakeLists.txt), which shows that a refusal nobody declared fails a test.
#include "TestLine.h"
#include "tools/radiosim/Simulator.h"
#include "tools/radiosim/testing/RefusalCheck.h"

#include <gtest/gtest.h>

namespace {

// An unknown command: the radio answers "?;".
constexpr const char* kRefused = "ZZ1;";

void RefuseOnTheLine(radiosim::Simulator& sim)
{
    radiosim_test::TestLine line(sim.SlavePath());
    line.Send(kRefused);
    ASSERT_EQ(line.ReadAnswer(), "?;");
    // The radio records the command once the check has heard of it.
    ASSERT_TRUE(sim.WaitForCommand(kRefused));
}

TEST(RefusalSelfTest, ACommandRefusedOnTheLineFailsTheTest)
{
    radiosim::Simulator sim;
    RefuseOnTheLine(sim);
}

TEST(RefusalSelfTest, ARefusedOperationFailsTheTest)
{
    radiosim::Simulator sim;
    // The result dropped, as a set-up step's often is.
    sim.Operate(kRefused);
}

TEST(RefusalSelfTest, ADeclaredRefusalPasses)
{
    radiosim::ExpectRefusal(kRefused);
    radiosim::Simulator sim;
    RefuseOnTheLine(sim);
    EXPECT_FALSE(sim.Operate(kRefused));
}

} // namespace
