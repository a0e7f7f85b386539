// An answer that changes nothing the panel holds starts nothing, and one that
// does starts its follow-up once: a garbled band or VFO answer, or a radio
// that repeats one answer before every other, costs a few commands on the
// line and leaves the panel quiet once the radio's true answers follow.
#include "app/tests/PanelLinkFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The most commands one garbled answer, or the true answer after it, may
// make the panel write: a control band move reads both bands once.
constexpr std::size_t kMostCommandsAFollowUpWrites = 40;

// One state of the two bands, as set at the radio once connected.
struct BandState {
    const char* name;
    std::vector<std::string> operations;
};

void PrintTo(const BandState& state, std::ostream* out)
{
    *out << state.name;
}

const BandState kBandStates[] = {
    {"SubReceiverOff", {}},
    {"SubReceiverOn", {"SB1;"}},
    {"SubBandInControl", {"SB1;", "DC01;"}},
    {"MainOnMemoryChannel", {"FR2;"}},
    {"MainOnCallChannel", {"FR3;"}},
    {"SatelliteMode", {"SA1300110;"}},
};

class FollowUpTest : public PanelLinkTest {
protected:
    // The commands the panel writes while it handles the answers.
    Commands WrittenFor(const std::string& answers)
    {
        sim->ClearTranscript();
        sim->Inject(answers);
        HandleAnswersSoFar();
        return PanelCommands();
    }

    void ConnectIn(const BandState& state)
    {
        Start();
        ConnectAndWaitForRead();
        for (const std::string& operation : state.operations) {
            ASSERT_TRUE(sim->Operate(operation)) << operation;
            ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
            HandleAnswersSoFar();
        }
    }
};

// A memory channel answer for another channel than the one in `answer`
// ("MC012;" gives "MC013;").
std::string OtherChannel(std::string answer)
{
    char& units = answer[answer.size() - 2];
    units = units == '9' ? '0' : static_cast<char>(units + 1);
    return answer;
}

class GarbledBandAnswerTest : public FollowUpTest, public ::testing::WithParamInterface<BandState> { };

// Each band and VFO answer garbled into another valid-looking one, then the
// radio's own answer: each costs a bounded handful of commands, the panel
// is quiet afterwards, and the radio keeps its control band and sub receiver.
TEST_P(GarbledBandAnswerTest, CostsAHandfulOfCommandsAndEndsQuiet)
{
    ConnectIn(GetParam());
    if (HasFatalFailure())
        return;
    const std::string bands = sim->Query("DC;");
    const std::string subReceiver = sim->Query("SB;");
    std::vector<std::pair<std::string, std::string>> garbles;
    for (const char* letters : {"FR", "FT"})
        for (char code : {'0', '1', '2', '3'})
            garbles.emplace_back(std::string(letters) + code + ";", std::string(letters) + ";");
    for (const char* dc : {"DC00;", "DC01;", "DC10;", "DC11;"})
        garbles.emplace_back(dc, "DC;");
    garbles.emplace_back("SB0;", "SB;");
    garbles.emplace_back("SB1;", "SB;");
    garbles.emplace_back(OtherChannel(sim->Query("MC;")), "MC;");
    for (const auto& [garbled, query] : garbles) {
        SCOPED_TRACE(garbled);
        const Commands afterGarble = WrittenFor(garbled);
        if (HasFatalFailure())
            return;
        EXPECT_LE(afterGarble.size(), kMostCommandsAFollowUpWrites) << ::testing::PrintToString(afterGarble);
        const std::string truth = sim->Query(query);
        const Commands afterTruth = WrittenFor(truth);
        if (HasFatalFailure())
            return;
        EXPECT_LE(afterTruth.size(), kMostCommandsAFollowUpWrites)
            << truth << ": " << ::testing::PrintToString(afterTruth);
        sim->ClearTranscript();
        HandleAnswersSoFar();
        EXPECT_EQ(PanelCommands(), Commands{}) << "quiet once the true answer has come";
        EXPECT_EQ(sim->Query("DC;"), bands);
        EXPECT_EQ(sim->Query("SB;"), subReceiver);
    }
}

INSTANTIATE_TEST_SUITE_P(BandStates, GarbledBandAnswerTest, ::testing::ValuesIn(kBandStates),
    [](const ::testing::TestParamInfo<BandState>& info) { return std::string(info.param.name); });

// A radio (or line) that puts one answer in front of every answer.
struct RepeatedAnswer {
    const char* name;
    std::string answer;
};

void PrintTo(const RepeatedAnswer& repeated, std::ostream* out)
{
    *out << repeated.answer;
}

const RepeatedAnswer kRepeatedAnswers[] = {
    {"MenuBankOfAnotherBank", "MF1;"},
    {"MenuBankAsHeld", "MF0;"},
    {"SubReceiverOn", "SB1;"},
    {"SubBandInControl", "DC01;"},
    {"MainOnMemory", "FR2;"},
    {"Split", "FT1;"},
    {"RepeaterShift", "OS1;"},
    {"Scan", "SC1;"},
    {"SatelliteMode", "SA1300110;"},
};

class RepeatedAnswerTest : public FollowUpTest, public ::testing::WithParamInterface<RepeatedAnswer> { };

// After the first few, the panel writes nothing but the keep-alive's queries
// while every answer comes behind the repeated one.
TEST_P(RepeatedAnswerTest, LeavesThePanelAtTheKeepAlivesRate)
{
    constexpr int kKeepAliveRounds = 2;
    constexpr std::size_t kMostCommandsMeanwhile = 4;
    Start();
    ConnectAndWaitForRead();
    radiosim::Faults faults;
    faults.garbage = GetParam().answer;
    sim->SetFaults(faults);
    // The first answers behind it may start what the repeated answer changes.
    HandleAnswersSoFar();
    HandleAnswersSoFar();
    sim->ClearTranscript();
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") >= kKeepAliveRounds; }));
    HandleAnswersSoFar();
    const Commands meanwhile = PanelCommands();
    EXPECT_LE(meanwhile.size(), kMostCommandsMeanwhile) << ::testing::PrintToString(meanwhile);
    EXPECT_TRUE(panel->IsLinkOpen());
}

INSTANTIATE_TEST_SUITE_P(Answers, RepeatedAnswerTest, ::testing::ValuesIn(kRepeatedAnswers),
    [](const ::testing::TestParamInfo<RepeatedAnswer>& info) { return std::string(info.param.name); });

} // namespace
