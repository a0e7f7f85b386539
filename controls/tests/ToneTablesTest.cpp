// The tone tables: a misplaced or mistyped entry sends the wrong tone
// number, so the order is checked, and the list texts at their ends.
#include "controls/ToneTables.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(ToneTablesTest, TonesAndCodesAscendWithoutRepeats)
{
    EXPECT_TRUE(std::is_sorted(tones::kCtcssTenths.begin(), tones::kCtcssTenths.end()));
    EXPECT_EQ(std::adjacent_find(tones::kCtcssTenths.begin(), tones::kCtcssTenths.end()),
        tones::kCtcssTenths.end());
    EXPECT_TRUE(std::is_sorted(tones::kDcsCodes.begin(), tones::kDcsCodes.end()));
    EXPECT_EQ(std::adjacent_find(tones::kDcsCodes.begin(), tones::kDcsCodes.end()), tones::kDcsCodes.end());
    // DCS codes are octal: no digit 8 or 9.
    for (int code : tones::kDcsCodes)
        EXPECT_TRUE(code % 10 < 8 && code / 10 % 10 < 8 && code / 100 < 8) << code;
}

TEST(ToneTablesTest, ListTexts)
{
    EXPECT_EQ(tones::CtcssText(0), "     67.0 ");
    EXPECT_EQ(tones::CtcssText(37), "    250.3 ");
    EXPECT_EQ(tones::CtcssText(38), "");
    EXPECT_EQ(tones::ToneText(38), "   1750.0 ");
    EXPECT_EQ(tones::ToneText(39), "");
    EXPECT_EQ(tones::DcsText(0), "    023");
    EXPECT_EQ(tones::DcsText(103), "    754");
    EXPECT_EQ(tones::DcsText(-1), "");
}
