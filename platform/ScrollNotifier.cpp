#include "platform/ScrollNotifier.h"

#include "platform/NestedRun.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace platform {
namespace {

bool CodeOf(int action, UINT& code)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINELEFT;
        return true;
    case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINERIGHT;
        return true;
    case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGELEFT;
        return true;
    case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGERIGHT;
        return true;
    case QAbstractSlider::SliderMove:
        code = SB_THUMBTRACK;
        return true;
    case QAbstractSlider::SliderToMinimum:
        code = SB_LEFT;
        return true;
    case QAbstractSlider::SliderToMaximum:
        code = SB_RIGHT;
        return true;
    default:
        return false;
    }
}

} // namespace

ScrollNotifier::ScrollNotifier(QAbstractSlider* slider, Handler handler)
    : QObject(slider), slider_(slider), handler_(std::move(handler))
{
    connect(slider, &QAbstractSlider::actionTriggered, this, &ScrollNotifier::OnAction);
    connect(slider, &QAbstractSlider::valueChanged, this, &ScrollNotifier::OnValueChanged);
    connect(slider, &QAbstractSlider::sliderReleased, this, [this] {
        mouseActed_ = true;
        Notify(SB_THUMBPOSITION);
    });
    slider->installEventFilter(this);
}

void ScrollNotifier::OnAction(int action)
{
    // Only what the user does counts: a move the program makes (also one a
    // handler makes while it is told of an action) is no notice.
    UINT code = 0;
    if (notifying_ || !(inUserEvent_ || mouseDown_) || !CodeOf(action, code))
        return;
    ActedFlag() = true;
    Notify(code);
}

void ScrollNotifier::OnValueChanged()
{
    // "Scroll here" in the bar's menu sets the value once the menu has gone,
    // with no action: the thumb's new place. A value set after an action of
    // the menu, or while the menu is still open, is no choice of its own.
    if (!inMenuEvent_ || menuActed_ || notifying_ || QApplication::activePopupWidget())
        return;
    menuActed_ = true;
    Notify(SB_THUMBPOSITION);
}

void ScrollNotifier::Notify(UINT code)
{
    if (!handler_)
        return;
    notifying_ = true;
    handler_(code, slider_->sliderPosition());
    notifying_ = false;
}

bool& ScrollNotifier::ActedFlag()
{
    if (mouseDown_)
        return mouseActed_;
    return inMenuEvent_ ? menuActed_ : keyActed_;
}

bool ScrollNotifier::Forward(QEvent* event)
{
    // QObject::event is public; the slider handles the event here, inside
    // the user's action. An event it ignores goes on as usual (the slider
    // ignores it again and its parents get it).
    inUserEvent_ = true;
    static_cast<QObject*>(slider_)->event(event);
    inUserEvent_ = false;
    return event->isAccepted();
}

bool ScrollNotifier::ForwardKey(QKeyEvent* key)
{
    // Qt's scroll bar reverses its controls so that the wheel and Up move it
    // towards its start; on a horizontal bar that also makes Left step to the
    // right. Left steps left and Right steps right, as in every other window.
    const int pressed = key->key();
    const bool reversed = slider_->orientation() == Qt::Horizontal && slider_->invertedControls()
        && (pressed == Qt::Key_Left || pressed == Qt::Key_Right);
    if (!reversed)
        return Forward(key);
    QKeyEvent turned(key->type(), pressed == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left, key->modifiers(),
        key->text(), key->isAutoRepeat(), key->count());
    const bool accepted = Forward(&turned);
    key->setAccepted(accepted);
    return accepted;
}

bool ScrollNotifier::ForwardThenEnd(QEvent* event, bool& acted)
{
    // The slider's release (and the thumb position it reports) comes first.
    const bool accepted = Forward(event);
    if (acted) {
        acted = false;
        Notify(SB_ENDSCROLL);
    }
    return accepted;
}

bool ScrollNotifier::ForwardMenu(QEvent* event)
{
    // The bar's menu runs a loop of its own inside the event: the window
    // waits for it as for a dialog (and closing the window closes the menu),
    // and what is chosen moves the bar as the user's action once the menu
    // has gone.
    const NestedRun run(slider_, nullptr, [this] {
        if (auto* menu = slider_->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            menu->close();
    });
    if (run.Ended())
        return true;
    inMenuEvent_ = true;
    const bool accepted = ForwardThenEnd(event, menuActed_);
    inMenuEvent_ = false;
    return accepted;
}

void ScrollNotifier::EndPending()
{
    mouseDown_ = false;
    if (mouseActed_ || keyActed_) {
        mouseActed_ = keyActed_ = false;
        Notify(SB_ENDSCROLL);
    }
}

bool ScrollNotifier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != slider_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            mouseDown_ = true;
        return Forward(event);
    case QEvent::MouseMove:
        return Forward(event);
    case QEvent::KeyPress:
        return ForwardKey(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        mouseDown_ = false;
        return ForwardThenEnd(event, mouseActed_);
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return false;
        return ForwardThenEnd(event, keyActed_);
    case QEvent::Wheel:
        return ForwardThenEnd(event, keyActed_);
    case QEvent::ContextMenu:
        return ForwardMenu(event);
    case QEvent::Hide:
    case QEvent::FocusOut:
        // A release the slider never sees (window hidden or left mid-drag)
        // still ends the action.
        EndPending();
        return false;
    default:
        return false;
    }
}

} // namespace platform
