/*
 * Checks a small indicator lamp by rendering it and reading the pixel at its centre. SetLEDON
 * picks the colour to paint and, when switching on, starts the auto-off timer, which later paints
 * the lamp in its off colour. Tests either wait for a short timer or set a long one and call
 * OnTimer themselves, so the outcome does not hang on the speed of the machine.
 */
#include "ControlTesting.h"
#include "platform/testing/RunMessagesUntil.h"

using namespace controls_test;

namespace {

struct LampProbe : Probe<CStaticLEDEx> {
    using CStaticLEDEx::m_autoOff;
    using CStaticLEDEx::OnTimer;
};

class Lamp : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        lamp = new LampProbe;
        lamp->Create("", WS_VISIBLE, QRect(0, 0, 14, 14), &dialog, 1214);
        dialog.show();
    }
    QRgb Shown() { return Pixel(Render(*lamp), 7, 7); }

    QWidget dialog;
    LampProbe* lamp = nullptr;
};

TEST_F(Lamp, StartsInTheButtonFaceColour)
{
    EXPECT_EQ(Shown(), Rgb(platform::GetSysColor(COLOR_BTNFACE)));
}

TEST_F(Lamp, SwitchesBetweenItsOnAndOffColours)
{
    EXPECT_EQ(lamp->SetLEDON(1), TRUE);
    EXPECT_EQ(Shown(), Rgb(RGB(0, 255, 0)));
    EXPECT_EQ(lamp->SetLEDON(0), TRUE);
    EXPECT_EQ(Shown(), Rgb(RGB(0, 0, 0)));
    // New colours wait for the next SetLEDON: the lamp is off here and stays black although its
    // off colour is now dark blue.
    lamp->SetOnColor(RGB(255, 0, 0));
    lamp->SetOffColor(RGB(0, 0, 128));
    EXPECT_EQ(Shown(), Rgb(RGB(0, 0, 0)));
    lamp->SetLEDON(1);
    EXPECT_EQ(Shown(), Rgb(RGB(255, 0, 0)));
    lamp->SetLEDON(0);
    EXPECT_EQ(Shown(), Rgb(RGB(0, 0, 128)));
}

TEST_F(Lamp, OtherValuesChangeNothing)
{
    lamp->SetLEDON(1);
    // 256 has a zero low byte, so it would pass for "off" if the value were cut to a byte.
    for (const int value : {2, -1, 256}) {
        EXPECT_EQ(lamp->SetLEDON(value), FALSE);
        EXPECT_EQ(Shown(), Rgb(RGB(0, 255, 0)));
    }
}

TEST_F(Lamp, GoesOffByItselfAfterTheAutoOffTime)
{
    lamp->SetLEDON(1);
    EXPECT_TRUE(lamp->m_autoOff.isActive());
    EXPECT_EQ(lamp->m_autoOff.interval(), 100);
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return !lamp->m_autoOff.isActive(); }));
    EXPECT_EQ(Shown(), Rgb(RGB(0, 0, 0)));
}

TEST_F(Lamp, ZeroAutoOffTimeKeepsItOn)
{
    lamp->SetTimerCount(0);
    lamp->SetLEDON(1);
    EXPECT_FALSE(lamp->m_autoOff.isActive());
    EXPECT_EQ(Shown(), Rgb(RGB(0, 255, 0)));
}

TEST_F(Lamp, SwitchingOffByHandLeavesTheAutoOffRunning)
{
    lamp->SetTimerCount(60000);
    lamp->SetLEDON(1);
    lamp->SetLEDON(0);
    EXPECT_TRUE(lamp->m_autoOff.isActive());
    lamp->SetLEDON(1);
    // Stands in for the end of the minute set above.
    lamp->OnTimer(CStaticLEDEx::kAutoOffTimer);
    EXPECT_FALSE(lamp->m_autoOff.isActive());
    EXPECT_EQ(Shown(), Rgb(RGB(0, 0, 0)));
}

TEST_F(Lamp, SwitchingOnAgainRestartsTheAutoOffTime)
{
    lamp->SetTimerCount(60000);
    lamp->SetLEDON(1);
    // Over a second has to pass first, so that the restart shows as a clear jump back towards
    // 60000.
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return lamp->m_autoOff.remainingTime() < 59000; }, 20000));
    const int before = lamp->m_autoOff.remainingTime();
    lamp->SetLEDON(1);
    EXPECT_GT(lamp->m_autoOff.remainingTime(), before);
}

} // namespace
