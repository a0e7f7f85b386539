/*
 * Picks the link call for the chosen equalizer and reports success only when that call returns 1;
 * the words go as NUL-terminated text.
 */
#include "features/audio_editor/EqualizerWrite.h"

namespace sulvet {

const char* const kEqualizerNotWrittenText
    = "The radio is off or not connected: the filter was not written.\n"
      "Write again once the radio is back.";

bool WriteEqualizer(CCadrel& link, bool transmit, const std::string& words)
{
    const BYTE* data = reinterpret_cast<const BYTE*>(words.c_str());
    return (transmit ? link.ConnUT(data) : link.ConnUR(data)) == 1;
}

} // namespace sulvet
