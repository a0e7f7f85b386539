// Connecting to the simulated transceiver: the handshake, the identity
// check, the full state read, the keep-alive and its watchdog, closing, and
// the busy bracket, checked on the exact bytes the radio received.
#include "app/PanelIds.h"
#include "app/frame/PanelLayout.h"
#include "app/tests/PanelLinkFixture.h"
#include "controls/StaticMeterEx.h"
#include "features/auto_mode/AutoModeFreqDlg.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "link/RadioCodes.h"
#include "multiwin/AgcTimeDlg.h"
#include "multiwin/MemoryGroupDlg.h"
#include "multiwin/MultiDlg.h"
#include "multiwin/MultiIds.h"
#include "multiwin/ScanGroupDlg.h"
#include "platform/testing/SideWindowCalls.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <map>

namespace {

// True when `expected` appears in `actual` in order (other commands may lie
// between: keep-alive queries, the busy bracket's lock, a nested re-read).
::testing::AssertionResult InOrder(const Commands& actual, const Commands& expected)
{
    auto at = actual.begin();
    for (const std::string& command : expected) {
        at = std::find(at, actual.end(), command);
        if (at == actual.end()) {
            std::string all;
            for (const std::string& c : actual)
                all += c + " ";
            return ::testing::AssertionFailure()
                << "missing or out of order: " << command << "\nreceived: " << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The full read of a model-3 radio (identity 19), after the power answer.
const Commands kFullRead19 = {
    "KY;",
    "RM;",
    "LK;",
    "AI2;",
    "TY;",
    "EX0040000;",
    "EX0050000;",
    "EX0060100;",
    "EX0060200;",
    "EX0180000;",
    "EX0190100;",
    "EX0200000;",
    "EX0210000;",
    "EX0230000;",
    "EX0250000;",
    "EX0440000;",
    "EX0460000;",
    "EX0500100;",
    "EX0610100;",
    "EX0610500;",
    "EX0620500;",
    "CM;",
    "MF;",
    "DC;",
    "FW;",
    "SC;",
    "AC;",
    "AN;",
    "RG;",
    "BC;",
    "TO;",
    "DQ;",
    "CT;",
    "CA;",
    "FS;",
    "GT;",
    "LK;",
    "NB;",
    "NR;",
    "NT;",
    "PA;",
    "PR;",
    "RA;",
    "VX;",
    "AG0;",
    "SQ0;",
    "BP;",
    "BY;",
    "CN;",
    "GT;",
    "KS;",
    "MG;",
    "PC;",
    "SD;",
    "TN;",
    "VD;",
    "VG;",
    "AR0;",
    "AM;",
    "CM;",
    "AG1;",
    "SQ1;",
    "ST;",
    "RA;",
    "AL;",
    "CG;",
    "DQ;",
    "ML;",
    "NL;",
    "OF;",
    "OS;",
    "PA;",
    "PL;",
    "RL;",
    "QC;",
    "LT;",
    "LM;",
    "PM;",
    "PB;",
    "QR;",
    "TI;",
    "SH;",
    "SL;",
    "IS;",
    "TS;",
    "DC00;",
    "MC;",
    "FR;",
    "FT;",
    "RT;",
    "XT;",
    "AI2;",
    "AI;",
    "RM;",
    "SA;",
    "SM0;",
    "SM1;",
    "SB;",
    "EX0000000;",
};

// The full read of a model-1 radio (identity 18): no type, radio menu,
// P.C.T., menu bank or control band steps, and only the commands the model
// has, in their model-1 forms.
const Commands kFullRead18 = {
    "KY;",
    "RM;",
    "LK;",
    "AI2;",
    "FW;",
    "SC;",
    "AC;",
    "AN;",
    "RG;",
    "BC;",
    "TO;",
    "CT;",
    "CA;",
    "FS;",
    "GT;",
    "LK;",
    "NB;",
    "NR;",
    "PA;",
    "PR;",
    "RA;",
    "VX;",
    "AG;",
    "SQ;",
    "BY;",
    "CN;",
    "GT;",
    "KS;",
    "MG;",
    "PC;",
    "SD;",
    "TN;",
    "VD;",
    "VG;",
    "AM;",
    "AG;",
    "SQ;",
    "RA;",
    "PA;",
    "LM;",
    "PB;",
    "SH;",
    "SL;",
    "IS;",
    "MC;",
    "FR;",
    "FT;",
    "RT;",
    "XT;",
    "AI2;",
    "AI;",
    "RM;",
    "SM;",
    "SM;",
    "EX;",
};

// What the panel shows, by control id: each control's text, background and
// whether it is hidden, the check marks, the bars' positions and the step
// list's entries and choice.
std::map<int, std::string> Shown(const TestPanel& panel)
{
    std::map<int, std::string> shown;
    for (const ControlSpec& control : PanelControls()) {
        const QWidget* widget = panel.GetDlgItem(control.id);
        std::string text = panel.ControlText(control.id).toStdString();
        if (const auto* bar = qobject_cast<const QScrollBar*>(widget))
            text = std::to_string(bar->value());
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                text += list->itemText(i).toStdString() + "|";
            text += " chosen " + std::to_string(list->currentIndex());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
            text += button->isChecked() ? " ticked" : " unticked";
        if (const auto* styled = dynamic_cast<const CStyledControl*>(widget))
            text += " on " + QColor((styled->*StyleProbe::Back).color()).name().toStdString();
        shown[control.id] = text + (widget->isHidden() ? " hidden" : "");
    }
    return shown;
}

class ConnectionTest : public PanelLinkTest {
protected:
    // Connects with CONTROL and waits for the full read to end.
    void ConnectAndRead(int identity = 19)
    {
        radiosim::SimulatorOptions options;
        options.identity = identity;
        Start(options);
        ConnectAndWaitForRead();
    }
    // The lock the radio holds, as it answers, and the lock sets the busy
    // bracket sends around it.
    struct LockCase {
        const char* stored;
        Commands sent;
    };
    // Stores the lock answer, then runs the busy bracket: the panel refuses
    // input inside it (entering twice does not nest) and takes input again
    // after it, and the radio receives exactly the lock sets of the case.
    void ExpectBusyBracketLocks(const LockCase& c)
    {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(sim->Operate(c.stored));
        panel->m_pCadrel->ConnLK("R", 0, 0);
        // The first field is the same digit in both identities' answers.
        const UINT storedFirstField = static_cast<UINT>(c.stored[2] - '0');
        ASSERT_TRUE(RunUntil([&] {
            UINT first = 9, second = 9;
            return panel->m_pCadrel->RcvDataLK(&first, &second) == 1 && first == storedFirstField;
        }));
        sim->ClearTranscript();
        panel->SetBusy(1);
        EXPECT_TRUE(panel->IsBusy());
        EXPECT_TRUE(panel->IsInputRefused());
        panel->SetBusy(1); // does not nest
        panel->SetBusy(0);
        EXPECT_FALSE(panel->IsBusy());
        EXPECT_FALSE(panel->IsInputRefused());
        HandleAnswersSoFar();
        // The lock sets; queries ("LK;", read-backs) may come and go around them.
        Commands locks;
        for (const std::string& command : Only(sim->ReceivedCommands(), {"LK"}))
            if (command != "LK;")
                locks.push_back(command);
        EXPECT_EQ(locks, c.sent);
    }
    // What the operator does at the radio while the visual scan's give-back
    // waits for it, and what is still given back: only what the radio holds
    // as the window left it (the VFO on a sweep channel, menu 15 at 0).
    struct Meanwhile {
        const char* name;
        std::function<void(radiosim::Simulator&)> operate;
        bool centreGivenBack;
        bool voiceGivenBack;
    };
    static std::vector<Meanwhile> OperatorMeanwhile()
    {
        return {
            {"radio untouched", [](radiosim::Simulator&) {}, true, true},
            {"retuned, another mode",
                [](radiosim::Simulator& radio) {
                    radio.SetFrequency('A', 7'050'000);
                    radio.SetMode(3);
                },
                false, true},
            {"voice turned up", [](radiosim::Simulator& radio) { ASSERT_TRUE(radio.Operate("EX01500004;")); },
                true, false},
        };
    }
    // Switches the radio on again, answering at once, and waits for the
    // panel's full read.
    void SwitchOnAgain()
    {
        sim->SetFaults({});
        sim->SetPower(true);
        ASSERT_TRUE(RunUntil([&] { return panel->IsPowerOn(); }));
        WaitForReadEnd();
    }

    // Opens the visual scan with menu 15 at `held` at the radio and starts a
    // sweep, cuts the radio off under it (the sweep stops, or `cutOff` stops
    // it) and closes the window while the radio is away, with the VFO off
    // its centre and menu 15 held at 0; then, for each case of what the
    // operator does at the radio meanwhile, brings the radio back: the centre
    // and the held value are each given back only where the operator left
    // the radio as the window did, and nothing is written over what the
    // operator has changed.
    void ExpectVisualScanCutOffGivenBack(char held, const std::function<void()>& cutOff,
        const std::function<void()>& bringBack, const std::vector<Meanwhile>& cases)
    {
        for (const Meanwhile& meanwhile : cases) {
            SCOPED_TRACE(meanwhile.name);
            ASSERT_TRUE(sim->Operate(std::string("EX0150000") + held + ";"));
            const long long centre = sim->Frequency('A');
            static_cast<QAbstractButton*>(panel->GetDlgItem(IDC_VISUAL_SCAN))->click();
            const auto window = [] { return testing_env::FindTopLevel<CVisualScanDlg>(); };
            ASSERT_NE(window(), nullptr);
            // The window holds menu 15 at 0 once it has read it.
            ASSERT_TRUE(
                RunUntil([&] { return sim->MenuValue(15, 0) == "0" && !window()->IsInputRefused(); }));
            const auto click
                = [&](int id) { static_cast<QAbstractButton*>(window()->GetDlgItem(id))->click(); };
            click(IDC_VS_START);
            ASSERT_TRUE(sim->WaitForCommand("SM0;"));
            ASSERT_NO_FATAL_FAILURE(cutOff());
            ASSERT_EQ(window()->State(), visual_scan::SweepState::Stopped);
            click(IDCANCEL);
            ASSERT_TRUE(RunUntil([&] { return window() == nullptr; }));
            ASSERT_NE(sim->Frequency('A'), centre);
            ASSERT_EQ(sim->MenuValue(15, 0), "0");
            ASSERT_NO_FATAL_FAILURE(meanwhile.operate(*sim));
            const long long tuned = sim->Frequency('A');
            const std::string voice = sim->MenuValue(15, 0);

            sim->ClearTranscript();
            ASSERT_NO_FATAL_FAILURE(bringBack());
            HandleAnswersSoFar();
            EXPECT_EQ(sim->Frequency('A'), meanwhile.centreGivenBack ? centre : tuned);
            EXPECT_EQ(sim->MenuValue(15, 0), meanwhile.voiceGivenBack ? std::string(1, held) : voice);
            // Nothing written over what the operator changed.
            const std::vector<std::pair<const char*, bool>> settings
                = {{"FA", meanwhile.centreGivenBack}, {"EX015", meanwhile.voiceGivenBack}};
            for (const auto& [letters, givenBack] : settings)
                for (const std::string& command : Only(sim->ReceivedCommands(), {letters}))
                    EXPECT_TRUE(givenBack || command == "FA;" || command == "EX0150000;") << command;
        }
    }
    bool MenuEnabled(int id) const
    {
        return panel->MenuBar()->findChild<QAction*>(QString::number(id))->isEnabled();
    }
    bool MetersShown() const
    {
        for (int id : {1000, 1044, 1001, 1045, 1002})
            if (panel->GetDlgItem(id)->isHidden())
                return false;
        return true;
    }
};

} // namespace

TEST_F(ConnectionTest, Identity19HandshakeAndFullRead)
{
    ConnectAndRead(19);
    const std::string bytes = sim->ReceivedBytes();
    const std::string handshake = ";ID;;\x03;\rTC 1;\rID;PS;";
    EXPECT_EQ(bytes.substr(0, handshake.size()), handshake);
    EXPECT_TRUE(InOrder(CommandsFrom("PS;"), kFullRead19));
    EXPECT_TRUE(panel->IsLinkOpen());
    EXPECT_EQ(panel->ModelId(), 19u);
    EXPECT_TRUE(panel->IsPowerOn());
    EXPECT_TRUE(MetersShown());
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_FALSE(MenuEnabled(32772));
    EXPECT_TRUE(MenuEnabled(32773));
    EXPECT_TRUE(MenuEnabled(32934));
    EXPECT_TRUE(sim->AutoReporting());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ConnectionTest, Identity18HandshakeAndFullRead)
{
    ConnectAndRead(18);
    EXPECT_EQ(sim->ReceivedBytes().substr(0, 13), ";ID;;ID;PS;KY");
    const Commands read = CommandsFrom("PS;");
    EXPECT_TRUE(InOrder(read, kFullRead18));
    for (const char* absent : {"TY;", "MF;", "DC;", "CM;", "SA;", "TC 1;"})
        EXPECT_EQ(Count(sim->ReceivedCommands(), absent), 0) << absent;
    EXPECT_EQ(panel->ModelId(), 18u);
}

TEST_F(ConnectionTest, OtherIdentitiesCloseThePortSilently)
{
    for (std::optional<int> identity : {std::optional<int>(17), std::optional<int>()}) {
        radiosim::SimulatorOptions options;
        options.identity = identity;
        Start(options);
        panel->OnLinkOn();
        const Commands received = sim->ReceivedCommands();
        EXPECT_FALSE(panel->IsLinkOpen());
        EXPECT_FALSE(panel->IsBusy());
        EXPECT_EQ(Count(received, "PS;"), 0);
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back(), "AI0;");
        EXPECT_TRUE(MenuEnabled(32772));
        EXPECT_FALSE(MenuEnabled(32773));
        EXPECT_TRUE(boxes.empty());
        TearDown();
    }
}

TEST_F(ConnectionTest, StopBitsFollowTheBaudRate)
{
    struct Case {
        int baud;
        unsigned stopBits;
    };
    for (const Case& c : {Case{4800, 2}, Case{9600, 1}, Case{57600, 1}}) {
        radiosim::SimulatorOptions options;
        options.identity = std::nullopt; // no full read: the link closes after the wait
        Start(options, c.baud);
        ASSERT_TRUE(panel->OpenLink(1));
        platform::SerialSettings line;
        ASSERT_TRUE(sim->LineSettings(line));
        EXPECT_EQ(line.baud, static_cast<unsigned>(c.baud));
        EXPECT_EQ(line.stopBits, c.stopBits) << c.baud;
        TearDown();
    }
}

// A port or rate outside what the setup window offers is read as its
// default, as the setup window shows it: the link opens on COM1 at 9600.
TEST_F(ConnectionTest, PortAndRateOutsideTheOfferedSetConnectWithTheDefaults)
{
    const struct {
        const char* entry;
        const char* stored;
    } cases[] = {{"PortNo", "0"}, {"PortNo", "99"}, {"Baud", "12345"}, {"Baud", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + "=" + c.stored);
        radiosim::SimulatorOptions options;
        options.identity = std::nullopt; // no full read: only the line is looked at
        Start(options, 9600);
        platform::WriteProfileString("Setting", c.entry, c.stored);
        ASSERT_TRUE(panel->OpenLink(1));
        platform::SerialSettings line;
        ASSERT_TRUE(sim->LineSettings(line));
        EXPECT_EQ(line.baud, 9600u);
        EXPECT_TRUE(boxes.empty());
        TearDown();
    }
}

TEST_F(ConnectionTest, MissingPortShowsTheLinkErrorAndStaysClosed)
{
    Start();
    platform::WriteProfileInt("Setting", "PortNo", 9);
    panel->OnLinkOn();
    EXPECT_FALSE(panel->IsLinkOpen());
    EXPECT_EQ(boxes, std::vector<std::string>{"Error opening COM port COM9"});
    EXPECT_TRUE(MenuEnabled(32772));
    EXPECT_FALSE(panel->IsBusy());
}

TEST_F(ConnectionTest, PowerOffAnswerDarkensAndKeepAliveAsksOnlyForPower)
{
    ConnectAndRead();
    sim->Operate("PS0;");
    ASSERT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
    EXPECT_FALSE(MetersShown());
    sim->ClearTranscript();
    // A read started by the answer to one tick would go out before the next.
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") >= 3; }));
    const Commands received = sim->ReceivedCommands();
    EXPECT_EQ(Count(received, "PS;"), static_cast<int>(received.size())) << "no full read while off";
    EXPECT_TRUE(panel->IsLinkOpen());
}

TEST_F(ConnectionTest, KeepAliveAsksEverySecond)
{
    ConnectAndRead();
    sim->ClearTranscript();
    const auto from = platform::GetTickCount();
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") >= 3; }));
    // Timers never fire early: three ticks a second apart span two seconds.
    EXPECT_GE(platform::GetTickCount() - from, 1900u);
    const Commands received = sim->ReceivedCommands();
    EXPECT_EQ(Count(received, "AI;"), Count(received, "PS;"));
    EXPECT_TRUE(InOrder(received, {"AI;", "PS;"}));
}

TEST_F(ConnectionTest, SilentRadioClosesTheLinkOnTheFourthTick)
{
    ConnectAndRead();
    radiosim::Faults silent;
    silent.silent = true;
    sim->SetFaults(silent);
    const auto silentFrom = platform::GetTickCount();
    ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }, 10000));
    const unsigned waited = platform::GetTickCount() - silentFrom;
    EXPECT_GE(waited, 2900u) << "three silent ticks are tolerated";
    EXPECT_FALSE(panel->IsPowerOn());
    EXPECT_FALSE(MetersShown());
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_TRUE(MenuEnabled(32772));
    EXPECT_EQ(sim->ReceivedCommands().back(), "AI0;");
}

// An identity answer nobody asked for that names no model (a noisy line):
// the keep-alive goes on past the watchdog's bound and the model stays.
TEST_F(ConnectionTest, AStrayIdentityAnswerLeavesTheLinkRunning)
{
    ConnectAndRead();
    sim->ClearTranscript();
    sim->Inject("ID000;");
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") >= 4; }, 15000));
    EXPECT_TRUE(panel->IsLinkOpen());
    EXPECT_EQ(panel->m_nModelId, static_cast<UINT>(kIdentityFull));
}

TEST_F(ConnectionTest, AutomaticReportingSwitchedOffIsSwitchedOnAgain)
{
    ConnectAndRead();
    sim->ClearTranscript();
    sim->Inject("AI0;");
    EXPECT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "AI2;") > 0; }));
}

TEST_F(ConnectionTest, OffSendsAutomaticReportingOffLast)
{
    ConnectAndRead();
    sim->ClearTranscript();
    EXPECT_EQ(panel->OnLinkOff(), 1);
    EXPECT_FALSE(panel->IsLinkOpen());
    // The radio reads what was written before the port closed at its own pace.
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "AI0;") > 0; }));
    EXPECT_EQ(sim->ReceivedCommands().back(), "AI0;");
    EXPECT_FALSE(sim->AutoReporting());
    // Nothing handled while closing switches reporting on again.
    HandleAnswersSoFar();
    EXPECT_EQ(Count(sim->ReceivedCommands(), "AI2;"), 0);
}

TEST_F(ConnectionTest, OffWhileTransmittingReturnsToReceive)
{
    ConnectAndRead();
    panel->m_display.onAir[0] = TRUE;
    sim->ClearTranscript();
    panel->OnLinkOff();
    // Reporting goes off first, then the radio returns to receive; the
    // receive display may still ask for the busy state behind them.
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "RX;") > 0; }));
    const Commands received = sim->ReceivedCommands();
    const auto off = std::find(received.begin(), received.end(), "AI0;");
    ASSERT_NE(off, received.end());
    ASSERT_NE(off + 1, received.end());
    EXPECT_EQ(*(off + 1), "RX;");
}

TEST_F(ConnectionTest, BusyBracketLocksThePanelAndRestoresTheSavedLock)
{
    ConnectAndRead();
    const LockCase cases[] = {
        {"LK00;", {"LK21;", "LK00;"}}, {"LK10;", {"LK21;", "LK10;"}},
        {"LK21;", {"LK21;"}}, // already locked: only the restore
    };
    for (const LockCase& c : cases)
        ExpectBusyBracketLocks(c);
}

// The basic identity's lock answer carries the first field only: the panel
// is locked when that field says so.
TEST_F(ConnectionTest, BusyBracketReadsTheBasicIdentitysOneFieldLock)
{
    ConnectAndRead(18);
    const LockCase cases[] = {
        {"LK0;", {"LK2;", "LK0;"}}, {"LK1;", {"LK2;", "LK1;"}},
        {"LK2;", {"LK2;"}}, // already locked: only the restore
    };
    for (const LockCase& c : cases)
        ExpectBusyBracketLocks(c);
}

TEST_F(ConnectionTest, BusyBracketWithoutAStoredLockSendsNoLock)
{
    radiosim::SimulatorOptions options;
    Start(options);
    ASSERT_TRUE(panel->OpenLink(1));
    sim->ClearTranscript();
    panel->SetBusy(1);
    panel->SetBusy(0);
    HandleAnswersSoFar();
    const Commands received = sim->ReceivedCommands();
    EXPECT_EQ(Count(received, kMarkerQuery), static_cast<int>(received.size())) << "only our own queries";
}

TEST_F(ConnectionTest, LateAnswerHoldsBackTheNextBlockOnlyUpToItsBound)
{
    ConnectAndRead(18);
    // The SC answer is held back until the block after the SC poll has gone
    // out: that block goes out at all only because the poll gives up.
    radiosim::Faults late;
    late.withheld = {"SC"};
    sim->SetFaults(late);
    sim->ClearTranscript();
    QTimer onTimeAgain;
    QObject::connect(&onTimeAgain, &QTimer::timeout, [&] {
        if (Count(sim->ReceivedCommands(), "AC;") > 0)
            sim->SetFaults({});
    });
    onTimeAgain.start(10);
    panel->RefreshAll();
    std::int64_t sc = -1, ac = -1;
    for (const radiosim::ReceivedItem& item : sim->Transcript()) {
        if (item.text == "SC;" && sc < 0)
            sc = item.timeMs;
        if (item.text == "AC;" && ac < 0)
            ac = item.timeMs;
    }
    ASSERT_GE(sc, 0);
    ASSERT_GE(ac, 0);
    EXPECT_GE(ac - sc, 1900) << "the SC poll waits its twenty tries";
}

TEST_F(ConnectionTest, WatchdogClosingDuringALongOperationLeavesTheWindowUsable)
{
    ConnectAndRead();
    panel->SetBusy(1);
    ASSERT_TRUE(panel->IsInputRefused());
    radiosim::Faults silent;
    silent.silent = true;
    sim->SetFaults(silent);
    ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }, 10000));
    EXPECT_FALSE(panel->IsBusy());
    EXPECT_FALSE(panel->IsInputRefused());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ConnectionTest, ReconnectStartsFromWhatTheRadioSaysNow)
{
    ConnectAndRead();
    panel->OnLinkOff();
    ASSERT_FALSE(panel->IsLinkOpen());
    sim->ClearTranscript();
    ConnectAndWaitForRead();
    // As on the first connect, the busy bracket's first lock command locks
    // the panel; nothing saved from the previous connection is sent back
    // before it.
    Commands sets;
    for (const std::string& command : Only(sim->ReceivedCommands(), {"LK"}))
        if (command != "LK;")
            sets.push_back(command);
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), "LK21;");
}

// The panel's menu items are the bank's: a menu bank answer reads them again
// only when it names another bank than the panel holds, once however many
// answers the read dispatches.
TEST_F(ConnectionTest, MenuBankAnswersRereadTheMenuOnceWhenTheBankChanges)
{
    ConnectAndRead();
    const auto repeated = [](const std::string& answers, int times) {
        std::string burst;
        for (int i = 0; i < times; ++i)
            burst += answers;
        return burst;
    };
    struct Case {
        const char* name;
        std::string burst;
        int rereads;
    };
    const Case cases[] = {
        {"the bank the panel holds", repeated("MF0;", 30), 0},
        {"another bank, then the same again", repeated("MF1;", 30), 1},
        {"the bank now held", repeated("MF1;", 30), 0},
        {"the bank changing back and forth", repeated("MF1;MF0;", 15), 1},
    };
    // One of the panel's items that only the re-read asks.
    const std::string rereadItem = "EX0620500;";
    const int rereadQueries = 16 + 1; // the panel's items and the shown item again
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim->ClearTranscript();
        sim->Inject(c.burst);
        HandleAnswersSoFar();
        ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
        EXPECT_EQ(Count(sim->ReceivedCommands(), rereadItem), c.rereads);
        EXPECT_LE(static_cast<int>(Only(sim->ReceivedCommands(), {"EX"}).size()), c.rereads * rereadQueries);
    }
    // The bank changes back while the read for the new one runs (every
    // answer the read brings names the old bank): the change joins the
    // running read, which reads the items as the radio has them.
    // The bank is read when the answer is handled: no keep-alive answer
    // naming the old bank may come first, so the change comes just after one.
    sim->ClearTranscript();
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") > 0; }));
    HandleAnswersSoFar();
    sim->ClearTranscript();
    sim->Inject("MF1;");
    radiosim::Faults faults;
    faults.garbage = "MF0;";
    sim->SetFaults(faults);
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), rereadItem) > 0 && !panel->IsBusy(); }));
    HandleAnswersSoFar();
    EXPECT_EQ(Count(sim->ReceivedCommands(), rereadItem), 1);
}

// A key whose handler waits for a stored answer with the message pump: an
// answer already queued is handled inside that wait, before the key returns.
TEST_F(ConnectionTest, AnswerQueuedBeforeAPumpedWaitIsHandledInsideIt)
{
    ConnectAndRead();
    ASSERT_EQ(panel->ControlText(IDC_MARK_NB), "");
    sim->Inject("NB1;");
    // The link stores the answer and queues its notification; nothing is
    // delivered while only the store is read.
    const auto storedOn = [&] {
        UINT on = 0;
        return panel->m_pCadrel->RcvDataNB(&on) == 1 && on == 1;
    };
    const auto end = platform::GetTickCount() + 5000;
    while (!storedOn() && static_cast<int>(end - platform::GetTickCount()) > 0)
        platform::Sleep(2);
    ASSERT_TRUE(storedOn());
    ASSERT_EQ(panel->ControlText(IDC_MARK_NB), "") << "delivered before the wait";
    panel->OnPanelKey(IDC_TF_SET);
    EXPECT_EQ(panel->ControlText(IDC_MARK_NB), "NB");
}

// A sweep cut off by a radio that falls silent: the link closes with the VFO
// off its centre, and the window is closed while disconnected. The next
// connection gives the radio back the centre and menu 15's value, unless the
// operator has retuned the radio or changed menu 15 meanwhile.
TEST_F(ConnectionTest, AVisualScanCutOffByTheLinkIsGivenBackOnTheNextConnectionToAnUnchangedRadio)
{
    ConnectAndRead();
    ExpectVisualScanCutOffGivenBack(
        '7',
        [&] {
            radiosim::Faults silent;
            silent.silent = true;
            sim->SetFaults(silent);
            ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }, 10000));
        },
        [&] {
            sim->SetFaults({});
            ConnectAndWaitForRead();
        },
        OperatorMeanwhile());
}

// The radio is switched off under a sweep, and the window is closed while it
// is off: the radio takes nothing but PS1 then. Once it reports itself on,
// the full read that follows gives it back the centre and menu 15's value.
TEST_F(ConnectionTest, AVisualScanCutOffByPowerIsGivenBackWhenTheRadioIsOnAgain)
{
    ConnectAndRead();
    ExpectVisualScanCutOffGivenBack(
        '5',
        [&] {
            sim->SetPower(false);
            ASSERT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
        },
        [&] { SwitchOnAgain(); },
        {OperatorMeanwhile().front()});
}

// The same on a radio that answers late: switched off under the sweep, it
// hears the channels written until its report of the power-off arrives, and
// holds the last one it took before it went off. Once on again it gets the
// centre back all the same.
TEST_F(ConnectionTest, AVisualScanCutOffByPowerOnALateRadioIsGivenBackWhenTheRadioIsOnAgain)
{
    ConnectAndRead();
    ExpectVisualScanCutOffGivenBack(
        '2',
        [&] {
            sim->SetFaults({.delayMs = 700});
            const int asked = Count(sim->ReceivedCommands(), "SM0;");
            ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "SM0;") >= asked + 3; }));
            sim->SetPower(false);
            ASSERT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
        },
        [&] { SwitchOnAgain(); },
        {OperatorMeanwhile().front()});
}

// A sweep stopped by the Stop button of a late radio switched off just
// before: the panel has not yet heard that it went off, so the centre is
// written to a radio that takes nothing any more, and the window's Close then
// finds it off. The centre stays owed as the radio never confirmed it, and
// both it and menu 15 are given back once the radio is on again.
TEST_F(ConnectionTest, AVisualScanStoppedJustAfterALateRadioWentOffIsGivenBackWhenTheRadioIsOnAgain)
{
    ConnectAndRead();
    const long long centre = sim->Frequency('A');
    ExpectVisualScanCutOffGivenBack(
        '3',
        [&] {
            // The sweep has tuned the VFO away from the centre.
            ASSERT_TRUE(RunUntil([&] { return sim->Frequency('A') != centre; }));
            sim->SetFaults({.delayMs = 700});
            sim->SetPower(false);
            CVisualScanDlg* window = testing_env::FindTopLevel<CVisualScanDlg>();
            static_cast<QAbstractButton*>(window->GetDlgItem(IDC_VS_STOP))->click();
            ASSERT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
        },
        [&] { SwitchOnAgain(); },
        {OperatorMeanwhile().front()});
}

// A full read cut off under it: by a radio that falls silent (the keep-alive
// closes the link) or one switched off. The read ends there: once the panel
// has learnt it, no query of the read reaches the radio, the panel takes
// input as after a lost link or a power-off, and the read runs again when
// the radio is back.
TEST_F(ConnectionTest, AFullReadEndsWhenTheLinkClosesOrTheRadioGoesOff)
{
    struct Case {
        const char* name;
        bool connectedBefore; // the read is the Refresh item's; else ON's
        const char* cutAt; // the query after which the radio goes away
        bool powerOff; // switched off; else silent
    };
    const Case cases[] = {
        {"ON, silent as the read starts", false, "EX0040000;", false},
        {"Refresh, switched off in the radio menu", true, "EX0050000;", true},
        {"Refresh, switched off in the query groups", true, "VX;", true},
        {"Refresh, silent from the start", true, "LK;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.connectedBefore)
            ConnectAndWaitForRead();
        sim->ClearTranscript();
        // Watches the read from inside its waits: takes the radio away after
        // the query, marks on the line the moment the panel can know it is
        // gone, and notes an input refused after the link has closed. A
        // radio switched off is gone once the link holds its power answer
        // (a query ahead of the mark left before that); the mark is a query
        // the off radio ignores. A silent radio is gone once the link has
        // closed: nothing can be written after, but the keep-alive's last
        // queries, written just before it closed the link, may still be on
        // their way.
        bool away = false, learnt = false, refusedAfterClose = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!away && Count(sim->ReceivedCommands(), c.cutAt) > 0) {
                away = true;
                if (c.powerOff)
                    sim->SetPower(false);
                else
                    sim->SetFaults({.silent = true});
            }
            UINT power = 1;
            const bool gone
                = c.powerOff ? LastKnownAnswers().RcvDataPS(&power) == 1 && power == 0 : !panel->IsLinkOpen();
            if (away && gone && !learnt) {
                learnt = true;
                if (c.powerOff)
                    panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
                else
                    sim->ClearTranscript();
            }
            if (away && !panel->IsLinkOpen() && !panel->m_link.closing && panel->IsInputRefused())
                refusedAfterClose = true;
        });
        watch.start(5);
        const int item = c.connectedBefore ? ID_REFRESH : ID_LINK_ON;
        panel->MenuBar()->findChild<QAction*>(QString::number(item))->trigger();
        ASSERT_TRUE(RunUntil([&] { return learnt && !panel->IsPowerOn() && !panel->IsBusy(); }, 30000));
        // The panel's own messages, the keep-alive's at most, until the
        // link is closed or the keep-alive has asked twice.
        ASSERT_TRUE(RunUntil(
            [&] { return !panel->IsLinkOpen() || Count(sim->ReceivedCommands(), "PS;") >= 2; }, 10000));
        watch.stop();
        Commands afterwards = sim->ReceivedCommands();
        if (c.powerOff) {
            const auto mark = std::find(afterwards.begin(), afterwards.end(), kMarkerQuery);
            ASSERT_NE(mark, afterwards.end());
            afterwards.erase(afterwards.begin(), mark + 1);
        }
        for (const std::string& command : afterwards)
            EXPECT_TRUE(command == "PS;" || command == "AI0;" || (!c.powerOff && command == "AI;"))
                << command;
        EXPECT_FALSE(refusedAfterClose);
        EXPECT_FALSE(panel->IsInputRefused());
        EXPECT_FALSE(panel->IsPowerOn());
        EXPECT_FALSE(MetersShown());
        EXPECT_TRUE(MenuEnabled(c.powerOff ? ID_LINK_OFF : ID_LINK_ON));

        sim->ClearTranscript();
        if (c.powerOff) {
            sim->SetPower(true);
        } else {
            sim->SetFaults({});
            panel->OnControlButton();
        }
        WaitForReadEnd();
        EXPECT_EQ(Count(sim->ReceivedCommands(), "SB;"), 1);
        TearDown();
    }
}

// The radio-menu read, of the full read (F5) or after the radio reports
// another menu bank, on a radio that answers no menu query and is switched
// off once asked the first item: no further item is asked of the off radio.
TEST_F(ConnectionTest, ARadioMenuReadCutByPowerOffAsksNoMoreItems)
{
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"F5", [&] { QTest::keyClick(panel.get(), Qt::Key_F5); }},
        {"menu bank report", [&] { ASSERT_TRUE(sim->Operate("MF1;")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectAndRead();
        sim->SetFaults({.withheld = {"EX"}});
        sim->ClearTranscript();
        QTimer switchOff;
        QObject::connect(&switchOff, &QTimer::timeout, [&] {
            if (sim->PowerOn() && Count(sim->ReceivedCommands(), "EX0040000;") > 0)
                sim->SetPower(false);
        });
        switchOff.start(5);
        c.start();
        ASSERT_TRUE(RunUntil([&] { return !sim->PowerOn() && !panel->IsPowerOn() && !panel->IsBusy(); }));
        switchOff.stop();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"EX"}), Commands{"EX0040000;"});
        TearDown();
    }
}

// Connected to a radio of identity 19 with windows only it has open, its
// sub receiver on and the PTT band on the main or the sub band, the operator
// switches the link off, puts a radio of identity 18 on the port and switches
// it on again. The panel then shows what a fresh start on that radio shows,
// and nothing of the first radio (its marks and their black boxes, check
// marks, step list and sub levels); the windows the second radio lacks
// close, and MULTI shows no value in the lists it greys.
class AnotherRadioTest : public ConnectionTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(AnotherRadioTest, ShowsNothingOfTheLastOne)
{
    radiosim::SimulatorOptions radio19, radio18;
    radio19.still = radio18.still = true;
    radio18.identity = 18;
    Start(radio19);
    for (const char* setting : {"AG1100;", "SQ1050;", "SB1;", GetParam()})
        ASSERT_TRUE(sim->Operate(setting));
    ConnectAndWaitForRead();
    ASSERT_EQ(static_cast<QScrollBar*>(panel->GetDlgItem(IDC_BAR_AF_SUB))->value(), 100);
    ASSERT_EQ(static_cast<QScrollBar*>(panel->GetDlgItem(IDC_BAR_SQL_SUB))->value(), 50);
    ASSERT_TRUE(panel->Control<QAbstractButton>(IDC_SUB)->isChecked());
    for (int menu :
        {ID_RADIO_MULTI, ID_RADIO_AGC, ID_MODE_AUTO_MODE_FREQ, ID_MEMORY_M_GROUP, ID_SCAN_SCAN_GROUP})
        panel->OnMenuCommand(menu);
    HandleAnswersSoFar();
    using testing_env::FindTopLevel;
    ASSERT_NE(FindTopLevel<CAgcTimeDlg>(), nullptr);
    ASSERT_NE(FindTopLevel<CAutoModeFreqDlg>(), nullptr);
    ASSERT_NE(FindTopLevel<CMemoryGroupDlg>(), nullptr);
    ASSERT_NE(FindTopLevel<CScanGroupDlg>(), nullptr);
    auto* multi = FindTopLevel<CMultiDlg>();
    ASSERT_NE(multi, nullptr);
    ASSERT_GE(multi->Item<QComboBox>(IDC_MLT_NL)->currentIndex(), 0);

    panel->OnLinkOff();
    PutRadio(radio18);
    ConnectAndWaitForRead();
    EXPECT_EQ(FindTopLevel<CAgcTimeDlg>(), nullptr);
    EXPECT_EQ(FindTopLevel<CAutoModeFreqDlg>(), nullptr);
    EXPECT_EQ(FindTopLevel<CMemoryGroupDlg>(), nullptr);
    EXPECT_EQ(FindTopLevel<CScanGroupDlg>(), nullptr);
    ASSERT_EQ(FindTopLevel<CMultiDlg>(), multi);
    int greyed = 0;
    for (QComboBox* list : multi->findChildren<QComboBox*>()) {
        if (list->isEnabled())
            continue;
        ++greyed;
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    }
    EXPECT_GT(greyed, 0);
    const auto afterTheOther = Shown(*panel);

    panel->DestroySideWindows();
    panel->DestroyWindow();
    panel.reset();
    Start(radio18);
    ConnectAndWaitForRead();
    const auto fresh = Shown(*panel);
    for (const auto& [id, text] : fresh)
        EXPECT_EQ(afterTheOther.at(id), text) << "control " << id;
}

INSTANTIATE_TEST_SUITE_P(PttBands, AnotherRadioTest, ::testing::Values("DC00;", "DC11;"),
    [](const auto& info) { return std::string(info.param[2] == '0' ? "Main" : "Sub"); });

// The main S meter's receive scale has the connected radio's form from the
// connection on, before any change between receive and transmit: first an
// identity-18 radio, then one of identity 19 on the same port.
TEST_F(ConnectionTest, TheMainMeterScaleHasTheConnectedRadiosForm)
{
    const std::pair<int, const char*> cases[]
        = {{18, "--1---3---5---7---9--20--40-60dB"}, {19, "--1--3--5--7--9---20---40---60dB"}};
    for (const auto& [radioIdentity, scale] : cases) {
        ConnectToRadioOfIdentity(radioIdentity);
        EXPECT_EQ(panel->ControlText(IDC_MAIN_METER_SCALE).toStdString(), scale) << radioIdentity;
        EXPECT_EQ(panel->ControlText(IDC_MAIN_S_LABEL), "S") << radioIdentity;
    }
}

// A full read on a slow radio (F5) cut off while the busy lock is on: the
// radio is switched off, or falls silent and the link closes. The radio keeps
// the busy lock while it is away; once it is on or connected again it gets
// the operator's lock back, unless the operator has set another lock
// meanwhile, and the read that follows takes that lock as the operator's.
TEST_F(ConnectionTest, ABusyLockLeftByACutReadIsGivenBackWhenTheRadioIsBack)
{
    struct Case {
        const char* name;
        bool powerOff; // switched off; else silent
        const char* meanwhile; // the lock the operator sets while the link is closed
        const char* lockAfter;
    };
    const Case cases[] = {
        {"switched off", true, nullptr, "LK00;"},
        {"silent", false, nullptr, "LK00;"},
        {"silent, lock set meanwhile", false, "LK10;", "LK10;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ConnectAndWaitForRead();
        ASSERT_TRUE(sim->Operate("LK00;"));
        HandleAnswersSoFar();
        sim->SetFaults({.delayMs = 30});
        sim->ClearTranscript();
        bool away = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (away || Count(sim->ReceivedCommands(), "EX0050000;") == 0)
                return;
            away = true;
            ASSERT_EQ(sim->Query("LK;"), "LK21;");
            if (c.powerOff)
                sim->SetPower(false);
            else
                sim->SetFaults({.silent = true});
        });
        watch.start(5);
        QTest::keyClick(panel.get(), Qt::Key_F5);
        ASSERT_TRUE(RunUntil(
            [&] {
                return away && !panel->IsBusy() && (c.powerOff ? !panel->IsPowerOn() : !panel->IsLinkOpen());
            },
            30000));
        watch.stop();
        if (c.meanwhile) {
            ASSERT_TRUE(sim->Operate(c.meanwhile));
        }
        sim->SetFaults({});
        if (c.powerOff) {
            sim->SetPower(true);
            WaitForReadEnd();
        } else {
            ConnectAndWaitForRead();
        }
        EXPECT_EQ(sim->Query("LK;"), c.lockAfter);
        TearDown();
    }
}

// Satellite mode entered at a slow radio, switched off while the panel has
// the control on the other band to read that band: once the radio is on
// again it has its control band back.
TEST_F(ConnectionTest, TheControlBandLeftByACutSatelliteEntryIsGivenBackWhenTheRadioIsBack)
{
    Start();
    ConnectAndWaitForRead();
    sim->SetFaults({.delayMs = 30});
    sim->ClearTranscript();
    // The satellite setting the operator chooses, and the entering's write of
    // it with the control moved to the other band.
    const std::string chosen = "SA1000000";
    const std::string controlMoved = "SA1001000";
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const std::string& command : sim->ReceivedCommands())
            if (command.starts_with(controlMoved) && sim->PowerOn())
                sim->SetPower(false);
    });
    watch.start(5);
    OperateSatellite(chosen + ";");
    ASSERT_TRUE(RunUntil([&] { return !sim->PowerOn() && !panel->IsPowerOn() && !panel->IsBusy(); }))
        << ::testing::PrintToString(sim->ReceivedCommands());
    watch.stop();
    // Cut before the entering's own write-back.
    ASSERT_EQ(Count(sim->ReceivedCommands(), chosen + ";"), 0);
    sim->SetFaults({});
    sim->SetPower(true);
    WaitForReadEnd();
    EXPECT_TRUE(sim->Query("SA;").starts_with(chosen)) << sim->Query("SA;");
}

// A sweep of the visual scan running when the link closes, by Control > OFF
// or by the keep-alive on a radio fallen silent: the sweep ends before the
// close orders, and nothing but them reaches the radio after automatic
// reporting is switched off.
TEST_F(ConnectionTest, AVisualScanSweepWritesNothingAfterTheClose)
{
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Control > OFF",
            [&] { panel->MenuBar()->findChild<QAction*>(QString::number(ID_LINK_OFF))->trigger(); }},
        {"silent radio", [&] { sim->SetFaults({.silent = true}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectAndRead();
        static_cast<QAbstractButton*>(panel->GetDlgItem(IDC_VISUAL_SCAN))->click();
        CVisualScanDlg* window = testing_env::FindTopLevel<CVisualScanDlg>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !window->IsInputRefused(); }));
        static_cast<QAbstractButton*>(window->GetDlgItem(IDC_VS_START))->click();
        ASSERT_TRUE(sim->WaitForCommand("SM0;"));
        c.close();
        ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }, 10000));
        const Commands received = sim->ReceivedCommands();
        const auto off = std::find(received.begin(), received.end(), "AI0;");
        ASSERT_NE(off, received.end());
        for (auto command = off + 1; command != received.end(); ++command)
            EXPECT_EQ(*command, "RX;");
        TearDown();
    }
}
