// The receive filter window against the simulated radio: the queries it
// sends while values are missing, what it draws and shows for the values the
// main program hands it, and the exact bytes of its buttons.
// clang-format off
// The link's state before any Qt header: its "slots" member must not meet
// Qt's keyword macro.
#include "link/LinkState.h"
#include "features/rx_filter/Benvor.h"
#include "features/rx_filter/FilterDlg.h"
#include "features/rx_filter/FilterIds.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/ReceivedSoFar.h"
#include "tools/radiosim/Simulator.h"
// clang-format on

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Commands = std::vector<std::string>;

class FilterDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        // The main program has the control band stored before the window opens.
        link_.ConnDC("R", 0, 0);
        UINT ptt = 0, ctrl = 0;
        ASSERT_TRUE(platform::PollUntil(
            [&] { return link_.RcvDataDC(&ptt, &ctrl) == 1; }, {.tries = 50, .pauseMs = 100}));
        sim_.ClearTranscript();
    }
    void TearDown() override
    {
        BenvorDestroy();
        link_.Close();
    }

    static CFilterDlg* Window() { return testing_env::FindTopLevel<CFilterDlg>(); }
    static QString TextOf(int id)
    {
        QWidget* control = Window()->GetDlgItem(id);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        return static_cast<QLabel*>(control)->text();
    }
    static QStringList Scale()
    {
        QStringList labels;
        for (int i = 0; i < kFilScaleLabels; ++i)
            labels << TextOf(IDC_FIL_SCALE_FIRST + i);
        return labels;
    }
    static bool Black(QPoint p) { return Window()->Graph().pixelColor(p) == QColor(Qt::black); }

    Commands Received() { return radiosim::TakeReceivedSoFar(link_, sim_); }

    // Opens the window and answers its queries one by one as the main
    // program forwards them.
    void OpenWith(int dataFilter, int mode)
    {
        BenvorView(nullptr, dataFilter);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Received(), Commands{"MD;"});
        BenvorMsgMD(mode);
    }

    radiosim::Simulator sim_;
    CCadrel link_;
};

TEST_F(FilterDlgTest, AsksForEachMissingValueThenDrawsAndShows)
{
    OpenWith(0, 2);
    EXPECT_EQ(Received(), Commands{"SH;"});
    EXPECT_FALSE(Window()->GetDlgItem(IDC_FIL_LEFT_UP)->isEnabled());
    BenvorMsgSH(8);
    EXPECT_EQ(Received(), Commands{"SL;"});
    EXPECT_FALSE(Window()->GetDlgItem(IDC_FIL_RIGHT_UP)->isEnabled());
    BenvorMsgSL(3);
    BenvorMsgSL(3); // the same value again: no redraw, no query
    EXPECT_EQ(Received(), Commands{});
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_VALUE), "200");
    EXPECT_EQ(TextOf(IDC_FIL_RIGHT_VALUE), "3000");
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_LABEL), "LO-CUT");
    EXPECT_EQ(Scale(), (QStringList{"0", "1000", "2000", "3000", "4000", "5000", "6000"}));
    EXPECT_TRUE(Window()->GetDlgItem(IDC_FIL_RIGHT_DOWN)->isEnabled());
    EXPECT_TRUE(Black({125, 80}));
    EXPECT_TRUE(Black({221, 279}));

    // Controls on the sub receiver: grid without passband, nothing enabled.
    BenvorMsgDC(0, 1);
    EXPECT_FALSE(Black({125, 80}));
    EXPECT_TRUE(Black({89, 200})); // the grid stays
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_VALUE), "");
    EXPECT_FALSE(Window()->GetDlgItem(IDC_FIL_LEFT_DOWN)->isEnabled());
    EXPECT_EQ(Scale(), QStringList(kFilScaleLabels, ""));
    BenvorMsgDC(0, 0);
    EXPECT_TRUE(Black({125, 80}));
}

TEST_F(FilterDlgTest, WithoutAStoredControlBandTheWindowAsksForIt)
{
    cadrel::State().ClearStatus();
    BenvorView(nullptr, 0);
    EXPECT_EQ(Received(), (Commands{"DC;", "MD;"}));
}

TEST_F(FilterDlgTest, DataFilterShowsWidthAndCentre)
{
    OpenWith(1, 4);
    EXPECT_EQ(Received(), Commands{"SH;"});
    BenvorMsgSH(2);
    BenvorMsgSL(1);
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_VALUE), "Narrow");
    EXPECT_EQ(TextOf(IDC_FIL_RIGHT_VALUE), "2210");
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_LABEL), "WIDTH");
    EXPECT_EQ(Scale(), (QStringList{"", "", "", "2210", "", "", ""}));
    EXPECT_TRUE(Black({200, 80}));
    BenvorMsgPFil(0); // the packet filter off: the FM cuts
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_VALUE), "50");
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_LABEL), "LO-CUT");
}

TEST_F(FilterDlgTest, EachButtonSendsItsSetCommand)
{
    struct Case {
        const char* name;
        std::function<void()> values;
        int button;
        const char* bytes;
    };
    // The radio is put in the mode the window is told, so that it takes the
    // values the buttons send.
    const Case cases[] = {
        {"USB low down", [] { BenvorMsgMD(2), BenvorMsgSH(8), BenvorMsgSL(3); }, IDC_FIL_LEFT_DOWN, "SL02;"},
        {"USB low up", [] {}, IDC_FIL_LEFT_UP, "SL04;"},
        {"USB high down", [] {}, IDC_FIL_RIGHT_DOWN, "SH07;"},
        {"USB high up", [] {}, IDC_FIL_RIGHT_UP, "SH09;"},
        {"CW width down", [this] { sim_.Operate("MD3;"), BenvorMsgMD(3), BenvorMsgFW(500), BenvorMsgIS("+", 800); },
            IDC_FIL_LEFT_DOWN, "FW0400;"},
        {"CW width up", [] {}, IDC_FIL_LEFT_UP, "FW0600;"},
        {"CW shift down", [] {}, IDC_FIL_RIGHT_DOWN, "IS 0750;"},
        {"CW shift up at the top", [] { BenvorMsgIS("+", 1000); }, IDC_FIL_RIGHT_UP, "IS 1000;"},
        {"AM high off the table", [this] { sim_.Operate("MD5;"), BenvorMsgMD(5), BenvorMsgSH(5), BenvorMsgSL(1); },
            IDC_FIL_RIGHT_UP, "SH03;"},
    };
    OpenWith(0, 2);
    Received();
    for (const Case& c : cases) {
        c.values();
        Received(); // queries the new values caused, if any
        QTest::mouseClick(Window()->GetDlgItem(c.button), Qt::LeftButton);
        EXPECT_EQ(Received(), Commands{c.bytes}) << c.name;
    }
}

TEST_F(FilterDlgTest, CwWidthWithoutDrawingIsAskedOnce)
{
    OpenWith(0, 3);
    EXPECT_EQ(Received(), Commands{"FW;"});
    BenvorMsgFW(700);
    EXPECT_EQ(Received(), (Commands{"IS;", "FW;"}));
    BenvorMsgIS("+", 800);
    BenvorMsgFW(700); // the radio answers the same width: nothing more
    EXPECT_EQ(Received(), Commands{});
    EXPECT_EQ(TextOf(IDC_FIL_LEFT_VALUE), "50");
    EXPECT_FALSE(Black({125, 80}));
    // A new mode may ask again, once.
    BenvorMsgMD(7);
    EXPECT_EQ(Received(), Commands{"FW;"});
}

} // namespace
