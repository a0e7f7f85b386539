/*
 * Checks a signal meter that draws its bar as text: a reading becomes up to 45 "|" characters, and
 * after a fall a two-bar mark stays at the peak until a hold timer ends. The tests compare the
 * kept text, the peak and the timer, and render the control where widths or the squelch line
 * matter. ResetMeter has to come before the first reading, and again between cases, or an earlier
 * peak leaves its mark in the text.
 */
#include "ControlTesting.h"
#include "platform/testing/RunMessagesUntil.h"

#include <climits>

using namespace controls_test;

namespace {

struct MeterProbe : Probe<CStaticMeterEx> {
    using CStaticMeterEx::m_nPeak;
    using CStaticMeterEx::m_peakHold;
    using CStaticMeterEx::m_strBar;
    using CStaticMeterEx::OnTimer;
};

QString Bars(int count)
{
    return QString(count, QLatin1Char('|'));
}

QString Blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

class Meter : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        meter = new MeterProbe;
        meter->Create("", WS_VISIBLE, QRect(0, 0, 146, 14), &dialog, 1002);
        dialog.show();
    }
    // Full scale 45, so a value is its own bar length.
    void OneBarPerUnit()
    {
        // The reset follows the new scale and clears the peak, so that the first reading sets a
        // fresh one.
        meter->SetMaxValue(45);
        meter->ResetMeter();
    }

    QWidget dialog;
    MeterProbe* meter = nullptr;
};

TEST_F(Meter, BarLengthForValueAndFullScale)
{
    struct Case {
        UINT fullScale, value;
        int bars;
    };
    // The length is value * 45 / full scale, rounded down: 1 of 30 is 1.5 and gives 1 bar, 1 of 8
    // is 5.6 and gives 5, 128 of 255 is 22.6 and gives 22.
    const Case cases[] = {
        {30, 30, 45},
        {30, 10, 15},
        {30, 1, 1},
        {30, 0, 0},
        {8, 8, 45},
        {8, 1, 5},
        {1, 1, 45},
        {255, 128, 22},
        // Readings beyond full scale, negative or garbled readings fill the
        // scale and no more.
        {30, 31, 45},
        {8, 1000, 45},
        {30, UINT_MAX, 45},
        {30, static_cast<UINT>(-5), 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " of " << c.fullScale);
        meter->SetMaxValue(c.fullScale);
        meter->ResetMeter();
        meter->ViewMeter(c.value);
        EXPECT_EQ(meter->m_strBar, Bars(c.bars));
    }
}

TEST_F(Meter, ZeroFullScaleIsIgnored)
{
    meter->SetMaxValue(8);
    meter->SetMaxValue(0);
    meter->ResetMeter();
    // With the scale still at 8 the reading fills it.
    meter->ViewMeter(8);
    EXPECT_EQ(meter->m_strBar, Bars(45));
}

TEST_F(Meter, FallingBarLeavesAMarkAtTheHeldPeak)
{
    struct Case {
        int peak, bar;
        QString text;
    };
    // The mark takes the last two places up to the peak: for 20 these are 19 and 20, so a bar of
    // 10 is followed by 8 blanks. A bar of 19 covers the first of them and leaves one to add.
    const Case cases[] = {
        {20, 10, Bars(10) + Blanks(8) + "||"},
        {20, 19, Bars(19) + "|"},
        {20, 18, Bars(18) + "||"},
        {20, 0, Blanks(18) + "||"},
        {45, 44, Bars(44) + "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.peak << " then " << c.bar);
        OneBarPerUnit();
        meter->ViewMeter(static_cast<UINT>(c.peak));
        // The first reading is itself the peak; the hold starts with the fall that follows.
        EXPECT_FALSE(meter->m_peakHold.isActive());
        meter->ViewMeter(static_cast<UINT>(c.bar));
        EXPECT_EQ(meter->m_strBar, c.text);
        EXPECT_TRUE(meter->m_peakHold.isActive());
    }
}

TEST_F(Meter, MarkStaysWhileTheBarStaysBelowUntilTheHoldTimeEnds)
{
    OneBarPerUnit();
    meter->SetTimerCount(60000);
    meter->ViewMeter(20);
    meter->ViewMeter(10);
    meter->ViewMeter(12);
    EXPECT_EQ(meter->m_strBar, Bars(12) + Blanks(6) + "||");
    meter->ViewMeter(12);
    EXPECT_EQ(meter->m_strBar, Bars(12) + Blanks(6) + "||");
    EXPECT_TRUE(meter->m_peakHold.isActive());
    // Called directly in place of the 60 second wait. The peak then drops to the present reading,
    // 12, and not to zero.
    meter->OnTimer(CStaticMeterEx::kPeakHoldTimer);
    EXPECT_FALSE(meter->m_peakHold.isActive());
    EXPECT_EQ(meter->m_strBar, Bars(12));
    EXPECT_EQ(meter->m_nPeak, 12u);
    EXPECT_EQ(meter->text(), Bars(12));
}

TEST_F(Meter, RiseAbovePeakMovesItUpWithoutRestartingTheHold)
{
    OneBarPerUnit();
    meter->SetTimerCount(60000);
    meter->ViewMeter(20);
    meter->ViewMeter(10);
    // A different interval serves as a marker: starting the hold again with the 60000 set above
    // would overwrite it.
    meter->m_peakHold.setInterval(50000);
    meter->ViewMeter(25);
    EXPECT_EQ(meter->m_strBar, Bars(25));
    EXPECT_EQ(meter->m_nPeak, 25u);
    EXPECT_TRUE(meter->m_peakHold.isActive());
    EXPECT_EQ(meter->m_peakHold.interval(), 50000);
}

TEST_F(Meter, HeldPeakDropsByItselfAfterTheHoldTime)
{
    OneBarPerUnit();
    meter->SetTimerCount(100);
    meter->ViewMeter(30);
    meter->ViewMeter(5);
    // 5 bars, 23 blanks and the two-bar mark add up to the peak of 30.
    EXPECT_EQ(meter->m_strBar, Bars(5) + Blanks(23) + "||");
    EXPECT_TRUE(testing_env::RunMessagesUntil([&] { return meter->m_strBar == Bars(5); }));
}

TEST_F(Meter, HoldTimeOnlyInItsRange)
{
    // 0 and anything from 5000 up is ignored and leaves the hold at 1000 ms; 4999 is the largest
    // value taken.
    for (const UINT ignored : {0u, 5000u, 100000u}) {
        meter->SetTimerCount(ignored);
        OneBarPerUnit();
        meter->ViewMeter(20);
        meter->ViewMeter(10);
        EXPECT_EQ(meter->m_peakHold.interval(), 1000);
    }
    meter->SetTimerCount(4999);
    OneBarPerUnit();
    meter->ViewMeter(20);
    meter->ViewMeter(10);
    EXPECT_EQ(meter->m_peakHold.interval(), 4999);
}

TEST_F(Meter, BeforeTheFirstResetTheMarkLiesBeyondTheControl)
{
    meter->ViewMeter(10);
    // The starting peak is so high that the text is 999 characters long: 15 bars for 10 of 30, 982
    // blanks and the mark.
    EXPECT_EQ(meter->m_strBar.size(), 999);
    EXPECT_TRUE(meter->m_strBar.startsWith(Bars(15) + " "));
    EXPECT_TRUE(meter->m_strBar.endsWith(" ||"));
    EXPECT_TRUE(meter->m_peakHold.isActive());
    meter->OnTimer(CStaticMeterEx::kPeakHoldTimer);
    EXPECT_EQ(meter->m_strBar, Bars(15));
}

TEST_F(Meter, FullScaleFillsTheDesignedWidth)
{
    meter->ResetMeter();
    meter->ViewMeter(30);
    const QRect full = Extent(Render(*meter), RGB(0, 0, 0));
    const int scaleWidth = 45 * CStaticMeterEx::kBarAdvance;
    EXPECT_EQ(scaleWidth, 135);
    // The last bar occupies columns 132 to 134, and its ink may end at any of them.
    EXPECT_LT(full.right(), scaleWidth);
    EXPECT_GE(full.right(), scaleWidth - CStaticMeterEx::kBarAdvance);
    meter->ResetMeter();
    meter->ViewMeter(10);
    EXPECT_LT(Extent(Render(*meter), RGB(0, 0, 0)).right(), 15 * CStaticMeterEx::kBarAdvance);
}

TEST_F(Meter, SquelchLineEndsWhereItsBarsWouldEnd)
{
    meter->ResetMeter();
    const QRgb back = Rgb(platform::GetSysColor(COLOR_BTNFACE));
    struct Case {
        UINT fullScale, level;
        int lineWidth;
    };
    // Level 7 of 30 is 10.5 bars, rounded up to 11; level 0 draws no line.
    const Case cases[] = {{30, 7, 33}, {30, 30, 135}, {30, 0, 0}, {8, 1, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " of " << c.fullScale);
        meter->SetMaxValue(c.fullScale);
        // Takes away the line of the case before, which could otherwise be the longer one.
        meter->ViewSMeterSql(0, 0);
        meter->ViewSMeterSql(1, c.level);
        const QImage image = Render(*meter);
        // The line is two pixels thick; row 2 below it must stay clear.
        for (const int row : {0, 1}) {
            if (c.lineWidth > 0) {
                EXPECT_EQ(Pixel(image, c.lineWidth - 1, row), Rgb(RGB(0, 0, 0)));
            }
            EXPECT_EQ(Pixel(image, c.lineWidth, row), back);
        }
        EXPECT_EQ(Pixel(image, 0, 2), back);
    }
}

TEST_F(Meter, SquelchLevelsAboveThirtyAreIgnored)
{
    meter->ResetMeter();
    meter->ViewSMeterSql(1, 7);
    meter->ViewSMeterSql(1, 31);
    meter->ViewSMeterSql(0, 999);
    // Column 32 is the last one of the 33 pixel line for level 7, so that line has survived both
    // calls.
    EXPECT_EQ(Pixel(Render(*meter), 32, 0), Rgb(RGB(0, 0, 0)));
    meter->ViewSMeterSql(0, 7);
    EXPECT_EQ(Pixel(Render(*meter), 0, 0), Rgb(platform::GetSysColor(COLOR_BTNFACE)));
}

TEST_F(Meter, SquelchLineNeverWiderThanTheMeter)
{
    auto* narrow = new CStaticMeterEx;
    narrow->Create("", WS_VISIBLE, QRect(0, 20, 20, 14), &dialog, 1000);
    narrow->ResetMeter();
    narrow->ViewSMeterSql(1, 30);
    // Level 30 would need 135 pixels, but the meter has 20, and the line ends at column 19.
    const QImage image = Render(*narrow);
    EXPECT_EQ(narrow->m_nWidth, 20);
    EXPECT_EQ(Pixel(image, 19, 0), Rgb(RGB(0, 0, 0)));
}

} // namespace
