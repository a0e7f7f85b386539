#pragma once
// The memory channel editor's ids and the notice it posts to the main window
// when it closes.
#include "platform/Types.h"

constexpr int IDD_MEMORY = 24005;
constexpr int kMchHelpContext = 39010;

// The two frequency rows: digits from the 1 Hz digit [0] to the 10 GHz digit
// [10]; dots after the gigahertz, megahertz and kilohertz groups.
constexpr int kMchRxDigits[11]
    = {24079, 24078, 24077, 24076, 24075, 24074, 24073, 24072, 24071, 24066, 24055};
constexpr int IDC_MCH_RX_DOT_GHZ = 24070;
constexpr int IDC_MCH_RX_DOT_MHZ = 24080;
constexpr int IDC_MCH_RX_DOT_KHZ = 24081;
constexpr int kMchTxDigits[11]
    = {24091, 24090, 24089, 24088, 24087, 24086, 24085, 24084, 24083, 24068, 24062};
constexpr int IDC_MCH_TX_DOT_GHZ = 24092;
constexpr int IDC_MCH_TX_DOT_MHZ = 24093;
constexpr int IDC_MCH_TX_DOT_KHZ = 24094;

constexpr int IDC_MCH_RX_FRAME = 24053; // "&RX / Open Freq."
constexpr int IDC_MCH_RX_FREQ_LABEL = 24054;
constexpr int IDC_MCH_RX_HZ = 24046;
constexpr int IDC_MCH_RX_MODE_LABEL = 24056;
constexpr int IDC_MCH_RX_MODE = 24057;
constexpr int IDC_MCH_RX_STEP_LABEL = 24058;
constexpr int IDC_MCH_RX_STEP = 24059;
constexpr int IDC_MCH_TX_FRAME = 24060; // "T&X / Close Freq."
constexpr int IDC_MCH_TX_FREQ_LABEL = 24061;
constexpr int IDC_MCH_TX_HZ = 24047;
constexpr int IDC_MCH_TX_MODE_LABEL = 24063;
constexpr int IDC_MCH_TX_MODE = 24064;
constexpr int IDC_MCH_TX_STEP_LABEL = 24065;
constexpr int IDC_MCH_TX_STEP = 24067;

constexpr int IDC_MCH_COMMON = 24069; // "Common Params"
constexpr int IDC_MCH_OFFSET_LABEL = 24027;
constexpr int IDC_MCH_OFFSET = 24028;
constexpr int IDC_MCH_OFFSET_HZ = 24045;
constexpr int IDC_MCH_SHIFT_LABEL = 24082;
constexpr int IDC_MCH_SHIFT = 24095;
constexpr int IDC_MCH_REVERSE_LABEL = 24096;
constexpr int IDC_MCH_REVERSE = 24097;
constexpr int IDC_MCH_TONE_BOX = 24100; // "TONE / CTCSS / DCS"
constexpr int IDC_MCH_TONE_OFF = 24101;
constexpr int IDC_MCH_TONE_TONE = 24102;
constexpr int IDC_MCH_TONE_CTCSS = 24103;
constexpr int IDC_MCH_TONE_DCS = 24104;
constexpr int IDC_MCH_TONE = 24020;
constexpr int IDC_MCH_TONE_HZ = 24048;
constexpr int IDC_MCH_CTCSS = 24022;
constexpr int IDC_MCH_CTCSS_HZ = 24049;
constexpr int IDC_MCH_DCS = 24026;
constexpr int IDC_MCH_NAME_LABEL = 24029;
constexpr int IDC_MCH_NAME = 24105;
constexpr int IDC_MCH_LOCKOUT = 24107;
constexpr int IDC_MCH_GROUP_LABEL = 24030;
constexpr int IDC_MCH_GROUP = 24110;

// Posted to the main window on closing: wParam 1 after OK, 0 after Cancel.
constexpr UINT WM_MEMORY_CLOSED = 0x1100;
