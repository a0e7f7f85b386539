// The panel's keys against the simulated transceiver: what each click,
// hold and scroll sends, checked on the exact commands the radio received.
// Each test connects one panel and runs a table of cases on it; the state a
// key reads is stored by injecting the radio's answer.
#include "app/PanelIds.h"
#include "app/tests/PanelLinkFixture.h"
#include "features/keying/KeyingDlg.h"
#include "features/keying/KeyingIds.h"
#include "features/keying/Morvel.h"
#include "features/terminal/TerminalDlg.h"
#include "features/terminal/TerminalIds.h"
#include "multiwin/SetupIds.h"
#include "platform/ScrollNotifier.h"
#include "platform/SideWindow.h"
#include "platform/testing/ContextMenu.h"
#include "platform/testing/SideWindowCalls.h"
#include "platform/testing/SliderParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <typeinfo>

namespace {

std::string Join(const Commands& commands)
{
    std::string all;
    for (const std::string& c : commands)
        all += c + " ";
    return all;
}

// The first n commands (all of them when there are fewer).
Commands FirstOf(const Commands& commands, std::size_t n)
{
    return {commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(std::min(n, commands.size()))};
}

class PanelKeysTest : public PanelLinkTest {
protected:
    void ConnectAndRead(int identity = 19)
    {
        radiosim::SimulatorOptions options;
        options.identity = identity;
        Start(options);
        ConnectAndWaitForRead();
    }

    // Opens the terminal from the panel's menu and waits until the panel
    // shows TNC mode; null when it does not, or the window is not there.
    CTerminalDlg* OpenTerminalInTncMode()
    {
        panel->OnMenuCommand(ID_TX_RX_TERMINAL);
        if (!RunUntil([&] { return panel->ControlText(IDC_SUB_NAME) == "TNC Mode"; }))
            return nullptr;
        return testing_env::FindTopLevel<CTerminalDlg>();
    }

    // Puts the radio in the state of the answers (a test declares with
    // radiosim::ExpectRefusal an answer the radio takes as no setting),
    // stores them in the panel's link as if the radio had reported them, and
    // waits until the panel has taken them in (the VFO keys decide from the
    // VFO codes the panel keeps per band). The radio's own state must agree:
    // display routines query it again.
    void Store(const Commands& answers)
    {
        std::string bytes;
        for (const std::string& answer : answers) {
            sim->Operate(answer);
            bytes += answer;
        }
        sentinel = sentinel % 9 + 1;
        bytes += "RL0" + std::to_string(sentinel) + ";";
        sim->Inject(bytes);
        ASSERT_TRUE(RunUntil([&] {
            UINT level = 0;
            return panel->m_pCadrel->RcvDataRL(&level) == 1 && level == sentinel;
        }));
        HandleAnswersSoFar();
    }

    // The commands received since the last clear whose letters are among
    // `letters`; plain queries ("FT;"), which the display routines send as
    // answers arrive, only when `queries` is set.
    Commands Received(const std::vector<std::string>& letters, bool queries = true) const
    {
        Commands picked;
        for (const std::string& c : sim->ReceivedCommands()) {
            const bool plainQuery = c.size() == 3;
            if ((queries || !plainQuery)
                && std::find(letters.begin(), letters.end(), c.substr(0, 2)) != letters.end())
                picked.push_back(c);
        }
        return picked;
    }

    static std::vector<std::string> LettersOf(const Commands& expected, const std::string& more)
    {
        std::vector<std::string> letters;
        for (const std::string& c : expected)
            letters.push_back(c.substr(0, 2));
        for (std::size_t i = 0; i + 1 < more.size(); i += 2)
            letters.push_back(more.substr(i, 2));
        return letters;
    }

    // Runs the action and checks the commands of the expected letters (and
    // of `more`) that the radio then received.
    void ExpectSent(const std::function<void()>& action, const Commands& expected, const std::string& more,
        const std::string& what)
    {
        const auto letters = LettersOf(expected, more);
        const bool queries = std::any_of(
            expected.begin(), expected.end(), [](const std::string& c) { return c.size() == 3; });
        sim->ClearTranscript();
        action();
        RunUntil([&] { return Received(letters, queries).size() >= expected.size(); });
        HandleAnswersSoFar();
        Commands received = Received(letters, queries);
        // Where the key's own queries are expected, the display routines'
        // queries that the answers set off may follow them.
        if (queries && received.size() > expected.size())
            received.resize(expected.size());
        EXPECT_EQ(received, expected) << what << "\nreceived: " << Join(sim->ReceivedCommands());
    }

    void Click(int id) { panel->Control<QAbstractButton>(id)->click(); }

    // The commands without the keep-alive's pairs of queries, which a key
    // that pumps messages while it waits for answers lets through.
    static Commands WithoutKeepAlive(const Commands& commands)
    {
        Commands kept;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i] == "AI;" && i + 1 < commands.size() && commands[i + 1] == "PS;")
                ++i;
            else
                kept.push_back(commands[i]);
        }
        return kept;
    }

    void ExpectClick(
        int id, const Commands& expected, const std::string& more = "", const std::string& what = "")
    {
        ExpectSent([&] { Click(id); }, expected, more, what.empty() ? std::to_string(id) : what);
    }

    void SetMark(int id, const char* text) { panel->Control<QLabel>(id)->setText(text); }

    // Makes the window active so that presses start holds.
    void Activate()
    {
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(RunUntil([&] { return panel->isActiveWindow(); }));
    }

    // A silent radio takes commands and answers nothing (for less than the
    // keep-alive's three missed ticks).
    void Silent(bool on)
    {
        radiosim::Faults faults;
        faults.silent = on;
        sim->SetFaults(faults);
    }

    UINT sentinel = 0;
};

struct ClickCase {
    Commands stored;
    int id;
    Commands expected;
};

} // namespace

TEST_F(PanelKeysTest, TogglesSendTheOppositeOfTheStoredAnswer)
{
    ConnectAndRead();
    const ClickCase cases[] = {
        {{"AN1;"}, IDC_ANT, {"AN2;"}},
        {{"AN2;"}, IDC_ANT, {"AN1;"}},
        {{"SB0;"}, IDC_SUB, {"SB1;"}},
        {{"SB1;"}, IDC_SUB, {"SB0;"}},
        {{"RT0;"}, IDC_RIT, {"RT1;"}},
        {{"RT1;"}, IDC_RIT, {"RT0;"}},
        {{"XT0;"}, IDC_XIT, {"XT1;"}},
        {{"NT1;"}, IDC_NOTCH, {"NT0;"}},
        {{"NR0;"}, IDC_NR1, {"NR1;"}},
        {{"NR1;"}, IDC_NR1, {"NR0;"}},
        {{"NR2;"}, IDC_NR1, {"NR1;"}},
        {{"NR0;"}, IDC_NR2, {"NR2;"}},
        {{"NR1;"}, IDC_NR2, {"NR2;"}},
        {{"NR2;"}, IDC_NR2, {"NR0;"}},
        {{"BC0;"}, IDC_BEAT_CANCEL, {"BC1;"}},
        {{"BC2;"}, IDC_BEAT_CANCEL, {"BC0;"}},
        {{"BC2;"}, IDC_AUTO, {"BC1;"}},
        {{"BC1;"}, IDC_AUTO, {}},
        {{"BC1;"}, IDC_MANUAL, {"BC2;"}},
        {{"AC100;"}, IDC_AT_TUNE, {"AC111;"}},
        {{"AC011;"}, IDC_AT_TUNE, {"AC000;"}},
        {{"CM0;"}, IDC_PCT, {"CM1;"}},
        {{"CM1;"}, IDC_PCT, {"CM0;"}},
        {{"SC0;"}, IDC_SCAN, {"SC1;"}},
        {{"SC3;"}, IDC_SCAN, {"SC0;"}},
        {{"FR0;", "QR10;"}, IDC_QUICK_MR, {"QR00;"}},
        {{"FR0;", "QR05;"}, IDC_QUICK_MR, {"QR15;"}},
        {{"FR2;", "QR05;"}, IDC_QUICK_MR, {}},
        {{"FR2;"}, IDC_MEMORY_TO_VFO, {"SV;"}},
        {{"FR0;", "QR00;"}, IDC_MEMORY_TO_VFO, {}},
        {{"FR0;", "QR11;"}, IDC_MEMORY_TO_VFO, {"SV;"}},
        {{"RT1;"}, IDC_RIT_CLEAR, {"RC;"}},
        {{"RT0;", "XT0;"}, IDC_RIT_CLEAR, {}},
    };
    for (const ClickCase& c : cases) {
        Store(c.stored);
        ExpectClick(
            c.id, c.expected, "ANSBRTXTNTNRBCACCMSCQRSVRC", c.stored.front() + " " + std::to_string(c.id));
    }
}

TEST_F(PanelKeysTest, CheckBoxesShowTheStoredStateUntilTheAnswer)
{
    ConnectAndRead();
    // The radio stays silent: the box keeps the stored state.
    Silent(true);
    Store({"SB0;", "NR2;", "BC2;"});
    Click(IDC_SUB);
    EXPECT_FALSE(panel->Control<QAbstractButton>(IDC_SUB)->isChecked());
    Click(IDC_NR1);
    EXPECT_FALSE(panel->Control<QAbstractButton>(IDC_NR1)->isChecked());
    EXPECT_TRUE(panel->Control<QAbstractButton>(IDC_NR2)->isChecked());
    panel->Control<QAbstractButton>(IDC_MANUAL)->setChecked(true);
    Click(IDC_AUTO);
    EXPECT_TRUE(panel->Control<QAbstractButton>(IDC_MANUAL)->isChecked());
    Silent(false);
}

// A toggle with no answer known since the link opened sends the query, so
// that the next press can act: the radio never answers these here.
TEST_F(PanelKeysTest, WithNothingKnownAToggleSendsTheQuery)
{
    Start();
    radiosim::Faults faults;
    faults.withheld = {"AN", "OS", "RM", "AC", "SB", "LK"};
    sim->SetFaults(faults);
    ConnectAndWaitForRead();
    Silent(true);
    sim->ClearTranscript();
    const std::pair<int, std::string> cases[]
        = {{IDC_ANT, "AN;"}, {IDC_SHIFT, "OS;"}, {IDC_METER, "RM;"}, {IDC_AT_TUNE, "AC;"}, {IDC_SUB, "SB;"}};
    for (const auto& [id, query] : cases)
        ExpectClick(id, {query});
    panel->m_keys.funcLit = TRUE;
    ExpectClick(IDC_ATT, {"LK;"}, "", "F.LK");
    EXPECT_FALSE(panel->m_keys.funcLit);
    Silent(false);
}

TEST_F(PanelKeysTest, IndicatorKeysSendWhatTheMarkDoesNotShow)
{
    ConnectAndRead();
    struct Case {
        int mark;
        const char* text;
        Commands dc;
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {IDC_MARK_FINE, "", {}, IDC_FINE, {"FS1;"}},
        {IDC_MARK_FINE, "FINE", {}, IDC_FINE, {"FS0;"}},
        {IDC_MARK_NB, "", {}, IDC_NB, {"NB1;"}},
        {IDC_MARK_NB, "NB", {}, IDC_NB, {"NB0;"}},
        {IDC_MAIN_ATT, "ATT", {"DC00;"}, IDC_ATT, {"RA00;"}},
        {IDC_SUB_ATT, "", {"DC01;"}, IDC_ATT, {"RA01;"}},
        {IDC_MAIN_PRE, "", {"DC00;"}, IDC_PRE, {"PA1;"}},
        {IDC_SUB_PRE, "PRE", {"DC01;"}, IDC_PRE, {"PA0;"}},
        {IDC_MARK_TUNER_TX, "", {}, IDC_AT_IN, {"AC010;"}},
        {IDC_MARK_TUNER_TX, "TX", {}, IDC_AT_IN, {"AC000;"}},
    };
    for (const Case& c : cases) {
        SetMark(c.mark, c.text);
        if (!c.dc.empty())
            Store(c.dc);
        ExpectClick(c.id, c.expected);
    }
    Store({"DC00;"});
    panel->m_display.processor = TRUE;
    ExpectClick(IDC_PROC, {"PR0;"});
    panel->m_display.processor = FALSE;
    ExpectClick(IDC_PROC, {"PR1;"});
    panel->m_display.vox = TRUE;
    ExpectClick(IDC_VOX, {"VX0;"});
}

TEST_F(PanelKeysTest, ModeKeysFollowTheirCycles)
{
    ConnectAndRead();
    struct Case {
        const char* mode;
        std::array<UINT, CRadioPanelDlg::kModePairs> pairs; // by ModePair
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {"MD1;", {}, IDC_LSB_USB, {"MD2;"}},
        {"MD2;", {}, IDC_LSB_USB, {"MD1;"}},
        {"MD4;", {1, 0, 0, 0, 0}, IDC_LSB_USB, {"MD2;"}},
        {"MD4;", {0, 0, 0, 0, 0}, IDC_LSB_USB, {"MD1;"}},
        {"MD7;", {0, 0, 0, 1, 1}, IDC_CW_FSK, {"MD9;"}},
        {"MD9;", {0, 1, 0, 1, 1}, IDC_CW_FSK, {"MD7;"}},
        {"MD3;", {0, 0, 0, 0, 0}, IDC_CW_FSK, {"MD6;"}},
        {"MD2;", {0, 1, 0, 0, 0}, IDC_CW_FSK, {"MD6;"}},
        {"MD2;", {0, 0, 0, 1, 0}, IDC_CW_FSK, {"MD7;"}},
        {"MD4;", {}, IDC_FM_AM, {"MD5;"}},
        {"MD5;", {}, IDC_FM_AM, {"MD4;"}},
        {"MD1;", {0, 0, 1, 0, 0}, IDC_FM_AM, {"MD5;"}},
        {"MD1;", {0, 0, 0, 0, 0}, IDC_FM_AM, {"MD4;"}},
    };
    for (const Case& c : cases) {
        std::copy(c.pairs.begin(), c.pairs.end(), panel->m_display.modePair);
        Store({c.mode});
        ExpectClick(c.id, c.expected, "", std::string(c.mode) + " key " + std::to_string(c.id));
    }
    // In memory scroll mode the mode keys do nothing.
    panel->m_bMemScroll = TRUE;
    ExpectClick(IDC_LSB_USB, {}, "MD");
    panel->m_bMemScroll = FALSE;
}

TEST_F(PanelKeysTest, SecondFunctionsRunOnceAndEndFunc)
{
    ConnectAndRead();
    auto* ent = panel->Control<QWidget>(IDC_ENT);
    auto* att = panel->Control<QAbstractButton>(IDC_ATT);
    Click(IDC_FUNC);
    ASSERT_TRUE(panel->m_keys.funcLit);
    EXPECT_EQ(att->text(), "F.LK");
    EXPECT_EQ(panel->Control<QAbstractButton>(IDC_CH2)->text(), "REC 2");
    EXPECT_FALSE(ent->isEnabled());
    Click(IDC_FUNC);
    EXPECT_FALSE(panel->m_keys.funcLit);
    EXPECT_EQ(att->text(), "ATT");
    EXPECT_TRUE(ent->isEnabled());

    struct Case {
        Commands stored;
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {{"LK00;"}, IDC_ATT, {"LK10;"}},
        {{"LK11;"}, IDC_ATT, {"LK01;"}},
        {{"LK21;"}, IDC_ATT, {"LK11;"}},
        {{"LK10;"}, IDC_PRE, {"LK20;"}},
        {{"LK21;"}, IDC_PRE, {"LK01;"}},
        {{"AM0;"}, IDC_LSB_USB, {"AM1;"}},
        {{"AM1;"}, IDC_LSB_USB, {"AM0;"}},
        {{"MD3;"}, IDC_CW_FSK, {"MD7;"}},
        {{"MD9;"}, IDC_CW_FSK, {"MD6;"}},
        {{"MD1;"}, IDC_CW_FSK, {}},
        {{"MD4;", "FW0000;"}, IDC_FM_AM, {"FW0001;"}},
        {{"MD1;", "FW0000;"}, IDC_FM_AM, {}},
        {{"CA0;"}, IDC_DISP, {"CA1;"}},
        {{"LT1;"}, IDC_TF_SET, {"LT0;"}},
        {{"LM0;"}, IDC_CH1, {"LM1;"}},
        {{"LM1;"}, IDC_CH1, {"LM0;"}},
        {{"LM1;"}, IDC_CH3, {"LM3;"}},
        {{"FR0;"}, IDC_CALL, {"CI;"}},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        panel->SetFuncLabels(1);
        ExpectClick(c.id, c.expected, "LKAMMDFWCALTLMPBCIFR", c.stored.front());
        EXPECT_FALSE(panel->m_keys.funcLit) << c.stored.front();
    }
    ExpectClick(IDC_CH2, {"PB2;"}, "LM");
}

TEST_F(PanelKeysTest, MeterShiftToneAndTfSetRules)
{
    ConnectAndRead();
    struct Case {
        Commands stored;
        std::int64_t frequency;
        int id;
        Commands expected;
    };
    constexpr std::int64_t hf = 14195000, vhf = 145000000;
    // A meter reading is the radio's report only: it takes none as a setting.
    for (const char* reading : {"RM10000;", "RM20000;", "RM30000;"})
        radiosim::ExpectRefusal(reading);
    const Case cases[] = {
        {{"PR0;", "RM10000;"}, hf, IDC_METER, {"RM3;"}},
        {{"PR1;", "RM30000;"}, hf, IDC_METER, {"RM2;"}},
        {{"PR0;", "RM30000;"}, hf, IDC_METER, {"RM1;"}},
        {{"PR1;", "RM20000;"}, hf, IDC_METER, {"RM1;"}},
        {{"PR1;", "RM20000;"}, vhf, IDC_METER, {"RM3;"}},
        {{"PR0;", "RM30000;"}, vhf, IDC_METER, {"RM3;"}},
        {{"OS0;"}, 0, IDC_SHIFT, {"OS1;"}},
        {{"OS1;"}, 0, IDC_SHIFT, {"OS2;"}},
        {{"OS2;"}, 0, IDC_SHIFT, {"OS0;", "OS3;"}},
        {{"OS3;"}, 0, IDC_SHIFT, {"OS0;"}},
        {{"MD4;", "TN08;", "TO0;"}, 0, IDC_TONE, {"TO1;"}},
        {{"MD4;", "TN08;", "TO1;"}, 0, IDC_TONE, {"TO0;"}},
        {{"MD4;", "TN39;", "TO0;"}, 0, IDC_TONE, {}},
        {{"MD2;", "TN08;", "TO0;"}, 0, IDC_TONE, {}},
        {{"MD4;", "CT0;"}, 0, IDC_CTCSS, {"CT1;"}},
        {{"MD2;", "CT0;"}, 0, IDC_CTCSS, {}},
        {{"MD4;", "DQ1;"}, 0, IDC_DCS, {"DQ0;"}},
        {{"MD2;", "TS0;"}, 0, IDC_TF_SET, {"TS1;"}},
        {{"MD2;", "TS1;"}, 0, IDC_TF_SET, {"TS0;"}},
        {{"PS1;", "NR0;"}, 0, IDC_SEND, {"TX;"}},
    };
    for (const Case& c : cases) {
        panel->m_nMainFreq = c.frequency;
        Store(c.stored);
        ExpectClick(c.id, c.expected, "RMOSTOCTDQTSTXRX", c.stored.back());
    }
    panel->m_display.onAir[0] = TRUE;
    ExpectClick(IDC_SEND, {"RX;"}, "TX");
    panel->m_display.onAir[0] = FALSE;
}

// METER on a radio that takes the meter without reporting it: after each
// press the caption names the meter the radio is on, and the next press
// moves on from that meter.
TEST_F(PanelKeysTest, MeterCaptionFollowsTheMeterTheRadioIsOn)
{
    static const char* const kCaptions[] = {"", "SWR", "COMP", "ALC"};
    for (int radioIdentity : {18, 19}) {
        SCOPED_TRACE(radioIdentity);
        ConnectToRadioOfIdentity(radioIdentity);
        Commands sets;
        for (int press = 0; press < 3; ++press) {
            sim->ClearTranscript();
            Click(IDC_METER);
            HandleAnswersSoFar();
            const Commands sent = Received({"RM"}, false);
            sets.insert(sets.end(), sent.begin(), sent.end());
            const std::string on = sim->Query("RM;");
            ASSERT_GE(on.size(), 3u);
            const int type = on[2] - '0';
            ASSERT_TRUE(type >= 1 && type <= 3) << on;
            EXPECT_EQ(panel->ControlText(IDC_THIRD_CAPTION).toStdString(), kCaptions[type]) << on;
        }
        ASSERT_EQ(sets.size(), 3u) << Join(sets);
        EXPECT_NE(sets[0], sets[1]) << Join(sets);
        EXPECT_NE(sets[1], sets[2]) << Join(sets);
    }
}

TEST_F(PanelKeysTest, StepKeysWithAndWithoutRitXit)
{
    ConnectAndRead();
    struct Case {
        Commands stored; // RT, XT, DC
        const char* fine;
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {{"RT0;", "XT0;", "DC00;"}, "", IDC_STEP_DOWN, {"RD;"}},
        {{"RT0;", "XT0;", "DC00;"}, "", IDC_STEP_UP_BIG, {"RU;", "RU;", "RU;", "RU;"}},
        {{"RT1;", "XT0;", "DC00;"}, "", IDC_STEP_DOWN, {"RD00010;"}},
        {{"RT1;", "XT0;", "DC00;"}, "", IDC_STEP_DOWN_BIG, {"RD00100;"}},
        {{"RT0;", "XT1;", "DC00;"}, "FINE", IDC_STEP_UP, {"RU00001;"}},
        {{"RT1;", "XT0;", "DC00;"}, "FINE", IDC_STEP_UP_BIG, {"RU00010;"}},
        {{"RT1;", "XT0;", "DC01;"}, "", IDC_STEP_UP, {"RU;"}},
    };
    for (const Case& c : cases) {
        SetMark(IDC_MARK_FINE, c.fine);
        Store(c.stored);
        ExpectClick(c.id, c.expected, "RDRU", c.stored.front() + c.fine);
    }
    // A running scan steps it by one.
    Store({"RT1;", "XT0;", "DC00;"});
    panel->m_display.scan[0] = 1;
    ExpectClick(IDC_STEP_DOWN_BIG, {"RD00001;"});
    panel->m_display.scan[0] = 0;
    // Satellite mode: "<<" with RIT on and FINE shown steps by one.
    SetMark(IDC_MARK_FINE, "FINE");
    panel->m_satellite.on = TRUE;
    ExpectClick(IDC_STEP_DOWN_BIG, {"RD00001;"});
    panel->m_satellite.on = FALSE;
}

TEST_F(PanelKeysTest, HeldKeysRepeatUntilTheRelease)
{
    ConnectAndRead();
    Activate();
    Store({"RT0;", "XT0;", "DC00;", "FR0;"});
    struct Case {
        int id;
        std::string command; // each repeat
        int periodMs;
    };
    const Case cases[] = {
        {IDC_TUNE_UP, "UP01;", 100},
        {IDC_BAND_DOWN, "BD;", 200},
        {IDC_MULTI_UP, "CH0;", 200},
        {IDC_STEP_UP, "RU;", 100},
    };
    for (const Case& c : cases) {
        auto* key = panel->Control<QAbstractButton>(c.id);
        sim->ClearTranscript();
        const std::int64_t pressed = sim->NowMs();
        QTest::mousePress(key, Qt::LeftButton);
        ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), c.command) >= 3; })) << c.command;
        const std::int64_t released = sim->NowMs();
        QTest::mouseRelease(key, Qt::LeftButton);
        // Our query follows whatever the hold sent before the release.
        HandleAnswersSoFar();
        for (unsigned timer : kReleaseKilledTimers)
            EXPECT_FALSE(panel->IsTimerRunning(timer)) << c.command << ": the release ends the hold";
        std::vector<std::int64_t> times;
        bool afterRelease = false;
        for (const radiosim::ReceivedItem& item : sim->Transcript()) {
            afterRelease = afterRelease || item.text == kMarkerQuery;
            if (item.text == c.command) {
                EXPECT_FALSE(afterRelease) << c.command << ": nothing more after the release";
                times.push_back(item.timeMs);
            }
        }
        EXPECT_GE(times.front() - pressed, 280) << c.command << ": the first repeat after 300 ms";
        const auto held = static_cast<int>(released - pressed);
        EXPECT_LE(static_cast<int>(times.size()), held / c.periodMs + 2) << c.command;
        if (c.id == IDC_STEP_UP)
            continue;
        // A short press leaves the step to the click alone.
        sim->ClearTranscript();
        QTest::mouseClick(key, Qt::LeftButton);
        HandleAnswersSoFar();
        for (unsigned timer : kReleaseKilledTimers)
            EXPECT_FALSE(panel->IsTimerRunning(timer)) << c.command << ": no hold after a click";
        const Commands received = sim->ReceivedCommands();
        EXPECT_EQ(std::count(received.begin(), received.end(), c.command), 1) << c.command;
    }
}

TEST_F(PanelKeysTest, TfSetHeldTogglesTheAscCheck)
{
    ConnectAndRead();
    Activate();
    Store({"DC00;", "AR010;", "MD4;", "OS1;", "TS0;"});
    ASSERT_TRUE(RunUntil([&] { return panel->m_display.shift[0] == 1; }));
    // The queries these answers set off are not the key's.
    HandleAnswersSoFar();
    auto* key = panel->Control<QAbstractButton>(IDC_TF_SET);
    ExpectSent(
        [&] {
            QTest::mousePress(key, Qt::LeftButton);
            ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "AR000;") > 0; }));
            QTest::mouseRelease(key, Qt::LeftButton);
        },
        {"AR000;"}, "TS", "held TF-SET");
    // A short press in FM with a shift sets TF-SET; the hold did not.
    ExpectSent([&] { QTest::mouseClick(key, Qt::LeftButton); }, {"TS1;"}, "AR", "short TF-SET");
}

TEST_F(PanelKeysTest, BarsSetGainsAndSquelchAtTheEndOfTheScroll)
{
    ConnectAndRead();
    Activate();
    using Input = std::function<void(QScrollBar*)>;
    const auto key = [](Qt::Key k) { return Input([k](QScrollBar* bar) { QTest::keyClick(bar, k); }); };
    const auto arrow = [](QStyle::SubControl part) {
        return Input([part](QScrollBar* bar) {
            QTest::mouseClick(
                bar, Qt::LeftButton, {}, testing_env::SliderPart(bar, QStyle::CC_ScrollBar, part).center());
        });
    };
    // A choice in the bar's right-click menu, made where the thumb is.
    const auto menu = [](const char* item) {
        return Input([item](QScrollBar* bar) {
            const QPoint thumb
                = testing_env::SliderPart(bar, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
            ASSERT_TRUE(testing_env::ChooseFromContextMenu(bar, thumb, QString::fromLatin1(item))) << item;
        });
    };
    struct Case {
        int id;
        int start;
        Input input;
        Commands expected; // at once, then at the release, each set followed by
                           // the link's own confirming query
        int position;
    };
    const Case cases[] = {
        {IDC_BAR_AF_MAIN, 100, arrow(QStyle::SC_ScrollBarAddLine), {"AG0101;", "AG0;", "AG0101;", "AG0;"},
            101},
        {IDC_BAR_AF_SUB, 100, arrow(QStyle::SC_ScrollBarSubLine), {"AG1099;", "AG1;", "AG1099;", "AG1;"}, 99},
        // A line step by key (Up moves right) ends at the key's release as well.
        {IDC_BAR_RF_GAIN, 100, key(Qt::Key_Up), {"RG101;", "RG;", "RG101;", "RG;"}, 101},
        {IDC_BAR_SQL_MAIN, 10, key(Qt::Key_PageDown), {"SQ0005;", "SQ0;"}, 5},
        {IDC_BAR_SQL_SUB, 3, key(Qt::Key_PageDown), {"SQ1000;", "SQ1;"}, 0},
        {IDC_BAR_RF_GAIN, 253, key(Qt::Key_PageUp), {"RG255;", "RG;"}, 255},
        {IDC_BAR_BEAT_CANCEL, 60, key(Qt::Key_PageUp), {"BP063;", "BP;"}, 63},
        // Below the bar's end the line step is refused; the end sends 0.
        {IDC_BAR_AF_MAIN, 0, key(Qt::Key_Down), {"AG0000;", "AG0;"}, 0},
        // The menu's choices end as the user's moves do.
        {IDC_BAR_RF_GAIN, 100, menu("Right edge"), {"RG255;", "RG;"}, 255},
        {IDC_BAR_AF_MAIN, 100, menu("Left edge"), {"AG0000;", "AG0;"}, 0},
        {IDC_BAR_SQL_MAIN, 10, menu("Page left"), {"SQ0005;", "SQ0;"}, 5},
        {IDC_BAR_BEAT_CANCEL, 60, menu("Page right"), {"BP063;", "BP;"}, 63},
        {IDC_BAR_AF_SUB, 100, menu("Scroll left"), {"AG1099;", "AG1;", "AG1099;", "AG1;"}, 99},
    };
    for (const Case& c : cases) {
        auto* bar = panel->Control<QScrollBar>(c.id);
        bar->setValue(c.start);
        bar->setFocus();
        ExpectSent([&] { c.input(bar); }, c.expected, "AGSQRGBP", std::to_string(c.id));
        EXPECT_EQ(bar->value(), c.position) << c.id;
    }
    // A move the program makes sends nothing.
    auto* gain = panel->Control<QScrollBar>(IDC_BAR_RF_GAIN);
    ExpectSent(
        [&] { gain->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, {}, "RG", "program's move");
    // The step bar steps the RIT/XIT offset by one.
    auto* stepBar = panel->Control<QScrollBar>(IDC_BAR_STEP);
    stepBar->show();
    stepBar->setValue(5);
    stepBar->setFocus();
    ExpectSent([&] { QTest::keyClick(stepBar, Qt::Key_Down); }, {"RD00001;"}, "RU", "step");
    EXPECT_EQ(stepBar->value(), 4);
}

TEST_F(PanelKeysTest, RitBarReleasedAcrossZeroClearsFirst)
{
    ConnectAndRead();
    Store({"RT1;", "DC00;"});
    SetMark(IDC_MARK_FINE, "");
    auto* bar = panel->Control<QScrollBar>(IDC_BAR_RIT);
    panel->m_nRitOffset = -300;
    bar->setValue(1234);
    ExpectSent(
        [&] {
            panel->OnHScroll(platform::SB_THUMBPOSITION, 1234, bar);
            panel->OnHScroll(platform::SB_ENDSCROLL, 1234, bar);
        },
        {"RC;", "RU01230;"}, "RD", "across zero");
    // Line steps move the chosen offset by 10 without FINE, by 1 with it.
    panel->m_nRitOffset = 1230;
    panel->m_nRitBarPos = 1230;
    Activate();
    bar->show();
    bar->setFocus();
    ExpectSent([&] { QTest::keyClick(bar, Qt::Key_Up); }, {"RU00010;"}, "RDRC", "line right");
    EXPECT_EQ(panel->m_nRitBarPos, 1240);
}

TEST_F(PanelKeysTest, VfoKeysFromEachVfoAndSplitState)
{
    ConnectAndRead();
    struct Case {
        Commands stored; // DC, FR, FT
        BOOL split;
        UINT menu006;
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {{"DC00;", "FR0;", "FT1;"}, TRUE, 0, IDC_A_SLASH_B, {"FR1;", "FT0;"}},
        {{"DC00;", "FR1;", "FT1;"}, FALSE, 0, IDC_A_SLASH_B, {"FR0;"}},
        {{"DC00;", "FR2;", "FT2;"}, FALSE, 0, IDC_A_SLASH_B, {}},
        {{"DC01;", "FR0;", "FT0;"}, FALSE, 0, IDC_A_SLASH_B, {}},
        {{"DC00;", "FR0;", "FT0;"}, FALSE, 0, IDC_SPLIT, {"FT1;"}},
        {{"DC00;", "FR1;", "FT1;"}, FALSE, 0, IDC_SPLIT, {"FT0;"}},
        {{"DC00;", "FR2;", "FT2;"}, FALSE, 0, IDC_SPLIT, {"FT0;"}},
        {{"DC00;", "FR0;", "FT1;"}, TRUE, 0, IDC_SPLIT, {"FT0;"}},
        {{"DC00;", "FR1;", "FT0;"}, TRUE, 0, IDC_SPLIT, {"FT1;"}},
        {{"DC00;", "FR1;", "FT2;"}, TRUE, 1, IDC_SPLIT, {"FT1;"}},
        {{"DC00;", "FR2;", "FT0;"}, TRUE, 1, IDC_SPLIT, {"FT1;"}},
        {{"DC00;", "FR2;", "FT2;"}, TRUE, 1, IDC_SPLIT, {"FT0;"}},
        {{"DC01;", "FR0;", "FT0;"}, FALSE, 0, IDC_SPLIT, {}},
    };
    for (const Case& c : cases) {
        panel->m_bSplit = c.split;
        panel->m_display.menu006 = c.menu006;
        Store(c.stored);
        ExpectClick(c.id, c.expected, "FRFT", c.stored[1] + c.stored[2] + std::to_string(c.id));
    }
    // Memory transmit the radio does not take: back to the receive VFO.
    panel->m_bSplit = TRUE;
    panel->m_display.menu006 = 1;
    Silent(true);
    Store({"DC00;", "FR0;", "FT1;"});
    ExpectClick(IDC_SPLIT, {"FT2;", "FT0;"}, "FR", "memory transmit refused");
    Silent(false);
}

TEST_F(PanelKeysTest, CallAndVfoMemoryGoAndComeBack)
{
    ConnectAndRead();
    struct Case {
        Commands stored; // DC, FR
        std::array<UINT, 2> rxVfo; // main, sub as the displays keep them
        std::array<UINT, 3> lastAB;
        std::array<UINT, 3> lastNoCall;
        int id;
        Commands expected;
    };
    const Case cases[] = {
        {{"DC00;", "FR0;"}, {0, 0}, {}, {}, IDC_CALL, {"FR3;"}},
        {{"DC00;", "FR3;"}, {3, 0}, {}, {1, 0, 0}, IDC_CALL, {"FR1;", "FT0;"}},
        {{"DC00;", "FR3;"}, {3, 0}, {}, {1, 0, 1}, IDC_CALL, {"FR1;"}},
        {{"DC01;", "FR3;"}, {0, 3}, {}, {0, 2, 0}, IDC_CALL, {"FR2;"}},
        {{"DC00;", "FR0;"}, {0, 0}, {}, {}, IDC_VFO_M, {"FR2;"}},
        {{"DC01;", "FR2;"}, {0, 2}, {1, 0, 1}, {}, IDC_VFO_M, {"FR0;"}}, // the sub receiver's own code
        {{"DC00;", "FR2;"}, {2, 0}, {1, 0, 0}, {}, IDC_VFO_M, {"FR1;", "FT0;", "MD;", "IF;"}},
        {{"DC00;", "FR3;"}, {3, 0}, {1, 0, 0}, {2, 0, 2}, IDC_VFO_M, {"FR2;", "MD;", "IF;"}},
    };
    for (const Case& c : cases) {
        std::copy(c.rxVfo.begin(), c.rxVfo.end(), panel->m_display.rxVfo);
        std::copy(c.lastAB.begin(), c.lastAB.end(), panel->m_display.lastVfoAB);
        std::copy(c.lastNoCall.begin(), c.lastNoCall.end(), panel->m_display.lastVfoNoCall);
        Store(c.stored);
        ExpectClick(c.id, c.expected, "FRFTMDIF", c.stored[0] + c.stored[1] + std::to_string(c.id));
    }
    // A remembered code out of range is repaired to VFO A.
    const UINT outOfRange[3] = {7, 0, 0};
    std::copy(std::begin(outOfRange), std::end(outOfRange), panel->m_display.lastVfoNoCall);
    Store({"DC00;", "FR3;"});
    ExpectClick(IDC_CALL, {"FR0;"}, "FT");
    EXPECT_EQ(panel->m_display.lastVfoNoCall[0], 0u);
    // CALL and VFO / M wait while keypad entry is active.
    panel->m_keypad.on = TRUE;
    ExpectClick(IDC_CALL, {}, "FRFT");
    ExpectClick(IDC_VFO_M, {}, "FRFT");
    panel->m_keypad.on = FALSE;
}

TEST_F(PanelKeysTest, AEqualsBCopiesTheReceivingVfo)
{
    ConnectAndRead();
    sim->SetFrequency('A', 7050000);
    sim->SetFrequency('B', 14200000);
    sim->Operate("MD3;");
    Store({"DC00;", "FR0;", "FT0;", "MD3;", "FA00007050000;", "FB00014200000;"});
    ExpectClick(IDC_A_EQUALS_B, {"FR1;", "FB00007050000;", "MD3;", "FR0;"}, "FTFA");
    EXPECT_EQ(sim->Frequency('B'), 7050000);
    EXPECT_FALSE(panel->IsBusy());
    // Not on the sub control band, in satellite mode or during a main scan.
    Store({"DC01;"});
    ExpectClick(IDC_A_EQUALS_B, {}, "FRFTFAFBMD", "sub");
    Store({"DC00;"});
    panel->m_display.scan[0] = 1;
    ExpectClick(IDC_A_EQUALS_B, {}, "FRFTFAFBMD", "scan");
    panel->m_display.scan[0] = 0;
    panel->m_satellite.on = TRUE;
    ExpectClick(IDC_A_EQUALS_B, {}, "FRFTFAFBMD", "satellite");
    panel->m_satellite.on = FALSE;
}

TEST_F(PanelKeysTest, OwnerDrawnKeyDoubleClickActsOnce)
{
    ConnectAndRead();
    SetMark(IDC_MARK_FINE, "");
    // As the window system delivers a double click: press, release, press,
    // the double-click notice, release, 10 ms apart.
    quint64 time = 1000000;
    const auto send = [&time](QWidget* key, QEvent::Type type) {
        const QPointF at = QRectF(key->rect()).center();
        const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, key->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(time);
        if (type != QEvent::MouseButtonPress)
            time += 10;
        QApplication::sendEvent(key, &event);
    };
    const auto doubleClick = [&](QWidget* key) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                 QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            send(key, type);
        time += 1000;
    };
    ExpectSent([&] { doubleClick(panel->Control<QWidget>(IDC_FINE)); }, {"FS1;"}, "", "owner-drawn key");
    // A push button takes the second press as a second click.
    Store({"RT1;"});
    ExpectSent(
        [&] { doubleClick(panel->Control<QWidget>(IDC_RIT_CLEAR)); }, {"RC;", "RC;"}, "", "push button");
}

TEST_F(PanelKeysTest, ToneHeldInFmSendsTheBurstUntilTheRelease)
{
    ConnectAndRead();
    Activate();
    Store({"MD4;", "TN39;"});
    auto* key = panel->Control<QAbstractButton>(IDC_TONE);
    sim->ClearTranscript();
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_TRUE(RunUntil([&] { return sim->WaitForCommand("TO2;", 0); }));
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_TRUE(RunUntil([&] { return sim->WaitForCommand("TO3;", 0); }));
    const Commands sent = sim->ReceivedCommands();
    EXPECT_LT(std::find(sent.begin(), sent.end(), "TO2;"), std::find(sent.begin(), sent.end(), "TO3;"));
}

// The menu bar's items, run as the menu runs them.
TEST_F(PanelKeysTest, MenuCommandsSendTheirCommands)
{
    ConnectAndRead();
    ASSERT_TRUE(panel->IsPowerOn());
    const ClickCase cases[] = {
        {{}, ID_RADIO_METER_COMP, {"RM2;"}},
        {{}, ID_RADIO_METER_SWR, {"RM1;"}},
        {{}, ID_RADIO_METER_ALC, {"RM3;"}},
        {{}, ID_RADIO_PLAY_CH_2, {"PB2;"}},
        {{"LK00;"}, ID_RADIO_LOCK_F_LOCK, {"LK10;"}},
        {{"LK21;"}, ID_RADIO_LOCK_A_LOCK, {"LK01;"}},
        {{"LM1;"}, ID_RADIO_REC_CH_3, {"LM3;"}},
        {{"LM2;"}, ID_RADIO_REC_CH_2, {"LM0;"}},
        {{}, ID_MODE_LSB, {"MD1;"}},
        {{}, ID_MODE_USB, {"MD2;"}},
        {{}, ID_MODE_FM, {"MD4;"}},
        {{}, ID_MODE_AM, {"MD5;"}},
        {{"MD7;"}, ID_MODE_REVERSE, {"MD3;"}},
        {{"MD2;"}, ID_MODE_REVERSE, {}},
        {{"AM0;"}, ID_MODE_AUTO_MODE, {"AM1;"}},
        {{"CA1;"}, ID_TX_RX_CW_FUNCTION_CW_AUTO_TUNE, {"CA0;"}},
        {{"LT0;"}, ID_TX_RX_FM_FUNCTION_ALT, {"LT1;"}},
        {{"MD4;", "CT0;"}, ID_TX_RX_FM_FUNCTION_CTCSS, {"CT1;"}},
        {{"MD2;", "CT0;"}, ID_TX_RX_FM_FUNCTION_CTCSS, {}},
        {{"MD4;", "DQ1;"}, ID_TX_RX_FM_FUNCTION_DCS, {"DQ0;"}},
        {{}, ID_TX_RX_FM_FUNCTION_SHIFT_SIMPLEX, {"OS0;"}},
        {{}, ID_TX_RX_FM_FUNCTION_SHIFT_PLUS, {"OS1;"}},
        {{}, ID_TX_RX_FM_FUNCTION_SHIFT_MINUS, {"OS2;"}},
        {{}, ID_TX_RX_FM_FUNCTION_SHIFT_EQUALS, {"OS3;"}},
        {{"MD4;"}, ID_TX_RX_FM_FUNCTION_FILTER_NARROW, {"FW0000;"}},
        {{"MD4;"}, ID_TX_RX_FM_FUNCTION_FILTER_WIDE, {"FW0001;"}},
        {{"MD2;"}, ID_TX_RX_FM_FUNCTION_FILTER_NARROW, {}},
        {{"MD4;"}, ID_TX_RX_AM_FUNCTION_FILTER_WIDE, {}},
        {{"MD5;"}, ID_TX_RX_AM_FUNCTION_FILTER_NARROW, {"FW0000;"}},
        {{}, ID_TX_RX_FUNCTION_CALL_IN, {"CI;"}},
        {{"SB0;"}, ID_TX_RX_SUB_BAND, {"SB1;"}},
        {{"SB1;"}, ID_TX_RX_SUB_BAND, {"SB0;"}},
        {{}, ID_SCAN_MHZ_SCAN, {"SC2;"}},
        {{}, ID_SCAN_TONE_SCAN, {"SC4;"}},
        {{}, ID_SCAN_CTCSS_SCAN, {"SC5;"}},
        {{}, ID_SCAN_DCS_SCAN, {"SC6;"}},
        {{}, ID_SCAN_SCAN_SPEED_UP, {"RD00001;"}},
        {{}, ID_SCAN_SCAN_SPEED_DOWN, {"RU00001;"}},
        {{}, ID_DSP_BEAT_CANCEL_AUTO, {"BC1;"}},
        {{}, ID_DSP_BEAT_CANCEL_MANUAL, {"BC2;"}},
        {{}, ID_DSP_BEAT_CANCEL_OFF, {"BC0;"}},
        {{}, ID_DSP_NR1, {"NR1;"}},
        {{}, ID_DSP_NR2, {"NR2;"}},
        {{}, ID_DSP_NR_OFF, {"NR0;"}},
        {{"NT0;"}, ID_DSP_AUTO_NOTCH, {"NT1;"}},
        {{"RT1;"}, ID_TX_RX_FUNCTION_RIT, {"RT0;"}},
        {{"XT0;"}, ID_TX_RX_FUNCTION_XIT, {"XT1;"}},
        {{"RT1;"}, ID_TX_RX_FUNCTION_RIT_FREQ_CLEAR, {"RC;"}},
        {{"RT0;", "XT0;"}, ID_TX_RX_FUNCTION_RIT_FREQ_CLEAR, {}},
        {{"FR0;", "FT0;"}, ID_TX_RX_FUNCTION_A_B, {"FR1;"}},
        {{"FR0;"}, ID_TX_RX_FUNCTION_CALL, {"FR3;"}},
    };
    for (const ClickCase& c : cases) {
        // A command that sends nothing is checked on the letters it would send.
        std::string letters;
        for (const std::string& answer : c.stored)
            letters += answer.substr(0, 2);
        if (c.id == ID_TX_RX_FUNCTION_RIT_FREQ_CLEAR)
            letters += "RC";
        if (!c.stored.empty())
            Store(c.stored);
        ExpectSent([&] { panel->OnMenuCommand(c.id); }, c.expected, letters, std::to_string(c.id));
    }
}

// The mode commands decide from the control band's own mode. Here the last MD
// answer on the line is the sub band's FM, and the radio holds back its
// answer to the main band's MD query: the main band stays in USB for them.
TEST_F(PanelKeysTest, ModeCommandsActOnTheControlBandsMode)
{
    ConnectAndRead();
    Store({"MD2;"});
    Store({"DC01;", "MD4;"});
    radiosim::Faults held;
    held.withheld = {"MD"};
    sim->SetFaults(held);
    Store({"DC00;"});
    ASSERT_EQ(panel->GetMode(), kModeUsb);
    const ClickCase cases[] = {
        {{}, ID_TX_RX_FM_FUNCTION_FILTER_NARROW, {}},
        {{}, ID_TX_RX_FM_FUNCTION_FILTER_WIDE, {}},
        {{}, ID_MODE_REVERSE, {}},
    };
    for (const ClickCase& c : cases)
        ExpectSent([&] { panel->OnMenuCommand(c.id); }, c.expected, "FWMD", std::to_string(c.id));
}

// Every menu item that works a panel key sends what a click on the key
// sends and leaves the same side windows open. Both runs start from the same
// state: the stored answers (and what `prepare` does) set it, and `undo` puts
// back what they do not cover. A window's reads as it opens are part of what
// the key sends.
TEST_F(PanelKeysTest, MenuKeyItemsSendWhatTheirKeysSend)
{
    ConnectAndRead();
    ASSERT_TRUE(panel->IsPowerOn());
    const auto leaveMemoryScroll = [&] {
        for (int press = 0; press < 3 && panel->m_bMemScroll; ++press) {
            Click(IDC_CLR);
            HandleAnswersSoFar();
        }
        ASSERT_FALSE(panel->m_bMemScroll);
    };
    // Keypad entry with "14." typed: the entry's end writes 14 MHz.
    const auto typeFrequency = [&] {
        Click(IDC_ENT);
        for (Qt::Key key : {Qt::Key_1, Qt::Key_4, Qt::Key_Period})
            QTest::keyClick(panel.get(), key);
        ASSERT_TRUE(panel->m_keypad.on);
    };
    const auto satelliteOff = [&] { Store({"SA0000000;"}); };
    const auto closeWindows = [&] { panel->DestroySideWindows(); };
    const auto enterMemoryScroll = [&] {
        Click(IDC_MEMORY_IN);
        ASSERT_TRUE(RunUntil([&] { return panel->m_bMemScroll && !panel->IsBusy(); }));
    };
    // The radio switched on again and the panel's full read that follows.
    const auto powerBackOn = [&] {
        sim->Operate("PS1;");
        ASSERT_TRUE(
            RunUntil([&] { return panel->IsPowerOn() && panel->m_bRefreshDone && !panel->IsBusy(); }, 20000));
        HandleAnswersSoFar();
    };
    const Commands vfoA = {"FR0;", "FT0;", "FA00014195000;"};
    const Commands bothVfos = {"DC00;", "FR0;", "FT0;", "FA00014195000;", "FB00007050000;", "MD2;"};
    const Commands satellite = {"SA1000100;"};
    struct MenuKey {
        int menu;
        int key;
        Commands stored;
        std::function<void()> prepare = {};
        std::function<void()> undo = {};
    };
    const MenuKey cases[] = {
        {ID_RADIO_ANTENNA_ANT_NO, IDC_ANT, {"AN1;"}},
        {ID_RADIO_ANTENNA_TUNER_AT_IN, IDC_AT_IN, {"AC000;"}},
        {ID_RADIO_ANTENNA_TUNER_AT_TUNE, IDC_AT_TUNE, {"AC100;"}},
        {ID_RADIO_M_S, IDC_MS, {"DC00;"}},
        {ID_RADIO_CONTROL_BAND, IDC_CTRL, {"DC00;"}},
        {ID_TX_RX_SATELLITE_CONTROL_BAND, IDC_CTRL, {"DC00;"}},
        {ID_RADIO_VOX, IDC_VOX, {"VX0;"}},
        {ID_VFO_TUNE_UP, IDC_TUNE_UP, vfoA},
        {ID_VFO_TUNE_DOWN, IDC_TUNE_DOWN, vfoA},
        {ID_VFO_BAND_UP, IDC_BAND_UP, vfoA},
        {ID_VFO_BAND_DOWN, IDC_BAND_DOWN, vfoA},
        {ID_VFO_CLICK_ENC_UP, IDC_MULTI_UP, vfoA},
        {ID_VFO_CLICK_ENC_DOWN, IDC_MULTI_DOWN, vfoA},
        {ID_MEMORY_M_CH_UP, IDC_MULTI_UP, vfoA},
        {ID_MEMORY_M_CH_DOWN, IDC_MULTI_DOWN, vfoA},
        {ID_VFO_FINE, IDC_FINE, {"FS0;"}},
        // On the main band: the sub receiver has no 14 MHz.
        {ID_VFO_ENTRY, IDC_ENT, {"DC00;", "FR0;", "FT0;", "FA00014195000;"}, typeFrequency},
        {ID_TX_RX_FUNCTION_TF_SET, IDC_TF_SET, {"MD2;", "TS0;"}},
        {ID_TX_RX_FM_FUNCTION_REVERSE, IDC_TF_SET, {"MD2;", "TS0;"}},
        {ID_TX_RX_FUNCTION_RIT, IDC_RIT, {"RT0;"}},
        {ID_TX_RX_FUNCTION_XIT, IDC_XIT, {"XT0;"}},
        {ID_DSP_AUTO_NOTCH, IDC_NOTCH, {"NT0;"}},
        {ID_TX_RX_PCT, IDC_PCT, {"CM0;"}},
        {ID_MEMORY_M_IN, IDC_MEMORY_IN, vfoA, {}, leaveMemoryScroll},
        {ID_MEMORY_M_TO_VFO, IDC_MEMORY_TO_VFO, {"FR2;", "FT2;"}, {}, [&] { Store(vfoA); }},
        {ID_MEMORY_Q_M_IN, IDC_QUICK_MIN, vfoA},
        {ID_MEMORY_Q_MR, IDC_QUICK_MR, {"QR00;"}},
        {ID_SCAN_SCAN, IDC_SCAN, {"SC1;"}, {}, [&] { Store({"SC0;"}); }},
        {ID_TX_RX_SATELLITE_TRACE, IDC_SAT_TRACE, satellite,
            [&] { ASSERT_TRUE(RunUntil([&] { return panel->m_satellite.on && !panel->IsBusy(); })); }},
        {ID_TX_RX_SATELLITE_REV, IDC_SAT_REV, satellite, {}, satelliteOff},
        {ID_TX_RX_SATELLITE_SATELLITE, IDC_SATELLITE, {"FR0;", "FT0;", "SA0000000;"}, {}, satelliteOff},
        {ID_TX_RX_FUNCTION_SPLIT, IDC_SPLIT, bothVfos},
        {ID_TX_RX_FUNCTION_A_EQUALS_B, IDC_A_EQUALS_B, bothVfos},
        {ID_RADIO_POWER_SWITCH, IDC_POWER, {"PS1;"}, {}, powerBackOn},
        {ID_RADIO_MULTI, IDC_MULTI, {}, {}, closeWindows},
        {ID_RADIO_MENU, IDC_MENU, {"CM0;"}, {}, closeWindows},
        {ID_SCAN_VISUAL_SCAN, IDC_VISUAL_SCAN, {"CM0;", "EX01500000;"}, {}, closeWindows},
        {ID_MEMORY_M_NAME, IDC_DISP, {"QR00;", "FR0;", "FT0;", "FA00014195000;"}, enterMemoryScroll,
            [&] {
                closeWindows();
                leaveMemoryScroll();
            }},
    };
    struct Outcome {
        Commands sent;
        std::vector<std::string> windows;
    };
    // The classes of the side windows open.
    const auto openWindows = [] {
        std::vector<std::string> classes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (const auto* window = dynamic_cast<platform::CSideWindow*>(widget);
                window && window->isVisible())
                classes.push_back(typeid(*window).name());
        std::sort(classes.begin(), classes.end());
        return classes;
    };
    for (const MenuKey& c : cases) {
        const auto run = [&](const std::function<void()>& act) {
            if (!c.stored.empty())
                Store(c.stored);
            if (c.prepare)
                c.prepare();
            HandleAnswersSoFar();
            EXPECT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
            sim->ClearTranscript();
            // What the item or key puts on the line, told from what the
            // answers and the keep-alive set off later by a marker behind it.
            act();
            panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
            HandleAnswersSoFar();
            const Commands all = sim->ReceivedCommands();
            const Outcome outcome{
                WithoutKeepAlive({all.begin(), std::find(all.begin(), all.end(), kMarkerQuery)}),
                openWindows()};
            if (c.undo)
                c.undo();
            return outcome;
        };
        const Outcome byMenu = run([&] { panel->OnMenuCommand(c.menu); });
        const Outcome byKey = run([&] { Click(c.key); });
        EXPECT_FALSE(byKey.sent.empty() && byKey.windows.empty()) << "menu " << c.menu << ", key " << c.key;
        EXPECT_EQ(byMenu.sent, byKey.sent) << "menu " << c.menu << ", key " << c.key;
        EXPECT_EQ(byMenu.windows, byKey.windows) << "menu " << c.menu << ", key " << c.key;
    }
}

// The keying window opened from the menu keys a text with the keyer answers
// the panel hands it, one piece per answer that the keyer has room.
TEST_F(PanelKeysTest, KeyingWindowKeysThroughTheAnswersThePanelForwards)
{
    ConnectAndRead();
    panel->OnMenuCommand(ID_TX_RX_KEYING);
    CKeyingDlg* keying = testing_env::FindTopLevel<CKeyingDlg>();
    ASSERT_NE(keying, nullptr);
    HandleAnswersSoFar();
    sim->ClearTranscript();
    keying->Item<QPlainTextEdit>(IDC_KEY_WORDS)->setPlainText("CQ\nK");
    keying->Item<QAbstractButton>(IDC_KEY_SEND)->click();
    const auto ky = [this] { return Only(sim->ReceivedCommands(), {"KY"}); };
    ASSERT_TRUE(RunUntil([&] { return ky().size() == 6; }));
    HandleAnswersSoFar();
    const std::string blanks(23, ' ');
    EXPECT_EQ(ky(),
        (Commands{"KY;", "KY CQ" + blanks.substr(1) + ";", "KY;", "KY;", "KY K" + blanks + ";", "KY;"}));
    EXPECT_TRUE(keying->GetDlgItem(IDC_KEY_MEM1)->isEnabled());
    MorvelDestroy();
}

TEST_F(PanelKeysTest, MenuCwAndFskFollowTheLastUsedMode)
{
    ConnectAndRead();
    for (UINT reversed : {0u, 1u}) {
        panel->m_display.modePair[CRadioPanelDlg::kPairCwCwr] = reversed;
        panel->m_display.modePair[CRadioPanelDlg::kPairFskFskr] = reversed;
        ExpectSent([&] { panel->OnMenuCommand(ID_MODE_CW); }, {reversed ? "MD7;" : "MD3;"}, "", "CW");
        ExpectSent([&] { panel->OnMenuCommand(ID_MODE_FSK); }, {reversed ? "MD9;" : "MD6;"}, "", "FSK");
    }
}

TEST_F(PanelKeysTest, MenuNbSendsEvenWhileDigitsAreEntered)
{
    ConnectAndRead();
    panel->SetKeypadMode(1);
    ASSERT_TRUE(panel->m_keypad.on);
    SetMark(IDC_MARK_NB, "");
    ExpectSent([&] { panel->OnMenuCommand(ID_RADIO_NB); }, {"NB1;"}, "", "NB in keypad entry");
    panel->SetKeypadMode(0);
}

TEST_F(PanelKeysTest, NoMenuCommandRunsWhileBusy)
{
    ConnectAndRead();
    panel->SetBusy(1);
    ExpectSent([&] { panel->OnMenuCommand(ID_RADIO_METER_SWR); }, {}, "RM", "busy");
    panel->SetBusy(0);
    ExpectSent([&] { panel->OnMenuCommand(ID_RADIO_METER_SWR); }, {"RM1;"}, "", "not busy");
}

// The menu switches the RX monitor on, the key is then pressed and released:
// the squelch and tones saved first come back.
TEST_F(PanelKeysTest, MonitorOnFromMenuThenKeyKeepsTheFirstSavedValues)
{
    ConnectAndRead();
    Store({"SQ0050;", "CT1;", "DQ0;"});
    // The squelch settings, without the squelch queries the answers set off.
    const auto settings = [&] {
        Commands kept;
        for (const std::string& c : Received({"SQ", "CT", "DQ"}, false))
            if (c.rfind("SQ", 0) != 0 || c.size() > 4)
                kept.push_back(c);
        return kept;
    };
    const auto expectSent = [&](const std::function<void()>& action, const Commands& expected, const char* what) {
        sim->ClearTranscript();
        action();
        RunUntil([&] { return settings().size() >= expected.size(); });
        HandleAnswersSoFar();
        EXPECT_EQ(settings(), expected) << what;
    };
    expectSent([&] { panel->OnMenuCommand(ID_TX_RX_FUNCTION_RX_MONI); }, {"SQ0000;", "CT0;", "DQ0;"}, "menu on");
    Store({"SQ0000;", "CT0;", "DQ0;"});
    expectSent([&] { panel->RxMonitor(1); }, {"SQ0000;", "CT0;", "DQ0;"}, "key pressed");
    expectSent([&] { panel->RxMonitor(0); }, {"SQ0050;", "CT1;", "DQ0;"}, "key released");
    expectSent([&] { panel->RxMonitor(0); }, {}, "off again");
}

TEST_F(PanelKeysTest, MemoryItemsFollowTheReceiveVfo)
{
    ConnectAndRead();
    const auto enabled = [&](int id) {
        for (QAction* action : panel->MenuBar()->findChildren<QAction*>())
            if (action->objectName() == QString::number(id))
                return action->isEnabled();
        ADD_FAILURE() << id;
        return false;
    };
    const int items[] = {ID_MEMORY_M_CH_UP, ID_MEMORY_M_CH_DOWN, ID_MEMORY_CLEAR, ID_MEMORY_LOCKOUT};
    for (const auto& [answer, memoryMode] : {std::pair{"FR2;", true}, std::pair{"FR0;", false}}) {
        Store({answer});
        const bool on = memoryMode;
        for (int id : items)
            EXPECT_TRUE(RunUntil([&] { return enabled(id) == on; })) << answer << " " << id;
    }
}

// The scan group window asks the radio for the groups when it opens; the menu
// opens it only with the power on, the key's second function always. The
// first opening also makes the window, which asks for its band's groups.
TEST_F(PanelKeysTest, ScanGroupOpenersAskForTheGroups)
{
    ConnectAndRead();
    ExpectSent([&] { panel->OnMenuCommand(ID_SCAN_SCAN_GROUP); }, {"SU0;", "SU0;"}, "", "menu");
    panel->SetFuncLabels(1);
    ExpectClick(IDC_SCAN, {"SU0;"}, "SC", "SG.SEL");
    EXPECT_FALSE(panel->m_keys.funcLit);
    panel->m_bPowerOn = FALSE;
    ExpectSent([&] { panel->OnMenuCommand(ID_SCAN_SCAN_GROUP); }, {}, "SU", "power off");
    panel->m_bPowerOn = TRUE;
}

// The Terminal item asks the radio for its TNC; the answer opens TNC mode,
// and closing the terminal hands the line back and reconnects.
TEST_F(PanelKeysTest, TncModeInAndOut)
{
    ConnectAndRead();
    auto* refresh = [&]() -> QAction* {
        for (QAction* action : panel->MenuBar()->findChildren<QAction*>())
            if (action->objectName() == QString::number(ID_REFRESH))
                return action;
        return nullptr;
    }();
    ASSERT_TRUE(refresh);
    sim->ClearTranscript();
    panel->OnMenuCommand(ID_TX_RX_TERMINAL);
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME) == "TNC Mode"; }));
    EXPECT_FALSE(refresh->isEnabled());
    // The link starts a TC on a fresh line.
    EXPECT_EQ(sim->ReceivedBytes(), "\rTC 0;");

    sim->ClearTranscript();
    panel->OnTerminalClosed(0);
    EXPECT_TRUE(panel->IsLinkOpen());
    EXPECT_TRUE(panel->ControlText(IDC_SUB_NAME).isEmpty());
    EXPECT_TRUE(refresh->isEnabled());
    const std::string out = sim->ReceivedBytes();
    // ETX and CR end the TNC's line; TC 0; leaving direct mode for TC 1;
    // then the reconnect's reads.
    const std::string handBack = "\x03\r\rTC 0;\x03;\rTC 1;";
    EXPECT_EQ(out.substr(0, handBack.size()), handBack) << out;
    EXPECT_NE(out.find("ID;", handBack.size()), std::string::npos) << out;
    // The reconnect's full read answers NB with the radio's own state, so it
    // must be over before the marker answers of the next step can count.
    WaitForReadEnd();
    // A second notice finds TNC mode over and does nothing.
    sim->ClearTranscript();
    panel->OnTerminalClosed(0);
    HandleAnswersSoFar();
    EXPECT_EQ(sim->ReceivedBytes().find("TC"), std::string::npos);
}

// In TNC mode the terminal window types to the radio's TNC and shows what it
// writes; its Close hands the line back to the radio.
TEST_F(PanelKeysTest, TerminalTalksToTheTncAndItsCloseLeavesTncMode)
{
    ConnectAndRead();
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_EQ(terminal->windowTitle(), "Terminal  -TNC Mode-");

    sim->ClearTranscript();
    terminal->Item<QLineEdit>(IDC_TRM_TX)->setText("mycall");
    terminal->Item<QAbstractButton>(IDC_TRM_SEND)->click();
    ASSERT_TRUE(RunUntil([&] { return sim->ReceivedBytes() == "mycall\r"; }));
    sim->SendTncText("*** CONNECTED to W1AW\r\n");
    const auto* log = terminal->Item<QPlainTextEdit>(IDC_TRM_RXLOG);
    ASSERT_TRUE(RunUntil([&] { return log->toPlainText() == "mycall\ncmd:*** CONNECTED to W1AW\n"; }))
        << log->toPlainText().toStdString();

    sim->ClearTranscript();
    terminal->Item<QAbstractButton>(IDCANCEL)->click();
    EXPECT_FALSE(terminal->isVisible());
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME).isEmpty() && !sim->TncMode(); }));
    const std::string handBack = "\x03\r\rTC 0;\x03;\rTC 1;";
    EXPECT_EQ(sim->ReceivedBytes().substr(0, handBack.size()), handBack);
}

// A radio switched off in TNC mode reports its power as a command answer:
// the terminal types nothing more to it (the typed line stays in the box,
// not logged as sent) and closing the terminal writes no setting.
TEST_F(PanelKeysTest, TerminalWritesNothingAfterTheRadioSwitchedOff)
{
    ConnectAndRead();
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    sim->Operate("PS0;");
    ASSERT_TRUE(RunUntil([&] {
        UINT power = 1;
        return LastKnownAnswers().RcvDataPS(&power) == 1 && power == 0;
    }));
    sim->ClearTranscript();
    auto* typed = terminal->Item<QLineEdit>(IDC_TRM_TX);
    typed->setText("mycall");
    terminal->Item<QAbstractButton>(IDC_TRM_SEND)->click();
    EXPECT_EQ(typed->text(), "mycall");
    EXPECT_EQ(terminal->Item<QListWidget>(IDC_TRM_TXLOG)->count(), 0);

    terminal->Item<QAbstractButton>(IDCANCEL)->click();
    // The hand-back, then the reconnect, which an off radio does not answer:
    // both end by closing the link, AI0 the last bytes written.
    ASSERT_TRUE(RunUntil([&] { return !panel->m_tnc.on && !panel->m_tnc.leaving && !panel->IsLinkOpen(); }));
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "AI0;") == 2; }))
        << sim->ReceivedBytes();
    const std::string out = sim->ReceivedBytes();
    EXPECT_EQ(out.find("mycall"), std::string::npos) << out;
    EXPECT_EQ(out.find("LK"), std::string::npos) << out;
}

// The radio leaving TNC mode by itself reports TC 1 as a command answer:
// the terminal shows Normal mode and closes, the panel connects afresh (the
// answer is not terminal text), and the radio's reports reach the panel
// again, the keep-alive asking as before.
TEST_F(PanelKeysTest, RadioLeavingTncModeClosesTheTerminalAndReconnects)
{
    ConnectAndRead();
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    sim->ClearTranscript();
    ASSERT_TRUE(sim->Operate("TC 1;"));
    ASSERT_TRUE(RunUntil([&] { return !terminal->isVisible(); }));
    EXPECT_EQ(terminal->windowTitle(), "Terminal  -Normal Mode-");
    EXPECT_TRUE(panel->ControlText(IDC_SUB_NAME).isEmpty());
    WaitForReadEnd();
    ASSERT_EQ(testing_env::FindTopLevel<CTerminalDlg>(), terminal);
    EXPECT_FALSE(terminal->isVisible());
    // Automatic reporting off and the port closed, then the link's opening
    // ";" and identity query, the connection's own ";", TNC mode off and the
    // identity.
    const Commands reconnect = {"AI0;", ";", "ID;", ";", ";", "TC 1;", "ID;"};
    const Commands from = CommandsFrom("AI0;");
    EXPECT_EQ(FirstOf(from, reconnect.size()), reconnect) << Join(from);

    OperateAndSettle("FA00007010000;");
    EXPECT_EQ(panel->m_nMainFreq, 7010000);
    EXPECT_TRUE(terminal->Item<QPlainTextEdit>(IDC_TRM_RXLOG)->toPlainText().isEmpty());
    sim->ClearTranscript();
    EXPECT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") > 0; }));
}

// Switched off in TNC mode, the radio drops its TNC and reports its power as
// a command answer; switched on again it is back without it. The panel goes
// dark, then connects afresh and reads the radio; the terminal shows Normal
// mode and closes. While the radio is off the program writes nothing.
TEST_F(PanelKeysTest, PowerOffAndOnInTncModeIsFollowedByThePanel)
{
    ConnectAndRead();
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    const auto* meter = panel->Control<QWidget>(IDC_MAIN_METER);
    sim->ClearTranscript();
    ASSERT_TRUE(sim->Operate("PS0;"));
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bPowerOn; }));
    EXPECT_TRUE(meter->isHidden());
    EXPECT_EQ(terminal->windowTitle(), "Terminal  -TNC Mode-");

    ASSERT_TRUE(sim->Operate("PS1;"));
    WaitForReadEnd();
    EXPECT_TRUE(panel->m_bPowerOn);
    EXPECT_FALSE(meter->isHidden());
    EXPECT_FALSE(panel->m_tnc.on);
    EXPECT_FALSE(terminal->isVisible());
    EXPECT_EQ(terminal->windowTitle(), "Terminal  -Normal Mode-");
    EXPECT_TRUE(terminal->Item<QPlainTextEdit>(IDC_TRM_RXLOG)->toPlainText().isEmpty());
    // Nothing went to the radio while it was off, nor before the reconnect:
    // the link's opening ";" and identity query, the connection's own ";",
    // TNC mode off and the identity.
    const Commands reconnect = {";", "ID;", ";", ";", "TC 1;", "ID;"};
    const Commands received = sim->ReceivedCommands();
    EXPECT_EQ(FirstOf(received, reconnect.size()), reconnect) << Join(received);
}

// TNC text and the power going off in one read: the text shows, the power
// report is taken (the panel goes dark), and a line typed afterwards is
// neither written nor logged as sent.
TEST_F(PanelKeysTest, PowerOffAfterTncTextInOneReadIsSeen)
{
    ConnectAndRead();
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    // The radio goes off with its report held back, then writes the TNC's
    // last words and that report in one piece.
    radiosim::Faults silent;
    silent.silent = true;
    sim->SetFaults(silent);
    ASSERT_TRUE(sim->Operate("PS0;"));
    sim->SetFaults({});
    sim->Inject("last words\r\nPS0;");
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bPowerOn; }));
    const auto* log = terminal->Item<QPlainTextEdit>(IDC_TRM_RXLOG);
    ASSERT_TRUE(RunUntil([&] { return log->toPlainText() == "last words\n"; }))
        << log->toPlainText().toStdString();

    sim->ClearTranscript();
    auto* typed = terminal->Item<QLineEdit>(IDC_TRM_TX);
    typed->setFocus();
    QTest::keyClicks(typed, "mycall");
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(typed->text(), "mycall");
    EXPECT_EQ(terminal->Item<QListWidget>(IDC_TRM_TXLOG)->count(), 0);
    EXPECT_EQ(log->toPlainText(), "last words\n");
    // A marker written after the line is the first thing the radio gets.
    panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
    ASSERT_TRUE(sim->WaitForCommand(kMarkerQuery));
    EXPECT_EQ(sim->ReceivedBytes(), kMarkerQuery);
}

// The radio menu's TNC item switched on enters TNC mode as the TC answer
// does; switched off (the display routine called directly: the line is the
// TNC's until then, so the answer itself arrives as terminal text) it
// reconnects, and the panel is as it was before: Refresh enabled, the sub
// name field clear, the keep-alive asking again.
TEST_F(PanelKeysTest, TncMenuItemEntersAndLeavesTncMode)
{
    ConnectAndRead();
    QAction* refresh = panel->MenuBar()->findChild<QAction*>(QString::number(ID_REFRESH));
    ASSERT_TRUE(refresh);
    sim->Operate("EX05500001;");
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME) == "TNC Mode"; }));
    EXPECT_FALSE(refresh->isEnabled());
    ASSERT_TRUE(sim->TncMode());

    ASSERT_TRUE(sim->Operate("TC 1;"));
    sim->ClearTranscript();
    panel->DispTncMenu("0");
    EXPECT_TRUE(panel->IsLinkOpen());
    WaitForReadEnd();
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_TRUE(panel->ControlText(IDC_SUB_NAME).isEmpty());
    sim->ClearTranscript();
    EXPECT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") > 0; }));
}

// The user's OFF in TNC mode ends it: the TNC Mode text goes with it.
TEST_F(PanelKeysTest, OffInTncModeClearsTheTncModeText)
{
    ConnectAndRead();
    sim->Operate("EX05500001;");
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME) == "TNC Mode"; }));
    panel->OnMenuCommand(ID_LINK_OFF);
    EXPECT_FALSE(panel->IsLinkOpen());
    EXPECT_FALSE(panel->m_tnc.on);
    EXPECT_TRUE(panel->ControlText(IDC_SUB_NAME).isEmpty());
}

// The radio locked at the radio while in TNC mode, where its reports go to
// the terminal: closing the terminal leaves the radio with that lock, and the
// lock it held before TNC mode is never written.
TEST_F(PanelKeysTest, LeavingTncModeLeavesTheLockSetAtTheRadioMeanwhile)
{
    ConnectAndRead();
    OperateAndSettle("LK00;");
    CTerminalDlg* terminal = OpenTerminalInTncMode();
    ASSERT_TRUE(terminal);
    ASSERT_TRUE(sim->Operate("LK10;"));
    sim->ClearTranscript();
    terminal->Item<QAbstractButton>(IDCANCEL)->click();
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME).isEmpty() && !sim->TncMode(); }));
    WaitForReadEnd();
    EXPECT_EQ(sim->Query("LK;"), "LK10;");
    EXPECT_EQ(Count(sim->ReceivedCommands(), "LK00;"), 0) << Join(sim->ReceivedCommands());
}

// A setup reset on a closed link touches neither the profile nor the radio.
TEST_F(PanelKeysTest, SetupResetOnlyFollowsAResetThatReachedTheRadio)
{
    ConnectAndRead();
    platform::WriteProfileString("KeyMem", "Mem1", "CQ");
    panel->OnLinkOff();
    panel->OnSetupReset(kFullReset);
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem1"), "CQ");
    EXPECT_FALSE(panel->IsLinkOpen());
}

// The first SA answer with satellite mode on moves the control to the other
// band (and back) to read its settings; one with it off leaves the mode.
TEST_F(PanelKeysTest, SatelliteModeEnteredAndLeft)
{
    ConnectAndRead();
    sim->ClearTranscript();
    OperateSatellite("SA1300000ISS     ;");
    sim->Inject("SA1300000ISS     ;");
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "SA1300000;") > 0; }))
        << Join(sim->ReceivedCommands());
    ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
    EXPECT_TRUE(panel->m_satellite.on);
    const Commands writes = Only(sim->ReceivedCommands(), {"SA1"});
    EXPECT_EQ(writes, (Commands{"SA1301000;", "SA1300000;"}));
    EXPECT_EQ(panel->ControlText(IDC_MAIN_CH_UNITS), "3");
    EXPECT_TRUE(panel->Control<QWidget>(IDC_SAT_TRACE)->isEnabled());

    sim->ClearTranscript();
    OperateSatellite("SA0300000ISS     ;");
    sim->Inject("SA0300000ISS     ;");
    ASSERT_TRUE(RunUntil([&] { return !panel->m_satellite.on; }));
    EXPECT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "FT;") > 0; }));
    EXPECT_FALSE(panel->Control<QWidget>(IDC_SAT_TRACE)->isEnabled());
}

// Which menu items each state of the panel enables and greys, run through in
// order on one panel: the link, the memory channel (FR), the program-scan
// channel (MC), memory scroll, satellite mode and TNC mode.
TEST_F(PanelKeysTest, MenuEnablingFollowsThePanelState)
{
    Start();
    const auto enabled = [&](int id) {
        QAction* action = panel->MenuBar()->findChild<QAction*>(QString::number(id));
        return action && action->isEnabled();
    };
    const auto satellite = [&](const std::string& answer, bool on) {
        OperateSatellite(answer);
        sim->Inject(answer);
        ASSERT_TRUE(RunUntil([&] { return bool(panel->m_satellite.on) == on && !panel->IsBusy(); }));
        HandleAnswersSoFar();
    };
    using Items = std::vector<std::pair<int, bool>>;
    const Items satelliteItems = {{ID_TX_RX_SATELLITE_M_S, true}, {ID_TX_RX_SATELLITE_CONTROL_BAND, true},
        {ID_TX_RX_SATELLITE_TRACE, true}, {ID_TX_RX_SATELLITE_REV, true},
        {ID_TX_RX_SATELLITE_CLICK_ENC_FUNCTION, true}, {ID_MEMORY_M_CH_UP, true},
        {ID_MEMORY_M_CH_DOWN, true}};
    Items satelliteLeft = satelliteItems;
    for (auto& item : satelliteLeft)
        item.second = false;
    struct StateCase {
        const char* state;
        std::function<void()> enter;
        Items items;
    };
    const StateCase cases[] = {
        {"link closed", [] {}, {{ID_LINK_ON, true}, {ID_LINK_OFF, false}, {ID_REFRESH, false}}},
        {"link open", [&] { ConnectAndWaitForRead(); },
            {{ID_LINK_ON, false}, {ID_LINK_OFF, true}, {ID_REFRESH, true}}},
        {"memory channel", [&] { Store({"FR2;"}); },
            {{ID_MEMORY_M_CH_UP, true}, {ID_MEMORY_M_CH_DOWN, true}, {ID_MEMORY_CLEAR, true},
                {ID_MEMORY_LOCKOUT, true}}},
        {"program-scan channel", [&] { sim->Operate("MC295;"); }, {{ID_SCAN_SLOW_SCAN_FREQ, true}}},
        {"other memory channel", [&] { sim->Operate("MC103;"); }, {{ID_SCAN_SLOW_SCAN_FREQ, false}}},
        {"memory scroll", [&] { panel->SetMemoryScroll(1); },
            {{ID_MEMORY_M_CH_UP, true}, {ID_MEMORY_M_CH_DOWN, true}, {ID_MEMORY_M_NAME, true},
                {ID_MEMORY_LOCKOUT, false}, {ID_MEMORY_CLEAR, false}}},
        {"memory scroll ended on a memory channel", [&] { panel->SetMemoryScroll(0); },
            {{ID_MEMORY_M_NAME, false}, {ID_MEMORY_LOCKOUT, true}, {ID_MEMORY_CLEAR, true}}},
        {"VFO", [&] { Store({"FR0;"}); },
            {{ID_MEMORY_M_CH_UP, false}, {ID_MEMORY_M_CH_DOWN, false}, {ID_MEMORY_CLEAR, false},
                {ID_MEMORY_LOCKOUT, false}}},
        {"satellite mode", [&] { satellite("SA1300000ISS     ;", true); }, satelliteItems},
        {"satellite mode left", [&] { satellite("SA0300000ISS     ;", false); }, satelliteLeft},
        {"TNC mode",
            [&] {
                panel->OnMenuCommand(ID_TX_RX_TERMINAL);
                ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_SUB_NAME) == "TNC Mode"; }));
            },
            {{ID_REFRESH, false}, {ID_LINK_OFF, true}}},
        {"link closed by the user", [&] { panel->OnLinkOff(); },
            {{ID_LINK_ON, true}, {ID_LINK_OFF, false}, {ID_REFRESH, false}}},
    };
    for (const StateCase& c : cases) {
        c.enter();
        for (const auto& [id, on] : c.items) {
            const int item = id;
            const bool expected = on;
            EXPECT_TRUE(RunUntil([&] { return enabled(item) == expected; })) << c.state << " " << item;
        }
    }
}

// Each opener refuses the states its window cannot serve, and opens in the
// connected panel's ordinary state (which shows the check sees the window).
TEST_F(PanelKeysTest, OpenersRefusePerRule)
{
    ConnectAndRead();
    QWidget* const self = panel.get();
    const auto openWindows = [&] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window != self && window->isVisible() && window->objectName() != "helpWindow";
        return count;
    };
    using Set = std::function<void(TestPanel&)>;
    const Set ordinary = [](TestPanel&) {};
    const Set powerOff = [](TestPanel& p) { p.m_bPowerOn = FALSE; };
    const Set pct = [&](TestPanel&) { Store({"CM1;"}); };
    const Set tnc = [](TestPanel& p) { p.m_tnc.on = TRUE; };
    const Set basicModel = [](TestPanel& p) { p.m_nModelId = 18; };
    struct OpenerCase {
        const char* what;
        int id;
        Set set;
        bool opens;
    };
    const OpenerCase cases[] = {
        {"radio menu", ID_RADIO_MENU, ordinary, true},
        {"radio menu, power off", ID_RADIO_MENU, powerOff, false},
        {"radio menu, P.C.T.", ID_RADIO_MENU, pct, false},
        {"radio menu, TNC", ID_RADIO_MENU, tnc, false},
        {"MULTI", ID_RADIO_MULTI, ordinary, true},
        {"MULTI, power off", ID_RADIO_MULTI, powerOff, false},
        {"RX filter", ID_DSP_RX_FILTER, ordinary, true},
        {"RX filter, power off", ID_DSP_RX_FILTER, powerOff, false},
        {"RX filter, NIMBA command", ID_DSP_RX_FILTER, [](TestPanel& p) { p.m_display.nimbaMode = 2; },
            false},
        {"visual scan", ID_SCAN_VISUAL_SCAN, ordinary, true},
        {"visual scan, power off", ID_SCAN_VISUAL_SCAN, powerOff, false},
        {"visual scan, P.C.T.", ID_SCAN_VISUAL_SCAN, pct, false},
        {"visual scan, satellite", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_satellite.on = TRUE; }, false},
        {"visual scan, TNC", ID_SCAN_VISUAL_SCAN, tnc, false},
        {"visual scan, NIMBA", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_display.nimbaMode = 1; }, false},
        {"visual scan, repeater", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_display.repeaterMode = 1; },
            false},
        {"visual scan, remote", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_display.remoteMode = 1; }, false},
        {"visual scan, main on air", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_display.onAir[0] = TRUE; },
            false},
        {"visual scan, sub on air", ID_SCAN_VISUAL_SCAN, [](TestPanel& p) { p.m_display.onAir[1] = TRUE; },
            false},
        {"scan group", ID_SCAN_SCAN_GROUP, ordinary, true},
        {"scan group, power off", ID_SCAN_SCAN_GROUP, powerOff, false},
        {"memory group", ID_MEMORY_M_GROUP, ordinary, true},
        {"memory group, basic model", ID_MEMORY_M_GROUP, basicModel, false},
        {"AGC", ID_RADIO_AGC, ordinary, true},
        {"AGC, power off", ID_RADIO_AGC, powerOff, false},
        {"AGC, basic model", ID_RADIO_AGC, basicModel, false},
        {"audio design", ID_DSP_AUDIO_EDITOR_DESIGN, ordinary, true},
        {"audio design, power off", ID_DSP_AUDIO_EDITOR_DESIGN, powerOff, false},
        {"audio samples", ID_DSP_AUDIO_EDITOR_SAMPLES, ordinary, true},
        {"audio samples, power off", ID_DSP_AUDIO_EDITOR_SAMPLES, powerOff, false},
        {"auto-mode table", ID_MODE_AUTO_MODE_FREQ, ordinary, true},
        {"auto-mode table, power off", ID_MODE_AUTO_MODE_FREQ, powerOff, false},
        {"auto-mode table, basic model", ID_MODE_AUTO_MODE_FREQ, basicModel, false},
        {"keying", ID_TX_RX_KEYING, ordinary, true},
        {"keying, power off", ID_TX_RX_KEYING, powerOff, false},
        {"setup", ID_LINK_SETUP, powerOff, true},
    };
    for (const OpenerCase& c : cases) {
        Store({"CM0;"});
        c.set(*panel);
        panel->OnMenuCommand(c.id);
        EXPECT_EQ(openWindows() > 0, c.opens) << c.what;
        panel->DestroySideWindows();
        panel->m_bPowerOn = TRUE;
        panel->m_tnc.on = panel->m_satellite.on = FALSE;
        panel->m_display.nimbaMode = panel->m_display.repeaterMode = panel->m_display.remoteMode = 0;
        panel->m_display.onAir[0] = panel->m_display.onAir[1] = FALSE;
        panel->m_nModelId = 19;
        ASSERT_EQ(openWindows(), 0) << c.what;
    }
    // The memory windows serve memory scroll only.
    panel->OpenMemoryWindow();
    EXPECT_EQ(openWindows(), 0);
}

// The setup window's resets as the radio receives them, and what the panel
// does after each: a VFO reset reads the radio again and leaves the profile
// alone; a full reset clears the transverter frequencies and key memories,
// and at another rate than 9600 baud reconnects at 9600.
TEST_F(PanelKeysTest, SetupResetsReachTheRadioAndTheProfileFollows)
{
    struct ResetCase {
        int baud;
        int button;
        const char* command;
        bool wiped;
    };
    const ResetCase cases[] = {
        {9600, IDC_SET_VFO_RESET, "SR1;", false},
        {9600, IDC_SET_ALL_RESET, "SR2;", true},
        {4800, IDC_SET_ALL_RESET, "SR2;", true},
    };
    const auto setupButton = [](int id) -> QAbstractButton* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<platform::CDialog*>(window))
                if (auto* button = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id)))
                    return button;
        return nullptr;
    };
    constexpr const char* kTransverter = "00050000000";
    for (const ResetCase& c : cases) {
        const std::string what = std::string(c.command) + " at " + std::to_string(c.baud);
        if (panel) {
            panel->DestroyWindow();
            panel.reset();
            port.reset();
            sim.reset();
        }
        platform::WriteProfileString("Setting", "TransFreqMain", kTransverter);
        platform::WriteProfileString("KeyMem", "Mem1", "CQ");
        Start({}, c.baud);
        ConnectAndWaitForRead();
        platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return IDYES; });
        panel->OnMenuCommand(ID_LINK_SETUP);
        QAbstractButton* reset = setupButton(c.button);
        ASSERT_TRUE(reset) << what;
        // The new window learns the power state from the radio's next answer.
        ASSERT_TRUE(RunUntil([&] { return reset->isEnabled(); })) << what;
        sim->ClearTranscript();
        reset->click();
        WaitForReadEnd();
        const Commands received = sim->ReceivedCommands();
        ASSERT_FALSE(received.empty()) << what;
        EXPECT_EQ(received.front(), c.command) << what;
        // Only the reconnect closes the link, which switches reporting off.
        EXPECT_EQ(Count(received, "AI0;"), c.baud == 9600 ? 0 : 1) << what;
        EXPECT_TRUE(panel->IsLinkOpen()) << what;
        EXPECT_EQ(setupButton(c.button), nullptr) << what;
        EXPECT_EQ(
            platform::GetProfileString("Setting", "TransFreqMain"), c.wiped ? "00000000000" : kTransverter)
            << what;
        EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem1"), c.wiped ? "" : "CQ") << what;
        EXPECT_EQ(platform::GetProfileInt("Setting", "Baud", 0), 9600) << what;
        platform::SerialSettings line;
        ASSERT_TRUE(sim->LineSettings(line));
        EXPECT_EQ(line.baud, 9600u) << what;
    }
}

// File > Exit with every side window open closes them all, and each one's
// place on the screen is kept for the next time.
TEST_F(PanelKeysTest, ExitWithEverySideWindowOpenLeavesNoneAndKeepsTheirPlaces)
{
    ConnectAndRead();
    Store({"CM0;"});
    for (int id :
        {ID_RADIO_MENU, ID_RADIO_MULTI, ID_DSP_RX_FILTER, ID_SCAN_SCAN_GROUP, ID_MEMORY_M_GROUP, ID_RADIO_AGC,
            ID_DSP_AUDIO_EDITOR_DESIGN, ID_DSP_AUDIO_EDITOR_SAMPLES, ID_MODE_AUTO_MODE_FREQ, ID_LINK_SETUP,
            ID_SCAN_VISUAL_SCAN, ID_TX_RX_KEYING})
        panel->OnMenuCommand(id);
    // The memory channel editor and the satellite memory name window, both
    // reached in memory scroll.
    panel->SetMemoryScroll(1);
    panel->OpenMemoryWindow();
    panel->m_satellite.on = TRUE;
    panel->OpenMemoryWindow();
    panel->m_satellite.on = FALSE;
    const auto sideWindows = [] {
        std::vector<platform::CSideWindow*> open;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* side = dynamic_cast<platform::CSideWindow*>(window); side && side->isVisible())
                open.push_back(side);
        return open;
    };
    std::map<std::string, QString> places;
    int step = 0;
    for (platform::CSideWindow* window : sideWindows()) {
        ++step;
        window->move(40 + 20 * step, 30 + 10 * step);
        places[window->Spec().positionKey] = QString::asprintf("%05d%05d", 30 + 10 * step, 40 + 20 * step);
    }
    EXPECT_EQ(places.size(), 14u);

    panel->OnMenuCommand(ID_FILE_EXIT);
    EXPECT_TRUE(RunUntil([&] { return sideWindows().empty(); }));
    for (const auto& [key, place] : places)
        EXPECT_EQ(platform::GetProfileString("WindowPos", QString::fromStdString(key)), place) << key;
}

// A radio that takes the control swap but never confirms it: the other
// band's shift and mode are not read, the control is still moved back, and
// both VFOs and the mode are read as on a radio that confirms.
TEST_F(PanelKeysTest, SatelliteEnteringWithARadioThatNeverConfirms)
{
    ConnectAndRead();
    radiosim::Faults faults;
    faults.withheld = {"SA"};
    sim->SetFaults(faults);
    sim->ClearTranscript();
    OperateSatellite("SA1300000ISS     ;");
    sim->Inject("SA1300000ISS     ;");
    ASSERT_TRUE(RunUntil([&] { return panel->m_satellite.on && Count(sim->ReceivedCommands(), "MD;") > 0; }));
    ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
    sim->SetFaults({});
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"SA", "OS", "MD", "FA", "FB"}),
        (Commands{"SA1301000;", "SA1300000;", "FA;", "FB;", "MD;"}))
        << Join(sim->ReceivedCommands());
    EXPECT_TRUE(panel->m_satellite.on);
}

// PM IN enters PM write entry outside satellite mode only; a digit then
// writes that PM channel.
TEST_F(PanelKeysTest, PmInEntersPmWriteOutsideSatelliteModeOnly)
{
    ConnectAndRead();
    const auto satellite = [&](const std::string& answer, bool on) {
        OperateSatellite(answer);
        sim->Inject(answer);
        ASSERT_TRUE(RunUntil([&] { return bool(panel->m_satellite.on) == on && !panel->IsBusy(); }));
        HandleAnswersSoFar();
    };

    satellite("SA1300000ISS     ;", true);
    sim->ClearTranscript();
    Click(IDC_PM_IN);
    EXPECT_FALSE(panel->m_keypad.pmWrite);
    EXPECT_NE(panel->ControlText(IDC_SUB_NAME).toStdString(), "Enter Write CH");
    TypeKeypad("3");
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"PI"}), Commands());

    satellite("SA0300000ISS     ;", false);

    // Outside satellite mode: PM IN, then the digit writes PM channel 3.
    sim->ClearTranscript();
    Click(IDC_PM_IN);
    EXPECT_EQ(panel->ControlText(IDC_SUB_NAME).toStdString(), "Enter Write CH");
    TypeKeypad("3");
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"PI"}), Commands({"PI3;"}));
    EXPECT_FALSE(panel->m_keypad.pmWrite);
}

// A key acts on the state the radio last reported, also while a query of
// that state (the keep-alive's, another window's) waits for its answer: the
// answers are held back here, so the query stays on the line.
TEST_F(PanelKeysTest, KeysActOnTheLastReportedStateWhileItsQueryIsOnTheLine)
{
    ConnectAndRead();
    struct Case {
        const char* letters;
        std::function<int(CCadrel&)> query;
        int key;
        const char* sent;
    };
    // Power last: switched off, the radio takes nothing more.
    const Case cases[] = {
        {"RT", [](CCadrel& link) { return link.ConnRT("R", 0); }, IDC_RIT, "RT1;"},
        {"SC", [](CCadrel& link) { return link.ConnSC("R", 0); }, IDC_SCAN, "SC1;"},
        {"PS", [](CCadrel& link) { return link.ConnPS("R", 0); }, IDC_POWER, "PS0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        radiosim::Faults faults;
        faults.withheld = {c.letters};
        sim->SetFaults(faults);
        ASSERT_EQ(c.query(*panel->m_pCadrel), 1);
        HandleAnswersSoFar();
        sim->ClearTranscript();
        panel->Control<QAbstractButton>(c.key)->click();
        EXPECT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), c.sent) == 1; }))
            << ::testing::PrintToString(sim->ReceivedCommands());
        HandleAnswersSoFar();
    }
}
