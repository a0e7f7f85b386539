// The panel follows the simulated radio: answers sent by the radio and the
// digits, marks, captions and pictures they must leave on the panel. One
// connected panel serves every case of a test.
#include "app/tests/PanelLinkFixture.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "platform/testing/UnreadableProfile.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <cstdio>

namespace {

constexpr int kMainDigits[11] = {1016, 1015, 1014, 1013, 1012, 1011, 1010, 1009, 1007, 1006, 1005};
constexpr int kMainSeparators[4] = {1019, 1018, 1017, 1020};
constexpr int kSubDigits[11] = {1094, 1093, 1092, 1091, 1090, 1089, 1088, 1074, 1053, 1052, 1050};
constexpr int kSubSeparators[4] = {1087, 1086, 1085, 1104};

// A composite status answer (IF or OI) in the identity-19 layout.
struct Status {
    long long hertz = 14'195'000;
    int offset = 0;
    int rit = 0, xit = 0, bank = 0, channel = 0, transmitting = 0, mode = 2, vfo = 0, scan = 0, split = 0,
        toneKind = 0, shift = 0;
};

std::string StatusAnswer(const char* letters, const Status& s)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%011lld0000%+06d%d%d%d%02d%d%d%d%d%d%d08%d;", letters, s.hertz,
        s.offset, s.rit, s.xit, s.bank, s.channel, s.transmitting, s.mode, s.vfo, s.scan, s.split, s.toneKind,
        s.shift);
    return text;
}

class FrequencyDisplayTest : public PanelLinkTest {
protected:
    void Connect()
    {
        Start();
        ConnectAndWaitForRead();
    }

    QString Text(int id) const
    {
        QWidget* w = panel->GetDlgItem(id);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        return QString();
    }
    std::string Texts(std::initializer_list<int> ids) const
    {
        std::string all;
        for (int id : ids)
            all += Text(id).toStdString();
        return all;
    }
    template <size_t N> std::string Texts(const int (&ids)[N]) const
    {
        std::string all;
        for (int id : ids)
            all += Text(id).isEmpty() ? std::string("_") : Text(id).toStdString();
        return all;
    }
    std::string MainDigits() const { return Texts(kMainDigits); }
    std::string SubDigits() const { return Texts(kSubDigits); }

    // Sends an answer and waits until the panel shows what is expected.
    bool Shows(const std::function<bool()>& shown, int ms = 3000) { return RunUntil(shown, ms); }
    // Sends an answer behind the radio's answers to what the panel asked so
    // far, so that none of them overwrites it, and waits until it is handled.
    void Send(const std::string& answer)
    {
        HandleAnswersSoFar();
        sim->Inject(answer);
        HandleAnswersSoFar();
    }
    // Connected, with the sub receiver on and the sub band as the control band.
    void ConnectWithTheSubBandInControl()
    {
        Connect();
        // The panel reads the sub band's settings when the sub receiver comes
        // on and gives the radio its control band back afterwards: the
        // operator turns to the sub band once that is done.
        ASSERT_TRUE(sim->Operate("SB1;"));
        ASSERT_TRUE(RunUntil([&] { return panel->m_bSubReceiver && !panel->IsBusy(); }));
        HandleAnswersSoFar();
        ASSERT_TRUE(sim->Operate("DC01;"));
        ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1 && panel->m_bSubReceiver; }));
        HandleAnswersSoFar();
    }
    // Types 433 for the sub band, lets the radio report, and finishes the
    // entry: the typed digits stay through the report, and ENT sends the
    // frequency typed.
    void ExpectSubEntryKeptThrough(const std::string& report)
    {
        TypeKeypad("E433");
        const std::string typed = SubDigits();
        ASSERT_TRUE(panel->m_keypad.on);
        Send(report);
        EXPECT_EQ(SubDigits(), typed);
        sim->ClearTranscript();
        TypeKeypad(".2E");
        Commands sets;
        for (const std::string& command : Only(sim->ReceivedCommands(), {"FA", "FB", "FC"}))
            if (command.size() > 3)
                sets.push_back(command);
        EXPECT_EQ(sets, Commands({"FC00433200000;"}));
    }
    bool Checked(int id) const { return static_cast<QAbstractButton*>(panel->GetDlgItem(id))->isChecked(); }
};

} // namespace

TEST_F(FrequencyDisplayTest, FrequencyAnswersRenderDigitsAndSeparators)
{
    Connect();
    struct Case {
        const char* answer;
        const char* digits; // most significant first
        const char* separators; // GHz, MHz, kHz, right of 1 Hz
    };
    const Case cases[] = {
        {"FA00014195000;", "   14195000", " .. "},
        {"FA00000000999;", "        999", "    "},
        {"FA00000001000;", "       1000", "  . "},
        {"FA01296000000;", " 1296000000", "... "},
        {"FA00000000000;", "           ", "... "},
        {"FA99999999999;", "99999999999", "... "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Send(c.answer);
        EXPECT_TRUE(Shows([&] { return MainDigits() == c.digits; })) << MainDigits();
        EXPECT_EQ(Texts(kMainSeparators), c.separators);
    }
}

TEST_F(FrequencyDisplayTest, VfoAnswersRouteFrequenciesAndMarks)
{
    Connect();
    ASSERT_EQ(panel->m_display.rxVfo[0], 0u);
    EXPECT_EQ(MainDigits(), "   14195000");
    EXPECT_EQ(Texts({1058, 1059, 1060}), "<A");
    EXPECT_EQ(SubDigits(), "           ") << "the sub receiver is off";
    EXPECT_EQ(Texts(kSubSeparators), "    ");

    // Receive on VFO B, transmit on A: the main display follows VFO B. The
    // radio moves the transmit VFO with the receive VFO; FT then splits.
    // The digits and the marks come from separate answers: wait for all.
    sim->Operate("FR1;");
    sim->Operate("FT0;");
    EXPECT_TRUE(Shows([&] {
        return MainDigits() == "    7050000" && Texts({1061, 1062, 1063}) == "<B" && Text(1048) == "SPLIT"
            && Texts({1058, 1059, 1060}) == "A>";
    })) << MainDigits();
    EXPECT_EQ(Texts({1061, 1062, 1063}), "<B");
    EXPECT_EQ(Text(1048).toStdString(), "SPLIT") << "transmit stays on A";
    EXPECT_EQ(Texts({1058, 1059, 1060}), "A>");

    // Transmit on VFO A too: split ends.
    sim->Operate("FT1;");
    EXPECT_TRUE(Shows([&] { return Text(1048).isEmpty(); }));
    EXPECT_FALSE(panel->m_bSplit);

    // Split: transmit on A shows A with ">" and VFO A on the sub display.
    sim->Operate("FT0;");
    EXPECT_TRUE(Shows([&] {
        return SubDigits() == "   14195000" && Text(1048) == "SPLIT" && Texts({1058, 1059, 1060}) == "A>"
            && Texts({1061, 1062, 1063}) == "<B";
    })) << SubDigits();
    EXPECT_TRUE(panel->m_bSplit);
    EXPECT_EQ(Text(1048).toStdString(), "SPLIT");
    EXPECT_EQ(Texts({1058, 1059, 1060}), "A>");
    EXPECT_EQ(Texts({1061, 1062, 1063}), "<B");
    // A new VFO A frequency in split goes to the sub display only.
    sim->Operate("FA00021074000;");
    EXPECT_TRUE(Shows([&] { return SubDigits() == "   21074000"; })) << SubDigits();
    EXPECT_EQ(MainDigits(), "    7050000");

    // Back to VFO A for both: split off, the sub display empties.
    sim->Operate("FR0;");
    sim->Operate("FT0;");
    EXPECT_TRUE(Shows([&] { return !panel->m_bSplit && Text(1048).isEmpty(); }));
    EXPECT_TRUE(Shows([&] { return MainDigits() == "   21074000"; })) << MainDigits();
    EXPECT_EQ(SubDigits(), "           ");
}

// A / B changes the receive VFO only; the radio moves the transmit VFO with
// it, so the panel shows VFO B with VFO B's own mode and no split.
TEST_F(FrequencyDisplayTest, ASlashBShowsVfoBWithItsOwnModeAndNoSplit)
{
    Connect();
    for (const char* command : {"FR1;", "MD3;", "FR0;"})
        ASSERT_TRUE(sim->Operate(command));
    HandleAnswersSoFar();
    ASSERT_EQ(MainDigits(), "   14195000");
    ASSERT_EQ(Text(IDC_MAIN_MODE).toStdString(), " USB");
    panel->Control<QAbstractButton>(IDC_A_SLASH_B)->click();
    EXPECT_TRUE(Shows([&] { return MainDigits() == "    7050000" && Text(IDC_MAIN_MODE) == " CW"; }))
        << MainDigits() << Text(IDC_MAIN_MODE).toStdString();
    EXPECT_EQ(Texts({1061, 1062, 1063}), "<B");
    EXPECT_EQ(Text(IDC_MARK_SPLIT).toStdString(), "");
    EXPECT_FALSE(panel->m_bSplit);
}

// The sub receiver has its own mode: a mode change on the main band leaves
// the sub mode text alone.
TEST_F(FrequencyDisplayTest, TheSubReceiverKeepsItsOwnMode)
{
    Connect();
    // The operator waits for the panel to take each step (it reads the sub
    // band in a busy bracket when the sub receiver comes on).
    for (const char* command : {"SB1;", "DC01;", "MD4;", "DC00;", "MD3;"}) {
        ASSERT_TRUE(sim->Operate(command));
        ASSERT_TRUE(RunUntil([&] { return panel->m_bSubReceiver && !panel->IsBusy(); })) << command;
        HandleAnswersSoFar();
    }
    EXPECT_TRUE(Shows([&] { return Text(IDC_SUB_MODE).startsWith(" FM"); }))
        << Text(IDC_SUB_MODE).toStdString();
    EXPECT_TRUE(Text(IDC_MAIN_MODE).startsWith(" CW")) << Text(IDC_MAIN_MODE).toStdString();
    EXPECT_EQ(SubDigits(), "  145000000");
}

// In satellite mode the sub display shows the other VFO; leaving the mode
// with the sub receiver off leaves it blank.
TEST_F(FrequencyDisplayTest, LeavingSatelliteModeBlanksTheSubDisplay)
{
    Connect();
    ASSERT_FALSE(panel->m_bSubReceiver);
    ASSERT_EQ(SubDigits(), "           ");
    sim->Operate("SA1300110;");
    Send("SA1300110;");
    ASSERT_TRUE(Shows([&] { return panel->m_satellite.on && !panel->IsBusy(); }));
    EXPECT_TRUE(Shows([&] { return SubDigits() != "           "; })) << "the other VFO is shown";
    sim->Operate("SA0000000;");
    Send("SA0000000;");
    ASSERT_FALSE(panel->m_satellite.on);
    EXPECT_EQ(SubDigits(), "           ");
    EXPECT_EQ(Texts(kSubSeparators), "    ");
}

// Before the radio has named a band's memory channel, a switch to the memory
// VFO asks for no channel (the radio would refuse the bank that stands for
// "not known").
TEST_F(FrequencyDisplayTest, MemoryVfoWithTheChannelNotYetKnownAsksForNoChannel)
{
    Connect();
    panel->m_nBank[0] = CRadioPanelDlg::kBankNotKnown;
    sim->ClearTranscript();
    Send("FR2;");
    HandleAnswersSoFar();
    EXPECT_EQ(Count(sim->ReceivedCommands(), "MR0900;"), 0);
}

TEST_F(FrequencyDisplayTest, TransverterOffsetFromTheProfile)
{
    Connect();
    struct Case {
        const char* offset;
        const char* answer;
        const char* digits;
    };
    const Case cases[] = {
        {"116000000", "FA00028100000;", "  144100000"},
        {"99999999999", "FA00000000001;", "99999999999"}, // limited to the largest shown
        {"not a number", "FA00028100000;", "   28100000"},
    };
    panel->m_display.transverter = TRUE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        platform::WriteProfileString("Setting", "TransFreqMain", c.offset);
        Send(c.answer);
        EXPECT_TRUE(Shows([&] { return MainDigits() == c.digits; })) << MainDigits();
    }
    // Transverter off: the radio's own frequency.
    panel->m_display.transverter = FALSE;
    Send("FA00028100000;");
    EXPECT_EQ(MainDigits(), "   28100000");
}

// With the transverter on, the operator types the frequency the display
// shows, on either band: the radio gets it less the band's offset, and the
// display then shows what was typed. A frequency below the offset is no
// frequency of the radio's and is not sent.
TEST_F(FrequencyDisplayTest, KeypadEntryWithTheTransverterOnTypesTheShownFrequency)
{
    platform::WriteProfileString("Setting", "TransFreqMain", "116000000");
    platform::WriteProfileString("Setting", "TransFreqSub", "1152000000");
    Connect();
    ASSERT_TRUE(sim->Operate("EX02500001;"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_display.transverter); }));
    HandleAnswersSoFar();
    const auto frequencySets = [&] {
        Commands sets;
        for (const std::string& command : Only(sim->ReceivedCommands(), {"FA", "FB", "FC"}))
            if (command.size() > 3)
                sets.push_back(command);
        return sets;
    };
    sim->ClearTranscript();
    TypeKeypad("E144.2E");
    EXPECT_EQ(frequencySets(), Commands({"FA00028200000;"}));
    EXPECT_TRUE(Shows([&] { return MainDigits() == "  144200000"; })) << MainDigits();
    sim->ClearTranscript();
    TypeKeypad("E28.2E");
    EXPECT_EQ(frequencySets(), Commands());
    EXPECT_EQ(MainDigits(), "  144200000");

    ASSERT_TRUE(sim->Operate("SB1;"));
    ASSERT_TRUE(RunUntil([&] { return panel->m_bSubReceiver && !panel->IsBusy(); }));
    HandleAnswersSoFar();
    ASSERT_TRUE(sim->Operate("DC01;"));
    ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1; }));
    HandleAnswersSoFar();
    sim->ClearTranscript();
    TypeKeypad("E1296.2E");
    EXPECT_EQ(frequencySets(), Commands({"FC00144200000;"}));
    EXPECT_TRUE(Shows([&] { return SubDigits() == " 1296200000"; })) << SubDigits();

    for (const char* entry : {"TransFreqMain", "TransFreqSub"})
        platform::WriteProfileString("Setting", entry, "0");
}

// A frequency typed outside the radio's ranges reaches the radio, which
// refuses it: the display then shows the frequency the radio holds, not the
// one typed, on either band.
TEST_F(FrequencyDisplayTest, AFrequencyTheRadioRefusesIsNotShown)
{
    Connect();
    sim->SetFrequency('A', 14'195'000);
    HandleAnswersSoFar();
    ASSERT_TRUE(Shows([&] { return MainDigits() == "   14195000"; })) << MainDigits();
    // Each entry is sent, refused, and the display keeps what it showed.
    const auto typeRefused = [&](const char* keys, const char* sent, const char* letters,
                                 const std::function<std::string()>& digits, const char* shown) {
        SCOPED_TRACE(keys);
        radiosim::ExpectRefusal(sent);
        sim->ClearTranscript();
        TypeKeypad(keys);
        EXPECT_EQ(Only(sim->ReceivedCommands(), {letters}), Commands({sent}));
        EXPECT_EQ(digits(), shown);
    };
    for (const auto& [keys, sent] : {std::pair{"E100.E", "FA00100000000;"},
             std::pair{"E0.01E", "FA00000010000;"}, std::pair{"E1234567890", "FA12345678900;"}}) {
        typeRefused(
            keys, sent, "FA", [&] { return MainDigits(); }, "   14195000");
        EXPECT_EQ(sim->Frequency('A'), 14'195'000);
    }

    ASSERT_TRUE(sim->Operate("SB1;"));
    ASSERT_TRUE(RunUntil([&] { return panel->m_bSubReceiver && !panel->IsBusy(); }));
    HandleAnswersSoFar();
    ASSERT_TRUE(sim->Operate("DC01;"));
    ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 1; }));
    sim->SetFrequency('C', 145'500'000);
    HandleAnswersSoFar();
    ASSERT_TRUE(Shows([&] { return SubDigits() == "  145500000"; })) << SubDigits();
    for (const auto& [keys, sent] :
        {std::pair{"E50.E", "FC00050000000;"}, std::pair{"E1200.E", "FC01200000000;"}})
        typeRefused(
            keys, sent, "FC", [&] { return SubDigits(); }, "  145500000");
}

// The RIT offset shown is the radio's after a reconnect with the sub band in
// control: on the main display, and on the sub display once the main band
// is in control again.
TEST_F(FrequencyDisplayTest, TheRitOffsetSurvivesAReconnectWithTheSubBandInControl)
{
    ASSERT_NO_FATAL_FAILURE(ConnectWithTheSubBandInControl());
    ASSERT_TRUE(sim->Operate("DC00;"));
    sim->SetFrequency('A', 144'300'000);
    ASSERT_TRUE(sim->Operate("RT1;"));
    ASSERT_TRUE(sim->Operate("RU00120;"));
    ASSERT_TRUE(sim->Operate("DC01;"));
    HandleAnswersSoFar();
    ASSERT_TRUE(Shows([&] { return MainDigits() == "  144301200"; })) << MainDigits();

    panel->OnLinkOff();
    ASSERT_FALSE(panel->IsLinkOpen());
    ConnectAndWaitForRead();
    ASSERT_EQ(panel->GetControlBand(), 1u);
    EXPECT_EQ(MainDigits(), "  144301200");
    ASSERT_TRUE(sim->Operate("DC00;"));
    ASSERT_TRUE(RunUntil([&] { return panel->GetControlBand() == 0; }));
    HandleAnswersSoFar();
    EXPECT_EQ(SubDigits(), "   01200   ");
}

// The TRANS mark shows only while the profile's offsets are in use: with a
// profile that cannot be read the displays add none, and the mark says so.
TEST_F(FrequencyDisplayTest, TheTransMarkFollowsTheOffsetsInUse)
{
    platform::WriteProfileString("Setting", "TransFreqMain", "116000000");
    Connect();
    sim->SetFrequency('A', 14'195'000);
    HandleAnswersSoFar();
    {
        testing_env::UnreadableProfile unreadable;
        ASSERT_TRUE(unreadable.Created());
        ASSERT_TRUE(sim->Operate("EX02500001;"));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_display.transverter); }));
        HandleAnswersSoFar();
        EXPECT_EQ(Text(IDC_MARK_TRANS).toStdString(), "");
        EXPECT_EQ(MainDigits(), "   14195000");
        ASSERT_TRUE(sim->Operate("EX02500000;"));
        ASSERT_TRUE(RunUntil([&] { return !panel->m_display.transverter; }));
    }
    ASSERT_TRUE(sim->Operate("EX02500001;"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_display.transverter); }));
    HandleAnswersSoFar();
    EXPECT_EQ(Text(IDC_MARK_TRANS).toStdString(), "TRANS");
    EXPECT_EQ(MainDigits(), "  130195000");
    platform::WriteProfileString("Setting", "TransFreqMain", "0");
}

TEST_F(FrequencyDisplayTest, ShiftAndReverseWithTransmitAndReceive)
{
    Connect();
    sim->Operate("FA00145000000;");
    sim->Operate("MD4;");
    sim->Operate("OS1;");
    ASSERT_TRUE(
        Shows([&] { return panel->m_display.shift[0] == 1 && panel->m_display.offset[0] == 600000; }));
    EXPECT_EQ(Text(1034).toStdString(), "+");
    EXPECT_EQ(MainDigits(), "  145000000") << "receiving: no shift";

    // Transmit: ONAIR, power meter, and the shifted frequency.
    sim->Operate("TX;");
    EXPECT_TRUE(Shows([&] { return Text(1024) == "ONAIR"; }));
    EXPECT_TRUE(Shows([&] { return MainDigits() == "  145600000"; })) << MainDigits();
    EXPECT_EQ(Text(1003).toStdString(), "PWR");
    EXPECT_TRUE(Text(1022).startsWith("----10----25----50"));

    // Reverse while transmitting: the two cancel.
    sim->Operate("TS1;");
    EXPECT_TRUE(Shows([&] { return Text(1036) == "R"; }));
    EXPECT_TRUE(Shows([&] { return MainDigits() == "  145000000"; })) << MainDigits();

    // Back to receive on reverse: the shift shows.
    sim->Operate("RX;");
    EXPECT_TRUE(Shows([&] { return Text(1024).isEmpty(); }));
    EXPECT_TRUE(Shows([&] { return MainDigits() == "  145600000"; })) << MainDigits();
    EXPECT_EQ(Text(1003).toStdString(), "S");
    EXPECT_FALSE(panel->m_display.onAir[0]);

    // Shift 2 subtracts; shift 0 blanks the shift and reverse marks.
    sim->Operate("OS2;");
    EXPECT_TRUE(Shows([&] { return Text(1034) == "-"; }));
    Send("FA00145000000;");
    EXPECT_TRUE(Shows([&] { return MainDigits() == "  144400000"; })) << MainDigits();
    sim->Operate("OS0;");
    EXPECT_TRUE(Shows([&] { return Text(1034).isEmpty() && Text(1036).isEmpty(); }));
}

TEST_F(FrequencyDisplayTest, PowerOffWhileTransmittingEndsTransmitThenHidesTheMeters)
{
    Connect();
    sim->Operate("TX;");
    ASSERT_TRUE(Shows([&] { return Text(1024) == "ONAIR"; }));
    sim->Operate("PS0;");
    EXPECT_TRUE(Shows([&] { return !panel->IsPowerOn(); }));
    EXPECT_EQ(Text(1024).toStdString(), "");
    EXPECT_EQ(Text(1003).toStdString(), "S");
    for (int id : {1000, 1044, 1001, 1045, 1002})
        EXPECT_TRUE(panel->GetDlgItem(id)->isHidden()) << id;
}

TEST_F(FrequencyDisplayTest, StatusAnswersUpdateTheControlAndTheOtherBand)
{
    Connect();
    // RIT on with an offset: the sub digits show it in kHz.
    Status s;
    s.rit = 1;
    s.offset = -1230;
    sim->Operate("RT1;");
    ASSERT_TRUE(Shows([&] { return Checked(1210); }));
    Send(StatusAnswer("IF", s));
    EXPECT_TRUE(Shows([&] { return panel->m_nRitOffset == -1230; }));
    EXPECT_TRUE(Shows([&] { return SubDigits() == "  -01230   "; })) << SubDigits();
    EXPECT_EQ(Text(1086).toStdString(), ".");
    EXPECT_EQ(Text(1025).toStdString(), "RIT");
    EXPECT_TRUE(Shows([&] { return MainDigits() == "   14193770"; }))
        << "RIT moves the receive frequency: " << MainDigits();

    // RIT off: the sub display empties again (sub receiver off).
    sim->Operate("RT0;");
    EXPECT_TRUE(Shows([&] { return Text(1025).isEmpty() && !Checked(1210); }));
    EXPECT_TRUE(Shows([&] { return SubDigits() == "           "; })) << SubDigits();

    // IF with split: the SPLIT mark; with transmit: ONAIR.
    s = Status{};
    s.split = 1;
    Send(StatusAnswer("IF", s));
    EXPECT_TRUE(Shows([&] { return Text(1048) == "SPLIT"; }));
    s.split = 0;
    s.transmitting = 1;
    Send(StatusAnswer("IF", s));
    EXPECT_TRUE(Shows([&] { return Text(1024) == "ONAIR" && panel->m_display.onAir[0]; }));
    EXPECT_TRUE(Text(1048).isEmpty());
    s.transmitting = 0;
    Send(StatusAnswer("IF", s));
    EXPECT_TRUE(Shows([&] { return Text(1024) != "ONAIR" && !panel->m_display.onAir[0]; }));

    // OI for the sub band: tone kind and shift mark.
    Status o;
    o.toneKind = 2;
    o.shift = 3;
    Send(StatusAnswer("OI", o));
    EXPECT_TRUE(Shows([&] { return Text(1082) == "CTCSS" && Text(1081) == "="; }));
    EXPECT_EQ(panel->m_display.shift[1], 3u);

    // Control band sub: OI describes the main band; scanning on the call
    // channel shows "M" with "<" and "C" in the rightmost cell.
    sim->Operate("DC01;");
    ASSERT_TRUE(Shows([&] { return panel->GetControlBand() == 1; }));
    o = Status{};
    o.scan = 1;
    o.vfo = 3;
    o.mode = 4;
    Send(StatusAnswer("OI", o));
    EXPECT_TRUE(Shows([&] { return Text(1051) == "C"; }));
    EXPECT_EQ(Texts({1064, 1065, 1066}), "<M");
    EXPECT_EQ(Texts({1058, 1059, 1060}), "");
    EXPECT_EQ(Text(1049).toStdString(), " FM");
}

// A frequency typed for the sub band keeps its digits on the sub display
// while the radio reports the sub band's frequency (FC for the sub receiver,
// IF for the control band); ENT then sends what was typed, and the display
// follows the radio again. An entry cleared after such a report shows the
// reported frequency.
TEST_F(FrequencyDisplayTest, SubBandKeypadEntryKeepsItsDigitsThroughASubFrequencyReport)
{
    Status status;
    status.hertz = 145'500'000;
    status.mode = 4;
    const std::string reports[] = {"FC00145500000;", StatusAnswer("IF", status)};
    ASSERT_NO_FATAL_FAILURE(ConnectWithTheSubBandInControl());
    for (const std::string& report : reports) {
        SCOPED_TRACE(report);
        // The radio is on the frequency its report carries.
        sim->SetFrequency('C', status.hertz);
        HandleAnswersSoFar();
        ASSERT_NO_FATAL_FAILURE(ExpectSubEntryKeptThrough(report));
        EXPECT_TRUE(RunUntil([&] { return SubDigits() == "  433200000"; })) << SubDigits();

        TypeKeypad("E43");
        Send(report);
        panel->Control<QAbstractButton>(IDC_CLR)->click();
        ASSERT_FALSE(panel->m_keypad.on);
        EXPECT_EQ(SubDigits(), "  145500000");
    }
}

// Answers that redraw the sub display from the stored sub frequency leave a
// frequency being typed for the sub band alone as well, as the main band's
// entry is left alone: the transverter switched on at the radio, the reverse
// state of an FM repeater shift, and the PLL's lock lost and regained.
TEST_F(FrequencyDisplayTest, SubBandKeypadEntryKeepsItsDigitsThroughASubDisplayRedraw)
{
    struct Case {
        const char* name;
        std::vector<std::string> radioSettings;
        std::string report;
    };
    const Case cases[] = {
        {"transverter on", {}, "EX02500001;"},
        {"reverse on", {"MD4;", "OS1;"}, "TS1;"},
        {"lock lost", {}, "UL1;"},
        {"lock regained with P.C.T. on", {"CM1;"}, "UL0;"},
    };
    ASSERT_NO_FATAL_FAILURE(ConnectWithTheSubBandInControl());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& setting : c.radioSettings)
            ASSERT_TRUE(sim->Operate(setting)) << setting;
        HandleAnswersSoFar();
        ASSERT_NO_FATAL_FAILURE(ExpectSubEntryKeptThrough(c.report));
        sim->SetFrequency('C', 145'000'000);
        HandleAnswersSoFar();
    }
}

// The sub receiver's frequency reported while the RIT offset covers the sub
// display is the one shown when RIT goes off.
TEST_F(FrequencyDisplayTest, SubReceiverFrequencyReportedUnderRitShowsWhenRitEnds)
{
    Connect();
    sim->SetFrequency('C', 145'000'000);
    sim->Operate("SB1;");
    ASSERT_TRUE(Shows([&] { return SubDigits() == "  145000000"; })) << SubDigits();
    sim->Operate("RT1;");
    ASSERT_TRUE(Shows([&] { return Checked(IDC_RIT); }));
    sim->SetFrequency('C', 145'800'000);
    HandleAnswersSoFar();
    sim->Operate("RT0;");
    ASSERT_TRUE(Shows([&] { return !Checked(IDC_RIT); }));
    HandleAnswersSoFar();
    EXPECT_EQ(SubDigits(), "  145800000");
}

// Leaving satellite mode with the sub receiver on shows the sub receiver's
// frequency, mode and meter scale again.
TEST_F(FrequencyDisplayTest, LeavingSatelliteModeShowsTheSubReceiverAgain)
{
    Connect();
    sim->SetFrequency('C', 145'600'000);
    sim->Operate("SB1;");
    ASSERT_TRUE(Shows([&] { return SubDigits() == "  145600000"; })) << SubDigits();
    const std::string mode = Text(IDC_SUB_MODE).toStdString();
    const std::string scale = Text(IDC_SUB_METER_SCALE).toStdString();
    ASSERT_FALSE(mode.empty());
    ASSERT_FALSE(scale.empty());
    sim->Operate("SA1300110;");
    Send("SA1300110;");
    ASSERT_TRUE(Shows([&] { return panel->m_satellite.on && !panel->IsBusy(); }));
    HandleAnswersSoFar();
    sim->Operate("SA0000000;");
    Send("SA0000000;");
    ASSERT_FALSE(panel->m_satellite.on);
    HandleAnswersSoFar();
    EXPECT_EQ(SubDigits(), "  145600000");
    EXPECT_EQ(Text(IDC_SUB_MODE).toStdString(), mode);
    EXPECT_EQ(Text(IDC_SUB_METER_SCALE).toStdString(), scale);
}

// Split with the sub receiver on, then the radio goes to memory (FR and FT
// reported together): the sub display shows the sub receiver again, not
// the old transmit VFO.
TEST_F(FrequencyDisplayTest, SplitToMemoryWithTheSubReceiverOnShowsTheSubReceiver)
{
    Connect();
    sim->SetFrequency('C', 145'600'000);
    sim->SetFrequency('B', 7'056'000);
    sim->Operate("SB1;");
    ASSERT_TRUE(Shows([&] { return SubDigits() == "  145600000"; })) << SubDigits();
    sim->Operate("FT1;");
    ASSERT_TRUE(Shows([&] { return SubDigits() == "    7056000" && panel->m_bSplit; })) << SubDigits();
    HandleAnswersSoFar();
    sim->Operate("FR2;");
    sim->Operate("FT2;");
    Send("FR2;FT2;");
    EXPECT_EQ(SubDigits(), "  145600000");
    EXPECT_FALSE(panel->m_bSplit);
}

// Receiving on VFO A and transmitting on a memory channel (split): the sub
// display shows the channel's transmit frequency and the memory row the
// transmit arrow.
TEST_F(FrequencyDisplayTest, TransmittingOnMemoryShowsTheChannelsTransmitFrequency)
{
    Connect();
    const std::string fields
        = std::string("2") + "0" + "0" + "00" + "00" + "000" + "0" + "0" + "000000000" + "00" + "0" + ";";
    ASSERT_TRUE(sim->Operate("MW0012" + std::string("00014500000") + fields));
    ASSERT_TRUE(sim->Operate("MW1012" + std::string("00014550000") + fields));
    ASSERT_TRUE(sim->Operate("MC012;"));
    HandleAnswersSoFar();
    ASSERT_TRUE(sim->Operate("FT2;"));
    EXPECT_TRUE(Shows([&] { return SubDigits() == "   14550000"; })) << SubDigits();
    EXPECT_EQ(Texts({IDC_VFO_M_LETTER, IDC_VFO_M_RIGHT}), "M>");
    EXPECT_EQ(Text(IDC_MARK_SPLIT), "SPLIT");
}

// Leaving NIMBA mode: the sub display shows the sub receiver again.
TEST_F(FrequencyDisplayTest, LeavingNimbaModeWithTheSubReceiverOnShowsTheSubReceiver)
{
    Connect();
    sim->SetFrequency('C', 145'600'000);
    sim->Operate("SB1;");
    ASSERT_TRUE(Shows([&] { return SubDigits() == "  145600000"; })) << SubDigits();
    const std::string mode = Text(IDC_SUB_MODE).toStdString();
    Send("EX06205001;");
    Send("EX06205000;");
    EXPECT_EQ(panel->m_display.nimbaMode, 0u);
    EXPECT_EQ(SubDigits(), "  145600000");
    EXPECT_EQ(Text(IDC_SUB_MODE).toStdString(), mode);
}

// NIMBA mode shows the sub band's frequency with the sub receiver off;
// leaving the mode blanks it again.
TEST_F(FrequencyDisplayTest, LeavingNimbaModeWithTheSubReceiverOffBlanksTheSubDisplay)
{
    Connect();
    ASSERT_FALSE(panel->m_bSubReceiver);
    Send("EX06205001;");
    Send("FC00145030000;");
    ASSERT_EQ(SubDigits(), "  145030000");
    Send("EX06205000;");
    EXPECT_EQ(panel->m_display.nimbaMode, 0u);
    EXPECT_EQ(SubDigits(), "           ");
    EXPECT_EQ(Texts(kSubSeparators), "    ");
    EXPECT_TRUE(Text(IDC_SUB_MODE).isEmpty());
}
