#pragma once
// Scroll-bar and slider notifications as the windows expect them.
//
// Qt tells a slider's value changes, including those the program makes; the
// windows want the user's actions only, each as a code: a line or page step
// (arrow click, click beside the thumb, key), the thumb following a drag, the
// thumb's place when the drag ends, and after every user action, when its
// mouse button or key is released, the end code. A scroll bar's right-click
// menu gives the code of its choice (an edge, a page or line step, the
// thumb's place for "Scroll here"), then the end code. A move the program
// makes (setValue, setSliderPosition) gives nothing.
#include "platform/Types.h"

#include <QObject>
#include <functional>

class QAbstractSlider;
class QKeyEvent;

namespace platform {

// The window system's codes; a slider (trackbar) uses the same numbers under
// its own names.
enum ScrollCode : UINT {
    SB_LINELEFT = 0,
    SB_LINERIGHT = 1,
    SB_PAGELEFT = 2,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_LEFT = 6,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
    TB_LINEUP = SB_LINELEFT,
    TB_LINEDOWN = SB_LINERIGHT,
    TB_PAGEUP = SB_PAGELEFT,
    TB_PAGEDOWN = SB_PAGERIGHT,
    TB_THUMBPOSITION = SB_THUMBPOSITION,
    TB_THUMBTRACK = SB_THUMBTRACK,
    TB_TOP = SB_LEFT,
    TB_BOTTOM = SB_RIGHT,
    TB_ENDTRACK = SB_ENDSCROLL,
};

// Watches one scroll bar or slider (it becomes the notifier's parent) and
// calls the handler with each code and the slider's position. During a step
// the position is already the new one while value() still holds the former.
class ScrollNotifier : public QObject {
public:
    using Handler = std::function<void(UINT code, int position)>;
    ScrollNotifier(QAbstractSlider* slider, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAction(int action);
    void OnValueChanged();
    void Notify(UINT code);
    // The flag of the user's action under way that the end code waits on.
    bool& ActedFlag();
    bool Forward(QEvent* event);
    bool ForwardKey(QKeyEvent* key);
    // Lets the slider handle the event first, then ends what it finished.
    bool ForwardThenEnd(QEvent* event, bool& acted);
    // Runs the bar's right-click menu and ends the choice made in it.
    bool ForwardMenu(QEvent* event);
    void EndPending();

    QAbstractSlider* slider_;
    Handler handler_;
    bool mouseDown_ = false;
    bool mouseActed_ = false;
    bool keyActed_ = false;
    bool menuActed_ = false;
    bool inUserEvent_ = false;
    bool inMenuEvent_ = false;
    bool notifying_ = false;
};

} // namespace platform
