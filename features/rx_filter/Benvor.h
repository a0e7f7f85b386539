#pragma once
// The receive filter library: the window that draws the main receiver's
// passband and steps its two settings. The parent is nullptr (the desktop), so
// it is a top-level window. Every function but View and Destroy does nothing
// while the window does not exist. Everything runs on the user-interface thread.
class QWidget;

// Create the window, or show and activate it again; the data-filter flag (the
// packet filter's menu value) is taken only when the window is created.
// Returns 1 when the call created the window and 0 otherwise; the program does
// not use the result.
int BenvorView(QWidget* parent, int dataFilter);
// Destroy the window; nothing when it does not exist.
void BenvorDestroy();

void BenvorMsgDC(int pttBand, int controlBand);
void BenvorMsgMD(int mode);
void BenvorMsgFW(int widthHz);
void BenvorMsgIS(const char* sign, int shiftHz); // the sign is not used
void BenvorMsgSH(int index);
void BenvorMsgSL(int index);
void BenvorMsgPFil(int dataFilter);
