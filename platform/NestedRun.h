#pragma once
// The loops the program runs inside its event loop: modal dialogs, file
// dialogs and message boxes. Each runs for a window (its owner) whose code
// waits on the stack until the loop returns, so that window must not be
// deleted meanwhile; and the program cannot end while one runs.
//
// - A window destroyed while a loop runs for it ends the loop: the loop
//   returns as cancelled, and the window is deleted once every loop run for
//   it has returned (DeleteAfterNestedRuns).
// - A termination ends every loop open above the main window's own; until
//   that window is destroyed, a new loop returns as cancelled at once
//   instead of waiting for an answer nobody will give: what the window does
//   after its loop has returned (closing the link) can still run code that
//   opens one.
// - A loop for a window that is already destroyed returns as cancelled at
//   once.
//
// The platform's dialogs (CDialog::DoModal, FileDialog, MessageBox) register
// themselves; a window states its ownership only for a dialog that is not
// its child.
#include <functional>

class QWidget;

namespace platform {

class NestedRun {
public:
    // `owner`: any widget of the window whose code runs the loop, or none.
    // `loopWindow`: the modal window the loop shows, or none. `end` ends the
    // loop as cancelled; it is called at most once.
    NestedRun(const QWidget* owner, QWidget* loopWindow, std::function<void()> end);
    ~NestedRun();

    NestedRun(const NestedRun&) = delete;
    NestedRun& operator=(const NestedRun&) = delete;

    // True when the loop is to return as cancelled: it was ended, or it was
    // refused from the start.
    bool Ended() const { return ended_; }

private:
    friend struct NestedRuns;
    void End();

    const QWidget* owner_;
    QWidget* loopWindow_;
    std::function<void()> end_;
    bool ended_ = false;
};

// Runs `answer` (a test's stand-in for a dialog's loop) as such a loop runs
// for `owner`: `cancelled` when the loop would not run, or was ended while
// `answer` ran.
template <class Result, class Answer>
Result AnswerInNestedRun(const QWidget* owner, Answer&& answer, Result cancelled)
{
    const NestedRun run(owner, nullptr, {});
    if (run.Ended())
        return cancelled;
    Result result = answer();
    return run.Ended() ? cancelled : result;
}

// Ends the loops run for `window`, newest first.
void EndNestedRunsOf(const QWidget* window);
// Ends every loop opened after `window`'s own (every loop when `window` runs
// none), newest first: the platform's as they end themselves, any other
// modal window through its close box. Until `window` is destroyed (or
// deleted), new loops return as cancelled at once.
void EndNestedRunsAbove(const QWidget* window);
// Deletes `window` now when no loop runs for it; otherwise once the last of
// them has returned and control is back in the event loop that ran it.
void DeleteAfterNestedRuns(QWidget* window);

} // namespace platform
