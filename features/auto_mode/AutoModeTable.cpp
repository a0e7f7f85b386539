/*
 * Describes the band groups of the auto mode table and turns an edited list into the writes that
 * fill a group. Group numbers and mode indexes are clamped before they are used, so an unset or
 * wrong one still finds an entry. Modes travel as radio codes and become indexes or names only for
 * display.
 */
#include "features/auto_mode/AutoModeTable.h"

#include <algorithm>
#include <cstdio>

namespace auto_mode {
namespace {

// A row holds the first and last band code, the number of channels and the frequency offered at
// first. Channels count from 0, so 29 means 0 to 28.
const BandGroup kGroupTable[kGroups] = {
    {kBandHf, kBand50MHz, 29, 9'500'000},
    {kBand144MHz, kBand144MHz, 9, 144'000'000},
    {kBand430MHz, kBand430MHz, 9, 430'000'000},
    {kBand1200MHz, kBand1200MHz, 9, 1'260'000'000},
};
const char* const kGroupTexts[kGroups] = {"  HF - 50MHz", "    144MHz", "    430MHz", "    1.2GHz"};
const char* const k440Text = "    440MHz";
constexpr int kThirdGroup = 2;

int ClampedGroup(int group)
{
    return std::clamp(group, 0, kGroups - 1);
}

} // namespace

const BandGroup& Group(int group)
{
    return kGroupTable[ClampedGroup(group)];
}

const char* GroupText(int group, unsigned marketType)
{
    // Only the third group has a second text, for markets where Has430Band says no.
    if (ClampedGroup(group) == kThirdGroup && !Has430Band(marketType))
        return k440Text;
    return kGroupTexts[ClampedGroup(group)];
}

bool Fits(int group, unsigned bandCode)
{
    // The codes are compared as a range, so a group that spans several bands depends on their
    // codes being consecutive.
    const BandGroup& g = Group(group);
    return bandCode != kBandNone && static_cast<int>(bandCode) >= g.firstBand
        && static_cast<int>(bandCode) <= g.lastBand;
}

std::string ModeComboText(int index)
{
    return std::string("   ") + ModeName(static_cast<UINT>(ModeIndexToCode(index)));
}

int ModeIndexToCode(int index)
{
    return kListedModes[std::clamp(index, 0, kModes - 1)];
}

int ModeCodeToIndex(int code)
{
    return ListedModeIndex(static_cast<UINT>(code));
}

const char* ModeText(int code)
{
    const bool listed = std::ranges::find(kListedModes, static_cast<UINT>(code)) != std::end(kListedModes);
    // A code outside the list gets an empty text, while the caller keeps the code itself.
    return listed ? ModeName(static_cast<UINT>(code)) : "";
}

std::string FrequencyText(std::int64_t hertz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%11lld", static_cast<long long>(hertz));
    return text;
}

std::vector<Write> PlanWrites(int group, const std::vector<Entry>& entries)
{
    std::vector<Write> writes;
    if (entries.empty())
        return writes;
    std::int64_t previous = 0;
    int channel = 0;
    const int channels = Group(group).channels;
    for (const Entry& entry : entries) {
        // Drops a repeated neighbour, a leading 0 and whatever exceeds the group.
        if (entry.hertz == previous || channel >= channels)
            continue;
        writes.push_back({channel++, entry});
        previous = entry.hertz;
    }
    // The last entry fills the remaining channels, so none keeps an old value. In a group of 9,
    // entries A, A, B give A on channel 0 and B on 1 to 8.
    for (; channel < channels; ++channel)
        writes.push_back({channel, entries.back()});
    return writes;
}

} // namespace auto_mode
