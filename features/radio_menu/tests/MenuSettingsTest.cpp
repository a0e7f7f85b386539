// The MENU window against the simulated radio: what it reads when it opens,
// the exact EX commands its picks write, and the picks it must refuse.
#include "features/radio_menu/MenuItemTable.h"
#include "features/radio_menu/MenuSettingsIds.h"
#include "features/radio_menu/Traskel.h"
#include "link/Cadrel.h"
#include "link/CommandTable.h"
#include "platform/Dialog.h"
#include "platform/MessageQueue.h"
#include "platform/Time.h"
#include "platform/testing/RunMessagesUntil.h"
#include "tools/radiosim/Simulator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The main program's part: forwards the radio's EX and MF answers to the window.
class Forwarder : public platform::MessageReceiver {
public:
    explicit Forwarder(CCadrel& link) : link_(link), handle_(platform::RegisterWindow(this)) { }
    ~Forwarder() override { platform::UnregisterWindow(handle_); }
    HWND Handle() const { return handle_; }
    menu_table::Item forwarded; // the item of the last EX answer handed on
    int answers = 0; // EX answers handed on

    void OnWindowMessage(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_LINK_ANSWER + cadrel::AnswerNotice("EX")) {
            UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
            BYTE value[20] = {};
            if (link_.RcvDataEX(&menu, &sub, &p3, &p4, value) != 1)
                return;
            TraskelMsgEX(menu, sub, p3, p4, reinterpret_cast<const char*>(value));
            forwarded = {menu, sub};
            ++answers;
        } else if (message == WM_LINK_ANSWER + cadrel::AnswerNotice("MF")) {
            UINT bank = 0;
            if (link_.RcvDataMF(&bank) == 1)
                TraskelMsgMF(static_cast<int>(bank));
        }
    }

private:
    CCadrel& link_;
    HWND handle_;
};

class MenuSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(link_.Conn("QX-4100", sim_.SlavePath().c_str(), 9600, "n", 8, 1, 1), 1);
        link_.WinMsgSendReg(forwarder_.Handle());
    }
    void TearDown() override
    {
        TraskelDestroy();
        link_.Close();
        platform::DispatchPendingMessages();
    }

    static QWidget* Window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "MENU" && widget->isVisible())
                return widget;
        return nullptr;
    }
    template <class T> static T* Control(int id) { return Window()->findChild<T*>(QString::number(id)); }
    static QListWidget* List(int id) { return Control<QListWidget>(id); }

    // Delivers the window's messages until the radio has received the command.
    bool Received(const std::string& command)
    {
        return testing_env::RunMessagesUntil([&] { return sim_.WaitForCommand(command, 0); });
    }

    // Opens the window and waits until the answer of its first query is shown.
    void Open()
    {
        sim_.ClearTranscript();
        ASSERT_EQ(TraskelView(nullptr), 1);
        ASSERT_TRUE(testing_env::RunMessagesUntil([] { return Shown(List(IDC_MNU_ITEMS)->currentRow()); }));
    }
    // The user picks the row; waits until the radio's answer shows it.
    void PickRow(int row)
    {
        forwarder_.forwarded = {};
        List(IDC_MNU_ITEMS)->setCurrentRow(row);
        ASSERT_TRUE(testing_env::RunMessagesUntil([&] {
            return forwarder_.forwarded == menu_table::RowToItem(row) && Shown(row);
        })) << row;
    }
    // True when the row's answer has arrived: the menu list selects it and
    // one right-hand panel is shown (both lists show until the first answer).
    static bool Shown(int row)
    {
        const bool values = List(IDC_MNU_VALUES)->isVisible();
        const bool ids = List(IDC_MNU_IDS)->isVisible();
        const bool groups = Control<QLineEdit>(IDC_MNU_OLD_CALL)->isVisible()
            || Control<QLineEdit>(IDC_MNU_DTMF_CODE)->isVisible();
        return row >= 0 && List(IDC_MNU_ITEMS)->currentRow() == row && (values != ids || groups);
    }
    // Sends a query of the radio's identity and waits for it, then gives
    // every command the radio received since the transcript was cleared:
    // what the window wrote before it is in order before it.
    std::vector<std::string> CommandsBeforeMarker()
    {
        link_.ConnID();
        EXPECT_TRUE(Received("ID;"));
        auto commands = sim_.ReceivedCommands();
        commands.pop_back();
        return commands;
    }

    radiosim::Simulator sim_;
    CCadrel link_;
    Forwarder forwarder_{link_};
};

TEST_F(MenuSettingsTest, OpeningWithoutAStoredItemReadsRowZero)
{
    sim_.Operate("EX00000003;");
    Open();
    EXPECT_TRUE(Received("EX0000000;"));
    EXPECT_EQ(List(IDC_MNU_ITEMS)->count(), 91);
    EXPECT_EQ(List(IDC_MNU_ITEMS)->currentRow(), 0);
    EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), 3);
}

TEST_F(MenuSettingsTest, OpeningAgainReadsTheItemLastReported)
{
    sim_.Operate("EX031000008;");
    link_.ConnEX("R", 31, 0, 0, 0, reinterpret_cast<const BYTE*>(""));
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] {
        UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
        BYTE value[20] = {};
        return link_.RcvDataEX(&menu, &sub, &p3, &p4, value) == 1 && menu == 31;
    }));
    Open();
    EXPECT_EQ(sim_.ReceivedCommands().front(), "EX0310000;");
    EXPECT_EQ(List(IDC_MNU_ITEMS)->currentRow(), 38);
    EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), 8);
    EXPECT_EQ(List(IDC_MNU_VALUES)->item(8)->text(), "   800Hz ");
}

struct PickCase {
    int row;
    int listId;
    int index;
    const char* written;
};

TEST_F(MenuSettingsTest, APickWritesItsValueToTheItemShown)
{
    const PickCase cases[] = {
        {0, IDC_MNU_VALUES, 3, "EX00000003;"}, // 00
        {36, IDC_MNU_VALUES, 5, "EX029020005;"}, // 29B
        {40, IDC_MNU_VALUES, 16, "EX033000016;"}, // 33, weight 4.0
        {67, IDC_MNU_VALUES, 63, "EX051010063;"}, // 51A VOICE1
        {67, IDC_MNU_VALUES, 91, "EX051010099;"}, // 51A OFF
        {88, IDC_MNU_VALUES, 37, "EX062030038;"}, // 62C 250.3 Hz
        {88, IDC_MNU_VALUES, 0, "EX062030001;"}, // 62C 67.0 Hz
        {83, IDC_MNU_IDS, 123, "EX0610300123;"}, // 61C
    };
    Open();
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.written);
        PickRow(c.row);
        sim_.ClearTranscript();
        List(c.listId)->setCurrentRow(c.index);
        ASSERT_TRUE(Received(c.written));
        EXPECT_EQ(sim_.ReceivedCommands().front(), c.written);
        // The link reads the item back; its answer selects the value.
        EXPECT_TRUE(testing_env::RunMessagesUntil([&] { return List(c.listId)->currentRow() == c.index; }));
    }
}

// The new row's answer lost: a value picked then writes nothing, the value
// list shows no value rather than the pick, and the item is asked again;
// its answer shows the radio's value.
TEST_F(MenuSettingsTest, APickAfterTheNewRowsAnswerWasLostSendsNothingAndAsksAgain)
{
    Open();
    radiosim::Faults silent;
    silent.silent = true;
    sim_.SetFaults(silent);
    sim_.ClearTranscript();
    List(IDC_MNU_ITEMS)->setCurrentRow(9); // 08, five values; row 0's item is still current
    ASSERT_TRUE(Received("EX0080000;"));
    sim_.SetFaults({});
    List(IDC_MNU_VALUES)->setCurrentRow(4);
    EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), -1);
    ASSERT_TRUE(testing_env::RunMessagesUntil([] { return List(IDC_MNU_VALUES)->currentRow() != -1; }));
    EXPECT_EQ(CommandsBeforeMarker(), (std::vector<std::string>{"EX0080000;", "EX0080000;"}));
}

TEST_F(MenuSettingsTest, TheCallsignCannotCarryACommand)
{
    Open();
    PickRow(86); // 62A
    QLineEdit* edit = Control<QLineEdit>(IDC_MNU_NEW_CALL);
    edit->setFocus();
    QTest::keyClicks(edit, "X;PS0");
    EXPECT_EQ(edit->text(), "XPS0");
    sim_.ClearTranscript();
    QTest::mouseClick(Control<QAbstractButton>(IDC_MNU_SET), Qt::LeftButton);
    EXPECT_TRUE(Received("EX0620100XPS0;"));
    EXPECT_TRUE(testing_env::RunMessagesUntil([] { return Control<QLineEdit>(IDC_MNU_OLD_CALL)->text() == "XPS0"; }));

    // A text that reached the edit some other way is not sent either.
    edit->setText("Y;PS0");
    sim_.ClearTranscript();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(CommandsBeforeMarker().empty());
    EXPECT_TRUE(sim_.PowerOn());
}

TEST_F(MenuSettingsTest, AnEmptyCallsignIsWrittenAsABlank)
{
    Open();
    PickRow(87); // 62B
    sim_.ClearTranscript();
    QTest::keyClick(Control<QLineEdit>(IDC_MNU_NEW_CALL), Qt::Key_Return);
    EXPECT_TRUE(Received("EX0620200 ;"));
}

TEST_F(MenuSettingsTest, TheWaitCursorEndsWhenTheWindowIsDestroyedWhileLocked)
{
    Open();
    TraskelSetScrollLock(1);
    TraskelSetScrollLock(1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    TraskelDestroy();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MenuSettingsTest, DtmfMemoryAsksNameThenCodeAndWritesEachAcceptedKeystroke)
{
    sim_.Operate("EX045013112#;");
    Open();
    PickRow(52); // 45A: its name's answer asks for the code of the same channel
    EXPECT_TRUE(Received("EX0450101;"));

    sim_.ClearTranscript();
    auto* channel = Control<QComboBox>(IDC_MNU_DTMF_CHANNEL);
    channel->setCurrentIndex(3);
    emit channel->activated(3);
    EXPECT_TRUE(Received("EX0450130;"));
    EXPECT_TRUE(Received("EX0450131;"));
    QLineEdit* code = Control<QLineEdit>(IDC_MNU_DTMF_CODE);
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return code->text() == "12#"; }));
    EXPECT_EQ(channel->currentIndex(), 3);

    sim_.ClearTranscript();
    code->setFocus();
    const int before = forwarder_.answers;
    QTest::keyClicks(code, "A");
    EXPECT_TRUE(Received("EX045013112#A;"));
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder_.answers > before; })); // the link's read-back
    EXPECT_EQ(sim_.MenuValue(45, 1, 3, 1), "12#A");
    QTest::keyClicks(code, "G");
    EXPECT_EQ(code->text(), "12#A");
    sim_.ClearTranscript();
    EXPECT_TRUE(CommandsBeforeMarker().empty());
}

TEST_F(MenuSettingsTest, DtmfTextIsWrittenOnlyToTheChannelWhoseAnswerIsShown)
{
    for (const char* stored : {"EX0450100ZERO;", "EX045010112#;", "EX0450130THREE;", "EX0450131777;"})
        ASSERT_TRUE(sim_.Operate(stored)) << stored;
    Open();
    PickRow(52); // 45A, channel 0
    QLineEdit* name = Control<QLineEdit>(IDC_MNU_DTMF_NAME);
    QLineEdit* code = Control<QLineEdit>(IDC_MNU_DTMF_CODE);
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return code->text() == "12#"; }));

    // The radio answers late: the user picks channel 3 in the box's list and
    // types at once, while the edits still show channel 0.
    radiosim::Faults late;
    late.delayMs = 1500;
    sim_.SetFaults(late);
    sim_.ClearTranscript();
    auto* channel = Control<QComboBox>(IDC_MNU_DTMF_CHANNEL);
    channel->showPopup();
    QAbstractItemView* choices = channel->view();
    QTest::mouseClick(
        choices->viewport(), Qt::LeftButton, {}, choices->visualRect(choices->model()->index(3, 0)).center());
    EXPECT_TRUE(Received("EX0450130;"));
    const auto type = [](QLineEdit* edit, const char* keys) {
        edit->setFocus();
        QTest::keyClicks(edit, keys);
    };
    type(code, "9");
    type(name, "X");
    EXPECT_EQ(code->text(), "12#");
    EXPECT_EQ(name->text(), "ZERO");

    // Channel 3's name is shown, its code not yet: only the name may be written.
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return name->text() == "THREE"; }));
    type(code, "9");
    EXPECT_EQ(code->text(), "12#");
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return code->text() == "777"; }));
    type(code, "9");
    EXPECT_TRUE(Received("EX04501317779;"));

    std::vector<std::string> writes;
    for (const std::string& command : CommandsBeforeMarker())
        if (command.size() > std::string("EX0450131;").size())
            writes.push_back(command);
    EXPECT_EQ(writes, std::vector<std::string>{"EX04501317779;"});
    EXPECT_EQ(sim_.MenuValue(45, 1, 0, 1), "12#");
    EXPECT_EQ(sim_.MenuValue(45, 1, 3, 0), "THREE");
}

TEST_F(MenuSettingsTest, PacketOperationOnIsRefusedInRepeaterModeElseSwitchesTheTncOn)
{
    Open();
    PickRow(75); // 55
    TraskelSetNimbaParams(0, 1, 0);
    sim_.ClearTranscript();
    List(IDC_MNU_VALUES)->setCurrentRow(1);
    EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), 0);
    EXPECT_TRUE(CommandsBeforeMarker().empty());

    TraskelSetNimbaParams(0, 0, 0);
    List(IDC_MNU_VALUES)->setCurrentRow(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(testing_env::RunMessagesUntil([&] { return sim_.TncMode(); }));
    EXPECT_EQ(sim_.MenuValue(55, 0), "1");
}

TEST_F(MenuSettingsTest, BankButtonsFollowTheRule)
{
    Open();
    auto enabled = [] {
        const bool a = Control<QAbstractButton>(IDC_MNU_BANK_A)->isEnabled();
        EXPECT_EQ(Control<QAbstractButton>(IDC_MNU_BANK_B)->isEnabled(), a);
        return a;
    };
    ASSERT_TRUE(enabled());
    TraskelMsgTX(0);
    EXPECT_FALSE(enabled());
    TraskelMsgRX(0);
    EXPECT_TRUE(enabled());
    TraskelMsgSC(1);
    TraskelMsgRX(0);
    EXPECT_FALSE(enabled());
    TraskelMsgSC(0);
    EXPECT_TRUE(enabled());
    TraskelMsgTC(0);
    EXPECT_FALSE(enabled());
    TraskelMsgTC(1);
    TraskelMsgCM(1);
    EXPECT_FALSE(enabled());
    TraskelMsgCM(0);
    TraskelSetNimbaParams(2, 0, 0);
    EXPECT_FALSE(enabled());
    TraskelSetNimbaParams(0, 0, 0);
    EXPECT_TRUE(enabled());

    // While the program reads menu items itself, their answers change no
    // control, but the repeater mode still counts for the bank.
    TraskelSetScrollLock(1);
    TraskelMsgEX(61, 1, 0, 0, "1");
    EXPECT_FALSE(enabled());
    EXPECT_EQ(List(IDC_MNU_ITEMS)->currentRow(), 0);
    TraskelSetScrollLock(0);
    TraskelMsgEX(61, 1, 0, 0, "0");
    EXPECT_TRUE(enabled());
    EXPECT_EQ(List(IDC_MNU_ITEMS)->currentRow(), 81);
}

TEST_F(MenuSettingsTest, BankClicksSendOnlyAChangeAndTheAnswerChecks)
{
    sim_.Operate("MF0;");
    Open();
    auto* a = Control<QAbstractButton>(IDC_MNU_BANK_A);
    auto* b = Control<QAbstractButton>(IDC_MNU_BANK_B);
    TraskelMsgMF(0);
    sim_.ClearTranscript();
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(CommandsBeforeMarker().empty());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(Received("MF1;"));
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    TraskelMsgMF(1);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
}

TEST_F(MenuSettingsTest, AnAnswerForAnItemWithoutARowWritesNothing)
{
    Open();
    TraskelMsgEX(6, 3, 0, 0, "1"); // no 06C: row 0 is shown, but its value is not 06C's
    EXPECT_EQ(List(IDC_MNU_ITEMS)->currentRow(), 0);
    EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), -1);
    sim_.ClearTranscript();
    List(IDC_MNU_VALUES)->setCurrentRow(2);
    // Row 0's own value is not known: it is asked again, nothing written.
    EXPECT_EQ(CommandsBeforeMarker(), std::vector<std::string>{"EX0000000;"});
}

// The radio reports the type byte with bit 7 set: it has no menus 61 and 62.
void ReportRadioWithoutMenus61And62(radiosim::Simulator& sim, CCadrel& link)
{
    sim.Inject("TY800;");
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] {
        UINT bits[9] = {};
        return link.RcvDataTY(
                   &bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5], &bits[6], &bits[7], &bits[8])
            == 1;
    }));
}

TEST_F(MenuSettingsTest, ARadioWithoutMenus61And62ListsThemNotAndShowsNothingForThem)
{
    ReportRadioWithoutMenus61And62(sim_, link_);
    Open();
    EXPECT_EQ(List(IDC_MNU_ITEMS)->count(), 81);

    TraskelMsgEX(61, 3, 0, 0, "123");
    EXPECT_TRUE(List(IDC_MNU_ITEMS)->selectedItems().isEmpty());
    for (int id : {IDC_MNU_VALUES, IDC_MNU_IDS, IDC_MNU_OLD_CALL, IDC_MNU_DTMF_CODE})
        EXPECT_FALSE(Control<QWidget>(id)->isVisible()) << id;
    sim_.ClearTranscript();
    List(IDC_MNU_IDS)->setCurrentRow(5);
    EXPECT_TRUE(CommandsBeforeMarker().empty());
}

// A PF key set to menu 61 or 62 on a radio without them selects no entry:
// the entries at those places are other functions (VOICE1, VOICE2).
TEST_F(MenuSettingsTest, APfKeyCodeOfAMenuTheRadioLacksSelectsNothing)
{
    ReportRadioWithoutMenus61And62(sim_, link_);
    Open();
    constexpr int kVoice1Entry = 61;
    for (const char* code : {"61", "62"}) {
        TraskelMsgEX(51, 1, 0, 0, "63");
        ASSERT_EQ(List(IDC_MNU_VALUES)->currentRow(), kVoice1Entry);
        TraskelMsgEX(51, 1, 0, 0, code);
        EXPECT_EQ(List(IDC_MNU_VALUES)->currentRow(), -1) << code;
        EXPECT_TRUE(List(IDC_MNU_VALUES)->selectedItems().isEmpty()) << code;
    }
}

} // namespace
