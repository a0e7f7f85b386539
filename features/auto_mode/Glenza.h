#pragma once
// The auto-mode library: the window that edits the radio's table of
// frequencies at which it changes mode by itself. The parent is nullptr (the
// desktop), so it is a top-level window. Everything runs on the user-interface
// thread.
class QWidget;

// Create the window, or show and activate it again. Returns 1 when the call
// created the window and 0 otherwise; the program does not use the result.
int GlenzaView(QWidget* parent);
// Destroy the window; nothing when it does not exist.
void GlenzaDestroy();
