#pragma once
// The tone tables the radio numbers its tones by: the 38 CTCSS (EIA) tone
// frequencies, the 1750 Hz tone burst that follows them in the TONE list,
// and the 104 DCS codes. A tone's number on the wire is its place in the
// list (1-based for tones, 0-based for DCS codes).
#include <array>
#include <string>

namespace tones {

constexpr int kCtcssCount = 38;
constexpr int kToneCount = kCtcssCount + 1; // with the tone burst
constexpr int kDcsCount = 104;

// Tone frequencies in tenths of a hertz.
constexpr std::array<int, kCtcssCount> kCtcssTenths = {670, 719, 744, 770, 797, 825, 854, 885, 915, 948, 974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622, 1679, 1738,
    1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
constexpr int kToneBurstTenths = 17500;
// The tone burst's number on the wire: the last entry of the TONE list.
constexpr int kToneBurstNumber = kToneCount;

// DCS codes as their three octal digits read as a decimal number (23 is 023).
constexpr std::array<int, kDcsCount> kDcsCodes
    = {23, 25, 26, 31, 32, 36, 43, 47, 51, 53, 54, 65, 71, 72, 73, 74, 114, 115, 116, 122, 125, 131, 132, 134,
        143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246, 251, 252,
        255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365, 371,
        411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526,
        532, 546, 565, 606, 612, 624, 627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

// The TONE list's entry at the 0-based index (the CTCSS tones, then the tone
// burst), as the lists show it: one decimal, right-aligned in nine
// characters and a blank ("     67.0 ", "   1750.0 "); empty outside the list.
std::string ToneText(int index);
// The CTCSS list's entry (the tones without the burst).
std::string CtcssText(int index);
// The DCS list's entry: four blanks and the three digits ("    023").
std::string DcsText(int index);

} // namespace tones
