#include "app/displays/FrequencyDigits.h"

#include "link/RadioCodes.h"

#include <algorithm>
#include <cstdio>

namespace {
// The digit index just above each separator that can show a dot.
constexpr int kDigitAboveSeparator[4] = {0, 3, 6, 9};
} // namespace

FrequencyDigits MakeFrequencyDigits(std::int64_t hertz)
{
    char text[16];
    std::snprintf(text, sizeof text, "%011lld",
        static_cast<long long>(std::clamp<std::int64_t>(hertz, 0, kMaxFrequency)));
    FrequencyDigits result;
    int firstSignificant = -1; // digit index of the most significant non-zero digit
    for (int position = 0; position < 11; ++position) {
        const int index = 10 - position;
        const char digit = text[position];
        if (firstSignificant < 0 && digit != '0')
            firstSignificant = index;
        result.digits[index] = firstSignificant < 0 ? " " : std::string(1, digit);
    }
    result.separators[0] = " ";
    for (int separator = 1; separator < 4; ++separator) {
        const bool below = firstSignificant >= 0 && firstSignificant < kDigitAboveSeparator[separator];
        result.separators[separator] = below ? " " : ".";
    }
    return result;
}
