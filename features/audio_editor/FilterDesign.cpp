/*
 * Computes the filter's coefficients and the text that carries them to the radio. DesignFilter
 * samples an ideal low-pass prototype, weights it with the Kaiser window, scales it to a gain of 1
 * at zero frequency and only then turns it into the wanted type. The filter is symmetric, so h[0]
 * to h[15] stand for all 31 taps; CoefficientText unfolds them and Amplitude sums them in pairs.
 */
#include "features/audio_editor/FilterDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sulvet {
namespace {

constexpr int kBesselTerms = 20;
constexpr double kQ15Scale = 32768.0;
constexpr int kQ15Min = -32768;
constexpr int kQ15Max = 32767;
// The window's half length as the design divides by it: x = 2i / 30.
constexpr double kWindowSpan = 2.0 * kHalfTaps;

double KHz(int hz)
{
    return hz / 1000.0;
}

// h[0] is the centre, where the weight is 1; at i = 15 x is 1 and the weight falls to 1 / i0Beta.
// A beta of 0 makes each weight 1.
void Window(Coefficients& h, double beta)
{
    const double i0Beta = BesselI0(beta);
    for (int i = 1; i <= kHalfTaps; ++i) {
        const double x = 2.0 * i / kWindowSpan;
        h[i] *= BesselI0(beta * std::sqrt(1.0 - x * x)) / i0Beta;
    }
}

double ZeroFrequencyGain(const Coefficients& h)
{
    double sum = h[0];
    for (int i = 1; i <= kHalfTaps; ++i)
        sum += 2.0 * h[i];
    return sum;
}

void Transform(Coefficients& h, const DesignParams& params, double fs)
{
    // The angle of the band's centre: 300 and 2700 Hz centre on 1.5 kHz, which gives pi / 4.
    const double omega0 = kPi * (KHz(params.f1Hz) + KHz(params.f2Hz)) / fs;
    switch (params.type) {
    case FilterType::Lpf:
        return;
    // The alternating sign shifts the response by 6 kHz, so for F1 1000 Hz the prototype's edge at
    // 5 kHz lands on 1 kHz.
    case FilterType::Hpf:
        for (int i = 0; i <= kHalfTaps; ++i)
            h[i] = std::cos(i * kPi) * h[i];
        return;
    case FilterType::Bpf:
        for (int i = 0; i <= kHalfTaps; ++i)
            h[i] = 2.0 * std::cos(i * omega0) * h[i];
        return;
    case FilterType::Bef:
        // One minus the band-pass: the 1 belongs to the centre tap alone.
        h[0] = 1.0 - 2.0 * h[0];
        for (int i = 1; i <= kHalfTaps; ++i)
            h[i] = -2.0 * std::cos(i * omega0) * h[i];
        return;
    }
}

} // namespace

bool IsBandType(FilterType type)
{
    return type == FilterType::Bpf || type == FilterType::Bef;
}

double BesselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < kBesselTerms; ++k) {
        term = 0.5 * term * x / k;
        sum += term * term;
    }
    return sum;
}

double KaiserBeta(double a)
{
    if (a >= 50)
        return 0.1102 * (a - 8.7);
    if (a >= 21)
        return 0.5842 * std::pow(a - 21, 0.4) + 0.07886 * (a - 21);
    return 0.0;
}

double PrototypeCutoffKHz(const DesignParams& params)
{
    switch (params.type) {
    case FilterType::Lpf:
        return KHz(params.f1Hz);
    case FilterType::Hpf:
        return kSampleRateKHz / 2 - KHz(params.f1Hz);
    case FilterType::Bpf:
    case FilterType::Bef:
        break;
    }
    return (KHz(params.f2Hz) - KHz(params.f1Hz)) / 2;
}

std::optional<Coefficients> DesignFilter(const DesignParams& params)
{
    const double fs = kSampleRateKHz;
    const double fc = PrototypeCutoffKHz(params);
    // True, for example, of a band type with F1 equal to F2, or of Hpf with F1 at 6000 Hz.
    if (!(fc > 0))
        return std::nullopt;
    Coefficients h{};
    h[0] = 2.0 * fc / fs;
    for (int i = 1; i <= kHalfTaps; ++i)
        h[i] = std::sin(kTwoPi * i * fc / fs) / (i * kPi);
    Window(h, KaiserBeta(params.attenuationDb));
    const double gain = ZeroFrequencyGain(h);
    if (gain == 0)
        return std::nullopt;
    // The scaling must come before Transform: Hpf has little gain left at zero frequency to divide
    // by, and Bef's subtraction needs a prototype gain of 1.
    for (double& value : h)
        value /= gain;
    Transform(h, params, fs);
    return h;
}

int ToQ15(double value)
{
    // 0.5 gives 16384; 1.0 would be 32768 and is held at 32767.
    const double tenfold = value * kQ15Scale * 10;
    const double rounded = std::trunc((value >= 0 ? tenfold + 5 : tenfold - 5) / 10);
    return static_cast<int>(std::clamp<double>(rounded, kQ15Min, kQ15Max));
}

std::string CoefficientText(const Coefficients& h)
{
    std::string text;
    text.reserve(kCoefficientChars);
    for (int p = 0; p < kWords; ++p) {
        // Falls from 15 to 0 at p = 15 and rises to 15 at p = 30; p = 31 gives 16, past the last
        // tap, hence the zero word.
        const int index = std::abs(p - kHalfTaps);
        const double value = index <= kHalfTaps ? h[index] : 0.0;
        char word[kWordDigits + 1];
        std::snprintf(word, sizeof word, "%04X", static_cast<unsigned>(ToQ15(value)) & 0xFFFFu);
        text += word;
    }
    return text;
}

double Amplitude(const Coefficients& h, double fKHz)
{
    double sum = h[0];
    for (int k = 1; k <= kHalfTaps; ++k)
        sum += 2.0 * h[k] * std::cos(kTwoPi / kSampleRateKHz * fKHz * k);
    return sum;
}

} // namespace sulvet
