// The memory channel editor with the front panel and the simulated
// transceiver: a stored channel read in memory scroll, handed to the editor,
// edited, handed back after OK and written by M. IN.
#include "app/tests/PanelLinkFixture.h"
#include "multiwin/Kavrel.h"
#include "multiwin/MemoryIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Bank 0 channel 12: 14.5 MHz USB, no lockout, tone on, tone 7, CTCSS 21,
// DCS 34, reverse, plus shift, offset 1.25 MHz, step 5, group 3, named:
// every field differs from its neighbours, so a field taken back in the
// place of another shows.
const std::string kStoredChannel = std::string("MW0012") + "00014500000" + "2" + "0" + "1" + "07" + "21"
    + "034" + "1" + "1" + "001250000" + "05" + "3" + "NAME;";
constexpr int kMemoryInKey = 1235;

// The panel's flag for an open editor; the notice that clears it is the
// panel's own, so the test clears it as the notice would.
struct EditorFlag : TestPanel {
    using CRadioPanelDlg::m_bMemWindowOpen;
};

// Channel 010 in its two parts: receive 145.5 MHz and transmit 144.9 MHz, FM
// with step 12.50, named.
std::string SplitChannel(int part)
{
    return std::string("MW") + (part == 0 ? "0" : "1") + "010" + (part == 0 ? "00145500000" : "00144900000")
        + "4" + "0" + "0" + "08" + "08" + "000" + "0" + "0" + "000000000" + "03" + "0" + "RPT;";
}

class MemoryWriteTest : public PanelLinkTest {
protected:
    static QWidget* Editor()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "Memory")
                return widget;
        return nullptr;
    }
    template <class T = QWidget> static T* Control(int id)
    {
        return Editor()->findChild<T*>(QString::number(id));
    }
    std::string Memory() { return sim->Query("MR0012;"); }
    void PressMemoryIn() { panel->Control<QAbstractButton>(kMemoryInKey)->click(); }
    // The control band on the channel (the radio's MC form) as the radio
    // holds it, then memory scroll (M. IN) and the editor (DISP) on it.
    void EditChannel(int band, const char* channel)
    {
        if (band == 1) {
            OperateAndSettle("SB1;");
            Click(IDC_CTRL);
            ASSERT_EQ(panel->GetControlBand(), 1u);
        }
        for (const char* command : {"FR2;", "FT2;", channel})
            OperateAndSettle(command);
        ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[band].kind != 0; }));
        Click(kMemoryInKey);
        ASSERT_TRUE(panel->m_bMemScroll);
        Click(IDC_DISP);
        ASSERT_NE(Editor(), nullptr);
        ASSERT_TRUE(Editor()->isVisible());
    }
    // Connected, channel 010 stored split, and the main band's editor on it.
    void EditSplitChannel()
    {
        Start();
        ConnectAndWaitForRead();
        for (int part : {0, 1})
            ASSERT_TRUE(sim->Operate(SplitChannel(part)));
        ASSERT_NO_FATAL_FAILURE(EditChannel(0, "MC010;"));
    }
    // OK in the editor, then M. IN: the write, which ends memory scroll.
    void ConfirmAndWrite()
    {
        QTest::mouseClick(Control(IDOK), Qt::LeftButton);
        HandleAnswersSoFar();
        Click(kMemoryInKey);
        ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
        HandleAnswersSoFar();
    }
    // What a row of the editor's digits shows, the 10 GHz digit first.
    static std::string Digits(const int (&ids)[11])
    {
        std::string shown;
        for (int i = 10; i >= 0; --i)
            shown += Control<QLabel>(ids[i])->text().toStdString();
        return shown;
    }
};

TEST_F(MemoryWriteTest, EditedChannelIsWrittenByMemoryIn)
{
    Start();
    ConnectAndWaitForRead();
    ASSERT_TRUE(sim->Operate(kStoredChannel));
    // Receive and transmit on channel 12.
    for (const char* command : {"FR2;", "FT2;", "MC012;"})
        ASSERT_TRUE(sim->Operate(command));
    ASSERT_TRUE(RunUntil([&] { return std::string(panel->m_MemRecord[0].name) == "NAME"; }));
    PressMemoryIn(); // memory scroll on the channel
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
    const std::string before = Memory();

    panel->OpenMemoryEditor();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Control<QLineEdit>(IDC_MCH_NAME)->text(), "NAME");
    QTest::mouseClick(Control(kMchRxDigits[3]), Qt::RightButton); // +1 kHz
    auto* group = Control<QComboBox>(IDC_MCH_GROUP);
    group->setCurrentIndex(5);
    emit group->activated(5);
    QTest::mouseClick(Control(IDC_MCH_LOCKOUT), Qt::LeftButton);
    Control<QLineEdit>(IDC_MCH_NAME)->setFocus();
    QTest::keyClicks(Control<QLineEdit>(IDC_MCH_NAME), "X");
    QTest::mouseClick(Control(IDOK), Qt::LeftButton);
    panel->TakeMemoryEditor();
    RadioMchDestroy();
    panel.get()->*(&EditorFlag::m_bMemWindowOpen) = FALSE;

    PressMemoryIn(); // the write
    ASSERT_TRUE(RunUntil([&] { return Memory() != before; }));
    const std::string after = Memory();
    std::string expected = before;
    expected.replace(6, 11, "00014501000"); // frequency
    expected[18] = '1'; // lockout
    const std::size_t nameAt = expected.find("NAME");
    expected[nameAt - 1] = '5'; // group, just before the name
    expected.replace(nameAt, 4, "NAMEX");
    EXPECT_EQ(after, expected) << before;
}

// The editor shows a split channel's transmit half, and a write of the edited
// channel keeps it: an edit of the name alone changes the name in both parts.
TEST_F(MemoryWriteTest, EditedSplitChannelKeepsItsTransmitHalf)
{
    for (int band : {0, 1}) {
        SCOPED_TRACE(band == 0 ? "main band" : "sub band");
        Start();
        ConnectAndWaitForRead();
        for (int part : {0, 1})
            ASSERT_TRUE(sim->Operate(SplitChannel(part)));
        ASSERT_NO_FATAL_FAILURE(EditChannel(band, "MC010;"));
        EXPECT_EQ(Digits(kMchTxDigits), "  144900000");
        EXPECT_TRUE(Control(IDC_MCH_TX_MODE)->isEnabled());
        Control<QLineEdit>(IDC_MCH_NAME)->setFocus();
        QTest::keyClicks(Control<QLineEdit>(IDC_MCH_NAME), "X");
        sim->ClearTranscript();
        ASSERT_NO_FATAL_FAILURE(ConfirmAndWrite());
        Commands expected;
        for (int part : {0, 1}) {
            std::string written = SplitChannel(part);
            expected.push_back(written.replace(written.size() - 1, 0, "X"));
        }
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), expected);
        EXPECT_EQ(sim->Query("MR1010;"), "MR" + expected[1].substr(2));
        TearDown();
    }
}

// On the sub band the editor offers only the modes the sub band's memory
// holds, and the mode and step written are the ones it showed.
TEST_F(MemoryWriteTest, SubBandEditorWritesTheModeAndStepShown)
{
    Start();
    ConnectAndWaitForRead();
    // Channel 002: 145.5 MHz FM, step 15.00.
    const std::string stored = std::string("MW0002") + "00145500000" + "4" + "0" + "0" + "08" + "08" + "000"
        + "0" + "0" + "000000000" + "04" + "0" + "SUB;";
    ASSERT_TRUE(sim->Operate(stored));
    ASSERT_NO_FATAL_FAILURE(EditChannel(1, "MC002;"));
    auto* modes = Control<QComboBox>(IDC_MCH_RX_MODE);
    auto* steps = Control<QComboBox>(IDC_MCH_RX_STEP);
    ASSERT_EQ(modes->currentText().trimmed(), "FM");
    ASSERT_EQ(steps->currentText().trimmed(), "15.00");
    modes->setFocus();
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(modes, Qt::Key_Up); // toward CW, USB and LSB
    EXPECT_EQ(modes->currentText().trimmed(), "FM");
    QTest::keyClick(modes, Qt::Key_Down);
    EXPECT_EQ(modes->currentText().trimmed(), "AM");
    EXPECT_EQ(steps->currentText().trimmed(), "15.00");
    sim->ClearTranscript();
    ASSERT_NO_FATAL_FAILURE(ConfirmAndWrite());
    std::string expected = stored;
    expected[17] = '5'; // AM, step 15.00 as before
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands{expected});
}

// The sub band's mode lists are rebuilt for the modes its memory holds: the
// channel's own mode stays shown, here AM (not the first mode offered), and
// the channel is written back as it was.
TEST_F(MemoryWriteTest, SubBandEditorKeepsTheChannelsModeShown)
{
    Start();
    ConnectAndWaitForRead();
    // Channel 003: 145.5 MHz AM, step 15.00.
    const std::string stored = std::string("MW0003") + "00145500000" + "5" + "0" + "0" + "08" + "08" + "000"
        + "0" + "0" + "000000000" + "04" + "0" + "AMCH;";
    ASSERT_TRUE(sim->Operate(stored));
    ASSERT_NO_FATAL_FAILURE(EditChannel(1, "MC003;"));
    EXPECT_EQ(Control<QComboBox>(IDC_MCH_RX_MODE)->currentText().trimmed(), "AM");
    EXPECT_EQ(Control<QComboBox>(IDC_MCH_RX_STEP)->currentText().trimmed(), "15.00");
    sim->ClearTranscript();
    ASSERT_NO_FATAL_FAILURE(ConfirmAndWrite());
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands{stored});
}

// DISP or Memory > M. Name while the editor is open brings it to the front as
// the operator left it.
TEST_F(MemoryWriteTest, OpeningTheOpenEditorKeepsItsEdits)
{
    ASSERT_NO_FATAL_FAILURE(EditSplitChannel());
    auto* name = Control<QLineEdit>(IDC_MCH_NAME);
    name->setFocus();
    QTest::keyClicks(name, "X");
    QTest::mouseClick(Control(kMchRxDigits[3]), Qt::RightButton); // +1 kHz
    Click(IDC_DISP);
    panel->OnMenuCommand(ID_MEMORY_M_NAME);
    HandleAnswersSoFar();
    EXPECT_EQ(name->text(), "RPTX");
    EXPECT_EQ(Digits(kMchRxDigits), "  145501000");
    sim->ClearTranscript();
    ASSERT_NO_FATAL_FAILURE(ConfirmAndWrite());
    const Commands writes = Only(sim->ReceivedCommands(), {"MW"});
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0], "MW001000145501000400080800000000000000030RPTX;");
}

// Channel 005 split, as a slow radio holds it: receive 7.100 MHz and
// transmit 7.150 MHz, USB, no name.
const std::string kSlowChannel[]
    = {"MW000500007100000200000000000000000000000;", "MW100500007150000200000000000000000000000;"};

// On a radio that answers late, M. IN's read of the channel's transmit half
// arrives after DISP, a second M. IN or a channel typed: the editor shows the
// half when it arrives and its OK (button or Enter) waits for it, M. IN waits
// for it, and a channel typed meanwhile does not lose it, so the channel is
// written whole.
TEST_F(MemoryWriteTest, TransmitHalfArrivingLateIsKept)
{
    enum class Road { Editor, MemoryInAgain, OtherChannel };
    struct Case {
        const char* name;
        Road road;
        const char* written; // the channel M. IN writes
    };
    const Case cases[] = {
        {"DISP, then OK", Road::Editor, "005"},
        {"M. IN again at once", Road::MemoryInAgain, "005"},
        {"channel 010 typed, then M. IN", Road::OtherChannel, "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ConnectAndWaitForRead();
        for (const std::string& part : kSlowChannel)
            ASSERT_TRUE(sim->Operate(part));
        for (const char* command : {"FR2;", "FT2;", "MC005;"})
            OperateAndSettle(command);
        ASSERT_TRUE(RunUntil([&] { return panel->m_MemRecord[0].kind != 0; }));
        sim->SetFaults({.delayMs = 1500});
        sim->ClearTranscript();
        PressMemoryIn();
        ASSERT_TRUE(panel->m_bMemScroll);
        switch (c.road) {
        case Road::Editor:
            panel->Control<QAbstractButton>(IDC_DISP)->click();
            ASSERT_NE(Editor(), nullptr);
            ASSERT_TRUE(Editor()->isVisible());
            EXPECT_FALSE(Control(IDOK)->isEnabled());
            EXPECT_EQ(Digits(kMchTxDigits), "           ");
            Control(IDC_MCH_GROUP)->setFocus();
            QTest::keyClick(Editor(), Qt::Key_Return);
            EXPECT_TRUE(Editor()->isVisible());
            ASSERT_TRUE(RunUntil([&] { return Control(IDOK)->isEnabled(); }));
            EXPECT_EQ(Digits(kMchTxDigits), "    7150000");
            EXPECT_TRUE(Control(IDC_MCH_TX_MODE)->isEnabled());
            sim->SetFaults({});
            ASSERT_NO_FATAL_FAILURE(ConfirmAndWrite());
            break;
        case Road::OtherChannel:
            for (const Qt::Key digit : {Qt::Key_0, Qt::Key_1, Qt::Key_0})
                QTest::keyClick(panel.get(), digit);
            ASSERT_EQ(panel->m_nChannel[0], 10u);
            [[fallthrough]];
        case Road::MemoryInAgain:
            PressMemoryIn();
            ASSERT_TRUE(RunUntil([&] { return !panel->m_bMemScroll; }));
            break;
        }
        Commands expected(std::begin(kSlowChannel), std::end(kSlowChannel));
        for (std::string& write : expected)
            write.replace(3, 3, c.written);
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), expected);
        EXPECT_EQ(sim->Query(std::string("MR1") + c.written + ";"), "MR" + expected[1].substr(2));
        TearDown();
    }
}

// The radio changing the control band ends memory scroll and closes the
// editor: the operator is told that the edit was not written.
TEST_F(MemoryWriteTest, BandChangeTellsThatTheEditWasDropped)
{
    ASSERT_NO_FATAL_FAILURE(EditSplitChannel());
    QTest::keyClicks(Control<QLineEdit>(IDC_MCH_NAME), "X");
    sim->ClearTranscript();
    boxes.clear();
    OperateAndSettle("DC01;");
    EXPECT_FALSE(panel->m_bMemScroll);
    EXPECT_TRUE(Editor() == nullptr || !Editor()->isVisible());
    EXPECT_EQ(boxes,
        std::vector<std::string>{"The memory channel edit was closed unsaved: the control band changed."});
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"MW"}), Commands());
}

} // namespace
