#pragma once
// The terminal library: the window for the text of the radio's built-in TNC.
// The parent is nullptr (the desktop), so it is a top-level window. Every
// function but View and Destroy does nothing while the window does not exist.
// Everything runs on the user-interface thread.
#include "platform/Types.h"

class QWidget;

// Posted to the main window when the window is closed in TNC mode: leave it.
constexpr UINT WM_TERMINAL_CLOSED = 0x1200;

// Create the window, or show and activate it again, then set its mode (0
// normal, 1 TNC). Returns 1 when the call created the window and 0 otherwise;
// the program does not use the result.
int QuindleView(QWidget* parent, int mode);
// Destroy the window; nothing when it does not exist.
void QuindleDestroy();

// Text received from the TNC (NUL-terminated, at most 1023 bytes).
void QuindleRXData(const char* text);
void QuindleMsgTC(int value);
