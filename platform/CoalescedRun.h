#pragma once
// A routine that dispatches window messages while it runs (a polled read)
// may be asked for again by a handler it dispatched. Run through one
// CoalescedRun, such a request does not nest: it is noted, and however many
// came, the routine runs once more after the current run ends.
#include <functional>

namespace platform {

class CoalescedRun {
public:
    // Runs the routine now, or notes it for after the run in progress.
    // True when it ran here (and ran again for every noted request).
    bool Run(const std::function<void()>& routine)
    {
        if (running_) {
            again_ = true;
            return false;
        }
        running_ = true;
        do {
            again_ = false;
            routine();
        } while (again_);
        running_ = false;
        return true;
    }
    bool Running() const { return running_; }

private:
    bool running_ = false;
    bool again_ = false;
};

} // namespace platform
