#pragma once
// The MENU window's ids.

constexpr int IDD_MENU_SETTINGS = 101;
constexpr int kMenuHelpContext = 39016;

constexpr int IDC_MNU_ITEMS = 16000; // menu item list
constexpr int IDC_MNU_VALUES = 16001; // value list
constexpr int IDC_MNU_IDS = 16002; // remote-control ID list
constexpr int IDC_MNU_CLOSE = 16003;
constexpr int IDC_MNU_BANK_FRAME = 16004; // "Menu A / B"
constexpr int IDC_MNU_BANK_A = 16005;
constexpr int IDC_MNU_BANK_B = 16006;
constexpr int IDC_MNU_SET = 16007; // writes the new callsign
constexpr int IDC_MNU_DTMF_NAME = 16010; // DTMF memory name edit
constexpr int IDC_MNU_DTMF_CODE = 16011; // DTMF code edit
constexpr int IDC_MNU_OLD_CALL = 16012; // old callsign, read-only
constexpr int IDC_MNU_DTMF_CHANNEL = 16013; // DTMF memory channel
constexpr int IDC_MNU_NEW_CALL = 16014; // new callsign edit
constexpr int IDC_MNU_NAME_LABEL = 16015; // "Memory Name"
constexpr int IDC_MNU_CHANNEL_LABEL = 16016; // "CH"
constexpr int IDC_MNU_CODE_LABEL = 16017; // "DTMF Code"
constexpr int IDC_MNU_OLD_CALL_LABEL = 16018; // "Old Callsign"
constexpr int IDC_MNU_NEW_CALL_LABEL = 16019; // "New Callsign"
