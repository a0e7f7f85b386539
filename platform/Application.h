#pragma once
// What every window of the program takes from the application: the help
// file and the saved window positions (the main window: MainWindow.h).
#include <QString>

class QWidget;

namespace platform {

// The help file as the application names it ("ORVANE5.chm"), resolved
// against the current folder when help is opened.
void SetHelpFilePath(const QString& path);
QString HelpFilePath();

// F1: when the help file is missing, the message box "File does not
// exist.\n<full path>" (OK only); otherwise the help file at the context id
// (0: its table of contents). Returns true when the file exists.
bool ShowHelp(QWidget* owner, int contextId);

// Window positions: profile section "WindowPos", text "%05d%05d" of the
// window's top and left in screen pixels (negative values written as 0).
void SaveWindowPosition(const QWidget* window, const QString& key);
// Moves the window to the saved position when the value is exactly ten
// characters long and the position lies inside the desktop, top and left
// above 0; otherwise the window stays where it is.
void RestoreWindowPosition(QWidget* window, const QString& key);

} // namespace platform
