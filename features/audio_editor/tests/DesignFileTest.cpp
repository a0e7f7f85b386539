// The design file's text: what is written, what loads, and how damaged
// files are read.
#include "features/audio_editor/DesignFile.h"

#include <gtest/gtest.h>

#include <string>

namespace sulvet {

// GoogleTest finds this by the argument's namespace, so it has to be in sulvet. It makes a failed
// comparison print the fields instead of raw bytes.
void PrintTo(const DesignParams& p, std::ostream* os)
{
    *os << "type " << static_cast<int>(p.type) << " F1 " << p.f1Hz << " F2 " << p.f2Hz << " A "
        << p.attenuationDb;
}

} // namespace sulvet

namespace {

using sulvet::DesignParams;
using sulvet::FilterType;

// The design that the files are loaded over. The values 700 and 40 are in none of the files below,
// so where they are expected, the field was kept.
const DesignParams kCurrent = {FilterType::Hpf, 700, 3000, 40};

TEST(DesignFile, WrittenText)
{
    // The second line is the stored cut-off, for a band pass half the band's width: (3.250 -
    // 1.500) / 2 = 0.875.
    EXPECT_EQ(sulvet::DesignFileText({FilterType::Bpf, 1500, 3250, 30}),
        "3\r\n0.875\r\n1.500\r\n3.250\r\n30.000\r\n\r\n----- Note -----\r\n\r\n");
}

TEST(DesignFile, RoundTripOfEachType)
{
    // Covers both ends of the ranges, a high pass with F1 above F2, which is allowed there, and
    // the narrowest band, 1 Hz.
    const DesignParams designs[] = {
        {FilterType::Lpf, 300, 3000, 20},
        {FilterType::Hpf, 5999, 3000, 99},
        {FilterType::Bpf, 1, 5999, 1},
        {FilterType::Bef, 1001, 1002, 50},
    };
    for (const DesignParams& design : designs)
        EXPECT_EQ(sulvet::ReadDesignFileText(sulvet::DesignFileText(design), kCurrent), design);
}

struct FileCase {
    const char* name;
    std::string text;
    DesignParams expected;
};

TEST(DesignFile, ReadsDamagedFilesIntoAValidDesign)
{
    // Over 1000 characters before the line end. A reader that took lines in fixed pieces would
    // count the rest as further lines and shift every number after it.
    const std::string longLine = "4" + std::string(1000, ' ') + "x\n";
    // A missing line or a number that is not finite keeps the current value, while text that is no
    // number reads as 0 and is held at 1. Fractions are cut, 20.9 dB to 20. In a band, F2 is
    // raised to F1 + 1, so 4 and 2 give 4000 and 4001; at the top F1 gives way, so 6 and 6 give
    // 5998 and 5999.
    const FileCase cases[] = {
        {"written by the earlier program, stored cut-off ignored",
            "4\r\n9.999\r\n2.000\r\n4.000\r\n30.000\r\n\r\n----- Note -----\r\n\r\nnotes\r\n",
            {FilterType::Bef, 2000, 4000, 30}},
        {"LF line ends", "1\n0.3\n0.3004\n4\n20.9\n", {FilterType::Lpf, 300, 4000, 20}},
        {"empty file", "", kCurrent},
        {"only the type", "3", {FilterType::Bpf, 700, 3000, 40}},
        {"type out of range keeps the type", "7\n0\n1\n2\n30\n", {FilterType::Hpf, 1000, 2000, 30}},
        {"type not a number keeps the type", "LPF\n0\n1\n2\n30\n", {FilterType::Hpf, 1000, 2000, 30}},
        {"not numbers read as 0 and hold at the lowest", "2\nx\nx\nx\nx\n", {FilterType::Hpf, 1, 1, 1}},
        {"not finite keeps the value", "1\n0\nnan\ninf\n-inf\n", {FilterType::Lpf, 700, 3000, 40}},
        {"out of range held inside", "1\n0\n-3\n1e300\n1000\n", {FilterType::Lpf, 1, 5999, 99}},
        {"band with F1 above F2", "3\n0\n4\n2\n30\n", {FilterType::Bpf, 4000, 4001, 30}},
        {"band with F1 equal to F2 at the top", "4\n0\n6\n6\n30\n", {FilterType::Bef, 5998, 5999, 30}},
        {"numbers with units", "2\n0\n1.25 kHz\n3kHz\n20.000 dB\n", {FilterType::Hpf, 1250, 3000, 20}},
        {"a long first line is one line", longLine + "0\n1\n2\n30\n", {FilterType::Bef, 1000, 2000, 30}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignParams read = sulvet::ReadDesignFileText(c.text, kCurrent);
        EXPECT_EQ(read, c.expected);
        // Whatever the file held, the design read from it must be one that DesignFilter accepts.
        EXPECT_TRUE(sulvet::DesignFilter(read).has_value());
    }
}

} // namespace
