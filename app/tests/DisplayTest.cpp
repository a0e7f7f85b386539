// The panel following the radio: answers sent by the simulated transceiver
// and the texts, colours, check marks, levels and meters they must produce.
#include "app/PanelIds.h"
#include "app/frame/PanelPictures.h"
#include "app/tests/PanelLinkFixture.h"
#include "controls/ButtonEx.h"
#include "controls/EditEx.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "platform/Graphics.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>

namespace {

// Protected state of the controls, read through member pointers.
struct MeterProbe : CStaticMeterEx {
    static constexpr QString CStaticMeterEx::*Bar = &MeterProbe::m_strBar;
    static constexpr int CStaticMeterEx::*SqlView = &MeterProbe::m_bSqlView;
    static constexpr UINT CStaticMeterEx::*SqlLevel = &MeterProbe::m_nSqlLevel;
};
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kDisplay = 0xFFFFC080; // the display colour 0x0080C0FF as RGB

class DisplayTest : public PanelLinkTest {
protected:
    // Connects to a radio whose S meters hold still, and waits for the
    // full read to end.
    void ConnectAndRead()
    {
        radiosim::SimulatorOptions options;
        options.still = true;
        Start(options);
        ConnectAndWaitForRead();
    }

    QString Text(int id) const { return panel->ControlText(id); }
    QRgb Back(int id) const
    {
        const CStyledControl& control = *panel->Control<CStaticEx>(id);
        return (control.*StyleProbe::Back).color().rgba();
    }
    COLORREF Fore(int id) const
    {
        const CStyledControl& control = *panel->Control<CStyledControl>(id);
        return control.*StyleProbe::Fore;
    }
    int Bars(int id) const
    {
        const QString bar = panel->Control<CStaticMeterEx>(id)->*MeterProbe::Bar;
        return static_cast<int>(bar.count(QLatin1Char('|')));
    }
    bool Checked(int id) const { return panel->Control<CButtonEx>(id)->isChecked(); }
    bool MenuEnabled(int id) const
    {
        return panel->MenuBar()->findChild<QAction*>(QString::number(id))->isEnabled();
    }
    int Count(const std::string& command) const
    {
        const auto all = sim->ReceivedCommands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }

    // Sends unasked answers and waits until the panel has handled them: a
    // noise-blanker answer after them is shown once they are through.
    // Sends answers behind the radio's answers to what the panel asked so
    // far, and waits until they are handled.
    void Deliver(const std::string& answers)
    {
        HandleAnswersSoFar();
        sim->Inject(answers + "NB1;");
        ASSERT_TRUE(RunUntil([&] { return Text(1039) == "NB"; }, 15000)) << answers;
        sim->Inject("NB0;");
        ASSERT_TRUE(RunUntil([&] { return Text(1039).isEmpty(); }, 15000));
    }
    void ResetMeters()
    {
        for (int id : {1000, 1044, 1001, 1045, 1002})
            panel->Control<CStaticMeterEx>(id)->ResetMeter();
    }
};

struct TextCase {
    const char* answers;
    int id;
    const char* text;
};

TEST_F(DisplayTest, IndicatorsFollowTheirAnswers)
{
    ConnectAndRead();
    // Every delivery also switches NB on and off again.
    const TextCase cases[] = {
        {"AM1;", 1028, "AUTO"},
        {"AM0;", 1028, ""},
        {"FS1;", 1041, "FINE"},
        {"LT1;", 1027, "ALT"},
        {"LT0;", 1027, ""},
        {"LK10;", 1067, "F.LOCK"},
        {"LK21;", 1067, "A.LOCK"},
        {"LK00;", 1067, ""},
        {"AN2;", 1073, "2"},
        {"GT005;", 1037, "AGC"},
        {"GT000;", 1037, ""},
        {"TI101;", 1108, "9.6k"},
        {"TI101;", 1109, ""},
        {"TI101;", 1110, "CON"},
        {"PM3;", 1155, "PM 3"},
        {"PM0;", 1155, "PM"},
        {"NR2;", 1042, "N.R. 2"},
        // A tone kind going off blanks only its own word.
        {"DQ1;", 1035, "DCS"},
        {"CT0;", 1035, "DCS"},
        {"CT1;", 1035, "CTCSS"},
        {"CT0;", 1035, ""},
        {"TO1;", 1035, "TONE"},
        {"CM1;", 1047, "P.C.T."},
        {"CM0;", 1047, ""},
        {"CA1;", 1146, "CW TUNE"},
        {"LM2;", 1146, "REC 2"},
        {"PB3;", 1146, "PLAY 3"},
        {"PB0;", 1146, ""},
        // Sub PRE and ATT are shown only with the sub receiver on.
        {"PA10;", 1033, "PRE"},
        {"PA01;", 1080, ""},
        {"RA0100;", 1031, "ATT"},
    };
    for (const TextCase& c : cases) {
        Deliver(c.answers);
        EXPECT_EQ(Text(c.id), c.text) << c.answers;
    }
}

TEST_F(DisplayTest, MarksLightOnBlackAndGoDarkOnTheDisplayColour)
{
    ConnectAndRead();
    Deliver("AN1;BY10;");
    EXPECT_EQ(Text(1072), "ANT");
    EXPECT_EQ(Text(1073), "1");
    EXPECT_EQ(Back(1072), kBlack);
    EXPECT_EQ(Fore(1072), 0x00FFFFFFu); // white on black, readable like its number
    EXPECT_EQ(Fore(1073), 0x00FFFFFFu);
    EXPECT_EQ(Text(1024), "BUSY");
    EXPECT_EQ(Back(1024), kBlack);
    Deliver("AN0;BY00;");
    EXPECT_EQ(Text(1072), "");
    EXPECT_EQ(Text(1073), "");
    EXPECT_EQ(Back(1073), kDisplay);
    EXPECT_EQ(Back(1024), kDisplay);
    // While the main band transmits, BUSY never covers ONAIR.
    panel->m_display.onAir[0] = TRUE;
    panel->Control<CStaticEx>(1024)->setText("ONAIR");
    Deliver("BY10;");
    EXPECT_EQ(Text(1024), "ONAIR");
    panel->m_display.onAir[0] = FALSE;
    Deliver("PR1;VX1;");
    EXPECT_EQ(Back(1143), 0xFF00FF00);
    EXPECT_EQ(Back(1241), 0xFF00FF00);
    Deliver("PR0;");
    EXPECT_EQ(Back(1143), kBlack);
}

TEST_F(DisplayTest, CheckBoxesAndLevelBarsFollowTheirAnswers)
{
    ConnectAndRead();
    Deliver("BC2;NT1;NR1;");
    EXPECT_EQ(Text(1038), "M.B.C.");
    EXPECT_TRUE(Checked(1220));
    EXPECT_FALSE(Checked(1004));
    EXPECT_TRUE(Checked(1021));
    EXPECT_EQ(Text(1040), "A.NOTCH");
    EXPECT_TRUE(Checked(1219));
    EXPECT_TRUE(Checked(1217));
    EXPECT_FALSE(Checked(1218));
    Deliver("BC1;NT0;NR0;");
    EXPECT_EQ(Text(1038), "B.C.");
    EXPECT_TRUE(Checked(1004));
    EXPECT_FALSE(Checked(1021));
    EXPECT_FALSE(Checked(1219));
    EXPECT_FALSE(Checked(1217));
    Deliver("BC0;");
    EXPECT_FALSE(Checked(1220));

    Deliver("AG0123;AG1045;SQ0067;SQ1089;RG201;BP033;");
    EXPECT_EQ(panel->Control<QScrollBar>(1224)->value(), 123);
    EXPECT_EQ(panel->Control<QScrollBar>(1227)->value(), 45);
    EXPECT_EQ(panel->Control<QScrollBar>(1225)->value(), 67);
    EXPECT_EQ(panel->Control<QScrollBar>(1228)->value(), 89);
    EXPECT_EQ(panel->Control<QScrollBar>(1223)->value(), 201);
    EXPECT_EQ(panel->Control<QScrollBar>(1221)->value(), 33);
}

TEST_F(DisplayTest, ModeTextWithFilterGroupAndStepList)
{
    ConnectAndRead();
    const TextCase cases[] = {
        {"FW0000;MD4;", 1049, " FM NAR"},
        {"FW0001;", 1049, " FM"}, // a filter answer redraws FM
        {"FW0000;MD5;", 1049, " AM NAR"},
        {"MD1;", 1049, " LSB"},
        {"MD9;", 1049, " FSK-R"},
        {"MD8;", 1049, " TUNE"},
    };
    for (const TextCase& c : cases) {
        Deliver(c.answers);
        EXPECT_EQ(Text(c.id), c.text) << c.answers;
    }
    // FSK-R chose the FSK group and FSK-R; TUNE changed no pair.
    EXPECT_EQ(panel->m_display.modePair[CRadioPanelDlg::kPairCwFskGroup], 1u);
    EXPECT_EQ(panel->m_display.modePair[CRadioPanelDlg::kPairFskFskr], 1u);
    EXPECT_EQ(panel->m_display.modePair[CRadioPanelDlg::kPairLsbUsb], 0u);

    // On a memory channel the group follows, but not in NIMBA command mode.
    panel->m_display.rxVfo[0] = 2;
    panel->m_MemRecord[0].group = 3;
    Deliver("FW0000;MD4;");
    EXPECT_EQ(Text(1049), " FM NAR Group 3");
    panel->m_display.nimbaMode = 2;
    Deliver("MD4;");
    EXPECT_EQ(Text(1049), " FM NAR");
    panel->m_display.nimbaMode = 0;
    panel->m_display.rxVfo[0] = 0;

    // The step list follows the mode's class; model 19 selects the answer's entry.
    auto* steps = panel->Control<QComboBox>(1198);
    Deliver("ST03;MD4;");
    ASSERT_EQ(steps->count(), 10);
    EXPECT_EQ(steps->currentText(), "   12.50 ");
    Deliver("ST01;MD2;");
    ASSERT_EQ(steps->count(), 4);
    EXPECT_EQ(steps->currentText(), "    2.50 ");
}

TEST_F(DisplayTest, SMetersWithClampsAndSquelchMarks)
{
    ConnectAndRead();
    struct MeterCase {
        const char* answer;
        int lower;
        int upper;
        int lowerBars;
        int upperBars;
    };
    // 45 bars at full scale 30: a reading of r shows r x 1.5 bars.
    const MeterCase cases[] = {
        {"SM00020;", 1000, 1044, 30, 9}, {"SM00015;", 1000, 1044, 22, 0},
        {"SM00045;", 1000, 1044, 45, 24}, // above 30 taken as 30
    };
    for (const MeterCase& c : cases) {
        ResetMeters();
        Deliver(c.answer);
        EXPECT_EQ(Bars(c.lower), c.lowerBars) << c.answer;
        EXPECT_EQ(Bars(c.upper), c.upperBars) << c.answer;
    }
    // The sub meter shows only with the sub receiver on; its readings run
    // to 15 and are doubled.
    ResetMeters();
    Deliver("SM10010;");
    EXPECT_EQ(Bars(1001), 0);
    panel->m_bSubReceiver = TRUE;
    Deliver("SM10020;");
    EXPECT_EQ(Bars(1001), 45);
    EXPECT_EQ(Bars(1045), 24);
    Deliver("SM10005;");
    EXPECT_LT(Bars(1001), 45);

    // The squelch readings mark their level once the option is on.
    Deliver("EX01901001;");
    HandleAnswersSoFar(); // the radio's own squelch readings come first
    Deliver("SM20020;");
    const CStaticMeterEx& lower = *panel->Control<CStaticMeterEx>(1000);
    const CStaticMeterEx& upper = *panel->Control<CStaticMeterEx>(1044);
    EXPECT_EQ(lower.*MeterProbe::SqlView, 1);
    EXPECT_EQ(lower.*MeterProbe::SqlLevel, 15u);
    EXPECT_EQ(upper.*MeterProbe::SqlLevel, 6u);
    Deliver("EX01901000;");
    EXPECT_EQ(lower.*MeterProbe::SqlLevel, 0u);
    EXPECT_EQ(upper.*MeterProbe::SqlLevel, 0u);

    // Switched off, the radio's S-meter answers change no meter.
    sim->Operate("PS0;");
    ASSERT_TRUE(RunUntil([&] { return !panel->IsPowerOn(); }));
    ResetMeters();
    sim->Inject("SM00020;");
    HandleAnswersSoFar();
    EXPECT_EQ(Bars(1000), 0);
}

TEST_F(DisplayTest, SquelchReadingsAreAskedForOnlyWhenTheOptionTurnsOn)
{
    ConnectAndRead();
    Deliver("EX01901000;");
    sim->ClearTranscript();
    Deliver("EX01901001;");
    Deliver("EX01901001;");
    EXPECT_EQ(Count("SM2;"), 1);
    EXPECT_EQ(Count("SM3;"), 1);
}

TEST_F(DisplayTest, ThirdMeterScaleCaptionAndPicture)
{
    ConnectAndRead();
    const QPixmap firstPicture = panel->Control<CStaticEx>(1252)->pixmap();
    struct RmCase {
        const char* answer;
        const char* scale;
        const char* caption;
        int bars;
    };
    const RmCase cases[] = {
        {"RM20010;", "          10                  20dB", "COMP", 15},
        {"RM30045;", "----   ----   ----", "ALC", 45}, // above 30 taken as 30
        {"RM10002;", "     1.5     2    3", "SWR", 0}, // a new type resets the meter first
        {"RM10004;", "     1.5     2    3", "SWR", 6},
        {"RM40000;", "        ------ FILTER -----", "", 0},
    };
    for (const RmCase& c : cases) {
        Deliver(c.answer);
        EXPECT_EQ(Text(1023), c.scale) << c.answer;
        EXPECT_EQ(Text(1008), c.caption) << c.answer;
        if (c.bars) {
            EXPECT_EQ(Bars(1002), c.bars) << c.answer;
        }
    }
    // SWR shows the first picture, the other meters the second.
    EXPECT_NE(panel->Control<CStaticEx>(1252)->pixmap().toImage(), firstPicture.toImage());
    Deliver("RM10000;");
    EXPECT_EQ(panel->Control<CStaticEx>(1252)->pixmap().toImage(), firstPicture.toImage());
}

TEST_F(DisplayTest, MainAndSubMeterCaptionsForReceiveAndTransmit)
{
    ConnectAndRead();
    panel->SetMeterCaptions(0, 1);
    EXPECT_EQ(Text(1022), "----10----25----50-------100W");
    EXPECT_EQ(Text(1003), "PWR");
    EXPECT_EQ(Fore(1044), 0x00000000u);
    panel->SetMeterCaptions(0, 0);
    EXPECT_EQ(Text(1022), "--1--3--5--7--9---20---40---60dB");
    EXPECT_EQ(Text(1003), "S");
    EXPECT_EQ(Fore(1044), 0x000000FFu);

    Deliver("SB1;");
    EXPECT_TRUE(Checked(1144));
    EXPECT_EQ(Text(1107), "S");
    EXPECT_EQ(Text(1106), "--1--3--5--7--9---20---40---60dB");
    Deliver("SB0;");
    EXPECT_FALSE(Checked(1144));
    EXPECT_EQ(Text(1106), "");
    EXPECT_EQ(Text(1107), "");
}

TEST_F(DisplayTest, TunerMarksBlinkWhileTuning)
{
    ConnectAndRead();
    Deliver("AC111;");
    EXPECT_EQ(Text(1069), "AT");
    EXPECT_EQ(Text(1068), "RX");
    EXPECT_EQ(Back(1068), kBlack);
    EXPECT_TRUE(panel->IsTimerRunning(IDT_AT_BLINK));
    // The marks go dark and light again.
    EXPECT_TRUE(RunUntil([&] { return Text(1068).isEmpty() && Text(1070).isEmpty(); }));
    EXPECT_EQ(Back(1068), kDisplay);
    EXPECT_TRUE(RunUntil([&] { return Text(1068) == "RX"; }));

    Deliver("AC110;");
    EXPECT_FALSE(panel->IsTimerRunning(IDT_AT_BLINK));
    EXPECT_EQ(Text(1068), "RX");
    EXPECT_EQ(Text(1070), "TX");
    EXPECT_EQ(Text(1069), "AT");

    Deliver("AC102;");
    EXPECT_EQ(boxes, std::vector<std::string>{"AT TUNE was failed."});
    EXPECT_EQ(Text(1069), "AT");
    EXPECT_EQ(Text(1070), "");
    Deliver("AC000;");
    EXPECT_EQ(Text(1069), "");
    EXPECT_EQ(Text(1068), "");
}

TEST_F(DisplayTest, AscMarkBlinksWhileChecking)
{
    ConnectAndRead();
    Deliver("TS0;AR011;");
    EXPECT_EQ(Text(1036), "[R]");
    EXPECT_TRUE(panel->IsTimerRunning(IDT_ASC_BLINK_MAIN));
    EXPECT_TRUE(RunUntil([&] { return Text(1036).isEmpty(); }));
    EXPECT_TRUE(RunUntil([&] { return Text(1036) == "[R]"; }));
    Deliver("AR010;");
    EXPECT_FALSE(panel->IsTimerRunning(IDT_ASC_BLINK_MAIN));
    EXPECT_EQ(Text(1036), "[R]");
    Deliver("AR000;");
    EXPECT_EQ(Text(1036), "");
    // The sub mark stays empty while the sub receiver is off.
    Deliver("AR110;");
    EXPECT_EQ(Text(1083), "");
}

TEST_F(DisplayTest, StatusLineOfTheSpecialModes)
{
    ConnectAndRead();
    const TextCase cases[] = {
        {"EX06101001;", 1256, " REPEATER : LOCKED "},
        {"EX06105001;", 1256, " REMOTE CONTROL "},
        {"EX06101002;", 1256, " REMOTE CONTROL "}, // remote control keeps the line
        {"EX06105000;", 1256, " REPEATER : CROSS "},
        {"EX06101000;", 1256, ""},
        {"EX06205001;", 1256, " NIMBA : CLIENT "},
        {"EX06205003;", 1256, " NIMBA : T-PORTER "},
        {"EX06205002;", 1256, " NIMBA : COMMAND "},
    };
    for (const TextCase& c : cases) {
        Deliver(c.answers);
        EXPECT_EQ(Text(c.id), c.text) << c.answers;
    }
    EXPECT_EQ(Text(1128), "HF M.");
    EXPECT_EQ(Text(1129), "SYNC");
    EXPECT_EQ(panel->Control<QScrollBar>(1212)->maximum(), 9990);
    EXPECT_EQ(panel->Control<QScrollBar>(1212)->minimum(), -9990);
    EXPECT_FALSE(panel->GetDlgItem(1198)->isEnabled());

    Deliver("EX06205001;");
    EXPECT_EQ(Text(1128), "M / S");
    EXPECT_EQ(Text(1129), "CTRL");
    EXPECT_EQ(panel->Control<QScrollBar>(1212)->maximum(), 20000);

    // The unlocked synthesiser takes the line and gives it back.
    Deliver("UL1;");
    EXPECT_EQ(Text(1256), " PLL UNLOCKED.");
    EXPECT_EQ(Text(1020), ".");
    for (int id : {1104, 1085, 1086, 1087})
        EXPECT_EQ(Text(id), ".") << id;
    Deliver("UL0;");
    EXPECT_EQ(Text(1256), " NIMBA : CLIENT ");

    Deliver("EX06205000;");
    EXPECT_EQ(Text(1256), "");
    EXPECT_TRUE(panel->GetDlgItem(1198)->isEnabled());
}

TEST_F(DisplayTest, RadioMenuMarks)
{
    ConnectAndRead();
    const TextCase cases[] = {
        {"EX02000001;", 1145, "R"},
        {"EX02000001;", 1043, "EQ"},
        {"EX02100001;", 1112, "T"},
        {"EX02000000;", 1145, ""},
        {"EX02000000;", 1043, "EQ"}, // "T" still shown
        {"EX02100000;", 1043, ""},
        {"EX02500001;", 1153, "TRANS"},
        {"EX02500000;", 1153, ""},
        {"EX04600001;", 1032, ""},
        {"EX04600000;", 1032, "TNC"},
    };
    for (const TextCase& c : cases) {
        Deliver(c.answers);
        EXPECT_EQ(Text(c.id), c.text) << c.answers;
    }
    Deliver("EX02000001;");
    EXPECT_EQ(Back(1145), kBlack);
    Deliver("EX02000000;");
    EXPECT_EQ(Back(1145), kDisplay);
}

TEST_F(DisplayTest, QuickMemoryAndSlowScanChannel)
{
    ConnectAndRead();
    Deliver("QR15;");
    EXPECT_EQ(Text(1054), "5");
    EXPECT_EQ(Text(1051), "_");
    EXPECT_TRUE(MenuEnabled(32901));
    EXPECT_TRUE(MenuEnabled(32902));
    Deliver("QR05;");
    EXPECT_EQ(Text(1054), "");
    EXPECT_EQ(Text(1051), "");
    EXPECT_FALSE(MenuEnabled(32901));

    // On memory, a program-scan range pair enables Slow Scan Freq.
    sim->Operate("FR2;");
    ASSERT_TRUE(RunUntil([&] { return panel->m_display.rxVfo[0] == 2; }));
    sim->ClearTranscript();
    // The radio's own channel changes: the display routines query it again.
    sim->Operate("MC295;");
    EXPECT_TRUE(RunUntil([&] { return MenuEnabled(32931); }));
    HandleAnswersSoFar();
    EXPECT_GE(Count("SS;"), 1);
    EXPECT_GE(Count("MR0295;"), 1);
    sim->Operate("MC103;");
    EXPECT_TRUE(RunUntil([&] { return !MenuEnabled(32931); }));
}

TEST_F(DisplayTest, ScanNamesAndControlBandMarks)
{
    ConnectAndRead();
    // The scan name carries the speed the radio reports, as does the speed bar.
    sim->Operate("SC2;");
    ASSERT_TRUE(RunUntil([&] { return Text(1146).startsWith("MHz SCAN P"); }));
    HandleAnswersSoFar();
    EXPECT_EQ(Text(1146), QString("MHz SCAN P%1").arg(panel->Control<QScrollBar>(1244)->value()));
    EXPECT_FALSE(panel->GetDlgItem(1260)->isEnabled());
    EXPECT_TRUE(MenuEnabled(32920));
    sim->Operate("SC0;");
    ASSERT_TRUE(RunUntil([&] { return Text(1146).isEmpty(); }));
    EXPECT_TRUE(panel->GetDlgItem(1262)->isEnabled());
    EXPECT_FALSE(MenuEnabled(32920));
    // RD while the control band does not scan blanks its name field.
    panel->Control<CEditEx>(1146)->setText("X");
    Deliver("RD00003;");
    EXPECT_EQ(Text(1146), "");

    Deliver("DC10;");
    EXPECT_EQ(Text(1029), "");
    EXPECT_EQ(Text(1076), "PTT");
    EXPECT_EQ(Back(1076), kBlack);
    EXPECT_EQ(Text(1030), "CTRL");
    Deliver("DC00;");
    EXPECT_EQ(Text(1029), "PTT");
    EXPECT_EQ(Text(1076), "");
    EXPECT_EQ(Back(1076), kDisplay);
}

// The satellite answer lights the satellite pictures and its marks, a new
// arrangement exchanges the two displays, and leaving clears it all.
TEST_F(DisplayTest, SatelliteDisplayFollowsTheAnswer)
{
    ConnectAndRead();
    using namespace PanelPicture;
    const auto sameImage = [](const QPixmap& shown, int resource) {
        const auto argb = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
        return argb(shown) == argb(platform::LoadPicture(resource));
    };
    const auto iconShows = [&](int resource) {
        return sameImage(panel->Control<QLabel>(IDC_SATELLITE_ICON)->pixmap(), resource);
    };
    const auto keyShows = [&](int resource) {
        auto* key = panel->Control<CButtonEx>(IDC_SATELLITE);
        return sameImage(key->icon().pixmap(key->iconSize()), resource);
    };
    // The marks of an arrangement: PTT lit on one display, the VFO arrows
    // pointing at the display each VFO feeds, the sub meter's captions.
    struct Marks {
        const char* mainPtt;
        const char* subPtt;
        const char* aLeft;
        const char* aRight;
        const char* bLeft;
        const char* bRight;
        const char* subCaption;
    };
    const auto expectMarks = [&](const Marks& m, const char* what) {
        EXPECT_EQ(Text(IDC_MAIN_PTT), m.mainPtt) << what;
        EXPECT_EQ(Back(IDC_MAIN_PTT), *m.mainPtt ? kBlack : kDisplay) << what;
        EXPECT_EQ(Text(IDC_SUB_PTT), m.subPtt) << what;
        EXPECT_EQ(Back(IDC_SUB_PTT), *m.subPtt ? kBlack : kDisplay) << what;
        EXPECT_EQ(Text(IDC_VFO_A_LEFT), m.aLeft) << what;
        EXPECT_EQ(Text(IDC_VFO_A_LETTER), "A") << what;
        EXPECT_EQ(Text(IDC_VFO_A_RIGHT), m.aRight) << what;
        EXPECT_EQ(Text(IDC_VFO_B_LEFT), m.bLeft) << what;
        EXPECT_EQ(Text(IDC_VFO_B_LETTER), "B") << what;
        EXPECT_EQ(Text(IDC_VFO_B_RIGHT), m.bRight) << what;
        for (int id : {IDC_VFO_M_LEFT, IDC_VFO_M_LETTER, IDC_VFO_M_RIGHT})
            EXPECT_EQ(Text(id), "") << what << " " << id;
        EXPECT_EQ(Text(IDC_SUB_S_LABEL), m.subCaption) << what;
    };
    const auto answer = [&](const std::string& sa) {
        OperateSatellite(sa);
        Deliver(sa);
        ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
        HandleAnswersSoFar();
    };
    constexpr std::int64_t kVfoA = 145900000, kVfoB = 435800000;
    sim->Operate("FA00145900000;");
    sim->Operate("FB00435800000;");
    EXPECT_TRUE(iconShows(IconSatelliteOff));
    EXPECT_TRUE(keyShows(IconSatelliteKey));

    // Arrangement 0, control on the main band, TRACE and REV on.
    answer("SA1300110ISS     ;");
    ASSERT_TRUE(panel->m_satellite.on);
    EXPECT_TRUE(iconShows(IconSatelliteOn));
    EXPECT_TRUE(keyShows(IconSatelliteOn));
    expectMarks({"PTT", "", "", ">", "<", "", "S"}, "arrangement 0");
    EXPECT_EQ(Text(IDC_MAIN_CTRL), "CTRL");
    EXPECT_EQ(Text(IDC_SUB_CTRL), "");
    EXPECT_EQ(Text(IDC_MARK_TRACE), "TRACE");
    EXPECT_EQ(Back(IDC_MARK_TRACE), kDisplay);
    EXPECT_EQ(Text(IDC_MARK_R), "R");
    EXPECT_EQ(Back(IDC_MARK_R), kBlack);
    EXPECT_EQ(Text(IDC_MARK_SPLIT), "");
    EXPECT_EQ(Text(IDC_MAIN_CH_UNITS), "3");
    EXPECT_EQ(panel->m_nMainFreq, kVfoB);
    EXPECT_EQ(panel->m_nSubFreq, kVfoA);

    // The other arrangement on the same channel, control on the sub band,
    // REV off: the displays change places and both VFOs are read again.
    sim->ClearTranscript();
    answer("SA1311100ISS     ;");
    EXPECT_GE(Count("FA;"), 1);
    EXPECT_GE(Count("FB;"), 1);
    expectMarks({"", "PTT", "<", "", "", ">", "PWR"}, "arrangement 1");
    EXPECT_EQ(Text(IDC_MAIN_CTRL), "");
    EXPECT_EQ(Text(IDC_SUB_CTRL), "CTRL");
    EXPECT_EQ(Text(IDC_MARK_TRACE), "TRACE");
    EXPECT_EQ(Text(IDC_MARK_R), "");
    EXPECT_EQ(Back(IDC_MARK_R), kDisplay);
    EXPECT_EQ(panel->m_nMainFreq, kVfoA);
    EXPECT_EQ(panel->m_nSubFreq, kVfoB);

    // TRACE off takes REV with it.
    answer("SA1311010ISS     ;");
    EXPECT_EQ(Text(IDC_MARK_TRACE), "");
    EXPECT_EQ(Text(IDC_MARK_R), "");

    sim->ClearTranscript();
    answer("SA0311000ISS     ;");
    EXPECT_FALSE(panel->m_satellite.on);
    EXPECT_TRUE(iconShows(IconSatelliteOff));
    EXPECT_TRUE(keyShows(IconSatelliteKey));
    for (int id :
        {IDC_MARK_TRACE, IDC_MARK_R, IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS, IDC_MAIN_CH_UNITS, IDC_MAIN_NAME})
        EXPECT_EQ(Text(id), "") << id;
    EXPECT_GE(Count("DC;"), 1);
    EXPECT_GE(Count("FR;"), 1);
    EXPECT_GE(Count("FT;"), 1);
    EXPECT_FALSE(panel->GetDlgItem(IDC_SAT_TRACE)->isEnabled());
}

// An SA answer with a state or bands no radio has (a noisy line) changes
// nothing: the panel neither enters satellite mode nor moves the bands.
TEST_F(DisplayTest, AnSaAnswerOfBandsTheRadioLacksEntersNothing)
{
    Start();
    ConnectAndWaitForRead();
    for (const char* answer : {"SA1009000;", "SA1090000;", "SA9000000;"}) {
        SCOPED_TRACE(answer);
        sim->ClearTranscript();
        sim->Inject(answer);
        HandleAnswersSoFar();
        EXPECT_FALSE(panel->m_satellite.on);
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"SA", "DC"}), Commands{});
    }
}

} // namespace
