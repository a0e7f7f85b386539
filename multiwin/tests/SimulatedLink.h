#pragma once
// For the side windows' tests: the link opened on the simulated transceiver
// as the main program opens it, the bytes the windows then write, and a main
// window that records the notices posted to it.
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/MainWindow.h"
#include "tools/radiosim/Simulator.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kavrel_test {

using Commands = std::vector<std::string>;

// Hands an answer to the link's parser as its reader does (a stored answer
// that the simulated radio is not asked for).
class AnswerFeed : public CCadrel {
public:
    static void Feed(const char* answer)
    {
        ConstituteData(reinterpret_cast<const BYTE*>(answer), StatusBlock());
    }
};

// The main window: records the notices posted to it.
class MainWindow : public platform::CDialog {
public:
    MainWindow() : CDialog(100) { platform::SetMainWindow(this); }
    ~MainWindow() override { platform::SetMainWindow(nullptr); }
    void Record(UINT message)
    {
        MapMessage(message, [this, message](WPARAM w, LPARAM) {
            notices.emplace_back(message, static_cast<int>(w));
            return 0;
        });
    }
    // Delivers the posted notices and gives those received so far.
    std::vector<std::pair<UINT, int>> Notices()
    {
        platform::DispatchPendingMessages();
        return notices;
    }
    std::vector<std::pair<UINT, int>> notices;
};

class SimulatedLink {
public:
    SimulatedLink() { Open(); }
    ~SimulatedLink() { link_.Close(); }

    void Open()
    {
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 9600, "n", 8, 1, 1), 1);
        // The identity read of the connection is done; the windows' bytes follow.
        sim_.ClearTranscript();
    }
    void Close() { link_.Close(); }
    radiosim::Simulator& Radio() { return sim_; }
    CCadrel& Link() { return link_; }

    // Every command the radio received since the link opened, once the
    // fence (a command the windows never send) has arrived after them.
    Commands Written()
    {
        link_.ConnID();
        EXPECT_TRUE(sim_.WaitForCommand("ID;"));
        Commands commands = sim_.ReceivedCommands();
        commands.pop_back();
        sim_.ClearTranscript();
        return commands;
    }

private:
    radiosim::Simulator sim_;
    CCadrel link_;
};

} // namespace kavrel_test
