#include "features/visual_scan/RadioRestore.h"

#include "features/visual_scan/ScanEngine.h"
#include "link/Cadrel.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "platform/Dialog.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace visual_scan {

namespace {

// The wait for the radio's answer to one query (kAnswerWaitMs); it ends as
// soon as the answer is stored.
constexpr unsigned kAnswerPollPauseMs = 100;
constexpr platform::PollOptions kAnswerPoll
    = {.tries = static_cast<int>(kAnswerWaitMs / kAnswerPollPauseMs), .pauseMs = kAnswerPollPauseMs};

// Asks for the VFO's frequency and waits for the answer.
Asked<std::int64_t> AskFrequency(CCadrel& link, int vfo)
{
    Asked<std::int64_t> asked;
    asked.sent = (link.*FrequencyCommandOf(vfo))("R", TextBytes("")) == 1;
    BYTE text[12] = {};
    if (asked.sent
        && platform::PollUntil([&] { return (link.*FrequencyAnswerOf(vfo))(text) == 1; }, kAnswerPoll))
        asked.answer = ParseFrequency(text);
    return asked;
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

Asked<int> AskVoiceMenu(CCadrel& link)
{
    Asked<int> asked;
    // Without the query on the line the stored answer is no read of now.
    asked.sent = AskForVoiceMenu(link) == 1;
    if (!asked.sent)
        return asked;
    platform::PollUntil(
        [&] {
            asked.answer = StoredVoiceMenu(link);
            return asked.answer.has_value();
        },
        kAnswerPoll);
    return asked;
}

void RadioRestore::GiveBackVoiceMenu(int value)
{
    CCadrel link;
    if (RadioReportsOff(link) || WriteVoiceMenu(link, value) != 1)
        voiceMenu_ = value;
}

bool SweepPath::Holds(std::int64_t hertz) const
{
    if (hertz == from || hertz == to)
        return true;
    return step > 0 && hertz >= low && hertz <= std::min(to, high) && (hertz - low) % step == 0;
}

void RadioRestore::GiveBackFrequency(int vfo, std::int64_t centre, const SweepPath& left)
{
    CCadrel link;
    if (RadioReportsOff(link) || SendFrequency(link, vfo, centre) != 1)
        KeepFrequency(vfo, centre, left);
}

void RadioRestore::KeepFrequency(int vfo, std::int64_t centre, const SweepPath& left)
{
    frequency_ = Frequency{vfo, centre, left};
}

// Whether the radio is as the window left it, as far as what is kept goes;
// a radio that does not answer may have changed. Empty when the link
// refused a query. The stored EX answer is asked for again afterwards, so
// that it is the same item's for the other windows.
std::optional<bool> RadioRestore::RadioAsLeft(CCadrel& link) const
{
    if (frequency_) {
        const Asked<std::int64_t> hertz = AskFrequency(link, frequency_->vfo);
        if (!hertz.sent)
            return std::nullopt;
        if (!hertz.answer || !frequency_->left.Holds(*hertz.answer))
            return false;
    }
    if (!voiceMenu_)
        return true;
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE shown[20] = {};
    const bool showing = link.RcvDataEX(&menu, &sub, &p3, &p4, shown) == 1;
    const Asked<int> voice = AskVoiceMenu(link);
    if (showing)
        link.ConnEX("R", menu, sub, p3, p4, TextBytes(""));
    if (!voice.sent)
        return std::nullopt;
    return voice.answer == kVoiceOff;
}

void RadioRestore::WriteKept()
{
    if (!frequency_ && !voiceMenu_)
        return;
    CCadrel link;
    if (RadioReportsOff(link))
        return;
    const std::optional<bool> asLeft = RadioAsLeft(link);
    if (!asLeft)
        return;
    if (*asLeft && frequency_ && SendFrequency(link, frequency_->vfo, frequency_->centre) != 1)
        return;
    frequency_.reset();
    if (*asLeft && voiceMenu_ && WriteVoiceMenu(link, *voiceMenu_) != 1)
        return;
    voiceMenu_.reset();
}

RadioRestore& Restore()
{
    static RadioRestore restore;
    return restore;
}

} // namespace visual_scan
