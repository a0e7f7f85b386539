#pragma once
// The AGC time constant window's ids.
constexpr int IDD_AGCTIME = 24001;
constexpr int IDC_AGC_SLIDER = 24042; // 0 (OFF, SLOW) to 20 (FAST)
constexpr int IDC_AGC_SLOW = 24043;
constexpr int IDC_AGC_FAST = 24044;
constexpr int IDC_AGC_OFF = 24045;
constexpr int kAgcHelpContext = 39009;
