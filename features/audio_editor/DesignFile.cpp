/*
 * Turns a design into the text of a design file and back. Writing puts five values on fixed lines,
 * and reading goes by line number alone, so the order in DesignFileText and in Line must stay the
 * same. ReadDesignFileText starts from the current design, lets TakeLine replace one value at a
 * time, and has WithBandOrder bring the two frequencies into range and order at the end.
 */
#include "features/audio_editor/DesignFile.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sulvet {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kNoteHeading = "----- Note -----";
constexpr int kDecimals = 3;
constexpr int kLinesRead = 5;
constexpr double kHzPerKHz = 1000.0;

// kLinesRead must equal the number of enumerators, since the line counter is cast to this type.
enum Line { kTypeLine, kCutoffLine, kF1Line, kF2Line, kAttenuationLine };

// The whole number held inside the range; nothing when not finite.
std::optional<int> Clamped(double whole, int low, int high)
{
    // Converting NaN or infinity to int would be undefined, and clamp cannot hold NaN.
    if (!std::isfinite(whole))
        return std::nullopt;
    return static_cast<int>(std::clamp(whole, double(low), double(high)));
}

// A frequency in kHz as whole hertz: the nearest, because the file's three
// decimals are exact hertz that the binary value may fall just below
// (1.001 kHz is 1000.9999... Hz).
std::optional<int> HzOf(double kHz)
{
    return Clamped(std::round(kHz * kHzPerKHz), kMinFreqHz, kMaxFreqHz);
}

void TakeLine(Line line, double value, DesignParams& params)
{
    switch (line) {
    case kTypeLine: {
        // The range is one wider at each end than the valid types, so a wrong number stays wrong:
        // 9 becomes 5 and is ignored, where a clamp to 1 to 4 would turn it into Bef. 2.9 reads as
        // 2.
        const auto type = Clamped(std::trunc(value), 0, static_cast<int>(FilterType::Bef) + 1);
        if (type && *type >= static_cast<int>(FilterType::Lpf) && *type <= static_cast<int>(FilterType::Bef))
            params.type = static_cast<FilterType>(*type);
        return;
    }
    case kCutoffLine:
        return;
    case kF1Line:
        params.f1Hz = HzOf(value).value_or(params.f1Hz);
        return;
    case kF2Line:
        params.f2Hz = HzOf(value).value_or(params.f2Hz);
        return;
    case kAttenuationLine:
        params.attenuationDb
            = Clamped(std::trunc(value), kMinAttenuationDb, kMaxAttenuationDb).value_or(params.attenuationDb);
        return;
    }
}

std::string KHzText(int hz)
{
    return platform::FormatFixed(hz / kHzPerKHz, kDecimals);
}

} // namespace

std::string DesignFileText(const DesignParams& params)
{
    std::string text;
    text += std::to_string(static_cast<int>(params.type)) + kLineEnd;
    text += platform::FormatFixed(PrototypeCutoffKHz(params), kDecimals) + kLineEnd;
    text += KHzText(params.f1Hz) + kLineEnd;
    text += KHzText(params.f2Hz) + kLineEnd;
    text += platform::FormatFixed(params.attenuationDb, kDecimals) + kLineEnd;
    text += kLineEnd;
    text += std::string(kNoteHeading) + kLineEnd;
    text += kLineEnd;
    return text;
}

DesignParams ReadDesignFileText(std::string_view text, const DesignParams& current)
{
    DesignParams params = current;
    for (int line = 0; line < kLinesRead && !text.empty(); ++line) {
        const auto end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // A last line without a line feed is still taken; the text is then empty, which ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        TakeLine(static_cast<Line>(line), platform::ParseLeadingNumber(content), params);
    }
    return WithBandOrder(params);
}

DesignParams WithBandOrder(DesignParams params)
{
    // The range is applied for every type, so an unused F2 of 0 becomes 1.
    params.f1Hz = std::clamp(params.f1Hz, kMinFreqHz, kMaxFreqHz);
    params.f2Hz = std::clamp(params.f2Hz, kMinFreqHz, kMaxFreqHz);
    if (IsBandType(params.type) && params.f1Hz >= params.f2Hz) {
        // F1 2000 with F2 1000 becomes 2000 and 2001; F1 5999 has no room above it, so the pair
        // becomes 5998 and 5999.
        params.f2Hz = std::min(params.f1Hz + 1, kMaxFreqHz);
        params.f1Hz = params.f2Hz - 1;
    }
    return params;
}

} // namespace sulvet
