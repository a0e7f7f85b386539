#pragma once
// The one way a setting the program changes on the radio for a while is
// given back, for every window that changes one: a table entry per setting
// says how it is asked for, read from the answer store, written and
// compared, and the functions below give it back by that entry.
//
// A temporary change is owed until the radio has reported holding the value
// given back while it was known to be on: a restoring write that may have
// gone to a radio already off, or that the radio has not confirmed, stays
// owed. When the radio is back, an owed value is written only when the radio
// still holds one of the values the program may have left there; a value
// the operator set meanwhile stays. The waits for the radio follow its pace.
#include "link/Cadrel.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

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

// A setting owed to the radio: the values the program may have left there
// and the one to give back.
template <class Value> struct OwedSetting {
    std::vector<Value> left;
    Value giveBack;
};

// A wait for the radio tied to it: true when the condition came true before
// the radio went away or the wait ran out.
using RadioWait = std::function<bool(const std::function<bool()>& arrived)>;

// How the radio confirms a value given back.
enum class Confirmation {
    // By reporting the change itself (automatic reporting): the store then
    // holds the value the program changed until the radio has taken the
    // write.
    Reported,
    // By its answer to a query sent after the write: the answer is the
    // radio's once it has taken the write, also while automatic reporting
    // is off or the store still holds the value from before the change.
    Asked,
};

// Polls as platform::PollUntil until the answer has arrived or `gone` says
// the radio has gone; true when it arrived.
bool PollWhileRadioThere(const std::function<bool()>& gone, const std::function<bool()>& arrived,
    const platform::PollOptions& options);

// The bound of a wait for the radio, at its pace: reads 100 ms apart for at
// least `shortestMs`; from a slower radio, for twice the time it took to
// answer its last query (CCadrel::AnswerDelayMs) and half a second more; at
// most ten seconds.
constexpr unsigned kShortestRadioWaitMs = 1000;
platform::PollOptions RadioPacedPoll(
    unsigned answerDelayMs, unsigned shortestMs = kShortestRadioWaitMs, bool pump = false);

// A wait at the radio's pace (RadioPacedPoll) that ends, unanswered, as soon
// as `gone` says the radio has gone.
RadioWait RadioPacedWait(CCadrel& link, std::function<bool()> gone, unsigned shortestMs, bool pump);

// Waits for the radio to report holding the value given back. Unconfirmed,
// the setting is owed with the values the program may have left;
// confirmed, nothing of it is owed any more. True when confirmed.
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
// AwaitGivenBack. A write or query the link refused leaves it owed without
// a wait: the radio cannot confirm what it never got.
template <class Value>
bool GiveBack(CCadrel& link, const RadioSetting<Value>& setting, std::optional<OwedSetting<Value>>& owed,
    std::vector<Value> left, const Value& giveBack, const RadioWait& wait,
    Confirmation confirmation = Confirmation::Reported)
{
    if (setting.write(link, giveBack) != 1
        || (confirmation == Confirmation::Asked && setting.ask(link) != 1)) {
        owed = OwedSetting<Value>{std::move(left), giveBack};
        return false;
    }
    return AwaitGivenBack(link, setting, owed, std::move(left), giveBack, wait);
}

// Gives an owed setting back to a radio that is back: asks for it, and
// writes the value given back only when the radio holds one the program
// left. It stays owed while the radio does not answer or confirm; a radio
// that holds anything else (what the operator set meanwhile, or the value
// given back) owes nothing.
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
    GiveBack(link, setting, owed, was.left, was.giveBack, wait, Confirmation::Asked);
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
