// The visual scan window against the simulated radio: a sweep's exact
// commands and the columns it draws, pause and stop, the hold on menu item
// 15 on every way out, destruction during a sweep, the step list across the
// bands and the frequency box's limits.
// clang-format off
// The link's state before any Qt header: its "slots" member must not meet
// Qt's keyword macro.
#include "link/LinkState.h"
#include "controls/FrequencyBox.h"
#include "features/visual_scan/ScanGraph.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "features/visual_scan/Yaltic.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/testing/RunMessagesUntil.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/ReceivedSoFar.h"
#include "tools/radiosim/Simulator.h"
// clang-format on

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace visual_scan;
using Commands = std::vector<std::string>;

Commands operator+(Commands first, const Commands& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A sweep's channels are read after the interval: long enough for the
// simulator's answer on a loaded machine.
constexpr int kReadableIntervalIndex = 4; // 300 ms
constexpr int kLongIntervalIndex = 18; // 1000 ms
constexpr int kSweepTimeoutMs = 60000;

const QColor kBlue(0, 0, 240);
const QColor kRed(240, 0, 0);
const QColor kBackground(255, 192, 128);

class VisualScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim_.SetMeterLevel(0, 0);
        sim_.SetMeterLevel(1, 0);
        sim_.SetFrequency('A', 14'196'500);
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        StoreRadioState();
        sim_.ClearTranscript();
    }
    // What the main program has stored before the window opens.
    void StoreRadioState()
    {
        Store("DC", [&] { return link_.ConnDC("R", 0, 0); });
        Store("FR", [&] { return link_.ConnFR("R", 0); });
        Store("FA", [&] { return link_.ConnFA("R", TextBytes("")); });
        Store("SB", [&] { return link_.ConnSB("R", 0); });
        Store("PS", [&] { return link_.ConnPS("R", 0); });
        Store("SC", [&] { return link_.ConnSC("R", 0); });
        Store("CM", [&] { return link_.ConnCM("R", 0); });
        Store("SA", [&] { return link_.ConnSA("R", 0, 0, 0, 0, 0, 0, 0, TextBytes("")); });
    }
    void TearDown() override
    {
        YalticDestroy();
        platform::SetMessageBoxAnswerer({});
        link_.Close();
        // What the worker posted to a window now gone is dropped here, not
        // left in the queue of the next test.
        platform::DispatchPendingMessages();
    }

    void Store(const char* letters, const std::function<int()>& query)
    {
        ASSERT_EQ(query(), 1) << letters;
        ASSERT_TRUE(platform::PollUntil(
            [&] { return link_.AwaitsAnswer(letters, 0) == 0; }, {.tries = 50, .pauseMs = 100}))
            << letters;
    }
    void Reconnect()
    {
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        StoreRadioState();
    }
    // Another window's menu item as the stored EX answer.
    void StoreMenuAnswer(UINT item)
    {
        link_.ConnEX("R", item, 0, 0, 0, TextBytes(""));
        UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
        BYTE value[20] = {};
        ASSERT_TRUE(platform::PollUntil(
            [&] { return link_.RcvDataEX(&menu, &sub, &p3, &p4, value) == 1 && menu == item; },
            {.tries = 50, .pauseMs = 100}));
    }

    static CVisualScanDlg* Window() { return testing_env::FindTopLevel<CVisualScanDlg>(); }
    static QWidget* Item(int id) { return Window()->GetDlgItem(id); }
    static QComboBox* Combo(int id) { return static_cast<QComboBox*>(Item(id)); }
    static QString Text(int id) { return static_cast<QLabel*>(Item(id))->text(); }
    static void Click(int id) { static_cast<QAbstractButton*>(Item(id))->click(); }
    static void Choose(int id, int index)
    {
        Combo(id)->setCurrentIndex(index);
        emit Combo(id)->activated(index);
    }
    static QColor Pixel(int x, int y) { return Window()->Graph().pixelColor(x, y); }

    Commands Received() { return radiosim::TakeReceivedSoFar(link_, sim_); }

    // Runs the messages and timers until the window waits for no answer of
    // the radio (it takes no input meanwhile).
    static void Settle()
    {
        ASSERT_TRUE(testing_env::RunMessagesUntil([] { return !Window()->IsInputRefused(); }));
    }
    void Open()
    {
        YalticView(nullptr);
        ASSERT_NE(Window(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // Opens the window, sets the interval and starts a sweep.
    void StartSweep(int intervalIndex, bool repeat)
    {
        Open();
        Choose(IDC_VS_INTERVAL, intervalIndex);
        Click(repeat ? IDC_VS_REPEAT_ON : IDC_VS_REPEAT_OFF);
        Received();
        Click(IDC_VS_START);
        ASSERT_EQ(Window()->State(), SweepState::Scanning);
    }

    // Sweeps with menu 15 at `held` at the radio, cuts the radio off under
    // the sweep, stops the sweep as the main program does and closes the
    // window, then brings the radio back.
    void CutOffAndBringBack(
        char held, const std::function<void()>& cutOff, const std::function<void()>& bringBack)
    {
        sim_.SetFrequency('A', kCentreHz);
        Store("FA", [&] { return link_.ConnFA("R", TextBytes("")); });
        ASSERT_TRUE(sim_.Operate(std::string("EX0150000") + held + ";"));
        StoreMenuAnswer(55);
        StartSweep(kLongIntervalIndex, true);
        ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
        ASSERT_EQ(sim_.MenuValue(15, 0), "0");
        ASSERT_NO_FATAL_FAILURE(cutOff());
        YalticScanStop();
        ASSERT_EQ(Window()->State(), SweepState::Stopped);
        Click(IDCANCEL);
        YalticDestroy();
        ASSERT_EQ(Window(), nullptr);
        EXPECT_EQ(sim_.MenuValue(15, 0), "0");
        EXPECT_NE(sim_.Frequency('A'), kCentreHz);
        ASSERT_NO_FATAL_FAILURE(bringBack());
        sim_.ClearTranscript();
    }
    // What the first answer the main program relays afterwards makes the
    // window library send to a radio as the window left it: it asks for the
    // scanned VFO's frequency, writes the centre and asks for it again; then
    // the same for menu 15 (the link reads the item back after setting it).
    static Commands GiveBackOf(char held)
    {
        return {"FA;", "FA00014196500;", "FA;", "EX0150000;", std::string("EX0150000") + held + ";",
            "EX0150000;", "EX0150000;"};
    }
    // As above; the first answer the main program relays after that gives
    // the centre and menu 15 back (`then`: the stored EX answer's item asked
    // again last), and only that answer does.
    void ExpectWrittenOnceTheRadioIsBack(char held, const std::function<void()>& cutOff,
        const std::function<void()>& bringBack, const Commands& then)
    {
        ASSERT_NO_FATAL_FAILURE(CutOffAndBringBack(held, cutOff, bringBack));
        YalticMsgDC(0, 0);
        Commands expected = GiveBackOf(held);
        expected.insert(expected.end(), then.begin(), then.end());
        EXPECT_EQ(Received(), expected);
        EXPECT_EQ(sim_.MenuValue(15, 0), std::string(1, held));
        EXPECT_EQ(sim_.Frequency('A'), kCentreHz);
        YalticMsgDC(0, 0);
        EXPECT_EQ(Received(), Commands{});
    }

    static constexpr long long kCentreHz = 14'196'500;
    radiosim::Simulator sim_{radiosim::SimulatorOptions{.still = true, .baud = 0, .logPath = {}}};
    CCadrel link_;
};

TEST_F(VisualScanTest, OpensCentredOnTheVfo)
{
    Open();
    EXPECT_EQ(Received(), Commands{});
    EXPECT_EQ(Window()->windowTitle(), "Visual Scan");
    EXPECT_EQ(Text(IDC_VS_CENTRE), "14.196.500");
    // 61 channels of 100 Hz.
    EXPECT_EQ(Text(IDC_VS_LOW), "14.193.500");
    EXPECT_EQ(Text(IDC_VS_HIGH), "14.199.500");
    EXPECT_EQ(Window()->EntryFrequency(), 14'196'500);
    EXPECT_EQ(static_cast<QSlider*>(Item(IDC_VS_SLIDER))->value(), 30);
    EXPECT_EQ(Combo(IDC_VS_STEP)->currentText(), "100Hz");
    EXPECT_EQ(Combo(IDC_VS_SPAN)->currentText(), "61");
    // Every column shows the level-0 bar until it is measured.
    EXPECT_EQ(Pixel(44, 305), kBlue);
    EXPECT_EQ(Pixel(44, 295), kBackground);
    EXPECT_FALSE(Item(IDC_VS_PAUSE)->isEnabled());
}

// No frequency of the VFO stored when the window opens, and the radio's
// answer late or never there: the window waits for it while the program's
// events go on (a zero-time timer posted before the opening runs then and
// finds the window waiting), asking once per 200 ms, ten times at most. A
// late answer centres the graph on it; without one nothing changes.
TEST_F(VisualScanTest, OpensWithoutHoldingUpTheProgramWhileTheFrequencyIsAwaited)
{
    const struct {
        const char* name;
        const char* answer; // injected once the program's events ran; none: never
        QString centre;
    } cases[] = {
        {"answer late", "FA00014100000;", "14.100.000"},
        {"no answer", nullptr, "CENTERFREQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim_.SetFaults({.withheld = {"FA"}});
        ASSERT_EQ(link_.ConnFA("R", TextBytes("")), 1);
        Received();
        bool eventsRan = false;
        bool windowWaited = false;
        QTimer::singleShot(0, [&] {
            eventsRan = true;
            windowWaited = Window() != nullptr && Window()->IsInputRefused();
        });
        YalticView(nullptr);
        ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return eventsRan; }));
        EXPECT_TRUE(windowWaited);
        if (c.answer) {
            ASSERT_TRUE(testing_env::RunMessagesUntil([&] {
                const Commands received = sim_.ReceivedCommands();
                return std::find(received.begin(), received.end(), "FA;") != received.end();
            }));
            sim_.Inject(c.answer);
        }
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_EQ(Text(IDC_VS_CENTRE), c.centre);
        const Commands asked = Received();
        if (c.answer)
            EXPECT_EQ(asked, Commands(std::max<std::size_t>(asked.size(), 1), "FA;"));
        else
            EXPECT_EQ(asked, Commands(10, "FA;"));
        YalticDestroy();
        sim_.SetFaults({});
    }
}

// The frequency box's dots show whole between their digits: every pixel of
// a dot's glyph, not a sliver the digit beside it leaves.
TEST_F(VisualScanTest, FrequencyDotsShowWhole)
{
    Open();
    Window()->show();
    const QImage image = Window()->grab().toImage();
    // The dots after the megahertz and kilohertz digits of 14.196.500, each
    // with the digits left and right of it.
    const int kDots[][3] = {
        {IDC_VS_DOT_MHZ, kVsDigitIds[4], kVsDigitIds[5]}, {IDC_VS_DOT_KHZ, kVsDigitIds[7], kVsDigitIds[8]}};
    for (const auto& [dot, left, right] : kDots) {
        SCOPED_TRACE(dot);
        const QRect cell = Item(dot)->geometry();
        const QRect gap(QPoint(Item(left)->geometry().right() + 1, cell.top()),
            QPoint(Item(right)->geometry().left() - 1, cell.bottom()));
        const QRgb face = image.pixel(gap.topLeft());
        QRect ink;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x)
                if (image.pixel(x, y) != face)
                    ink |= QRect(x, y, 1, 1);
        const QRect glyph = QFontMetrics(Item(dot)->font()).tightBoundingRect(".");
        EXPECT_GE(ink.width(), glyph.width());
        EXPECT_GE(ink.height(), glyph.height());
    }
}

TEST_F(VisualScanTest, SweepSendsEachChannelAndDrawsItsLevel)
{
    Open();
    Choose(IDC_VS_SPAN, 0); // 31 channels
    StartSweep(kReadableIntervalIndex, false);
    EXPECT_FALSE(Item(IDC_VS_STEP)->isEnabled());
    EXPECT_FALSE(Item(IDCANCEL)->isEnabled());
    ASSERT_TRUE(testing_env::RunMessagesUntil(
        [&] { return Window()->State() == SweepState::Stopped; }, kSweepTimeoutMs));
    Commands expected;
    for (int channel = 0; channel < 31; ++channel) {
        expected.push_back("FA000" + std::to_string(14'195'000 + 100 * channel) + ";");
        expected.push_back("SM0;");
    }
    // The sweep ends by itself and the VFO returns to the centre, which the
    // radio is asked to confirm.
    expected.push_back("FA00014196500;");
    expected.push_back("FA;");
    EXPECT_EQ(Received(), expected);
    EXPECT_TRUE(Item(IDC_VS_STEP)->isEnabled());
    EXPECT_TRUE(Item(IDCANCEL)->isEnabled());
    // 12-pixel columns from x 40: the centre's station reads 22 (red above
    // S9), channel 0 (1.5 kHz off) the bare level-0 bar.
    const int centreX = 40 + 15 * 12;
    EXPECT_EQ(Pixel(centreX, 300), kBlue);
    EXPECT_EQ(Pixel(centreX, 167), kBlue);
    EXPECT_EQ(Pixel(centreX, 110), kRed);
    EXPECT_EQ(Pixel(centreX, 100), kBackground);
    EXPECT_EQ(Pixel(centreX + 11, 200), kBackground); // the bars' gap
    EXPECT_EQ(Pixel(41, 305), kBlue);
    EXPECT_EQ(Pixel(41, 295), kBackground);
    // The window shows the graph as drawn.
    const QRect area = visual_scan::kGraphArea;
    EXPECT_EQ(
        Window()->grab(area).toImage().convertToFormat(QImage::Format_RGB32), Window()->Graph().copy(area));
}

TEST_F(VisualScanTest, PauseTunesByTheSliderAndStopWritesTheCentreLast)
{
    StartSweep(kLongIntervalIndex, true);
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    Click(IDC_VS_PAUSE);
    EXPECT_EQ(Window()->State(), SweepState::Paused);
    EXPECT_TRUE(Item(IDC_VS_START)->isEnabled());
    EXPECT_FALSE(Item(IDC_VS_SET)->isEnabled());
    // A click on channel 5's column (6-pixel columns from x 43) tunes to it;
    // a click on the frame line does nothing.
    Window()->OnLButtonDown(QPoint(43, 200));
    Window()->OnLButtonDown(QPoint(43 + 5 * 6 + 1, 200));
    EXPECT_EQ(static_cast<QSlider*>(Item(IDC_VS_SLIDER))->value(), 5);
    EXPECT_EQ(Item(IDC_VS_SLIDER)->toolTip(), "14.194.000");
    Click(IDC_VS_STOP);
    EXPECT_EQ(Window()->State(), SweepState::Stopped);
    EXPECT_EQ(
        Received(), (Commands{"FA00014193500;", "SM0;", "FA00014194000;", "SM0;", "FA00014196500;", "FA;"}));
    EXPECT_EQ(static_cast<QSlider*>(Item(IDC_VS_SLIDER))->value(), 30);
}

// The slider's keys tune while paused as the user's moves do: Page Up and
// Down by a page, Home and End to the span's ends.
TEST_F(VisualScanTest, SliderKeysTuneWhilePaused)
{
    // The sweep's channels: channel 0 at 14.193.500, 100 Hz apart.
    constexpr int kFirstChannelHz = 14193500;
    constexpr int kChannelStepHz = 100;
    StartSweep(kLongIntervalIndex, true);
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    Click(IDC_VS_PAUSE);
    Received();
    auto* slider = static_cast<QSlider*>(Item(IDC_VS_SLIDER));
    slider->setFocus();
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const int before = slider->value();
        QTest::keyClick(slider, key);
        EXPECT_NE(slider->value(), before);
        const int hertz = kFirstChannelHz + kChannelStepHz * slider->value();
        EXPECT_EQ(Received(), (Commands{QString::asprintf("FA%011d;", hertz).toStdString(), "SM0;"}));
    }
    EXPECT_EQ(slider->value(), slider->maximum());
}

TEST_F(VisualScanTest, AnswersThatStopTheSweep)
{
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"transmit", [] { YalticMsgTX(0); }},
        {"scan on the scanned receiver", [] { YalticMsgSC(1); }},
        {"remote control", [] { YalticMsgEX(61, 5, 0, 0, "1"); }},
        {"the main program", [] { YalticScanStop(); }},
    };
    for (const auto& [name, stop] : stops) {
        StartSweep(kLongIntervalIndex, true);
        ASSERT_TRUE(sim_.WaitForCommand("SM0;")) << name;
        stop();
        EXPECT_EQ(Window()->State(), SweepState::Stopped) << name;
        const Commands received = Received();
        ASSERT_GE(received.size(), 2u) << name;
        EXPECT_EQ(Commands(received.end() - 2, received.end()), (Commands{"FA00014196500;", "FA;"})) << name;
        YalticMsgRX(0);
        YalticMsgEX(61, 5, 0, 0, "0");
        YalticDestroy();
    }
}

TEST_F(VisualScanTest, StartRefusedWhileTheRadioIsNotReady)
{
    const std::vector<std::pair<const char*, std::function<void()>>> refusals = {
        {"transmitting", [] { YalticMsgTX(0); }},
        {"repeater mode", [] { YalticMsgEX(61, 1, 0, 0, "2"); }},
    };
    for (const auto& [name, refuse] : refusals) {
        Open();
        refuse();
        Received();
        Click(IDC_VS_START);
        EXPECT_EQ(Window()->State(), SweepState::Stopped) << name;
        EXPECT_EQ(Received(), Commands{}) << name;
        YalticDestroy();
    }
}

// The main program asks for the power state every second, and asks again for
// the bands, the scan and the rest as it needs: a start meets the radio's
// state as last reported, not the emptied answers of those queries (the
// radio holds its answers back here, so the queries stay on the line).
TEST_F(VisualScanTest, StartsWhileTheMainProgramsQueriesAreOnTheLine)
{
    Open();
    radiosim::Faults faults;
    faults.withheld = {"PS", "SC", "CM", "SA", "FR", "SB"};
    sim_.SetFaults(faults);
    ASSERT_EQ(link_.ConnPS("R", 0), 1);
    ASSERT_EQ(link_.ConnSC("R", 0), 1);
    ASSERT_EQ(link_.ConnCM("R", 0), 1);
    ASSERT_EQ(link_.ConnSA("R", 0, 0, 0, 0, 0, 0, 0, TextBytes("")), 1);
    ASSERT_EQ(link_.ConnFR("R", 0), 1);
    ASSERT_EQ(link_.ConnSB("R", 0), 1);
    ASSERT_TRUE(sim_.WaitForCommand("SB;"));
    Click(IDC_VS_START);
    EXPECT_EQ(Window()->State(), SweepState::Scanning);
    sim_.SetFaults({});
}

TEST_F(VisualScanTest, EscDoesNothingDuringASweep)
{
    StartSweep(kLongIntervalIndex, true);
    QTest::keyClick(Window(), Qt::Key_Escape);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->State(), SweepState::Scanning);
}

TEST_F(VisualScanTest, DestroyDuringASweepReturnsTheVfoToTheCentre)
{
    StartSweep(kLongIntervalIndex, true);
    ASSERT_TRUE(sim_.WaitForCommand("SM0;"));
    YalticDestroy();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Received(), (Commands{"FA00014193500;", "SM0;", "FA00014196500;", "FA;"}));
}

TEST_F(VisualScanTest, Menu15IsReadHeldAndGivenBackOnEveryWayOut)
{
    ASSERT_TRUE(sim_.Operate("EX01500003;"));
    struct WayOut {
        const char* name;
        std::function<void()> leave;
    };
    const WayOut ways[] = {
        {"Close", [] { Click(IDCANCEL); }},
        {"Esc", [] { QTest::keyClick(Window(), Qt::Key_Escape); }},
        {"destroyed by the main program", [] { YalticDestroy(); }},
    };
    for (const WayOut& way : ways) {
        // Another window's item is the stored answer; it is asked again last.
        StoreMenuAnswer(55);
        sim_.ClearTranscript();
        Open();
        // The radio's value is read once the write has reached it.
        ASSERT_TRUE(sim_.WaitForCommand("EX01500000;")) << way.name;
        EXPECT_EQ(sim_.MenuValue(15, 0), "0") << way.name;
        EXPECT_EQ(Received().back(), "EX0550000;") << way.name;
        // The radio reports it above 0 again: set back to 0.
        YalticMsgEX(15, 0, 0, 0, "2");
        EXPECT_EQ(Received(), (Commands{"EX01500000;", "EX0150000;"})) << way.name;
        way.leave();
        ASSERT_TRUE(sim_.WaitForCommand("EX01500003;")) << way.name;
        EXPECT_EQ(sim_.MenuValue(15, 0), "3") << way.name;
        // Given back once only: the link reads the item back after setting
        // it, and the radio is asked to confirm it.
        YalticDestroy();
        EXPECT_EQ(Received(), (Commands{"EX01500003;", "EX0150000;", "EX0150000;"})) << way.name;
    }
}

TEST_F(VisualScanTest, Menu15NeverReadIsNeverChanged)
{
    cadrel::State().ClearStatus();
    Store("FA", [&] { return link_.ConnFA("R", TextBytes("")); });
    sim_.ClearTranscript();
    // Shown again while open: still nothing read, so nothing to hold.
    Open();
    Open();
    YalticDestroy();
    for (const std::string& command : Received())
        EXPECT_NE(command.rfind("EX", 0), 0u) << command;
}

TEST_F(VisualScanTest, ShownAgainHoldsMenu15AtZeroAndGivesBackTheFirstRead)
{
    ASSERT_TRUE(sim_.Operate("EX01500003;"));
    StoreMenuAnswer(55);
    Open();
    ASSERT_TRUE(sim_.WaitForCommand("EX01500000;"));
    // The operator turns the voice up at the radio (not reported).
    ASSERT_TRUE(sim_.Operate("EX01500005;"));
    Received();
    Open();
    EXPECT_EQ(Received(), (Commands{"EX01500000;", "EX0150000;"}));
    EXPECT_EQ(sim_.MenuValue(15, 0), "0");
    YalticDestroy();
    EXPECT_EQ(Received(), (Commands{"EX01500003;", "EX0150000;", "EX0150000;"}));
}

// The link closes under a sweep: the centre and menu 15 cannot be written
// when the sweep stops and the window goes; they are written once the
// radio answers on the next connection, and only once. A radio slow to
// answer is waited for: its answers say it is as the window left it.
TEST_F(VisualScanTest, WhatTheClosedLinkRefusedIsWrittenOnTheNextConnection)
{
    for (const int answerDelayMs : {0, 1000}) {
        SCOPED_TRACE(answerDelayMs);
        // The main program's answers as the radio has them now.
        StoreRadioState();
        ExpectWrittenOnceTheRadioIsBack(
            '7', [&] { link_.Close(); },
            [&] {
                Reconnect();
                sim_.SetFaults({.delayMs = answerDelayMs});
            },
            {});
        sim_.SetFaults({});
    }
}

// The operator has used the radio by the time it is asked again: what the
// operator changed is left as it is, and only what the radio still holds as
// the window left it is given back; nothing is written later.
TEST_F(VisualScanTest, WhatTheClosedLinkRefusedIsGivenBackOnlyWhereTheRadioIsUnchanged)
{
    const Commands givenBack = GiveBackOf('7');
    const Commands frequencyGivenBack(givenBack.begin(), givenBack.begin() + 3);
    const Commands voiceGivenBack(givenBack.begin() + 3, givenBack.end());
    const struct {
        const char* name;
        std::function<void()> change;
        Commands sent;
        long long frequency; // the radio's afterwards; 0: as the operator left it
        const char* voice; // the same for menu 15
    } cases[] = {
        {"retuned", [&] { sim_.SetFrequency('A', 7'050'000); }, Commands{"FA;"} + voiceGivenBack, 0, "7"},
        {"voice turned up", [&] { ASSERT_TRUE(sim_.Operate("EX01500004;")); },
            frequencyGivenBack + Commands{"EX0150000;"}, kCentreHz, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(CutOffAndBringBack(
            '7', [&] { link_.Close(); },
            [&] {
                Reconnect();
                c.change();
            }));
        const long long tuned = sim_.Frequency('A');
        const std::string voice = sim_.MenuValue(15, 0);
        YalticMsgDC(0, 0);
        EXPECT_EQ(Received(), c.sent);
        YalticMsgDC(0, 0);
        EXPECT_EQ(Received(), Commands{});
        EXPECT_EQ(sim_.Frequency('A'), c.frequency != 0 ? c.frequency : tuned);
        EXPECT_EQ(sim_.MenuValue(15, 0), c.voice ? c.voice : voice);
    }
}

// A radio that does not say where its VFO is: the centre stays owed, asked
// for again with the next answer relayed, and given back once the radio
// answers as the window left it; menu 15, answered, is given back at once.
TEST_F(VisualScanTest, WhatTheRadioDoesNotAnswerForStaysOwed)
{
    const Commands givenBack = GiveBackOf('7');
    ASSERT_NO_FATAL_FAILURE(CutOffAndBringBack(
        '7', [&] { link_.Close(); },
        [&] {
            Reconnect();
            sim_.SetFaults({.withheld = {"FA"}});
        }));
    YalticMsgDC(0, 0);
    EXPECT_EQ(Received(), Commands{"FA;"} + Commands(givenBack.begin() + 3, givenBack.end()));
    EXPECT_EQ(sim_.MenuValue(15, 0), "7");
    EXPECT_NE(sim_.Frequency('A'), kCentreHz);
    sim_.SetFaults({});
    YalticMsgDC(0, 0);
    EXPECT_EQ(Received(), Commands(givenBack.begin(), givenBack.begin() + 3));
    EXPECT_EQ(sim_.Frequency('A'), kCentreHz);
    YalticMsgDC(0, 0);
    EXPECT_EQ(Received(), Commands{});
}

// The radio is switched off under a sweep: it takes nothing but PS1, so the
// centre and menu 15 are kept when the sweep stops and the window goes, and
// written once the radio reports itself on and an answer reaches the window
// library (the full read that follows), and only once.
TEST_F(VisualScanTest, WhatARadioSwitchedOffCouldNotTakeIsWrittenOnceItIsOn)
{
    const auto power = [&](const char* command) {
        ASSERT_TRUE(sim_.Operate(command));
        Store("PS", [&] { return link_.ConnPS("R", 0); });
    };
    ExpectWrittenOnceTheRadioIsBack(
        '5', [&] { power("PS0;"); }, [&] { power("PS1;"); }, {"EX0550000;"});
}

TEST_F(VisualScanTest, StepListKeepsTheStepAcrossBandsAndSetsTheSubStep)
{
    Open();
    Choose(IDC_VS_STEP, 7);
    EXPECT_EQ(Combo(IDC_VS_STEP)->currentText(), "10kHz");
    EXPECT_EQ(Text(IDC_VS_LOW), "13.896.500");
    YalticMsgDC(0, 1);
    EXPECT_EQ(Combo(IDC_VS_STEP)->count(), 10);
    EXPECT_EQ(Combo(IDC_VS_STEP)->currentText(), "10kHz");
    EXPECT_EQ(Combo(IDC_VS_BAND)->currentIndex(), 1);
    Received();
    Choose(IDC_VS_STEP, 9); // 100kHz
    Choose(IDC_VS_STEP, 1); // 6.25kHz
    EXPECT_EQ(Received(), (Commands{"ST09;", "ST01;"}));
    YalticMsgDC(0, 0);
    EXPECT_EQ(Combo(IDC_VS_STEP)->count(), 15);
    EXPECT_EQ(Combo(IDC_VS_STEP)->currentText(), "6.25kHz");
}

TEST_F(VisualScanTest, SetRefusesAFrequencyOutsideEveryBand)
{
    std::vector<QString> boxes;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    Open();
    Window()->FrequencyBox()->SetFrequency(40'000'000'000);
    Received();
    Click(IDC_VS_SET);
    EXPECT_EQ(boxes, std::vector<QString>{"Invalid Frequency.\nPlease check and try again."});
    EXPECT_EQ(Received(), Commands{});
    Window()->FrequencyBox()->SetFrequency(7'045'000);
    Click(IDC_VS_SET);
    EXPECT_EQ(Received().front(), "FA00007045000;");
}

TEST_F(VisualScanTest, FrequencyBoxLimits)
{
    struct Step {
        std::int64_t from;
        int digit; // 0 the 1 Hz digit
        bool up;
        std::int64_t to;
    };
    const Step steps[] = {
        {30'500'000, 6, false, 29'500'000},
        {30'000, 3, false, 30'000},
        {35'000, 4, false, 30'000},
        {1'299'990'000, 5, true, 1'299'999'999},
        // Steps are not checked against the bands.
        {59'000'000, 7, true, 69'000'000},
    };
    Open();
    CFrequencyBox* box = Window()->FrequencyBox();
    for (const Step& step : steps) {
        box->SetFrequency(step.from);
        box->StepDigit(step.digit, step.up);
        EXPECT_EQ(box->Frequency(), step.to) << step.from;
    }
    // Typed: the MHz part, the point, then the rest up to the eleventh digit.
    box->SetFrequency(7'000'000);
    box->StartEntry();
    for (const int digit : {1, 4})
        box->TypeDigit(digit);
    box->TypePoint();
    for (const int digit : {2, 0, 0, 0, 0, 0})
        box->TypeDigit(digit);
    EXPECT_EQ(box->Frequency(), 14'200'000);
    EXPECT_FALSE(box->IsEntering());
    // "14" and Ent: 14 GHz lies in no band, the old frequency stays; so
    // does it for 20 kHz, below the lowest band, and Set sends the old one.
    box->StartEntry();
    box->TypeDigit(1);
    box->TypeDigit(4);
    Click(IDC_VS_ENT);
    EXPECT_EQ(box->Frequency(), 14'200'000);
    Click(IDC_VS_ENT);
    QTest::keyClicks(Item(IDC_VS_ENT), "0.02");
    Click(IDC_VS_ENT);
    EXPECT_EQ(box->Frequency(), 14'200'000);
    Received();
    Click(IDC_VS_SET);
    const Commands set = Received();
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(set.front(), "FA00014200000;");
    // The dial: one step of the Step list every fifth move; it stops short
    // of the minimum and at the maximum.
    Choose(IDC_VS_STEP, 7); // 10kHz
    const auto dial = [&](Qt::MouseButton button) {
        for (int move = 0; move < 5; ++move) {
            const QPointF at(100 + move, 100);
            QMouseEvent event(
                QEvent::MouseMove, at, Window()->mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(Window(), &event);
        }
    };
    box->ToggleDial();
    box->SetFrequency(45'000);
    dial(Qt::LeftButton);
    EXPECT_EQ(box->Frequency(), 35'000);
    dial(Qt::LeftButton);
    EXPECT_EQ(box->Frequency(), 35'000);
    box->SetFrequency(1'299'995'000);
    dial(Qt::RightButton);
    EXPECT_EQ(box->Frequency(), 1'299'999'999);
    box->ToggleDial();
    // The sub receiver steps by at least its step.
    YalticMsgDC(0, 1);
    Choose(IDC_VS_STEP, 3); // 12.5kHz
    box->SetFrequency(145'000'000);
    box->StepDigit(0, true);
    EXPECT_EQ(box->Frequency(), 145'012'500);
}

TEST_F(VisualScanTest, DialModeSwallowsClicksUntilADoubleClick)
{
    Open();
    QTest::mouseClick(Item(IDC_VS_DIAL), Qt::LeftButton);
    ASSERT_TRUE(Window()->FrequencyBox()->IsDialing());
    Received();
    QTest::mouseClick(Item(IDC_VS_RESET), Qt::LeftButton);
    QTest::mouseClick(Item(IDC_VS_SET), Qt::LeftButton);
    EXPECT_EQ(Received(), Commands{});
    QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(440, 200));
    EXPECT_FALSE(Window()->FrequencyBox()->IsDialing());
}

TEST(VisualScanGraph, ColumnsStylesAndTexts)
{
    QImage image(454, 515, QImage::Format_RGB32);
    image.fill(kBackground);
    struct Case {
        int span;
        int level;
        GraphStyle style;
        QPoint blue, red, empty;
    };
    const Case cases[] = {
        {31, 15, GraphStyle::Bars, {40, 200}, {-1, -1}, {51, 200}},
        {31, 16, GraphStyle::Bars, {40, 200}, {40, 157}, {40, 156}},
        {31, 16, GraphStyle::Marks, {-1, -1}, {40, 157}, {40, 200}},
        {181, 0, GraphStyle::SolidBars, {46, 301}, {-1, -1}, {46, 300}},
    };
    for (const Case& c : cases) {
        {
            QPainter painter(&image);
            ClearGraph(painter);
            DrawColumn(painter, c.span, 0, c.level, c.style);
        }
        if (c.blue.x() >= 0) {
            EXPECT_EQ(image.pixelColor(c.blue), kBlue) << c.span << " " << c.level;
        }
        if (c.red.x() >= 0) {
            EXPECT_EQ(image.pixelColor(c.red), kRed) << c.span << " " << c.level;
        }
        EXPECT_EQ(image.pixelColor(c.empty), kBackground) << c.span << " " << c.level;
    }
    EXPECT_EQ(ChannelAt(61, {43, 200}), -1);
    EXPECT_EQ(ChannelAt(61, {43 + 5 * 6 + 1, 200}), 5);
    EXPECT_EQ(FormatHz(144'000'000), "144.000.000");
    EXPECT_EQ(FormatHz(1000), "1.000");
    EXPECT_EQ(FormatHz(999), "999");
    EXPECT_EQ(FormatHz(-100'000), "-100.000");
    EXPECT_EQ(StepTextHz("6.25kHz"), 6250);
    EXPECT_EQ(StepTextHz("100Hz"), 100);
    EXPECT_EQ(StepTextHz("2.5kHz"), 2500);
    EXPECT_EQ(SubStepCode(100'000), 9);
    EXPECT_EQ(SubStepCode(6250), 1);
    EXPECT_EQ(SubStepCode(1000), 0);
}

} // namespace
