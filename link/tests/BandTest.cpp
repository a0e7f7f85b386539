// Market type from the TY answer, and band codes of frequencies.
#include "LinkTestSupport.h"

#include <gtest/gtest.h>

using link_test::Probe;

namespace {

// The first two characters after TY are a hex byte and the third is a separate last digit. With
// last digit 0 the low four bits of the byte choose the type: 0x0A gives 7, and 0x2A and 0xFA give
// the same 7 because the high four bits do not count here. Last digits 1 and 2 give 10 and 11, and
// 3 gives 0.
TEST(MarketTypeTest, FromTheTypeAnswer)
{
    const struct {
        const char* answer; // nullptr: none stored
        UINT type;
    } cases[] = {
        {nullptr, 0},
        {"TY001;", 10},
        {"TY002;", 11},
        {"TY003;", 0},
        {"TY000;", 1},
        {"TY010;", 6},
        {"TY020;", 5},
        {"TY030;", 1},
        {"TY040;", 3},
        {"TY050;", 1},
        {"TY060;", 8},
        {"TY070;", 1},
        {"TY080;", 2},
        {"TY090;", 9},
        {"TY0A0;", 7},
        {"TY0B0;", 1},
        {"TY0C0;", 4},
        {"TY0D0;", 1},
        {"TY0E0;", 1},
        {"TY0F0;", 1},
        {"TY2A0;", 7},
        {"TYFA0;", 7},
    };
    CCadrel link;
    for (const auto& c : cases) {
        // The answers live in state shared by the whole process, so a row without a reset would
        // see the TY answer of the row before it.
        Probe::Reset(3);
        if (c.answer)
            Probe::Feed(c.answer);
        EXPECT_EQ(link.GetType(), c.type) << (c.answer ? c.answer : "none");
    }
}

TEST(MarketTypeTest, WorksOnAnyModelFromWhatIsStored)
{
    CCadrel link;
    Probe::Reset(3);
    Probe::Feed("TY0A0;");
    // The model is changed directly, not through Reset, so the TY answer stays stored and the type
    // must still come out as 7.
    cadrel::State().model = 1;
    EXPECT_EQ(link.GetType(), 7u);
}

// The frequency is 64 bits wide so that a case can lie beyond 32 bits: 4294967296 + 14000000 would
// look like 14000000 if it were cut to 32 bits, but must give band 0.
struct BandCase {
    const char* type; // TY answer, nullptr for none
    UINT which;
    std::int64_t frequency;
    UINT band;
};

void PrintTo(const BandCase& c, std::ostream* out)
{
    *out << (c.type ? c.type : "none") << " " << c.which << " " << c.frequency;
}

class BandTest : public ::testing::TestWithParam<BandCase> { };

TEST_P(BandTest, CodeOfTheFrequency)
{
    const BandCase& c = GetParam();
    Probe::Reset(3);
    if (c.type)
        Probe::Feed(c.type);
    CCadrel link;
    EXPECT_EQ(link.GetRcvBand(c.which, c.frequency), c.band);
}

// Bit 5 of the TY byte (0x20) switches from the wide table to the narrower ranges of the type. So
// 146500000 is band 12 under 0x0A but 0 under 0x2A, though both are type 7. The which argument
// matters too: under 0x2A, 1800000 is band 2 for which 0 and band 1 for which 1.
INSTANTIATE_TEST_SUITE_P(Frequencies, BandTest,
    ::testing::Values(
        // No TY answer: the wide table.
        BandCase{nullptr, 0, 14195000, 1}, BandCase{nullptr, 0, 29999, 0}, BandCase{nullptr, 0, 30000, 1},
        BandCase{nullptr, 0, 60000000, 11}, BandCase{nullptr, 0, 60000001, 0},
        BandCase{nullptr, 1, 142000000, 12}, BandCase{nullptr, 0, 449999999, 13},
        BandCase{nullptr, 1, 1240000000, 14}, BandCase{nullptr, 2, 118000000, 15},
        BandCase{nullptr, 2, 250000000, 15}, BandCase{nullptr, 2, 200000000, 0},
        BandCase{nullptr, 2, 511999999, 16}, BandCase{nullptr, 2, 14000000, 0},
        BandCase{nullptr, 3, 14000000, 0}, BandCase{nullptr, 0, 4294967296 + 14000000, 0},
        BandCase{nullptr, 0, -5, 0},
        // Bit 5 clear: the wide table whatever the type.
        BandCase{"TY0A0;", 0, 146500000, 12}, BandCase{"TY0A0;", 0, 1800000, 1},
        // 0x2A: type 7 with bit 5.
        BandCase{"TY2A0;", 0, 1800000, 2}, BandCase{"TY2A0;", 0, 20000, 2}, BandCase{"TY2A0;", 0, 7000000, 1},
        BandCase{"TY2A0;", 1, 1800000, 1}, BandCase{"TY2A0;", 1, 20000, 0},
        BandCase{"TY2A0;", 2, 145000000, 12}, BandCase{"TY2A0;", 2, 7000000, 1},
        BandCase{"TY2A0;", 0, 146500000, 0},
        // 0x20 with last digit 1: type 10.
        BandCase{"TY201;", 0, 1250000000, 0}, BandCase{"TY201;", 0, 1270000000, 14},
        BandCase{"TY201;", 2, 435000000, 16},
        // 0x21: type 6.
        BandCase{"TY210;", 2, 150000000, 0}, BandCase{"TY210;", 2, 145000000, 15},
        BandCase{"TY210;", 0, 431000000, 13},
        // 0x29: type 9.
        BandCase{"TY290;", 0, 431000000, 0}, BandCase{"TY290;", 0, 433000000, 13},
        BandCase{"TY290;", 2, 438000000, 0},
        // 0x2C: type 4 keeps the wide ranges.
        BandCase{"TY2C0;", 0, 146500000, 12},
        // Bit 5 set with a last digit that gives no type.
        BandCase{"TY205;", 0, 14000000, 0}));

// Frequency 0 asks for the stored one: which 0 reads the FA answer, 1 the FB answer and 2 the FC
// answer.
TEST(BandTest, ZeroTakesTheStoredFrequency)
{
    const struct {
        const char* answer;
        UINT which;
        UINT band;
    } cases[] = {{"FA00014195000;", 0, 1}, {"FB00145000000;", 1, 12}, {"FC00435000000;", 2, 16}, {"", 0, 0}};
    CCadrel link;
    for (const auto& c : cases) {
        Probe::Reset(3);
        Probe::Feed(c.answer);
        EXPECT_EQ(link.GetRcvBand(c.which, 0), c.band) << c.answer;
    }
}

} // namespace
