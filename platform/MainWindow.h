#pragma once
// The application's main window and the font records of windows.
//
// Controls start from a copy of the main window's font record and some of
// them record their position in the main window's client area. A window's
// font is kept as the record it was made from, so that controls copy the
// record rather than a Qt font.
#include "platform/Graphics.h"

class QWidget;

namespace platform {

// The widget whose client area is the main window's; nullptr while there is
// none (also after it is destroyed).
void SetMainWindow(QWidget* window);
QWidget* GetMainWindow();

// For side windows: the main window's handle (0 while there is none), a
// message posted to it, and the main window made the active window.
HWND GetMainWindowHandle();
bool PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
void ActivateMainWindow();

// Gives the window the Qt font made from the record and keeps the record.
void SetWindowFont(QWidget* window, const LOGFONT& font);
// False when the window is null or was never given a font record.
bool GetWindowFont(const QWidget* window, LOGFONT& font);

// The system's default GUI font: 8-point "MS Sans Serif".
LOGFONT GetDefaultGuiFont();

} // namespace platform
