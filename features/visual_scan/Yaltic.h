#pragma once
// The visual scan library: the window that sweeps a band and draws the signal
// strength of each step. The parent is nullptr (the desktop), so it is a
// top-level window. Every function but View does nothing to a window that
// does not exist; View and the answer relays (Msg...) first give back what a
// window still owes the radio, where the radio is still as the window left
// it (RadioRestore.h). They are called on the user-interface thread; the
// sweep runs on the window's own worker thread.
#include "platform/Types.h"

class QWidget;

// Posted to the main window when the window is closed: destroy it.
constexpr UINT WM_VSCAN_CLOSE = 0x1150;

// Create the window, or show and activate it again.
void YalticView(QWidget* parent);
// Destroy the window: a running sweep is stopped (the VFO back on the centre
// frequency) and menu item 15 given back first; nothing when it does not exist.
void YalticDestroy();
// Stop a running sweep.
void YalticScanStop();
// Stop a running sweep of a radio that no longer answers; its centre is
// given back when the radio answers again.
void YalticScanStopUnanswered();

void YalticMsgEX(int menu, int subItem, int p3, int p4, const char* value);
void YalticMsgDC(int pttBand, int controlBand);
void YalticMsgFR(int vfo);
void YalticMsgSC(int scanState);
void YalticMsgTX(int value); // the radio transmits: the sweep stops (the value is not used)
void YalticMsgRX(int value); // the radio receives (the value is not used)
