#pragma once
// The frequencies the radio tunes, by the market it was built for: each VFO
// covers a few ranges (hertz, both ends included) and refuses a frequency
// outside them; its step keys stop at the ends of the range they tune in.
#include "tools/radiosim/ModeSettings.h"

#include <optional>

namespace radiosim {

struct TuningRange {
    long long low;
    long long high;
};

// The range holding `hertz` on VFO A ('A'), VFO B ('B') or the sub receiver
// ('C'); none when that VFO cannot tune there.
std::optional<TuningRange> TuningRangeOf(char vfo, long long hertz, const Market& market);

} // namespace radiosim
