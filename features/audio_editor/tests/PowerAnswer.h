#pragma once
// Asks the radio for its power and waits for the answer, which the link keeps:
// once the radio has answered that it is off, the link refuses the equalizer
// writes.
#include "link/Cadrel.h"
#include "platform/Dialog.h"

#include <gtest/gtest.h>

namespace sulvet_test {

inline void ExpectPowerAnswer(CCadrel& link, bool on)
{
    ASSERT_EQ(link.ConnPS("R", 0), 1);
    UINT power = 9;
    ASSERT_TRUE(platform::PollUntil(
        [&] { return link.RcvDataPS(&power) == 1; }, platform::PollOptions{.tries = 100, .pauseMs = 50}));
    ASSERT_EQ(power, on ? 1u : 0u);
}

} // namespace sulvet_test
