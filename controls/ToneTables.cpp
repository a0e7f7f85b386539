/*
 * Formats the table entries as fixed-width list texts; an index outside a list gives an empty
 * string.
 */
#include "controls/ToneTables.h"

#include <cstdio>

namespace tones {
namespace {

// Tenths as "%9.1f " without the locale's decimal sign.
std::string TenthsText(int tenths)
{
    // Integer division splits 885 into 88 and 5; with padding, point and blank that makes ten
    // characters, which fit the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%7d.%d ", tenths / 10, tenths % 10);
    return text;
}

} // namespace

std::string ToneText(int index)
{
    // Index 38 is one past the CTCSS table and stands for the burst.
    if (index == kCtcssCount)
        return TenthsText(kToneBurstTenths);
    return CtcssText(index);
}

std::string CtcssText(int index)
{
    if (index < 0 || index >= kCtcssCount)
        return std::string();
    return TenthsText(kCtcssTenths[static_cast<std::size_t>(index)]);
}

std::string DcsText(int index)
{
    if (index < 0 || index >= kDcsCount)
        return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "    %03d", kDcsCodes[static_cast<std::size_t>(index)]);
    return text;
}

} // namespace tones
