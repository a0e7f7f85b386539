/*
 * Converts between doubles and text with to_chars and from_chars, which ignore the locale. Both
 * parsers skip leading blanks and share ReadNumber; they differ in what they accept after the
 * number and in how they report failure.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <system_error>

namespace platform {
namespace {

std::string_view SkipBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// from_chars takes no leading '+', which atof does.
std::from_chars_result ReadNumber(std::string_view text, double& value)
{
    // The '-' test keeps "+-5" from being read as -5: it goes to from_chars with its plus and is
    // rejected.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        auto result = std::from_chars(text.data() + 1, text.data() + text.size(), value);
        // Nothing was read after the plus, as in "+abc"; the pointer moves back to the start
        // because callers take that as no number.
        if (result.ptr == text.data() + 1)
            result.ptr = text.data();
        return result;
    }
    return std::from_chars(text.data(), text.data() + text.size(), value);
}

} // namespace

std::string FormatFixed(double value, int decimals)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // Text longer than the buffer gives an empty string: 1e70 with one decimal would need 73
    // characters.
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = SkipBlanks(text);
    double value = 0;
    const auto result = ReadNumber(text, value);
    if (result.ec != std::errc() || result.ptr == text.data() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

double ParseLeadingNumber(std::string_view text)
{
    text = SkipBlanks(text);
    double value = 0;
    const auto result = ReadNumber(text, value);
    return result.ec == std::errc() && result.ptr != text.data() ? value : 0.0;
}

} // namespace platform
