#include "app/displays/FrequencyDigits.h"

#include <gtest/gtest.h>

namespace {

// The display as one line, most significant digit first, with the
// separators in their places: "GHz sep" between digits 10 and 9 and so on.
std::string Render(const FrequencyDigits& d)
{
    std::string line;
    for (int i = 10; i >= 0; --i) {
        line += d.digits[i];
        if (i == 9)
            line += d.separators[3];
        if (i == 6)
            line += d.separators[2];
        if (i == 3)
            line += d.separators[1];
    }
    return line + d.separators[0];
}

} // namespace

TEST(FrequencyDigitsTest, LeadingZerosAndSeparators)
{
    struct Case {
        std::int64_t hertz;
        const char* shown;
    };
    const Case cases[] = {
        {14'195'000, "    14.195.000 "},
        {999, "           999 "},
        {1'000, "         1.000 "},
        {0, "  .   .   .    "},
        {1'295'000'000, " 1.295.000.000 "},
        {99'999'999'999, "99.999.999.999 "},
        {123'456'789'012, "99.999.999.999 "}, // clamped to what eleven digits hold
        {-5, "  .   .   .    "},
        {7'000'000, "     7.000.000 "},
        {100'000, "       100.000 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Render(MakeFrequencyDigits(c.hertz)), c.shown) << c.hertz;
}
