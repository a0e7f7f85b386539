// The filter design and the words it sends, against designs worked out
// independently from the same formulas.
#include "features/audio_editor/FilterDesign.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sulvet::DesignParams;
using sulvet::FilterType;

// The expected text is 32 words of four hex digits, 128 characters in all. Word 15 is the centre
// tap, the words on both sides mirror each other, and word 31 is 0000.
struct DesignCase {
    DesignParams params;
    const char* words;
};

// Each row can be checked by its centre word: the 1000 Hz low-pass has 1568, which is 5480 / 32768
// = 0.167, and the 1000 Hz high-pass has 6A98, 27288 / 32768 = 0.833. The two add up to one, as
// complementary filters should.
const DesignCase kDesigns[] = {
    // The window's start: a 300 Hz low-pass with a rectangular window.
    {{FilterType::Lpf, 300, 0, 20},
        "01B60219027D02E1034303A203FC0451049F04E505230556057F059C05AE05B4"
        "05AE059C057F0556052304E5049F045103FC03A2034302E1027D021901B60000"},
    {{FilterType::Lpf, 1000, 0, 50},
        "0026003F003D0000FF77FEB2FDF0FD99FE280000034107A80C91111414421568"
        "144211140C9107A803410000FE28FD99FDF0FEB2FF770000003D003F00260000"},
    // A 5000 Hz prototype with alternating signs.
    {{FilterType::Hpf, 1000, 0, 50},
        "FFDAFFC1FFC300000089014D020E026501D60000FCC3F860F37CEEFDEBD36A98"
        "EBD3EEFDF37CF860FCC3000001D60265020E014D00890000FFC3FFC1FFDA0000"},
    {{FilterType::Hpf, 4500, 0, 21},
        "0204FCF202540000FD400447FCA400000452F8DF060D0000F5EB1563E1C12198"
        "E1C11563F5EB0000060DF8DF04520000FCA40447FD4000000254FCF202040000"},
    {{FilterType::Bpf, 2000, 4000, 30},
        "0000FDA600000000000004F10000F8EC00000000000010C80000DD0800002ADC"
        "0000DD08000010C8000000000000F8EC000004F1000000000000FDA600000000"},
    {{FilterType::Bpf, 1000, 2500, 35},
        "FFCEFEC3FE41000002D5034B00E00000037A05B8FE3FEF8AE999F89D13152053"
        "1315F89DE999EF8AFE3F05B8037A000000E0034B02D50000FE41FEC3FFCE0000"},
    {{FilterType::Bef, 2000, 4000, 21},
        "000004FC000000000000F906000008B9000000000000EE8F000022E3000055D1"
        "000022E30000EE8F00000000000008B90000F90600000000000004FC00000000"},
    {{FilterType::Bef, 700, 3100, 60},
        "0000FFF7FF85FF48000C0000FE46FF8904C804F6000006A917050F11E6324CC5"
        "E6320F11170506A9000004F604C8FF89FE460000000CFF48FF85FFF700000000"},
    // The widest band: h(0) = 1.0197 does not fit and is held at the
    // largest positive word instead of turning negative.
    {{FilterType::Bpf, 1, 5999, 20},
        "0000FFF50000FFF50000FFF50000FFF50000FFF50000FFF50000FFF500007FFF"
        "0000FFF50000FFF50000FFF50000FFF50000FFF50000FFF50000FFF500000000"},
};

TEST(FilterDesign, WordsOfEachType)
{
    for (const DesignCase& c : kDesigns) {
        SCOPED_TRACE(c.words);
        const auto h = sulvet::DesignFilter(c.params);
        // The assertion has to come before the dereference below. It ends the whole test, so a row
        // without a design also keeps the rows after it from running.
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(sulvet::CoefficientText(*h), c.words);
    }
}

// The formula changes at 50 and at 21, and both ends are pinned. At 50 the upper branch applies,
// 0.1102 * (50 - 8.7) = 4.55126, where the middle branch would give about 4.5335. At 21 and below
// the result is exactly zero, and 30 lies in the middle branch with 30 - 21 = 9.
TEST(FilterDesign, KaiserBetaAtItsBreakPoints)
{
    EXPECT_NEAR(sulvet::KaiserBeta(50), 4.55126, 1e-12);
    EXPECT_EQ(sulvet::KaiserBeta(21), 0.0);
    EXPECT_EQ(sulvet::KaiserBeta(20), 0.0);
    EXPECT_NEAR(sulvet::KaiserBeta(30), 0.5842 * std::pow(9.0, 0.4) + 0.07886 * 9, 1e-12);
}

TEST(FilterDesign, BesselSeriesFollowsTheFunction)
{
    // The ratio is compared, not the difference, because the function grows from 1 at x = 0 to
    // about 2816 at x = 10. The step 0.25 is exact in binary, so the loop does reach 10.
    for (double x = 0; x <= 10; x += 0.25)
        EXPECT_NEAR(sulvet::BesselI0(x) / std::cyl_bessel_i(0.0, x), 1.0, 6e-13) << x;
}

// The prototype is a low-pass, its cutoff given in kHz. A low-pass keeps its own cutoff, the
// high-pass at 1000 Hz becomes 6 - 1 = 5, and the 2000 to 4000 Hz band-stop takes half its width,
// (4 - 2) / 2 = 1.
TEST(FilterDesign, PrototypeCutoffByType)
{
    EXPECT_DOUBLE_EQ(sulvet::PrototypeCutoffKHz({FilterType::Lpf, 300, 0, 20}), 0.3);
    EXPECT_DOUBLE_EQ(sulvet::PrototypeCutoffKHz({FilterType::Hpf, 1000, 0, 20}), 5.0);
    EXPECT_DOUBLE_EQ(sulvet::PrototypeCutoffKHz({FilterType::Bef, 2000, 4000, 20}), 1.0);
}

// In all three cases the prototype cutoff comes to zero: a band without width, a high-pass
// starting at 6 kHz and a low-pass ending at 0. The answer is then an empty optional, not a set of
// coefficients.
TEST(FilterDesign, NoDesignWithoutAPassBand)
{
    EXPECT_FALSE(sulvet::DesignFilter({FilterType::Bpf, 1000, 1000, 20}).has_value());
    EXPECT_FALSE(sulvet::DesignFilter({FilterType::Hpf, 6000, 0, 20}).has_value());
    EXPECT_FALSE(sulvet::DesignFilter({FilterType::Lpf, 0, 0, 20}).has_value());
}

TEST(FilterDesign, WordRounding)
{
    // A word is the value times 32768, rounded to the nearest integer and held within -32768 to
    // 32767. So 1.0 would be 32768 and is cut to 32767, while -1.0 fits exactly.
    const struct {
        double value;
        int word;
    } cases[] = {
        {0.5, 0x4000},
        {-0.0001, -3}, // -3.2768 rounds to -3: FFFD
        {1.0, 32767},
        {-1.0, -32768},
        {-1.5, -32768},
        {0.5 / 32768, 1}, // half away from zero
        {-0.5 / 32768, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sulvet::ToQ15(c.value), c.word) << c.value;
}

// Tap k stands at words 15 - k and 15 + k, so h[1] must show up twice, at 14 and 16, and h[0]
// once. Word 31 has no partner and stays zero.
TEST(FilterDesign, TextOrderCentreAndLastWord)
{
    sulvet::Coefficients h{};
    h[0] = 0.5;
    h[1] = -0.0001;
    const std::string text = sulvet::CoefficientText(h);
    ASSERT_EQ(text.size(), 128u);
    EXPECT_EQ(text.substr(15 * 4, 4), "4000");
    EXPECT_EQ(text.substr(14 * 4, 4), "FFFD");
    EXPECT_EQ(text.substr(16 * 4, 4), "FFFD");
    EXPECT_EQ(text.substr(31 * 4, 4), "0000");
}

TEST(FilterDesign, UnitGainAtZeroForLowPass)
{
    const auto h = sulvet::DesignFilter({FilterType::Lpf, 1000, 0, 40});
    ASSERT_TRUE(h.has_value());
    // At zero frequency the amplitude is the plain sum of the taps, with the mirrored ones counted
    // twice. The tight tolerance holds because the coefficients have not yet been rounded to
    // words.
    EXPECT_NEAR(sulvet::Amplitude(*h, 0.0), 1.0, 1e-12);
}

} // namespace
