#pragma once
// The audio editor library: the filter design window and the samples window,
// which design the transmit and receive equalizer filters and write them to
// the radio. The parent is nullptr (the desktop), so both are top-level windows.
// Everything runs on the user-interface thread.
class QWidget;

// Create the design window, or show and activate it again. Returns 1 when the
// call created the window and 0 otherwise; the program does not use the result.
int RadioEqsView(QWidget* parent);
// Destroy the design window; nothing when it does not exist.
void RadioEqsDestroy();
// The same pair for the samples window.
int RadioEqgView(QWidget* parent);
void RadioEqgDestroy();
