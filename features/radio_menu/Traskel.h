#pragma once
// The radio menu library: the window that shows and edits the radio's
// numbered menu and its menu bank. The parent is nullptr (the desktop), so it
// is a top-level window. Every function but View and Destroy does nothing
// while the window does not exist. Everything runs on the user-interface thread.
#include "platform/Types.h"

class QWidget;

// Create the window, or show and activate it again. Returns 1 only when the
// call created the window; the program then seeds the new window's bank rule.
int TraskelView(QWidget* parent);
// Destroy the window; nothing when it does not exist.
void TraskelDestroy();

void TraskelMsgEX(UINT menu, UINT subItem, UINT p3, UINT p4, const char* value);
void TraskelMsgMF(int bank);
// Inputs of the rule that enables the bank buttons.
void TraskelMsgCM(int value);
void TraskelMsgSC(int value);
void TraskelMsgTC(int value);
void TraskelMsgTX(int value); // the radio transmits (the value is not used)
void TraskelMsgRX(int value); // the radio receives (the value is not used)
void TraskelSetNimbaParams(int transceiverDefine, int repeaterMode, int remoteControl);
// 1 while the program reads a series of menu items itself: the window then
// leaves its controls alone when their answers arrive.
void TraskelSetScrollLock(int lock);
