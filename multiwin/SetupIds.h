#pragma once
// The setup window's ids and the notice it posts to the main window after a
// reset.
#include "multiwin/TransverterFrequency.h"
#include "platform/Types.h"

#include <array>

constexpr int IDD_SETUP = 24003;
constexpr int kSetHelpContext = 39013;

constexpr int IDC_SET_PORT_FRAME = 24045; // "Com Port"
constexpr int IDC_SET_PORT_LABEL = 24046;
constexpr int IDC_SET_PORT = 24047; // "   COM1" to "   COM20"
constexpr int IDC_SET_BAUD_LABEL = 24052;
constexpr int IDC_SET_BAUD = 24053;
constexpr int IDC_SET_TRANS_FRAME = 24050; // "Transverter Freq."
constexpr int IDC_SET_RESET_FRAME = 24048;
constexpr int IDC_SET_ALL_RESET = 24008;
constexpr int IDC_SET_VFO_RESET = 24009;
constexpr int IDC_SET_DIAL_FRAME = 24049; // "Dial &Wait"
constexpr int IDC_SET_DIAL_WAIT = 24128; // "    0" to "    9"
constexpr int IDC_SET_OK = 24134;
constexpr int IDC_SET_CANCEL = 24007;

using transverter::kRows;
// Per transverter row (Main, Sub, SATL Down, SATL Up): its label, its
// eleven digits (highest first), its dots (after the 1 GHz, 1 MHz and
// 1 kHz digits), its "Hz" label and its Ent button.
constexpr std::array<int, kRows> IDC_SET_ROW_LABEL = {24054, 24056, 24059, 24062};
constexpr std::array<std::array<int, 11>, kRows> IDC_SET_DIGITS = {{
    {24055, 24066, 24071, 24072, 24073, 24074, 24075, 24076, 24077, 24078, 24079},
    {24057, 24067, 24082, 24083, 24084, 24085, 24086, 24087, 24088, 24089, 24090},
    {24060, 24068, 24094, 24095, 24096, 24097, 24098, 24099, 24100, 24101, 24102},
    {24063, 24069, 24106, 24107, 24108, 24109, 24110, 24111, 24112, 24113, 24114},
}};
constexpr std::array<std::array<int, 3>, kRows> IDC_SET_DOTS
    = {{{24070, 24080, 24081}, {24091, 24092, 24093}, {24103, 24104, 24105}, {24115, 24116, 24117}}};
constexpr std::array<int, kRows> IDC_SET_HZ = {24051, 24058, 24061, 24064};
constexpr std::array<int, kRows> IDC_SET_ENT = {24130, 24131, 24132, 24133};

// Posted to the main window after a reset the radio was sent: wParam 1
// after a VFO reset, 2 after a full reset.
constexpr UINT WM_SETUP_RESET = 0x1101;
constexpr WPARAM kVfoReset = 1;
constexpr WPARAM kFullReset = 2;
