#pragma once
// What every window of the program takes from the application: the help
// file and its window, and the saved window positions (the main window: MainWindow.h).
#include <QString>

class QWidget;

namespace platform {

// The help file as the application names it ("ORVANE5.qch"). A bare name is
// looked up in the program's own folder, never in the current folder.
void SetHelpFilePath(const QString& path);
QString HelpFilePath();
// The help file's full path, as the missing-file message names it.
QString HelpFileFullPath();

// F1: when the help file is missing, the message box "File does not
// exist.\n<full path>" (OK only); otherwise the program's help window at the
// topic of the context id, or at the table of contents when the id has no
// topic. One help window serves every request. Returns true when the file
// exists.
bool ShowHelp(QWidget* owner, int contextId);
// Help > Index: the same, at the table of contents.
bool ShowHelpContents(QWidget* owner);
// Closes the help window, if one is open (the main window's teardown).
void CloseHelp();

// Qt's style keeps a picture of each control it draws (every combo box of
// every window, above all) in the application's picture cache, which may
// grow to 10 MiB. The program keeps that cache small: such a picture is
// drawn again in a moment, while the cache of every open window holds
// about a megabyte. Called once at start, after the application is made.
void LimitPictureCache();

// Window positions: profile section "WindowPos", text "%05d%05d" of the
// window's top and left in screen pixels (negative values written as 0).
void SaveWindowPosition(const QWidget* window, const QString& key);
// Moves the window to the saved position when the value is exactly ten
// characters long and the position lies inside the desktop, top and left
// above 0; otherwise the window stays where it is.
void RestoreWindowPosition(QWidget* window, const QString& key);

} // namespace platform
