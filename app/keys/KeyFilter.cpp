// Raw keyboard, mouse and wheel input of the front panel, seen before any
// control gets it: the typed keypad digits, Esc as CLR, dial mode (mouse
// movement or the wheel turns the tuning dial), tuning by clicking a
// frequency digit, and the press-and-hold of CLR and M. IN.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/displays/DisplayCells.h"
#include "app/frame/PanelPictures.h"
#include "controls/CCButtonEx.h"
#include "controls/ClickRepeat.h"
#include "controls/DialWait.h"
#include "controls/StaticEx.h"
#include "link/RadioCodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDialFrames = 8;
constexpr int kWheelNotch = 120;
// How long CLR is held on a memory channel before the channel is cleared.
constexpr UINT kClearHoldMs = 2000;

// The mouse moves per dial step, from the profile.
UINT DialWaitSetting()
{
    return static_cast<UINT>(dial_wait::Read());
}

// Controls whose Enter key does nothing: check boxes, radio buttons, the
// satellite M / S and the step list.
constexpr int kNoEnterAction[] = {IDC_SUB, IDC_RIT, IDC_XIT, IDC_NR1, IDC_NR2, IDC_NOTCH, IDC_BEAT_CANCEL,
    IDC_AUTO, IDC_MANUAL, IDC_SAT_MS, IDC_STEP_LIST};

int DigitOf(const QString& text)
{
    return !text.isEmpty() && text[0].isDigit() ? text[0].digitValue() : 0;
}

} // namespace

bool CRadioPanelDlg::Hits(int id, const QPoint& point) const
{
    const auto* position = Control<CPositionRecord>(id);
    return position && position->m_nLeft <= point.x() && point.x() <= position->m_nLeft + position->m_nWidth
        && position->m_nTop <= point.y() && point.y() <= position->m_nTop + position->m_nHeight;
}

int CRadioPanelDlg::GetDigitUnderX(int display, int x) const
{
    if (display != 0 && display != 1)
        return 0;
    const DisplayCells& cells = DisplayCellsOf(static_cast<UINT>(display));
    for (int n = 1; n <= 11; ++n) {
        const auto* digit = Control<CStaticEx>(cells.digits[11 - n]);
        if (digit->m_nLeft <= x && x <= digit->m_nLeft + digit->m_nWidth)
            return n;
    }
    return 0;
}

// The frequency display (0 main, 1 sub) under a point, or -1.
int CRadioPanelDlg::FrequencyDisplayAt(const QPoint& point) const
{
    for (int display = 0; display < 2; ++display) {
        const DisplayCells& cells = DisplayCellsOf(static_cast<UINT>(display));
        const auto* first = Control<CStaticEx>(cells.digits[0]);
        const auto* last = Control<CStaticEx>(cells.digits[10]);
        if (first->m_nLeft <= point.x() && point.x() <= last->m_nLeft + last->m_nWidth
            && first->m_nTop < point.y() && point.y() <= first->m_nTop + first->m_nHeight)
            return display;
    }
    return -1;
}

namespace {

std::int64_t ReadDigits(const CRadioPanelDlg& panel, const DisplayCells& cells)
{
    std::int64_t hertz = 0;
    for (int id : cells.digits)
        hertz = hertz * 10 + DigitOf(panel.ControlText(id));
    return hertz;
}

} // namespace

int CRadioPanelDlg::ReadMainDigits(std::int64_t& hertz) const
{
    hertz = ReadDigits(*this, DisplayCellsOf(0));
    return 1;
}

int CRadioPanelDlg::ReadSubDigits(std::int64_t& hertz) const
{
    hertz = ReadDigits(*this, DisplayCellsOf(1));
    return 1;
}

void CRadioPanelDlg::ReadChannelCells(UINT band, UINT& bank, UINT& channel) const
{
    const DisplayCells& cells = DisplayCellsOf(band);
    bank = static_cast<UINT>(DigitOf(ControlText(cells.channel[0])));
    channel
        = static_cast<UINT>(DigitOf(ControlText(cells.channel[1])) * 10 + DigitOf(ControlText(cells.channel[2])));
}

int CRadioPanelDlg::ReadMemoryChannelDigits(UINT& bank, UINT& channel) const
{
    ReadChannelCells(0, bank, channel);
    return 1;
}

void CRadioPanelDlg::SendFrequency(char vfo, std::int64_t hertz)
{
    if (hertz < 0 || hertz > kMaxFrequency)
        return;
    char text[20];
    std::snprintf(text, sizeof text, "%011lld", static_cast<long long>(hertz));
    const BYTE* frequency = reinterpret_cast<const BYTE*>(text);
    if (vfo == 'A')
        m_pCadrel->ConnFA("W", frequency);
    else if (vfo == 'B')
        m_pCadrel->ConnFB("W", frequency);
    else if (vfo == 'C')
        m_pCadrel->ConnFC("W", frequency);
}

void CRadioPanelDlg::ShowDialFrame(int frame)
{
    if (frame >= 0 && frame <= kDialFrames)
        Control<CStaticEx>(IDC_DIAL_PICTURE)->LoadIconA(PanelPicture::IconDialFirst + frame);
}

void CRadioPanelDlg::StepFreqDigit(int display, int n, int up)
{
    if (n < 1 || n > 11)
        return;
    std::int64_t step = 1;
    for (int i = 1; i < n; ++i)
        step *= 10;
    if (!up)
        step = -step;
    const UINT control = GetControlBand();
    if (m_bMemScroll || (display == 0 && m_display.rxVfo[0] == kVfoMemory)
        || (display == 1 && m_display.rxVfo[1] == kVfoMemory))
        return;
    if (display == 0) {
        const std::int64_t value = m_nMainFreq + step;
        if (m_satellite.on)
            SendFrequency(m_satellite.arrangement != 0 ? 'A' : 'B', value);
        else if (m_display.rxVfo[0] <= kVfoB)
            SendFrequency(m_display.rxVfo[0] == kVfoA ? 'A' : 'B', value);
        return;
    }
    if (display != 1)
        return;
    if (m_satellite.on) {
        if (!IsRitXitOn())
            SendFrequency(m_satellite.arrangement != 0 ? 'B' : 'A', m_nSubFreq + step);
        return;
    }
    if (control == 1) {
        if (m_display.rxVfo[1] != kVfoA)
            return;
        const std::int64_t channelStep = GetChannelStep();
        if ((step < 0 ? -step : step) < channelStep)
            step = step < 0 ? -channelStep : channelStep;
        SendFrequency('C', m_nSubFreq + step);
        return;
    }
    if (IsRitXitOn())
        return;
    const std::int64_t value = m_nSubFreq + step;
    if (m_bSplit && GetPttBand() == 0) {
        if (m_display.txVfo <= kVfoB)
            SendFrequency(m_display.txVfo == kVfoA ? 'A' : 'B', value);
    } else if (m_display.rxVfo[1] == kVfoA) {
        SendFrequency('C', value);
    }
}

BOOL CRadioPanelDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    const bool active = isActiveWindow();
    if (active && !QApplication::focusWidget())
        Control<QWidget>(IDC_POWER)->setFocus();
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const QPoint point = mouse ? m_pPanel->mapFromGlobal(mouse->globalPosition().toPoint()) : QPoint();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (SwapScrollBarKeys(target, static_cast<QKeyEvent*>(event)))
            return TRUE;
        return OnKeyDown(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            ReleaseMonitors();
        return FALSE;
    }
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            // In dial mode every press belongs to the dial: no key takes one
            // as the second click of its double click.
            if (m_input.dialMode == 0 && IsSecondClickOfKey(target, mouse->timestamp()))
                return TRUE;
            if (!active)
                return FALSE;
            return OnLeftButtonDown(point) || OnHoldKeyDown(target) ? TRUE : FALSE;
        }
        if (mouse->button() == Qt::RightButton && active && m_input.dialMode == 0 && !m_keypad.on)
            return OnRightButton(point);
        return FALSE;
    case QEvent::MouseButtonDblClick:
        // A left double click leaves dial mode wherever it lands. Outside
        // dial mode the second press of an owner-drawn key was taken as its
        // double click already.
        if (mouse->button() == Qt::LeftButton && m_input.dialMode != 0)
            return OnLeftDoubleClick(point);
        if (qobject_cast<CCButtonEx*>(target))
            return TRUE;
        if (mouse->button() == Qt::LeftButton)
            return OnLeftDoubleClick(point);
        if (mouse->button() == Qt::RightButton && active && m_input.dialMode == 0)
            DigitClick(point, true);
        return FALSE;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            OnHoldKeyUp();
        return FALSE;
    case QEvent::MouseMove:
        if (m_input.dialMode != 0 && !m_bMemScroll && active)
            OnDialMove(mouse->buttons(), mouse->modifiers());
        return FALSE;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        return OnMouseWheel(0, angle.y() != 0 ? angle.y() : angle.x(), wheel->position().toPoint());
    }
    default:
        return FALSE;
    }
}

// The panel's horizontal bars take Up and Page Up as moves to the right:
// the key goes to the bar as Down or Page Down, and the other way round.
bool CRadioPanelDlg::SwapScrollBarKeys(QObject* target, QKeyEvent* key)
{
    static bool swapping = false;
    auto* bar = qobject_cast<QScrollBar*>(target);
    if (swapping || !bar || !bar->hasFocus())
        return false;
    Qt::Key swapped;
    switch (key->key()) {
    case Qt::Key_Up:
        swapped = Qt::Key_Down;
        break;
    case Qt::Key_Down:
        swapped = Qt::Key_Up;
        break;
    case Qt::Key_PageUp:
        swapped = Qt::Key_PageDown;
        break;
    case Qt::Key_PageDown:
        swapped = Qt::Key_PageUp;
        break;
    default:
        return false;
    }
    QKeyEvent changed(key->type(), swapped, key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    swapping = true;
    QApplication::sendEvent(bar, &changed);
    swapping = false;
    return true;
}

BOOL CRadioPanelDlg::OnKeyDown(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        const int id = button ? button->objectName().toInt() : 0;
        if (button
            && std::find(std::begin(kNoEnterAction), std::end(kNoEnterAction), id)
                == std::end(kNoEnterAction))
            button->click();
        return TRUE;
    }
    case Qt::Key_Escape:
        OnClearKey();
        return TRUE;
    case Qt::Key_Space:
        // Space works the monitor key that has the focus.
        if (QApplication::focusWidget() == Control<QWidget>(IDC_RX_MONITOR) && !m_keys.rxMonitor)
            RxMonitor(1);
        else if (QApplication::focusWidget() == Control<QWidget>(IDC_DSP_MONITOR) && !m_keys.dspMonitor)
            DspMonitor(1);
        return FALSE;
    case Qt::Key_F5:
        // Taken here: the read dispatches messages, and a key let go on
        // after it would reach the window's parents as a key of its own.
        RefreshAll();
        return TRUE;
    case Qt::Key_Period:
        if (!m_keypad.on)
            return FALSE;
        OnDecimalPoint();
        return TRUE;
    default:
        break;
    }
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && m_keypad.on) {
        KeypadDigit(static_cast<UINT>(key->key() - Qt::Key_0));
        return TRUE;
    }
    return FALSE;
}

void CRadioPanelDlg::LeaveDialMode()
{
    m_input.dialMode = 0;
    ShowDialFrame(0);
}

void CRadioPanelDlg::ResetInputState()
{
    m_input.dialMode = 0;
    m_input.dialWait = DialWaitSetting();
    m_input.dialCount = 0;
    m_input.wheelRest = 0;
}

void CRadioPanelDlg::ToggleDialMode()
{
    if (m_input.dialMode == 0) {
        m_input.dialMode = 1;
        m_input.dialWait = DialWaitSetting();
        m_input.dialCount = 0;
        m_input.wheelRest = 0;
    } else {
        m_input.dialMode = 0;
    }
    ShowDialFrame(m_input.dialMode);
}

BOOL CRadioPanelDlg::OnLeftButtonDown(const QPoint& point)
{
    if (Hits(IDC_DIAL_PICTURE, point)) {
        if (!m_keypad.on)
            ToggleDialMode();
        return TRUE;
    }
    if (m_input.dialMode != 0)
        return TRUE;
    if (m_keypad.on)
        return FALSE;
    if (Hits(IDC_MAIN_NAME, point) || Hits(IDC_SUB_NAME, point))
        return TRUE;
    if (Hits(IDC_CLR, point)) {
        if (GetRxVfo() == kVfoMemory)
            StartChannelClear(ControlChannelOnShow(), kClearHoldMs);
    } else if (!Hits(IDC_QUICK_MIN, point)) {
        DigitClick(point, false);
    }
    return FALSE;
}

BOOL CRadioPanelDlg::OnLeftDoubleClick(const QPoint& point)
{
    if (m_input.dialMode != 0) {
        m_input.dialMode = 0;
        ShowDialFrame(0);
        return TRUE;
    }
    if (m_keypad.on)
        return FALSE;
    if (DigitClick(point, false))
        return FALSE;
    if (Hits(IDC_MAIN_AF_MIN, point)) {
        m_pCadrel->ConnAG("W", 0, 0);
        return TRUE;
    }
    if (Hits(IDC_SUB_AF_MIN, point)) {
        if (m_bSubReceiver)
            m_pCadrel->ConnAG("W", 1, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CRadioPanelDlg::OnRightButton(const QPoint& point)
{
    if (DigitClick(point, true))
        return FALSE;
    return Hits(IDC_MAIN_NAME, point) || Hits(IDC_SUB_NAME, point) ? TRUE : FALSE;
}

// A click on a frequency display steps the digit under it and repeats while
// the button is held; false when the point is on neither display.
bool CRadioPanelDlg::DigitClick(const QPoint& point, bool up)
{
    const int display = FrequencyDisplayAt(point);
    if (display < 0)
        return false;
    m_input.digitRepeat.display = display;
    m_input.digitRepeat.up = up ? TRUE : FALSE;
    m_input.digitRepeat.digit = GetDigitUnderX(display, point.x());
    if (m_input.digitRepeat.digit != 0) {
        StepFreqDigit(display, m_input.digitRepeat.digit, up ? 1 : 0);
        SetTimer(IDT_DIGIT_REPEAT, kFirstRepeatMs);
    }
    return true;
}

void CRadioPanelDlg::OnDigitRepeat()
{
    StepFreqDigit(m_input.digitRepeat.display, m_input.digitRepeat.digit, m_input.digitRepeat.up);
    SetTimer(IDT_DIGIT_REPEAT, kRepeatMs);
}

void CRadioPanelDlg::OnDialMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    ++m_input.dialCount;
    // A dial wait of 0 would never step: one move is the least.
    if (m_input.dialCount < std::max(m_input.dialWait, 1u))
        return;
    m_input.dialCount = 0;
    if (modifiers == Qt::NoModifier && buttons == Qt::LeftButton)
        DialStep(true);
    else if (modifiers == Qt::NoModifier && buttons == Qt::RightButton)
        DialStep(false);
    else
        ShowDialFrame(m_input.dialMode);
}

void CRadioPanelDlg::DialStep(bool down)
{
    if (down) {
        m_pCadrel->ConnDN(1);
        m_input.dialMode = m_input.dialMode <= 1 ? kDialFrames : m_input.dialMode - 1;
    } else {
        m_pCadrel->ConnUP(1);
        m_input.dialMode = m_input.dialMode >= kDialFrames ? 1 : m_input.dialMode + 1;
    }
    ShowDialFrame(m_input.dialMode);
}

BOOL CRadioPanelDlg::OnMouseWheel(UINT /*flags*/, int delta, QPoint /*point*/)
{
    if (m_input.dialMode == 0)
        return FALSE;
    if (m_bMemScroll || delta == 0)
        return TRUE;
    // One dial step per full notch: small deltas (touchpads, fine wheels)
    // add up, and a turn the other way starts a new notch.
    if ((delta < 0) != (m_input.wheelRest < 0))
        m_input.wheelRest = 0;
    m_input.wheelRest += delta;
    while (m_input.wheelRest <= -kWheelNotch) {
        m_input.wheelRest += kWheelNotch;
        DialStep(true);
    }
    while (m_input.wheelRest >= kWheelNotch) {
        m_input.wheelRest -= kWheelNotch;
        DialStep(false);
    }
    return TRUE;
}
