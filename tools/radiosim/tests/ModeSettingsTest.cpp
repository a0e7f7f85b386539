// What the dual-band radio holds at the start and after mode and band changes:
// values it could hold, on the grids the program's windows show.
#include "tools/radiosim/Radio.h"
#include "tools/radiosim/tests/JoinedAnswers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using radiosim::Radio;
using radiosim::RadioOptions;
using radiosim_test::Joined;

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

TEST(RadioModeSettings, EachModeStartsWithItsOwnFilterAndPower)
{
    const struct {
        const char* mode;
        const char* answers; // to "FW;SL;SH;PC;"
    } cases[] = {
        {"MD1;", "FW0000;SL04;SH06;PC100;"}, // 300 to 2600 Hz
        {"MD2;", "FW0000;SL04;SH06;PC100;"},
        {"MD3;", "FW0500;SL00;SH00;PC100;"}, // a width of the CW list
        {"MD7;", "FW0500;SL00;SH00;PC100;"},
        {"MD4;", "FW0001;SL04;SH08;PC100;"}, // FM wide
        {"MD5;", "FW0001;SL01;SH02;PC025;"}, // AM: at most 25 W
        {"MD6;", "FW0500;SL00;SH00;PC100;"}, // a width of the FSK list
        {"MD9;", "FW0500;SL00;SH00;PC100;"},
    };
    for (const auto& c : cases) {
        Radio radio(RadioOptions{19, true});
        radio.Receive(c.mode, 0);
        EXPECT_EQ(Joined(radio.Receive("FW;SL;SH;PC;", 0)), c.answers) << c.mode;
    }
}

TEST(RadioModeSettings, PowerIsKeptPerBandAndForAmWithinItsLimits)
{
    const struct {
        const char* setup;
        const char* power; // the answer to "PC;"
    } cases[] = {
        {"FA00014195000;MD2;", "PC100;"},
        {"FA00014195000;MD5;", "PC025;"},
        {"FA00050100000;MD5;", "PC025;"},
        {"FA00145000000;MD4;", "PC100;"},
        {"FA00435000000;MD4;", "PC050;"},
        {"FA00435000000;MD5;", "PC013;"}, // 12.5 W
        {"FA01296000000;MD2;", "PC010;"},
        {"FA01296000000;MD5;", "PC003;"}, // 2.5 W
        {"FA00014195000;MD5;PC100;", "PC025;"}, // a set above the limit gives the limit
        {"FA00014195000;MD2;PC001;", "PC005;"}, // and below it the least
        {"FA01296000000;MD2;PC001;", "PC001;"},
        {"FA00435000000;MD2;PC075;", "PC050;"},
        {"MD5;PC010;MD2;", "PC100;"}, // AM keeps its own power
        {"MD5;PC010;MD2;PC050;MD5;", "PC010;"},
        {"PC030;FA00435000000;PC020;FA00014195000;", "PC030;"}, // each band its own
        {"DC10;FC00435000000;", "PC050;"}, // the transmitting band decides
        {"DC00;FC00435000000;", "PC100;"},
    };
    for (const auto& c : cases) {
        Radio radio(RadioOptions{19, true});
        radio.Receive(c.setup, 0);
        EXPECT_EQ(radio.Query("PC;", 0), c.power) << c.setup;
    }
}

TEST(RadioModeSettings, FilterValuesAreKeptPerModeAndOnlyTheModesOwnAccepted)
{
    const struct {
        const char* mode;
        const char* set;
        bool accepted;
    } cases[] = {
        {"MD2;", "SL11;", true},
        {"MD2;", "SH11;", true},
        {"MD2;", "FW0000;", true},
        {"MD2;", "FW0500;", false}, // SSB has no width to choose
        {"MD3;", "FW0050;", true},
        {"MD3;", "FW2000;", true},
        {"MD3;", "FW0250;", false},
        {"MD3;", "FW0000;", false},
        {"MD6;", "FW0250;", true},
        {"MD6;", "FW1500;", true},
        {"MD6;", "FW0300;", false},
        {"MD4;", "FW0000;", true}, // narrow
        {"MD4;", "FW0002;", false},
        {"MD5;", "SL03;", true},
        {"MD5;", "SL04;", false}, // AM has four low cuts
        {"MD5;", "SH04;", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.set);
        Radio radio(RadioOptions{19, true});
        radio.Receive(c.mode, 0);
        const std::string query = std::string(c.set).substr(0, 2) + ";";
        const std::string before = radio.Query(query, 0);
        EXPECT_EQ(Joined(radio.Receive(c.set, 0)), c.accepted ? "" : "?;");
        EXPECT_EQ(radio.Query(query, 0), c.accepted ? c.set : before);
    }
}

// While reporting is on, a mode or band change reports the kept values it
// brought into use, after the change itself and only where they differ.
TEST(RadioModeSettings, ChangesBringBackWhatWasSetThereAndAreReported)
{
    const struct {
        const char* commands;
        const char* reports;
    } cases[] = {
        {"MD1;", "MD1;"}, // same filter group, same power
        {"MD3;FW0300;MD6;FW1000;MD3;", "MD3;FW0500;SH00;SL00;FW0300;MD6;FW0500;FW1000;MD3;FW0300;"},
        {"MD5;", "MD5;FW0001;SH02;SL01;PC025;"},
        {"FA00435000000;PC020;FA00014195000;FA00435000000;",
            "FA00435000000;PC050;PC020;FA00014195000;PC100;"
            "FA00435000000;PC020;"},
        {"FA00014000000;", "FA00014000000;"},
    };
    for (const auto& c : cases) {
        Radio radio(RadioOptions{19, true});
        radio.Receive("AI2;", 0);
        EXPECT_EQ(Joined(radio.Receive(c.commands, 0)), c.reports) << c.commands;
    }
}

TEST(RadioModeSettings, AFullResetBringsBackEveryModesStartValues)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("MD3;FW0300;MD5;PC010;SR2;", 0);
    EXPECT_EQ(Joined(radio.Receive("MD5;PC;MD3;FW;", 0)), "PC025;FW0500;");
}

TEST(RadioModeSettings, OtherModelsKeepOneValueForEveryMode)
{
    Radio radio(RadioOptions{18, true});
    radio.Receive("MD3;FW0000;MD5;", 0);
    EXPECT_EQ(Joined(radio.Receive("FW;PC;", 0)), "FW0000;PC100;");
}

// Every band group's table: ascending frequencies of the group's band, a
// mode the auto-mode window lists, and more than one entry; the channels
// after the last entry repeat it.
TEST(RadioAutoModeTable, EveryGroupHoldsAPlausibleTable)
{
    const struct {
        int group;
        int channels;
        long long low;
        long long high;
    } cases[] = {
        {0, 29, 30000, 60000000},
        {1, 9, 142000000, 151999999},
        {2, 9, 420000000, 449999999},
        {3, 9, 1240000000, 1299999999},
    };
    const std::string modes = "12345679";
    Radio radio(RadioOptions{19, true});
    for (const auto& c : cases) {
        long long previous = 0;
        int entries = 0;
        std::string last;
        for (int channel = 0; channel <= 99; ++channel) {
            char query[16];
            std::snprintf(query, sizeof query, "AS%d%02d;", c.group, channel);
            const std::string answer = radio.Query(query, 0);
            SCOPED_TRACE(answer);
            ASSERT_EQ(answer.size(), 18u);
            const long long frequency = NumberIn(answer, 5, 11);
            if (channel >= c.channels) {
                EXPECT_EQ(answer.substr(5), last); // beyond the group: the last entry
                continue;
            }
            EXPECT_GE(frequency, c.low);
            EXPECT_LE(frequency, c.high);
            EXPECT_NE(modes.find(answer[16]), std::string::npos);
            EXPECT_GE(frequency, previous);
            entries += frequency != previous;
            previous = frequency;
            last = answer.substr(5);
        }
        EXPECT_GT(entries, 2) << "group " << c.group;
    }
}

} // namespace
