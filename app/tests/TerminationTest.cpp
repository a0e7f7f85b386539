// A termination signal while connected ends the panel as File > Exit does:
// automatic reporting is switched off at the radio, the port is closed and
// the window's position is saved.
#include "app/tests/PanelLinkFixture.h"
#include "features/audio_editor/AudioDesignIds.h"
#include "features/keying/KeyingIds.h"
#include "multiwin/SetupIds.h"
#include "platform/MainWindow.h"
#include "platform/testing/PortLink.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

TEST_F(PanelLinkTest, ATerminationSignalEndsThePanelAsFileExitDoes)
{
    Start();
    ConnectAndWaitForRead();
    ASSERT_TRUE(RunUntil([&] { return sim->AutoReporting(); }));

    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    EXPECT_EQ(panel->DoModal(), IDCANCEL);
    panel->DestroyWindow();

    EXPECT_TRUE(sim->WaitForCommand("AI0;"));
    EXPECT_FALSE(sim->AutoReporting());
    EXPECT_EQ(panel->m_pCadrel, nullptr);
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), 10);
}

// A box open above the panel is closed first, so that the exit is not held
// up by a box nobody will answer.
TEST_F(PanelLinkTest, ATerminationSignalClosesABoxOpenAboveThePanel)
{
    Start();
    bool boxEnded = false;
    QTimer::singleShot(0, [&] {
        QDialog box(panel.get());
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        box.exec();
        boxEnded = true;
    });
    EXPECT_EQ(panel->DoModal(), IDCANCEL);
    EXPECT_TRUE(boxEnded);
}

namespace {

// How often the tests' watchers look, from whichever loop runs.
constexpr int kWatchMs = 5;

// Raises SIGTERM from the event loop once `ready` holds, asking at each of
// the loop's turns (a nested dialog's loop included).
void RaiseTermWhen(std::function<bool()> ready)
{
    auto* poll = new QTimer;
    poll->setInterval(kWatchMs);
    QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        ::raise(SIGTERM);
    });
    poll->start();
}

// What the panel's loop returns when the guard ends it: the program would
// still be running.
constexpr int kStillRunning = -1;

// Runs the panel's own loop, as the program does, until it ends; ends it
// with kStillRunning when it has not ended after a guard time far above any
// busy section's length.
int RunPanelLoop(TestPanel& panel)
{
    constexpr int kGuardMs = 60000;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&panel] { panel.EndDialog(kStillRunning); });
    guard.start(kGuardMs);
    return static_cast<int>(panel.DoModal());
}

QWidget* TopLevelCaptioned(const QString& caption)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == caption && widget->isVisible())
            return widget;
    return nullptr;
}

int OpenMessageBoxes()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
    return open;
}

// A side window, opened from the panel's menu, and the item of its own menu
// that runs a dialog in a loop of its own.
struct NestedDialogCase {
    const char* what;
    int openWindow;
    const char* caption;
    const char* positionKey;
    int menuItem;
    bool (*isTheDialog)(QWidget*);
};

void PrintTo(const NestedDialogCase& nested, std::ostream* out)
{
    *out << nested.what;
}

template <class T> bool IsA(QWidget* widget)
{
    return dynamic_cast<T*>(widget) != nullptr;
}

const NestedDialogCase kNestedDialogs[] = {
    {"FileDialog", ID_DSP_AUDIO_EDITOR_DESIGN, "Audio Editor - Design", "Eqs", ID_EQS_FILE_OPEN,
        IsA<QFileDialog>},
    {"MessageBox", ID_DSP_AUDIO_EDITOR_DESIGN, "Audio Editor - Design", "Eqs", ID_EQS_WRITE_RX,
        IsA<QMessageBox>},
    {"ModalDialog", ID_TX_RX_KEYING, "Keying", "Key", ID_KEY_SETTING, IsA<platform::CDialog>},
};

class NestedDialogTerminationTest : public PanelLinkTest,
                                    public ::testing::WithParamInterface<NestedDialogCase> { };

} // namespace

// The signal comes while a side window's dialog runs: the dialog ends, the
// window gives back what it holds and saves its position, and the panel
// ends as File > Exit ends it.
TEST_P(NestedDialogTerminationTest, ATerminationSignalEndsThePanelAsFileExitDoes)
{
    const NestedDialogCase& nested = GetParam();
    Start();
    ConnectAndWaitForRead();
    platform::SetMessageBoxAnswerer({});
    platform::WriteProfileString("WindowPos", nested.positionKey, QString());

    QPointer<QWidget> window;
    QTimer::singleShot(0, [&] {
        panel->OnMenuCommand(nested.openWindow);
        window = TopLevelCaptioned(nested.caption);
        ASSERT_NE(window, nullptr);
        RaiseTermWhen([&] {
            QWidget* top = QApplication::activeModalWidget();
            return top && top != panel.get() && nested.isTheDialog(top);
        });
        window->findChild<QAction*>(QString::number(nested.menuItem))->trigger();
    });
    EXPECT_EQ(panel->DoModal(), IDCANCEL);
    panel->DestroyWindow();

    EXPECT_TRUE(sim->WaitForCommand("AI0;"));
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), 10);
    EXPECT_EQ(platform::GetProfileString("WindowPos", nested.positionKey).size(), 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(SideWindowDialogs, NestedDialogTerminationTest, ::testing::ValuesIn(kNestedDialogs),
    [](const auto& info) { return std::string(info.param.what); });

namespace {

// Closes every message box shown once the panel has gone (its ending has
// begun), counting them: such a box would hold the program's end up until
// someone clicks it.
class LateBoxCloser {
public:
    explicit LateBoxCloser(const QWidget& panel) : panel_(panel)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (panel_.isVisible())
                return;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) {
                    ++closed_;
                    widget->close();
                }
        });
        poll_.start(kWatchMs);
    }
    int Closed() const { return closed_; }

private:
    const QWidget& panel_;
    QTimer poll_;
    int closed_ = 0;
};

// The radio sending an answer again and again, whatever the program's
// thread is doing (sleeping inside the link's close included).
class RepeatedAnswer {
public:
    RepeatedAnswer(radiosim::Simulator& sim, std::string answer, std::chrono::milliseconds every)
        : thread_([this, &sim, answer = std::move(answer), every] {
              std::unique_lock lock(mutex_);
              while (!stopped_) {
                  sim.Inject(answer);
                  stop_.wait_for(lock, every);
              }
          })
    {
    }
    ~RepeatedAnswer()
    {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace

// The radio's failed-tuning answers keep coming ten times a second and
// opening boxes, one inside the other; the signal ends the panel whatever
// is open; no box opens after it, and the keep-alive asks nothing more once
// automatic reporting is switched off.
TEST_F(PanelLinkTest, ATerminationSignalEndsThePanelWhileBoxesKeepOpening)
{
    Start();
    ConnectAndWaitForRead();
    platform::SetMessageBoxAnswerer({});
    const LateBoxCloser lateBoxes(*panel);
    RaiseTermWhen([] { return OpenMessageBoxes() >= 3; });
    {
        const RepeatedAnswer failedTuning(*sim, "AC002;", std::chrono::milliseconds(100));
        EXPECT_EQ(RunPanelLoop(*panel), IDCANCEL);
        panel->DestroyWindow();
    }

    EXPECT_EQ(lateBoxes.Closed(), 0);
    EXPECT_EQ(OpenMessageBoxes(), 0);
    const Commands afterReportingOff = CommandsFrom("AI0;");
    ASSERT_FALSE(afterReportingOff.empty());
    EXPECT_EQ(Count(afterReportingOff, "PS;"), 0);
    EXPECT_EQ(Count(afterReportingOff, "AI;"), 0);
}

namespace {

// A section in which the panel is busy with the link and refuses File >
// Exit, started from the panel's loop, and when the signal comes in it.
struct BusySection {
    const char* what;
    bool connected; // the radio is connected and read first
    // Set at the radio once it is read; it holds them again once the panel
    // has ended.
    std::vector<std::string> radioSettings;
    radiosim::Faults faults; // the line's, from the section's start
    void (*start)(TestPanel& panel, radiosim::Simulator& sim);
    bool (*running)(TestPanel& panel, radiosim::Simulator& sim);
    // Set at the radio by the section's start; held once the panel has ended.
    std::vector<std::string> startSettings{};
};

void PrintTo(const BusySection& section, std::ostream* out)
{
    *out << section.what;
}

// The radio's port names a device that does not exist.
constexpr int kMissingDevicePort = 2;

const BusySection kBusySections[] = {
    {"PortOpenFailureBox", false, {}, {},
        [](TestPanel& panel, radiosim::Simulator&) {
            platform::WriteProfileInt("Setting", "PortNo", kMissingDevicePort);
            panel.OnMenuCommand(ID_LINK_ON);
        },
        [](TestPanel&, radiosim::Simulator&) {
            return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        }},
    {"FullReadOfF5", true, {}, {},
        [](TestPanel& panel, radiosim::Simulator&) { panel.OnMenuCommand(ID_REFRESH); },
        [](TestPanel& panel, radiosim::Simulator&) { return panel.IsBusy(); }},
    {"IdentityWaitOfControlOn", false, {}, {},
        [](TestPanel& panel, radiosim::Simulator&) { panel.OnMenuCommand(ID_LINK_ON); },
        [](TestPanel& panel, radiosim::Simulator& sim) {
            return panel.IsBusy() && Count(sim.ReceivedCommands(), "ID;") > 0;
        }},
    {"FullReadOfControlOn", false, {}, {},
        [](TestPanel& panel, radiosim::Simulator&) { panel.OnMenuCommand(ID_LINK_ON); },
        [](TestPanel& panel, radiosim::Simulator&) { return panel.IsBusy() && panel.m_bRefreshDone; }},
    {"VfoReset", true, {}, {},
        [](TestPanel&, radiosim::Simulator&) { platform::PostToMainWindow(WM_SETUP_RESET, kVfoReset, 0); },
        [](TestPanel& panel, radiosim::Simulator&) { return panel.IsBusy(); }},
    // Split: M. IN swaps the VFOs to read the transmit VFO's settings, slowly.
    {"MemoryInWithTheVfosSwapped", true, {"FB00014200000;", "FR0;", "FT1;"}, {.delayMs = 200},
        [](TestPanel& panel, radiosim::Simulator&) {
            panel.Control<QAbstractButton>(IDC_MEMORY_IN)->click();
        },
        [](TestPanel& panel, radiosim::Simulator& sim) {
            return panel.IsBusy() && sim.Query("FR;") == "FR1;";
        }},
    // Satellite mode chosen at the radio: the panel moves the control to the
    // other band to read it, slowly.
    {"SatelliteEntryWithTheControlMoved", true, {}, {.delayMs = 200},
        [](TestPanel&, radiosim::Simulator& sim) { sim.Operate("SA1000000;"); },
        [](TestPanel& panel, radiosim::Simulator& sim) {
            return panel.IsBusy() && sim.Query("SA;").starts_with("SA1001000");
        },
        {"SA1000000;"}},
};

class BusySectionTerminationTest : public PanelLinkTest,
                                   public ::testing::WithParamInterface<BusySection> { };

// The lock the radio holds before a busy section, and the one the section
// takes for its length.
constexpr const char* kOperatorsLock = "LK00;";
constexpr const char* kBusyLock = "LK21;";

} // namespace

// The signal comes while the panel is busy with the link: the section is
// cut as a closed link cuts it, and the panel then ends as File > Exit ends
// it. The radio keeps the operator's own lock, not the section's.
TEST_P(BusySectionTerminationTest, ATerminationSignalCutsTheSectionAndEndsThePanel)
{
    const BusySection& section = GetParam();
    // The port link of a device that does not exist, for the port failure.
    const testing_env::PortLink missingDevice(kMissingDevicePort, "/nonexistent/ORVANE5-test-device");
    Start();
    if (section.connected)
        ConnectAndWaitForRead();
    for (const std::string& setting : section.radioSettings)
        OperateAndSettle(setting);
    sim->SetFaults(section.faults);
    platform::SetMessageBoxAnswerer({});

    QTimer::singleShot(0, [&] {
        RaiseTermWhen([&] { return section.running(*panel, *sim); });
        section.start(*panel, *sim);
    });
    EXPECT_EQ(RunPanelLoop(*panel), IDCANCEL);
    EXPECT_FALSE(panel->IsBusy());
    const bool linkWasOpen = panel->IsLinkOpen();
    panel->DestroyWindow();

    EXPECT_EQ(OpenMessageBoxes(), 0);
    if (linkWasOpen) {
        EXPECT_TRUE(sim->WaitForCommand("AI0;"));
    }
    EXPECT_EQ(sim->Query("LK;"), kOperatorsLock);
    for (const auto* settings : {&section.radioSettings, &section.startSettings})
        for (const std::string& setting : *settings) {
            const std::string held = sim->Query(setting.substr(0, 2) + ";");
            // The setting's fields; a name the answer adds aside.
            EXPECT_TRUE(held.starts_with(setting.substr(0, setting.size() - 1))) << held;
        }
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), 10);
}

INSTANTIATE_TEST_SUITE_P(LinkSections, BusySectionTerminationTest, ::testing::ValuesIn(kBusySections),
    [](const auto& info) { return std::string(info.param.what); });

// Once a signal has come, the panel's timers poll nothing, though the busy
// section it came in (the reset's two seconds of waiting and its full read)
// runs on.
TEST_F(PanelLinkTest, AfterATerminationSignalTheKeepAliveAsksNothing)
{
    Start();
    ConnectAndWaitForRead();
    sim->ClearTranscript();
    QTimer::singleShot(0, [&] {
        RaiseTermWhen([&] {
            if (!panel->IsBusy())
                return false;
            // Whatever the panel sends from here on follows the marker.
            panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
            return true;
        });
        platform::PostToMainWindow(WM_SETUP_RESET, kVfoReset, 0);
    });
    EXPECT_EQ(RunPanelLoop(*panel), IDCANCEL);
    panel->DestroyWindow();

    ASSERT_TRUE(sim->WaitForCommand("AI0;"));
    const Commands afterSignal = CommandsFrom(kMarkerQuery);
    ASSERT_FALSE(afterSignal.empty());
    EXPECT_EQ(Count(afterSignal, "PS;"), 0);
}

// The radio falls silent in the middle of a full read and the signal comes:
// the read asks nothing more (it would go on query group by query group
// until each had waited its time out), the lock it took goes back and the
// link is closed; the panel ends.
TEST_F(PanelLinkTest, ATerminationSignalCutsAReadOnASilentRadio)
{
    Start();
    ConnectAndWaitForRead();
    ASSERT_EQ(sim->Query("LK;"), kOperatorsLock);
    sim->ClearTranscript();
    std::size_t receivedWhenSilenced = 0;
    QTimer::singleShot(0, [&] {
        RaiseTermWhen([&] {
            if (receivedWhenSilenced == 0) {
                if (!panel->IsBusy() || sim->Query("LK;") != kBusyLock)
                    return false;
                sim->SetFaults({.silent = true});
                receivedWhenSilenced = sim->ReceivedCommands().size();
                return false;
            }
            // The read waits for an answer that cannot come now; whatever the
            // panel sends from here on follows the marker.
            if (sim->ReceivedCommands().size() == receivedWhenSilenced)
                return false;
            panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
            return true;
        });
        panel->OnMenuCommand(ID_REFRESH);
    });
    EXPECT_EQ(RunPanelLoop(*panel), IDCANCEL);
    panel->DestroyWindow();

    ASSERT_TRUE(sim->WaitForCommand("AI0;"));
    // The keep-alive may ask the radio's power and reporting state once more
    // before the signal is handled; the read asks nothing more.
    Commands afterMarker = CommandsFrom(kMarkerQuery);
    std::erase_if(
        afterMarker, [](const std::string& command) { return command == "AI;" || command == "PS;"; });
    EXPECT_EQ(afterMarker, (Commands{kMarkerQuery, kOperatorsLock, "AI0;"}));
    EXPECT_EQ(sim->Query("LK;"), kOperatorsLock);
}
