// Feeds arbitrary bytes to the design file's reader as the file's text and
// checks what loading promises: the design read is inside its ranges, gives
// coefficients that fit the words, and writes and reads back unchanged.
//
// First byte: the current design the file is loaded over (its type); the
// rest is the file's text.
#include "features/audio_editor/DesignFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using sulvet::DesignParams;
using sulvet::FilterType;

const DesignParams kCurrent[] = {
    {FilterType::Lpf, 300, 3000, 20},
    {FilterType::Hpf, 5999, 1, 99},
    {FilterType::Bpf, 2000, 4000, 50},
    {FilterType::Bef, 5998, 5999, 1},
};

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool InRange(const DesignParams& p)
{
    const bool freqs = p.f1Hz >= sulvet::kMinFreqHz && p.f1Hz <= sulvet::kMaxFreqHz
        && p.f2Hz >= sulvet::kMinFreqHz && p.f2Hz <= sulvet::kMaxFreqHz;
    const bool attenuation
        = p.attenuationDb >= sulvet::kMinAttenuationDb && p.attenuationDb <= sulvet::kMaxAttenuationDb;
    const bool order = !sulvet::IsBandType(p.type) || p.f1Hz < p.f2Hz;
    const int type = static_cast<int>(p.type);
    return freqs && attenuation && order && type >= 1 && type <= 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DesignParams& current = kCurrent[data[0] % std::size(kCurrent)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const DesignParams read = sulvet::ReadDesignFileText(text, current);
    if (!InRange(read))
        Fail("a loaded design is outside its ranges");
    const auto h = sulvet::DesignFilter(read);
    if (!h)
        Fail("a loaded design gives no coefficients");
    for (const double value : *h) {
        if (!std::isfinite(value))
            Fail("a loaded design gives a coefficient that is not finite");
    }
    if (sulvet::CoefficientText(*h).size() != sulvet::kCoefficientChars)
        Fail("the coefficient text has the wrong length");
    if (!(sulvet::ReadDesignFileText(sulvet::DesignFileText(read), kCurrent[0]) == read))
        Fail("a saved design does not load back");
    return 0;
}
