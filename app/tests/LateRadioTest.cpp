// The panel's operations on a radio that answers late: what an operation
// changes on the radio for a while is given back, and when the radio is
// switched off in the middle of it, given back once the radio is on again,
// unless the operator has changed it meanwhile. Each case is one test, so
// that their slow answers are waited for side by side.
#include "app/PanelIds.h"
#include "app/tests/PanelLinkFixture.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// A radio setting as a query and the start of the answer wanted to it.
struct Held {
    const char* query;
    const char* answer;
};

// An operation of the panel on a late radio, cut by the radio switched off
// in its middle; once the radio is on again it holds what the operator left
// (or set meanwhile).
struct LateCut {
    const char* what;
    std::vector<std::string> settings; // set at the radio before
    int delayMs; // every answer and report of the radio this much late
    void (*start)(TestPanel& panel, radiosim::Simulator& sim);
    // Switched off once the radio has received what this looks for.
    bool (*cutWhen)(const Commands& received);
    // Set at the radio as it comes on, before the panel has heard of it.
    const char* meanwhile;
    std::vector<Held> held;
};

void PrintTo(const LateCut& cut, std::ostream* out)
{
    *out << cut.what;
}

void Press(TestPanel& panel, int id)
{
    panel.Control<QAbstractButton>(id)->click();
}

bool Received(const Commands& received, const char* command)
{
    return Count(received, command) > 0;
}

// Whether `later` has come after `first`.
bool ReceivedAfter(const Commands& received, const char* first, const char* later)
{
    const auto at = std::find(received.begin(), received.end(), first);
    return at != received.end() && std::find(at + 1, received.end(), later) != received.end();
}

// The chosen satellite setting, and the entering's write of it with the
// control moved to the other band.
constexpr const char* kSatelliteChosen = "SA1000000;";
constexpr const char* kSatelliteControlMoved = "SA1001000";

// The split M. IN swaps the VFOs for: receive on A, transmit on B.
const std::vector<std::string> kSplit = {"LK00;", "FB00014250000;", "FR0;", "FT1;"};

const LateCut kLateCuts[] = {
    {"AEqualsB", {"LK00;", "FR0;", "FT0;"}, 700,
        [](TestPanel& panel, radiosim::Simulator&) { Press(panel, IDC_A_EQUALS_B); },
        [](const Commands& received) { return Received(received, "FR1;"); }, nullptr,
        {{"LK;", "LK00;"}, {"FR;", "FR0;"}, {"FT;", "FT0;"}}},
    // Switched off as soon as the swap has gone out.
    {"MemoryInWithSplit", kSplit, 1100,
        [](TestPanel& panel, radiosim::Simulator&) { Press(panel, IDC_MEMORY_IN); },
        [](const Commands& received) { return ReceivedAfter(received, "FR1;", "FT0;"); }, nullptr,
        {{"LK;", "LK00;"}, {"FR;", "FR0;"}, {"FT;", "FT1;"}}},
    // Switched off right after the swap-back's receive VFO: the radio is off
    // with both VFOs on A, before the transmit VFO goes back to B.
    {"MemoryInWithSplitCutAfterTheSwapBacksReceiveVfo", kSplit, 0,
        [](TestPanel& panel, radiosim::Simulator&) { Press(panel, IDC_MEMORY_IN); },
        [](const Commands& received) { return ReceivedAfter(received, "FR1;", "FR0;"); }, nullptr,
        {{"LK;", "LK00;"}, {"FR;", "FR0;"}, {"FT;", "FT1;"}}},
    // Chosen at the radio: the panel moves the control to the other band to
    // read it.
    {"SatelliteEntry", {"LK00;"}, 2000,
        [](TestPanel&, radiosim::Simulator& sim) { ASSERT_TRUE(sim.Operate(kSatelliteChosen)); },
        [](const Commands& received) {
            return std::any_of(received.begin(), received.end(),
                [](const std::string& command) { return command.starts_with(kSatelliteControlMoved); });
        },
        nullptr, {{"LK;", "LK00;"}, {"SA;", "SA1000000"}}},
    // The operator sets another satellite setting as the radio comes on: it
    // stays.
    {"SatelliteEntrySetAgainMeanwhile", {"LK00;"}, 700,
        [](TestPanel&, radiosim::Simulator& sim) { ASSERT_TRUE(sim.Operate(kSatelliteChosen)); },
        [](const Commands& received) {
            return std::any_of(received.begin(), received.end(),
                [](const std::string& command) { return command.starts_with(kSatelliteControlMoved); });
        },
        "SA1001100;", {{"LK;", "LK00;"}, {"SA;", "SA1001100"}}},
    // The sub receiver switched on: the panel moves the control to the sub
    // band to read its antenna.
    {"SubReceiverOn", {"LK00;", "DC00;", "SB0;"}, 700,
        [](TestPanel& panel, radiosim::Simulator&) { Press(panel, IDC_SUB); },
        [](const Commands& received) { return ReceivedAfter(received, "DC01;", "AN;"); }, nullptr,
        {{"LK;", "LK00;"}, {"DC;", "DC00;"}, {"SB;", "SB1;"}}},
    // The full read (F5) with the control on the sub band: it reads with the
    // control moved to the main band, and is cut before it moves it back.
    {"FullReadWithTheControlOnTheSubBand", {"LK00;", "DC01;"}, 0,
        [](TestPanel& panel, radiosim::Simulator&) { QTest::keyClick(&panel, Qt::Key_F5); },
        [](const Commands& received) { return ReceivedAfter(received, "DC00;", "FW;"); }, nullptr,
        {{"LK;", "LK00;"}, {"DC;", "DC01;"}}},
};

class LateRadioTest : public PanelLinkTest {
protected:
    // Makes the radio late and waits until the panel has had a late answer,
    // so that its waits know the radio's pace.
    void MakeLate(int delayMs)
    {
        sim->SetFaults({.delayMs = delayMs});
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(panel->m_pCadrel->AnswerDelayMs()) >= delayMs; }));
    }
};

class LateRadioCutTest : public LateRadioTest, public ::testing::WithParamInterface<LateCut> { };

} // namespace

TEST_P(LateRadioCutTest, OnceTheRadioIsOnAgainItHoldsWhatTheOperatorLeft)
{
    const LateCut& cut = GetParam();
    Start();
    ConnectAndWaitForRead();
    for (const std::string& setting : cut.settings)
        OperateAndSettle(setting);
    MakeLate(cut.delayMs);
    sim->ClearTranscript();
    {
        const PowerOffWhen powerOff(*sim, cut.cutWhen);
        cut.start(*panel, *sim);
        ASSERT_TRUE(
            RunUntil([&] { return !sim->PowerOn() && !panel->IsPowerOn() && !panel->IsBusy(); }, 30000))
            << ::testing::PrintToString(sim->ReceivedCommands());
    }
    sim->SetFaults({});
    sim->SetPower(true);
    if (cut.meanwhile) {
        ASSERT_TRUE(sim->Operate(cut.meanwhile));
    }
    WaitForReadEnd();
    for (const Held& held : cut.held)
        EXPECT_TRUE(sim->Query(held.query).starts_with(held.answer))
            << held.query << " " << sim->Query(held.query) << "\n"
            << ::testing::PrintToString(sim->ReceivedCommands());
}

INSTANTIATE_TEST_SUITE_P(Operations, LateRadioCutTest, ::testing::ValuesIn(kLateCuts),
    [](const auto& info) { return std::string(info.param.what); });

// A = B on a radio 1.3 s late: each step waits for the radio's confirmation
// of the last, so the copy and its mode go through, the radio ends on its
// own VFO with its own lock, and, the radio having confirmed both, the panel
// owes it nothing.
TEST_F(LateRadioTest, AEqualsBOnALateRadioCopiesTheVfoAndItsMode)
{
    Start();
    ConnectAndWaitForRead();
    for (const char* setting : {"LK00;", "FR0;", "FT0;", "FA00007100000;", "MD3;", "FB00014250000;"})
        OperateAndSettle(setting);
    MakeLate(1300);
    sim->ClearTranscript();
    Press(*panel, IDC_A_EQUALS_B);
    ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }, 30000));
    sim->SetFaults({});
    HandleAnswersSoFar();
    const Commands received = sim->ReceivedCommands();
    for (const char* command : {"LK21;", "FR1;", "FB00007100000;", "MD3;", "FR0;", "LK00;"})
        EXPECT_EQ(Count(received, command), 1) << command << "\n" << ::testing::PrintToString(received);
    EXPECT_EQ(sim->Frequency('B'), 7'100'000);
    EXPECT_EQ(sim->Query("FR;"), "FR0;");
    EXPECT_EQ(sim->Query("LK;"), "LK00;");
    EXPECT_FALSE(panel->m_link.lockToGiveBack);
    EXPECT_FALSE(panel->m_link.vfosToGiveBack);
}
