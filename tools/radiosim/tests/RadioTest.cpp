// The radio's behaviour with its clock in the test's hands.
#include "tools/radiosim/Radio.h"
#include "tools/radiosim/CommandTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using radiosim::Radio;
using radiosim::RadioOptions;

std::string Joined(const std::vector<std::string>& chunks)
{
    std::string text;
    for (const auto& chunk : chunks)
        text += chunk;
    return text;
}

TEST(CommandTable, EveryLayoutFormatsItsDefaultsIntoTextItParsesBack)
{
    for (const auto& [letters, spec] : radiosim::Commands()) {
        for (const auto& [family, layout] : spec.layouts) {
            const auto record = layout.Defaults();
            const auto parsed = layout.Parse(layout.Format(record));
            ASSERT_TRUE(parsed) << letters << " family " << family << ": " << layout.Format(record);
            EXPECT_EQ(*parsed, record) << letters;
        }
    }
}

TEST(CommandTable, IdentitiesChooseModelFamilies)
{
    EXPECT_EQ(radiosim::FamilyOfIdentity(19), 3);
    EXPECT_EQ(radiosim::FamilyOfIdentity(18), 1);
    EXPECT_EQ(radiosim::FamilyOfIdentity(17), 1);
    EXPECT_EQ(radiosim::FamilyOfIdentity(15), 2);
}

TEST(RadioMeters, SMeterWandersOnReceiveAndHoldsWhenStill)
{
    Radio moving(RadioOptions{19, false});
    Radio still(RadioOptions{19, true});
    still.SetMeterLevel(0, 20);
    std::set<std::string> readings;
    for (std::int64_t t = 0; t < 10000; t += 250) {
        const std::string reading = moving.Query("SM0;", t);
        ASSERT_EQ(reading.size(), 8u) << reading;
        const int value = std::stoi(reading.substr(3, 4));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 30);
        readings.insert(reading);
        EXPECT_EQ(still.Query("SM0;", t), "SM00020;");
    }
    EXPECT_GT(readings.size(), 2u);
}

TEST(RadioMeters, MetersAreNeverReportedUnasked)
{
    Radio radio(RadioOptions{19, false});
    std::vector<std::string> out;
    ASSERT_TRUE(radio.Operate("AI2;", 0, out));
    for (std::int64_t t = 0; t < 5000; t += 100)
        EXPECT_EQ(Joined(radio.Tick(t)), "");
}

TEST(RadioMeters, PowerMeterReadsOnlyWhileTransmitting)
{
    Radio radio(RadioOptions{19, true});
    radio.SetPowerMeterLevel(17);
    EXPECT_EQ(radio.Query("RM;", 0), "RM10000;");
    EXPECT_EQ(Joined(radio.Receive("RM3;TX;RM;", 0)), "TX0;RM30017;");
    EXPECT_EQ(Joined(radio.Receive("RX;RM;", 0)), "RX0;RM30000;");
}

TEST(RadioKeyer, BufferFillsAndEmptiesAtTheKeyingSpeed)
{
    Radio radio(RadioOptions{19, true});
    const std::string piece = "KY CQ CQ CQ DE W1AW W1AW KN;";
    EXPECT_EQ(Joined(radio.Receive("AI2;KS060;", 0)), "AI2;KS060;");
    EXPECT_EQ(Joined(radio.Receive(piece, 0)), "");
    EXPECT_EQ(radio.Query("KY;", 0), "KY0;");
    EXPECT_EQ(Joined(radio.Receive(piece, 0)), "KY1;");
    EXPECT_EQ(Joined(radio.Receive(piece, 0)), "?;"); // no room for a third piece
    // At 60 words a minute a character takes 200 ms: 24 of 48 are left after 4.8 s.
    EXPECT_EQ(Joined(radio.Tick(4000)), "");
    EXPECT_EQ(Joined(radio.Tick(5000)), "KY0;");
}

TEST(RadioSteps, ScanSpeedWhileScanningElseTheRitOffset)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;RU00003;", 0)),
        "AI2;IF00014195000"
        "0000"
        "+00030"
        "00000020000080;");
    EXPECT_EQ(Joined(radio.Receive("RC;", 0)),
        "IF00014195000"
        "0000"
        "+00000"
        "00000020000080;");
    EXPECT_EQ(Joined(radio.Receive("SC1;RD;", 0)), "SC1;RD00004;");
    EXPECT_EQ(Joined(radio.Receive("RU00009;", 0)), "RU00009;");
    EXPECT_EQ(radio.Query("RD;", 0), "RD00008;");
}

TEST(RadioSteps, TuningFollowsTheControlBandAndMode)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;UP;DN05;", 0)), "AI2;FA00014196000;FA00014191000;");
    EXPECT_EQ(Joined(radio.Receive("BU;BD;BD;", 0)), "FA00018068000;FA00014000000;FA00010100000;");
    EXPECT_EQ(Joined(radio.Receive("DC01;MD4;ST03;CH0;", 0)), "DC01;MD4;ST03;FC00145012500;");
    EXPECT_EQ(Joined(radio.Receive("DC00;FR2;UP;", 0)), "DC00;FR2;"); // memory channels are not tuned here
}

TEST(RadioMemory, CallWriteAndMemoryToVfo)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("FA00050125000;MD4;CI;FA00007000000;MD1;FR3;", 0);
    EXPECT_EQ(radio.Query("IF;", 0).substr(2, 11), "00050125000");
    EXPECT_EQ(Joined(radio.Receive("AI2;SV;", 0)), "AI2;FA00050125000;MD4;FR0;");
}

TEST(RadioReset, VfoResetAndFullReset)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("FA00007000000;MD3;AG0050;EX00000002;AI2;", 0);
    EXPECT_EQ(
        Joined(radio.Receive("SR1;", 0)), "FA00014195000;FB00007050000;FC00145000000;MD2;FR0;FT0;RT0;XT0;");
    EXPECT_EQ(radio.Query("AG0;", 0), "AG0050;");
    EXPECT_EQ(Joined(radio.Receive("SR2;", 0)), "");
    EXPECT_EQ(radio.Query("AG0;", 0), "AG0100;");
    EXPECT_EQ(radio.Query("EX0000000;", 0), "EX00000000;");
    EXPECT_EQ(radio.Query("AI;", 0), "AI0;");
}

TEST(RadioMenu, ValuesAreKeptPerMenuBank)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("EX01200005;MF1;", 0);
    EXPECT_EQ(radio.Query("EX0120000;", 0), "EX01200000;");
    radio.Receive("EX01200007;MF0;", 0);
    EXPECT_EQ(radio.MenuValue(12, 0), "5");
    EXPECT_EQ(Joined(radio.Receive("EX0450100CQ1;EX0450101123#;EX0450100;EX0450101;", 0)),
        "EX0450100CQ1;EX0450101123#;");
    EXPECT_EQ(Joined(radio.Receive("EX0450101XYZ;", 0)), "?;");
}

TEST(RadioPower, OffRadioIgnoresEverythingButThePowerCommands)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("PS0;", 0);
    EXPECT_EQ(Joined(radio.Receive("ID;FA;PS3;TC 0;PS;", 0)), "PS0;");
    EXPECT_FALSE(radio.PowerOn());
    EXPECT_FALSE(radio.TncMode());
    EXPECT_EQ(Joined(radio.Receive("PS1;ID;", 0)), "ID019;");
}

TEST(RadioModels, SingleBandMenuAnswersTheItemSetLast)
{
    Radio radio(RadioOptions{17, true});
    EXPECT_EQ(Joined(radio.Receive("EX0460012;EX;EX0470000;", 0)), "EX04612;?;");
    EXPECT_EQ(Joined(radio.Receive("TX;RX;", 0)), ""); // no answer on this model
    EXPECT_EQ(Joined(radio.Receive("RD;RU;UP;", 0)), "");
    EXPECT_EQ(radio.Query("FA;", 0), "FA00014196000;");
}

TEST(RadioModels, OlderModelLayouts)
{
    Radio radio(RadioOptions{15, true});
    EXPECT_EQ(Joined(radio.Receive("ID;PC005;PC010;PC;PL255000;PL;NT1;NT;IF;", 0)),
        "ID015;?;PC010;PL255000;NT1;?;");
}

} // namespace
