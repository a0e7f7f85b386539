#pragma once
// How a held click repeats on the front panel (its keys and frequency
// digits) and in the auto mode and visual scan windows' frequency boxes: it
// acts again after kFirstRepeatMs, then every kRepeatMs. The memory and setup
// windows' frequency boxes wait longer for the first repeat (FrequencyBox's
// own default).
constexpr unsigned kFirstRepeatMs = 300;
constexpr unsigned kRepeatMs = 100;
