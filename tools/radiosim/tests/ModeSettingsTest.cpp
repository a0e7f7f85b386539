// What the dual-band radio holds at the start: values it could hold, on the
// grids the program's windows show.
#include "tools/radiosim/Radio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using radiosim::Radio;
using radiosim::RadioOptions;

// The number an answer carries after its letters (and a sign or blank).
long long NumberIn(const std::string& answer, std::size_t from = 2, std::size_t count = std::string::npos)
{
    std::string digits = answer.substr(from, count);
    if (!digits.empty() && (digits[0] == ' ' || digits[0] == '+' || digits[0] == '-'))
        digits.erase(0, 1);
    if (!digits.empty() && digits.back() == ';')
        digits.pop_back();
    return std::stoll(digits);
}

TEST(RadioStartValues, EveryValueLiesOnTheGridItIsSetIn)
{
    const struct {
        const char* query;
        long long min;
        long long max;
        long long step;
    } cases[] = {
        {"NL;", 1, 10, 1}, // noise blanker level
        {"VD;", 0, 3000, 150}, // VOX delay
        {"VG;", 0, 9, 1},
        {"SD;", 0, 1000, 50}, // CW break-in delay
        {"OF;", 0, 59950000, 50000}, // repeater offset
        {"KS;", 10, 60, 1},
        {"CG;", 0, 100, 1},
        {"MG;", 0, 100, 1},
        {"ML;", 0, 9, 1},
        {"AL;", 0, 4, 1},
        {"CN;", 1, 38, 1},
        {"TN;", 1, 39, 1},
        {"QC;", 0, 103, 1},
        {"GT;", 0, 20, 1},
        {"IS;", 400, 1000, 50}, // CW shift
        {"PC;", 5, 100, 5}, // HF, USB
        {"SL;", 0, 11, 1},
        {"SH;", 0, 11, 1},
    };
    Radio radio(RadioOptions{19, true});
    for (const auto& c : cases) {
        const std::string answer = radio.Query(c.query, 0);
        SCOPED_TRACE(answer);
        ASSERT_EQ(answer.substr(0, 2), std::string(c.query).substr(0, 2));
        const long long value = NumberIn(answer);
        EXPECT_GE(value, c.min);
        EXPECT_LE(value, c.max);
        EXPECT_EQ(value % c.step, 0);
    }
    const std::string levels = radio.Query("PL;", 0);
    EXPECT_LE(NumberIn(levels, 2, 3), 100) << levels;
    EXPECT_LE(NumberIn(levels, 5, 3), 100) << levels;
}

} // namespace
