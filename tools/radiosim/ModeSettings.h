#pragma once
// What the dual-band radio keeps per operating mode and per band, as data:
// its receive filter (FW width, SL low cut, SH high cut) for each kind of
// mode, its output power (PC) for each band with AM apart, and its auto-mode
// table (AS) for each band group. Each value lives in a slot of its own, so a
// mode or band change brings back what was set there last, and each slot has
// the values the radio accepts there and holds at reset.
#include "tools/radiosim/CommandTable.h"

#include <optional>
#include <string>
#include <vector>

namespace radiosim {

// The market the radio was built for, as its TY answer tells it: the market
// type (1 to 11), the two type bits that decide some of market type 10's
// power limits, and whether the radio keeps its market's own band plan (type
// bit 5) or the wide one.
struct Market {
    int type = 1;
    bool typeBit3 = false;
    bool typeBit4 = false;
    bool ownBandPlan = false;
};

// The market of a TY answer's type byte and last digit.
Market MarketOf(long long typeByte, long long lastDigit);
// The fields of a TY answer (type byte in hexadecimal, last digit) of a
// radio built for a market type, with the type byte's bit 5 set (the
// market's own band plan); none for a type that is not 1 to 11.
std::optional<std::string> TypeFieldsOf(int marketType);

struct ModeSetting {
    std::string slot; // where the value is kept ("CW", "430 AM"...)
    long long reset = 0; // the value at reset
    long long min = 0;
    long long max = 0;
    std::vector<long long> values; // when not empty, only these are accepted
    bool clamps = false; // a value out of range is brought into it, not refused

    // The value the radio takes for a requested one; none when it refuses it.
    std::optional<long long> Take(long long value) const;
};

// The commands whose value is kept per mode or band, in the order the radio
// reports them when a mode or band change brings other values into use.
const std::vector<std::string>& PerModeCommands();
bool KeptPerMode(const std::string& letters);

// The setting of such a command in a mode (MD code) on a frequency in hertz.
ModeSetting ModeSettingFor(
    const std::string& letters, long long mode, long long frequency, const Market& market = {});

// What the radio holds at reset for the record of `letters` at the address
// `key` where it differs from the layout's field defaults: a slot's reset
// value, an auto-mode table entry. Empty for everything else.
std::optional<Record> ResetRecord(
    const std::string& letters, const std::string& key, const Market& market = {});

} // namespace radiosim
