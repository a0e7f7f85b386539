#pragma once
// The keying library: the window that keys CW from typed text and from five
// key memories. The parent is nullptr (the desktop), so it is a top-level
// window. Every function but View and Destroy does nothing while the window
// does not exist. Everything runs on the user-interface thread.
class QWidget;

// Create the window, or show and activate it again. Returns 1 when the call
// created the window and 0 otherwise; the program does not use the result.
int MorvelView(QWidget* parent);
// Destroy the window; nothing when it does not exist.
void MorvelDestroy();

void MorvelMsgKY(int bufferFull); // 0 the radio's keyer buffer has room, 1 it is full
void MorvelMsgPS(int powerState); // 0 off, any other value on
// The key memories in the profile have changed.
void MorvelMemChg();
