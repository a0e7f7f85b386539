#pragma once
// For tests that drive a window through the link against the simulator.
#include "link/Cadrel.h"
#include "tools/radiosim/Simulator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace radiosim {

// Every command the radio received, once all the link has sent so far has
// come: a marker query goes out last and is left off. The transcript starts
// afresh after it.
inline std::vector<std::string> TakeReceivedSoFar(CCadrel& link, Simulator& sim)
{
    link.ConnDirect(TextBytes("ID;"));
    EXPECT_TRUE(sim.WaitForCommand("ID;"));
    std::vector<std::string> commands = sim.ReceivedCommands();
    commands.pop_back();
    sim.ClearTranscript();
    return commands;
}

} // namespace radiosim
