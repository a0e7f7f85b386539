// The memory group use and scan group set windows against the simulated
// transceiver: the caption and group read from the DC band, the pairs from
// MU and SU answers, and the bytes ALL, OK and Cancel lead to.
#include "link/CommandTable.h"
#include "multiwin/GroupIds.h"
#include "multiwin/Kavrel.h"
#include "multiwin/tests/SimulatedLink.h"
#include "platform/MessageQueue.h"
#include "platform/testing/RunMessagesUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>

namespace {

using kavrel_test::AnswerFeed;
using kavrel_test::Commands;

// The main program's part: hands the radio's MU and SU answers to the
// windows and counts them.
class GroupAnswerForwarder : public platform::MessageReceiver {
public:
    explicit GroupAnswerForwarder(CCadrel& link) : link_(link), handle_(platform::RegisterWindow(this))
    {
        link_.WinMsgSendReg(handle_);
    }
    ~GroupAnswerForwarder() override { platform::UnregisterWindow(handle_); }
    int memoryAnswers = 0; // MU answers handed on
    int scanAnswers = 0; // SU answers handed on

    void OnWindowMessage(UINT message, WPARAM, LPARAM) override
    {
        UINT v[11] = {};
        const auto g = [&v](int i) { return static_cast<int>(v[i]); };
        if (message == WM_LINK_ANSWER + cadrel::AnswerNotice("MU")
            && link_.RcvDataMU(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]) == 1) {
            KavrelMsgMU(g(0), g(1), g(2), g(3), g(4), g(5), g(6), g(7), g(8), g(9));
            ++memoryAnswers;
        } else if (message == WM_LINK_ANSWER + cadrel::AnswerNotice("SU")
            && link_.RcvDataSU(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10])
                == 1) {
            KavrelMsgSU(g(0), g(1), g(2), g(3), g(4), g(5), g(6), g(7), g(8), g(9), g(10));
            ++scanAnswers;
        }
    }

private:
    CCadrel& link_;
    HWND handle_;
};

QDialog* WindowTitled(const char* start)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle().startsWith(start) && !widget->isHidden())
            return static_cast<QDialog*>(widget);
    return nullptr;
}

class GroupWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { AnswerFeed::Feed("DC00;"); }
    void TearDown() override
    {
        RadioMgrDestroy();
        RadioSgrDestroy();
        platform::DispatchPendingMessages();
    }

    // "1" ON, "0" OFF, "-" neither, per group.
    static QString Pairs(QDialog* window)
    {
        QString shown;
        for (int group = 0; group < kGroups; ++group) {
            const bool on = Button(window, IDC_GROUP_ON[group])->isChecked();
            const bool off = Button(window, IDC_GROUP_OFF[group])->isChecked();
            shown += on && !off ? '1' : off && !on ? '0' : '-';
        }
        return shown;
    }
    static QAbstractButton* Button(QDialog* window, int id)
    {
        return window->findChild<QAbstractButton*>(QString::number(id));
    }
    static void Click(QDialog* window, int id) { QTest::mouseClick(Button(window, id), Qt::LeftButton); }
    static QComboBox* ScanType(QDialog* window)
    {
        return window->findChild<QComboBox*>(QString::number(IDC_SCAN_TYPE));
    }
    // From now on the radio answers well after the window could act.
    void AnswerLate()
    {
        radiosim::Faults late;
        late.delayMs = 1500;
        line_.Radio().SetFaults(late);
    }

    kavrel_test::MainWindow main_;
    kavrel_test::SimulatedLink line_;
};

TEST_F(GroupWindowsTest, MemoryGroupsFollowTheBandAndTheAnswers)
{
    RadioMgrView(nullptr);
    QDialog* window = WindowTitled("Memory Group Use");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Memory Group Use  -Main Band-");
    EXPECT_EQ(window->size(), QSize(305, 259));
    EXPECT_EQ(Pairs(window), "----------");
    EXPECT_EQ(line_.Written(), Commands{"MU;"});

    KavrelMsgDC(1, 0); // the same control band: nothing
    EXPECT_EQ(line_.Written(), Commands{});
    KavrelMsgDC(0, 1);
    EXPECT_EQ(window->windowTitle(), "Memory Group Use  -Sub Band-");
    EXPECT_EQ(line_.Written(), Commands{"MU;"});

    KavrelMsgMU(1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(Pairs(window), "1000000001");
    Click(window, IDC_GROUP_ON[4]);
    EXPECT_EQ(Pairs(window), "1000100001");
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"MU1000100001;", "MU;"})); // the link reads a write back
}

TEST_F(GroupWindowsTest, MemoryOkNeverWritesUnknownOrAllOffGroups)
{
    RadioMgrView(nullptr);
    QDialog* window = WindowTitled("Memory Group Use");
    line_.Written();
    Click(window, IDC_GROUP_OK); // never read
    KavrelMsgMU(1, 1, 1, 7, 1, 1, 1, 1, 1, 1); // a bad digit: that pair is not known
    EXPECT_EQ(Pairs(window), "111-111111");
    Click(window, IDC_GROUP_OK);
    EXPECT_EQ(line_.Written(), Commands{});
    EXPECT_TRUE(window->isVisible());

    Click(window, IDC_GROUP_ALL);
    EXPECT_EQ(Pairs(window), "1111111111");
    Click(window, IDC_GROUP_ALL);
    EXPECT_EQ(Pairs(window), "0000000000");
    Click(window, IDC_GROUP_OK); // every group off
    EXPECT_EQ(line_.Written(), Commands{});
    EXPECT_TRUE(window->isVisible());

    Click(window, IDCANCEL);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), Commands{"MU;"});
}

TEST_F(GroupWindowsTest, MemoryOkWritesNothingUntilTheNewBandsGroupsArrive)
{
    ASSERT_TRUE(line_.Radio().Operate("MU1000000001;"));
    GroupAnswerForwarder forwarder(line_.Link());
    RadioMgrView(nullptr);
    QDialog* window = WindowTitled("Memory Group Use");
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.memoryAnswers == 1; }));
    EXPECT_EQ(Pairs(window), "1000000001");
    line_.Written();

    // The control band goes to the sub band, whose groups differ, and the
    // radio answers late: the pairs still show the main band's groups, which
    // an OK now would write to the sub band.
    ASSERT_TRUE(line_.Radio().Operate("DC01;"));
    ASSERT_TRUE(line_.Radio().Operate("MU0100000000;"));
    AnswerLate();
    KavrelMsgDC(0, 1);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line_.Written(), Commands{"MU;"});

    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.memoryAnswers == 2; }));
    EXPECT_EQ(Pairs(window), "0100000000");
    Click(window, IDC_GROUP_ON[9]);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"MU0100000001;", "MU;"}));
}

TEST_F(GroupWindowsTest, EnterActsOnlyOnAFocusedButton)
{
    RadioMgrView(nullptr);
    QDialog* window = WindowTitled("Memory Group Use");
    KavrelMsgMU(1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    line_.Written();
    Button(window, IDC_GROUP_ON[2])->setFocus();
    QTest::keyClick(Button(window, IDC_GROUP_ON[2]), Qt::Key_Return);
    EXPECT_EQ(Pairs(window), "1000000000");
    EXPECT_TRUE(window->isVisible());
    Button(window, IDC_GROUP_ALL)->setFocus();
    QTest::keyClick(Button(window, IDC_GROUP_ALL), Qt::Key_Return);
    EXPECT_EQ(Pairs(window), "1111111111");
    Button(window, IDC_GROUP_OK)->setFocus();
    QTest::keyClick(Button(window, IDC_GROUP_OK), Qt::Key_Return);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"MU1111111111;", "MU;"}));
}

TEST_F(GroupWindowsTest, ScanGroupsOfTheSelectedType)
{
    RadioSgrView(nullptr);
    QDialog* window = WindowTitled("Scan Group Set");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Scan Group Set  -Main Band-");
    EXPECT_EQ(ScanType(window)->currentText(), " PROGRAM/VFO Scan");
    EXPECT_EQ(line_.Written(), Commands{"SU0;"});

    ScanType(window)->setFocus();
    QTest::keyClick(ScanType(window), Qt::Key_Down); // the user picks " MEMORY Scan"
    EXPECT_EQ(line_.Written(), Commands{"SU1;"});
    Click(window, IDC_GROUP_OK); // not read yet: nothing written
    EXPECT_EQ(line_.Written(), Commands{});

    KavrelMsgSU(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pairs(window), "0100000000");
    KavrelMsgSU(5, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0); // a type outside the list keeps the selection
    EXPECT_EQ(ScanType(window)->currentIndex(), 1);
    Click(window, IDC_GROUP_OK); // the pairs are type 5's: not written as type 1's
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line_.Written(), Commands{});
    KavrelMsgDC(0, 1);
    EXPECT_EQ(line_.Written(), Commands{"SU1;"});
    KavrelMsgSU(1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"SU10110000000;", "SU1;"}));
}

TEST_F(GroupWindowsTest, ScanOkWritesOnlyTheTypeWhoseAnswerIsShown)
{
    ASSERT_TRUE(line_.Radio().Operate("SU11010000000;")); // MEMORY Scan: groups 0 and 2 on
    GroupAnswerForwarder forwarder(line_.Link());
    RadioSgrView(nullptr);
    QDialog* window = WindowTitled("Scan Group Set");
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.scanAnswers == 1; }));
    EXPECT_EQ(Pairs(window), "0000000000");
    line_.Written();

    // The radio answers late: the user picks MEMORY Scan and clicks OK at
    // once, while the pairs still show PROGRAM/VFO Scan.
    AnswerLate();
    ScanType(window)->setFocus();
    QTest::keyClick(ScanType(window), Qt::Key_Down);
    // Until MEMORY Scan's groups come no pair is ticked and OK is greyed.
    EXPECT_EQ(Pairs(window), "----------");
    EXPECT_FALSE(Button(window, IDC_GROUP_OK)->isEnabled());
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line_.Written(), Commands{"SU1;"});

    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.scanAnswers == 2; }));
    EXPECT_EQ(Pairs(window), "1010000000");
    Click(window, IDC_GROUP_ON[9]);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"SU11010000001;", "SU1;"}));
}

TEST_F(GroupWindowsTest, ScanOkWritesNothingUntilTheNewBandsGroupsArrive)
{
    ASSERT_TRUE(line_.Radio().Operate("SU11010000000;")); // MEMORY Scan: groups 0 and 2 on
    GroupAnswerForwarder forwarder(line_.Link());
    RadioSgrView(nullptr);
    QDialog* window = WindowTitled("Scan Group Set");
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.scanAnswers == 1; }));
    ScanType(window)->setFocus();
    QTest::keyClick(ScanType(window), Qt::Key_Down); // MEMORY Scan
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.scanAnswers == 2; }));
    EXPECT_EQ(Pairs(window), "1010000000");
    line_.Written();

    // The sub band's MEMORY Scan groups differ; with the answer late the
    // pairs still show the main band's.
    ASSERT_TRUE(line_.Radio().Operate("DC01;"));
    ASSERT_TRUE(line_.Radio().Operate("SU10100000000;"));
    AnswerLate();
    KavrelMsgDC(0, 1);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line_.Written(), Commands{"SU1;"});

    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return forwarder.scanAnswers == 3; }));
    EXPECT_EQ(Pairs(window), "0100000000");
    Click(window, IDC_GROUP_ON[9]);
    Click(window, IDC_GROUP_OK);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), (Commands{"SU10100000001;", "SU1;"}));
}

TEST_F(GroupWindowsTest, ScanCancelAsksForTheFirstType)
{
    RadioSgrView(nullptr);
    QDialog* window = WindowTitled("Scan Group Set");
    KavrelMsgSU(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(ScanType(window)->currentIndex(), 1);
    line_.Written();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(line_.Written(), Commands{"SU0;"});
    KavrelMsgSU(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ScanType(window)->currentIndex(), 0);
}

TEST_F(GroupWindowsTest, BandChangeReadsMemoryThenScanGroups)
{
    RadioMgrView(nullptr);
    RadioSgrView(nullptr);
    line_.Written();
    KavrelMsgDC(0, 1);
    EXPECT_EQ(line_.Written(), (Commands{"MU;", "SU0;"}));
    EXPECT_NE(WindowTitled("Memory Group Use  -Sub Band-"), nullptr);
    EXPECT_NE(WindowTitled("Scan Group Set  -Sub Band-"), nullptr);
}

TEST_F(GroupWindowsTest, NoStoredBandLeavesTheCaptionAndAsksNothing)
{
    line_.Close();
    line_.Open(); // the store is emptied
    RadioMgrView(nullptr);
    EXPECT_EQ(WindowTitled("Memory Group Use")->windowTitle(), "Memory Group Use");
    EXPECT_EQ(line_.Written(), Commands{});
}

} // namespace
