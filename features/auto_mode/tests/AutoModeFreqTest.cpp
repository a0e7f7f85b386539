// The auto-mode frequency table window against the simulated radio: Get's
// queries and the list they give (late and missing answers included), Write's
// exact bytes and spacing, a round trip that keeps every mode code, and the
// list editing through the frequency box, the keypad and the buttons.
#include "features/auto_mode/AutoModeFreqDlg.h"
#include "features/auto_mode/AutoModeIds.h"
#include "features/auto_mode/Glenza.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/Simulator.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using auto_mode::Entry;
using Commands = std::vector<std::string>;
using Entries = std::vector<Entry>;

constexpr int kWaitMs = 30000;

class AutoModeFreqTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        link_.ConnID();
        UINT identity = 0;
        ASSERT_TRUE(platform::PollUntil(
            [&] { return link_.RcvDataID(&identity) == 1; }, {.tries = 50, .pauseMs = 100}));
        sim_.ClearTranscript();
        GlenzaView(nullptr);
        ASSERT_NE(Window(), nullptr);
    }
    void TearDown() override
    {
        GlenzaDestroy();
        link_.Close();
    }

    static CAutoModeFreqDlg* Window() { return testing_env::FindTopLevel<CAutoModeFreqDlg>(); }
    static QWidget* Control(int id) { return Window()->GetDlgItem(id); }
    static void Click(int id) { QTest::mouseClick(Control(id), Qt::LeftButton); }
    static void SelectGroup(int group)
    {
        auto* band = static_cast<QComboBox*>(Control(IDC_AMF_BAND));
        band->setCurrentIndex(group);
        emit band->activated(group);
    }
    // The frequency box as shown, digits and dots, 10 GHz first.
    static QString Shown()
    {
        QString text;
        for (int id : kAmfDigitIds)
            text += static_cast<QLabel*>(Control(id))->text();
        return text;
    }
    // Types a frequency on the keypad: Ent, the keys, Ent.
    static void Type(const char* keys)
    {
        Click(IDC_AMF_ENT);
        QTest::keyClicks(Control(IDC_AMF_ENT), keys);
        Click(IDC_AMF_ENT);
    }
    static void AddEntry(const char* keys, int modeIndex)
    {
        Type(keys);
        static_cast<QComboBox*>(Control(IDC_AMF_MODE))->setCurrentIndex(modeIndex);
        Click(IDC_AMF_ADD);
    }
    static bool WaitIdle()
    {
        return QTest::qWaitFor([] { return !Window()->IsBusy(); }, kWaitMs);
    }
    bool WaitForCommand(const std::string& command)
    {
        return QTest::qWaitFor(
            [&] {
                const Commands received = sim_.ReceivedCommands();
                return std::find(received.begin(), received.end(), command) != received.end();
            },
            kWaitMs);
    }
    // What the radio received, once everything sent so far has come: a
    // marker goes out last and is left off.
    std::vector<radiosim::ReceivedItem> ReceivedItems()
    {
        link_.ConnDirect(reinterpret_cast<const BYTE*>("ID;"));
        EXPECT_TRUE(sim_.WaitForCommand("ID;"));
        auto items = sim_.Transcript();
        items.pop_back();
        sim_.ClearTranscript();
        return items;
    }
    Commands Received()
    {
        Commands commands;
        for (const auto& item : ReceivedItems())
            commands.push_back(item.text);
        return commands;
    }
    void FillGroup1(const std::vector<std::string>& answers)
    {
        for (const std::string& a : answers)
            ASSERT_TRUE(sim_.Operate(a)) << a;
    }

    radiosim::Simulator sim_;
    CCadrel link_;
};

Commands Group1Queries()
{
    Commands queries;
    for (int channel = 0; channel < 9; ++channel)
        queries.push_back("AS10" + std::to_string(channel) + ";");
    return queries;
}

TEST_F(AutoModeFreqTest, GetAsksEachChannelAndListsEachFrequencyOnce)
{
    FillGroup1({"AS100001440000004;", "AS101001452000002;"});
    for (int channel = 2; channel < 9; ++channel)
        ASSERT_TRUE(sim_.Operate("AS10" + std::to_string(channel) + "001452000002;"));
    sim_.ClearTranscript();
    SelectGroup(1);
    Click(IDC_AMF_GET);
    EXPECT_TRUE(Window()->IsBusy());
    EXPECT_TRUE(Control(IDC_AMF_PROGRESS)->isVisible());
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Control(IDC_AMF_PROGRESS)->isVisible());
    EXPECT_EQ(Received(), Group1Queries());
    EXPECT_EQ(Window()->Entries(), (Entries{{144000000, 4}, {145200000, 2}}));
    auto* list = static_cast<QTreeWidget*>(Control(IDC_AMF_LIST));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "  144000000");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "FM");
}

TEST_F(AutoModeFreqTest, GetTakesOnlyTheAnswerOfTheChannelAsked)
{
    FillGroup1({"AS103001460000001;"});
    for (int channel = 4; channel < 9; ++channel)
        ASSERT_TRUE(sim_.Operate("AS10" + std::to_string(channel) + "001460000001;"));
    sim_.SetFaults({.silent = true, .garbage = {}});
    SelectGroup(1);
    Click(IDC_AMF_GET);
    // Channel 0 never answers; its answer comes late, while channel 1 is asked.
    ASSERT_TRUE(WaitForCommand("AS101;"));
    sim_.Inject("AS100001440000004;");
    ASSERT_TRUE(WaitForCommand("AS102;"));
    sim_.Inject("AS102001450000003;");
    ASSERT_TRUE(WaitForCommand("AS103;"));
    sim_.SetFaults({});
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Received(), Group1Queries());
    EXPECT_EQ(Window()->Entries(), (Entries{{145000000, 3}, {146000000, 1}}));
}

// The radio switched off while Get reads: the reading stops, the operator is
// told, and the channels read so far are not offered as the radio's table
// (a Write would fill the group's other channels with the last one).
TEST_F(AutoModeFreqTest, GetCutByPowerOffStopsAndListsNothing)
{
    for (int channel = 0; channel < 9; ++channel)
        ASSERT_TRUE(sim_.Operate(
            "AS10" + std::to_string(channel) + "00" + std::to_string(144 + channel) + "0000004;"));
    link_.ConnAI("W", 2);
    std::vector<platform::MessageBoxRequest> boxes;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        boxes.push_back(box);
        return IDOK;
    });
    // Each answer comes late, so the power report lands mid-read.
    sim_.SetFaults({.delayMs = 500});
    sim_.ClearTranscript();
    SelectGroup(1);
    Click(IDC_AMF_GET);
    ASSERT_TRUE(WaitForCommand("AS102;"));
    sim_.Operate("PS0;");
    ASSERT_TRUE(WaitIdle());
    platform::SetMessageBoxAnswerer({});
    sim_.SetFaults({});
    sim_.Operate("PS1;");
    const Commands received = Received();
    const auto asked = std::count_if(received.begin(), received.end(),
        [](const std::string& command) { return command.starts_with("AS1"); });
    EXPECT_LT(asked, std::ssize(Group1Queries())) << ::testing::PrintToString(received);
    EXPECT_TRUE(Window()->Entries().empty());
    EXPECT_EQ(boxes.size(), 1u);
    Click(IDC_AMF_WRITE);
    EXPECT_TRUE(Received().empty());
}

// The radio switched off while Write goes through the group: the writing
// stops, the operator is told, and the list stays to be written again.
TEST_F(AutoModeFreqTest, WriteCutByPowerOffStopsSaysSoAndKeepsTheList)
{
    link_.ConnAI("W", 2);
    AddEntry("14.2", 1);
    AddEntry("7.05", 2);
    std::vector<platform::MessageBoxRequest> boxes;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        boxes.push_back(box);
        return IDOK;
    });
    Received();
    Click(IDC_AMF_WRITE);
    ASSERT_TRUE(WaitForCommand("AS0020001420000"
                               "02;"));
    sim_.Operate("PS0;");
    ASSERT_TRUE(WaitIdle());
    platform::SetMessageBoxAnswerer({});
    sim_.Operate("PS1;");
    const Commands received = Received();
    EXPECT_LT(std::ssize(received), 29) << ::testing::PrintToString(received);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text.toStdString(),
        "The radio went away before the whole table was written.\n"
        "The list is kept: Write again once the radio is back.");
    EXPECT_EQ(Window()->Entries(), (Entries{{7050000, 3}, {14200000, 2}}));
}

TEST_F(AutoModeFreqTest, WriteSendsEachEntryThenFillsTheGroupSpacedApart)
{
    AddEntry("14.2", 1);
    AddEntry("7.05", 2);
    EXPECT_EQ(Window()->Entries(), (Entries{{7050000, 3}, {14200000, 2}}));
    Click(IDC_AMF_WRITE);
    ASSERT_TRUE(WaitIdle());
    Commands expected = {"AS00000007050000"
                         "3;",
        "AS00100014200000"
        "2;"};
    for (int channel = 2; channel < 29; ++channel)
        expected.push_back(
            "AS0" + std::string(channel < 10 ? "0" : "") + std::to_string(channel) + "00014200000" + "2;");
    const auto transcript = ReceivedItems();
    ASSERT_EQ(transcript.size(), expected.size());
    for (std::size_t i = 0; i < transcript.size(); ++i)
        EXPECT_EQ(transcript[i].text, expected[i]);
    // Spaced apart, not one burst: each write waits 100 ms after the one
    // before (only the first one's delay on the line may shorten the span).
    constexpr std::int64_t kSpacingMs = 100;
    const auto writes = static_cast<std::int64_t>(transcript.size());
    EXPECT_GE(transcript.back().timeMs - transcript.front().timeMs, (writes - 2) * kSpacingMs);
}

TEST_F(AutoModeFreqTest, RoundTripKeepsEveryModeCode)
{
    FillGroup1({"AS100001440000008;", "AS101001450000000;"});
    for (int channel = 2; channel < 9; ++channel)
        ASSERT_TRUE(sim_.Operate("AS10" + std::to_string(channel) + "001450000000;"));
    SelectGroup(1);
    Click(IDC_AMF_GET);
    ASSERT_TRUE(WaitIdle());
    auto* list = static_cast<QTreeWidget*>(Control(IDC_AMF_LIST));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "");
    Received();
    Click(IDC_AMF_WRITE);
    ASSERT_TRUE(WaitIdle());
    const Commands writes = Received();
    ASSERT_EQ(writes.size(), 9u);
    EXPECT_EQ(writes[0],
        "AS1000014400000"
        "08;");
    EXPECT_EQ(writes[1],
        "AS1010014500000"
        "00;");
    EXPECT_EQ(writes[8],
        "AS1080014500000"
        "00;");
}

TEST_F(AutoModeFreqTest, EmptyListWritesNothing)
{
    Click(IDC_AMF_WRITE);
    EXPECT_FALSE(Window()->IsBusy());
    EXPECT_EQ(Received(), Commands{});
}

TEST_F(AutoModeFreqTest, AddRefusesDuplicatesOtherGroupsAndAFullList)
{
    AddEntry("7.1", 0);
    AddEntry("7.1", 1);
    EXPECT_EQ(Window()->Entries(), (Entries{{7100000, 1}}));
    EXPECT_EQ(Shown(), "    7100000");
    SelectGroup(1);
    EXPECT_TRUE(Window()->Entries().empty());
    Type("7.1"); // not in the 144 MHz group: refused
    EXPECT_EQ(Shown(), "  144000000"); // the group's default stays
    for (int i = 0; i < 10; ++i)
        AddEntry(("144." + std::to_string(i)).c_str(), 3);
    EXPECT_EQ(Window()->Entries().size(), 9u);

    // Del and a double click without a selection do nothing.
    auto* list = static_cast<QTreeWidget*>(Control(IDC_AMF_LIST));
    list->clearSelection();
    Click(IDC_AMF_DEL);
    EXPECT_EQ(Window()->Entries().size(), 9u);
    list->setCurrentItem(list->topLevelItem(0));
    Click(IDC_AMF_DEL);
    EXPECT_EQ(Window()->Entries().size(), 8u);
}

TEST_F(AutoModeFreqTest, KeypadEntryLocksTheWindowAndEscDropsIt)
{
    Click(IDC_AMF_ENT);
    EXPECT_FALSE(Control(IDC_AMF_ADD)->isEnabled());
    EXPECT_FALSE(Control(IDC_AMF_LIST)->isEnabled());
    QTest::keyClicks(Control(IDC_AMF_ENT), "14");
    QTest::keyClick(Control(IDC_AMF_ENT), Qt::Key_Escape);
    EXPECT_TRUE(Control(IDC_AMF_ADD)->isEnabled());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Shown(), "    9500000"); // 9.5 MHz as before
}

// A typed frequency below 30 kHz lies in no band of the group: it is refused
// and the previous one shown again, so Add lists and Write sends that one.
TEST_F(AutoModeFreqTest, ATypedFrequencyBelowTheLowestBandIsRefused)
{
    Type("14.2");
    for (const char* keys : {"0.02", "0.001"}) {
        Type(keys);
        EXPECT_EQ(Shown(), "   14200000") << keys;
    }
    static_cast<QComboBox*>(Control(IDC_AMF_MODE))->setCurrentIndex(1);
    Click(IDC_AMF_ADD);
    EXPECT_EQ(Window()->Entries(), (Entries{{14200000, 2}}));
    Click(IDC_AMF_WRITE);
    ASSERT_TRUE(WaitIdle());
    const Commands written = Received();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(),
        "AS00000014200000"
        "2;");
}

TEST_F(AutoModeFreqTest, DoubleClickLoadsTheEntryAndCloseEmptiesTheList)
{
    AddEntry("21.1", 4);
    Type("7.0");
    auto* list = static_cast<QTreeWidget*>(Control(IDC_AMF_LIST));
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(Shown(), "   21100000");
    EXPECT_EQ(static_cast<QComboBox*>(Control(IDC_AMF_MODE))->currentIndex(), 4);
    Click(IDCANCEL);
    EXPECT_FALSE(Window()->isVisible());
    GlenzaView(nullptr);
    EXPECT_TRUE(Window()->Entries().empty());
}

TEST_F(AutoModeFreqTest, DigitStepsStayInTheGroup)
{
    struct Case {
        int group;
        const char* start; // typed on the keypad
        int digit; // index into the digit ids, the 10 GHz digit first
        Qt::MouseButton button;
        const char* shown;
    };
    const Case cases[] = {
        {1, "144", 2, Qt::RightButton, "  144000000"}, // 244 MHz is no 144 MHz band
        {1, "144", 4, Qt::RightButton, "  145000000"},
        {0, "0.04", 6, Qt::LeftButton, "      30000"}, // below the floor: the floor
        {2, "430", 10, Qt::LeftButton, "  429999999"},
    };
    for (const Case& c : cases) {
        SelectGroup(c.group);
        Type(c.start);
        QWidget* digit = Control(kAmfDigitIds[c.digit]);
        QTest::mousePress(digit, c.button);
        QTest::mouseRelease(digit, c.button);
        EXPECT_EQ(Shown(), c.shown) << c.start << " digit " << c.digit;
    }
}

TEST_F(AutoModeFreqTest, DialModeSwallowsClicksUntilADoubleClick)
{
    platform::WriteProfileInt("Setting", "DialWait", 0);
    Click(IDC_AMF_DIAL);
    Click(IDC_AMF_ADD); // a press while dialling reaches no button
    EXPECT_TRUE(Window()->Entries().empty());
    QTest::mouseDClick(Control(IDC_AMF_FREQ_LABEL), Qt::LeftButton);
    Click(IDC_AMF_ADD);
    EXPECT_EQ(Window()->Entries(), (Entries{{9500000, 1}}));
}

TEST_F(AutoModeFreqTest, DestroyWhileReadingLeavesNothingBehind)
{
    sim_.SetFaults({.silent = true, .garbage = {}});
    SelectGroup(1);
    Click(IDC_AMF_GET);
    ASSERT_TRUE(WaitForCommand("AS100;"));
    GlenzaDestroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
