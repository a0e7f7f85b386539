/*
 * Drives dialogs, message boxes, font and colour conversions and polling waits, and checks what
 * they report. Most dialog tests create a modeless TestDialog, send it keys, timers or posted
 * messages, let events run, and then read the counters and lists its overrides filled. Messages
 * and ticks arrive only while the test's own thread runs the event loop or pumps, so a test must
 * do one of these before it looks. The polling tests count how often the condition is asked, and
 * some signal from a second thread.
 */
#include "platform/Dialog.h"
#include "platform/Arrival.h"
#include "platform/Graphics.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Records what reaches each handler instead of acting on it. OnOK and OnCancel do not call the
// base class, so Enter, Esc or the close box leaves the dialog usable and a test can send several
// in a row.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(500) { }
    // The label is added before it is moved because MoveItem names it only by its id. The
    // rectangle and the client size are the ones the first test reads back.
    BOOL OnInitDialog() override
    {
        ++inits;
        auto* label = new QLabel("label");
        AddItem(1001, label);
        MoveItem(1001, 10, 20, 30, 40);
        AddItem(1, new QPushButton("&OK"));
        SetClientSize(200, 100);
        return TRUE;
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
    BOOL OnHelpInfo() override
    {
        ++helps;
        return TRUE;
    }
    // Stores the time beside the id, at the same index, so a test can measure when a tick came and
    // not when it got round to looking.
    void OnTimer(UINT id) override
    {
        ticks.push_back(id);
        tickTimes.push_back(GetTickCount());
    }
    // Keeps the messages in the order of their arrival. A message mapped with MapMessage goes to
    // its own handler and does not appear here.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        messages.push_back({message, wParam});
        return 0;
    }
    // Counts key presses and returns FALSE, so each key still goes on to its usual handler.
    BOOL PreTranslateMessage(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++preTranslatedKeys;
        return FALSE;
    }
    int inits = 0, oks = 0, cancels = 0, helps = 0, preTranslatedKeys = 0;
    std::vector<UINT> ticks;
    std::vector<std::uint32_t> tickTimes;
    std::vector<std::pair<UINT, WPARAM>> messages;
};

// Runs the event loop for at least about the given time. The time left is an unsigned difference
// read as signed, so a wrap of the tick count does no harm: with an end of 5 and a count of
// 0xFFFFFFFB, 10 ms are left.
void RunEventsFor(int milliseconds)
{
    const auto end = GetTickCount() + static_cast<unsigned>(milliseconds);
    while (static_cast<int>(end - GetTickCount()) > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents returns as soon as nothing is pending, so without this pause the loop
        // would spin.
        Sleep(1);
    }
}

} // namespace

TEST(DialogTest, ControlsAreFoundByIdAtTheirRectangles)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.inits, 1);
    QWidget* label = dialog.GetDlgItem(1001);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 30, 40));
    EXPECT_NE(dialog.Item<QLabel>(1001), nullptr);
    // The id exists but belongs to a label, so asking for it as a button gives null, the same
    // answer as for an unknown id.
    EXPECT_EQ(dialog.Item<QPushButton>(1001), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(9999), nullptr);
    EXPECT_EQ(dialog.size(), QSize(200, 100));
}

TEST(DialogTest, EnterEscAndF1GoToTheirHandlers)
{
    TestDialog dialog;
    dialog.CreateModeless();
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(dialog.oks, 1);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.helps, 1);
    // All three keys were seen here and also reached their handlers, so the FALSE from
    // PreTranslateMessage did not swallow them.
    EXPECT_EQ(dialog.preTranslatedKeys, 3);
    // The close box goes to OnCancel by default.
    dialog.close();
    // Esc gave the first cancel, so closing adds exactly one.
    EXPECT_EQ(dialog.cancels, 2);
}

// Keys through the window system reach the window first, then the control
// with the focus, then, ignored, its parents. The filter shows each key to
// PreTranslateMessage once, at the control it was aimed at, even when the
// next key aims at a parent of the last one's control.
TEST(DialogTest, EachKeyThroughTheWindowIsPreTranslatedOnceAtItsControl)
{
    // Records the object each key press was aimed at. Returning FALSE leaves an ignored key free
    // to travel up to the parents, which is where a second, unwanted call would come from.
    class KeyTargets : public CDialog {
    public:
        KeyTargets() : CDialog(501) { }
        BOOL PreTranslateMessage(QObject* target, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                targets.push_back(target);
            return FALSE;
        }
        std::vector<QObject*> targets;
    };
    KeyTargets dialog;
    auto* frame = new QFrame;
    frame->setFocusPolicy(Qt::StrongFocus);
    dialog.AddItem(1002, frame);
    // The edit is a child of the frame, so a key it ignores is offered to the frame and then to
    // the dialog.
    auto* edit = new QLineEdit(frame);
    dialog.CreateModeless();
    dialog.show();
    // The native window exists only once the dialog has been shown.
    QWindow* window = dialog.windowHandle();
    ASSERT_NE(window, nullptr);
    // F2 is a key neither control takes: Qt hands it on to the parents.
    const std::pair<QWidget*, Qt::Key> presses[] = {
        {edit, Qt::Key_F2}, {frame, Qt::Key_F2}, {edit, Qt::Key_F2}, {edit, Qt::Key_F2}};
    // The presses go from the edit to its parent, back again, and then to the same control twice
    // running. Four presses must give exactly four targets, so neither the travel to a parent nor
    // a repeated target may confuse the filter.
    std::vector<QObject*> expected;
    for (const auto& [control, key] : presses) {
        control->setFocus();
        QTest::keyClick(window, key);
        expected.push_back(control);
    }
    EXPECT_EQ(dialog.targets, expected);
}

TEST(DialogTest, RefusedInputDoesNotReachTheWindow)
{
    TestDialog dialog;
    dialog.CreateModeless();
    dialog.show();
    dialog.SetInputRefused(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.oks, 0);
    // Refusing input is separate from Qt's enabled state: the key is dropped while the dialog
    // still counts as enabled.
    EXPECT_TRUE(dialog.isEnabled());
    dialog.SetInputRefused(false);
    QTest::keyClick(&dialog, Qt::Key_Return);
    // One and not two: the refused key was dropped, not held back until input was allowed again.
    EXPECT_EQ(dialog.oks, 1);
}

// Setting a running timer again starts its period afresh, and a killed timer
// stays quiet. Only lower bounds are checked, which a slow machine cannot
// break; Qt's coarse timers may fire up to a twentieth of a period early.
TEST(DialogTest, RestartedTimerBeginsItsPeriodAgain)
{
    constexpr unsigned kPeriod = 150;
    TestDialog dialog;
    dialog.CreateModeless();
    dialog.SetTimer(1002, kPeriod);
    RunEventsFor(100);
    // On a slow machine the first period may have ended already.
    dialog.ticks.clear();
    dialog.tickTimes.clear();
    const std::uint32_t restarted = GetTickCount();
    dialog.SetTimer(1002, kPeriod);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.ticks.empty(); }));
    EXPECT_EQ(dialog.ticks[0], 1002u);
    // The bound is 150 - 15 = 135 ms. The restart comes about 100 ms into the first period, so a
    // timer that simply ran on would tick some 50 ms later and fail here.
    EXPECT_GE(dialog.tickTimes[0] - restarted, kPeriod - kPeriod / 10);
    dialog.KillTimer(1002);
    EXPECT_FALSE(dialog.IsTimerRunning(1002));
    // The count is taken at the kill and not assumed to be one, as further ticks may have come in
    // by then.
    const std::size_t seen = dialog.ticks.size();
    RunEventsFor(2 * kPeriod);
    EXPECT_EQ(dialog.ticks.size(), seen);
}

// The event loop runs while another thread keeps posting: the wake-up that
// thread gives the loop must hand everything over (the thread checker sees
// it), and the messages arrive in their order.
TEST(DialogTest, MessagesPostedWhileTheLoopRunsArriveInOrder)
{
    TestDialog dialog;
    dialog.CreateModeless();
    const HWND window = dialog.GetSafeHwnd();
    constexpr WPARAM kCount = 300;
    // The thread gets only the handle, by value. It does not touch the dialog, which belongs to
    // the thread running the loop.
    std::thread poster([window] {
        for (WPARAM i = 0; i < kCount; ++i) {
            PostMessage(window, 0x1000 + 6, i, 0);
            std::this_thread::yield();
        }
    });
    // Events of the loop's own thread keep its dispatcher awake, so Qt's
    // own wake-up of the loop hands nothing over between the threads.
    QObject busy;
    const bool all = QTest::qWaitFor(
        [&] {
            QCoreApplication::postEvent(&busy, new QEvent(QEvent::User));
            QCoreApplication::processEvents();
            return dialog.messages.size() >= kCount;
        },
        20000);
    // The join comes before the assertion: a failed ASSERT_TRUE returns from the test, and
    // destroying a thread that is still joinable ends the program.
    poster.join();
    ASSERT_TRUE(all);
    for (WPARAM i = 0; i < kCount; ++i)
        EXPECT_EQ(dialog.messages[i].second, i);
}

TEST(DialogTest, PostedMessagesReachTheWindowFromAnotherThread)
{
    TestDialog dialog;
    dialog.CreateModeless();
    const HWND window = dialog.GetSafeHwnd();
    std::thread poster([window] {
        for (WPARAM i = 0; i < 10; ++i)
            PostMessage(window, 0x1000 + 5, i, 0);
    });
    // Here the poster is done before the loop runs, so messages posted while nobody is pumping
    // have to wait in the queue and still arrive.
    poster.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.messages.size() >= 10; }));
    ASSERT_EQ(dialog.messages.size(), 10u);
    for (WPARAM i = 0; i < 10; ++i)
        EXPECT_EQ(dialog.messages[i].second, i);
}

TEST(DialogTest, DispatchPendingMessagesKeepsItsBound)
{
    TestDialog dialog;
    dialog.CreateModeless();
    for (WPARAM i = 0; i < 150; ++i)
        PostMessage(dialog.GetSafeHwnd(), 0x1001, i, 0);
    DispatchPendingMessages(100);
    EXPECT_EQ(dialog.messages.size(), 100u);
    // Only 50 of the 150 messages are left. The call returns when they are delivered and does not
    // wait for its full hundred.
    DispatchPendingMessages(100);
    EXPECT_EQ(dialog.messages.size(), 150u);
}

TEST(DialogTest, MappedHandlerTakesItsMessage)
{
    TestDialog dialog;
    dialog.CreateModeless();
    LPARAM seen = 0;
    dialog.MapMessage(0x1100, [&](WPARAM, LPARAM lParam) {
        seen = lParam;
        return 0;
    });
    PostMessage(dialog.GetSafeHwnd(), 0x1100, 0, 42);
    DispatchPendingMessages(100);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(dialog.messages.empty());
}

TEST(DialogTest, DestroyedWindowRefusesMessagesAndStopsTimers)
{
    TestDialog dialog;
    dialog.CreateModeless();
    // The handle is read while the window is alive, because the test posts to it after the
    // destruction.
    const HWND window = dialog.GetSafeHwnd();
    dialog.SetTimer(7, 10);
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(dialog.DestroyWindow());
    EXPECT_FALSE(PostMessage(window, 0x1000, 0, 0));
    // 50 ms is five periods of the 10 ms timer, so one left running would show up in the ticks.
    RunEventsFor(50);
    EXPECT_TRUE(dialog.ticks.empty());
}

TEST(DialogTest, ModalDialogEndsWithItsResult)
{
    class Modal : public CDialog {
    public:
        Modal() : CDialog(100) { }
        BOOL OnInitDialog() override
        {
            // DoModal does not return until the dialog ends, so the end must come from inside its
            // loop. The timer fires there and calls the base OnOK, which ends the dialog with
            // IDOK.
            QTimer::singleShot(10, this, [this] { CDialog::OnOK(); });
            return TRUE;
        }
    } modal;
    EXPECT_EQ(modal.DoModal(), IDOK);
}

// Runs the same modal dialog without and with an owner. Without one, both windows take their
// click, giving counts of 1 and 1; with one, the owner refuses its click and the counts are 0 and
// 1.
TEST(DialogTest, ModalDialogRefusesInputToItsOwnerOnly)
{
    for (const bool owned : {false, true}) {
        QPushButton owner("owner");
        QPushButton other("other");
        int ownerClicks = 0;
        int otherClicks = 0;
        QObject::connect(&owner, &QPushButton::clicked, [&] { ++ownerClicks; });
        QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
        for (QPushButton* window : {&owner, &other}) {
            window->show();
            // The clicks go through the native window, so each button has to be on screen first.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        class Modal : public CDialog {
        public:
            Modal(QWidget* parent, std::function<void()> whileRunning)
                : CDialog(100, parent), whileRunning_(std::move(whileRunning)) { }
            BOOL OnInitDialog() override
            {
                // The zero timer puts the clicks off until the modal loop is running. Clicking
                // directly in OnInitDialog would be too early to show what the loop refuses.
                QTimer::singleShot(0, this, [this] {
                    whileRunning_();
                    CDialog::OnOK();
                });
                return TRUE;
            }

        private:
            std::function<void()> whileRunning_;
        } modal(owned ? &owner : nullptr, [&] {
            // Clicks as the window system delivers them, so a blocked window refuses them.
            for (QPushButton* window : {&owner, &other})
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->rect().center());
        });
        EXPECT_EQ(modal.DoModal(), IDOK);
        EXPECT_EQ(ownerClicks, owned ? 0 : 1) << owned;
        EXPECT_EQ(otherClicks, 1) << owned;
    }
}

TEST(MessageBoxTest, AnswererSeesTheBoxAndPicksTheButton)
{
    MessageBoxRequest seen;
    // The answerer stands in for the box, and what it returns is what MessageBox returns. Cancel
    // is not the default button for these flags, so the result can only have come from here.
    SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
        seen = r;
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBox(nullptr, "Clear?", "ORVANE-5", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(seen.text, "Clear?");
    EXPECT_EQ(seen.flags, MB_OKCANCEL | MB_ICONQUESTION);
    // The answerer refers to a local variable, so it must be removed before the test returns.
    SetMessageBoxAnswerer({});
}

TEST(MessageBoxTest, DefaultButtons)
{
    struct Case {
        UINT flags;
        int button;
    };
    // The MB_DEFBUTTON flags choose by position: the third button of a Yes, No, Cancel box is
    // Cancel. In the last case there is no third button, and the answer is the one button the box
    // has.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OK | MB_DEFBUTTON3, IDOK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultButton(c.flags), c.button) << c.flags;
}

TEST(GraphicsTest, ColoursAreStoredRedFirst)
{
    // Red is in the lowest byte: 255 is FF, 192 is C0 shifted by 8 bits and 128 is 80 shifted by
    // 16, together 0x0080C0FF. Qt's own packed order has red and blue the other way round, so
    // values must go through the conversions.
    EXPECT_EQ(RGB(255, 192, 128), 0x0080C0FFu);
    const QColor display = ToQColor(0x0080C0FF);
    EXPECT_EQ(display, QColor(255, 192, 128));
    EXPECT_EQ(FromQColor(display), 0x0080C0FFu);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
}

TEST(GraphicsTest, PositiveFontHeightIsTheCellHeight)
{
    for (const char* face : {"Arial", "Times New Roman"}) {
        for (LONG height : {12, 16, 41}) {
            LOGFONT record;
            record.lfHeight = height;
            SetFaceName(record, face);
            const QFontMetrics metrics(ToQFont(record));
            // The font size that gives the wanted cell is subject to rounding, hence the tolerance
            // of one pixel.
            EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1) << face << " " << height;
        }
    }
    LOGFONT bold;
    // A negative height is the character height without the cell's extra space, so -20 becomes a
    // pixel size of 20.
    bold.lfHeight = -20;
    bold.lfWeight = FW_BOLD;
    bold.lfItalic = 1;
    const QFont font = ToQFont(bold);
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

TEST(GraphicsTest, MetricCompatibleFacesReplaceWindowsFaces)
{
    LOGFONT record;
    SetFaceName(record, "Arial");
    EXPECT_EQ(ToQFont(record).family(), "Liberation Sans");
    SetFaceName(record, "Times New Roman");
    EXPECT_EQ(ToQFont(record).family(), "Liberation Serif");
    // SetFaceName cuts a long name to 31 characters and still terminates it, which the string
    // built from it relies on.
    SetFaceName(record, "A face whose name is far longer than thirty-one characters");
    EXPECT_EQ(std::string(record.lfFaceName).size(), 31u);
}

TEST(GraphicsTest, PicturesAreFoundByResourceId)
{
    EXPECT_TRUE(LoadPicture(159).isNull());
    // What is registered is a function that makes the picture, not the picture itself. Before
    // that, the id loads as a null pixmap.
    RegisterPicture(159, [] {
        QPixmap p(594, 225);
        p.fill(Qt::black);
        return p;
    });
    EXPECT_EQ(LoadPicture(159).size(), QSize(594, 225));
}

TEST(PollTest, StopsAtTheFirstArrivalAndKeepsItsBound)
{
    // One wait and its outcome. The options begin with the number of tries and the pause in
    // milliseconds; the third value makes the wait pump messages.
    struct Case {
        PollOptions options;
        int arrivesOnTry; // 0: never
        bool result;
        int asked;
    };
    const Case cases[] = {
        {{10, 0, false, false}, 1, true, 1},
        {{10, 0, false, false}, 4, true, 4},
        {{10, 0, false, false}, 0, false, 10},
        {{3, 1, true, true}, 0, false, 3},
        {{20, 1, true, false}, 20, true, 20},
    };
    for (const Case& c : cases) {
        int asked = 0;
        // The count goes up before it is compared, so the first try is 1 and an arrivesOnTry of 0
        // never matches. Arriving on try 4 of 10 asks four times, and an arrival on the twentieth
        // of twenty tries still counts.
        const bool result = PollUntil([&] { return ++asked == c.arrivesOnTry; }, c.options);
        EXPECT_EQ(result, c.result);
        // A paused wait that never arrives asks at least its tries, and
        // more when its pauses ran short of their time.
        if (c.options.pauseMs == 0 || c.result)
            EXPECT_EQ(asked, c.asked);
        else
            EXPECT_GE(asked, c.asked);
    }
}

TEST(PollTest, PumpingWaitDeliversMessagesBetweenTries)
{
    TestDialog dialog;
    dialog.CreateModeless();
    PostMessage(dialog.GetSafeHwnd(), 0x1014, 7, 0);
    // The message is still queued when the wait begins, so the first try finds nothing. Only the
    // pumping between tries can deliver it, as this thread is busy waiting.
    const bool arrived = PollUntil([&] { return !dialog.messages.empty(); }, {5, 1, true, false});
    EXPECT_TRUE(arrived);
}

TEST(PollTest, AnArrivalEndsThePauseAtOnce)
{
    // One try and a minute's pause: without the wake-up it would answer
    // false a minute later.
    std::atomic<bool> stored{false};
    std::thread store([&] {
        // The value is stored before the signal. The other way round, the waiter could wake, find
        // nothing and go back to its long pause.
        stored = true;
        SignalArrival();
    });
    const bool arrived = PollUntil([&] { return stored.load(); }, {1, 60000, false, false});
    store.join();
    EXPECT_TRUE(arrived);
}

TEST(PollTest, UnrelatedArrivalsDoNotShortenTheBound)
{
    std::atomic<bool> stop{false};
    std::thread noise([&] {
        while (!stop) {
            SignalArrival();
            std::this_thread::yield();
        }
    });
    int asked = 0;
    const auto start = std::chrono::steady_clock::now();
    // The condition counts its calls but never holds. Signals may cause extra tries, yet they must
    // not use up the five pauses, so the wait still lasts 5 x 20 = 100 ms.
    const bool arrived = PollUntil([&] { return ++asked == 0; }, {5, 20, false, false});
    const auto waited = std::chrono::steady_clock::now() - start;
    stop = true;
    noise.join();
    EXPECT_FALSE(arrived);
    EXPECT_GE(asked, 5);
    EXPECT_GE(waited, std::chrono::milliseconds(100)) << "five pauses of 20 ms";
}
