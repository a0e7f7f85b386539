#pragma once
// The settings the panel changes on the radio for a while (the busy lock,
// M. IN's VFO swap, the control band moved to read the other band, the
// satellite setting of satellite entry) and the one way each is given back.
//
// A temporary change is owed until the radio has reported holding the value
// given back while it was known to be on: a restoring write that may have
// gone to a radio already off, or that the radio has not confirmed, stays
// owed. When the radio is back, an owed value is written only when the radio
// still holds one of the values the panel may have left there; a value the
// operator set meanwhile stays.
#include "link/Cadrel.h"
#include "link/RadioAnswers.h"
#include "platform/Types.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Two fields of one setting: the lock's, the receive and transmit VFOs, the
// PTT and control bands.
using FieldPair = std::array<UINT, 2>;

// How a setting is asked for, read from the answer store, written and
// compared. The read takes the store's answer as the handle reads it.
template <class Value> struct RadioSetting {
    // 1 when every query went out.
    int (*ask)(CCadrel& link);
    bool (*read)(CCadrel& link, Value& held);
    // 1 when every command of the write went out.
    int (*write)(CCadrel& link, const Value& value);
    bool (*same)(const Value& a, const Value& b);
};

// The lock (LK), the receive and transmit VFOs (FR, FT), the PTT and control
// bands (DC) and the satellite setting (SA).
extern const RadioSetting<FieldPair> kLockSetting;
extern const RadioSetting<FieldPair> kVfoSetting;
extern const RadioSetting<FieldPair> kBandSetting;
extern const RadioSetting<SatelliteAnswer> kSatelliteSetting;

// A setting owed to the radio: the values the panel may have left there
// and the one to give back.
template <class Value> struct OwedSetting {
    std::vector<Value> left;
    Value giveBack;
};

// A wait for the radio tied to it: true when the condition came true before
// the radio went away or the wait ran out.
using RadioWait = std::function<bool(const std::function<bool()>& arrived)>;

// Waits for the radio to report holding the value given back. Unconfirmed,
// the setting is owed with the values the panel may have left; confirmed,
// nothing of it is owed any more. True when confirmed.
template <class Value>
bool AwaitGivenBack(CCadrel& link, const RadioSetting<Value>& setting,
    std::optional<OwedSetting<Value>>& owed, std::vector<Value> left, const Value& giveBack,
    const RadioWait& wait)
{
    const bool confirmed = wait([&] {
        Value held{};
        return setting.read(link, held) && setting.same(held, giveBack);
    });
    if (confirmed)
        owed.reset();
    else
        owed = OwedSetting<Value>{std::move(left), giveBack};
    return confirmed;
}

// Writes the value given back and waits for the radio to confirm it, as
// AwaitGivenBack.
template <class Value>
bool GiveBack(CCadrel& link, const RadioSetting<Value>& setting, std::optional<OwedSetting<Value>>& owed,
    std::vector<Value> left, const Value& giveBack, const RadioWait& wait)
{
    setting.write(link, giveBack);
    return AwaitGivenBack(link, setting, owed, std::move(left), giveBack, wait);
}

// Gives an owed setting back to a radio that is back: asks for it, and
// writes the value given back only when the radio holds one the panel left.
// It stays owed while the radio does not answer or confirm; a radio that
// holds anything else (what the operator set meanwhile, or the value given
// back) owes nothing.
template <class Value>
void GiveBackOwed(CCadrel& link, const RadioSetting<Value>& setting, std::optional<OwedSetting<Value>>& owed,
    const RadioWait& wait)
{
    if (!owed)
        return;
    Value held{};
    if (setting.ask(link) != 1 || !wait([&] { return setting.read(link, held); }))
        return;
    const OwedSetting<Value> was = *owed;
    const bool asLeft = std::any_of(
        was.left.begin(), was.left.end(), [&](const Value& left) { return setting.same(held, left); });
    if (!asLeft) {
        owed.reset();
        return;
    }
    // Asked again after the write: the answer is the radio's once it has
    // taken the write, also while automatic reporting is off.
    setting.write(link, was.giveBack);
    setting.ask(link);
    AwaitGivenBack(link, setting, owed, was.left, was.giveBack, wait);
}

// Writes an owed setting back unasked (the program is ending and asks the
// radio nothing more).
template <class Value>
void WriteOwedNow(CCadrel& link, const RadioSetting<Value>& setting, std::optional<OwedSetting<Value>>& owed)
{
    if (!owed)
        return;
    setting.write(link, owed->giveBack);
    owed.reset();
}
