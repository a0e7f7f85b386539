// The link on a serial line: opening, the handshake, the reader thread and
// closing, against scripted radio bytes on a pseudo-terminal.
#include "LinkTestSupport.h"

#include "platform/Arrival.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using link_test::Open;
using link_test::Probe;
using link_test::Recorder;
using link_test::ScriptedRadio;
using link_test::WaitUntil;

namespace {

// The window gets WM_LINK_ANSWER plus a number that depends on the answer: the tests wait on 38
// after sending an MD answer and on 78 after a TC report.
constexpr UINT kAnswerMD = WM_LINK_ANSWER + 38;
constexpr UINT kAnswerTC = WM_LINK_ANSWER + 78;

// Takes the terminal text waiting in the link.
std::string TerminalText(CCadrel& link)
{
    // Zeroed so that the conversion to a string finds a terminator even if the call writes
    // nothing.
    BYTE buffer[1024] = {};
    link.RcvDataDirect(buffer);
    return reinterpret_cast<const char*>(buffer);
}

// The return value is dropped, so 0 also stands for no mode stored; the tests therefore poll for
// nonzero modes.
UINT Mode(CCadrel& link)
{
    UINT mode = 0;
    link.RcvDataMD(&mode);
    return mode;
}

// Opens the link on a radio that answers the identity query with 19 and
// registers a window; closes at the end.
class OpenLink : public ::testing::Test {
protected:
    // The order matters: the reply must be scripted before Open, which already sends the identity
    // query, and the window registered after it, because an open that clears also forgets the
    // window.
    void SetUp() override
    {
        radio.Answer("ID;", "ID019;");
        ASSERT_EQ(Open(link, radio), 1);
        link.WinMsgSendReg(window.Handle());
    }
    // Runs before the members are destroyed. The window is declared last and so goes first; the
    // reader must have stopped by then. Tests that closed the link themselves are fine, since
    // closing again does nothing.
    void TearDown() override { link.Close(); }

    ScriptedRadio radio;
    CCadrel link;
    Recorder window;
};

TEST(HandshakeTest, SendsSemicolonThenTheIdentityQueryAfterThePauses)
{
    ScriptedRadio radio;
    radio.Answer("ID;", "ID019;");
    CCadrel link;
    ASSERT_EQ(Open(link, radio), 1);
    const auto commands = radio.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].first, ";");
    EXPECT_EQ(commands[1].first, "ID;");
    // The radio's clock starts before the open; a loaded machine only reads
    // later, so the lower bound holds however late the radio's reader runs.
    EXPECT_GE(commands[1].second, 300.0) << "the identity query follows three pauses of 100 ms";
    EXPECT_EQ(cadrel::State().model, 3);
    // Starting at 9 shows that the call itself wrote the 0 checked below.
    UINT unlock = 9;
    EXPECT_EQ(link.RcvDataUL(&unlock), 1) << "no unlock until the radio reports one";
    EXPECT_EQ(unlock, 0u);
    UINT mode = 9;
    EXPECT_EQ(link.RcvDataMD(&mode), 0);
    link.Close();
}

// One way of opening: the radio's reply and the model name passed in, then the model code expected
// in the shared state and the result expected from RcvDataID, which is 1 only if an identity
// arrived.
struct IdentityCase {
    const char* name;
    const char* reply; // nullptr: silent radio
    const char* modelName;
    int model;
    int identityResult;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

class IdentityOnOpenTest : public ::testing::TestWithParam<IdentityCase> { };

TEST_P(IdentityOnOpenTest, ModelCode)
{
    const IdentityCase& c = GetParam();
    ScriptedRadio radio;
    if (c.reply)
        radio.Answer("ID;", c.reply);
    CCadrel link;
    ASSERT_EQ(Open(link, radio, c.modelName), 1);
    EXPECT_EQ(cadrel::State().model, c.model);
    UINT identity = 0;
    EXPECT_EQ(link.RcvDataID(&identity), c.identityResult);
    link.Close();
}

// A known identity overrides the name: QM-3800 yields 1 with ID018 but 2 with ID015. ID016 leaves
// the choice to the name, so QM-3800 gives 3, while RcvDataID still reports an answer. With a
// silent radio the open succeeds too, and an unknown name gives 0.
INSTANTIATE_TEST_SUITE_P(Answers, IdentityOnOpenTest,
    ::testing::Values(IdentityCase{"Nineteen", "ID019;", "QX-4100", 3, 1},
        IdentityCase{"Eighteen", "ID018;", "QM-3800", 1, 1},
        IdentityCase{"Seventeen", "ID017;", "QM-3800", 1, 1},
        IdentityCase{"Fifteen", "ID015;", "QM-3800", 2, 1},
        IdentityCase{"SixteenLeavesItToTheName", "ID016;", "QM-3800", 3, 1},
        IdentityCase{"NoneFirstName", nullptr, "QX-4100", 1, 0},
        IdentityCase{"NoneSecondName", nullptr, "QX-6200", 2, 0},
        IdentityCase{"NoneUnknownName", nullptr, "QX-9999", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentityOnOpenTest, LateAnswerStillSetsTheModelCode)
{
    ScriptedRadio radio;
    // The reply comes after 900 ms, past the half second the open waits, so the code is first 1
    // from the name and then 3 from ID019.
    radio.Answer("ID;", "ID019;", 900);
    CCadrel link;
    ASSERT_EQ(Open(link, radio, "QX-4100"), 1);
    EXPECT_EQ(cadrel::State().model, 1) << "the name decides after half a second";
    EXPECT_TRUE(WaitUntil([] { return cadrel::State().model == 3; }));
    link.Close();
}

// An unasked identity naming no model leaves the link sending.
TEST_F(OpenLink, StrayIdentityLeavesTheLinkUsable)
{
    // MD2 follows the identity in the same text, so seeing mode 2 means that ID000 has already
    // been dealt with.
    radio.Send("ID000;MD2;");
    ASSERT_TRUE(WaitUntil([&] { return Mode(link) == 2; }));
    EXPECT_EQ(cadrel::State().model, 3);
    EXPECT_EQ(link.ConnMD("R", 0), 1);
    EXPECT_TRUE(radio.WaitForReceived("MD;"));
}

TEST_F(OpenLink, AnswerSplitAcrossReadsIsJoined)
{
    radio.Send("MD1;FA000141");
    // Waiting for the MD1 message keeps the two pieces apart: the rest is sent only once the
    // reader has taken from the first.
    ASSERT_TRUE(window.WaitFor(kAnswerMD));
    radio.Send("95000;MD2;");
    ASSERT_TRUE(WaitUntil([&] { return Mode(link) == 2; }));
    // Eleven digits and a terminator.
    BYTE frequency[12] = {};
    EXPECT_EQ(link.RcvDataFA(frequency), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(frequency), "00014195000");
}

TEST_F(OpenLink, TwoSecondsOfSilenceDiscardTheUnfinishedAnswer)
{
    radio.Send("MD1;FA000141");
    ASSERT_TRUE(window.WaitFor(kAnswerMD));
    // Longer than the two seconds after which the tail is dropped. The late "95000;" then stands
    // alone and must not complete a frequency, while MD2 behind it is still understood.
    platform::Sleep(2500);
    radio.Send("95000;MD2;");
    ASSERT_TRUE(WaitUntil([&] { return Mode(link) == 2; }));
    BYTE frequency[12] = {};
    EXPECT_EQ(link.RcvDataFA(frequency), 0);
}

TEST_F(OpenLink, SeveralAnswersInOneReadAndAnUnfinishedTail)
{
    radio.Send("FA00014195000;AG0100;SM");
    ASSERT_TRUE(window.WaitFor(WM_LINK_ANSWER + 1));
    BYTE frequency[12] = {};
    EXPECT_EQ(link.RcvDataFA(frequency), 1);
    UINT reading = 0;
    // "SM" has no semicolon yet, so no reading is stored; once "00012;" arrives, the joined
    // SM00012; gives 12.
    EXPECT_EQ(link.RcvDataSM(0, &reading), 0);
    radio.Send("00012;");
    ASSERT_TRUE(WaitUntil([&] { return link.RcvDataSM(0, &reading) == 1; }));
    EXPECT_EQ(reading, 12u);
}

TEST_F(OpenLink, TextWithoutSemicolonStaysBounded)
{
    // The semicolon sent next ends the 5000 characters of junk, and the MD2 after it must still be
    // recognised.
    radio.Send(std::string(5000, 'x'));
    radio.Send(";MD2;");
    EXPECT_TRUE(WaitUntil([&] { return Mode(link) == 2; }));
}

TEST_F(OpenLink, NulByteEndsWhatIsTakenFromARead)
{
    // The NUL is added as a separate string because a plain literal would be cut there. PS1 sits
    // behind it in the same send and must be lost.
    radio.Send(std::string("MD1;", 4) + std::string(1, '\0') + "PS1;");
    ASSERT_TRUE(window.WaitFor(kAnswerMD));
    // Mode 4 marks the point where the reader has got past the earlier bytes, so the missing power
    // answer is not just a late one.
    radio.Send("MD4;");
    ASSERT_TRUE(WaitUntil([&] { return Mode(link) == 4; }));
    UINT power = 0;
    EXPECT_EQ(link.RcvDataPS(&power), 0);
}

TEST_F(OpenLink, DirectModePassesEveryReadWhole)
{
    radio.Send("TC 0;");
    ASSERT_TRUE(window.WaitFor(kAnswerTC));
    ASSERT_TRUE(cadrel::State().status.direct);
    window.Take();
    // 750 + 4 + 746 makes 1500 characters, more than the 1024-byte buffer holds, so the loop has
    // to collect the text over several calls.
    const std::string text = std::string(750, 'a') + "MD3;" + std::string(746, 'b');
    radio.Send(text);
    ASSERT_TRUE(window.WaitFor(WM_LINK_RAWDATA));
    std::string got;
    ASSERT_TRUE(WaitUntil([&] {
        BYTE buffer[1024];
        link.RcvDataDirect(buffer);
        got += reinterpret_cast<char*>(buffer);
        return got.size() >= text.size();
    }));
    EXPECT_EQ(got, text);
    EXPECT_NE(Mode(link), 3u) << "terminal text is not parsed";
}

TEST_F(OpenLink, DirectModeDropsNulBytesAndKeepsWhatFollows)
{
    radio.Send("TC 0;");
    ASSERT_TRUE(window.WaitFor(kAnswerTC));
    ASSERT_TRUE(cadrel::State().status.direct);
    // The explicit length 16 carries the three NULs along; without them 13 characters remain, the
    // count awaited below.
    radio.Send(std::string("one\0two\0\0three\r\n", 16));
    std::string got;
    ASSERT_TRUE(WaitUntil([&] {
        BYTE buffer[1024];
        link.RcvDataDirect(buffer);
        got += reinterpret_cast<char*>(buffer);
        return got.size() >= 13;
    }));
    EXPECT_EQ(got, "onetwothree\r\n");
}

// The line at 9600 baud often gives a report's first byte alone, the rest
// with the next read.
TEST_F(OpenLink, DirectModeJoinsAReportSplitBetweenReads)
{
    radio.Send("TC 0;");
    ASSERT_TRUE(window.WaitFor(kAnswerTC));
    ASSERT_TRUE(cadrel::State().status.direct);
    // Drops the message for TC 0, so that the wait at the end can only be met by the report that
    // ends direct mode.
    window.Take();
    // The held start of a report waits a bounded time for the rest. A machine
    // too loaded to send the rest in time sees it shown as text, and sends the
    // split report again; a link that holds nothing back never joins it.
    constexpr int kAttempts = 5;
    bool joined = false;
    for (int attempt = 0; attempt < kAttempts && !joined; ++attempt) {
        radio.Send("cmd:T");
        std::string got;
        ASSERT_TRUE(WaitUntil([&] {
            got += TerminalText(link);
            return got.size() >= 4;
        }));
        // Anything beyond "cmd:" means the T was already released as text, so this attempt can no
        // longer show a join.
        if (got != "cmd:")
            continue;
        radio.Send("C 1;");
        ASSERT_TRUE(WaitUntil([&] {
            got += TerminalText(link);
            return !cadrel::State().status.direct || got.size() > 4;
        }));
        // Success needs both: the joined "TC 1;" switched direct mode off, and no part of it
        // appeared as terminal text.
        joined = !cadrel::State().status.direct && got == "cmd:";
    }
    EXPECT_TRUE(joined) << "the start of a report is held back and joined to its rest";
    EXPECT_TRUE(window.WaitFor(kAnswerTC));
}

TEST_F(OpenLink, DirectModeShowsAHeldTailWhenTheLineGoesQuiet)
{
    radio.Send("TC 0;");
    ASSERT_TRUE(window.WaitFor(kAnswerTC));
    ASSERT_TRUE(cadrel::State().status.direct);
    radio.Send("cmd:T");
    std::string got;
    // Four characters come at once; the fifth, the held T, shows up only after the wait for its
    // rest has run out.
    ASSERT_TRUE(WaitUntil([&] {
        got += TerminalText(link);
        return got.size() >= 5;
    }));
    EXPECT_EQ(got, "cmd:T");
    EXPECT_TRUE(cadrel::State().status.direct);
}

TEST(CloseTest, WithoutConnectionDoesNothing)
{
    CCadrel link;
    link.Close();
    EXPECT_EQ(link.ConnDirect(reinterpret_cast<const BYTE*>(";")), 0);
}

// Reads the speed through a descriptor of its own. The settings belong to the terminal, not to the
// descriptor, so this sees what the link left behind. O_NOCTTY keeps the terminal from becoming
// the controlling one of the test process.
speed_t SlaveSpeed(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(fd, &t);
    close(fd);
    return cfgetospeed(&t);
}

TEST(CloseTest, RestoresTheSettingsTheOpenerFound)
{
    ScriptedRadio radio;
    radio.Answer("ID;", "ID019;");
    {
        // Sets 4800 beforehand, different from the 9600 used by the link, so a restored speed can
        // be told from one left in place.
        const int fd = open(radio.Port().c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(fd, &t);
        cfsetispeed(&t, B4800);
        cfsetospeed(&t, B4800);
        tcsetattr(fd, TCSANOW, &t);
        close(fd);
    }
    CCadrel opener;
    ASSERT_EQ(Open(opener, radio), 1);
    opener.Close();
    EXPECT_EQ(SlaveSpeed(radio.Port()), static_cast<speed_t>(B4800));
}

TEST(CloseTest, AnotherObjectClosesWithoutRestoringAnything)
{
    ScriptedRadio radio;
    radio.Answer("ID;", "ID019;");
    CCadrel opener;
    CCadrel other;
    ASSERT_EQ(Open(opener, radio), 1);
    // The open port is shared between objects, so this closes it for the opener as well, but the
    // speed stays at the link's 9600.
    other.Close();
    EXPECT_EQ(opener.ConnDirect(reinterpret_cast<const BYTE*>(";")), 0) << "the port is closed";
    EXPECT_EQ(SlaveSpeed(radio.Port()), static_cast<speed_t>(B9600));
}

TEST_F(OpenLink, CloseStopsTheReaderAndKeepsThePowerAnswerAsOff)
{
    radio.Send("PS1;");
    ASSERT_TRUE(window.WaitFor(WM_LINK_ANSWER + 56));
    const auto start = std::chrono::steady_clock::now();
    link.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the reader was woken";
    // The stored 1 must read as 0 while still counting as answered, both in this object and in the
    // last known answers.
    for (CCadrel* reader : {&link, &LastKnownAnswers()}) {
        UINT power = 9;
        EXPECT_EQ(reader->RcvDataPS(&power), 1);
        EXPECT_EQ(power, 0u);
    }
    EXPECT_EQ(link.ConnDirect(reinterpret_cast<const BYTE*>(";")), 0);
    EXPECT_EQ(link.ConnID(), 0);
    radio.Send("MD3;");
    platform::Sleep(200);
    EXPECT_NE(Mode(link), 3u);
}

TEST_F(OpenLink, ConnWhileOpenOnlyAppliesTheSettings)
{
    radio.Send("MD1;");
    ASSERT_TRUE(window.WaitFor(kAnswerMD));
    // Removes the commands of the first open, so the empty check at the end covers only the second
    // Conn.
    radio.ClearReceived();
    // The final 1 asks for a clear, which has no effect on the store while the port is open. A
    // pseudo-terminal passes bytes whatever speed is set, so MD2 still arrives.
    EXPECT_EQ(link.Conn("QX-4100", radio.Port().c_str(), 4800, "n", 8, 2, 1), 1);
    EXPECT_EQ(Mode(link), 1u) << "the store is not cleared";
    EXPECT_EQ(cadrel::State().model, 3) << "the model code stays";
    radio.Send("MD2;");
    EXPECT_TRUE(WaitUntil([&] { return Mode(link) == 2; })) << "the reader still runs";
    EXPECT_EQ(radio.Received(), "") << "no handshake";
}

TEST_F(OpenLink, ReopeningWithoutClearKeepsTheStoreAndTheWindow)
{
    radio.Send("MD1;");
    ASSERT_TRUE(window.WaitFor(kAnswerMD));
    link.Close();
    window.Take();
    // The final 0 opens without clearing.
    ASSERT_EQ(link.Conn("QM-3800", radio.Port().c_str(), 9600, "n", 8, 1, 0), 1);
    EXPECT_EQ(Mode(link), 1u);
    radio.Send("MD2;");
    EXPECT_TRUE(window.WaitFor(kAnswerMD));
    link.Close();
    ASSERT_EQ(Open(link, radio), 1);
    EXPECT_EQ(Mode(link), 0u) << "clear empties the store";
    window.Take();
    radio.Send("MD3;");
    ASSERT_TRUE(WaitUntil([&] { return Mode(link) == 3; }));
    // Leaves time for a message that might follow the stored answer, so an empty list means
    // something.
    platform::Sleep(50);
    EXPECT_TRUE(window.Take().empty()) << "clear forgets the window";
}

TEST(OpenFailureTest, ShowsTheBoxAndStaysClosed)
{
    std::vector<QString> boxes;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    CCadrel link;
    EXPECT_EQ(link.Conn("QM-3800", "/nonexistent/ttyX", 9600, "n", 8, 1, 1), 0);
    // Removed before the assertions, which may return early, because the lambda refers to the
    // local list.
    platform::SetMessageBoxAnswerer({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error opening COM port /nonexistent/ttyX");
    EXPECT_EQ(link.ConnDirect(reinterpret_cast<const BYTE*>(";")), 0);
    EXPECT_EQ(link.ConnID(), 0);
    link.Close();
}

TEST_F(OpenLink, HungUpLineDoesNotSpin)
{
    radio.HangUp();
    platform::Sleep(100);
    // std::clock counts processor time for all threads of the process, so a reader looping without
    // pause would use about one second here.
    const std::clock_t before = std::clock();
    platform::Sleep(1000);
    const double cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuSeconds, 0.5);
}

} // namespace

TEST_F(OpenLink, StoringAnAnswerWakesAWaitingThread)
{
    radio.Send("MD3;");
    // A waiter that reads the count before it looks at the store is woken
    // for every answer stored after it looked.
    for (;;) {
        // Reading the count after the store would miss an answer stored between the two steps, and
        // the wait would then run its full 60 seconds.
        const std::uint64_t seen = platform::ArrivalCount();
        if (Mode(link) == 3)
            break;
        ASSERT_TRUE(platform::WaitForArrival(seen, std::chrono::seconds(60))) << "stored without a wake-up";
    }
}
