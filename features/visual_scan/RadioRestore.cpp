#include "features/visual_scan/RadioRestore.h"

#include "features/visual_scan/ScanEngine.h"
#include "link/Cadrel.h"
#include "link/RadioCodes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace visual_scan {

namespace {

template <class Value> bool Same(const Value& a, const Value& b)
{
    return a == b;
}

// The scanned VFO's frequency (FA, FB or FC, by the VFO as the link's
// receiver).
template <int kVfo>
const RadioSetting<std::int64_t> kFrequencySetting = {
    .ask = [](CCadrel& link) { return (link.*FrequencyCommandOf(kVfo))("R", TextBytes("")); },
    .read =
        [](CCadrel& link, std::int64_t& hertz) {
            BYTE text[12] = {};
            if ((link.*FrequencyAnswerOf(kVfo))(text) != 1)
                return false;
            hertz = ParseFrequency(text);
            return true;
        },
    .write = [](CCadrel& link, const std::int64_t& hertz) { return SendFrequency(link, kVfo, hertz); },
    .same = Same<std::int64_t>,
};

const RadioSetting<std::int64_t>& FrequencySetting(int vfo)
{
    return vfo == kVfoA ? kFrequencySetting<kVfoA>
        : vfo == kVfoB  ? kFrequencySetting<kVfoB>
                        : kFrequencySetting<static_cast<int>(kSubReceiver)>;
}

// Menu item 15, the voice.
const RadioSetting<int> kVoiceMenuSetting = {
    .ask = AskForVoiceMenu,
    .read =
        [](CCadrel& link, int& value) {
            const std::optional<int> stored = StoredVoiceMenu(link);
            value = stored.value_or(0);
            return stored.has_value();
        },
    .write = [](CCadrel& link, const int& value) { return WriteVoiceMenu(link, value); },
    .same = Same<int>,
};

// A wait for the radio at its pace, three seconds at least, that ends when
// the radio reports itself off.
RadioWait RestoreWait(CCadrel& link)
{
    return RadioPacedWait(
        link, [] { return RadioSaidOff(); }, kAnswerWaitMs, false);
}

} // namespace

std::optional<int> MenuValue(const char* text)
{
    int value = 0;
    if (!text || std::from_chars(text, text + std::strlen(text), value).ec != std::errc())
        return std::nullopt;
    return value;
}

int WriteVoiceMenu(CCadrel& link, int value)
{
    return link.ConnEX("W", kMenuVoice, 0, 0, 0, TextBytes(std::to_string(value)));
}

int AskForVoiceMenu(CCadrel& link)
{
    return link.ConnEX("R", kMenuVoice, 0, 0, 0, TextBytes(""));
}

std::optional<int> StoredVoiceMenu(CCadrel& link)
{
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE text[20] = {};
    if (link.RcvDataEX(&menu, &sub, &p3, &p4, text) != 1 || menu != kMenuVoice || sub != 0 || p3 != 0
        || p4 != 0)
        return std::nullopt;
    return MenuValue(reinterpret_cast<const char*>(text));
}

std::vector<std::int64_t> SweepPath::Frequencies() const
{
    std::vector<std::int64_t> frequencies = {from, to};
    if (step > 0)
        for (std::int64_t hertz = low; hertz <= std::min(to, high); hertz += step)
            frequencies.push_back(hertz);
    return frequencies;
}

// Asked after the write: the store may still hold the value from before
// the change, and a menu item may be reported by no one.
void RadioRestore::GiveBackVoiceMenu(int value)
{
    CCadrel link;
    GiveBack(link, kVoiceMenuSetting, voiceMenu_, {kVoiceOff}, value, RestoreWait(link), Confirmation::Asked);
}

void RadioRestore::GiveBackFrequency(int vfo, std::int64_t centre, const SweepPath& left)
{
    CCadrel link;
    frequencyVfo_ = vfo;
    GiveBack(link, FrequencySetting(vfo), frequency_, left.Frequencies(), centre, RestoreWait(link),
        Confirmation::Asked);
}

void RadioRestore::KeepFrequency(int vfo, std::int64_t centre, const SweepPath& left)
{
    frequencyVfo_ = vfo;
    frequency_ = OwedSetting<std::int64_t>{left.Frequencies(), centre};
}

void RadioRestore::WriteKept()
{
    // A radio that has said it is off is asked nothing.
    if ((!frequency_ && !voiceMenu_) || RadioSaidOff())
        return;
    CCadrel link;
    const RadioWait wait = RestoreWait(link);
    GiveBackOwed(link, FrequencySetting(frequencyVfo_), frequency_, wait);
    GiveBackOwedVoiceMenu(link, wait);
}

// The stored EX answer is asked for again afterwards, so that it is the
// same item's for the other windows.
void RadioRestore::GiveBackOwedVoiceMenu(CCadrel& link, const RadioWait& wait)
{
    if (!voiceMenu_)
        return;
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE shown[20] = {};
    const bool showing = link.RcvDataEX(&menu, &sub, &p3, &p4, shown) == 1;
    GiveBackOwed(link, kVoiceMenuSetting, voiceMenu_, wait);
    if (showing)
        link.ConnEX("R", menu, sub, p3, p4, TextBytes(""));
}

RadioRestore& Restore()
{
    static RadioRestore restore;
    return restore;
}

} // namespace visual_scan
