// Raw mouse input before the clicks: press-and-hold on the TUNE, MULTI,
// BAND and step keys, the TF-SET and quick-memory M. IN holds, the momentary
// monitors, the double-click of the owner-drawn keys, the release that ends
// every hold, the hold timers, and the scroll bars for gains, squelch, beat
// cancel and RIT/XIT.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/ClickRepeat.h"
#include "controls/Hestor.h"
#include "controls/ToneTables.h"
#include "link/RadioCodes.h"
#include "platform/Dialog.h"
#include "platform/ScrollNotifier.h"
#include "platform/Time.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

constexpr UINT kTuneRepeatMs = 100;
constexpr UINT kStepRepeatMs = 100;
constexpr UINT kMultiRepeatMs = 200;
constexpr UINT kBandRepeatMs = 200;
constexpr UINT kHoldMs = 1000;

// A key held down repeats through its timer in the held direction.
struct HoldKey {
    int id;
    int direction;
    UINT timer;
};
constexpr HoldKey kHoldKeys[] = {
    {IDC_TUNE_UP, 1, IDT_TUNE_REPEAT},
    {IDC_TUNE_DOWN, -1, IDT_TUNE_REPEAT},
    {IDC_MULTI_UP, 1, IDT_MULTI_REPEAT},
    {IDC_MULTI_DOWN, -1, IDT_MULTI_REPEAT},
    {IDC_BAND_UP, 1, IDT_BAND_REPEAT},
    {IDC_BAND_DOWN, -1, IDT_BAND_REPEAT},
};

struct StepKeyHold {
    int id;
    int step;
};
constexpr StepKeyHold kStepKeys[]
    = {{IDC_STEP_DOWN, -1}, {IDC_STEP_DOWN_BIG, -10}, {IDC_STEP_UP, 1}, {IDC_STEP_UP_BIG, 10}};

// Value bars: the command each sets, its receiver where it has one, and its
// page limit.
struct ValueBar {
    int id;
    int top;
    void (*send)(CCadrel&, UINT);
};
const ValueBar kValueBars[] = {
    {IDC_BAR_SQL_SUB, 255, [](CCadrel& l, UINT v) { l.ConnSQ("W", 1, v); }},
    {IDC_BAR_AF_SUB, 255, [](CCadrel& l, UINT v) { l.ConnAG("W", 1, v); }},
    {IDC_BAR_SQL_MAIN, 255, [](CCadrel& l, UINT v) { l.ConnSQ("W", 0, v); }},
    {IDC_BAR_AF_MAIN, 255, [](CCadrel& l, UINT v) { l.ConnAG("W", 0, v); }},
    {IDC_BAR_RF_GAIN, 255, [](CCadrel& l, UINT v) { l.ConnRG("W", v); }},
    {IDC_BAR_BEAT_CANCEL, 63, [](CCadrel& l, UINT v) { l.ConnBP("W", v); }},
};
constexpr int kScrollBars[] = {IDC_BAR_SQL_SUB, IDC_BAR_AF_SUB, IDC_BAR_SQL_MAIN, IDC_BAR_AF_MAIN,
    IDC_BAR_RF_GAIN, IDC_BAR_BEAT_CANCEL, IDC_BAR_RIT, IDC_BAR_STEP};

constexpr int kRitLimit = 20000;

int ControlId(const QObject* object)
{
    bool ok = false;
    const int id = object ? object->objectName().toInt(&ok) : 0;
    return ok ? id : 0;
}

} // namespace

bool CRadioPanelDlg::IsSecondClickOfKey(QObject* target, quint64 timestamp)
{
    // An owner-drawn key takes the second press of a double click as one
    // double-click notification, not as a second click.
    if (!qobject_cast<CCButtonEx*>(target)) {
        m_keys.lastPress = nullptr;
        return false;
    }
    const bool second = target == m_keys.lastPress
        && timestamp - m_keys.lastPressTime <= static_cast<quint64>(QApplication::doubleClickInterval());
    m_keys.lastPress = second ? nullptr : target;
    m_keys.lastPressTime = timestamp;
    if (second)
        OnKeyDoubleClick(ControlId(target));
    return second;
}

BOOL CRadioPanelDlg::OnHoldKeyDown(QObject* target)
{
    const int id = ControlId(target);
    const auto startHold = [this](const HoldKey& key) {
        m_keys.holdUsed = FALSE;
        m_keys.holdDir = key.direction;
        SetTimer(key.timer, kFirstRepeatMs);
    };
    const auto* hold = std::find_if(
        std::begin(kHoldKeys), std::end(kHoldKeys), [id](const HoldKey& key) { return key.id == id; });
    if (m_keypad.on) {
        // Memory scroll keeps the MULTI keys' hold while digits are typed.
        if (m_bMemScroll && hold != std::end(kHoldKeys) && hold->timer == IDT_MULTI_REPEAT)
            startHold(*hold);
        return FALSE;
    }
    if (hold != std::end(kHoldKeys)) {
        startHold(*hold);
        return FALSE;
    }
    for (const StepKeyHold& key : kStepKeys) {
        if (key.id == id) {
            m_keys.stepRepeat = key.step;
            SetTimer(IDT_STEP_REPEAT, kFirstRepeatMs);
            return FALSE;
        }
    }
    switch (id) {
    case IDC_RX_MONITOR:
        if (!m_keys.rxMonitor)
            RxMonitor(1);
        break;
    case IDC_DSP_MONITOR:
        if (!m_keys.dspMonitor)
            DspMonitor(1);
        break;
    case IDC_TF_SET:
        if (!m_keys.funcLit) {
            SetTimer(GetControlBand() == 0 ? IDT_TFSET_HOLD_MAIN : IDT_TFSET_HOLD_SUB, kHoldMs);
            m_keys.tfSetHoldUsed = FALSE;
        }
        break;
    case IDC_TONE: {
        // In FM with the 1750 Hz burst chosen, TONE sends the burst while held.
        UINT tone = 0;
        if (m_bPowerOn && GetMode() == kModeFm
            && platform::PollUntil([&] { return LastKnownAnswers().RcvDataTN(&tone) == 1; }, Poll::kStored)
            && tone == static_cast<UINT>(tones::kToneBurstNumber)) {
            m_keys.toneBurst = TRUE;
            m_pCadrel->ConnTO("W", 2);
        }
        break;
    }
    case IDC_QUICK_MIN: {
        if (GetRxVfo() == kVfoMemory && ChannelNumber(GetControlBand()) >= kProgramScanChannels) {
            m_keys.minHoldUsed = FALSE;
            SetTimer(IDT_MIN_HOLD, kHoldMs);
        }
        break;
    }
    default:
        break;
    }
    return FALSE;
}

void CRadioPanelDlg::OnHoldKeyUp()
{
    for (UINT timer : kReleaseKilledTimers)
        KillTimer(timer);
    m_keys.holdDir = 0;
    ReleaseMonitors();
    if (m_keys.toneBurst) {
        m_pCadrel->ConnTO("W", 3);
        m_keys.toneBurst = FALSE;
    }
}

void CRadioPanelDlg::ReleaseMonitors()
{
    if (m_keys.rxMonitor)
        RxMonitor(0);
    if (m_keys.dspMonitor)
        DspMonitor(0);
}

void CRadioPanelDlg::OnHoldTimer(UINT id)
{
    switch (id) {
    case IDT_STEP_REPEAT:
        StepKey(m_keys.stepRepeat);
        SetTimer(id, kStepRepeatMs);
        break;
    case IDT_TUNE_REPEAT:
        if (m_keys.holdDir > 0)
            m_pCadrel->ConnUP(1);
        else if (m_keys.holdDir < 0)
            m_pCadrel->ConnDN(1);
        m_keys.holdUsed = TRUE;
        SetTimer(id, kTuneRepeatMs);
        break;
    case IDT_MULTI_REPEAT:
        // A satellite memory channel is not stepped by the knob's hold.
        if (!(m_satellite.on && !m_satellite.vfoMode))
            MultiChStep(m_keys.holdDir);
        m_keys.holdUsed = TRUE;
        SetTimer(id, kMultiRepeatMs);
        break;
    case IDT_BAND_REPEAT:
        m_keys.holdDir >= 1 ? m_pCadrel->ConnBU() : m_pCadrel->ConnBD();
        m_keys.holdUsed = TRUE;
        SetTimer(id, kBandRepeatMs);
        break;
    case IDT_TFSET_HOLD_MAIN:
    case IDT_TFSET_HOLD_SUB:
        ToggleAsc();
        m_keys.tfSetHoldUsed = TRUE;
        break;
    case IDT_MIN_HOLD: {
        m_keys.minHoldUsed = TRUE;
        if (ChannelNumber(GetControlBand()) >= kProgramScanChannels)
            m_pCadrel->ConnSS("W", 2);
        break;
    }
    default:
        break;
    }
}

void CRadioPanelDlg::WireScrollBars()
{
    // Each notifier is a child of its bar and goes with it.
    for (int id : kScrollBars) {
        auto* bar = Control<QScrollBar>(id);
        new platform::ScrollNotifier(
            bar, [this, bar](UINT code, int position) { OnHScroll(code, position, bar); });
    }
}

void CRadioPanelDlg::OnHScroll(UINT code, int position, QScrollBar* bar)
{
    if (!bar)
        return;
    // While an action is handled the bar still holds its former value; the
    // position set here is the one it takes.
    const int id = ControlId(bar);
    const int p = bar->value();
    CCadrel& link = *m_pCadrel;
    if (id == IDC_BAR_STEP) {
        if (code == SB_LINELEFT || code == SB_PAGELEFT) {
            bar->setSliderPosition(p - 1);
            link.ConnRD("W", 1);
        } else if (code == SB_LINERIGHT || code == SB_PAGERIGHT) {
            bar->setSliderPosition(p + 1);
            link.ConnRU("W", 1);
        }
        return;
    }
    if (id == IDC_BAR_RIT) {
        if (IsRitXitOn())
            ScrollRit(code, bar);
        return;
    }
    const auto* valueBar = std::find_if(
        std::begin(kValueBars), std::end(kValueBars), [id](const ValueBar& b) { return b.id == id; });
    if (valueBar == std::end(kValueBars))
        return;
    switch (code) {
    case SB_LINELEFT:
    case SB_LINERIGHT: {
        // Beyond the bar's ends the value goes out as it is and the link
        // refuses it.
        const int next = code == SB_LINELEFT ? p - 1 : p + 1;
        bar->setSliderPosition(next);
        valueBar->send(link, static_cast<UINT>(next));
        break;
    }
    case SB_PAGELEFT:
        bar->setSliderPosition(std::max(p - 5, 0));
        break;
    case SB_PAGERIGHT:
        bar->setSliderPosition(std::min(p + 5, valueBar->top));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        bar->setSliderPosition(position);
        break;
    case SB_ENDSCROLL:
        valueBar->send(link, static_cast<UINT>(p));
        break;
    default:
        break;
    }
}

void CRadioPanelDlg::ScrollRit(UINT code, QScrollBar* bar)
{
    const int fine = ShowsText(IDC_MARK_FINE) ? 1 : 10;
    switch (code) {
    case SB_LINELEFT:
    case SB_LINERIGHT:
        m_nRitBarPos += code == SB_LINELEFT ? -fine : fine;
        bar->setSliderPosition(m_nRitBarPos);
        break;
    case SB_PAGELEFT:
    case SB_PAGERIGHT:
        m_nRitBarPos = std::clamp(
            m_nRitBarPos + (code == SB_PAGELEFT ? -10 * fine : 10 * fine), -kRitLimit, kRitLimit);
        bar->setSliderPosition(m_nRitBarPos);
        break;
    case SB_THUMBTRACK:
        break; // the thumb follows the mouse
    case SB_THUMBPOSITION:
        m_nRitBarPos = bar->sliderPosition();
        break;
    case SB_ENDSCROLL:
        EndRitScroll(fine == 1);
        break;
    default:
        break;
    }
}

void CRadioPanelDlg::EndRitScroll(bool fine)
{
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    if (m_display.scan[band] > 0)
        return;
    if (!fine)
        m_nRitBarPos = m_nRitBarPos / 10 * 10;
    // The radio steps the offset from where it is; across zero it starts
    // from a cleared offset.
    if ((m_nRitOffset < 0 && m_nRitBarPos > 0) || (m_nRitOffset > 0 && m_nRitBarPos < 0)) {
        m_pCadrel->ConnRC();
        platform::Sleep(500);
        m_nRitOffset = 0;
    }
    const int distance = std::abs(m_nRitBarPos - m_nRitOffset);
    if (distance > 0) {
        if (m_nRitOffset < m_nRitBarPos)
            m_pCadrel->ConnRU("W", static_cast<UINT>(distance));
        else
            m_pCadrel->ConnRD("W", static_cast<UINT>(distance));
    }
}
