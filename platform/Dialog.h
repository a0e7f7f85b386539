#pragma once
// CDialog: the base of every window of the system, over QDialog.
//
// Controls are created in code; each control's objectName is its numeric id,
// so GetDlgItem(id) finds it and tests read any control by id. Controls sit
// at fixed pixel rectangles of the client area. Enter and Esc go to
// OnOK/OnCancel, F1 to OnHelpInfo, the close box to OnClose. Window messages
// posted to GetSafeHwnd() arrive through the platform queue and are handed to
// the handler mapped for them (MapMessage), else to OnMessage.
#include "platform/MessageQueue.h"
#include "platform/Types.h"

#include <QDialog>
#include <functional>
#include <map>

class QTimer;

namespace platform {

class CDialog : public QDialog, public MessageReceiver {
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    int GetTemplateId() const { return templateId_; }
    HWND GetSafeHwnd() const { return hwnd_; }

    // Modal: runs OnInitDialog, then the dialog's own loop until EndDialog.
    // Input to the dialog's parent chain is refused meanwhile; other top-level
    // windows stay usable. The loop runs for the parent's window
    // (platform/NestedRun.h): IDCANCEL at once when it is not to run.
    INT_PTR DoModal();
    // Modeless: runs OnInitDialog and leaves the window hidden until shown.
    BOOL CreateModeless();
    // Hides the window, stops its timers, forgets its handle and ends the
    // loops running for it (they return as cancelled); the object stays until
    // its owner deletes it. Safe to call more than once.
    virtual BOOL DestroyWindow();
    bool IsDestroyed() const { return destroyed_; }
    void EndDialog(int result);

    virtual BOOL OnInitDialog() { return TRUE; }
    // Defaults: a modal dialog ends with IDOK/IDCANCEL, a modeless one hides.
    virtual void OnOK();
    virtual void OnCancel();
    // The close box; by default OnCancel.
    virtual void OnClose() { OnCancel(); }
    // F1; TRUE when handled.
    virtual BOOL OnHelpInfo() { return FALSE; }
    // Sees key and mouse events for this window and its controls before they
    // are delivered; TRUE swallows the event.
    virtual BOOL PreTranslateMessage(QObject* /*target*/, QEvent* /*event*/) { return FALSE; }

    // What Enter does. A focused push button is always clicked (once: the
    // window, not Qt's default-button logic, handles Enter). Elsewhere Enter
    // is the OK command (OnOK), or, for a window that dispatches by focus,
    // nothing.
    enum class EnterKey { OkCommand, FocusedButtonOnly };
    void SetEnterKey(EnterKey rule) { enterKey_ = rule; }

    // Controls by numeric id.
    void AddItem(int id, QWidget* control);
    QWidget* GetDlgItem(int id) const;
    template <class T> T* Item(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
    void MoveItem(int id, int x, int y, int width, int height);
    // Fixes the client area's size in pixels.
    void SetClientSize(int width, int height);

    // Timers by id: setting a running id again restarts it. A timer repeats
    // until killed.
    void SetTimer(UINT id, UINT milliseconds);
    void KillTimer(UINT id);
    bool IsTimerRunning(UINT id) const;
    virtual void OnTimer(UINT /*id*/) { }

    // Window messages.
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void MapMessage(UINT message, MessageHandler handler);
    virtual LRESULT OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
    void OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // While refused, the user's keys, clicks and wheel turns do not reach the
    // window; it is not greyed, and timers and messages go on. Mouse-button
    // releases are still shown to PreTranslateMessage, so that what a press
    // started before the refusal ends with the release.
    // Popup menus opened from the window are refused with it, and one that
    // is open when the refusal starts is closed.
    void SetInputRefused(bool refused);
    bool IsInputRefused() const { return inputRefused_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    bool BelongsToThis(QObject* object) const;
    bool IsPopupOfThis(QObject* object) const;
    void OnEnter();
    bool initialised_ = false;
    bool destroyed_ = false;
    bool inputRefused_ = false;
    EnterKey enterKey_ = EnterKey::OkCommand;
    int templateId_;
    HWND hwnd_ = 0;
    std::map<UINT, QTimer*> timers_;
    std::map<UINT, MessageHandler> handlers_;
};

// Delivers at most maxCount of the queued window messages, then lets Qt
// handle its own pending events once (without delivering more of ours), so
// the bound holds exactly for the system's own messages.
void DispatchPendingMessages(int maxCount = 100);

// A polled wait: asks `arrived` and stops at the first true. Without a
// pause it asks up to `tries` times. With one, `tries` pauses of `pauseMs`
// are its bound: it asks at least `tries` times and gives up only when that
// time has passed, but a pause ends early when an answer is stored
// (platform/Arrival.h), so the wait ends as soon as its answer is there.
// With `pump` it dispatches pending messages before each pause, or with
// `pauseFirst` before each ask. True when it arrived.
//
// What a caller may rely on after a wait with `pump`: only what it reads
// again. Every queued message is delivered inside such a wait, so any answer
// handler, timer or key of the window may run in it: the window's state and
// displays may have changed, the link may have been closed, and values the
// caller copied before the wait may be out of date. A wait without `pump`
// delivers nothing and leaves the window's state as it was.
struct PollOptions {
    int tries = 10;
    unsigned pauseMs = 0;
    bool pump = false;
    bool pauseFirst = false;
};
bool PollUntil(const std::function<bool()>& arrived, const PollOptions& options);

// The wait cursor of a busy window, over Qt's override cursor; the calls nest.
void BeginWaitCursor();
void EndWaitCursor();

} // namespace platform
