#pragma once
// The auto-mode frequency table window's ids.
constexpr int IDD_AUTOMODEFREQ = 5000;
constexpr int IDC_AMF_BAND = 5002; // band group combo
constexpr int IDC_AMF_LIST = 5004;
constexpr int IDC_AMF_BAND_LABEL = 5005;
constexpr int IDC_AMF_ADD = 5006;
constexpr int IDC_AMF_GET = 5007;
constexpr int IDC_AMF_DEL = 5008;
constexpr int IDC_AMF_DIAL = 5009; // dial picture
constexpr int IDC_AMF_FREQ_FRAME = 5010;
constexpr int IDC_AMF_COMMAND_FRAME = 5011;
constexpr int IDC_AMF_PROGRESS = 5012;
constexpr int IDC_AMF_WRITE = 5014;
constexpr int IDC_AMF_HZ_LABEL = 24046;
constexpr int IDC_AMF_FREQ_LABEL = 24054;
constexpr int IDC_AMF_MODE_LABEL = 24056;
constexpr int IDC_AMF_MODE = 24057; // mode combo
constexpr int IDC_AMF_ENT = 24130;
// The eleven digits, the 10 GHz digit first, and the dots after the 1 GHz,
// 1 MHz and 1 kHz digits.
constexpr int kAmfDigitIds[11]
    = {24055, 24066, 24071, 24072, 24073, 24074, 24075, 24076, 24077, 24078, 24079};
constexpr int kAmfDotIds[3] = {24070, 24080, 24081};
// Dial pictures: off, then the eight turns.
constexpr int kAmfDialPictureFirst = 5002;
constexpr int kAmfHelpContext = 39003;
