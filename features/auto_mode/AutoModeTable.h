#pragma once
// The radio's auto-mode table as the window edits it: band groups, modes,
// the list's frequency text, and the writes that send a list back.
#include "link/RadioCodes.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace auto_mode {

struct BandGroup {
    int firstBand; // band codes the group takes (of the receive band lookup)
    int lastBand;
    int channels;
    std::int64_t defaultHz;
};
constexpr int kGroups = 4;
const BandGroup& Group(int group);
// The band combo's text of a group; the third depends on the market.
const char* GroupText(int group, unsigned marketType);
// Whether a frequency of that band code belongs to the group.
bool Fits(int group, unsigned bandCode);

// The mode combo: the listed modes, by index.
constexpr int kModes = static_cast<int>(std::size(kListedModes));
std::string ModeComboText(int index);
int ModeIndexToCode(int index);
// The combo index of a code; 0 for a code that is none of the eight.
int ModeCodeToIndex(int code);
// The list's text of a code; empty for a code that is none of the eight.
const char* ModeText(int code);

// The list's frequency text: right-aligned in 11 characters, so that the
// text order is the numeric order.
std::string FrequencyText(std::int64_t hertz);

struct Entry {
    std::int64_t hertz;
    int mode; // the code as read or chosen, kept as it is
    bool operator==(const Entry&) const = default;
};
struct Write {
    int channel;
    Entry entry;
    bool operator==(const Write&) const = default;
};
// The writes that send the list (ascending) to the group: one per entry
// whose frequency differs from the one before, then the group's remaining
// channels filled with the last entry. An empty list writes nothing.
std::vector<Write> PlanWrites(int group, const std::vector<Entry>& entries);

} // namespace auto_mode
