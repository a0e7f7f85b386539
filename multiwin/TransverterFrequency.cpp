/*
 * Converts transverter frequencies between whole hertz and their text in the profile's "Setting"
 * section, with ParseHertz doing the reading for both profile entries and typed digits.
 */
#include "multiwin/TransverterFrequency.h"

#include "platform/Profile.h"

#include <QString>

namespace transverter {
namespace {

constexpr const char* kSection = "Setting";
constexpr int kDigits = 11;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int64_t ParseHertz(std::string_view text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos)
        return 0;
    std::int64_t value = 0;
    // A sign is not a digit, so "-5" ends the loop at once and reads as 0.
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        // Stops before the value could overflow.
        if (value > kMaxFrequency)
            return 0;
    }
    return value;
}

std::int64_t ReadHertz(const char* entry)
{
    return ParseHertz(platform::GetProfileString(kSection, entry, "0").toStdString());
}

bool WriteHertz(const char* entry, std::int64_t hertz)
{
    // 145500000 is stored as "00145500000".
    return platform::WriteProfileString(kSection, entry, QString::number(hertz).rightJustified(kDigits, '0'));
}

} // namespace transverter
