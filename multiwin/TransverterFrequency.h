#pragma once
// The four transverter frequencies of the setup window (offsets in hertz
// for the main band, the sub band and the satellite down- and up-links), as
// the profile keeps them and as the setup window and the panel's frequency
// displays read them.
#include "link/RadioCodes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace transverter {

enum Row { kMain, kSub, kDown, kUp, kRows };

// The "Setting" entries, by row.
constexpr std::array<const char*, kRows> kProfileEntries
    = {"TransFreqMain", "TransFreqSub", "TransFreqDown", "TransFreqUp"};

// Blanks, then decimal digits (what follows them is not read). A text that
// holds no digits, a negative value or one above kMaxFrequency reads as 0.
std::int64_t ParseHertz(std::string_view text);
// The entry's value in the profile; missing: 0.
std::int64_t ReadHertz(const char* entry);
// Writes the value as eleven digits with leading zeros; false when the
// profile could not be written.
bool WriteHertz(const char* entry, std::int64_t hertz);

} // namespace transverter
