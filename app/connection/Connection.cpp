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
    // The link's store starts empty: the lock is learnt from this radio.
    m_link.lockUnknown = false;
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
        const RadioTie tie = TieToRadio();
        m_link.savedLock[0] = kNothingSaved;
        if (const std::optional<FieldPair> held = RadioLock(tie)) {
            const FieldPair saved = OperatorsLock(*held);
            m_link.savedLock[0] = saved[0];
            m_link.savedLock[1] = saved[1];
            if (!IsBusyLock(m_nModelId, (*held)[0], (*held)[1]) && (*held)[0] <= kLockAll) {
                m_pCadrel->ConnLK("W", kBusyLock, kBusyLockSecond);
                PacedWait(tie)([this] {
                    UINT first = 0, second = 0;
                    return m_pCadrel->RcvDataLK(&first, &second) && IsBusyLock(m_nModelId, first, second);
                });
            }
        }
        platform::BeginWaitCursor();
        SetInputRefused(true);
    } else if (on == 0 && m_link.busy) {
        // A radio that has gone keeps the busy lock until it is back; a
        // program that is ending gives it back unasked before the close
        // (GiveBackOwedChangesNow).
        if (!m_link.linkOpen || !RadioOnAsLastReported() || m_frame.ending)
            KeepLockForGiveBack();
        if (m_link.savedLock[0] != kNothingSaved) {
            const FieldPair saved = {m_link.savedLock[0], m_link.savedLock[1]};
            m_link.savedLock[0] = kNothingSaved;
            // The lock the bracket replaced is owed until the radio reports it
            // back; a lock it left as it was is only sent back.
            if (LockReplacedByTheBracket(saved))
                GiveBack(*m_pCadrel, kLockSetting, m_link.lockToGiveBack, {BusyLock()}, saved,
                    PacedWait(TieToRadio()));
            else
                kLockSetting.write(*m_pCadrel, saved);
        }
        EndBusyLook();
        m_link.busy = FALSE;
    }
}

std::optional<FieldPair> CRadioPanelDlg::RadioLock(const RadioTie& tie)
{
    // A lock answer stored while the link is closed is the previous
    // connection's: this radio has said nothing yet.
    if (!m_link.linkOpen)
        return std::nullopt;
    FieldPair lock = {};
    if (m_link.lockUnknown) {
        if (kLockSetting.ask(*m_pCadrel) != 1
            || !PacedWait(tie)([&] { return kLockSetting.read(*m_pCadrel, lock); }))
            return std::nullopt;
        m_link.lockUnknown = false;
        return lock;
    }
    // The lock as last reported counts: a lock query may be on the line.
    if (!kLockSetting.read(LastKnownAnswers(), lock))
        return std::nullopt;
    return lock;
}

FieldPair CRadioPanelDlg::OperatorsLock(const FieldPair& held)
{
    // A radio that still holds the busy lock a cut bracket left holds it for
    // the panel: the operator's lock is the one owed. Any other lock is the
    // operator's, set meanwhile.
    FieldPair lock = held;
    if (m_link.lockToGiveBack) {
        const auto& left = m_link.lockToGiveBack->left;
        if (std::find(left.begin(), left.end(), held) != left.end())
            lock = m_link.lockToGiveBack->giveBack;
        m_link.lockToGiveBack.reset();
    }
    return lock;
}

FieldPair CRadioPanelDlg::BusyLock() const
{
    // The basic identity's answer carries the first field only.
    return {kBusyLock, m_nModelId == kIdentityBasic ? 0 : kBusyLockSecond};
}

bool CRadioPanelDlg::LockReplacedByTheBracket(const FieldPair& saved) const
{
    return saved[0] <= kLockAll && !IsBusyLock(m_nModelId, saved[0], saved[1]);
}

RadioWait CRadioPanelDlg::PacedWait(const RadioTie& tie, bool pumped)
{
    return RadioPacedWait(
        *m_pCadrel, [this, tie] { return IsCut(tie); }, kShortestRadioWaitMs, pumped);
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
    return PollWhileRadioThere([&] { return IsCut(tie); }, arrived, options);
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
    const FieldPair saved = {m_link.savedLock[0], m_link.savedLock[1]};
    // Only a lock the bracket replaced by the busy lock is owed.
    if (saved[0] != kNothingSaved && LockReplacedByTheBracket(saved))
        m_link.lockToGiveBack = OwedSetting<FieldPair>{{BusyLock()}, saved};
    m_link.savedLock[0] = kNothingSaved;
}

void CRadioPanelDlg::GiveBackOwedChangesNow()
{
    if (!m_link.linkOpen || !RadioOnAsLastReported())
        return;
    CCadrel& link = *m_pCadrel;
    WriteOwedNow(link, kLockSetting, m_link.lockToGiveBack);
    WriteOwedNow(link, kVfoSetting, m_link.vfosToGiveBack);
    WriteOwedNow(link, kBandSetting, m_link.bandsToGiveBack);
    WriteOwedNow(link, kSatelliteSetting, m_link.satelliteToGiveBack);
}

void CRadioPanelDlg::GiveBackCutChanges(const RadioTie& tie)
{
    CCadrel& link = *m_pCadrel;
    const RadioWait wait = PacedWait(tie);
    GiveBackOwed(link, kLockSetting, m_link.lockToGiveBack, wait);
    GiveBackOwed(link, kVfoSetting, m_link.vfosToGiveBack, wait);
    GiveBackOwed(link, kBandSetting, m_link.bandsToGiveBack, wait);
    GiveBackOwed(link, kSatelliteSetting, m_link.satelliteToGiveBack, wait);
}
