/*
 * Fixes the numbers that tell the design window's controls, menu commands, window and help page
 * apart; it holds constants and no code.
 */
#pragma once
// The audio filter design window's ids: its controls and its menu commands.

constexpr int IDD_AUDIO_DESIGN = 3000;
constexpr int kAudioDesignHelpContext = 39004;

// Equal to the window's own id, so the number alone does not say which of the two is meant.
constexpr int IDC_EQS_TYPE_FRAME = 3000; // "Type"
// The four type buttons run in FilterType's order, so IDC_EQS_LPF + type - 1 gives 3003 for Bpf
// (3).
constexpr int IDC_EQS_LPF = 3001;
constexpr int IDC_EQS_HPF = 3002;
constexpr int IDC_EQS_BPF = 3003;
constexpr int IDC_EQS_BEF = 3004;
constexpr int IDC_EQS_CUTOFF_LABEL = 3005; // "Cutoff Freq."
constexpr int IDC_EQS_ATT_LABEL = 3006; // "Attenuation"
constexpr int IDC_EQS_F1_BAR = 3009;
constexpr int IDC_EQS_F1_VALUE = 3010;
constexpr int IDC_EQS_F2_BAR = 3011;
constexpr int IDC_EQS_F2_VALUE = 3012;
constexpr int IDC_EQS_ATT_BAR = 3013;
constexpr int IDC_EQS_ATT_VALUE = 3014;
constexpr int IDC_EQS_PARAMS_FRAME = 3015; // "Filter &Params"
constexpr int IDC_EQS_GRAPH = 3017;
constexpr int IDC_EQS_SET_FRAME = 3022; // "Set"
constexpr int IDC_EQS_RX = 3023;
constexpr int IDC_EQS_TX = 3024;
// Kept clear of Win32's IDOK (1) and IDCANCEL (2).
constexpr int IDC_EQS_WRITE = 3; // "&Write"

// Menu commands.
constexpr int ID_EQS_FILE_OPEN = 32771;
constexpr int ID_EQS_FILE_SAVE = 32772;
constexpr int ID_EQS_FILE_EXIT = 32773;
constexpr int ID_EQS_FOCUS_F1 = 32775;
constexpr int ID_EQS_FOCUS_F2 = 32776;
constexpr int ID_EQS_FOCUS_ATT = 32777;
constexpr int ID_EQS_TYPE_LPF = 32778;
constexpr int ID_EQS_TYPE_HPF = 32779;
constexpr int ID_EQS_TYPE_BPF = 32780;
constexpr int ID_EQS_TYPE_BEF = 32781;
constexpr int ID_EQS_WRITE_RX = 32784;
constexpr int ID_EQS_WRITE_TX = 32785;
