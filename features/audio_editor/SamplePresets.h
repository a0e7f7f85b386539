#pragma once
// The ready-made user audio filters: seven families of five presets, each a
// fixed coefficient text of 32 words, and the pictures of their responses.
#include <array>
#include <optional>
#include <string>

namespace sulvet {

constexpr int kFamilies = 7;
constexpr int kPresetsPerFamily = 5;

// The families' list texts, in family order.
extern const std::array<const char*, kFamilies> kFamilyNames;

// The 128-digit text of a preset (family 1 to 7, preset 1 to 5); nothing
// outside those.
std::optional<std::string> PresetText(int family, int preset);

// The picture resource of a preset (family 1 to 7, preset 1 to 5); 0
// outside those.
int PresetPicture(int family, int preset);

// Registers the 35 pictures, each drawn from its preset's own words.
void RegisterPresetPictures();

// The magnitude response of a 32-word text at a frequency in kHz.
double TextMagnitude(const std::string& text, double fKHz);

} // namespace sulvet
