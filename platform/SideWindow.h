#pragma once
// The skeleton every side window follows: a top-level modeless window of
// fixed size, created by its library's View function and destroyed by its
// Destroy function.
//
// - View creates the window (its OnInitDialog runs once) or, when it exists,
//   shows and activates it again.
// - OK, Cancel, Close and Esc make the main window active and hide the
//   window; the object, its controls and its state stay, and answers handed
//   to it while hidden still update it.
// - Destroy saves the window's position ("WindowPos"/key) and destroys it.
// - F1 opens the help at the window's context id.
//
// A window's OnInitDialog follows this order: the main window's font, its
// state cleared, its own link object (a CCadrel of its own, which sends and
// reads answers on the link the main program opened and never opens or
// closes the port), its controls, its first reads, then ResetWindowPos.
#include "platform/Dialog.h"
#include "platform/NestedRun.h"

#include <QSize>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// The Close button of the side windows.
constexpr int IDC_CLOSE = 24007;

// A row of a side-window table. The size is the outer size, frame and
// caption included, as the tables give it.
struct SideWindowSpec {
    int templateId;
    const char* caption;
    QSize outerSize;
    const char* positionKey;
    int helpContextId;
};

// The client area of a captioned window of that outer size: the window
// manager draws the 3-pixel borders and the 19-pixel caption.
QSize ClientSizeOf(const QSize& outerSize);

class CSideWindow : public CDialog {
public:
    CSideWindow(const SideWindowSpec& spec, QWidget* parent);

    const SideWindowSpec& Spec() const { return spec_; }

    // Creates the window: OnInitDialog runs before it returns. FALSE when
    // the window could not be made.
    virtual BOOL Create() { return CreateModeless(); }
    // Saves the position, then destroys the window. The windows release
    // their link object and controls in their own override before calling
    // this one.
    BOOL DestroyWindow() override;
    BOOL OnHelpInfo() override;
    void OnOK() override { HideToMainWindow(); }
    void OnCancel() override { HideToMainWindow(); }

    // Shows the existing window again and makes it the active window.
    void ShowAgain();

protected:
    // The main window's font on the window (its controls start from it).
    void ApplyMainWindowFont();
    // Connects OK (1), Cancel (2) and Close (24007), where the window has
    // them, to OnOK, OnCancel and OnOK.
    void ConnectCloseButtons();
    // The fixed size, then the saved position where it is valid.
    void ResetWindowPos();
    // Makes the main window active and hides this one.
    void HideToMainWindow();
    // Tells the operator that the radio did not take what the window sent
    // (it said it is off, went silent, or the link closed): a warning
    // captioned with the window's title.
    void SayRadioWentAway(const char* text);
    // For a window with a menu bar: puts the bar at the top of the window
    // and returns the area under it, where the controls go (their rectangles
    // are in its pixels).
    QWidget* AddMenuBar(QMenuBar* bar);

private:
    SideWindowSpec spec_;
};

// Adds an item to a window's menu that calls `run` with its id; the item's
// object name is its id, as a control's is.
QAction* AddMenuItem(QMenu* menu, int id, const QString& text, const std::function<void(int)>& run);

// One window of a library: empty while the window does not exist. The slot
// never destroys its window by itself (it has no destructor to run when the
// library is unloaded, when Qt may already be gone): the program destroys
// its side windows when its main window closes.
template <class T> class SideWindowSlot {
public:
    T* Get() const { return window_; }

    // Creates and shows the window, or shows and activates the existing one.
    // True when this call created it. A window that fails to be created
    // leaves nothing behind.
    template <class... Args> bool View(Args&&... args)
    {
        if (window_) {
            window_->ShowAgain();
            return false;
        }
        auto window = std::make_unique<T>(std::forward<Args>(args)...);
        if (!window->Create() || window->IsDestroyed())
            return false;
        window_ = window.release();
        window_->show();
        return true;
    }

    // The slot is emptied before the window is destroyed, so a nested call
    // made while it is destroyed finds nothing to destroy again. Destroying
    // the window ends the dialogs it runs; while its code still waits for
    // one of them on the stack, the object is deleted only once they have
    // all returned (platform/NestedRun.h).
    void Destroy()
    {
        T* window = std::exchange(window_, nullptr);
        if (!window)
            return;
        window->DestroyWindow();
        DeleteAfterNestedRuns(window);
    }

private:
    T* window_ = nullptr;
};
static_assert(std::is_trivially_destructible_v<SideWindowSlot<CSideWindow>>,
    "a slot must not destroy its window when the library is unloaded");

} // namespace platform
