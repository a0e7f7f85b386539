#pragma once
// The MULTI settings window's ids.

constexpr int IDD_MULTI = 24000;
constexpr int kMltHelpContext = 39012;

// Lists, each under a framed label of its own.
constexpr int IDC_MLT_VG = 24006; // VOX GAIN
constexpr int IDC_MLT_VD = 24010; // VOX DELAY TIME
constexpr int IDC_MLT_PL_OUT = 24012; // PROC OUT LEVEL
constexpr int IDC_MLT_PL_IN = 24014; // PROC IN LEVEL
constexpr int IDC_MLT_RL = 24016; // N.R. LEVEL
constexpr int IDC_MLT_AL = 24018; // A.NOTCH LEVEL
constexpr int IDC_MLT_TN = 24020; // TONE
constexpr int IDC_MLT_CN = 24022; // CTCSS
constexpr int IDC_MLT_NL = 24024; // NB LEVEL
constexpr int IDC_MLT_QC = 24026; // DCS CODE
constexpr int IDC_MLT_OF = 24028; // OFFSET
constexpr int IDC_MLT_MG = 24030; // MIC GAIN
constexpr int IDC_MLT_PC = 24032; // POWER
constexpr int IDC_MLT_KS = 24034; // KEYING SPEED
constexpr int IDC_MLT_ML = 24036; // TX MONITOR
constexpr int IDC_MLT_CG = 24038; // CAR LEVEL
constexpr int IDC_MLT_SD = 24040; // CW BREAK-IN

// Unit texts.
constexpr int IDC_MLT_VD_UNIT = 24041;
constexpr int IDC_MLT_RL_UNIT = 24042; // "ms" only while the noise reduction is mode 2
constexpr int IDC_MLT_TN_UNIT = 24043;
constexpr int IDC_MLT_CN_UNIT = 24044;
constexpr int IDC_MLT_SD_UNIT = 24046;
