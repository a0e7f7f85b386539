#pragma once
// The front panel wired to the simulated transceiver through the port
// setting, as an operator would run it: the profile names port 1 and the
// simulator's pseudo-terminal is linked as that port.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticEx.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Profile.h"
#include "platform/Time.h"
#include "platform/testing/PortLink.h"
#include "tools/radiosim/Simulator.h"
#include "tools/radiosim/testing/RefusalCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Commands = std::vector<std::string>;

// The colours of a styled control, read through member pointers.
struct StyleProbe : CStaticEx {
    static constexpr QBrush CStyledControl::*Back = &StyleProbe::m_hBackBrush;
    static constexpr COLORREF CStyledControl::*Fore = &StyleProbe::m_crFore;
};

inline int Count(const Commands& commands, const std::string& command)
{
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}

// The commands whose letters are one of the given ones.
inline Commands Only(const Commands& commands, std::initializer_list<const char*> letters)
{
    Commands kept;
    for (const std::string& command : commands)
        for (const char* two : letters)
            if (command.rfind(two, 0) == 0)
                kept.push_back(command);
    return kept;
}

// Switches the radio off the moment it has received what the condition
// looks for (given every command received so far), from a thread of its
// own: the radio goes off between two commands of the panel, whatever the
// panel is doing.
class PowerOffWhen {
public:
    PowerOffWhen(radiosim::Simulator& radio, std::function<bool(const Commands& received)> received)
        : thread_([this, &radio, received = std::move(received)] {
              while (!stop_) {
                  if (received(radio.ReceivedCommands())) {
                      radio.SetPower(false);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    // Once a command beginning with the prefix has come.
    PowerOffWhen(radiosim::Simulator& radio, const std::string& prefix)
        : PowerOffWhen(radio, [prefix](const Commands& received) {
              return std::any_of(received.begin(), received.end(),
                  [&](const std::string& command) { return command.starts_with(prefix); });
          })
    {
    }
    ~PowerOffWhen()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Opens the panel's state to the tests.
class TestPanel : public CRadioPanelDlg {
public:
    TestPanel() : CRadioPanelDlg(nullptr) { }
    // The splash's pause tells nothing about the panel's behaviour.
    void HoldSplash() override { platform::DispatchPendingMessages(); }
    using CRadioPanelDlg::m_bChannelLoaded;
    using CRadioPanelDlg::m_bMemScroll;
    using CRadioPanelDlg::m_bPowerOn;
    using CRadioPanelDlg::m_bRefreshDone;
    using CRadioPanelDlg::m_bSplit;
    using CRadioPanelDlg::m_bSubReceiver;
    using CRadioPanelDlg::m_display;
    using CRadioPanelDlg::m_input;
    using CRadioPanelDlg::m_keypad;
    using CRadioPanelDlg::m_link;
    using CRadioPanelDlg::m_memory;
    using CRadioPanelDlg::m_MemRecord;
    using CRadioPanelDlg::m_nBank;
    using CRadioPanelDlg::m_nChannel;
    using CRadioPanelDlg::m_nMainFreq;
    using CRadioPanelDlg::m_nModelId;
    using CRadioPanelDlg::m_nRitOffset;
    using CRadioPanelDlg::m_nSubFreq;
    using CRadioPanelDlg::m_pCadrel;
    using CRadioPanelDlg::OpenLink;
    using CRadioPanelDlg::SetBusy;
    // panel keys
    using CRadioPanelDlg::m_keys;
    using CRadioPanelDlg::m_nRitBarPos;
    using CRadioPanelDlg::m_satellite;
    // side windows and special modes
    using CRadioPanelDlg::m_tnc;
};

class PanelLinkTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The side windows outlive the panel; a test must not leave its
        // windows to the next one.
        if (panel) {
            panel->DestroySideWindows();
            panel->DestroyWindow();
        }
        panel.reset();
        port.reset();
        sim.reset();
        platform::SetMessageBoxAnswerer({});
    }

    // Starts the simulator as port 1 at the baud rate, and the panel.
    void Start(radiosim::SimulatorOptions options = {}, int baud = 9600)
    {
        PutRadio(options, baud);
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text.toStdString());
            return IDOK;
        });
        panel = std::make_unique<TestPanel>();
        panel->CreateModeless();
    }

    // Puts a radio on port 1, in place of the one there (as an operator
    // swapping transceivers on the cable while the link is closed).
    void PutRadio(const radiosim::SimulatorOptions& options, int baud = 9600)
    {
        identity = options.identity;
        port.reset();
        sim = std::make_unique<radiosim::Simulator>(options);
        port = std::make_unique<testing_env::ProgramPort>(sim->SlavePath(), baud);
    }

    // Presses CONTROL and waits until the panel has ended its full read.
    void ConnectAndWaitForRead()
    {
        panel->OnControlButton();
        WaitForReadEnd();
    }

    // Connects the panel to a radio of the identity: on the first call the
    // panel starts with it; after that, Control > OFF, the radio is swapped
    // on the port, and the panel connects again.
    void ConnectToRadioOfIdentity(int radioIdentity)
    {
        radiosim::SimulatorOptions options;
        options.identity = radioIdentity;
        if (panel) {
            panel->OnLinkOff();
            PutRadio(options);
        } else {
            Start(options);
        }
        ConnectAndWaitForRead();
    }

    // Clicks a panel key and waits until its answers have been handled.
    void Click(int id)
    {
        panel->Control<QAbstractButton>(id)->click();
        HandleAnswersSoFar();
    }

    // Operates the radio and waits until the panel has taken the report.
    void OperateAndSettle(const std::string& command)
    {
        ASSERT_TRUE(sim->Operate(command));
        HandleAnswersSoFar();
    }

    // Waits until the full read has sent its last query and the panel has
    // left it (no longer busy, the refresh done), then until every answer
    // so far has been handled.
    void WaitForReadEnd()
    {
        const std::string last = identity == 18 ? "EX;" : "EX0000000;";
        ASSERT_TRUE(RunUntil(
            [&] {
                return Count(sim->ReceivedCommands(), last) > 0 && panel->m_bRefreshDone && !panel->IsBusy();
            },
            20000));
        HandleAnswersSoFar();
    }

    // Waits until the radio has received everything the panel sent so far,
    // the panel has handled every answer to it, and the radio has received
    // what those answers made the panel send. A query of ours follows the
    // panel's commands on the line and a marker answer follows the radio's
    // answers, twice over. With the link closed, only the queued messages
    // are handled.
    void HandleAnswersSoFar()
    {
        for (int round = 0; round < 2 && panel->IsLinkOpen(); ++round) {
            const int asked = Count(sim->ReceivedCommands(), kMarkerQuery);
            panel->m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(kMarkerQuery));
            ASSERT_TRUE(RunUntil([&] { return Count(sim->ReceivedCommands(), kMarkerQuery) > asked; }));
            const bool lit = panel->ControlText(IDC_MARK_NB) == "NB";
            for (bool marker : {!lit, lit}) {
                sim->Inject(marker ? "NB1;" : "NB0;");
                ASSERT_TRUE(
                    RunUntil([&] { return (panel->ControlText(IDC_MARK_NB) == "NB") == marker; }, 15000));
            }
        }
        ASSERT_TRUE(RunUntil([] { return platform::PendingMessageCount() == 0; }));
    }

    // Types a keypad sequence, each key's answers handled before the next:
    // E is ENT, . the decimal point, digits on the keyboard.
    void TypeKeypad(const std::string& keys)
    {
        for (char key : keys) {
            if (key == 'E')
                panel->OnEnt();
            else if (key == '.')
                QTest::keyClick(panel.get(), Qt::Key_Period);
            else
                QTest::keyClick(panel.get(), static_cast<Qt::Key>(Qt::Key_0 + (key - '0')));
            HandleAnswersSoFar();
        }
    }

    // Puts the radio in the satellite state an SA answer reports, as set at
    // its panel: the setting is the answer without the memory's name.
    void OperateSatellite(const std::string& answer)
    {
        constexpr std::size_t kSettingChars = 9; // "SA" and seven digits
        ASSERT_TRUE(sim->Operate(answer.substr(0, kSettingChars) + ";")) << answer;
    }

    // Runs the window's messages and timers until the condition holds or the
    // time is up.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const auto end = platform::GetTickCount() + static_cast<unsigned>(timeoutMs);
        while (!done()) {
            if (static_cast<int>(end - platform::GetTickCount()) <= 0)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            platform::Sleep(2);
        }
        return true;
    }

    // Not a command the panel sends itself; the radio answers it and the
    // panel only stores the answer.
    static constexpr const char* kMarkerQuery = "ID;";

    // What the panel wrote since the transcript was cleared, less the
    // fixture's marker queries and the keep-alive's.
    Commands PanelCommands() const
    {
        Commands own;
        for (const std::string& command : sim->ReceivedCommands())
            if (command != kMarkerQuery && command != "AI;" && command != "PS;")
                own.push_back(command);
        return own;
    }

    // The commands received from the first one equal to `from` on.
    std::vector<std::string> CommandsFrom(const std::string& from) const
    {
        const std::vector<std::string> all = sim->ReceivedCommands();
        auto start = std::find(all.begin(), all.end(), from);
        return {start, all.end()};
    }

    std::unique_ptr<radiosim::Simulator> sim;
    std::unique_ptr<testing_env::ProgramPort> port;
    std::unique_ptr<TestPanel> panel;
    std::vector<std::string> boxes;
    std::optional<int> identity;
};
