#pragma once
// The audio filter samples window's ids.

constexpr int IDD_AUDIO_SAMPLES = 3033;
constexpr int kAudioSamplesHelpContext = 39005;

constexpr int IDC_EQG_SAMPLE1 = 3070; // the five picture buttons: 3070 to 3074
constexpr int kEqgSampleButtons = 5;
constexpr int IDC_EQG_TYPE_FRAME = 3064; // "&Type"
constexpr int IDC_EQG_FAMILY = 3075; // the families' list
constexpr int IDC_EQG_SET_FRAME = 3032; // "&Set"
constexpr int IDC_EQG_RX = 3066;
constexpr int IDC_EQG_TX = 3031;

// Pictures of the presets.
constexpr int IDB_EQG_FIRST_PICTURE = 3070;
constexpr int IDB_EQG_LAST_PICTURE = 3104;
