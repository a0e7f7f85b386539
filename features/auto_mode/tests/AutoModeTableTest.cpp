// The auto-mode table's groups, modes, list text and the writes a list makes.
#include "features/auto_mode/AutoModeTable.h"

#include <gtest/gtest.h>

namespace {

using namespace auto_mode;

TEST(AutoModeTable, GroupsAndModes)
{
    EXPECT_STREQ(GroupText(2, 1), "    430MHz");
    EXPECT_STREQ(GroupText(2, 3), "    440MHz");
    EXPECT_STREQ(GroupText(0, 3), "  HF - 50MHz");
    EXPECT_TRUE(Fits(0, 11));
    EXPECT_FALSE(Fits(0, 0));
    // A group takes only its own band codes, so group 1 refuses 13 and group 3 accepts 14.
    EXPECT_FALSE(Fits(1, 13));
    EXPECT_TRUE(Fits(3, 14));
    EXPECT_EQ(ModeIndexToCode(7), 9);
    EXPECT_EQ(ModeCodeToIndex(9), 7);
    // Code 8 has no combo entry and falls back to index 0, while its list text stays empty, so the
    // two lookups treat an unknown code differently.
    EXPECT_EQ(ModeCodeToIndex(8), 0);
    EXPECT_STREQ(ModeText(7), "CW-R");
    EXPECT_STREQ(ModeText(0), "");
    EXPECT_STREQ(ModeText(8), "");
    EXPECT_EQ(FrequencyText(7050000), "    7050000");
    // Ten digits get one leading blank and seven get four, both making 11 characters.
    EXPECT_EQ(FrequencyText(1260000000), " 1260000000");
}

TEST(AutoModeTable, WritesFillTheGroupWithTheLastEntry)
{
    const std::vector<Entry> entries = {{7050000, 3}, {14200000, 2}};
    const std::vector<Write> writes = PlanWrites(0, entries);
    // Group 0 has 29 channels, so two entries leave channels 2 to 28 to repeat 14.2 MHz.
    ASSERT_EQ(writes.size(), 29u);
    EXPECT_EQ(writes[0], (Write{0, {7050000, 3}}));
    EXPECT_EQ(writes[1], (Write{1, {14200000, 2}}));
    for (int channel = 2; channel < 29; ++channel)
        EXPECT_EQ(writes[static_cast<std::size_t>(channel)], (Write{channel, {14200000, 2}}));

    // A repeated frequency is written once; a code without a name is kept.
    const std::vector<Write> group1 = PlanWrites(1, {{144000000, 8}, {144000000, 8}, {145000000, 0}});
    // The repeated 144 MHz uses up no channel: 145 MHz moves to channel 1 and fills on to channel
    // 8.
    ASSERT_EQ(group1.size(), 9u);
    EXPECT_EQ(group1[0], (Write{0, {144000000, 8}}));
    EXPECT_EQ(group1[1], (Write{1, {145000000, 0}}));
    EXPECT_EQ(group1[8], (Write{8, {145000000, 0}}));

    EXPECT_TRUE(PlanWrites(0, {}).empty());
}

} // namespace
