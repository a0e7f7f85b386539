// Mouse and wheel input on the shown panel, against the simulated
// transceiver: digit clicks and holds on the frequency displays, and the
// dial mode turned by mouse moves and wheel notches.
#include "app/tests/PanelLinkFixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace {

class PanelInputTest : public PanelLinkTest {
protected:
    void ConnectAndShow()
    {
        Start();
        ConnectAndWaitForRead();
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        HandleAnswersSoFar();
        // The state the frequency and VFO displays keep.
        panel->m_nMainFreq = 14'195'000;
        panel->m_nSubFreq = 145'050'000;
        panel->m_display.rxVfo[0] = panel->m_display.rxVfo[1] = panel->m_display.txVfo = 0;
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        QWidget* target = panel->Panel();
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void Click(Qt::MouseButton button, QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, button, at, button);
        Mouse(QEvent::MouseButtonRelease, button, at);
        HandleAnswersSoFar();
    }
    void Wheel(int delta)
    {
        QWidget* target = panel->Panel();
        const QPoint at(200, 300);
        QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    // The operator sets VFO A and the sub receiver; the panel follows.
    void TuneTo(long long main, long long sub)
    {
        sim->SetFrequency('A', main);
        sim->SetFrequency('C', sub);
        ASSERT_TRUE(RunUntil([&] { return panel->m_nMainFreq == main; }));
        HandleAnswersSoFar();
    }
    Commands Sent(std::initializer_list<const char*> letters) const
    {
        return Only(sim->ReceivedCommands(), letters);
    }
};

// Points on the displays: the middle height of the digits.
constexpr int kMainY = 60;
constexpr int kSubY = 60;

TEST_F(PanelInputTest, DigitClicksStepTheDigitUnderThePointer)
{
    ConnectAndShow();
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint at;
        Commands sent;
    };
    const Case cases[] = {
        {"main digit 4 down", Qt::LeftButton, {276, kMainY}, {"FA00014194000;"}},
        {"main digit 4 up", Qt::RightButton, {276, kMainY}, {"FA00014196000;"}},
        {"main gap between digits 7 and 6", Qt::LeftButton, {223, kMainY}, {}},
        {"main digits 11 and 10 touch: digit 10", Qt::RightButton, {134, kMainY}, {"FA01014195000;"}},
        {"main digit 1 up", Qt::RightButton, {340, kMainY}, {"FA00014195001;"}},
        {"below the main display", Qt::LeftButton, {276, 100}, {}},
        {"sub digit 3 up", Qt::RightButton, {662, kSubY}, {"FC00145050100;"}},
        {"sub digit 7 down", Qt::LeftButton, {580, kSubY}, {"FC00144050000;"}},
    };
    // 10 GHz is beyond the radio's range: it refuses the step.
    radiosim::ExpectRefusal("FA01014195000;");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TuneTo(14195000, 145050000);
        sim->ClearTranscript();
        Click(c.button, c.at);
        EXPECT_EQ(Sent({"FA", "FB", "FC"}), c.sent);
    }

    // On a memory channel the display is not stepped.
    panel->m_display.rxVfo[0] = 2;
    sim->ClearTranscript();
    Click(Qt::LeftButton, {276, kMainY});
    EXPECT_TRUE(Sent({"FA", "FB"}).empty());
    TuneTo(14195000, 145050000);
    panel->m_display.rxVfo[0] = 1;
    sim->ClearTranscript();
    Click(Qt::LeftButton, {276, kMainY});
    EXPECT_EQ(Sent({"FA", "FB"}), Commands({"FB00014194000;"}));
}

TEST_F(PanelInputTest, HeldDigitRepeatsUntilTheRelease)
{
    ConnectAndShow();
    sim->ClearTranscript();
    const QPoint digit4(276, kMainY);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, digit4, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([&] { return Sent({"FA"}).size() >= 4; }));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, digit4);
    // Our query follows whatever the hold sent before the release.
    HandleAnswersSoFar();
    EXPECT_FALSE(panel->IsTimerRunning(IDT_DIGIT_REPEAT));
    const Commands all = sim->ReceivedCommands();
    const auto marker = std::find(all.begin(), all.end(), kMarkerQuery);
    EXPECT_EQ(Only(Commands(marker, all.end()), {"FA"}), Commands()) << "nothing more after the release";
    // Each repeat steps down from the frequency the radio last reported.
    const Commands steps = Sent({"FA"});
    EXPECT_EQ(steps.front(), "FA00014194000;");
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1]);
    EXPECT_LT(steps.back(), steps.front());
}

TEST_F(PanelInputTest, DialModeStepsByMovesAndWheelNotches)
{
    ConnectAndShow();
    const QPoint dial(414, 296);
    Click(Qt::LeftButton, dial);
    ASSERT_EQ(panel->m_input.dialMode, 1);

    // Dial wait 5: ten moves with the left button held are two steps down.
    sim->ClearTranscript();
    for (int move = 0; move < 10; ++move)
        Mouse(QEvent::MouseMove, Qt::NoButton, {100 + move, 300}, Qt::LeftButton);
    HandleAnswersSoFar();
    EXPECT_EQ(Sent({"DN", "UP"}), Commands({"DN01;", "DN01;"}));
    EXPECT_EQ(panel->m_input.dialMode, 7);
    // Moves without a button count but do not step.
    sim->ClearTranscript();
    for (int move = 0; move < 5; ++move)
        Mouse(QEvent::MouseMove, Qt::NoButton, {100 + move, 300});
    for (int move = 0; move < 5; ++move)
        Mouse(QEvent::MouseMove, Qt::NoButton, {100 + move, 300}, Qt::RightButton);
    HandleAnswersSoFar();
    EXPECT_EQ(Sent({"DN", "UP"}), Commands({"UP01;"}));
    EXPECT_EQ(panel->m_input.dialMode, 8);

    // The wheel: one step per full notch, small deltas adding up.
    struct Case {
        std::vector<int> deltas;
        Commands sent;
    };
    const Case cases[] = {
        {{120}, {"UP01;"}},
        {{-120}, {"DN01;"}},
        {{30, 30, 30}, {}},
        {{30}, {"UP01;"}},
        {{240}, {"UP01;", "UP01;"}},
        {{60, -60, -60}, {"DN01;"}},
    };
    for (const Case& c : cases) {
        sim->ClearTranscript();
        for (int delta : c.deltas)
            Wheel(delta);
        HandleAnswersSoFar();
        EXPECT_EQ(Sent({"DN", "UP"}), c.sent) << c.deltas.front();
    }

    // A double click anywhere leaves dial mode; the wheel then steps nothing.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {600, 300}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {600, 300});
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, {600, 300}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {600, 300});
    EXPECT_EQ(panel->m_input.dialMode, 0);
    sim->ClearTranscript();
    Wheel(120);
    HandleAnswersSoFar();
    EXPECT_TRUE(Sent({"DN", "UP"}).empty());
}

// In dial mode a left double click anywhere leaves it, on a key the panel
// draws as anywhere else; the key itself sees neither press. The clicks and
// the wheel come through the window as the window system delivers them.
TEST_F(PanelInputTest, DoubleClickOnADrawnKeyLeavesDialMode)
{
    ConnectAndShow();
    QWindow* window = panel->windowHandle();
    const auto inWindow
        = [&](QWidget* widget) { return widget->mapTo(panel.get(), widget->rect().center()); };
    const auto wheelUp = [&] {
        const QPoint at = inWindow(panel->Panel());
        QWheelEvent notch(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &notch);
        HandleAnswersSoFar();
    };
    for (int key : {IDC_FUNC, IDC_CH1, IDC_TONE, IDC_METER, IDC_NB, IDC_AGC, IDC_LSB_USB, IDC_CALL, IDC_VFO_M,
             IDC_SCAN}) {
        SCOPED_TRACE(key);
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(panel->GetDlgItem(IDC_DIAL_PICTURE)));
        ASSERT_EQ(panel->m_input.dialMode, 1);
        sim->ClearTranscript();
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow(panel->GetDlgItem(key)));
        EXPECT_EQ(panel->m_input.dialMode, 0);
        EXPECT_FALSE(panel->m_keys.funcLit);
        wheelUp();
        EXPECT_EQ(Count(sim->ReceivedCommands(), "UP01;"), 0);
        EXPECT_EQ(
            Only(sim->ReceivedCommands(), {"CH", "MD", "SV", "SC", "TO", "MT", "NB", "GT", "CI"}), Commands())
            << "the key stays untouched";
    }
}

TEST_F(PanelInputTest, DialWaitOfZeroStepsOnEveryMove)
{
    // The tests of one process share the profile: the setting goes back
    // however the test ends.
    struct KeepDialWait {
        const int kept = platform::GetProfileInt("Setting", "DialWait", 5);
        ~KeepDialWait() { platform::WriteProfileInt("Setting", "DialWait", kept); }
    } keep;
    ConnectAndShow();
    platform::WriteProfileInt("Setting", "DialWait", 0);
    Click(Qt::LeftButton, {414, 296});
    ASSERT_EQ(panel->m_input.dialMode, 1);
    sim->ClearTranscript();
    for (int move = 0; move < 3; ++move)
        Mouse(QEvent::MouseMove, Qt::NoButton, {100 + move, 300}, Qt::LeftButton);
    HandleAnswersSoFar();
    EXPECT_EQ(Sent({"DN"}).size(), 3u);
}

} // namespace

TEST_F(PanelInputTest, UpAndPageUpMoveAFocusedBarRight)
{
    ConnectAndShow();
    auto* bar = panel->Control<QScrollBar>(1224); // main AF gain
    bar->setFocus();
    struct Case {
        Qt::Key key;
        int change;
    };
    for (const Case& c :
        {Case{Qt::Key_Up, 1}, Case{Qt::Key_PageUp, 1}, Case{Qt::Key_Down, -1}, Case{Qt::Key_PageDown, -1}}) {
        bar->setValue(100);
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->value() > 100 ? 1
                : bar->value() < 100 ? -1
                                     : 0,
            c.change)
            << c.key << " " << bar->value();
    }
}

// A key the panel acts on, struck once on the shown window as the window
// system delivers it, acts once: F5 is one full read (its first and its
// last query once), Enter one click of the key that has the focus. The
// operator moves the mouse over the window meanwhile, as the read takes a
// while.
TEST_F(PanelInputTest, EachKeyThePanelTakesActsOnce)
{
    ConnectAndShow();
    QTimer moving;
    int moves = 0;
    QObject::connect(&moving, &QTimer::timeout,
        [&] { QTest::mouseMove(panel->windowHandle(), QPoint(300 + ++moves % 2, 300)); });
    moving.start(20);
    struct Case {
        Qt::Key key;
        int focus; // the control that has the focus, 0 for the window's own
        Commands once; // commands the key's action sends once
    };
    const Case cases[] = {
        {Qt::Key_F5, 0, {"TY;", "SB;"}},
        {Qt::Key_F5, IDC_NB, {"TY;", "SB;"}},
        {Qt::Key_Return, IDC_NB, {"NB1;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " focus " + std::to_string(c.focus));
        if (c.focus != 0)
            panel->GetDlgItem(c.focus)->setFocus();
        sim->ClearTranscript();
        QTest::keyClick(panel->windowHandle(), c.key);
        if (c.key == Qt::Key_F5)
            WaitForReadEnd();
        HandleAnswersSoFar();
        for (const std::string& command : c.once)
            EXPECT_EQ(Count(sim->ReceivedCommands(), command), 1) << command;
        EXPECT_FALSE(panel->IsBusy());
    }
}
