#pragma once
// The visual scan window's ids.
constexpr int IDD_VSCAN = 17000;
constexpr int kVsHelpContext = 39019;

constexpr int IDC_VS_BAND_UP = 17001;
constexpr int IDC_VS_BAND_DOWN = 17002;
constexpr int IDC_VS_SET = 17003;
constexpr int IDC_VS_START = 17005;
constexpr int IDC_VS_PAUSE = 17006;
constexpr int IDC_VS_STOP = 17007;
constexpr int IDC_VS_LOW = 17008;
constexpr int IDC_VS_CENTRE = 17009;
constexpr int IDC_VS_HIGH = 17010;
constexpr int IDC_VS_SLIDER_LABEL = 17011;
constexpr int IDC_VS_SCALE_1 = 17012;
constexpr int IDC_VS_SCALE_S = 17013; // then "60", "40", "20", "9", "7", "5", "3" up to 17020
constexpr int IDC_VS_GRAPH_LABEL = 17021; // then Step, Span, Interval and Repeat up to 17025
constexpr int IDC_VS_OPTION_FRAME = 17026;
constexpr int IDC_VS_FREQUENCY_FRAME = 17027;
constexpr int IDC_VS_RESET = 17028;
constexpr int IDC_VS_OPERATION_FRAME = 17029;
constexpr int IDC_VS_GRAPH = 17030;
constexpr int IDC_VS_STEP = 17031;
constexpr int IDC_VS_SPAN = 17032;
constexpr int IDC_VS_INTERVAL = 17033;
constexpr int IDC_VS_REPEAT_ON = 17034;
constexpr int IDC_VS_REPEAT_OFF = 17035;
constexpr int IDC_VS_SLIDER = 17036;
constexpr int IDC_VS_BAND = 17046;
constexpr int IDC_VS_BAND_LABEL = 17048;
constexpr int IDC_VS_HZ_LABEL = 17050;
constexpr int IDC_VS_DIAL = 17051;
constexpr int IDC_VS_DOT_GHZ = 24070; // after the 1 GHz digit
constexpr int IDC_VS_DOT_MHZ = 24080;
constexpr int IDC_VS_DOT_KHZ = 24081;
constexpr int IDC_VS_ENT = 24082;
constexpr int IDC_VS_GRAPH_FRAME = 24083;
// The eleven frequency digits, the 10 GHz digit first.
constexpr int kVsDigitIds[11] = {24055, 24066, 24071, 24072, 24073, 24074, 24075, 24076, 24077, 24078, 24079};

// Timers: the look for an answer the window waits for.
constexpr unsigned IDT_VS_ANSWER = 1001;

// Pictures: the band buttons' arrows and the dial (off, then its eight turns).
constexpr int kVsPictureBandUp = 17040;
constexpr int kVsPictureBandDown = 17041;
constexpr int kVsDialPictures[9] = {17048, 17043, 17044, 17045, 17046, 17047, 17050, 17049, 17042};
