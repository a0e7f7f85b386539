#pragma once
// The terminal window's ids: its controls, its menu and its help topic.
constexpr int IDD_TERMINAL = 4000;
constexpr int IDC_TRM_TXLOG = 4001; // list of the lines sent
constexpr int IDC_TRM_RXLOG_LABEL = 4002;
constexpr int IDC_TRM_TXLOG_LABEL = 4003;
constexpr int IDC_TRM_TX = 4004; // the line being typed
constexpr int IDC_TRM_SEND = 4005;
constexpr int IDC_TRM_ADD = 4007; // echo of sent lines into the receive log
constexpr int IDC_TRM_RXLOG = 4011;

constexpr int IDR_TERMINAL_MENU = 29001;
constexpr int ID_TRM_EXIT = 32771;
constexpr int ID_TRM_RX_SAVE = 32772;
constexpr int ID_TRM_RX_OPEN = 32773;
constexpr int ID_TRM_RX_CLEAR = 32774;
constexpr int ID_TRM_TX_OPEN = 32775;
constexpr int ID_TRM_TX_SAVE = 32776;
constexpr int ID_TRM_TX_DELETE = 32777;
constexpr int ID_TRM_TX_CLEAR = 32778;

constexpr int kTerminalHelpContext = 39018;
