#pragma once
// Writing 32 filter words to one of the radio's two equalizers, shared by the
// design and samples windows.
#include "link/Cadrel.h"

#include <string>

namespace sulvet {

// What a window says when the radio did not take the words.
extern const char* const kEqualizerNotWrittenText;

// Sends the words (UT for the transmit equalizer, else UR). False when the
// link refused them: the radio has said it is off, or the link is closed.
bool WriteEqualizer(CCadrel& link, bool transmit, const std::string& words);

} // namespace sulvet
