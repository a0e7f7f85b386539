#include "platform/NestedRun.h"

#include "platform/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

const QWidget* WindowOf(const QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

bool IsDestroyedWindow(const QWidget* window)
{
    const auto* dialog = dynamic_cast<const CDialog*>(window);
    return dialog && dialog->IsDestroyed();
}

} // namespace

struct NestedRuns {
    // Oldest first.
    std::vector<NestedRun*> open;
    // The window whose destruction lifts the refusal of new runs; none while
    // new runs are allowed.
    QPointer<const QWidget> ending;
    std::vector<QPointer<QWidget>> toDelete;

    static NestedRuns& Get()
    {
        static NestedRuns runs;
        return runs;
    }

    bool RunsFor(const QWidget* window) const
    {
        return std::any_of(
            open.begin(), open.end(), [window](const NestedRun* run) { return run->owner_ == window; });
    }

    NestedRun* ShowingWindow(const QWidget* loopWindow) const
    {
        const auto found = std::find_if(open.rbegin(), open.rend(),
            [loopWindow](const NestedRun* run) { return run->loopWindow_ == loopWindow; });
        return found == open.rend() ? nullptr : *found;
    }

    // Ending a run only asks its loop to return, which it does once control
    // is back in it; the list is copied all the same, as what a dialog does
    // when it closes is not ours to know.
    void EndRunsOf(const QWidget* owner) const
    {
        const std::vector<NestedRun*> runs = open;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            if ((*run)->owner_ == owner)
                (*run)->End();
    }

    void EndRunsAbove(const QWidget* window)
    {
        const NestedRun* own = ShowingWindow(window);
        // The modal windows in the order the window system stacks them, so
        // that each closes before the one it was opened from.
        for (QWidget* top = QApplication::activeModalWidget(); top && top != window;) {
            if (NestedRun* run = ShowingWindow(top))
                run->End();
            else
                top->close();
            QWidget* next = QApplication::activeModalWidget();
            if (next == top)
                break; // a window that refuses to close stays
            top = next;
        }
        // Then the runs that show no window of their own.
        const auto first = own ? std::find(open.begin(), open.end(), own) + 1 : open.begin();
        const std::vector<NestedRun*> above(first, open.end());
        for (auto run = above.rbegin(); run != above.rend(); ++run)
            (*run)->End();
        ending = window;
    }

    bool RefusesNewRuns()
    {
        if (ending && IsDestroyedWindow(ending))
            ending = nullptr;
        return ending != nullptr;
    }

    // A window whose loop has returned for the last time goes now.
    void DeleteIfDone(const QWidget* window)
    {
        const auto found = std::find(toDelete.begin(), toDelete.end(), window);
        if (found == toDelete.end() || RunsFor(window))
            return;
        QPointer<QWidget> done = *found;
        toDelete.erase(found);
        // Its code is still on the stack: Qt deletes it once control is back
        // in the event loop this call was made from.
        if (done)
            done->deleteLater();
    }
};

NestedRun::NestedRun(const QWidget* owner, QWidget* loopWindow, std::function<void()> end)
    : owner_(WindowOf(owner)), loopWindow_(loopWindow), end_(std::move(end))
{
    NestedRuns& runs = NestedRuns::Get();
    ended_ = runs.RefusesNewRuns() || IsDestroyedWindow(owner_);
    runs.open.push_back(this);
}

NestedRun::~NestedRun()
{
    NestedRuns& runs = NestedRuns::Get();
    runs.open.erase(std::find(runs.open.begin(), runs.open.end(), this));
    runs.DeleteIfDone(owner_);
}

void NestedRun::End()
{
    if (std::exchange(ended_, true))
        return;
    // A question the dialog itself asks (a file dialog's "replace it?") ends
    // first.
    if (loopWindow_) {
        for (QDialog* child : loopWindow_->findChildren<QDialog*>())
            if (child->isVisible() && child->isModal())
                child->close();
    }
    if (end_)
        end_();
}

void EndNestedRunsOf(const QWidget* window)
{
    NestedRuns::Get().EndRunsOf(WindowOf(window));
}

void EndNestedRunsAbove(const QWidget* window)
{
    NestedRuns::Get().EndRunsAbove(window);
}

void DeleteAfterNestedRuns(QWidget* window)
{
    NestedRuns& runs = NestedRuns::Get();
    if (!runs.RunsFor(window)) {
        delete window;
        return;
    }
    runs.toDelete.emplace_back(window);
}

} // namespace platform
