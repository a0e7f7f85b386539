#pragma once
// The ids of the memory group use and scan group set windows. Both windows
// use the same ids for their ten group pairs and their buttons.
#include "platform/Types.h"

#include <array>

constexpr int IDD_MEMORYGROUP = 24011;
constexpr int IDD_SCANGROUP = 24012;
constexpr int kMgrHelpContext = 39011;
constexpr int kSgrHelpContext = 39014;

constexpr int kGroups = 10;
// Group 0 to 9: its frame "Group k", its "ON" and its "OFF" radio button.
constexpr std::array<int, kGroups> IDC_GROUP_FRAME
    = {24111, 24114, 24117, 24120, 24126, 24144, 24147, 24150, 24153, 24156};
constexpr std::array<int, kGroups> IDC_GROUP_ON
    = {24112, 24115, 24118, 24121, 24127, 24145, 24148, 24151, 24154, 24157};
constexpr std::array<int, kGroups> IDC_GROUP_OFF
    = {24113, 24116, 24119, 24122, 24128, 24146, 24149, 24152, 24155, 24158};

constexpr int IDC_GROUP_ALL = 3; // "&ALL"
constexpr int IDC_GROUP_OK = 24106; // "&OK"
constexpr int IDC_SCAN_TYPE = 24123; // scan type list (scan group set only)
