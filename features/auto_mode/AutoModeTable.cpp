#include "features/auto_mode/AutoModeTable.h"

#include "link/RadioCodes.h"

#include <algorithm>
#include <cstdio>

namespace auto_mode {
namespace {

const BandGroup kGroupTable[kGroups] = {
    {kBandHf, kBand50MHz, 29, 9'500'000},
    {kBand144MHz, kBand144MHz, 9, 144'000'000},
    {kBand430MHz, kBand430MHz, 9, 430'000'000},
    {kBand1200MHz, kBand1200MHz, 9, 1'260'000'000},
};
const char* const kGroupTexts[kGroups] = {"  HF - 50MHz", "    144MHz", "    430MHz", "    1.2GHz"};
const char* const k440Text = "    440MHz";
constexpr int kThirdGroup = 2;

struct Mode {
    int code;
    const char* comboText;
    const char* listText;
};
const Mode kModeTable[kModes] = {
    {1, "   LSB", "LSB"},
    {2, "   USB", "USB"},
    {3, "   CW", "CW"},
    {4, "   FM", "FM"},
    {5, "   AM", "AM"},
    {6, "   FSK", "FSK"},
    {7, "   CW-R", "CW-R"},
    {9, "   FSK-R", "FSK-R"},
};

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
    if (ClampedGroup(group) == kThirdGroup && !Has430Band(marketType))
        return k440Text;
    return kGroupTexts[ClampedGroup(group)];
}

bool Fits(int group, unsigned bandCode)
{
    const BandGroup& g = Group(group);
    return bandCode != kBandNone && static_cast<int>(bandCode) >= g.firstBand
        && static_cast<int>(bandCode) <= g.lastBand;
}

const char* ModeComboText(int index)
{
    return kModeTable[std::clamp(index, 0, kModes - 1)].comboText;
}

int ModeIndexToCode(int index)
{
    return kModeTable[std::clamp(index, 0, kModes - 1)].code;
}

int ModeCodeToIndex(int code)
{
    for (int i = 0; i < kModes; ++i)
        if (kModeTable[i].code == code)
            return i;
    return 0;
}

const char* ModeText(int code)
{
    for (const Mode& mode : kModeTable)
        if (mode.code == code)
            return mode.listText;
    return "";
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
        if (entry.hertz == previous || channel >= channels)
            continue;
        writes.push_back({channel++, entry});
        previous = entry.hertz;
    }
    for (; channel < channels; ++channel)
        writes.push_back({channel, entries.back()});
    return writes;
}

} // namespace auto_mode
