// The visual scan's sweep engine against the simulated radio, without
// widgets: the exact commands of a pass, the levels it reads, the messages
// it posts, pause, stop and destruction in the middle of a channel.
#include "features/visual_scan/ScanEngine.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/MessageQueue.h"
#include "tools/radiosim/ReceivedSoFar.h"
#include "tools/radiosim/Simulator.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace visual_scan;
using Commands = std::vector<std::string>;

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

// Stands in for the window: keeps what the worker posts.
class Inbox : public platform::MessageReceiver {
public:
    Inbox() : hwnd_(platform::RegisterWindow(this)) { }
    ~Inbox() override { platform::UnregisterWindow(hwnd_); }
    HWND Hwnd() const { return hwnd_; }
    void OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back({message, wParam, lParam});
    }
    // Delivers posted messages until one matches; false when none came for
    // a long time.
    bool WaitFor(const std::function<bool(const Posted&)>& match)
    {
        std::size_t seen = 0;
        for (;;) {
            for (; seen < messages.size(); ++seen)
                if (match(messages[seen]))
                    return true;
            if (!platform::WaitForPostedMessage(std::chrono::seconds(30)))
                return false;
            platform::DeliverPostedMessages(100);
        }
    }
    std::vector<Posted> messages;

private:
    HWND hwnd_;
};

bool IsPassEnd(const Posted& posted)
{
    return posted.message == WM_VSCAN_PASS_END;
}

class ScanEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim_.SetMeterLevel(0, 0);
        sim_.SetMeterLevel(1, 0);
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        sim_.ClearTranscript();
        engine_ = std::make_unique<ScanEngine>(link_, inbox_.Hwnd());
    }
    void TearDown() override
    {
        engine_.reset();
        link_.Close();
    }

    void SetRange(std::int64_t centre, std::int64_t step, int span, int interval, int vfo = kVfoA)
    {
        ScanRecord& record = engine_->Record();
        record.vfo = vfo;
        record.centre = centre;
        record.step = step;
        record.span = span;
        record.interval = interval;
        SetRangeAround(record);
    }
    std::vector<int> Levels(int span)
    {
        std::vector<int> levels;
        for (int i = 0; i < span; ++i)
            levels.push_back(engine_->Record().levels[static_cast<std::size_t>(i)]);
        return levels;
    }
    Commands Received() { return radiosim::TakeReceivedSoFar(link_, sim_); }

    radiosim::Simulator sim_{radiosim::SimulatorOptions{.still = true, .baud = 0, .logPath = {}}};
    CCadrel link_;
    Inbox inbox_;
    std::unique_ptr<ScanEngine> engine_;
};

// The levels of a pass are read after the interval: long enough for the
// simulator's answer on a loaded machine.
constexpr int kReadableInterval = 500;
constexpr std::chrono::seconds kStopBound{10};

TEST_F(ScanEngineTest, PassTunesEachChannelReadsItAndEnds)
{
    SetRange(14'196'500, 500, 5, kReadableInterval);
    engine_->Start();
    ASSERT_TRUE(inbox_.WaitFor(IsPassEnd));
    EXPECT_EQ(Received(),
        (Commands{"FA00014195500;", "SM0;", "FA00014196000;", "SM0;", "FA00014196500;", "SM0;",
            "FA00014197000;", "SM0;", "FA00014197500;", "SM0;"}));
    EXPECT_EQ(Levels(5), (std::vector<int>{0, 11, 22, 11, 0}));
    std::vector<Posted> expected;
    for (WPARAM channel = 0; channel < 5; ++channel)
        expected.insert(expected.end(), 2, Posted{WM_VSCAN_CHANNEL, channel, 1});
    expected.push_back({WM_VSCAN_PASS_END, engine_->SweepNumber(), 0});
    EXPECT_EQ(inbox_.messages, expected);
    // The engine waits for the window to stop it: nothing more is sent.
    EXPECT_TRUE(engine_->Stop(kStopBound));
    EXPECT_EQ(Received(), Commands{});
}

TEST_F(ScanEngineTest, SubReceiverReadsAreDoubled)
{
    SetRange(144'980'000, 6'000, 3, kReadableInterval, kSubReceiver);
    engine_->Start();
    ASSERT_TRUE(inbox_.WaitFor(IsPassEnd));
    EXPECT_EQ(
        Received(), (Commands{"FC00144974000;", "SM1;", "FC00144980000;", "SM1;", "FC00144986000;", "SM1;"}));
    EXPECT_EQ(Levels(3), (std::vector<int>{0, 28, 0}));
}

TEST_F(ScanEngineTest, ChannelsOutsideEveryBandAreNeitherTunedNorRead)
{
    struct Case {
        std::int64_t centre;
        Commands commands;
        std::vector<LPARAM> shown; // lParam of each channel's first message
    };
    const Case cases[] = {
        // Below the lowest band: the first channel is skipped.
        {30'000, {"FA00000030000;", "SM0;", "FA00000030500;", "SM0;"}, {0, 1, 1}},
        // Zero and negative frequencies lie outside every band.
        {0, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        inbox_.messages.clear();
        SetRange(c.centre, 500, 3, 1);
        engine_->Start();
        ASSERT_TRUE(inbox_.WaitFor(IsPassEnd));
        EXPECT_TRUE(engine_->Stop(kStopBound));
        EXPECT_EQ(Received(), c.commands) << c.centre;
        std::vector<LPARAM> shown;
        for (WPARAM channel = 0; channel < 3; ++channel)
            for (const Posted& posted : inbox_.messages)
                if (posted.message == WM_VSCAN_CHANNEL && posted.wParam == channel) {
                    shown.push_back(posted.lParam);
                    break;
                }
        EXPECT_EQ(shown, c.shown) << c.centre;
        EXPECT_EQ(Levels(3)[0], kNoLevel) << c.centre;
    }
}

TEST_F(ScanEngineTest, RepeatStartsAgainAtTheLowEnd)
{
    SetRange(14'000'000, 1'000, 3, 1);
    engine_->Record().repeat = true;
    engine_->Start();
    // Channel 2, then channel 0 again without an end of the pass.
    bool lastSeen = false;
    ASSERT_TRUE(inbox_.WaitFor([&](const Posted& posted) {
        lastSeen = lastSeen || posted.wParam == 2;
        return lastSeen && posted.message == WM_VSCAN_CHANNEL && posted.wParam == 0;
    }));
    EXPECT_TRUE(engine_->Stop(kStopBound));
    for (const Posted& posted : inbox_.messages)
        EXPECT_NE(posted.message, WM_VSCAN_PASS_END);
}

TEST_F(ScanEngineTest, StopEndsTheChannelInProgressAtOnce)
{
    // A channel would last a minute: the stop must not wait for it.
    SetRange(14'196'500, 500, 5, 60'000);
    engine_->Start();
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    EXPECT_TRUE(engine_->Stop(kStopBound));
    EXPECT_EQ(engine_->State(), SweepState::Stopped);
    // What the caller sends next is the last frequency on the line.
    SendFrequency(link_, kVfoA, 14'196'500);
    EXPECT_EQ(Received(), (Commands{"FA00014195500;", "SM0;", "FA00014196500;"}));
}

TEST_F(ScanEngineTest, PauseFollowsTheSlidersChannelAndResumeGoesOn)
{
    SetRange(14'196'500, 500, 5, 60'000);
    engine_->Start();
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    // The channel's answer is in before the pause.
    ASSERT_TRUE(
        platform::PollUntil([&] { return link_.AwaitsAnswer("SM", 0) == 0; }, {.tries = 50, .pauseMs = 100}));
    engine_->Record().slider = 2;
    engine_->Pause();
    // The slider's channel takes the stored reading; nothing is sent.
    ASSERT_TRUE(inbox_.WaitFor([](const Posted& posted) { return posted.wParam == 2; }));
    EXPECT_EQ(engine_->Record().levels[2], 0);
    EXPECT_EQ(Received(), (Commands{"FA00014195500;", "SM0;"}));
    engine_->Resume();
    ASSERT_TRUE(sim_.WaitForCommand("FA00014196000;"));
    EXPECT_TRUE(engine_->Stop(kStopBound));
}

TEST_F(ScanEngineTest, DestroyedInTheMiddleOfAChannel)
{
    SetRange(14'196'500, 500, 5, 60'000);
    engine_->Start();
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    // The worker's wait ends and it is joined; a late message finds no window.
    engine_.reset();
    EXPECT_EQ(Received(), (Commands{"FA00014195500;", "SM0;"}));
}

} // namespace
