#pragma once
// How a frequency becomes the eleven digits and the separators of a panel
// frequency display.
#include <array>
#include <cstdint>
#include <string>

struct FrequencyDigits {
    // digits[0] is the 1 Hz digit, digits[10] the 10 GHz digit; leading
    // zeros are blanks.
    std::array<std::string, 11> digits;
    // Separators: [0] right of the 1 Hz digit (always blank), [1] between
    // the 100 Hz and 1 kHz digits, [2] between 100 kHz and 1 MHz, [3] between
    // 100 MHz and 1 GHz. Each is "." unless the first non-zero digit lies
    // below it; with all digits zero all three stay ".".
    std::array<std::string, 4> separators;
};

// The digits for a frequency of 0 to 99,999,999,999 Hz (clamped to that
// range).
FrequencyDigits MakeFrequencyDigits(std::int64_t hertz);
