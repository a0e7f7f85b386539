// Keypad entry and memory channels against the simulated transceiver: what
// a keypad sequence sends, and what memory scroll, M. IN, CLR (lockout) and
// the memory clear write into the radio's memory.
#include "app/tests/PanelLinkFixture.h"
#include "link/RadioCodes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Bank 0 channel 12: 14.5 MHz USB, no lockout, CTCSS, tone 7, CTCSS 21,
// DCS 34, reverse, minus shift, offset 1.25 MHz, step 5, group 3, named:
// every field differs from its neighbours, so a field written in the place
// of another shows.
const std::string kStoredChannel = std::string("MW0012") + "00014500000" + "2" + "0" + "2" + "07" + "21"
    + "034" + "1" + "2" + "001250000" + "05" + "3" + "NAME;";

// The radio's record of channel 12 stored at another channel of bank 0.
std::string StoredAt(const char* channel)
{
    return kStoredChannel.substr(0, 4) + channel + kStoredChannel.substr(6);
}

class MemoryKeypadTest : public PanelLinkTest {
protected:
    // Channel 12's record stored at the two channels of bank 0, and the main
    // band on memory (receive and transmit) at the first of them.
    void OnMemoryWithStored(const char* shown, const char* other)
    {
        for (const char* channel : {shown, other})
            ASSERT_TRUE(sim->Operate(StoredAt(channel)));
        OperateAndSettle("FR2;");
        OperateAndSettle("FT2;");
        OperateAndSettle(std::string("MC0") + shown + ";");
    }

    void ConnectAndRead()
    {
        Start();
        sim->SetFrequency('A', 14'195'000);
        sim->SetMode(2);
        ConnectAndWaitForRead();
        ASSERT_TRUE(panel->IsPowerOn());
    }
    // The radio's memory channel, as it answers a memory read.
    std::string Memory(int part, int bank, int channel)
    {
        char query[16];
        std::snprintf(query, sizeof query, "MR%d%d%02d;", part, bank, channel);
        return sim->Query(query);
    }
    // Connects to a radio of the identity on VFO A at 7.050 MHz LSB, its
    // memory on the channel given (the radio's MC form).
    void ConnectOnVfoA(int identity, const std::string& memoryChannel)
    {
        radiosim::SimulatorOptions options;
        options.identity = identity;
        Start(options);
        sim->SetFrequency('A', 7'050'000);
        sim->SetMode(kModeLsb);
        ASSERT_TRUE(sim->Operate(memoryChannel));
        ConnectAndWaitForRead();
        ASSERT_TRUE(panel->IsPowerOn());
    }
    // The operator makes the sub band the control band for these commands,
    // then the main band again.
    void OperateOnSubBand(std::initializer_list<const char*> commands)
    {
        OperateAndSettle("DC01;");
        for (const char* command : commands)
            OperateAndSettle(command);
        OperateAndSettle("DC00;");
    }
    // M. IN, and waits until memory scroll shows.
    void StartMemoryScroll()
    {
        Click(kMemoryIn);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
        HandleAnswersSoFar();
    }
    // M. IN in memory scroll: the write, which ends memory scroll.
    void WriteInMemoryScroll()
    {
        Click(kMemoryIn);
        ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
        HandleAnswersSoFar();
    }
    // When the radio cut off under M. IN is switched on again: once the panel
    // has left M. IN, or the moment the panel has handled the power-off (M.
    // IN, cut, has nothing left to wait for then).
    enum class OnAgain { OnceLeft, AtOnce };
    // Presses M. IN with the radio switched off at the command, waits until
    // the panel knows the radio is off and is no longer busy, and brings the
    // radio back, its full read done. Gives the commands received until the
    // radio was switched on.
    Commands MemoryInCutByPowerOffAt(const std::string& prefix, OnAgain onAgain = OnAgain::OnceLeft)
    {
        sim->ClearTranscript();
        Commands untilOn;
        bool switchedOn = false;
        const auto switchOn = [&] {
            untilOn = sim->ReceivedCommands();
            sim->SetPower(true);
            switchedOn = true;
        };
        {
            PowerOffWhen cut(*sim, prefix);
            QTimer atOnce;
            QObject::connect(&atOnce, &QTimer::timeout, [&] {
                if (!switchedOn && !sim->PowerOn() && !panel->IsPowerOn())
                    switchOn();
            });
            if (onAgain == OnAgain::AtOnce)
                atOnce.start(1);
            panel->Control<QAbstractButton>(kMemoryIn)->click();
            EXPECT_TRUE(RunUntil([&] {
                return (switchedOn || (!sim->PowerOn() && !panel->IsPowerOn())) && !panel->IsBusy();
            }));
        }
        sim->SetFaults({});
        if (!switchedOn)
            switchOn();
        WaitForReadEnd();
        return untilOn;
    }
    // What the band's three channel cells and their label show.
    std::string ChannelCells(int band)
    {
        std::string shown;
        for (int id : DisplayId::kChannelCells[band])
            shown += panel->ControlText(id).toStdString();
        return shown + " " + panel->ControlText(DisplayId::kChannelLabel[band]).toStdString();
    }
    bool MemoryLedLit()
    {
        const QImage lamp = panel->Control<QWidget>(IDC_MEMORY_LED)->grab().toImage();
        return lamp.pixelColor(lamp.width() / 2, lamp.height() / 2) == QColor(Qt::green);
    }

    static constexpr int kMemoryIn = 1235;
};

// MULTI and Memory > M. CH step memory scroll's channel (wrapping below
// channel 0 into the model's last bank) and M. IN writes the VFO into the
// channel reached; the channel memory scroll started on keeps what it held.
struct ScrollStepCase {
    const char* name;
    std::vector<int> keys; // panel keys, or menu commands (above 30000)
    Commands reads; // the memory reads they send
    const char* cells; // the channel then shown
    const char* written; // the one memory write's start: channel, VFO A's frequency, LSB
};

class MemoryScrollStepTest : public MemoryKeypadTest {
protected:
    void Check(const std::vector<ScrollStepCase>& cases, const std::string& startChannelQuery)
    {
        const std::string before = sim->Query(startChannelQuery);
        for (const ScrollStepCase& c : cases) {
            SCOPED_TRACE(c.name);
            StartMemoryScroll();
            EXPECT_TRUE(MemoryLedLit());
            sim->ClearTranscript();
            for (int key : c.keys) {
                if (key > 30000)
                    panel->OnMenuCommand(key);
                else
                    panel->Control<QAbstractButton>(key)->click();
                HandleAnswersSoFar();
            }
            EXPECT_EQ(Only(sim->ReceivedCommands(), {"MR"}), c.reads);
            EXPECT_EQ(ChannelCells(0), c.cells);
            WriteInMemoryScroll();
            const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].rfind(c.written, 0), 0u) << writes[0];
            EXPECT_EQ(sim->Query(startChannelQuery), before);
        }
    }
};

TEST_F(MemoryScrollStepTest, FullModelStepsThroughThreeBanks)
{
    ConnectOnVfoA(19, "MC000;");
    Check({{"MULTI up twice", {IDC_MULTI_UP, IDC_MULTI_UP}, {"MR0001;", "MR1001;", "MR0002;", "MR1002;"},
               "002 M.CH", "MW0002000070500001"},
              {"MULTI down from channel 000", {IDC_MULTI_DOWN}, {"MR0299;", "MR1299;"}, "299 M.CH",
                  "MW0299000070500001"},
              {"M. CH > Up", {ID_MEMORY_M_CH_UP}, {"MR0001;", "MR1001;"}, "001 M.CH", "MW0001000070500001"},
              {"M. CH > Down", {ID_MEMORY_M_CH_DOWN}, {"MR0299;", "MR1299;"}, "299 M.CH",
                  "MW0299000070500001"}},
        "MR0000;");
}

// The basic model has one bank; right after connecting it knows the VFO's
// mode, so the write carries LSB.
TEST_F(MemoryScrollStepTest, BasicModelStepsThroughItsOneBank)
{
    ConnectOnVfoA(18, "MC 00;");
    EXPECT_EQ(panel->ControlText(IDC_MAIN_MODE).trimmed(), "LSB");
    Check({{"MULTI up twice", {IDC_MULTI_UP, IDC_MULTI_UP}, {"MR0 01;", "MR1 01;", "MR0 02;", "MR1 02;"},
               "002 M.CH", "MW0 02000070500001"},
              {"MULTI down from channel 00", {IDC_MULTI_DOWN}, {"MR0 99;", "MR1 99;"}, "099 M.CH",
                  "MW0 99000070500001"}},
        "MR0 00;");
}

// While a channel number is half typed M. IN writes nothing: memory scroll
// and the digits stay, and the finished number is the channel written.
TEST_F(MemoryKeypadTest, MemoryInWaitsForAWholeChannelNumber)
{
    ConnectOnVfoA(19, "MC020;");
    const std::string before = Memory(0, 0, 20);
    StartMemoryScroll();
    EXPECT_EQ(ChannelCells(0), "020 M.CH");
    TypeKeypad("04");
    sim->ClearTranscript();
    Click(kMemoryIn);
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands());
    EXPECT_TRUE(panel->m_bMemScroll);
    EXPECT_EQ(ChannelCells(0), "04- M.CH");

    TypeKeypad("5");
    WriteInMemoryScroll();
    const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].rfind("MW004500007050000", 0), 0u) << writes[0];
    EXPECT_EQ(Memory(0, 0, 20), before);
}

// With the sub band made the control band, memory scroll starts on the
// channel the radio reports and M. IN writes the sub VFO there, or on the
// channel MULTI steps to; the panel's own "not known" bank never goes out
// (the radio would refuse it).
TEST_F(MemoryKeypadTest, MemoryScrollOnTheSubBandStartsOnTheReportedChannel)
{
    ConnectOnVfoA(19, "MC000;");
    sim->SetFrequency('C', 145'500'000);
    OperateAndSettle("SB1;");
    OperateOnSubBand({"MC107;"});
    Click(IDC_CTRL);
    ASSERT_EQ(panel->GetControlBand(), 1u);
    struct Case {
        const char* name;
        std::vector<int> keys; // pressed in memory scroll
        Commands reads; // the memory reads from the scroll's start on
        const char* cells; // the channel then shown
        const char* written; // the memory write's start: channel and the sub VFO's frequency
    };
    const Case cases[] = {
        {"no step", {}, {"MR0107;", "MR1107;"}, "107 M.CH", "MW010700145500000"},
        {"MULTI up", {IDC_MULTI_UP}, {"MR0107;", "MR1107;", "MR0108;", "MR1108;"}, "108 M.CH",
            "MW010800145500000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim->ClearTranscript();
        StartMemoryScroll();
        for (int key : c.keys)
            Click(key);
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MR"}), c.reads);
        EXPECT_EQ(ChannelCells(0), c.cells);
        WriteInMemoryScroll();
        const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].rfind(c.written, 0), 0u) << writes[0];
    }
}

// With the transverter on, memory scroll compares the channel's transmit
// half with its receive half in the frame the main display shows: a simplex
// channel shows no split; an empty channel shows nothing, not the offset.
TEST_F(MemoryKeypadTest, MemoryScrollWithTheTransverterOnShowsTheChannelAsTheRadioHoldsIt)
{
    platform::WriteProfileString("Setting", "TransFreqMain", "116000000");
    ConnectAndRead();
    ASSERT_TRUE(sim->Operate("EX02500001;"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_display.transverter); }));
    OnMemoryWithStored("12", "13");
    const auto shown = [&](std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids)
            text += panel->ControlText(id).isEmpty() ? "_" : panel->ControlText(id).toStdString();
        return text;
    };
    const auto mainDigits = [&] {
        return shown({IDC_MAIN_DIGIT_10, IDC_MAIN_DIGIT_9, IDC_MAIN_DIGIT_8, IDC_MAIN_DIGIT_7,
            IDC_MAIN_DIGIT_6, IDC_MAIN_DIGIT_5, IDC_MAIN_DIGIT_4, IDC_MAIN_DIGIT_3, IDC_MAIN_DIGIT_2,
            IDC_MAIN_DIGIT_1, IDC_MAIN_DIGIT_0});
    };
    const auto subDigits = [&] {
        return shown({IDC_SUB_DIGIT_10, IDC_SUB_DIGIT_9, IDC_SUB_DIGIT_8, IDC_SUB_DIGIT_7, IDC_SUB_DIGIT_6,
            IDC_SUB_DIGIT_5, IDC_SUB_DIGIT_4, IDC_SUB_DIGIT_3, IDC_SUB_DIGIT_2, IDC_SUB_DIGIT_1,
            IDC_SUB_DIGIT_0});
    };
    StartMemoryScroll();
    EXPECT_EQ(mainDigits(), "  130500000");
    EXPECT_EQ(shown({IDC_MARK_SPLIT}), "_");
    EXPECT_EQ(shown({IDC_VFO_M_RIGHT}), "_");
    EXPECT_EQ(subDigits(), "           ");

    TypeKeypad("050"); // a channel that holds nothing
    EXPECT_EQ(ChannelCells(0), "050 M.CH");
    EXPECT_EQ(mainDigits(), "           ");
    EXPECT_EQ(shown({IDC_MARK_SPLIT}), "_");
    EXPECT_EQ(shown({IDC_VFO_M_RIGHT}), "_");
    platform::WriteProfileString("Setting", "TransFreqMain", "0");
}

// After a refresh the radio has named no channel yet: M. IN asks for it and
// memory scroll starts there, and steps from there.
TEST_F(MemoryKeypadTest, MemoryScrollAsksForTheChannelTheRadioHasNotNamed)
{
    ConnectOnVfoA(19, "MC020;");
    radiosim::Faults unnamed;
    unnamed.withheld = {"MC", "IF"};
    sim->SetFaults(unnamed);
    QTest::keyClick(panel.get(), Qt::Key_F5);
    WaitForReadEnd();
    sim->SetFaults({});
    sim->ClearTranscript();
    StartMemoryScroll();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MC", "MR"}), Commands({"MC;", "MR0020;", "MR1020;"}));
    EXPECT_EQ(ChannelCells(0), "020 M.CH");
    sim->ClearTranscript();
    Click(IDC_MULTI_UP);
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MC", "MR"}), Commands({"MR0021;", "MR1021;"}));
    EXPECT_EQ(ChannelCells(0), "021 M.CH");
}

// A write the radio refuses leaves memory scroll on, as nothing was written:
// here the radio named a channel of the call channel's bank, which holds
// no other.
TEST_F(MemoryKeypadTest, MemoryInTheRadioRefusesLeavesMemoryScrollOn)
{
    ConnectOnVfoA(19, "MC000;");
    for (const char* refused : {"MR0312;", "MR1312;", "MW031200007050000100080800000000600000000;"})
        radiosim::ExpectRefusal(refused);
    sim->Inject("MC312;");
    HandleAnswersSoFar();
    StartMemoryScroll();
    sim->ClearTranscript();
    Click(kMemoryIn);
    ASSERT_EQ(Only(sim->ReceivedCommands(), {"MW"}).size(), 1u);
    EXPECT_TRUE(panel->m_bMemScroll);
}

TEST_F(MemoryKeypadTest, KeypadSequencesForFrequencies)
{
    ConnectAndRead();
    struct Case {
        const char* keys;
        Commands sent; // frequency sets, in order
    };
    const Case cases[] = {
        {"E14.195E", {"FA00014195000;"}},
        {"E7100E", {"FA71000000000;"}},
        {"E.5E", {"FA00000500000;"}},
        // The tenth digit commits; an eleventh is no longer keypad entry.
        {"E00014195007", {"FA00014195000;"}},
        // Ten zeros end the entry without sending.
        {"E0000000000", {}},
        // A decimal point after five digits is ignored.
        {"E00014.1E", {"FA00014100000;"}},
        // ENT without digits commits nothing.
        {"EE", {}},
    };
    // 7.1 GHz is beyond the radio's range: it refuses the frequency.
    radiosim::ExpectRefusal("FA71000000000;");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim->ClearTranscript();
        TypeKeypad(c.keys);
        HandleAnswersSoFar();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"FA", "FB", "FC"}), c.sent);
        EXPECT_FALSE(panel->m_keypad.on);
        // The next case starts from VFO A again.
        sim->SetFrequency('A', 14'195'000);
    }
}

TEST_F(MemoryKeypadTest, PanelKeysTypeTheirDigitsDuringEntry)
{
    ConnectAndRead();
    sim->ClearTranscript();
    // ENT, then CH1 "1", TONE "4", DCS ".", CH1 "1", FINE "9", METER "5", ENT.
    for (int id : {1180, 1172, 1152, 1133, 1172, 1134, 1176, 1180}) {
        panel->Control<QAbstractButton>(id)->click();
        HandleAnswersSoFar();
    }
    HandleAnswersSoFar();
    EXPECT_EQ(
        Only(sim->ReceivedCommands(), {"FA", "PB", "TO", "DQ", "FS", "RM"}), Commands({"FA00014195000;"}));
    EXPECT_FALSE(panel->m_keypad.on);
}

TEST_F(MemoryKeypadTest, KeypadSequencesForChannelsAndCodes)
{
    ConnectAndRead();
    struct Case {
        std::function<void(CRadioPanelDlg&)> start;
        const char* keys;
        Commands sent;
        bool entryOpen;
    };
    const Case cases[] = {
        {[](CRadioPanelDlg& p) { p.EnterVoice(1); }, "3", {}, true},
        {[](CRadioPanelDlg&) {}, "2", {"VR2;"}, false},
        {[](CRadioPanelDlg& p) { p.EnterPmRead(1); }, "6", {}, true},
        {[](CRadioPanelDlg&) {}, "0", {"PM0;"}, false},
        {[](CRadioPanelDlg& p) { p.EnterPmWrite(1); }, "03", {"PI3;"}, false},
        {[](CRadioPanelDlg& p) { p.SelectDtmf(1); }, "7", {"TD07;"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim->ClearTranscript();
        c.start(*panel);
        TypeKeypad(c.keys);
        HandleAnswersSoFar();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"VR", "PM", "PI", "TD"}), c.sent);
        EXPECT_EQ(static_cast<bool>(panel->m_keypad.on), c.entryOpen);
    }

    // On a memory channel ENT takes a channel number: a first digit of 3 or
    // more is ignored, the third digit sends MC.
    OperateAndSettle("FR2;");
    ASSERT_EQ(panel->GetRxVfo(), 2u);
    sim->ClearTranscript();
    TypeKeypad("E3295");
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MC", "FA"}), Commands({"MC295;"}));
    EXPECT_FALSE(panel->m_keypad.on);
}

TEST_F(MemoryKeypadTest, MemoryInWritesTheVfoIntoTheChosenChannel)
{
    ConnectAndRead();
    // VFO A's frequency and mode as the radio reports them when they change.
    OperateAndSettle("FA00014196000;");
    OperateAndSettle("MD3;");
    Click(1235); // M. IN: memory scroll
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
    const auto menuEnabled
        = [&](int id) { return panel->MenuBar()->findChild<QAction*>(QString::number(id))->isEnabled(); };
    EXPECT_TRUE(menuEnabled(32901)); // M. CH Up while scrolling
    EXPECT_TRUE(menuEnabled(32814)); // M. Name
    sim->ClearTranscript();
    TypeKeypad("012");
    HandleAnswersSoFar();
    Commands reads = Only(sim->ReceivedCommands(), {"MR"});
    EXPECT_EQ(reads, Commands({"MR0012;", "MR1012;"}));
    // A first digit of 3 is ignored and the shown channel is read again.
    sim->ClearTranscript();
    TypeKeypad("3");
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MR"}), Commands({"MR0012;", "MR1012;"}));

    Click(1235); // M. IN again: the write
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
    EXPECT_FALSE(menuEnabled(32901));
    EXPECT_FALSE(menuEnabled(32814));
    const std::string written = Memory(0, 0, 12);
    EXPECT_EQ(written.substr(0, 18), "MR0012000141960003") << written;
    // Lockout 0, no name.
    EXPECT_EQ(written.substr(18, 1), "0") << written;
    EXPECT_EQ(Count(sim->ReceivedCommands(), "MW1012" + written.substr(6)), 0);
}

// M. IN writes every field of the channel from the VFO's settings as the
// radio reported them: frequency (with the RIT offset when RIT is on), mode,
// lockout 0, tone type from the tone field, tone, CTCSS and DCS numbers,
// reverse (FM only), shift, offset, step, group 0 and no name; with split on
// also the transmit part (with the XIT offset when XIT is on) with the
// transmit VFO's own mode and step, whatever the channel number. The settings
// differ from each other and from case to case, and each VFO has its own mode
// and step.
TEST_F(MemoryKeypadTest, MemoryInWritesEveryFieldFromTheVfo)
{
    ConnectAndRead();
    struct Case {
        const char* name;
        Commands settings; // operated at the radio, in order
        const char* channel; // typed in memory scroll
        Commands written; // the MW commands, in order
    };
    const Case cases[] = {
        {"FM, split, RIT and XIT",
            {"FR1;", "MD3;", "ST07;", "FR0;", "FA00145000000;", "FB00145600000;", "MD4;", "TO1;", "TN05;",
                "CN12;", "QC034;", "TS1;", "OS1;", "OF001250000;", "ST03;", "RT1;", "XT1;", "RU00012;",
                "FT1;"},
            "012",
            {std::string("MW0012") + "00145000120" + "4" + "0" + "1" + "05" + "12" + "034" + "1" + "1"
                    + "001250000" + "03" + "0" + ";",
                std::string("MW1012") + "00145600120" + "3" + "0" + "1" + "05" + "12" + "034" + "1" + "1"
                    + "001250000" + "07" + "0" + ";"}},
        {"AM takes no reverse, CTCSS, no split",
            {"RT0;", "XT0;", "FT0;", "FA00007100000;", "MD5;", "TO0;", "CT1;", "TN07;", "CN21;", "QC100;",
                "TS1;", "OS2;", "OF000100000;", "ST05;"},
            "012",
            {std::string("MW0012") + "00007100000" + "5" + "0" + "2" + "07" + "21" + "100" + "0" + "2"
                + "000100000" + "05" + "0" + ";"}},
        {"DCS on channel 295 without split",
            {"FA00430000000;", "MD4;", "CT0;", "DQ1;", "TN10;", "CN30;", "QC005;", "TS0;", "OS3;",
                "OF009950000;", "ST09;"},
            "295",
            {std::string("MW0295") + "00430000000" + "4" + "0" + "3" + "10" + "30" + "005" + "0" + "3"
                + "009950000" + "09" + "0" + ";"}},
        {"Split receiving on VFO B and transmitting on VFO A",
            {"FB00014200000;", "FR1;", "MD2;", "ST01;", "FT0;"}, "013",
            {std::string("MW0013") + "00014200000" + "2" + "0" + "3" + "10" + "30" + "005" + "0" + "3"
                    + "009950000" + "01" + "0" + ";",
                std::string("MW1013") + "00430000000" + "4" + "0" + "3" + "10" + "30" + "005" + "0" + "3"
                    + "009950000" + "09" + "0" + ";"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& setting : c.settings)
            OperateAndSettle(setting);
        Click(1235); // M. IN: memory scroll
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
        TypeKeypad(c.channel);
        sim->ClearTranscript();
        Click(1235); // M. IN again: the write
        ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
        HandleAnswersSoFar();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), c.written);
    }
}

// The keep-alive asks for the power state every second, and its query
// empties the stored answer until the radio replies. With the radio's power
// answers held back, every M. IN meets that query on the line: each write
// with split still writes both halves, and the panel shows split again after
// each.
TEST_F(MemoryKeypadTest, MemoryInWithSplitWhileThePowerQueryIsOnTheLine)
{
    ConnectAndRead();
    for (const char* setting : {"FB00014200000;", "FR0;", "FT1;"})
        OperateAndSettle(setting);
    ASSERT_EQ(panel->ControlText(IDC_MARK_SPLIT).toStdString(), "SPLIT");
    radiosim::Faults faults;
    faults.withheld = {"PS"};
    sim->SetFaults(faults);
    const int asked = Count(sim->ReceivedCommands(), "PS;");
    ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), "PS;") > asked; }));
    for (const std::string channel : {"020", "021"}) {
        SCOPED_TRACE(channel);
        StartMemoryScroll();
        TypeKeypad(channel);
        sim->ClearTranscript();
        WriteInMemoryScroll();
        // Each write's letters, part, channel and frequency.
        constexpr std::size_t kUpToFrequency = 2 + 1 + 3 + 11;
        Commands written;
        for (const std::string& command : Only(sim->ReceivedCommands(), {"MW"}))
            written.push_back(command.substr(0, kUpToFrequency));
        EXPECT_EQ(written, (Commands{"MW0" + channel + "00014195000", "MW1" + channel + "00014200000"}));
        EXPECT_EQ(panel->ControlText(IDC_MARK_SPLIT).toStdString(), "SPLIT");
    }
}

// M. IN with split on a slow radio, switched off while the transmit VFO's
// settings are read with the VFOs swapped: nothing more is written to the off
// radio, memory scroll does not start, and once the radio is on again it has
// its VFOs back as before the swap: also when switched on again at once, as
// M. IN ends with the cut rather than waiting on into the full read that
// follows the power-on.
TEST_F(MemoryKeypadTest, MemoryInWithSplitCutWhileTheVfosAreSwappedGivesThemBack)
{
    for (const OnAgain onAgain : {OnAgain::OnceLeft, OnAgain::AtOnce}) {
        SCOPED_TRACE(onAgain == OnAgain::AtOnce ? "on again at once" : "on again once M. IN is left");
        ConnectAndRead();
        for (const char* setting : {"FB00014200000;", "FR0;", "FT1;"})
            OperateAndSettle(setting);
        // Slow enough that the swap's report comes before the power report:
        // the step is asked, and the radio is off before the query reaches it.
        sim->SetFaults({.delayMs = 100});
        const Commands untilOn = MemoryInCutByPowerOffAt("FR1;", onAgain);
        // The swap back, the lock's restore, memory scroll's reads, and the
        // transmit VFO's mode once its step's wait has ended with the cut.
        EXPECT_EQ(Count(untilOn, "FR1;"), 1);
        EXPECT_EQ(Only(untilOn, {"FR0", "FT1", "LK0", "MR", "MD"}), Commands{});
        EXPECT_FALSE(panel->m_bMemScroll);
        EXPECT_EQ(sim->Query("FR;"), "FR0;");
        EXPECT_EQ(sim->Query("FT;"), "FT1;");
        EXPECT_EQ(panel->ControlText(IDC_MARK_SPLIT).toStdString(), "SPLIT");
        TearDown();
    }
}

// M. IN with split writes the channel's receive half, and the radio is
// switched off before the transmit half: the transmit half is not written to
// the off radio, and the operator is told the channel is not stored whole.
TEST_F(MemoryKeypadTest, MemoryInWithSplitCutBetweenItsTwoWritesSaysSo)
{
    ConnectAndRead();
    for (const char* setting : {"FB00014200000;", "FR0;", "FT1;"})
        OperateAndSettle(setting);
    StartMemoryScroll();
    TypeKeypad("020");
    const Commands untilOn = MemoryInCutByPowerOffAt("MW0020");
    ASSERT_EQ(Only(untilOn, {"MW0"}).size(), 1u);
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW1"}), Commands{});
    EXPECT_EQ(
        boxes, (std::vector<std::string>{"The memory channel was not stored whole: the radio went away."}));
}

TEST_F(MemoryKeypadTest, ClearTogglesTheLockoutOfTheShownChannel)
{
    ConnectAndRead();
    ASSERT_TRUE(sim->Operate(kStoredChannel));
    // Receive and transmit on the memory channel: no split.
    OperateAndSettle("FR2;");
    OperateAndSettle("FT2;");
    OperateAndSettle("MC012;");
    ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));
    const std::string before = Memory(0, 0, 12);

    sim->ClearTranscript();
    Click(1171); // CLR: lockout on, every other field as read
    ASSERT_TRUE(RunUntil([&] { return Memory(0, 0, 12) != before; }));
    std::string locked = kStoredChannel;
    locked[18] = '1';
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands{locked});
    EXPECT_EQ(Memory(0, 0, 12), "MR" + locked.substr(2));
    HandleAnswersSoFar();

    Click(1171); // CLR again: lockout off
    ASSERT_TRUE(RunUntil([&] { return Memory(0, 0, 12) == before; })) << Memory(0, 0, 12);

    // A record that was not read from the channel is never written back.
    HandleAnswersSoFar();
    panel->ResetMemoryRecord(0);
    sim->ClearTranscript();
    Click(1171);
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands());
    EXPECT_EQ(Count(sim->ReceivedCommands(), "MR0012;"), 1);
    EXPECT_EQ(Memory(0, 0, 12), before);
}

// Without split the lockout toggle of a channel with a transmit frequency of
// its own writes that transmit part too, with the same lockout: the channel
// keeps it.
TEST_F(MemoryKeypadTest, ClearKeepsTheTransmitPartOfASplitChannel)
{
    ConnectAndRead();
    const std::string transmit = "MW1012" + std::string("00014600000") + kStoredChannel.substr(17);
    for (const std::string& part : {kStoredChannel, transmit})
        ASSERT_TRUE(sim->Operate(part));
    OperateAndSettle("FR2;");
    OperateAndSettle("FT2;");
    OperateAndSettle("MC012;");
    ASSERT_FALSE(panel->m_bSplit);
    ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));
    sim->ClearTranscript();
    Click(IDC_CLR);
    std::string locked = kStoredChannel;
    std::string lockedTransmit = transmit;
    locked[18] = lockedTransmit[18] = '1';
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), (Commands{locked, lockedTransmit}));
    EXPECT_EQ(Memory(1, 0, 12), "MR" + lockedTransmit.substr(2));
}

// VFO / M recalls the channel the radio has chosen: the panel shows it as the
// radio reads it back, group, name and all, without split, and the lockout
// toggle writes it back whole.
TEST_F(MemoryKeypadTest, VfoMemoryShowsTheRecalledChannelWhole)
{
    ConnectAndRead();
    ASSERT_TRUE(sim->Operate(kStoredChannel));
    OperateAndSettle("MC012;");
    Click(IDC_VFO_M);
    ASSERT_TRUE(RunUntil([&] { return panel->ControlText(IDC_MAIN_NAME) == " NAME"; }))
        << panel->ControlText(IDC_MAIN_NAME).toStdString();
    EXPECT_EQ(panel->ControlText(IDC_MAIN_MODE).toStdString(), " USB Group 3");
    EXPECT_EQ(panel->ControlText(IDC_MARK_SPLIT).toStdString(), "");
    ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));

    sim->ClearTranscript();
    Click(IDC_CLR);
    std::string locked = kStoredChannel;
    locked[18] = '1';
    ASSERT_TRUE(RunUntil([&] { return Memory(0, 0, 12) == "MR" + locked.substr(2); })) << Memory(0, 0, 12);
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands{locked});
}

TEST_F(MemoryKeypadTest, ClearMemoryAsksThenWritesAnEmptyChannel)
{
    ConnectAndRead();
    ASSERT_TRUE(sim->Operate(kStoredChannel));
    OperateAndSettle("FR2;");
    OperateAndSettle("MC012;");
    const std::string before = Memory(0, 0, 12);

    // Cancel leaves the channel alone.
    platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
        boxes.push_back(box.text.toStdString());
        return IDCANCEL;
    });
    panel->OnMenuCommand(32927);
    HandleAnswersSoFar();
    EXPECT_EQ(boxes, std::vector<std::string>({"Clear this Memory?"}));
    EXPECT_EQ(Memory(0, 0, 12), before);

    platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return IDOK; });
    sim->ClearTranscript();
    panel->OnMenuCommand(32927);
    HandleAnswersSoFar();
    EXPECT_EQ(Memory(0, 0, 12).substr(0, 17), "MR001200000000000");
    // The CLR rule that follows reads the VFO state again.
    const Commands after = sim->ReceivedCommands();
    for (const char* query : {"FR;", "FT;", "IF;", "SB;"})
        EXPECT_GE(Count(after, query), 1) << query;
    EXPECT_FALSE(panel->m_memory.cleared);
}

// Memory > Clear Memory clears the channel on show when the question was
// asked, and only while it is still on show: the radio reports other
// channels while the question is open.
TEST_F(MemoryKeypadTest, ClearMemoryClearsOnlyTheChannelAskedAbout)
{
    ConnectAndRead();
    const std::string emptied = std::string("MW0021") + "00000000000" + "0" + "0" + "0" + "00" + "00" + "000"
        + "0" + "0" + "000000000" + "00" + "0" + ";";
    struct Case {
        const char* name;
        Commands reports; // operated at the radio while the question is open
        const char* shown; // the main channel cells behind the question then
        Commands written;
    };
    const Case cases[] = {
        {"no report", {}, "021 M.CH", {emptied}},
        {"the radio moves to another channel", {"MC005;"}, "005 M.CH", {}},
        {"the radio moves away and back", {"MC005;", "MC021;"}, "021 M.CH", {emptied}},
        {"the radio leaves memory", {"FR0;"}, " ", {}},
    };
    QAction* clearMemory = panel->MenuBar()->findChild<QAction*>(QString::number(ID_MEMORY_CLEAR));
    ASSERT_NE(clearMemory, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OnMemoryWithStored("21", "05"));
        ASSERT_EQ(ChannelCells(0), "021 M.CH");
        const std::string channel5 = Memory(0, 0, 5);
        sim->ClearTranscript();
        platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text.toStdString());
            for (const std::string& report : c.reports)
                EXPECT_TRUE(sim->Operate(report)) << report;
            EXPECT_TRUE(RunUntil([&] { return ChannelCells(0) == c.shown; })) << ChannelCells(0);
            return IDOK;
        });
        boxes.clear();
        clearMemory->trigger();
        HandleAnswersSoFar();
        EXPECT_EQ(boxes, std::vector<std::string>({"Clear this Memory?"}));
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), c.written);
        EXPECT_EQ(Memory(0, 0, 5), channel5);
        EXPECT_FALSE(panel->m_memory.cleared);
    }
}

// The radio is switched off while Memory > Clear Memory asks: OK writes
// nothing to the off radio, and once the radio is on again the panel shows
// the channel and follows the radio's channel reports.
TEST_F(MemoryKeypadTest, ClearMemoryConfirmedAfterThePowerWentOffWritesNothing)
{
    ConnectAndRead();
    ASSERT_NO_FATAL_FAILURE(OnMemoryWithStored("05", "21"));
    ASSERT_EQ(ChannelCells(0), "005 M.CH");
    const std::string channel5 = Memory(0, 0, 5);
    sim->ClearTranscript();
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest&) {
        sim->SetPower(false);
        EXPECT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
        return IDOK;
    });
    panel->MenuBar()->findChild<QAction*>(QString::number(ID_MEMORY_CLEAR))->trigger();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands{});
    sim->SetPower(true);
    WaitForReadEnd();
    EXPECT_EQ(Memory(0, 0, 5), channel5);
    EXPECT_EQ(ChannelCells(0), "005 M.CH");
    OperateAndSettle("MC021;");
    EXPECT_EQ(ChannelCells(0), "021 M.CH");
}

// In memory scroll the channel the operator chose is the one M. IN writes,
// whatever channel the radio reports meanwhile; the band is on the reported
// channel once the scroll has ended.
TEST_F(MemoryKeypadTest, MemoryInWritesTheChosenChannelWhateverTheRadioReports)
{
    ConnectAndRead();
    struct Case {
        const char* name;
        const char* typed; // channel digits typed in memory scroll
        const char* written; // channel 005's record written at this channel
    };
    const Case cases[] = {
        {"a channel typed", "040", "40"},
        {"the channel the scroll began on", "", "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OnMemoryWithStored("05", "07"));
        ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));
        const std::string channel7 = Memory(0, 0, 7);
        StartMemoryScroll();
        TypeKeypad(c.typed);
        const std::string chosen = std::string("0") + c.written + " M.CH";
        ASSERT_EQ(ChannelCells(0), chosen);
        OperateAndSettle("MC007;");
        EXPECT_EQ(ChannelCells(0), chosen);
        sim->ClearTranscript();
        WriteInMemoryScroll();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands({StoredAt(c.written)}));
        EXPECT_EQ(Memory(0, 0, 7), channel7);
        EXPECT_EQ(ChannelCells(0), "007 M.CH");
    }
}

// The radio moving the main band to VFO A during memory scroll (here while the
// editor is open) is what the panel shows once memory scroll ends: VFO A, no
// channel, and a second CLR leaves the channel's lockout alone.
TEST_F(MemoryKeypadTest, VfoReportedDuringMemoryScrollHoldsWhenItEnds)
{
    ConnectAndRead();
    std::string locked = StoredAt("05");
    locked[18] = '1';
    ASSERT_TRUE(sim->Operate(locked));
    OperateAndSettle("FR2;");
    OperateAndSettle("FT2;");
    OperateAndSettle("MC005;");
    ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));
    StartMemoryScroll();
    Click(IDC_DISP);
    QWidget* editor = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == "Memory" && widget->isVisible())
            editor = widget;
    ASSERT_NE(editor, nullptr);
    OperateAndSettle("FR0;");
    QTest::mouseClick(editor->findChild<QWidget*>(QString::number(IDCANCEL)), Qt::LeftButton);
    HandleAnswersSoFar();
    sim->ClearTranscript();
    Click(IDC_CLR);
    ASSERT_FALSE(panel->m_bMemScroll);
    EXPECT_EQ(ChannelCells(0), " ");
    EXPECT_EQ(panel->ControlText(IDC_MAIN_LOCKOUT), "");
    EXPECT_EQ(panel->ControlText(IDC_VFO_A_LETTER), "A");
    EXPECT_EQ(panel->ControlText(IDC_VFO_M_LETTER), "");
    Click(IDC_CLR);
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands());
    EXPECT_EQ(Memory(0, 0, 5), "MR" + locked.substr(2));
}

// With split and a slow radio, the radio reports M. IN's own brief swap of
// the VFOs only after memory scroll has begun: memory scroll stays, and DISP
// opens the memory editor.
TEST_F(MemoryKeypadTest, MemoryInWithSplitOnASlowRadioStaysInMemoryScroll)
{
    ConnectAndRead();
    OperateAndSettle("FR0;");
    OperateAndSettle("FT1;");
    ASSERT_TRUE(panel->m_bSplit);
    radiosim::Faults slow;
    slow.delayMs = 1500;
    sim->SetFaults(slow);
    panel->Control<QAbstractButton>(kMemoryIn)->click();
    ASSERT_TRUE(panel->m_bMemScroll);
    sim->SetFaults({});
    // The swap's reports, the swap back last.
    ASSERT_TRUE(
        RunUntil([&] { return !panel->m_bMemScroll || panel->m_memory.vfoInScroll[0] == 0u; }, 20000));
    HandleAnswersSoFar();
    EXPECT_TRUE(panel->m_bMemScroll);
    EXPECT_EQ(panel->ControlText(IDC_SUB_NAME), "M.SCR MODE");
    Click(IDC_DISP);
    bool editorShown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        editorShown = editorShown || (widget->windowTitle() == "Memory" && widget->isVisible());
    EXPECT_TRUE(editorShown);
}

} // namespace

// A refresh forgets both bands' channels until the radio names them again:
// the sub band on memory shows the channel the radio reports, never the
// panel's "not known" bank, and no read of that bank goes out.
TEST_F(MemoryKeypadTest, RefreshNeverShowsOrAsksTheUnknownChannel)
{
    ConnectOnVfoA(19, "MC000;");
    OperateAndSettle("SB1;");
    OperateOnSubBand({"FR2;", "FT2;", "MC107;"});
    struct Case {
        const char* name;
        std::vector<std::string> withheld; // answers the radio does not send
        const char* cells; // the sub band's channel cells then
    };
    const Case cases[] = {
        {"the radio names the channel", {}, "107 M.CH"},
        {"the radio names no channel", {"MC"}, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radiosim::Faults faults;
        faults.withheld = c.withheld;
        sim->SetFaults(faults);
        sim->ClearTranscript();
        QTest::keyClick(panel.get(), Qt::Key_F5);
        WaitForReadEnd();
        EXPECT_EQ(ChannelCells(1), c.cells);
        // RIT off puts the sub band's channel on show again.
        OperateAndSettle("RT1;");
        OperateAndSettle("RT0;");
        EXPECT_EQ(ChannelCells(1), c.cells);
        for (const std::string& read : Only(sim->ReceivedCommands(), {"MR"}))
            EXPECT_NE(read.substr(3, 1), "9") << read;
    }
}

// The basic model's memory takes tone numbers 1 to 39 and only the plain
// tone: a clear writes the lowest tone number with no tone, a VFO with CTCSS
// on is stored without a tone, one with TONE on with it; a write the link refuses leaves memory scroll
// on, as nothing was written.
TEST_F(MemoryKeypadTest, BasicModelWritesWhatItsMemoryHolds)
{
    ConnectOnVfoA(18, "MC 05;");
    // Channel 05: 145.5 MHz FM, tone 8 on.
    ASSERT_TRUE(sim->Operate("MW0 050014550000040108 ;"));
    OperateAndSettle("FR2;");
    OperateAndSettle("FT2;");
    sim->ClearTranscript();
    panel->OnMenuCommand(ID_MEMORY_CLEAR);
    HandleAnswersSoFar();
    // No frequency, mode or lockout, no tone, tone number 1.
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands({"MW0 050000000000000001 ;"}));
    EXPECT_EQ(sim->Query("MR0 05;").substr(0, 17), "MR0 0500000000000");
    EXPECT_FALSE(panel->m_memory.cleared);

    OperateAndSettle("FR0;");
    OperateAndSettle("FT0;");
    // VFO A's frequency, LSB, lockout 0 and the tone type the memory holds.
    struct ToneCase {
        Commands settings;
        const char* shown; // the tone field
        const char* written; // the write's start
    };
    for (const ToneCase& c : {ToneCase{{"TO0;", "CT1;"}, "CTCSS", "MW0 0500007050000100"},
             ToneCase{{"CT0;", "TO1;"}, "TONE", "MW0 0500007050000101"}}) {
        SCOPED_TRACE(c.shown);
        for (const std::string& setting : c.settings)
            OperateAndSettle(setting);
        ASSERT_EQ(panel->ControlText(IDC_MAIN_TONE).toStdString(), c.shown);
        StartMemoryScroll();
        sim->ClearTranscript();
        WriteInMemoryScroll();
        const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].substr(0, 20), c.written) << writes[0];
    }

    // A tone number out of the form's range: the link sends nothing.
    sim->Inject("TN45;");
    HandleAnswersSoFar();
    StartMemoryScroll();
    sim->ClearTranscript();
    Click(kMemoryIn);
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands());
    EXPECT_TRUE(panel->m_bMemScroll);
}

namespace {

// Channel 005: 7.100 MHz LSB, named "CH5"; the call channel on 7.150 MHz LSB.
const std::string kChannel5 = "MW000500007100000100080800000000600000000CH5;";
const std::string kCallChannel = "MW030000007150000100080800000000600000000;";

// The radio on memory channel 005 with VFO A on 14.195 MHz USB and the sub
// receiver on 145.550 MHz FM; the panel connected and VFO / M pressed.
class BandsApartTest : public MemoryKeypadTest {
protected:
    void ConnectOnChannel5()
    {
        Start();
        sim->SetFrequency('A', 14'195'000);
        sim->SetMode(kModeUsb);
        sim->SetFrequency('C', 145'550'000);
        ASSERT_TRUE(sim->Operate(kChannel5));
        ASSERT_TRUE(sim->Operate(kCallChannel));
        ASSERT_TRUE(sim->Operate("MC005;"));
        ConnectAndWaitForRead();
        ASSERT_TRUE(panel->IsPowerOn());
        Click(IDC_VFO_M);
        ExpectMainOnChannel5();
    }
    void ExpectMainOnChannel5()
    {
        ASSERT_TRUE(RunUntil([&] { return MainDigits() == "7100000" && ChannelCells(0) == "005 M.CH"; }))
            << MainDigits() << " " << ChannelCells(0);
        EXPECT_EQ(panel->ControlText(IDC_MAIN_NAME).toStdString(), " CH5");
    }
    // The main display's digits without the blanks.
    std::string MainDigits()
    {
        std::int64_t hertz = 0;
        panel->GetDisplayedMainFreq(hertz);
        return std::to_string(hertz);
    }
    void TickSub()
    {
        Click(IDC_SUB);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bSubReceiver); }));
        HandleAnswersSoFar();
    }
    void Refresh()
    {
        sim->ClearTranscript();
        panel->MenuBar()->findChild<QAction*>(QString::number(ID_REFRESH))->trigger();
        WaitForReadEnd();
    }
    // The sub display's digits without the blanks.
    std::string SubDigits()
    {
        std::int64_t hertz = 0;
        panel->ReadSubDigits(hertz);
        return std::to_string(hertz);
    }
    // The radio enters satellite mode from its panel with the SA setting
    // given; the panel follows it.
    void RadioEntersSatellite(const std::string& setting)
    {
        ASSERT_TRUE(sim->Operate(setting));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_satellite.on); }));
        HandleAnswersSoFar();
    }
    // The operator leaves satellite mode with the SATELLITE key; what the
    // panel then writes and reads.
    Commands LeaveSatellite()
    {
        sim->ClearTranscript();
        Click(IDC_SATELLITE);
        EXPECT_TRUE(RunUntil([&] { return !panel->m_satellite.on; }));
        HandleAnswersSoFar();
        return sim->ReceivedCommands();
    }
    // The settings among the commands (not the queries) with the letters.
    static Commands Settings(const Commands& commands, std::initializer_list<const char*> letters)
    {
        Commands settings = Only(commands, letters);
        std::erase_if(settings, [](const std::string& command) { return command.size() == 3; });
        return settings;
    }
    // What the key writes: the settings (not the queries) with the letters
    // given that go out while the operator presses it.
    Commands Press(int id, std::initializer_list<const char*> letters)
    {
        sim->ClearTranscript();
        Click(id);
        return Settings(sim->ReceivedCommands(), letters);
    }
};

} // namespace

// VFO / M takes the main band from its channel back to its VFO and onto the
// channel again whatever the sub receiver did in between: the sub band's
// answers (its own VFO code) never stand for the main band's.
struct SubReceiverCase {
    const char* name;
    bool refresh; // Control > Refresh with the sub receiver on
};

class VfoMemoryWithSubTest : public BandsApartTest, public ::testing::WithParamInterface<SubReceiverCase> { };

TEST_P(VfoMemoryWithSubTest, TogglesTheMainBand)
{
    ConnectOnChannel5();
    TickSub();
    if (GetParam().refresh)
        Refresh();
    ExpectMainOnChannel5();
    EXPECT_EQ(Press(IDC_VFO_M, {"FR", "FT"}), Commands({"FR0;"}));
    ASSERT_TRUE(RunUntil([&] { return MainDigits() == "14195000"; })) << MainDigits();
    EXPECT_EQ(Press(IDC_VFO_M, {"FR", "FT"}), Commands({"FR2;"}));
    ExpectMainOnChannel5();
}

INSTANTIATE_TEST_SUITE_P(Bands, VfoMemoryWithSubTest,
    ::testing::Values(SubReceiverCase{"SubTicked", false}, SubReceiverCase{"SubTickedThenRefresh", true}),
    [](const auto& info) { return std::string(info.param.name); });

// On the main band's channel with the sub receiver on VFO A: the SATELLITE
// key is refused as on any memory channel, and M. IN writes the channel the
// main band shows, not a VFO.
TEST_F(BandsApartTest, SatelliteAndMemoryInDecideFromTheMainBand)
{
    ConnectOnChannel5();
    TickSub();
    EXPECT_EQ(Press(IDC_SATELLITE, {"SA"}), Commands());
    StartMemoryScroll();
    TypeKeypad("015");
    sim->ClearTranscript();
    WriteInMemoryScroll();
    const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].rfind("MW0015000071000001", 0), 0u) << writes[0];
}

// The sub receiver switched on (again) while the main band is on a memory
// channel: the sub display shows the sub receiver and follows its reports,
// and M. IN on the sub band writes the sub VFO, while the main band stays on
// its channel.
TEST_F(BandsApartTest, SubReceiverShowsBesideTheMainBandsChannel)
{
    ConnectOnChannel5();
    TickSub();
    Click(IDC_SUB);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bSubReceiver && SubDigits() == "0"; })) << SubDigits();
    TickSub();
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
    ExpectMainOnChannel5();
    OperateAndSettle("FC00145560000;");
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145560000"; })) << SubDigits();

    Click(IDC_CTRL);
    ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1; }));
    HandleAnswersSoFar();
    OperateAndSettle("MD4;");
    StartMemoryScroll();
    TypeKeypad("015");
    sim->ClearTranscript();
    WriteInMemoryScroll();
    const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].rfind("MW0015001455600004", 0), 0u) << writes[0];
}

// Leaving satellite mode with the sub receiver on and the main band on a
// memory channel or the call channel: the main display shows the channel the
// radio is on, and the panel writes no control band of its own.
struct LeaveCase {
    const char* name;
    int key; // the key that put the main band on its channel after VFO / M
    std::string cells;
    std::string call; // the memory read of the channel the main display shows
};

class LeaveSatelliteTest : public BandsApartTest, public ::testing::WithParamInterface<LeaveCase> { };

TEST_P(LeaveSatelliteTest, ShowsTheMainBandsChannel)
{
    ConnectOnChannel5();
    if (GetParam().key != 0)
        Click(GetParam().key);
    const std::string channel = sim->Query(GetParam().call);
    const std::string hertz = std::to_string(std::stoll(channel.substr(6, 11)));
    ASSERT_TRUE(RunUntil([&] { return MainDigits() == hertz; })) << MainDigits();
    TickSub();
    RadioEntersSatellite("SA1000000;");
    const Commands sent = LeaveSatellite();
    EXPECT_EQ(Settings(sent, {"DC"}), Commands());
    EXPECT_EQ(Count(sent, "MR0000;"), 0);
    EXPECT_TRUE(RunUntil([&] { return MainDigits() == hertz && ChannelCells(0) == GetParam().cells; }))
        << MainDigits() << " " << ChannelCells(0);
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
}

INSTANTIATE_TEST_SUITE_P(Bands, LeaveSatelliteTest,
    ::testing::Values(LeaveCase{"MemoryChannel", 0, "005 M.CH", "MR0005;"},
        LeaveCase{"CallChannel", IDC_CALL, "C ", "MR0300;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Satellite mode entered from a memory channel shows the mode without the
// channel's group; the sub receiver ticked in satellite mode keeps the sub
// meter on the transmit scale while the sub band transmits and moves no
// control band.
TEST_F(BandsApartTest, SatelliteModeKeepsItsOwnPicture)
{
    ConnectOnChannel5();
    ASSERT_EQ(panel->ControlText(IDC_MAIN_MODE).toStdString(), " LSB Group 0");
    RadioEntersSatellite("SA1010000;");
    EXPECT_EQ(panel->ControlText(IDC_MAIN_MODE).toStdString().find("Group"), std::string::npos)
        << panel->ControlText(IDC_MAIN_MODE).toStdString();
    const QString caption = panel->ControlText(IDC_SUB_S_LABEL);
    const QString scale = panel->ControlText(IDC_SUB_METER_SCALE);
    EXPECT_EQ(Press(IDC_SUB, {"DC", "SA"}), Commands());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bSubReceiver); }));
    HandleAnswersSoFar();
    EXPECT_EQ(panel->ControlText(IDC_SUB_S_LABEL), caption);
    EXPECT_EQ(panel->ControlText(IDC_SUB_METER_SCALE), scale);
}

// Leaving satellite mode with the control band on the sub band, which is on
// memory channel 050: no control band pairs written, and no channel read
// that neither band is on.
TEST_F(BandsApartTest, LeavingSatelliteOnTheSubBandReadsOnlyItsChannels)
{
    ConnectOnChannel5();
    ASSERT_TRUE(sim->Operate("MW005000145500000400080800000000600000000SUB;"));
    TickSub();
    Click(IDC_CTRL);
    ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1; }));
    HandleAnswersSoFar();
    OperateAndSettle("MC050;");
    Click(IDC_VFO_M);
    ASSERT_TRUE(RunUntil([&] { return ChannelCells(1) == "050 M.CH"; })) << ChannelCells(1);
    RadioEntersSatellite("SA1001000;");
    const Commands sent = LeaveSatellite();
    EXPECT_EQ(Settings(sent, {"DC"}), Commands());
    for (const std::string& read : Only(sent, {"MR"}))
        EXPECT_TRUE(read.substr(3) == "005;" || read.substr(3) == "050;") << read;
}

namespace {

// Channel 015: 145.550 MHz FM, named "SUB".
const std::string kSubChannel15 = "MW001500145550000400080800000000600000000SUB;";

// Both bands apart with the sub receiver on, the operator controlling the sub
// band: what each display shows once something that borrowed one ends.
class BothDisplaysTest : public BandsApartTest {
protected:
    void ControlSubBand()
    {
        Click(IDC_CTRL);
        ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1; }));
        HandleAnswersSoFar();
    }
    // The sub receiver on, the sub band in control on its stored channel 015.
    void SubBandInControlOnChannel15()
    {
        ASSERT_TRUE(sim->Operate(kSubChannel15));
        TickSub();
        ControlSubBand();
        OperateAndSettle("MC015;");
        Click(IDC_VFO_M);
        ASSERT_TRUE(RunUntil([&] { return ChannelCells(1) == "015 M.CH"; })) << ChannelCells(1);
    }
    std::string Text(int id) { return panel->ControlText(id).toStdString(); }
};

} // namespace

// M. IN on the sub band writes the sub VFO into a channel and ends memory
// scroll: the main display still shows its own channel, name and VFO letter.
TEST_F(BothDisplaysTest, MemoryInOnTheSubBandKeepsTheMainChannel)
{
    ConnectOnChannel5();
    TickSub();
    ControlSubBand();
    StartMemoryScroll();
    TypeKeypad("015");
    WriteInMemoryScroll();
    ExpectMainOnChannel5();
    EXPECT_EQ(Text(IDC_VFO_M_LETTER), "M");
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
}

// The radio enters and leaves satellite mode while the operator controls the
// sub band on its channel 015: the main display shows channel 005 again, the
// sub display channel 015.
TEST_F(BothDisplaysTest, LeavingSatelliteAtTheRadioShowsBothChannels)
{
    ConnectOnChannel5();
    SubBandInControlOnChannel15();
    RadioEntersSatellite("SA1000000;");
    OperateAndSettle("SA0000000;");
    ASSERT_TRUE(RunUntil([&] { return !panel->m_satellite.on; }));
    HandleAnswersSoFar();
    ExpectMainOnChannel5();
    EXPECT_TRUE(RunUntil([&] { return ChannelCells(1) == "015 M.CH" && SubDigits() == "145550000"; }))
        << ChannelCells(1) << " " << SubDigits();
}

// The main band on VFO B, the sub receiver on its VFO: memory scroll left
// with CLR or with a second M. IN gives the sub display its frequency back.
struct ScrollEndCase {
    const char* name;
    int key;
};

class ScrollEndWithSubTest : public BothDisplaysTest, public ::testing::WithParamInterface<ScrollEndCase> { };

TEST_P(ScrollEndWithSubTest, ShowsTheSubFrequency)
{
    ConnectOnChannel5();
    Click(IDC_VFO_M);
    Click(IDC_A_SLASH_B);
    ASSERT_TRUE(RunUntil([&] { return panel->m_display.rxVfo[0] == kVfoB; }));
    TickSub();
    ASSERT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
    Click(kMemoryIn);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
    HandleAnswersSoFar();
    Click(GetParam().key);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
    HandleAnswersSoFar();
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollEndWithSubTest,
    ::testing::Values(ScrollEndCase{"Clear", IDC_CLR}, ScrollEndCase{"MemoryIn", 1235}),
    [](const auto& info) { return std::string(info.param.name); });

// The radio moves the sub band, in control, from its channel to its VFO
// during memory scroll: once CLR ends the scroll the sub band shows its VFO,
// not the channel it has left.
TEST_F(BothDisplaysTest, SubBandVfoReportedDuringMemoryScrollHoldsWhenItEnds)
{
    ConnectOnChannel5();
    SubBandInControlOnChannel15();
    StartMemoryScroll();
    sim->SetFrequency('C', 145'600'000);
    OperateAndSettle("FR0;");
    Click(IDC_CLR);
    ASSERT_FALSE(panel->m_bMemScroll);
    HandleAnswersSoFar();
    EXPECT_EQ(ChannelCells(1), " ");
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145600000"; })) << SubDigits();
}

// Memory scroll ended with the sub receiver off: the sub band is not read and
// the sub display stays blank, its mode text too.
TEST_F(BothDisplaysTest, ScrollEndWithTheSubReceiverOffLeavesTheSubDisplayBlank)
{
    ConnectOnChannel5();
    ASSERT_FALSE(panel->m_bSubReceiver);
    StartMemoryScroll();
    sim->ClearTranscript();
    Click(IDC_CLR);
    ASSERT_FALSE(panel->m_bMemScroll);
    HandleAnswersSoFar();
    EXPECT_EQ(SubDigits(), "0");
    EXPECT_EQ(Text(IDC_SUB_MODE), "");
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"FC", "OI"}), Commands());
}

// With RIT on the sub display shows the offset while the main band is in
// control; CTRL hands the sub band to the operator and its display shows
// the sub receiver's frequency.
TEST_F(BothDisplaysTest, ControlOnTheSubBandShowsItsFrequencyOverTheOffset)
{
    ConnectOnChannel5();
    Click(IDC_VFO_M);
    TickSub();
    ASSERT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
    Click(IDC_RIT);
    ASSERT_TRUE(RunUntil([&] { return panel->IsRitOn() != 0; }));
    HandleAnswersSoFar();
    Click(IDC_A_SLASH_B);
    HandleAnswersSoFar();
    ControlSubBand();
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
}

// CALL, then the radio puts the band on its memory channel, then VFO / M:
// back on VFO A the band transmits as before CALL, not on the call channel,
// and the sub display follows the sub receiver.
TEST_F(BothDisplaysTest, VfoMemoryAfterCallTransmitsAsBeforeCall)
{
    ConnectOnChannel5();
    Click(IDC_VFO_M);
    ASSERT_TRUE(RunUntil([&] { return MainDigits() == "14195000"; })) << MainDigits();
    TickSub();
    EXPECT_EQ(Press(IDC_CALL, {"FR", "FT"}), Commands({"FR3;"}));
    ASSERT_TRUE(RunUntil([&] { return ChannelCells(0) == "C "; })) << ChannelCells(0);
    HandleAnswersSoFar();
    OperateAndSettle("FR2;");
    ExpectMainOnChannel5();
    EXPECT_EQ(Press(IDC_VFO_M, {"FR", "FT"}), Commands({"FR0;"}));
    ASSERT_TRUE(RunUntil([&] { return MainDigits() == "14195000"; })) << MainDigits();
    HandleAnswersSoFar();
    EXPECT_EQ(sim->Query("FT;"), "FT0;");
    EXPECT_EQ(Text(IDC_MARK_SPLIT), "");
    OperateAndSettle("FC00145560000;");
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145560000"; })) << SubDigits();
}

// Answers of both bands on the line before the panel handles the first: the
// store keeps only the last of each command, and each answer still shows on
// its own band. The answers are those the radio holds (the main band on
// channel 005, the sub band on VFO A with its channel at 015).
TEST_F(BothDisplaysTest, AnswersOfBothBandsShowEachOnItsBand)
{
    ConnectOnChannel5();
    OperateOnSubBand({"MC015;"});
    sim->Inject("DC00;FR2;FT2;MC005;DC01;FR0;FT0;MC015;DC00;");
    HandleAnswersSoFar();
    ExpectMainOnChannel5();
    EXPECT_EQ(Text(IDC_VFO_M_LETTER), "M");
    EXPECT_EQ(Text(IDC_VFO_A_LETTER), "");
    EXPECT_EQ(Text(IDC_MARK_SPLIT), "");
}

// The sub band's mode answer handled once the radio has moved the control
// band back to the main band: it is the sub band's, and the main display
// keeps its mode. The radio withholds its mode answers meanwhile, so that no
// later read of the main band's mode covers a wrong one.
TEST_F(BothDisplaysTest, ModeAnswerShowsOnItsOwnBand)
{
    ConnectOnChannel5();
    OperateAndSettle("DC01;");
    OperateAndSettle("MD4;");
    radiosim::Faults faults;
    faults.withheld = {"MD"};
    sim->SetFaults(faults);
    sim->Inject("MD4;");
    ASSERT_TRUE(sim->Operate("DC00;"));
    HandleAnswersSoFar();
    sim->SetFaults({});
    EXPECT_EQ(Text(IDC_MAIN_MODE), " LSB Group 0");
}

// The sub band in control, on the call channel, its VFO not learnt yet by
// the panel, while the store's FR answer is the main band's (memory): CALL
// asks the sub band's own FR and takes it back from the call channel.
TEST_F(BothDisplaysTest, CallAsksTheSubBandsOwnVfoWhenNotKnown)
{
    ConnectOnChannel5();
    OperateAndSettle("DC01;");
    OperateAndSettle("FR3;");
    sim->Inject("DC00;FR2;DC01;");
    HandleAnswersSoFar();
    ASSERT_EQ(panel->GetControlBand(), 1u);
    panel->m_display.rxVfo[1] = 9;
    EXPECT_EQ(Press(IDC_CALL, {"FR"}), Commands({"FR0;"}));
}

// Memory scroll on the sub band's channel while the radio moves that band to
// another bank: the scroll's end shows the channel the radio is on, on the
// sub display, and the main band's channel stays as it was.
TEST_F(BothDisplaysTest, ScrollEndShowsTheSubBandsChannelInItsNewBank)
{
    ConnectOnChannel5();
    ASSERT_TRUE(sim->Operate("MW011500145550000400080800000000600000000SUB;"));
    SubBandInControlOnChannel15();
    StartMemoryScroll();
    OperateAndSettle("MC115;");
    Click(IDC_CLR);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
    HandleAnswersSoFar();
    EXPECT_TRUE(RunUntil([&] { return ChannelCells(1) == "115 M.CH"; })) << ChannelCells(1);
    ExpectMainOnChannel5();
}

// With the sub band in control, the sub receiver switched off and on again
// shows its frequency again.
TEST_F(BothDisplaysTest, SubTickedAgainOnTheSubBandShowsItsFrequency)
{
    ConnectOnChannel5();
    TickSub();
    ControlSubBand();
    ASSERT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
    Click(IDC_SUB);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bSubReceiver && SubDigits() == "0"; })) << SubDigits();
    TickSub();
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
    ExpectMainOnChannel5();
}

// RIT switched on and off while the operator controls the sub band: the
// main display shows its own frequency again, without the offset.
TEST_F(BothDisplaysTest, RitOffOnTheSubBandShowsTheMainFrequencyAgain)
{
    ConnectOnChannel5();
    Click(IDC_VFO_M);
    ASSERT_TRUE(RunUntil([&] { return MainDigits() == "14195000"; })) << MainDigits();
    TickSub();
    OperateAndSettle("RU00500;");
    ControlSubBand();
    Click(IDC_RIT);
    ASSERT_TRUE(RunUntil([&] { return panel->IsRitOn() != 0; }));
    HandleAnswersSoFar();
    const std::string shifted = MainDigits();
    Click(IDC_RIT);
    ASSERT_TRUE(RunUntil([&] { return panel->IsRitOn() == 0; }));
    HandleAnswersSoFar();
    EXPECT_TRUE(RunUntil([&] { return MainDigits() == "14195000"; })) << shifted << " " << MainDigits();
    EXPECT_TRUE(RunUntil([&] { return SubDigits() == "145550000"; })) << SubDigits();
}

namespace {

// The call channel on 14.230 MHz USB.
const std::string kCallChannelOn14230 = "MW030000014230000200000000000000000000000;";

// The sub receiver on beside the main band (VFO A on 14.195 MHz, the sub
// receiver's VFO on 145.550 MHz), one band on the call channel at 14.230 MHz
// while the other band is in control: what each display shows once
// something that borrowed it ends.
class CallChannelBesideTest : public BothDisplaysTest {
protected:
    void ConnectWithTheSubReceiverOn()
    {
        Start();
        sim->SetFrequency('A', 14'195'000);
        sim->SetMode(kModeUsb);
        sim->SetFrequency('C', 145'550'000);
        for (const std::string& setting : {kCallChannelOn14230, std::string("SB1;")})
            ASSERT_TRUE(sim->Operate(setting));
        ConnectAndWaitForRead();
        ASSERT_TRUE(panel->IsPowerOn());
        ASSERT_TRUE(panel->m_bSubReceiver);
    }
    // CALL on the band given, with the control band on it, then the other
    // band in control.
    void CallOnBandBesideTheOther(UINT band)
    {
        if (band == 1)
            ControlSubBand();
        Click(IDC_CALL);
        ASSERT_TRUE(RunUntil([&] { return panel->m_display.rxVfo[band] == kVfoCall; }));
        HandleAnswersSoFar();
        Click(IDC_CTRL);
        ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1 - band; }));
        HandleAnswersSoFar();
    }
    void EnterAndLeaveSatellite()
    {
        Click(IDC_SATELLITE);
        ASSERT_TRUE(RunUntil([&] { return panel->m_satellite.on && !panel->IsBusy(); }));
        HandleAnswersSoFar();
        LeaveSatellite();
    }
    void ExpectOnCall(UINT band)
    {
        const auto digits = [&] { return band == 0 ? MainDigits() : SubDigits(); };
        EXPECT_TRUE(RunUntil([&] { return digits() == "14230000" && ChannelCells(band) == "C "; }))
            << digits() << " " << ChannelCells(band);
        const std::string mode = Text(DisplayId::kModeText[band]);
        EXPECT_EQ(mode.find("Group"), std::string::npos) << mode;
    }
};

} // namespace

// Satellite mode left while the band in control is not the one on the call
// channel: the band on the call channel shows the channel's frequency, the
// other its own.
struct CallBandCase {
    const char* name;
    UINT band; // the band on the call channel
    std::string otherDigits; // what the other band's display shows
};

class LeaveSatelliteBesideCallTest : public CallChannelBesideTest,
                                     public ::testing::WithParamInterface<CallBandCase> { };

TEST_P(LeaveSatelliteBesideCallTest, ShowsBothBands)
{
    const CallBandCase& c = GetParam();
    ConnectWithTheSubReceiverOn();
    CallOnBandBesideTheOther(c.band);
    EnterAndLeaveSatellite();
    ExpectOnCall(c.band);
    const auto otherDigits = [&] { return c.band == 0 ? SubDigits() : MainDigits(); };
    EXPECT_TRUE(RunUntil([&] { return otherDigits() == c.otherDigits; })) << otherDigits();
}

INSTANTIATE_TEST_SUITE_P(Bands, LeaveSatelliteBesideCallTest,
    ::testing::Values(CallBandCase{"MainOnCall", 0, "145550000"}, CallBandCase{"SubOnCall", 1, "14195000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sub band on the call channel, the main band in control: the sub
// display shows the call channel again once the sub receiver is switched off
// and on, or split is switched on and off.
TEST_F(CallChannelBesideTest, SubTickedAgainOrSplitEndedShowsTheSubBandOnTheCallChannel)
{
    ConnectWithTheSubReceiverOn();
    CallOnBandBesideTheOther(1);
    ExpectOnCall(1);
    Click(IDC_SUB);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bSubReceiver; }));
    TickSub();
    ExpectOnCall(1);
    for (bool split : {true, false}) {
        Click(IDC_SPLIT);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bSplit) == split; }));
        HandleAnswersSoFar();
    }
    ExpectOnCall(1);
    EXPECT_EQ(MainDigits(), "14195000");
}
