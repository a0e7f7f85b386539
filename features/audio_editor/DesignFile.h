#pragma once
// The design file (".udd"): the filter type, the prototype cut-off, F1, F2
// (kHz) and the attenuation (dB), one per line, then a note heading. Lines
// end in CR LF and numbers use '.' whatever the user's locale, so files move
// between systems and files of earlier versions of the program load.
#include "features/audio_editor/FilterDesign.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sulvet {

// A design file is a few hundred bytes; a larger one is refused unread, so
// that a file named by mistake is never read whole.
constexpr std::size_t kMaxDesignFileBytes = 65536;

constexpr int kMinFreqHz = 1;
constexpr int kMaxFreqHz = 5999;
constexpr int kMinAttenuationDb = 1;
constexpr int kMaxAttenuationDb = 99;

// The file's text for the design.
std::string DesignFileText(const DesignParams& params);

// The design a file's text gives, starting from the current one. Only the
// first five lines count (the second, the stored prototype cut-off, is
// ignored); each is read like atof, so a line that is not a number reads as
// 0. A type line outside 1 to 4, a value that is not finite or a line that
// is missing keeps the current value. Frequencies are taken to the nearest
// hertz and held inside 1 to 5999 Hz, the attenuation (truncated) inside 1
// to 99 dB; for the band types F1 is kept below F2. The result always gives
// a design.
DesignParams ReadDesignFileText(std::string_view text, const DesignParams& current);

// For the band types F1 below F2, both inside the frequency range; the
// other types unchanged.
DesignParams WithBandOrder(DesignParams params);

} // namespace sulvet
