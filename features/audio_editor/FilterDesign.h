#pragma once
// The user audio filter design: a 31-tap linear-phase FIR filter designed
// with the Kaiser window for a 12 kHz sampling rate, and the text of 32
// four-digit hexadecimal words (signed 16-bit fractions) that the radio's
// UR and UT commands take. Pure functions, no window.
//
// The formulas, the value of pi, the fixed 20-term Bessel series and the
// rounding are kept exactly as the radio's software has always computed
// them, because the words sent depend on every one of them.
#include <array>
#include <optional>
#include <string>

namespace sulvet {

enum class FilterType { Lpf = 1, Hpf = 2, Bpf = 3, Bef = 4 };

constexpr int kHalfTaps = 15; // 31 taps: h(0) and h(1) to h(15) on each side
constexpr int kWords = 32; // words sent: h(15) .. h(0) .. h(15), then 0
constexpr int kWordDigits = 4;
constexpr int kCoefficientChars = kWords * kWordDigits;
constexpr double kSampleRateKHz = 12.0;
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// The user's choices, frequencies in whole hertz so that F1 and F2 can be
// compared exactly (for the band types F1 is always below F2).
struct DesignParams {
    FilterType type = FilterType::Lpf;
    int f1Hz = 300;
    int f2Hz = 0;
    int attenuationDb = 20;

    bool operator==(const DesignParams&) const = default;
};

// h(0) to h(15) of the symmetric filter.
using Coefficients = std::array<double, kHalfTaps + 1>;

bool IsBandType(FilterType type);
// The modified Bessel function of the first kind, order 0, as a fixed series.
double BesselI0(double x);
// The Kaiser window's shape parameter for a stop-band attenuation in dB.
double KaiserBeta(double attenuationDb);
// The cut-off of the low-pass prototype in kHz.
double PrototypeCutoffKHz(const DesignParams& params);
// The design; nothing when the prototype cut-off is not above 0 (it would
// divide by a zero gain).
std::optional<Coefficients> DesignFilter(const DesignParams& params);

// The coefficient as a signed 16-bit fraction, rounded half away from zero
// and held inside the word (a value that does not fit keeps its sign).
int ToQ15(double value);
// The 128 upper-case hexadecimal digits sent to the radio.
std::string CoefficientText(const Coefficients& h);

// The zero-phase amplitude of the design at a frequency in kHz.
double Amplitude(const Coefficients& h, double fKHz);

} // namespace sulvet
