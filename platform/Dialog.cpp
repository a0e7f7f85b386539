#include "platform/Dialog.h"

#include "platform/Arrival.h"
#include "platform/LoopWake.h"
#include "platform/NestedRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <chrono>

namespace platform {
namespace {

// Wakes the user-interface thread's event loop when a window message is
// posted, from any thread, and delivers the queue from there.
class QtMessagePump : public QObject {
public:
    explicit QtMessagePump(QObject* parent) : QObject(parent), loopWake_([this] { OnWake(); })
    {
        SetPostWakeHandler([this] { Wake(); });
        if (PendingMessageCount() > 0)
            Wake();
    }
    ~QtMessagePump() override { SetPostWakeHandler({}); }

    void Wake()
    {
        if (!wakePending_.exchange(true))
            loopWake_.Poke();
    }

    // While DispatchPendingMessages lets Qt run, the pump holds back so that
    // the caller's bound on delivered messages holds.
    int holdBack = 0;

private:
    void OnWake()
    {
        wakePending_ = false;
        if (holdBack > 0)
            return;
        DeliverPostedMessages(kBatch);
        if (PendingMessageCount() > 0)
            Wake();
    }

    static constexpr std::size_t kBatch = 100;
    std::atomic<bool> wakePending_{false};
    LoopWake loopWake_;
};

QtMessagePump* Pump()
{
    static QPointer<QtMessagePump> pump;
    if (!pump && QCoreApplication::instance())
        pump = new QtMessagePump(QCoreApplication::instance());
    return pump;
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Check boxes and radio buttons take Enter as the OK command, as push
// buttons do not.
bool IsPushButton(const QAbstractButton* button)
{
    return !button->isCheckable() || qobject_cast<const QPushButton*>(button);
}

bool IsAncestor(const QObject* ancestor, const QObject* object)
{
    for (const QObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

// What one user action carries: its kind, key or button, modifiers, time
// stamp and place. Qt hands an ignored action on to the parent widgets as
// the same event or as a copy with these same values; a new action differs
// in at least one of them or first reaches a window (below). The event's
// address tells nothing: the next event may be built at the same address.
struct InputPrint {
    QEvent::Type type = QEvent::None;
    int code = 0;
    int modifiers = 0;
    quint64 timestamp = 0;
    quint32 scanCode = 0;
    bool autoRepeat = false;
    QPointF position;

    static InputPrint Of(const QEvent* e)
    {
        InputPrint print;
        print.type = e->type();
        if (const auto* input = dynamic_cast<const QInputEvent*>(e)) {
            print.modifiers = input->modifiers().toInt();
            print.timestamp = input->timestamp();
        }
        if (const auto* key = dynamic_cast<const QKeyEvent*>(e)) {
            print.code = key->key();
            print.scanCode = key->nativeScanCode();
            print.autoRepeat = key->isAutoRepeat();
        } else if (const auto* point = dynamic_cast<const QSinglePointEvent*>(e)) {
            print.code = point->button();
            print.position = point->globalPosition();
        } else if (const auto* menu = dynamic_cast<const QContextMenuEvent*>(e)) {
            print.code = menu->reason();
            print.position = menu->globalPos();
        }
        return print;
    }
    bool operator==(const InputPrint&) const = default;
};

// The filter must see each user action once, at the control it was aimed
// at, and not again as Qt hands it on to the parents.
struct SeenInput {
    InputPrint print;
    QPointer<QObject> target;

    bool IsPropagationOf(QObject* watched, QEvent* e) const
    {
        return target && IsAncestor(watched, target) && InputPrint::Of(e) == print;
    }
    void Remember(QObject* watched, QEvent* e)
    {
        print = InputPrint::Of(e);
        target = watched;
    }
    // An action of the window system reaches its window before any widget:
    // what came before it is over.
    void Forget() { target = nullptr; }
};

SeenInput& LastInput()
{
    static SeenInput seen;
    return seen;
}

} // namespace

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), templateId_(templateId)
{
    hwnd_ = RegisterWindow(this);
    Pump();
    qApp->installEventFilter(this);
}

CDialog::~CDialog()
{
    CDialog::DestroyWindow();
}

INT_PTR CDialog::DoModal()
{
    const NestedRun run(parentWidget(), this, [this] { QDialog::done(IDCANCEL); });
    if (run.Ended())
        return IDCANCEL;
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    if (destroyed_)
        return IDCANCEL;
    // The dialog refuses input to its owner (its parent chain) only, as the
    // window system does with a modal dialog's owner. Qt's own default for a
    // modal run would block every other window of the program: the side
    // windows and the help window beside a modal main window.
    setWindowModality(Qt::WindowModal);
    return exec();
}

BOOL CDialog::CreateModeless()
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    return destroyed_ ? FALSE : TRUE;
}

BOOL CDialog::DestroyWindow()
{
    if (destroyed_)
        return FALSE;
    destroyed_ = true;
    for (auto& [id, timer] : timers_)
        delete timer;
    timers_.clear();
    handlers_.clear();
    UnregisterWindow(hwnd_);
    hwnd_ = 0;
    if (qApp)
        qApp->removeEventFilter(this);
    EndNestedRunsOf(this);
    if (isModal() && isVisible())
        QDialog::done(IDCANCEL);
    hide();
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    QDialog::done(result);
}

void CDialog::OnOK()
{
    if (isModal())
        QDialog::done(IDOK);
    else
        hide();
}

void CDialog::OnCancel()
{
    if (isModal())
        QDialog::done(IDCANCEL);
    else
        hide();
}

void CDialog::AddItem(int id, QWidget* control)
{
    control->setParent(this);
    control->setObjectName(QString::number(id));
}

QWidget* CDialog::GetDlgItem(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CDialog::MoveItem(int id, int x, int y, int width, int height)
{
    if (QWidget* item = GetDlgItem(id))
        item->setGeometry(x, y, width, height);
}

void CDialog::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void CDialog::SetTimer(UINT id, UINT milliseconds)
{
    if (destroyed_)
        return;
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(static_cast<int>(milliseconds));
}

void CDialog::KillTimer(UINT id)
{
    const auto found = timers_.find(id);
    if (found != timers_.end())
        found->second->stop();
}

bool CDialog::IsTimerRunning(UINT id) const
{
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

void CDialog::MapMessage(UINT message, MessageHandler handler)
{
    handlers_[message] = std::move(handler);
}

void CDialog::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = handlers_.find(message);
    if (found != handlers_.end())
        found->second(wParam, lParam);
    else
        OnMessage(message, wParam, lParam);
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnEnter();
        break;
    case Qt::Key_Escape:
        OnCancel();
        break;
    case Qt::Key_F1:
        OnHelpInfo();
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CDialog::OnEnter()
{
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && IsPushButton(button))
        button->click();
    else if (enterKey_ == EnterKey::OkCommand)
        OnOK();
}

void CDialog::SetInputRefused(bool refused)
{
    inputRefused_ = refused;
    if (!refused)
        return;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!IsPopupOfThis(popup))
            break;
        popup->close();
    }
}

void CDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!destroyed_)
        OnClose();
}

bool CDialog::BelongsToThis(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == this;
}

// A popup menu is a window of its own; it belongs to the window it was
// opened from (its parent chain leads there).
bool CDialog::IsPopupOfThis(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    QWidget* popup = widget ? widget->window() : nullptr;
    while (popup && popup != this && popup->windowType() == Qt::Popup) {
        QWidget* opener = popup->parentWidget();
        popup = opener ? opener->window() : nullptr;
    }
    return popup == this && widget->window() != this;
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserInput(event->type()) && watched->isWindowType())
        LastInput().Forget();
    // Menus keep their own keys and clicks; only a refusal stops them.
    if (IsUserInput(event->type()) && IsPopupOfThis(watched))
        return inputRefused_ ? true : QDialog::eventFilter(watched, event);
    if (!IsUserInput(event->type()) || !BelongsToThis(watched))
        return QDialog::eventFilter(watched, event);
    if (inputRefused_) {
        // A release still ends what a press started (held keys, holds).
        if (event->type() == QEvent::MouseButtonRelease)
            PreTranslateMessage(watched, event);
        return true;
    }
    SeenInput& seen = LastInput();
    if (seen.IsPropagationOf(watched, event))
        return false;
    seen.Remember(watched, event);
    return PreTranslateMessage(watched, event) != FALSE;
}

void DispatchPendingMessages(int maxCount)
{
    if (maxCount > 0)
        DeliverPostedMessages(static_cast<std::size_t>(maxCount));
    QtMessagePump* pump = Pump();
    if (!pump)
        return;
    ++pump->holdBack;
    QCoreApplication::processEvents();
    --pump->holdBack;
    if (PendingMessageCount() > 0)
        pump->Wake();
}

bool PollUntil(const std::function<bool()>& arrived, const PollOptions& options)
{
    if (options.pauseMs == 0) {
        for (int attempt = 0; attempt < options.tries; ++attempt) {
            if (options.pump && options.pauseFirst)
                DispatchPendingMessages();
            if (arrived())
                return true;
            if (options.pump && !options.pauseFirst)
                DispatchPendingMessages();
        }
        return false;
    }
    // The pauses together are the wait's bound; a pause ends early when an
    // answer is stored, so the wait ends as soon as its answer is there.
    using Clock = std::chrono::steady_clock;
    const auto pause = std::chrono::milliseconds(options.pauseMs);
    const auto deadline = Clock::now() + pause * options.tries;
    for (int asked = 1;; ++asked) {
        const std::uint64_t seen = ArrivalCount();
        if (options.pump && options.pauseFirst)
            DispatchPendingMessages();
        if (arrived())
            return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (asked >= options.tries && left.count() <= 0)
            return false;
        if (options.pump && !options.pauseFirst)
            DispatchPendingMessages();
        WaitForArrival(seen, std::clamp(left, std::chrono::milliseconds(0), pause));
    }
}

void BeginWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
