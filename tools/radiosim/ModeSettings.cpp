#include "tools/radiosim/ModeSettings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace radiosim {
namespace {

// Mode codes (MD).
constexpr long long kLsb = 1;
constexpr long long kUsb = 2;
constexpr long long kCw = 3;
constexpr long long kFm = 4;
constexpr long long kAm = 5;
constexpr long long kFsk = 6;
constexpr long long kCwReverse = 7;
constexpr long long kFskReverse = 9;

// The receive filter of one kind of mode: FW in hertz (in FM and AM 0 narrow,
// 1 wide; nothing to choose in SSB), SL and SH as indexes into the radio's
// cut-off lists.
struct FilterGroup {
    const char* slot;
    std::vector<long long> modes;
    std::vector<long long> widths;
    long long width;
    long long lowCutTop;
    long long lowCut;
    long long highCutTop;
    long long highCut;
};

const FilterGroup kFilterGroups[] = {
    {"SSB", {kLsb, kUsb}, {0}, 0, 11, 4, 11, 6}, // 300 to 2600 Hz
    {"CW", {kCw, kCwReverse}, {50, 80, 100, 150, 200, 300, 400, 500, 600, 1000, 2000}, 500, 11, 0, 11, 0},
    {"FM", {kFm}, {0, 1}, 1, 11, 4, 11, 8}, // 300 to 3000 Hz
    {"AM", {kAm}, {0, 1}, 1, 3, 1, 3, 2}, // 100 to 4000 Hz
    {"FSK", {kFsk, kFskReverse}, {250, 500, 1000, 1500}, 500, 11, 0, 11, 0},
};

// Output power is kept per band (hertz, both ends included), with AM apart.
// Anything outside these ranges counts as HF. The band's class decides its
// limits together with the market.
enum class PowerClass { Hf, SixMetres, TwoMetres, Seventy, TwentyThree, BelowTwoMhz };

struct PowerBand {
    const char* slot;
    long long low;
    long long high;
    PowerClass powerClass;
};

const PowerBand kPowerBands[] = {
    {"HF", 0, 0, PowerClass::Hf},
    {"50", 30000000, 60000000, PowerClass::SixMetres},
    {"144", 118000000, 299999999, PowerClass::TwoMetres},
    {"430", 300000000, 511999999, PowerClass::Seventy},
    {"1200", 1240000000, 1299999999, PowerClass::TwentyThree},
};

// Market type 7 limits the bands below 2 MHz to a power of their own.
constexpr int kMarketLowBandLimited = 7;
const PowerBand kBelowTwoMhz = {"1.8", 0, 1999999, PowerClass::BelowTwoMhz};

// Market types 10 and 11 (the TY answer's last digit 1 and 2), and the
// market type of each value of the type byte's low four bits otherwise.
constexpr int kMarketTypeOfLastDigit[] = {0, 10, 11};
constexpr int kMarketTypeOfLowBits[16] = {1, 6, 5, 1, 3, 1, 8, 1, 2, 9, 7, 1, 4, 1, 1, 1};
constexpr int kMarketLowPower = 11;
constexpr int kMarketTypeBitsDecide = 10;

struct PowerLimits {
    long long min;
    long long max;
};

// The least and the most power (12.5 W and 2.5 W are set as 13 and 3).
PowerLimits LimitsOf(PowerClass power, bool am, const Market& market)
{
    switch (power) {
    case PowerClass::TwentyThree:
        return {1, am ? 3 : 10};
    case PowerClass::BelowTwoMhz:
        return {10, 10};
    default:
        break;
    }
    const bool seventy = power == PowerClass::Seventy;
    if (market.type == kMarketLowPower)
        return {1, am ? 5 : power == PowerClass::Hf ? 10 : 20};
    if (am)
        return {5, seventy ? 13 : 25};
    if (seventy)
        return {5, 50};
    if (market.type != kMarketTypeBitsDecide)
        return {5, 100};
    // Market type 10: bit 3 clear limits HF, 50 and 144 MHz to 50 W; with it
    // set, bit 4 clear allows 100 W on 144 MHz.
    if (!market.typeBit3)
        return {5, 50};
    if (power == PowerClass::TwoMetres)
        return {5, market.typeBit4 ? 50 : 100};
    return {5, 100};
}

const char* const kAmSuffix = " AM";

const std::vector<std::string> kPerModeCommands = {"FW", "SH", "SL", "PC"};

// The auto-mode table of each band group (AS group 0 HF to 50 MHz, 1 144 MHz,
// 2 430 MHz, 3 1.2 GHz): from each frequency on, the radio takes the mode.
// The channels after the last entry repeat it, as a table written shorter
// than the group leaves them.
struct AutoModeEntry {
    long long frequency;
    long long mode;
};

const std::array<std::vector<AutoModeEntry>, 4> kAutoModeGroups = {{
    {{522000, kAm}, {1800000, kCw}, {1840000, kLsb}, {3500000, kCw}, {3600000, kLsb}, {7000000, kCw},
        {7040000, kLsb}, {10100000, kCw}, {14070000, kUsb}, {18068000, kCw}, {18110000, kUsb},
        {21000000, kCw}, {21150000, kUsb}, {24890000, kCw}, {24930000, kUsb}, {28000000, kCw},
        {28300000, kUsb}, {29500000, kFm}, {50000000, kCw}, {50100000, kUsb}, {51000000, kFm}},
    {{144000000, kCw}, {144100000, kUsb}, {144500000, kFm}},
    {{430000000, kFm}, {432000000, kCw}, {432100000, kUsb}, {432500000, kFm}},
    {{1240000000, kFm}, {1296000000, kCw}, {1296100000, kUsb}, {1296500000, kFm}},
}};

// Mode 8, which has no filter of its own, uses the SSB one.
const FilterGroup& FilterGroupOf(long long mode)
{
    for (const FilterGroup& group : kFilterGroups)
        if (std::find(group.modes.begin(), group.modes.end(), mode) != group.modes.end())
            return group;
    return kFilterGroups[0];
}

const PowerBand& PowerBandOf(long long frequency, const Market& market)
{
    if (market.type == kMarketLowBandLimited && frequency <= kBelowTwoMhz.high)
        return kBelowTwoMhz;
    for (const PowerBand& band : kPowerBands)
        if (frequency >= band.low && frequency <= band.high)
            return band;
    return kPowerBands[0];
}

ModeSetting FilterSetting(const std::string& letters, const FilterGroup& group)
{
    ModeSetting setting;
    setting.slot = group.slot;
    if (letters == "FW") {
        setting.values = group.widths;
        setting.reset = group.width;
    } else {
        const bool low = letters == "SL";
        setting.max = low ? group.lowCutTop : group.highCutTop;
        setting.reset = low ? group.lowCut : group.highCut;
    }
    return setting;
}

ModeSetting PowerSetting(const PowerBand& band, bool am, const Market& market)
{
    const PowerLimits limits = LimitsOf(band.powerClass, am, market);
    ModeSetting setting;
    setting.slot = std::string(band.slot) + (am ? kAmSuffix : "");
    setting.min = limits.min;
    setting.max = limits.max;
    setting.reset = setting.max;
    setting.clamps = true;
    return setting;
}

// Every slot of a command kept per mode or band.
std::vector<ModeSetting> AllSettings(const std::string& letters, const Market& market)
{
    std::vector<ModeSetting> settings;
    if (letters == "PC") {
        for (const PowerBand& band : kPowerBands)
            for (const bool am : {false, true})
                settings.push_back(PowerSetting(band, am, market));
        for (const bool am : {false, true})
            settings.push_back(PowerSetting(kBelowTwoMhz, am, market));
    } else if (KeptPerMode(letters)) {
        for (const FilterGroup& group : kFilterGroups)
            settings.push_back(FilterSetting(letters, group));
    }
    return settings;
}

std::optional<Record> AutoModeEntryAt(const std::string& key)
{
    // The address is the group digit and the two-digit channel.
    if (key.size() != 3 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long long group = key[0] - '0';
    const long long channel = std::stoll(key.substr(1));
    if (group < 0 || group >= static_cast<long long>(kAutoModeGroups.size()))
        return std::nullopt;
    const auto& entries = kAutoModeGroups[static_cast<std::size_t>(group)];
    const AutoModeEntry& entry = entries[std::min(static_cast<std::size_t>(channel), entries.size() - 1)];
    return Record{Value{group, {}}, Value{channel, {}}, Value{entry.frequency, {}}, Value{entry.mode, {}}};
}

} // namespace

Market MarketOf(long long typeByte, long long lastDigit)
{
    constexpr long long kBit3 = 1 << 3;
    constexpr long long kBit4 = 1 << 4;
    constexpr long long kBit5 = 1 << 5;
    constexpr long long kLowBits = 0x0F;
    Market market;
    if (lastDigit != 0) {
        const bool known = lastDigit < static_cast<long long>(std::size(kMarketTypeOfLastDigit));
        market.type = known ? kMarketTypeOfLastDigit[lastDigit] : 0;
    } else {
        market.type = kMarketTypeOfLowBits[typeByte & kLowBits];
    }
    market.typeBit3 = (typeByte & kBit3) != 0;
    market.typeBit4 = (typeByte & kBit4) != 0;
    market.ownBandPlan = (typeByte & kBit5) != 0;
    return market;
}

std::optional<std::string> TypeFieldsOf(int marketType)
{
    constexpr int kOwnBandPlan = 1 << 5;
    char fields[8];
    for (std::size_t digit = 1; digit < std::size(kMarketTypeOfLastDigit); ++digit) {
        if (kMarketTypeOfLastDigit[digit] == marketType) {
            std::snprintf(fields, sizeof fields, "%02X%zu", kOwnBandPlan, digit);
            return fields;
        }
    }
    for (int lowBits = 0; lowBits < static_cast<int>(std::size(kMarketTypeOfLowBits)); ++lowBits) {
        if (kMarketTypeOfLowBits[lowBits] == marketType) {
            std::snprintf(fields, sizeof fields, "%02X0", kOwnBandPlan | lowBits);
            return fields;
        }
    }
    return std::nullopt;
}

std::optional<long long> ModeSetting::Take(long long value) const
{
    if (!values.empty()) {
        if (std::find(values.begin(), values.end(), value) == values.end())
            return std::nullopt;
        return value;
    }
    if (clamps)
        return std::clamp(value, min, max);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

bool KeptPerMode(const std::string& letters)
{
    return std::find(kPerModeCommands.begin(), kPerModeCommands.end(), letters) != kPerModeCommands.end();
}

const std::vector<std::string>& PerModeCommands()
{
    return kPerModeCommands;
}

ModeSetting ModeSettingFor(
    const std::string& letters, long long mode, long long frequency, const Market& market)
{
    if (letters == "PC")
        return PowerSetting(PowerBandOf(frequency, market), mode == kAm, market);
    return FilterSetting(letters, FilterGroupOf(mode));
}

std::optional<Record> ResetRecord(const std::string& letters, const std::string& key, const Market& market)
{
    if (letters == "AS")
        return AutoModeEntryAt(key);
    for (const ModeSetting& setting : AllSettings(letters, market))
        if (setting.slot == key)
            return Record{Value{setting.reset, {}}};
    return std::nullopt;
}

} // namespace radiosim
