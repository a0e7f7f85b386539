// The radio's behaviour with its clock in the test's hands.
#include "tools/radiosim/Radio.h"
#include "tools/radiosim/CommandTable.h"
#include "tools/radiosim/tests/JoinedAnswers.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using radiosim::Radio;
using radiosim::RadioOptions;
using radiosim_test::Joined;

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

TEST(RadioMeters, SMeterHearsTheStationsAtTheTunedFrequency)
{
    struct Case {
        const char* tune;
        const char* query;
        const char* reading;
    };
    // The meters are set to 0: what they read comes from the stations.
    const Case cases[] = {
        {"FA00014196500;", "SM0;", "SM00022;"}, // on a station's frequency: its peak
        {"FA00014197000;", "SM0;", "SM00011;"}, // half way down its slope
        {"FA00014198000;", "SM0;", "SM00000;"}, // beyond its half width
        {"FA00007045000;", "SM0;", "SM00026;"},
        {"FC00144980000;", "SM1;", "SM10014;"}, // the sub receiver's scale is half the main one's
        {"FC00145500000;", "SM1;", "SM10000;"},
    };
    Radio radio(RadioOptions{19, true});
    radio.SetMeterLevel(0, 0);
    radio.SetMeterLevel(1, 0);
    for (const Case& c : cases) {
        radio.Receive(c.tune, 0);
        EXPECT_EQ(radio.Query(c.query, 0), c.reading) << c.tune;
    }
    // A set level above the station's holds.
    radio.Receive("FA00014197000;", 0);
    radio.SetMeterLevel(0, 15);
    EXPECT_EQ(radio.Query("SM0;", 0), "SM00015;");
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
    EXPECT_EQ(Joined(radio.Receive("RM3;TX;RM;", 0)), "RM30017;");
    EXPECT_EQ(Joined(radio.Receive("RX;RM;", 0)), "RM30000;");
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
    // While scanning, a bare "RD;" asks for the speed and changes nothing.
    EXPECT_EQ(Joined(radio.Receive("SC1;RD;RD;", 0)), "SC1;RD00005;RD00005;");
    EXPECT_EQ(Joined(radio.Receive("RD00002;RU00009;RU00001;", 0)), "RD00003;RU00009;");
    EXPECT_EQ(radio.Query("RD;", 0), "RD00009;");
}

TEST(RadioSteps, TuningFollowsTheControlBandAndMode)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;UP;DN05;", 0)), "AI2;FA00014196000;FA00014191000;");
    EXPECT_EQ(Joined(radio.Receive("BU;BD;BD;", 0)), "FA00018068000;FA00014000000;FA00010100000;");
    EXPECT_EQ(Joined(radio.Receive("DC01;MD4;ST03;CH0;", 0)), "DC01;MD4;FW0001;SH08;ST03;FC00145012500;");
    // Back on the main band its own mode and step are in use; a memory
    // channel is not tuned.
    EXPECT_EQ(Joined(radio.Receive("DC00;FR2;UP;", 0)), "DC00;MD2;ST00;FW0000;SH06;FR2;FT2;");
}

// A frequency set outside the ranges of the VFO for the radio's market is
// refused and leaves the VFO where it was.
TEST(RadioTuning, FrequenciesOutsideTheMarketsRangesAreRefused)
{
    const struct {
        const char* type; // TY fields: 000 the wide band plan
        const char* set;
        bool taken;
    } cases[] = {
        {"000", "FA00000030000;", true},
        {"000", "FA00000029999;", false},
        {"000", "FA00000010000;", false},
        {"000", "FA00060000000;", true},
        {"000", "FA00060000001;", false},
        {"000", "FA00100000000;", false},
        {"000", "FA00151999999;", true},
        {"000", "FB00449999999;", true},
        {"000", "FA01299999999;", true},
        {"000", "FA12345678900;", false},
        {"000", "FC00118000000;", true},
        {"000", "FC00050000000;", false},
        {"000", "FC01200000000;", false},
        {"000", "FC00511999999;", true},
        {"221", "FA00151000000;", false}, // market type 6: its own band plan
        {"221", "FA00145000000;", true},
        {"221", "FC00150000000;", false},
        {"2A0", "FA00001800000;", true}, // market type 7: VFO A below 2 MHz
        {"2A0", "FC00007000000;", true}, // the sub receiver tunes as VFO B
        {"220", "FA00436000000;", true}, // market type 5
        {"290", "FA00431000000;", false}, // market type 9
        {"201", "FA01250000000;", false}, // market type 10
        {"201", "FA01270000000;", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.set);
        Radio radio(RadioOptions{19, true});
        std::vector<std::string> out;
        ASSERT_TRUE(radio.Operate(std::string("TY") + c.type + ";", 0, out));
        const std::string query = std::string(c.set, 2) + ";";
        const std::string before = radio.Query(query, 0);
        EXPECT_EQ(Joined(radio.Receive(c.set, 0)), c.taken ? "" : "?;");
        EXPECT_EQ(radio.Query(query, 0), c.taken ? std::string(c.set) : before);
    }
}

// UP and DN stop at the ends of the range the VFO tunes in.
TEST(RadioTuning, StepsStopAtTheEndsOfTheRange)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;FA00059999000;UP05;", 0)), "AI2;FA00059999000;FA00060000000;");
    EXPECT_EQ(Joined(radio.Receive("UP;", 0)), "");
    EXPECT_EQ(Joined(radio.Receive("FA00000031000;DN05;", 0)), "FA00000031000;FA00000030000;");
    EXPECT_EQ(Joined(radio.Receive("DN;", 0)), "");
    EXPECT_EQ(radio.Query("FA;", 0), "FA00000030000;");
}

TEST(RadioMemory, CallWriteAndMemoryToVfo)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("FA00050125000;MD4;CI;FA00007000000;MD1;FR3;", 0);
    EXPECT_EQ(radio.Query("IF;", 0).substr(2, 11), "00050125000");
    // VFO A takes the call channel's frequency and the mode in use, which
    // the call channel brought: the mode does not change.
    EXPECT_EQ(Joined(radio.Receive("AI2;SV;", 0)), "AI2;FA00050125000;FR0;FT0;");
    EXPECT_EQ(radio.Query("MD;", 0), "MD4;");
}

// The fields of a memory channel after its address, as MW carries them and
// MR answers them: frequency, mode, lockout, tone type, tone, CTCSS, DCS,
// reverse, shift, offset, step, group, name.
const std::string kRepeaterChannel = "00145500000"
                                     "4"
                                     "0"
                                     "1"
                                     "08"
                                     "05"
                                     "010"
                                     "0"
                                     "1"
                                     "000600000"
                                     "04"
                                     "3"
                                     "REPEATER";

TEST(RadioVfos, TheTransmitVfoFollowsTheReceiveVfoUntilSplit)
{
    for (const int identity : {19, 18}) {
        SCOPED_TRACE(identity);
        Radio radio(RadioOptions{identity, true});
        EXPECT_EQ(Joined(radio.Receive("AI2;FR1;", 0)), "AI2;FR1;FT1;");
        EXPECT_EQ(Joined(radio.Receive("FT0;", 0)), "FT0;");
        EXPECT_EQ(radio.Query("IF;", 0).at(32), '1'); // split
        EXPECT_EQ(Joined(radio.Receive("FR0;", 0)), "FR0;");
        EXPECT_EQ(radio.Query("IF;", 0).at(32), '0');
    }
}

TEST(RadioVfos, EachVfoKeepsItsModeAndStep)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;MD3;ST05;", 0)), "AI2;MD3;FW0500;SH00;SL00;ST05;");
    EXPECT_EQ(Joined(radio.Receive("FR1;", 0)), "FR1;FT1;MD2;ST00;FW0000;SH06;SL04;");
    EXPECT_EQ(Joined(radio.Receive("FR0;FT1;", 0)), "FR0;FT0;MD3;ST05;FW0500;SH00;SL00;FT1;");
    // In split the receive VFO's mode is on show; swapping brings the other's.
    EXPECT_EQ(radio.Query("MD;", 0), "MD3;");
    EXPECT_EQ(Joined(radio.Receive("FR1;FT0;MD;ST;FR0;FT1;", 0)),
        "FR1;MD2;ST00;FW0000;SH06;SL04;FT0;MD2;ST00;FR0;MD3;ST05;FW0500;SH00;SL00;FT1;");
}

TEST(RadioMemory, ASimplexChannelReadsBackWholeInBothParts)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("MW0012" + kRepeaterChannel + ";MR0012;MR1012;", 0)),
        "MR0012" + kRepeaterChannel + ";MR1012" + kRepeaterChannel + ";");
    // A transmit part written afterwards makes it a split channel.
    const std::string transmit = "00145100000" + kRepeaterChannel.substr(11);
    EXPECT_EQ(Joined(radio.Receive("MW1012" + transmit + ";MR0012;MR1012;", 0)),
        "MR0012" + kRepeaterChannel + ";MR1012" + transmit + ";");
}

TEST(RadioMemory, RecallingAChannelTunesToItsFrequencyModeStepAndTone)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("MW0012" + kRepeaterChannel + ";AI2;", 0);
    EXPECT_EQ(Joined(radio.Receive("MC012;FR2;", 0)), "MC012;FR2;FT2;MD4;ST04;TO1;CN05;QC010;FW0001;SH08;");
    EXPECT_EQ(radio.Query("IF;", 0),
        "IF00145500000"
        "0000"
        "+00000"
        "00"
        "012"
        "0420010"
        "80;");
    // The mode changed on the channel is not written into it.
    radio.Receive("MD3;", 0);
    EXPECT_EQ(radio.Query("MR0012;", 0), "MR0012" + kRepeaterChannel + ";");
    // Back on the VFO its own mode; the tone stays as the channel left it.
    EXPECT_EQ(Joined(radio.Receive("FR0;", 0)), "FR0;FT0;MD2;ST00;FW0000;SH06;SL04;");
    EXPECT_EQ(radio.Query("TO;", 0), "TO1;");
}

TEST(RadioMemory, TheKnobStepsChannelsInMemoryMode)
{
    const struct {
        const char* channel;
        const char* knob;
        const char* report;
    } cases[] = {
        {"MC012;", "CH0;", "MC013;"},
        {"MC012;", "CH1;", "MC011;"},
        {"MC099;", "CH0;", "MC100;"}, // into the next bank
        {"MC000;", "CH1;", "MC299;"}, // round from the first to the last
        {"MC299;", "CH0;", "MC000;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + c.knob);
        Radio radio(RadioOptions{19, true});
        radio.Receive(std::string(c.channel) + "FR2;AI2;", 0);
        EXPECT_EQ(Joined(radio.Receive(c.knob, 0)), c.report);
        EXPECT_EQ(radio.Query("FA;", 0), "FA00014195000;"); // no VFO is tuned
    }
    // Stepping onto a written channel recalls it.
    Radio radio(RadioOptions{19, true});
    radio.Receive("MW0013" + kRepeaterChannel + ";MC012;FR2;AI2;", 0);
    EXPECT_EQ(Joined(radio.Receive("CH0;", 0)), "MC013;MD4;ST04;TO1;CN05;QC010;FW0001;SH08;");
    EXPECT_EQ(radio.Query("IF;", 0).substr(2, 11), "00145500000");
}

TEST(RadioMemory, TheCallChannelHoldsAFrequency)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("FR3;", 0);
    EXPECT_EQ(radio.Query("IF;", 0).substr(2, 11), "00014195000");
    EXPECT_EQ(radio.Query("MD;", 0), "MD2;");
}

TEST(RadioSubReceiver, KeepsItsOwnModeVfoSplitScanAndChannel)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("DC01;MD4;ST03;SC1;MC105;DC00;MD3;", 0);
    EXPECT_EQ(radio.Query("MD;", 0), "MD3;");
    EXPECT_EQ(radio.Query("SC;", 0), "SC0;");
    EXPECT_EQ(radio.Query("MC;", 0), "MC000;");
    // The main band on memory leaves the sub receiver on its VFO.
    radio.Receive("FR2;", 0);
    EXPECT_EQ(radio.Query("OI;", 0),
        "OI00145000000"
        "0000"
        "+00000"
        "00"
        "105"
        "0401000"
        "80;");
    // The sub receiver has one VFO: no VFO B there.
    EXPECT_EQ(Joined(radio.Receive("DC01;FR1;FT1;FR;", 0)), "?;?;FR0;");
}

// The most and the least output power (PC) of a market type, band and mode.
TEST(RadioPower, MarketTypesLimitThePower)
{
    const struct {
        const char* type; // TY fields
        const char* tune;
        const char* most;
        const char* least;
    } cases[] = {
        {"000", "FA00014195000;MD2;", "PC100;", "PC005;"}, // market type 1
        {"000", "FA00435000000;MD4;", "PC050;", "PC005;"}, // 430 MHz
        {"000", "FA00014195000;MD5;", "PC025;", "PC005;"}, // AM
        {"202", "FA00014195000;MD2;", "PC010;", "PC001;"}, // market type 11
        {"202", "FA00145000000;MD4;", "PC020;", "PC001;"}, // 144 MHz
        {"202", "FA00014195000;MD5;", "PC005;", "PC001;"}, // AM
        {"201", "FA00014195000;MD2;", "PC050;", "PC005;"}, // market type 10, bit 3 clear
        {"281", "FA00014195000;MD2;", "PC100;", "PC005;"}, // bit 3 set
        {"281", "FA00145000000;MD4;", "PC100;", "PC005;"}, // bit 4 clear
        {"381", "FA00145000000;MD4;", "PC050;", "PC005;"}, // bit 4 set
        {"2A0", "FA00001810000;MD3;", "PC010;", "PC010;"}, // market type 7 below 2 MHz
        {"2A0", "FA00003500000;MD3;", "PC100;", "PC005;"},
        {"2A0", "FA01295000000;MD5;", "PC003;", "PC001;"}, // 1.2 GHz in AM (2.5 W)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.tune);
        Radio radio(RadioOptions{19, true});
        std::vector<std::string> out;
        ASSERT_TRUE(radio.Operate(std::string("TY") + c.type + ";", 0, out));
        radio.Receive(c.tune, 0);
        EXPECT_EQ(radio.Query("PC;", 0), c.most); // where it starts
        radio.Receive("PC001;", 0);
        EXPECT_EQ(radio.Query("PC;", 0), c.least);
        radio.Receive("PC100;", 0);
        EXPECT_EQ(radio.Query("PC;", 0), c.most);
    }
}

TEST(RadioPower, OnlyTheOperatorSetsTheMarketType)
{
    Radio radio(RadioOptions{19, true});
    EXPECT_EQ(Joined(radio.Receive("AI2;TY202;TY;", 0)), "AI2;?;TY000;");
    std::vector<std::string> out;
    ASSERT_TRUE(radio.Operate("TY202;", 0, out));
    // The power set before comes back inside the new market's limits.
    EXPECT_EQ(Joined(out), "TY202;PC010;");
    EXPECT_EQ(radio.Query("TY;", 0), "TY202;");
    EXPECT_FALSE(radio.Operate("TY20;", 0, out));
    // A full reset clears the settings, not what the radio was built for.
    radio.Receive("SR2;", 0);
    EXPECT_EQ(radio.Query("TY;", 0), "TY202;");
    EXPECT_EQ(radio.Query("PC;", 0), "PC010;");
}

TEST(RadioPower, EachMarketTypeHasATypeAnswer)
{
    const struct {
        int marketType;
        std::optional<std::string> fields;
    } cases[] = {{1, "200"}, {3, "240"}, {7, "2A0"}, {9, "290"}, {10, "201"}, {11, "202"}, {0, {}}, {12, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(radiosim::TypeFieldsOf(c.marketType), c.fields) << c.marketType;
        if (c.fields) {
            const long long typeByte = std::stoll(c.fields->substr(0, 2), nullptr, 16);
            EXPECT_EQ(radiosim::MarketOf(typeByte, c.fields->at(2) - '0').type, c.marketType);
        }
    }
}

TEST(RadioReset, VfoResetAndFullReset)
{
    Radio radio(RadioOptions{19, true});
    radio.Receive("FA00007000000;FB00014000000;MD3;AG0050;EX00000002;AI2;", 0);
    // Only what the reset changed is reported, with the filter of the mode it
    // brought back.
    EXPECT_EQ(Joined(radio.Receive("SR1;", 0)), "FA00014195000;FB00007050000;MD2;FW0000;SH06;SL04;");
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
    // No status answer carries a RIT offset on this model: the steps change nothing.
    EXPECT_EQ(Joined(radio.Receive("AI2;RU;RC;FA;", 0)), "AI2;FA00014195000;");
}

// A set command is never answered: with automatic reporting off the radio
// stays silent; with it on (AI2) it reports what really changed, once.
TEST(RadioSets, NoAnswerToASetOnlyReportsOfRealChanges)
{
    const struct {
        int identity;
        const char* setup;
        const char* command;
        const char* report; // with automatic reporting on
        bool changesAgain; // sent again, it changes the state again
    } cases[] = {
        {19, "", "TX;", "TX0;", false},
        {19, "DC11;", "TX;", "TX1;", false},
        {19, "TX;", "RX;", "RX0;", false},
        {19, "", "RX;", "", false},
        {19, "", "FA00007000000;", "FA00007000000;", false},
        {19, "", "MD3;", "MD3;FW0500;SH00;SL00;", false},
        {19, "", "AG1050;", "AG1050;", false},
        {19, "", "EX01200005;", "EX01200005;", false},
        {19, "", "PS0;", "PS0;", false},
        {19, "FA00007000000;", "SR1;", "FA00014195000;", false},
        {19, "", "RC;", "", false},
        {19, "", "UP;", "FA00014196000;", true},
        {19, "", "CH1;", "FA00014194000;", true},
        {19, "", "BU;", "FA00018068000;", true},
        {19, "SC1;", "RU00002;", "RU00007;", true},
        {19, "SC1;", "RU00009;", "RU00009;", false}, // the top speed
        {18, "", "TX;", "", false},
        {18, "", "FA00007000000;", "FA00007000000;", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + c.command + " on identity " + std::to_string(c.identity));
        Radio quiet(RadioOptions{c.identity, true});
        Radio reporting(RadioOptions{c.identity, true});
        quiet.Receive(c.setup, 0);
        reporting.Receive(std::string("AI2;") + c.setup, 0);
        EXPECT_EQ(Joined(quiet.Receive(c.command, 0)), "");
        EXPECT_EQ(Joined(reporting.Receive(c.command, 0)), c.report);
        if (!c.changesAgain) {
            EXPECT_EQ(Joined(reporting.Receive(c.command, 0)), "");
        }
    }
}

// Every set form of the table on every model, with automatic reporting off:
// the radio acts or refuses ("?;") but never answers.
TEST(RadioSets, NoSetFormOfTheTableIsAnswered)
{
    for (const int identity : {19, 18, 15}) {
        const int family = radiosim::FamilyOfIdentity(identity);
        for (const auto& [letters, spec] : radiosim::Commands()) {
            const radiosim::Layout* layout = spec.LayoutFor(family);
            if (!spec.SetAllowed(family))
                continue;
            const radiosim::Record values = layout->Defaults();
            const std::string command = letters + layout->Format(values) + ";";
            // A set text that is also the query's is answered as the query.
            if (spec.query && command == letters + layout->FormatRange(values, layout->QueryFieldCount()) + ";")
                continue;
            SCOPED_TRACE(command + " on identity " + std::to_string(identity));
            Radio radio(RadioOptions{identity, true});
            const std::string answer = Joined(radio.Receive(command, 0));
            EXPECT_TRUE(answer.empty() || answer == "?;") << answer;
        }
    }
}

// Each command received on the line is marked when the radio refused it,
// and only then; what the operator does at the panel is not line traffic.
TEST(RadioLine, RefusedCommandsAreMarkedInWhatWasReceived)
{
    Radio radio(RadioOptions{19, true});
    std::vector<std::string> ignored;
    EXPECT_FALSE(radio.Operate("ZZ1;", 0, ignored));
    EXPECT_EQ(Joined(radio.Receive("FA;ZZ1;MD3;ID5;", 0)), "FA00014195000;?;?;");
    std::vector<std::pair<std::string, bool>> received;
    for (const auto& item : radio.TakeReceived())
        received.emplace_back(item.text, item.refused);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"FA;", false}, {"ZZ1;", true}, {"MD3;", false}, {"ID5;", true}};
    EXPECT_EQ(received, expected);
}

} // namespace
