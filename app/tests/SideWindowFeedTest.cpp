// Answers of the simulated transceiver, through the panel's dispatch, into
// the side windows: for each window an answer the radio reports and what the
// window's control shows of it; and what the operator set in a side window
// against what the radio reports meanwhile.
#include "app/PanelIds.h"
#include "app/tests/PanelLinkFixture.h"
#include "features/keying/KeyingDlg.h"
#include "features/keying/KeyingIds.h"
#include "features/radio_menu/MenuSettingsDlg.h"
#include "features/radio_menu/MenuSettingsIds.h"
#include "features/rx_filter/FilterDlg.h"
#include "features/rx_filter/FilterIds.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "multiwin/AgcTimeDlg.h"
#include "multiwin/AgcTimeIds.h"
#include "multiwin/GroupDlg.h"
#include "multiwin/GroupIds.h"
#include "multiwin/Kavrel.h"
#include "multiwin/MemoryGroupDlg.h"
#include "multiwin/MultiDlg.h"
#include "multiwin/MultiIds.h"
#include "multiwin/SatMemNameDlg.h"
#include "multiwin/SatMemNameIds.h"
#include "multiwin/ScanGroupDlg.h"
#include "multiwin/SetupDlg.h"
#include "multiwin/SetupIds.h"
#include "platform/testing/SideWindowCalls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// What a control shows: a list's chosen entry, a slider's position (and
// whether it is disabled), a check box's state, a button's enabled state,
// else its text.
std::string Shown(QWidget* control)
{
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText().trimmed().toStdString();
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        return chosen.isEmpty() ? "" : chosen.front()->text().trimmed().toStdString();
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        return std::to_string(slider->value()) + (slider->isEnabled() ? "" : " disabled");
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().trimmed().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isCheckable() ? (button->isChecked() ? "checked" : "unchecked")
                                     : (button->isEnabled() ? "enabled" : "disabled");
    return "?";
}

// The control with the id in the open window of the class.
template <class Window> std::function<QWidget*()> ControlOf(int id)
{
    return [id]() -> QWidget* {
        Window* window = testing_env::FindTopLevel<Window>();
        return window != nullptr ? window->GetDlgItem(id) : nullptr;
    };
}

// The user picks the entry after the chosen one (the first when none is), as
// with the mouse: a combo box's entry in its popup, a list box's row.
void PickNextEntry(QWidget* control)
{
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        const int next = chosen.isEmpty() ? 0 : list->row(chosen.front()) + 1;
        ASSERT_LT(next, list->count());
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(next)).center());
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    ASSERT_NE(combo, nullptr);
    const int next = combo->currentIndex() + 1;
    ASSERT_LT(next, combo->count());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(next, 0)).center());
}

class SideWindowFeedTest : public PanelLinkTest { };

// "1" ON, "0" OFF, "-" neither, per group of a group window.
std::string Pairs(CGroupDlg& window)
{
    std::string shown;
    for (int group = 0; group < kGroups; ++group) {
        const bool on = window.Item<QAbstractButton>(IDC_GROUP_ON[group])->isChecked();
        const bool off = window.Item<QAbstractButton>(IDC_GROUP_OFF[group])->isChecked();
        shown += on && !off ? '1' : off && !on ? '0' : '-';
    }
    return shown;
}

TEST_F(SideWindowFeedTest, AnswersOfTheRadioReachEachSideWindowsControl)
{
    struct FeedCase {
        const char* window;
        std::function<void(TestPanel&)> open;
        // Done at the radio's panel (reported while automatic reporting is
        // on), or, for an answer the radio sends only when asked, injected.
        Commands operate;
        std::string inject;
        std::function<QWidget*()> control;
        std::string expected;
    };
    const auto menu = [](int id) { return [id](TestPanel& p) { p.OnMenuCommand(id); }; };
    const FeedCase cases[] = {
        {"MULTI: NB level", menu(ID_RADIO_MULTI), {"NL007;"}, "", ControlOf<CMultiDlg>(IDC_MLT_NL), "7"},
        {"MULTI: power in AM", menu(ID_RADIO_MULTI), {"MD5;", "PC020;"}, "", ControlOf<CMultiDlg>(IDC_MLT_PC),
            "20"},
        {"AGC: time constant", menu(ID_RADIO_AGC), {"GT012;"}, "", ControlOf<CAgcTimeDlg>(IDC_AGC_SLIDER),
            "12"},
        {"AGC: FM holds the slider", menu(ID_RADIO_AGC), {"GT012;", "MD4;"}, "",
            ControlOf<CAgcTimeDlg>(IDC_AGC_SLIDER), "12 disabled"},
        {"memory group: pair 0 in use", menu(ID_MEMORY_M_GROUP), {"MU1000000000;"}, "",
            ControlOf<CMemoryGroupDlg>(IDC_GROUP_ON[0]), "checked"},
        {"scan group: group 3 of scan type 0", menu(ID_SCAN_SCAN_GROUP), {"SU00001000000;"}, "",
            ControlOf<CScanGroupDlg>(IDC_GROUP_ON[3]), "checked"},
        {"receive filter: CW width", menu(ID_DSP_RX_FILTER), {"MD3;", "FW0500;"}, "",
            ControlOf<CFilterDlg>(IDC_FIL_LEFT_VALUE), "500"},
        {"radio menu: the item set at the radio", menu(ID_RADIO_MENU), {"EX00000003;"}, "",
            ControlOf<CMenuSettingsDlg>(IDC_MNU_VALUES), "3"},
        {"visual scan: the control band", menu(ID_SCAN_VISUAL_SCAN), {"DC01;"}, "",
            ControlOf<CVisualScanDlg>(IDC_VS_BAND), "Sub Band"},
        {"setup: resets need the radio on", menu(ID_LINK_SETUP), {}, "PS1;",
            ControlOf<CSetupDlg>(IDC_SET_ALL_RESET), "enabled"},
        {"keying: the keyer's buffer full", menu(ID_TX_RX_KEYING), {}, "KY1;",
            ControlOf<CKeyingDlg>(IDC_KEY_MEM1), "disabled"},
    };
    Start();
    ConnectAndWaitForRead();
    for (const FeedCase& c : cases) {
        c.open(*panel);
        HandleAnswersSoFar();
        for (const std::string& command : c.operate)
            ASSERT_TRUE(sim->Operate(command)) << c.window << ": " << command;
        if (!c.inject.empty())
            sim->Inject(c.inject);
        HandleAnswersSoFar();
        QWidget* control = c.control();
        ASSERT_NE(control, nullptr) << c.window;
        EXPECT_EQ(Shown(control), c.expected) << c.window;
        panel->DestroySideWindows();
    }
}

// The user's pick on a side window's control while the link is closed: the
// write is refused, and the control goes on showing the radio's value.
TEST_F(SideWindowFeedTest, APickTheLinkRefusesLeavesTheRadiosValueShown)
{
    struct PickCase {
        const char* control;
        std::function<void(TestPanel&)> open;
        Commands operate; // the radio's value, set at the radio
        std::function<QWidget*()> shown;
        std::function<void()> pick;
    };
    const auto menu = [](int id) { return [id](TestPanel& p) { p.OnMenuCommand(id); }; };
    const auto next
        = [](std::function<QWidget*()> control) { return [control] { PickNextEntry(control()); }; };
    const auto key = [](std::function<QWidget*()> control, Qt::Key pressed) {
        return [control, pressed] { QTest::keyClick(control(), pressed); };
    };
    const auto click = [](std::function<QWidget*()> control) {
        return [control] { QTest::mouseClick(control(), Qt::LeftButton); };
    };
    // Group 0 set off, then OK.
    const auto groupOffThenOk = [](std::function<QWidget*()> off, std::function<QWidget*()> ok) {
        return [off, ok] {
            QTest::mouseClick(off(), Qt::LeftButton);
            QTest::mouseClick(ok(), Qt::LeftButton);
        };
    };
    const PickCase cases[] = {
        {"radio menu: a value of item 00", menu(ID_RADIO_MENU), {"EX00000003;"},
            ControlOf<CMenuSettingsDlg>(IDC_MNU_VALUES), next(ControlOf<CMenuSettingsDlg>(IDC_MNU_VALUES))},
        {"radio menu: menu bank B", menu(ID_RADIO_MENU), {}, ControlOf<CMenuSettingsDlg>(IDC_MNU_BANK_A),
            click(ControlOf<CMenuSettingsDlg>(IDC_MNU_BANK_B))},
        {"MULTI: NB level", menu(ID_RADIO_MULTI), {"NL007;"}, ControlOf<CMultiDlg>(IDC_MLT_NL),
            next(ControlOf<CMultiDlg>(IDC_MLT_NL))},
        {"MULTI: processor input level", menu(ID_RADIO_MULTI), {"PL030040;"},
            ControlOf<CMultiDlg>(IDC_MLT_PL_IN), next(ControlOf<CMultiDlg>(IDC_MLT_PL_IN))},
        {"AGC: time constant", menu(ID_RADIO_AGC), {"GT012;"}, ControlOf<CAgcTimeDlg>(IDC_AGC_SLIDER),
            key(ControlOf<CAgcTimeDlg>(IDC_AGC_SLIDER), Qt::Key_Right)},
        {"memory group: group 0 in use", menu(ID_MEMORY_M_GROUP), {"MU1100000000;"},
            ControlOf<CMemoryGroupDlg>(IDC_GROUP_ON[0]),
            groupOffThenOk(
                ControlOf<CMemoryGroupDlg>(IDC_GROUP_OFF[0]), ControlOf<CMemoryGroupDlg>(IDC_GROUP_OK))},
        {"scan group: group 0 of scan type 0", menu(ID_SCAN_SCAN_GROUP), {"SU01000000000;"},
            ControlOf<CScanGroupDlg>(IDC_GROUP_ON[0]),
            groupOffThenOk(
                ControlOf<CScanGroupDlg>(IDC_GROUP_OFF[0]), ControlOf<CScanGroupDlg>(IDC_GROUP_OK))},
        {"visual scan: band", menu(ID_SCAN_VISUAL_SCAN), {}, ControlOf<CVisualScanDlg>(IDC_VS_BAND),
            next(ControlOf<CVisualScanDlg>(IDC_VS_BAND))},
        {"visual scan: tuning slider", menu(ID_SCAN_VISUAL_SCAN), {},
            ControlOf<CVisualScanDlg>(IDC_VS_SLIDER),
            key(ControlOf<CVisualScanDlg>(IDC_VS_SLIDER), Qt::Key_Right)},
    };
    Start();
    ConnectAndWaitForRead();
    std::vector<std::string> radioValues;
    for (const PickCase& c : cases) {
        c.open(*panel);
        HandleAnswersSoFar();
        for (const std::string& command : c.operate)
            ASSERT_TRUE(sim->Operate(command)) << c.control << ": " << command;
        HandleAnswersSoFar();
    }
    // What each control shows once every window is open (one window's
    // queries may move another's).
    for (const PickCase& c : cases) {
        ASSERT_NE(c.shown(), nullptr) << c.control;
        radioValues.push_back(Shown(c.shown()));
    }
    radiosim::Faults silent;
    silent.silent = true;
    sim->SetFaults(silent);
    ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }, 10000));
    sim->ClearTranscript();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PickCase& c = cases[i];
        ASSERT_NE(c.shown(), nullptr) << c.control;
        c.shown()->window()->activateWindow();
        c.pick();
        EXPECT_EQ(Shown(c.shown()), radioValues[i]) << c.control;
    }
    EXPECT_EQ(sim->ReceivedCommands(), Commands{});
}

// MULTI's power list is the transmitting band's: when the radio moves the
// transmission to the other band (its DC answer alone, and with the mode
// changed), and when the transmitting band's frequency changes while the
// other band is the control band.
TEST_F(SideWindowFeedTest, PowerListFollowsTheTransmittingBand)
{
    Start();
    ASSERT_TRUE(sim->SetMarketType(6));
    sim->SetFrequency('A', 1'295'000'000);
    sim->SetFrequency('C', 433'500'000);
    ConnectAndWaitForRead();
    ASSERT_TRUE(sim->Operate("SB1;"));
    panel->OnMenuCommand(ID_RADIO_MULTI);
    HandleAnswersSoFar();
    const auto power = [] { return qobject_cast<QComboBox*>(ControlOf<CMultiDlg>(IDC_MLT_PC)()); };
    ASSERT_NE(power(), nullptr);
    const auto range = [&] {
        QComboBox* list = power();
        return list->itemText(0).trimmed().toStdString() + ".."
            + list->itemText(list->count() - 1).trimmed().toStdString();
    };
    EXPECT_EQ(range(), "1..10");
    struct Step {
        const char* name;
        std::function<void()> operate; // at the radio
        const char* range;
        const char* shown;
    };
    const Step steps[] = {
        {"the sub band transmits, the main band still the control band: the DC answer alone",
            [&] {
                // The panel's frequency reads after it go unanswered.
                radiosim::Faults noFrequencies;
                noFrequencies.withheld = {"FA", "FB", "FC"};
                sim->SetFaults(noFrequencies);
                ASSERT_TRUE(sim->Operate("DC10;"));
            },
            "5..50", ""},
        {"the sub band transmits (M / S)",
            [&] {
                ASSERT_TRUE(sim->Operate("DC11;"));
                ASSERT_TRUE(sim->Operate("MD4;"));
                ASSERT_TRUE(sim->Operate("PC050;"));
            },
            "5..50", "50"},
        {"the main band transmits again, the sub band the control band",
            [&] {
                ASSERT_TRUE(sim->Operate("DC01;"));
                sim->SetFrequency('A', 14'195'000);
                ASSERT_TRUE(sim->Operate("PC050;"));
            },
            "5..100", "50"},
        {"the main band moves to 1.295 GHz", [&] { sim->SetFrequency('A', 1'295'000'000); }, "1..10", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.operate();
        HandleAnswersSoFar();
        sim->SetFaults({});
        EXPECT_EQ(range(), step.range);
        if (*step.shown) {
            EXPECT_EQ(Shown(power()), step.shown);
        }
    }
}

// The radio takes the keyer's text but its keyer answers are lost: the
// keying window asks the keyer again after each second without an answer,
// and gives the send up after three such seconds, its text back in the
// Keying Words box. The panel's keep-alive asks for the power state once a
// second meanwhile: the send ends before its fifth query.
TEST_F(SideWindowFeedTest, AKeyingSendWithoutKeyerAnswersIsGivenUpAfterThreeSeconds)
{
    Start();
    ConnectAndWaitForRead();
    platform::WriteProfileString("KeyMem", "Mem1", "CQ CQ");
    panel->OnMenuCommand(ID_TX_RX_KEYING);
    HandleAnswersSoFar();
    const auto window = [] { return testing_env::FindTopLevel<CKeyingDlg>(); };
    ASSERT_NE(window(), nullptr);
    radiosim::Faults lostKeyer;
    lostKeyer.withheld = {"KY"};
    sim->SetFaults(lostKeyer);
    sim->ClearTranscript();
    QTest::mouseClick(window()->GetDlgItem(IDC_KEY_MEM1), Qt::LeftButton);
    ASSERT_TRUE(RunUntil(
        [&] { return window()->Item<QPlainTextEdit>(IDC_KEY_WORDS)->toPlainText() == "CQ CQ"; }, 30000));
    const Commands received = sim->ReceivedCommands();
    EXPECT_EQ(Count(received, "KY;"), 3) << "the query and two asked again";
    EXPECT_LE(Count(received, "PS;"), 4);
}

// M / S (or CTRL) moves the control band to the sub band while a group
// window shows the main band's groups. With the radio slow to report it, OK
// at once writes nothing (the radio would store the main band's groups in
// the sub band); once the sub band's groups show, OK writes them there.
TEST_F(SideWindowFeedTest, GroupWindowOkAfterABandKeyWaitsForTheNewBandsGroups)
{
    struct GroupCase {
        const char* window;
        int menu;
        std::string setting; // the group setting's letters (and scan type)
        int key;
    };
    const GroupCase cases[] = {
        {"memory group use, M / S", ID_MEMORY_M_GROUP, "MU", IDC_MS},
        {"scan group set, M / S", ID_SCAN_SCAN_GROUP, "SU0", IDC_MS},
        {"memory group use, CTRL", ID_MEMORY_M_GROUP, "MU", IDC_CTRL},
    };
    const std::string mainGroups = "1110000000";
    const std::string subGroups = "0000100000";
    const std::string subGroupsWithNine = "0000100001";
    // The group settings written: a query carries no groups.
    const auto groupWrites = [&](const std::string& setting) {
        Commands writes;
        for (const std::string& command : Only(sim->ReceivedCommands(), {setting.substr(0, 2).c_str()}))
            if (command.size() > setting.size() + kGroups)
                writes.push_back(command);
        return writes;
    };
    Start();
    ConnectAndWaitForRead();
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.window);
        const Commands groupsOfEachBand
            = {"DC01;", c.setting + subGroups + ";", "DC00;", c.setting + mainGroups + ";"};
        for (const std::string& command : groupsOfEachBand)
            ASSERT_TRUE(sim->Operate(command)) << command;
        HandleAnswersSoFar();
        panel->OnMenuCommand(c.menu);
        HandleAnswersSoFar();
        CGroupDlg* window = testing_env::FindTopLevel<CGroupDlg>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Pairs(*window), mainGroups);
        sim->ClearTranscript();

        radiosim::Faults late;
        late.delayMs = 1500;
        sim->SetFaults(late);
        panel->Control<QAbstractButton>(c.key)->click();
        // Until the new band's groups come no pair is ticked and OK is greyed,
        // also once the caption names the new band.
        EXPECT_EQ(Pairs(*window), "----------");
        EXPECT_FALSE(window->Item<QWidget>(IDC_GROUP_OK)->isEnabled());
        ASSERT_TRUE(RunUntil([&] { return window->windowTitle().endsWith("-Sub Band-"); }, 15000));
        if (Pairs(*window) != subGroups) {
            EXPECT_EQ(Pairs(*window), "----------");
            EXPECT_FALSE(window->Item<QWidget>(IDC_GROUP_OK)->isEnabled());
        }
        window->Item<QAbstractButton>(IDC_GROUP_OK)->click();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(groupWrites(c.setting), Commands{});

        ASSERT_TRUE(RunUntil([&] { return Pairs(*window) == subGroups; }, 15000)) << Pairs(*window);
        sim->SetFaults({});
        HandleAnswersSoFar();
        window->Item<QAbstractButton>(IDC_GROUP_ON[9])->click();
        window->Item<QAbstractButton>(IDC_GROUP_OK)->click();
        HandleAnswersSoFar();
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(groupWrites(c.setting), Commands{c.setting + subGroupsWithNine + ";"});
        panel->DestroySideWindows();
        ASSERT_TRUE(sim->Operate("DC00;"));
    }
}

// In satellite memory scroll (satellite channel 0, the sub receiver on) the
// operator has typed channel 2 and, in the satellite memory name window, the
// name "ABC".
class SatelliteNameEntryTest : public SideWindowFeedTest {
protected:
    void SetUp() override
    {
        Start();
        ConnectAndWaitForRead();
        ASSERT_TRUE(sim->Operate("SB1;"));
        ASSERT_TRUE(RunUntil([&] { return panel->m_bSubReceiver && !panel->IsBusy(); }));
        HandleAnswersSoFar();
        OperateSatellite("SA1000000;");
        ASSERT_TRUE(RunUntil([&] { return panel->m_satellite.on && !panel->IsBusy(); }));
        HandleAnswersSoFar();
        panel->Control<QAbstractButton>(IDC_MEMORY_IN)->click();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panel->m_bMemScroll); }));
        QTest::keyClick(panel.get(), Qt::Key_2);
        panel->OnMenuCommand(ID_MEMORY_M_NAME);
        HandleAnswersSoFar();
        window = testing_env::FindTopLevel<CSatMemNameDlg>();
        ASSERT_FALSE(window.isNull());
        QTest::keyClicks(Name(), "ABC");
        sim->ClearTranscript();
    }
    // The radio reports a satellite setting made at its panel; the panel
    // has done with it.
    void Report(const std::string& answer)
    {
        OperateSatellite(answer);
        HandleAnswersSoFar();
        ASSERT_TRUE(RunUntil([&] { return !panel->IsBusy(); }));
        HandleAnswersSoFar();
    }
    QLineEdit* Name() { return window->Item<QLineEdit>(IDC_SMN_NAME); }

    QPointer<CSatMemNameDlg> window;
};

// A report that leaves the radio on its satellite channel (here TRACE set
// at the radio) leaves the typed channel and name alone; OK then M. IN
// write the name into the typed channel.
TEST_F(SatelliteNameEntryTest, AReportOfTheSameChannelLeavesTheEntryAlone)
{
    Report("SA1000100;");
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(panel->ControlText(IDC_MAIN_CH_UNITS), "2");
    EXPECT_EQ(Name()->text(), "ABC");
    window->Item<QAbstractButton>(IDOK)->click();
    HandleAnswersSoFar();
    panel->Control<QAbstractButton>(IDC_MEMORY_IN)->click();
    HandleAnswersSoFar();
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"SI", "DC"}), Commands{"SI2ABC;"});
}

// The radio moved to another satellite channel: memory scroll ends and the
// window closes (its OK could write nothing), with no band change written.
TEST_F(SatelliteNameEntryTest, AReportOfAnotherChannelClosesTheWindow)
{
    Report("SA1100000;");
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(panel->m_bMemScroll);
    EXPECT_EQ(panel->ControlText(IDC_MAIN_CH_UNITS), "1");
    EXPECT_EQ(Only(sim->ReceivedCommands(), {"DC"}), Commands{});
}

} // namespace
