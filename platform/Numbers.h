#pragma once
// Numbers in texts and files, always with '.' as the decimal point, whatever
// the user's locale says (Qt sets the C library's locale from the
// environment, so printf and strtod would follow a decimal comma).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value with exactly `decimals` digits after the point ("67.0").
std::string FormatFixed(double value, int decimals);

// The whole text as a number; nothing for an empty text, trailing
// characters or an out-of-range value. Leading blanks are skipped.
std::optional<double> ParseNumber(std::string_view text);

// The number at the start of the text, as atof reads it ("6.25kHz" gives
// 6.25); 0 when the text does not start with one.
double ParseLeadingNumber(std::string_view text);

} // namespace platform
