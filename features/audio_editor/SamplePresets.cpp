/*
 * Holds the ready-made filters and turns them into words for the radio and into response pictures.
 * Each row stores the first 16 words of a symmetric filter; Expand rebuilds all 32, which
 * PresetText returns as text and ValuesOf turns into numbers for Magnitude. Find leads from family
 * and preset numbers, both counted from 1, to a row. RegisterPresetPictures goes through the whole
 * table instead, so that each id in it has a picture.
 */
#include "features/audio_editor/SamplePresets.h"

#include "features/audio_editor/FilterDesign.h"
#include "features/audio_editor/ResponsePlot.h"
#include "platform/Graphics.h"

#include <QPixmap>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string_view>

namespace sulvet {

// The position in this list is the family number less 1, so its order must follow kPresets.
const std::array<const char*, kFamilies> kFamilyNames = {
    "  High Boost",
    "  Bass Boost 1",
    "  Bass Boost 2",
    "  BEF",
    "  Etc. 1",
    "  Etc. 2",
    "  Flat",
};

namespace {

// How a preset's second half follows from its first 16 words: mirrored
// whole (a 32-tap filter) or around word 16 with a final zero word (31 taps).
enum class Form { Even, Odd };

// The picture id is stored in the row because the ids do not follow the table's order: the first
// row has 3104, the second 3101.
struct Preset {
    int picture;
    Form form;
    // Must be 64 hexadecimal digits, four to a word, because Expand and ValuesOf find words by
    // position.
    const char* firstWords; // words 1 to 16
};

// Family by family, presets 1 to 5.
const Preset kPresets[kFamilies * kPresetsPerFamily] = {
    {3104, Form::Even, "FFE60002008BFFC80075FFA0FD9B0132FE0E0280073EFB7706D8F28DE2593516"},
    {3101, Form::Even, "0000FFE50023FF24FFF1FFD5FEF50367FFF802AB04E7F7590304F14AE4AA39F4"},
    {3102, Form::Even, "FFD9FFE3005FFFBD00ED00FAFFBF032EFE43FF8300FFF3F0016FF264E8693F55"},
    {3103, Form::Even, "0010000F0078FFA900840015FE4B013CFC11FD7AFF9DF3A7028DF4F1EC2443BA"},
    {3100, Form::Even, "000300020041FF80FFFBFF93FD700036FAC7FC87FD4EF3AFFF38F579E95342ED"},
    {3079, Form::Even, "FFF1FFF5FFF00030003700B3015B015703B10227069003BD0823071405A913BC"},
    {3071, Form::Even, "FFFBFFE6FFB7FFA5FF44FF38FF65FF250172008105B1044D0A180A8C0A55190C"},
    {3072, Form::Even, "0025003700380052FFF1FF8EFEF5FD9CFEC9FD1D025C020409B80C7F0E5F1E53"},
    {3073, Form::Even, "FFD8FFDDFFEC0052008D00E800BBFEFFFEC9FB1CFEA5FDDC06EA0C7F117E237C"},
    {3074, Form::Even, "00230001FFBAFFA5FF97005C0173012D0172FC6AFD26F9D202810A8C1387287F"},
    {3075, Form::Even, "001C003B006500C00105018A024402570449030A068A041307BC065506000F0E"},
    {3076, Form::Even, "000000050011004D007500E8019C01BB03CB02BD067D044E083F071906F4101B"},
    {3077, Form::Even, "FFEFFFDFFFCAFFDAFFD5001D00B800D7030A0242066A04BA0931088608C0121B"},
    {3078, Form::Even, "FFF7FFE0FFB5FF9BFF57FF58FFAEFFA101D4014A05F104F40A3D0A5E0B3B14F0"},
    {3070, Form::Even, "000C0007FFE7FFC1FF50FEFDFEE3FE640045FFB004A8045D0A9E0BCB0D8917BF"},
    {3084, Form::Odd, "FDF9FF1903C9FFD1032AFCC0F8F9FCBFF7B0073B086F06E0130EEBDA0D9F536C"},
    {3081, Form::Even, "0366F971FD70FBEBF8C401FBFC49056E084F03170F60FDD00640FEA4E8143EF1"},
    {3082, Form::Even, "00F7FD8CFFFCFBF6FD5A057103680712FBFAF480FEB1F9D31178086CF0E64014"},
    {3083, Form::Even, "FFF1FB55FE8AFC14FC6600EDFDD606F9060706200E1CFD7A0868FB13E90C3F6A"},
    {3080, Form::Even, "0355F997005D0078FEFF01B3F814FBEAFAC3FD6D0E4C056B11D20334E9E73644"},
    {3094, Form::Even, "0131000402A0039002D40126FE3BFAEBF7DFF5F5F6A1F9A9FED405060A310D69"},
    {3086, Form::Even, "0016001800270000001200CD01530277010FFD6CF9C3F40CF7E7FD2203CF1CEC"},
    {3087, Form::Even, "FFE0FFEA000D0090007E010EFFBC0185007F01A7FCA6F7EFF189FA21F37C2DBC"},
    {3088, Form::Even, "0000FFE5FFCBFFB9006C019D00FF007E001401C8029EF801F139F0BBFE9326AE"},
    {3089, Form::Even, "0008002F003A0079FFABFFE0FDD8FFF1FDD7FEF7F9A7F7E2F3ACFFBFF6A1354A"},
    {3090, Form::Even, "0072010E0177015E0073FE9DFC0FF95CF756F6D4F869FC22016F07370C1E0EEE"},
    {3091, Form::Even, "FFF60068017502C003AE037D01A1FE29F9E9F65EF51DF72CFC6F03870A3C0E4C"},
    {3092, Form::Even, "FF66FF06FFFE00B5FF99FCB0FAADFBE8FF24FF83F9DAF1D4F0B8FCE8121222A7"},
    {3093, Form::Odd, "02F3FF42FF6200F0038D051903D300DF000C04310B3D0E650767F6D3E5495757"},
    {3085, Form::Odd, "FFE1000DFFA8FF65008B0158FFBC005E05F806DA007904E8153D0DBFE3044800"},
    {3099, Form::Even, "000D000AFFC1007AFF3700CBFF7FFF6B020BFBFC053DFA9502AC03C1ED2B4E60"},
    {3096, Form::Even, "000BFFDEFFBD003DFEF800ABFEBDFF6B00FDFB8C0499F92702A001CAECE24D0A"},
    {3097, Form::Even, "FFACFFC9FFEFFF0DFFFDFF08FDEE00D2FBC5FEE70082F6470658F812F1BF4850"},
    {3098, Form::Even, "FFFAFFCBFF5DFFF3FF1CFE0B000BFD28FBC50104F935F94D0573EF86F7B142A0"},
    {3095, Form::Even, "00460023FFACFFEF006EFED1FD68FF92FEB4F823F98000F1F6ECE8EF03C934F2"},
};

constexpr int kHalfWords = kWords / 2;
// Fits inside the sample buttons, which are 221 by 137.
constexpr QSize kPictureSize(216, 129);
constexpr double kQ15Scale = 32768.0;

const Preset* Find(int family, int preset)
{
    if (family < 1 || family > kFamilies || preset < 1 || preset > kPresetsPerFamily)
        return nullptr;
    // Family 4, preset 1 gives row 15, counted from 0, the one with picture 3084.
    return &kPresets[(family - 1) * kPresetsPerFamily + (preset - 1)];
}

// The result points into text, which must outlive it; index counts from 0.
std::string_view Word(std::string_view text, int index)
{
    return text.substr(static_cast<std::size_t>(index * kWordDigits), kWordDigits);
}

std::string Expand(const Preset& preset)
{
    const std::string_view first(preset.firstWords);
    std::string text(first);
    // Even repeats word 16 and gives 16 + 16 words. Odd starts at word 15, since word 16 is the
    // centre tap, and gives 16 + 15; the zero word added below makes 32.
    const int mirrorFrom = preset.form == Form::Even ? kHalfWords - 1 : kHalfWords - 2;
    for (int i = mirrorFrom; i >= 0; --i)
        text += Word(first, i);
    if (preset.form == Form::Odd)
        text += "0000";
    return text;
}

double WordValue(std::string_view word)
{
    // stoul reads the digits as unsigned; the cast to int16_t brings the sign back. FFE6 is 65510,
    // becomes -26 and then about -0.0008.
    const auto bits = static_cast<std::uint16_t>(std::stoul(std::string(word), nullptr, 16));
    return static_cast<std::int16_t>(bits) / kQ15Scale;
}

using WordValues = std::array<double, kWords>;

// The text must hold all 128 digits; with fewer, substr or stoul throws.
WordValues ValuesOf(const std::string& text)
{
    WordValues values{};
    for (int n = 0; n < kWords; ++n)
        values[n] = WordValue(Word(text, n));
    return values;
}

// Sums all 32 taps as complex numbers instead of using Amplitude, because an Even filter has its
// centre between two taps and does not fit Amplitude's form around h[0].
double Magnitude(const WordValues& values, double fKHz)
{
    const double omega = kTwoPi * fKHz / kSampleRateKHz;
    std::complex<double> sum;
    for (int n = 0; n < kWords; ++n)
        sum += values[n] * std::polar(1.0, -omega * n);
    return std::abs(sum);
}

} // namespace

std::optional<std::string> PresetText(int family, int preset)
{
    const Preset* found = Find(family, preset);
    if (!found)
        return std::nullopt;
    return Expand(*found);
}

int PresetPicture(int family, int preset)
{
    const Preset* found = Find(family, preset);
    // 0 means no picture; the samples window then clears the button's icon.
    return found ? found->picture : 0;
}

double TextMagnitude(const std::string& text, double fKHz)
{
    return Magnitude(ValuesOf(text), fKHz);
}

void RegisterPresetPictures()
{
    for (const Preset& preset : kPresets) {
        const WordValues values = ValuesOf(Expand(preset));
        // The drawing function keeps its own copy of values, since the loop's variable is gone
        // once the next row starts; the inner function refers to that copy while DrawResponse
        // runs.
        platform::RegisterPicture(preset.picture, [values] {
            return QPixmap::fromImage(
                DrawResponse(kPictureSize, [&values](double f) { return Magnitude(values, f); }));
        });
    }
}

} // namespace sulvet
