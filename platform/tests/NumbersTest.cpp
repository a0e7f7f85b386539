/*
 * Checks that numbers are written and read with a decimal point whatever the C locale says. The
 * fixture switches the whole process to a decimal-comma locale before each test and back to "C"
 * afterwards.
 */
#include "platform/Numbers.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace platform;

// A decimal-comma locale, where one is installed, must not change anything.
class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // first available name wins.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, name))
                break;
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(NumbersTest, FormatsWithAPoint)
{
    EXPECT_EQ(FormatFixed(67.0, 1), "67.0");
    EXPECT_EQ(FormatFixed(2.5, 1), "2.5");
    EXPECT_EQ(FormatFixed(-0.25, 2), "-0.25");
}

TEST_F(NumbersTest, ParsesWholeTextsOnly)
{
    EXPECT_EQ(ParseNumber("6.25"), 6.25);
    // Leading space and a sign are accepted; anything left over after the number is not.
    EXPECT_EQ(ParseNumber(" -3"), -3.0);
    EXPECT_EQ(ParseNumber("+1.5"), 1.5);
    EXPECT_FALSE(ParseNumber("6,25"));
    EXPECT_FALSE(ParseNumber("6.25kHz"));
    EXPECT_FALSE(ParseNumber(""));
}

TEST_F(NumbersTest, LeadingNumberReadsAsAtofDoes)
{
    EXPECT_EQ(ParseLeadingNumber("6.25kHz"), 6.25);
    EXPECT_EQ(ParseLeadingNumber("  12.5 Hz"), 12.5);
    EXPECT_EQ(ParseLeadingNumber("kHz"), 0.0);
    // The second sign stops the reading before any digit. Zero therefore also means that no number
    // was found.
    EXPECT_EQ(ParseLeadingNumber("+-5"), 0.0);
    EXPECT_EQ(ParseLeadingNumber(""), 0.0);
}
