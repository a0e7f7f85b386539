#pragma once
// The satellite memory name window's ids and the notice it posts to the main
// window when it closes.
#include "platform/Types.h"

constexpr int IDD_SATMEMNAME = 24010;
constexpr int IDC_SMN_NAME = 24108; // name edit
constexpr int IDC_SMN_LABEL = 24109; // "Memory &Name"
constexpr int kSmnHelpContext = 39015;

// Posted to the main window on closing: wParam 1 after OK, 0 after Cancel.
constexpr UINT WM_SATNAME_CLOSED = 0x1102;
