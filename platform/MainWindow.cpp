/*
 * Keeps one process-wide pointer to the main widget and a font record on each widget given one.
 * The handle lookup goes from that widget to its top-level dialog, and posting goes through that
 * handle into the message queue. Font records travel as raw bytes in a dynamic property, set
 * together with the Qt font, so reading one back never converts from a QFont.
 */
#include "platform/MainWindow.h"

#include "platform/Dialog.h"

#include <QByteArray>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <cstring>

namespace platform {
namespace {

constexpr const char* kFontRecordProperty = "platform.fontRecord";

QPointer<QWidget>& MainWindow()
{
    // QPointer turns null by itself when the widget is destroyed, so nobody has to call
    // SetMainWindow(nullptr) first.
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void SetMainWindow(QWidget* window)
{
    MainWindow() = window;
}

QWidget* GetMainWindow()
{
    return MainWindow();
}

HWND GetMainWindowHandle()
{
    // The main window may be the client area of a dialog: the handle is the
    // dialog's.
    QWidget* window = MainWindow();
    const auto* dialog = window ? dynamic_cast<const CDialog*>(window->window()) : nullptr;
    return dialog ? dialog->GetSafeHwnd() : 0;
}

bool PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND handle = GetMainWindowHandle();
    return handle != 0 && PostMessage(handle, message, wParam, lParam);
}

void ActivateMainWindow()
{
    if (QWidget* window = MainWindow()) {
        window->window()->raise();
        window->window()->activateWindow();
    }
}

void SetWindowFont(QWidget* window, const LOGFONT& font)
{
    if (!window)
        return;
    window->setFont(ToQFont(font));
    window->setProperty(kFontRecordProperty, QByteArray(reinterpret_cast<const char*>(&font), sizeof font));
}

bool GetWindowFont(const QWidget* window, LOGFONT& font)
{
    if (!window)
        return false;
    const QByteArray record = window->property(kFontRecordProperty).toByteArray();
    // A property that was never set reads as an empty array, so this check fails and the caller's
    // record stays untouched.
    if (record.size() != static_cast<qsizetype>(sizeof font))
        return false;
    std::memcpy(&font, record.constData(), sizeof font);
    return true;
}

LOGFONT GetDefaultGuiFont()
{
    LOGFONT font;
    // A negative height means character height in pixels: 8 points at 96 dpi is 8 * 96 / 72 =
    // 10.67, rounded to 11.
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    SetFaceName(font, "MS Sans Serif");
    return font;
}

} // namespace platform
