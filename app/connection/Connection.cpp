// The connection to the transceiver: opening and closing the link, the
// identity check, the keep-alive and its watchdog, and the busy bracket.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticLEDEx.h"
#include "features/terminal/Quindle.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioCodes.h"
#include "multiwin/LinkSettings.h"
#include "platform/Time.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>

namespace {
// The saved lock's first field when no lock answer was stored.
constexpr UINT kNothingSaved = 10;
// The lock held while the panel is busy: all lock, second field 1.
constexpr UINT kBusyLock = kLockAll;
constexpr UINT kBusyLockSecond = 1;
constexpr UINT kKeepAliveMs = 1000;
// The fourth keep-alive tick without any answer closes the link.
constexpr UINT kSilentTicks = 3;

// Whether a lock answer is the busy lock; the basic identity's answer
// carries the first field only.
bool IsBusyLock(UINT modelId, UINT first, UINT second)
{
    return first == kBusyLock && (modelId == kIdentityBasic || second == kBusyLockSecond);
}
} // namespace

void CRadioPanelDlg::DispatchPendingMessages()
{
    platform::DispatchPendingMessages(100);
}

void CRadioPanelDlg::EnableMenuItem(int id, bool enabled)
{
    if (auto* action = m_pMenuBar->findChild<QAction*>(QString::number(id)))
        action->setEnabled(enabled);
}

void CRadioPanelDlg::SetLinkMenus(bool open)
{
    EnableMenuItem(ID_LINK_ON, !open);
    EnableMenuItem(ID_LINK_OFF, open);
    EnableMenuItem(ID_REFRESH, open);
}

void CRadioPanelDlg::ShowControlPicture(bool linkOpen)
{
    const QPixmap& picture = m_frame.imageListC[linkOpen ? 0 : 1];
    auto* button = Control<QAbstractButton>(IDC_CONTROL);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}

int CRadioPanelDlg::OpenLink(int clear)
{
    const int port = link_settings::ReadPort();
    m_link.baud = static_cast<UINT>(link_settings::ReadBaud());
    const QByteArray device = QString::asprintf("\\\\.\\COM%d", port).toLatin1();
    const UINT stopBits = m_link.baud == 4800 ? 2 : 1;
    m_link.watchdog = 0;
    if (!m_pCadrel->Conn("QM-3800", device.constData(), m_link.baud, "n", 8, stopBits, clear)) {
        SetLinkMenus(false);
        return 0;
    }
    SetLinkMenus(true);
    m_link.linkOpen = TRUE;
    m_pCadrel->WinMsgSendReg(GetSafeHwnd());
    Control<CStaticLEDEx>(IDC_LINK_LAMP)->SetLEDON(1);
    ShowControlPicture(true);
    return 1;
}

void CRadioPanelDlg::OnLinkOn()
{
    SetBusy(1);
    if (m_bMemScroll)
        CancelModes();
    m_tnc.on = FALSE;
    FeedTerminalTC(kTncOff);
    if (!OpenLink(1)) {
        SetBusy(0);
        return;
    }
    static const BYTE separator[] = ";";
    m_pCadrel->ConnDirect(separator);
    platform::Sleep(100);
    m_pCadrel->ConnTC("W", 0, kTncOff);
    platform::Sleep(300);
    m_pCadrel->ConnID();
    EnableMenuItem(ID_REFRESH, true);

    UINT identity = 0;
    const bool identified = platform::PollUntil(
        [&] {
            UINT value = 0;
            if (!m_pCadrel->RcvDataID(&value))
                return false;
            identity = value;
            return true;
        },
        Poll::kIdentity);
    if (identified)
        m_nModelId = identity;
    if (!identified || (identity != kIdentityBasic && identity != kIdentityFull)) {
        // Not a transceiver this program drives: close again without a word.
        SetBusy(0);
        CloseLink();
        SetBusy(0);
        return;
    }
    // The radio may be another model than the last one: the receive scale
    // takes its form, and the windows it lacks close.
    SetMeterCaptions(0, 0);
    DestroyWindowsTheRadioLacks();
    m_pCadrel->ConnPS("R", 0);
    UINT power = 0;
    platform::PollUntil([&] { return m_pCadrel->RcvDataPS(&power) == 1; }, Poll::kPowerState);
    SetTimer(IDT_KEEPALIVE, kKeepAliveMs);
    SetBusy(0);
}

int CRadioPanelDlg::OnLinkOff()
{
    SetBusy(1);
    CancelModes();
    DispatchPendingMessages();
    SetBusy(0);
    if (m_tnc.on) {
        QuindleDestroy();
        SetControlText(IDC_SUB_NAME, QString());
    }
    const int closed = CloseLink();
    m_tnc.on = FALSE;
    return closed;
}

void CRadioPanelDlg::OnControlButton()
{
    if (m_link.linkOpen)
        OnLinkOff();
    else
        OnLinkOn();
}

int CRadioPanelDlg::CloseLink()
{
    if (!m_link.linkOpen)
        return 0;
    // Answers handled while closing must not switch automatic reporting on
    // again behind the closing link.
    m_link.closing = TRUE;
    if (m_link.busy)
        KeepLockForGiveBack();
    // The sweep ends before the close orders: nothing of it follows them.
    YalticScanStop();
    m_pCadrel->ConnAI("W", 0);
    if (m_display.onAir[0] || m_display.onAir[1])
        m_pCadrel->ConnRX();
    platform::Sleep(100);
    DispatchPendingMessages();
    m_pCadrel->Close();
    m_link.linkOpen = FALSE;
    ++m_link.closes;
    m_bRefreshDone = FALSE;
    Control<CStaticLEDEx>(IDC_LINK_LAMP)->SetLEDON(0);
    ShowControlPicture(false);
    KillTimer(IDT_KEEPALIVE);
    KillTimer(IDT_AT_BLINK);
    if (m_tnc.on)
        m_bPowerOn = FALSE;
    else
        DispPS(0);
    FeedLinkOff();
    m_nModelId = 0;
    SetLinkMenus(false);
    if (!m_tnc.on)
        ResetState();
    m_link.closing = FALSE;
    return 1;
}

void CRadioPanelDlg::KeepAliveTick()
{
    if (!m_tnc.on) {
        // A radio that has said it is off is asked its power alone.
        if (RadioOnAsLastReported())
            m_pCadrel->ConnAI("R", 0);
        m_pCadrel->ConnPS("R", 0);
    }
    ++m_link.watchdog;
    if (m_link.watchdog > kSilentTicks) {
        YalticScanStopUnanswered();
        CloseLink();
        m_bPowerOn = TRUE;
        DispPS(0);
        return;
    }
    if (!m_tnc.on)
        SetTimer(IDT_KEEPALIVE, kKeepAliveMs);
}

void CRadioPanelDlg::SetBusy(int on)
{
    if (on == 1 && !m_link.busy) {
        m_link.busy = TRUE;
        UINT lock[2] = {0, 0};
        // A lock answer stored while the link is closed is the previous
        // connection's: this radio has said nothing yet. The lock as last
        // reported counts: a lock query may be on the line.
        if (m_link.linkOpen && LastKnownAnswers().RcvDataLK(&lock[0], &lock[1])) {
            m_link.savedLock[0] = lock[0];
            m_link.savedLock[1] = lock[1];
            if (!IsBusyLock(m_nModelId, lock[0], lock[1]) && lock[0] <= kLockAll) {
                m_pCadrel->ConnLK("W", kBusyLock, kBusyLockSecond);
                platform::PollUntil(
                    [this] {
                        UINT first = 0, second = 0;
                        return m_pCadrel->RcvDataLK(&first, &second) && IsBusyLock(m_nModelId, first, second);
                    },
                    Poll::kStoredPaced);
            }
        } else {
            m_link.savedLock[0] = kNothingSaved;
        }
        platform::BeginWaitCursor();
        SetInputRefused(true);
    } else if (on == 0 && m_link.busy) {
        // A radio that has gone keeps the busy lock until it is back.
        if (!m_link.linkOpen || !RadioOnAsLastReported())
            KeepLockForGiveBack();
        if (m_link.savedLock[0] != kNothingSaved) {
            m_pCadrel->ConnLK("W", m_link.savedLock[0], m_link.savedLock[1]);
            platform::PollUntil(
                [this] {
                    UINT first = 0, second = 0;
                    return m_pCadrel->RcvDataLK(&first, &second) && first == m_link.savedLock[0];
                },
                Poll::kStoredPaced);
        }
        EndBusyLook();
        m_link.busy = FALSE;
    }
}

void CRadioPanelDlg::EndBusyLook()
{
    if (!m_link.busy)
        return;
    SetInputRefused(false);
    platform::EndWaitCursor();
    // A signal that came while busy ends the window once control is back in
    // its event loop; a busy section that goes on finds it busy again.
    if (m_frame.ending)
        QMetaObject::invokeMethod(
            this, [this] { ExitIfEnding(); }, Qt::QueuedConnection);
}

CRadioPanelDlg::RadioTie CRadioPanelDlg::TieToRadio() const
{
    return {m_link.closes, m_nPowerOffs};
}

bool CRadioPanelDlg::IsCut(const RadioTie& tie)
{
    // A program that is ending goes on with no operation: what the operation
    // leaves on the radio is given back before the close
    // (GiveBackOwedChangesNow).
    if (m_frame.ending)
        return true;
    if (!m_link.linkOpen || tie.closes != m_link.closes || tie.powerOffs != m_nPowerOffs)
        return true;
    // A power answer of off already stored counts before the panel has
    // handled it: a wait that delivers nothing would not see it otherwise.
    return m_bPowerOn && !RadioOnAsLastReported();
}

bool CRadioPanelDlg::RadioOnAsLastReported() const
{
    // As last reported: also while the keep-alive's power query is on the
    // line.
    UINT power = 0;
    return m_bPowerOn && !(LastKnownAnswers().RcvDataPS(&power) == 1 && power == 0);
}

bool CRadioPanelDlg::PollTied(
    const RadioTie& tie, const std::function<bool()>& arrived, const platform::PollOptions& options)
{
    bool answered = false;
    platform::PollUntil(
        [&] {
            if (IsCut(tie))
                return true;
            answered = arrived();
            return answered;
        },
        options);
    return answered;
}

bool CRadioPanelDlg::LeaveIfCut(const RadioTie& tie)
{
    if (!IsCut(tie))
        return false;
    // The radio the lock was saved from has gone (or gone and come back):
    // the lock is given back when it is back, if it still holds the busy lock.
    KeepLockForGiveBack();
    SetBusy(0);
    return true;
}

void CRadioPanelDlg::KeepLockForGiveBack()
{
    const UINT* saved = m_link.savedLock;
    // Only a lock the bracket replaced by the busy lock is owed.
    if (saved[0] != kNothingSaved && saved[0] <= kLockAll && !IsBusyLock(m_nModelId, saved[0], saved[1])) {
        m_link.lockToGiveBack[0] = saved[0];
        m_link.lockToGiveBack[1] = saved[1];
    }
    m_link.savedLock[0] = kNothingSaved;
}

void CRadioPanelDlg::GiveBackOwedChangesNow()
{
    if (!m_link.linkOpen || !RadioOnAsLastReported())
        return;
    if (m_link.lockToGiveBack[0] != kNothingSaved) {
        m_pCadrel->ConnLK("W", m_link.lockToGiveBack[0], m_link.lockToGiveBack[1]);
        m_link.lockToGiveBack[0] = kNothingSaved;
    }
    if (m_link.vfosToGiveBack) {
        m_pCadrel->ConnFR("W", m_link.vfosToGiveBack->giveBack[0]);
        m_pCadrel->ConnFT("W", m_link.vfosToGiveBack->giveBack[1]);
        m_link.vfosToGiveBack.reset();
    }
    if (m_link.satelliteToGiveBack) {
        WriteSatellite(*m_pCadrel, m_link.satelliteToGiveBack->giveBack);
        m_link.satelliteToGiveBack.reset();
    }
}

void CRadioPanelDlg::GiveBackCutChanges(const RadioTie& tie)
{
    GiveBackCutLock(tie);
    GiveBackCutVfos(tie);
    GiveBackCutSatellite(tie);
}

void CRadioPanelDlg::GiveBackCutSatellite(const RadioTie& tie)
{
    if (!m_link.satelliteToGiveBack)
        return;
    SatelliteAnswer held;
    AskSatellite(*m_pCadrel);
    if (!PollTied(
            tie, [&] { return ReadSatellite(*m_pCadrel, held); }, Poll::kStoredPaced))
        return;
    const auto owed = *m_link.satelliteToGiveBack;
    m_link.satelliteToGiveBack.reset();
    if (SameSatelliteSetting(held, owed.left))
        WriteSatellite(*m_pCadrel, owed.giveBack);
}

void CRadioPanelDlg::GiveBackCutVfos(const RadioTie& tie)
{
    if (!m_link.vfosToGiveBack)
        return;
    CCadrel& link = *m_pCadrel;
    std::array<UINT, 2> held = {};
    link.ConnFR("R", 0);
    link.ConnFT("R", 0);
    if (!PollTied(
            tie, [&] { return link.RcvDataFR(&held[0]) == 1 && link.RcvDataFT(&held[1]) == 1; },
            Poll::kStoredPaced))
        return;
    const auto owed = *m_link.vfosToGiveBack;
    m_link.vfosToGiveBack.reset();
    if (held != owed.left)
        return;
    link.ConnFR("W", owed.giveBack[0]);
    link.ConnFT("W", owed.giveBack[1]);
}

void CRadioPanelDlg::GiveBackCutLock(const RadioTie& tie)
{
    if (m_link.lockToGiveBack[0] == kNothingSaved)
        return;
    UINT first = 0, second = 0;
    m_pCadrel->ConnLK("R", 0, 0);
    if (!PollTied(
            tie, [&] { return m_pCadrel->RcvDataLK(&first, &second) == 1; }, Poll::kStoredPaced))
        return;
    const UINT owed[2] = {m_link.lockToGiveBack[0], m_link.lockToGiveBack[1]};
    m_link.lockToGiveBack[0] = kNothingSaved;
    // A lock the operator has set meanwhile stays.
    if (!IsBusyLock(m_nModelId, first, second))
        return;
    // Asked again, as automatic reporting may be off: the busy bracket that
    // follows saves the lock as last reported.
    m_pCadrel->ConnLK("W", owed[0], owed[1]);
    m_pCadrel->ConnLK("R", 0, 0);
    PollTied(
        tie, [&] { return m_pCadrel->RcvDataLK(&first, &second) == 1; }, Poll::kStoredPaced);
}
