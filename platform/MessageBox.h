#pragma once
// Message boxes with the Windows buttons, icons and default button, and a
// test answerer that records each box and picks the button, so no test
// blocks on a dialog.
#include "platform/Types.h"

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Buttons (low nibble), icons and default button, as Windows numbers them.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;

struct MessageBoxRequest {
    QString text;
    QString caption;
    UINT flags = MB_OK;
};

// Shows the box and returns IDOK, IDCANCEL, IDYES, IDNO or IDRETRY. Without
// a QApplication (library tests) and without an answerer, the text goes to
// standard error and the default button is returned. The box runs for the
// owner's window (platform/NestedRun.h): one that is ended, or not to run,
// returns CancelAnswer.
int MessageBox(QWidget* owner, const QString& text, const QString& caption = QString(), UINT flags = MB_OK);

using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
// Installs an answerer that replaces every box (empty: show boxes again).
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The button a box with these flags takes as its default.
int DefaultButton(UINT flags);
// The answer of a box with these flags that nobody answered: Cancel where
// there is one, else No, else OK (the button its Esc key clicks).
int CancelAnswer(UINT flags);

} // namespace platform
