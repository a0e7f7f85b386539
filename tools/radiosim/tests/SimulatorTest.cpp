// The simulator on a real pseudo-terminal, seen from the program's side.
#include "tools/radiosim/Simulator.h"
#include "tools/radiosim/tests/TestLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using radiosim::Simulator;
using radiosim::SimulatorOptions;
using radiosim_test::TestLine;

// Every field but these two keeps its default. The options come back by value, so a test that
// needs more, such as a baud rate or a log path, sets it on its own copy before building the
// simulator.
SimulatorOptions Model(int identity)
{
    SimulatorOptions options;
    options.identity = identity;
    options.still = true;
    return options;
}

// The answer is a std::string because the IF; and OI; cases join a frequency to kIfTail3 at run
// time.
struct QueryCase {
    const char* query;
    std::string answer;
};

// One simulator serves the whole list, in order, so a case sees the state the cases before it
// left. EXPECT_EQ lets the list run on after a mismatch, and the message names the query and the
// identity.
void ExpectAnswers(int identity, const std::vector<QueryCase>& cases)
{
    Simulator sim(Model(identity));
    TestLine line(sim.SlavePath());
    for (const auto& c : cases)
        EXPECT_EQ(line.Ask(c.query), c.answer) << "query " << c.query << " on identity " << identity;
}

// What follows the 11 frequency digits in the dual-band IF; and OI; answers: 25 characters, so a
// whole answer is 2 + 11 + 25 = 38, the size the pacing test asserts. The leading std::string is
// needed because two literals cannot be joined with +. The single-band layout has its sign one
// place later, "00000" "+0000", and so is spelled out in its own test.
const std::string kIfTail3 = std::string("0000") + "+00000" + "0" + "0" + "0" + "00" + "0" + "2" + "0" + "0"
    + "0" + "0" + "08" + "0" + ";";

// The simulator is fresh, so these are also the values at reset that later tests compare with. An
// answer repeats the selector of its query before the value: AG1; gives AG, 1, 100, and EX0550000;
// gives the seven selector digits and then 0. Adjacent literals form one string; the breaks only
// set the fields apart.
TEST(SimulatorAnswers, DualBandModelAnswersInItsLayouts)
{
    ExpectAnswers(19,
        {
            {"ID;", "ID019;"},
            {"FA;", "FA00014195000;"},
            {"FB;", "FB00007050000;"},
            {"FC;", "FC00145000000;"},
            {"AG0;", "AG0100;"},
            {"AG1;", "AG1100;"},
            {"SQ1;", "SQ1000;"},
            {"AI;", "AI0;"},
            {"PS;", "PS1;"},
            {"MD;", "MD2;"},
            {"IF;", "IF00014195000" + kIfTail3},
            {"OI;", "OI00145000000" + kIfTail3},
            {"SM0;", "SM00012;"},
            {"SM1;", "SM10006;"},
            {"RM;", "RM10000;"},
            {"TC;", "TC 1;"},
            {"TY;", "TY000;"},
            {"DC;", "DC00;"},
            {"LK;", "LK00;"},
            {"MC;", "MC000;"},
            {"PA;", "PA00;"},
            {"RA;", "RA0000;"},
            {"IS;", "IS 0800;"},
            {"KS;", "KS020;"},
            {"SD;", "SD0300;"},
            {"PC;", "PC100;"},
            {"FD;", "FD00000000;"},
            {"KY;", "KY0;"},
            {"SA;", "SA0000000;"},
            {"SU1;", "SU10000000000;"},
            {"AS213;",
                "AS21300432500000"
                "4;"},
            {"AR1;", "AR100;"},
            {"EX0550000;", "EX05500000;"},
            {"EX0060100;", "EX00601000;"},
            {"EX0290200;", "EX029020000;"},
            {"EX0450131;", "EX0450131 ;"},
            {"MR0000;",
                "MR0000"
                "00000000000"
                "0"
                "0"
                "0"
                "00"
                "00"
                "000"
                "0"
                "0"
                "000000000"
                "00"
                "0;"},
            {"MR1300;", // the call channel holds VFO A's frequency and mode at reset
                "MR1300"
                "00014195000"
                "2"
                "0"
                "0"
                "00"
                "00"
                "000"
                "0"
                "0"
                "000000000"
                "00"
                "0;"},
        });
}

// AG, SQ and SM take no band digit here: AG; gives AG100;, where identity 19 wants AG0; or AG1;
// and refuses the bare form.
TEST(SimulatorAnswers, SingleBandModelAnswersInItsLayouts)
{
    ExpectAnswers(18,
        {
            {"ID;", "ID018;"},
            {"FA;", "FA00014195000;"},
            {"AG;", "AG100;"},
            {"SQ;", "SQ000;"},
            {"SM;", "SM0012;"},
            {"IF;",
                "IF00014195000"
                "00000"
                "+0000"
                "0"
                "0"
                "0"
                "00"
                "0"
                "2"
                "0"
                "0"
                "0"
                "0"
                "08"
                "0;"},
            {"MC;", "MC 00;"},
            {"LK;", "LK0;"},
            {"PA;", "PA0;"},
            {"RA;", "RA00;"},
            {"IS;", "IS 000;"},
            {"EX;", "EX00000;"},
            {"MR0 05;",
                "MR0 05"
                "00000000000"
                "0"
                "0"
                "0"
                "01"
                " ;"},
            {"GT;", "GT000;"},
        });
}

TEST(SimulatorAnswers, RefusesWhatTheModelLacks)
{
    // Unknown and lower-case names are refused, and so are known commands whose selector is
    // missing, unwanted or out of range: AG; lacks its band, FA0; has a digit too many, AG2; names
    // a band beyond 0 and 1.
    ExpectAnswers(19,
        {
            {"ZZ;", "?;"},
            {"fa;", "?;"},
            {"AG;", "?;"},
            {"AG2;", "?;"},
            {"SM4;", "?;"},
            {"FA0;", "?;"},
            {"EX0060300;", "?;"},
            {"EX0450102;", "?;"},
            {"MR0400;", "?;"},
            {"MR0301;", "?;"},
            {"BD1;", "?;"},
        });
    // Identity 19 answers each of these in the dual-band test, so a refusal here comes from the
    // model and not from the spelling.
    ExpectAnswers(18,
        {
            {"FC;", "?;"},
            {"AG0;", "?;"},
            {"OI;", "?;"},
            {"TC;", "?;"},
            {"TY;", "?;"},
            {"DC;", "?;"},
        });
}

// Every model reads its auto mode; only the dual-band model sets it.
TEST(SimulatorAnswers, EveryModelAnswersTheAutoModeQuery)
{
    // The second AM; runs on the same simulator as the refused AM1; and so shows that the refusal
    // left the mode at 0.
    for (const int identity : {15, 17, 18})
        ExpectAnswers(identity, {{"AM;", "AM0;"}, {"AM1;", "?;"}, {"AM;", "AM0;"}});
}

TEST(SimulatorAnswers, NoIdentityLeavesTheIdentityQueryUnanswered)
{
    SimulatorOptions options;
    options.identity.reset();
    Simulator sim(options);
    TestLine line(sim.SlavePath());
    line.Send("ID;");
    // The silence must be complete: a refusal would arrive as "?;" and fail here. The FC; after it
    // shows that the line still works.
    EXPECT_EQ(line.ReadQuiet(300), "");
    EXPECT_EQ(line.Ask("FC;"), "FC00145000000;"); // the dual-band layouts
}

// A set, the query that reads it back, and the answer it then gives.
struct SetCase {
    int identity;
    const char* set;
    const char* query;
    const char* answer;
};

// Two tests run this table, so an answer must fit both as the reply to the query and, where the
// set is reported, as the report. It need not look like the set: PA1; reads back as PA10;, and
// EX0120074; as EX01274;, without the two zeros after 012. SI3SAT-3; only stores a name, so SA;
// still gives its reset value.
const SetCase kSets[] = {
    {19, "FA00007000000;", "FA;", "FA00007000000;"},
    {19, "AG1255;", "AG1;", "AG1255;"},
    {19, "MD1;", "MD;", "MD1;"},
    {19, "IS 0120;", "IS;", "IS 0120;"},
    {19, "EX00601001;", "EX0060100;", "EX00601001;"},
    {19, "EX029020030;", "EX0290200;", "EX029020030;"},
    {19, "EX0620100W1AW;", "EX0620100;", "EX0620100W1AW;"},
    {19, "SU11010101010;", "SU1;", "SU11010101010;"},
    {19, "DC11;", "DC;", "DC11;"},
    {19, "AM1;", "AM;", "AM1;"},
    {19, "AS112000140740002;", "AS112;", "AS112000140740002;"},
    {19,
        "MW1015"
        "00144000000"
        "4"
        "1"
        "0"
        "01"
        "00"
        "012"
        "0"
        "1"
        "000600000"
        "01"
        "5"
        "ROOF;",
        "MR1015;",
        "MR1015"
        "00144000000"
        "4"
        "1"
        "0"
        "01"
        "00"
        "012"
        "0"
        "1"
        "000600000"
        "01"
        "5"
        "ROOF;"},
    {19, "SI3SAT-3;", "SA;", "SA0000000;"},
    {19, "SA1301000;", "SA;", "SA1301000;"},
    {19, "PA1;", "PA;", "PA10;"},
    {19, "RA12;", "RA;", "RA1200;"},
    {18, "AG055;", "AG;", "AG055;"},
    {18, "MC 15;", "MC;", "MC 15;"},
    {18, "IS-1100;", "IS;", "IS-1100;"},
    {18, "EX0120074;", "EX;", "EX01274;"},
    {18,
        "MW1 07"
        "00145000000"
        "4"
        "1"
        "0"
        "01"
        " ;",
        "MR1 07;",
        "MR1 07"
        "00145000000"
        "4"
        "1"
        "0"
        "01"
        " ;"},
};

TEST(SimulatorSets, SetsChangeStateWithoutAnswerWhileReportingIsOff)
{
    for (const SetCase& c : kSets) {
        // A new simulator for each row keeps one set from showing in another row's answer:
        // SA1301000; would otherwise change what SA; gives for any row after it.
        Simulator sim(Model(c.identity));
        TestLine line(sim.SlavePath());
        line.Send(c.set);
        // This also catches a refused set, since "?;" would be read here. The query below then
        // proves that the silent set took effect.
        EXPECT_EQ(line.ReadQuiet(150), "") << c.set;
        EXPECT_EQ(line.Ask(c.query), c.answer) << c.set;
    }
}

TEST(SimulatorSets, SetsAreReportedWhileReportingIsOn)
{
    for (const SetCase& c : kSets) {
        Simulator sim(Model(c.identity));
        TestLine line(sim.SlavePath());
        EXPECT_EQ(line.Ask("AI2;"), "AI2;");
        line.Send(c.set);
        // rfind with position 0 can match only at the very start, which makes the tests below
        // prefix tests.
        const std::string set = c.set;
        // Memory writes and satellite names have no answer of their own.
        const bool unanswered = set.rfind("MW", 0) == 0 || set.rfind("SI", 0) == 0;
        // For the unanswered rows c.answer belongs to the later query and not to the set, so an
        // empty string takes its place.
        const std::string expected = unanswered ? "" : c.answer;
        EXPECT_EQ(line.ReadAtLeast(expected.size()), expected) << c.set;
    }
}

// Each band has its own memory groups in use and scan groups: a set goes to
// the control band, and a query answers the control band's.
TEST(SimulatorSets, GroupsAreKeptPerBand)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    // The first two sets go to the band in control at reset, DC11; hands control to the other, and
    // the last two go there. With reporting off none of the five answers, so the first answer on
    // the line belongs to MU;.
    for (const char* set : {"MU1000000000;", "SU11000000000;", "DC11;", "MU0100000000;", "SU10100000000;"})
        line.Send(set);
    EXPECT_EQ(line.Ask("MU;"), "MU0100000000;");
    EXPECT_EQ(line.Ask("SU1;"), "SU10100000000;");
    // Back on the first band, its groups must have outlasted the sets made on the other. SU0; is a
    // separate list that no SU1 set touches.
    line.Send("DC00;");
    EXPECT_EQ(line.Ask("MU;"), "MU1000000000;");
    EXPECT_EQ(line.Ask("SU1;"), "SU11000000000;");
    EXPECT_EQ(line.Ask("SU0;"), "SU00000000000;");
}

TEST(SimulatorSets, OutOfRangeSetsAreRefusedAndChangeNothing)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    // Several values lie just past a limit: AG0256; is one above the 255 that kSets accepts,
    // FA000140000000; has 12 digits instead of 11, and AI3; follows the valid AI2;. The memory
    // write has the fields of the accepted one in kSets, but is addressed to 0305 instead of 1015
    // and has another name.
    for (const char* set : {"MD0;", "AG2100;", "AG0256;", "PC000;", "FA0001;", "FA000140000000;", "AI3;",
             "EX05500002;", "EX029020061;", "EX0450100TOOLONGNAME;",
             "MW0305"
             "00144000000"
             "4"
             "1"
             "0"
             "01"
             "00"
             "012"
             "0"
             "1"
             "000600000"
             "01"
             "5"
             "A;",
             "TC 2;", "KY short;"})
        EXPECT_EQ(line.Ask(set), "?;") << set;
    // The refused MD0;, AG0256; and FA sets must have left the reset values in place.
    EXPECT_EQ(line.Ask("MD;"), "MD2;");
    EXPECT_EQ(line.Ask("AG0;"), "AG0100;");
    EXPECT_EQ(line.Ask("FA;"), "FA00014195000;");
}

TEST(SimulatorSets, OperatorChangesAreReportedOnlyWhileReportingIsOn)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    // This acts on the radio directly, not through the line. With reporting off the change must
    // stay off the line, yet the getter already returns it.
    sim.SetFrequency('A', 7074000);
    EXPECT_EQ(line.ReadQuiet(150), "");
    EXPECT_EQ(sim.Frequency('A'), 7074000);
    line.Send("AI2;");
    EXPECT_EQ(line.ReadAnswer(), "AI2;");
    // One mode change sends three reports in a fixed order. All three are read here, or the
    // leftovers would be taken for the report of the next step.
    sim.SetMode(4);
    EXPECT_EQ(line.ReadAnswer(), "MD4;");
    EXPECT_EQ(line.ReadAnswer(), "FW0001;"); // FM's filter comes into use
    EXPECT_EQ(line.ReadAnswer(), "SH08;");
    EXPECT_TRUE(sim.Operate("TX;"));
    EXPECT_EQ(line.ReadAnswer(), "TX0;");
    // A refused operation returns false and puts nothing on the line. Storing the name below is
    // silent too, so the next report read is the one for SA.
    EXPECT_FALSE(sim.Operate("MD0;"));
    sim.Operate("SI3SAT-3;");
    // The second digit picks channel 3, the one just named, and the report carries that name after
    // the seven digits.
    EXPECT_TRUE(sim.Operate("SA1300000;"));
    EXPECT_EQ(line.ReadAnswer(), "SA1300000SAT-3;");
    line.Send("AI0;");
    // SetMode does not travel over the line and could overtake the AI0; bytes, and its reports
    // would then still go out. The wait makes sure the radio has taken the command first.
    ASSERT_TRUE(sim.WaitForCommand("AI0;"));
    sim.SetMode(1);
    EXPECT_EQ(line.ReadQuiet(150), "");
}

TEST(SimulatorPower, SwitchedOffAnswersOnlyThePowerQuery)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    EXPECT_EQ(line.Ask("AI2;"), "AI2;");
    line.Send("PS0;");
    EXPECT_EQ(line.ReadAnswer(), "PS0;"); // the last report before it goes dark
    // While off, the radio does not even send "?;" for the unknown ZZ;. The frequency set in this
    // batch must be lost as well, which the last FA; of the test confirms by reading the reset
    // value.
    line.Send("ID;FA;AI;ZZ;FA00007000000;PS2;");
    EXPECT_EQ(line.ReadQuiet(200), "");
    EXPECT_EQ(line.Ask("PS;"), "PS0;");
    EXPECT_FALSE(sim.PowerOn());
    line.Send("PS1;");
    EXPECT_EQ(line.ReadAnswer(), "PS1;");
    EXPECT_EQ(line.Ask("FA;"), "FA00014195000;");
}

TEST(SimulatorPower, OperatorPowerSwitch)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    sim.SetPower(false);
    EXPECT_EQ(line.Ask("PS;"), "PS0;");
    // The operator's commands are refused too while the power is off, and the mode read after
    // switching on is still 2.
    EXPECT_FALSE(sim.Operate("MD3;"));
    sim.SetPower(true);
    EXPECT_EQ(line.Ask("PS;"), "PS1;");
    EXPECT_EQ(line.Ask("MD;"), "MD2;");
}

TEST(SimulatorTnc, TcEntersAndTheLeavingSequenceLeaves)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    EXPECT_EQ(line.Ask("AI2;"), "AI2;");
    line.Send("\rTC 0;");
    EXPECT_EQ(line.ReadAnswer(), "TC 0;");
    EXPECT_TRUE(sim.TncMode());
    // TC 0; and menu item 055 are two ways to the same state: entering by the command sets the
    // item to 1, and leaving puts it back to 0.
    EXPECT_EQ(sim.MenuValue(55, 0), "1");
    // In this mode the bytes are text for the TNC and not a command. No CR follows, so the line
    // stays unfinished and nothing comes back.
    line.Send("FA;");
    EXPECT_EQ(line.ReadQuiet(150), "");
    // The first CR ends the waiting "FA;", which is echoed with CR LF and the "cmd:" prompt;
    // "mycall" follows in the same way. For the last line, a bare ";", no echo is expected.
    line.Send("\rmycall\r;\r");
    const std::string echoed = "FA;\r\ncmd:mycall\r\ncmd:";
    EXPECT_EQ(line.ReadAtLeast(echoed.size()), echoed);
    sim.SendTncText("*** CONNECTED to W1AW");
    const std::string connected = "*** CONNECTED to W1AW";
    EXPECT_EQ(line.ReadAtLeast(connected.size()), connected);
    // What the program sends to leave: ETX, ";", CR, "TC 1;", CR.
    line.Send(std::string("\x03;\rTC 1;\r", 9));
    EXPECT_EQ(line.ReadAnswer(), "TC 1;");
    EXPECT_FALSE(sim.TncMode());
    EXPECT_EQ(sim.MenuValue(55, 0), "0");
    EXPECT_EQ(line.Ask("FA;"), "FA00014195000;");
    const auto commands = sim.ReceivedCommands();
    // The assertion stops the test before the index below could wrap around, as size() is
    // unsigned. The last command is the FA; just asked, so TC 1; stands second from the end.
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands[commands.size() - 2], "TC 1;");
}

TEST(SimulatorTnc, MenuItem055EntersAndAnUnfinishedLineIsCancelledByEtx)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    EXPECT_EQ(line.Ask("AI2;"), "AI2;");
    // Item 055 set to 1 enters the mode just as TC 0; does, and the only report is the set itself,
    // 11 characters long.
    line.Send("EX05500001;");
    EXPECT_EQ(line.ReadAtLeast(11), "EX05500001;");
    EXPECT_TRUE(sim.TncMode());
    // Closing the terminal: ETX CR, "\rTC 0;" (held back: no CR), then the leaving bytes.
    line.Send("\x03\r\rTC 0;");
    // The ETX discards the waiting "TC 0;", so that the "TC 1;" after it stands on a line of its
    // own and is obeyed. Its report must be the first thing read, with no echo before it.
    line.Send(std::string("\x03;\rTC 1;\r", 9));
    EXPECT_EQ(line.ReadAtLeast(5), "TC 1;");
    EXPECT_FALSE(sim.TncMode());
}

TEST(SimulatorTnc, OperatorSwitchesTheTncOffAtTheRadio)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    EXPECT_EQ(line.Ask("AI2;"), "AI2;");
    line.Send("\rTC 0;");
    EXPECT_EQ(line.ReadAnswer(), "TC 0;");
    // Leaving at the radio needs no ETX sequence. The program learns of it from the report alone,
    // and the next FA; is a command again.
    EXPECT_TRUE(sim.Operate("TC 1;"));
    EXPECT_EQ(line.ReadAnswer(), "TC 1;");
    EXPECT_FALSE(sim.TncMode());
    EXPECT_EQ(line.Ask("FA;"), "FA00014195000;");
}

TEST(SimulatorLine, PacingGivesALongAnswerItsLineTime)
{
    SimulatorOptions options = Model(19);
    // A character takes 10 bits on the line, start and stop bit included, so 10 / 1200 s is about
    // 8.33 ms. The 37 characters counted below come to 308,333 microseconds.
    options.baud = 1200; // 8.3 ms a byte
    Simulator sim(options);
    TestLine line(sim.SlavePath());
    // Taken before the send, so the measured time can only be longer than the answer's own time on
    // the line.
    const auto start = std::chrono::steady_clock::now();
    line.Send("IF;");
    const std::string answer = line.ReadAnswer(10000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(answer.size(), 38u);
    // 37 character times must pass between the first and the last byte.
    EXPECT_GE(elapsed, std::chrono::microseconds(37 * 10'000'000LL / 1200));
}

TEST(SimulatorLine, FaultsShapeWhatIsWritten)
{
    Simulator sim(Model(19));
    TestLine line(sim.SlavePath());
    radiosim::Faults faults;
    faults.silent = true;
    sim.SetFaults(faults);
    // Silent holds back the answer, not the command: the radio must still have recorded MD;.
    line.Send("MD;");
    EXPECT_EQ(line.ReadQuiet(200), "");
    EXPECT_TRUE(sim.WaitForCommand("MD;"));

    // SetFaults gets a whole new set each time. Without this reset, repeated before each step, the
    // fault of the last step would stay in force and spoil the next.
    faults = {};
    // Withholding goes by command name: SA; stays unanswered while the MD; sent along with it gets
    // its answer.
    faults.withheld = {"SA"};
    sim.SetFaults(faults);
    line.Send("SA;MD;");
    EXPECT_EQ(line.ReadQuiet(200), "MD2;");

    faults = {};
    // The length is given because the text starts with a NUL, at which a plain literal would end
    // and leave an empty string. The garbage comes before the answer: 2 bytes and then the 4 of
    // MD2;.
    faults.garbage = std::string("\0#", 2);
    sim.SetFaults(faults);
    line.Send("MD;");
    EXPECT_EQ(line.ReadAtLeast(6), std::string("\0#MD2;", 6));

    faults = {};
    // The closing ";" may be among the dropped bytes, so the result is read by byte count and not
    // as an answer.
    faults.dropEveryNth = 2;
    sim.SetFaults(faults);
    line.Send("FA;");
    EXPECT_EQ(line.ReadAtLeast(7).size(), 7u); // 14 bytes, every second one dropped

    faults = {};
    faults.splitAnswers = true;
    // The answer comes in pieces 100 ms apart, and the reader must still put it together whole.
    faults.splitGapMs = 100;
    sim.SetFaults(faults);
    line.Send("FA;");
    EXPECT_EQ(line.ReadAnswer(), "FA00014195000;");

    faults = {};
    faults.delayMs = 300;
    sim.SetFaults(faults);
    const auto start = std::chrono::steady_clock::now();
    line.Send("MD;");
    EXPECT_EQ(line.ReadAnswer(), "MD2;");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    sim.SetFaults({});
    // Injected bytes go out unasked and unchanged, with no command before them. The length of 5
    // keeps the NUL in the middle.
    sim.Inject(std::string("\x7F\0PK;", 5));
    EXPECT_EQ(line.ReadAtLeast(5), std::string("\x7F\0PK;", 5));
}

TEST(SimulatorLine, TranscriptAndLogHoldEveryCommandWithItsTime)
{
    // One file per process: other builds' runs of this test may share the folder.
    const std::string logPath = ::testing::TempDir() + "radiosim_transcript_" + std::to_string(getpid()) + ".log";
    // Process ids are used again, so an earlier run may have left a log of the same name.
    std::remove(logPath.c_str());
    SimulatorOptions options = Model(19);
    options.logPath = logPath;
    {
        // The inner block destroys the simulator before the log is read back.
        Simulator sim(options);
        TestLine line(sim.SlavePath());
        line.Send(";");
        line.Send("\rTC 1;");
        EXPECT_EQ(line.Ask("ID;"), "ID019;");
        const auto transcript = sim.Transcript();
        // Three commands from four pieces of input: a lone ";" counts as a command, while the CR
        // before TC 1; is left out of the command text and shows only in the received bytes.
        ASSERT_EQ(transcript.size(), 3u);
        EXPECT_EQ(transcript[0].text, ";");
        EXPECT_EQ(transcript[1].text, "TC 1;");
        EXPECT_EQ(transcript[2].text, "ID;");
        // Two commands may fall within the same millisecond, so equal times are accepted.
        EXPECT_LE(transcript[0].timeMs, transcript[2].timeMs);
        EXPECT_EQ(sim.ReceivedBytes(), ";\rTC 1;ID;");
        // The answer can reach the line before the simulator has noted it.
        ASSERT_TRUE(sim.WaitForSent("ID019;", 5000));
        EXPECT_EQ(sim.SentBytes(), "ID019;");
        sim.ClearTranscript();
        EXPECT_TRUE(sim.Transcript().empty());
    }
    std::ifstream log(logPath);
    std::stringstream text;
    text << log.rdbuf();
    // Received commands are marked "<" and sent answers ">". Both are still in the log although
    // the transcript was cleared.
    EXPECT_NE(text.str().find("< TC 1;"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("> ID019;"), std::string::npos) << text.str();
    std::remove(logPath.c_str());
}

} // namespace
