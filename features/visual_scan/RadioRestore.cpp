#include "features/visual_scan/RadioRestore.h"

#include "features/visual_scan/ScanEngine.h"
#include "link/Cadrel.h"
#include "link/RadioCodes.h"

#include <string>

namespace visual_scan {

namespace {

constexpr UINT kPowerOff = 0;

// Switched off, the radio takes nothing but the command that switches it on:
// a write now would be lost. The state last reported counts: the keep-alive's
// power query may be on the line.
bool RadioReportsOff()
{
    UINT power = 0;
    return LastKnownAnswers().RcvDataPS(&power) == 1 && power == kPowerOff;
}

} // namespace

int WriteVoiceMenu(CCadrel& link, int value)
{
    return link.ConnEX("W", kMenuVoice, 0, 0, 0, TextBytes(std::to_string(value)));
}

void RadioRestore::GiveBackVoiceMenu(int value)
{
    voiceMenu_ = value;
    WriteKept();
}

void RadioRestore::GiveBackFrequency(int vfo, std::int64_t hertz)
{
    frequency_ = Frequency{vfo, hertz};
    WriteKept();
}

void RadioRestore::WriteKept()
{
    CCadrel link;
    if (RadioReportsOff())
        return;
    if (frequency_ && SendFrequency(link, frequency_->vfo, frequency_->hertz) == 1)
        frequency_.reset();
    if (voiceMenu_ && WriteVoiceMenu(link, *voiceMenu_) == 1)
        voiceMenu_.reset();
}

RadioRestore& Restore()
{
    static RadioRestore restore;
    return restore;
}

} // namespace visual_scan
