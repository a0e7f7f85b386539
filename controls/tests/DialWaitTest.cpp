// The dial wait as every dial and the setup window read it.
#include "controls/DialWait.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

TEST(DialWaitTest, AValueOutsideTheOfferedWaitsReadsAsTheDefault)
{
    const struct {
        const char* stored;
        int read;
    } cases[] = {{"0", 0}, {"9", 9}, {"3", 3}, {"10", 5}, {"-3", 5}, {"4294967295", 5}, {"abc", 5}, {"", 5}};
    for (const auto& c : cases) {
        platform::WriteProfileString("Setting", "DialWait", c.stored);
        EXPECT_EQ(dial_wait::Read(), c.read) << c.stored;
    }
}
