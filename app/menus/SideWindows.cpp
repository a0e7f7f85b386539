// The side windows, reached through their libraries' exports.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "external/zarvic/Zarvic.h"
#include "features/audio_editor/Sulvet.h"
#include "features/auto_mode/Glenza.h"
#include "features/keying/Morvel.h"
#include "features/radio_menu/Traskel.h"
#include "features/rx_filter/Benvor.h"
#include "features/terminal/Quindle.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"
#include "multiwin/MemoryIds.h"
#include "multiwin/SatMemNameIds.h"
#include "multiwin/SetupIds.h"
#include "platform/MainWindow.h"
#include "platform/Profile.h"
#include "platform/Time.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace {

// Side windows are top-level windows.
QWidget* const kDesktop = nullptr;

// The eleven-digit form of a frequency of 0.
constexpr const char* kNoTransverterFrequency = "00000000000";
constexpr const char* kTransverterEntries[] = {"TransFreqMain", "TransFreqSub", "TransFreqDown", "TransFreqUp"};
constexpr const char* kKeyMemoryEntries[] = {"Mem1", "Mem2", "Mem3", "Mem4", "Mem5"};
// The rate a full reset leaves the radio at.
constexpr int kResetBaud = 9600;

constexpr unsigned kResetPauseMs = 100;

// Pauses of 100 ms with the messages delivered after each.
void PumpedPauses(int count)
{
    for (int i = 0; i < count; ++i) {
        platform::Sleep(kResetPauseMs);
        platform::DispatchPendingMessages();
    }
}

} // namespace

void CRadioPanelDlg::DestroySideWindows()
{
    GlenzaDestroy();
    RadioEqgDestroy();
    RadioEqsDestroy();
    MorvelDestroy();
    RadioAgcDestroy();
    RadioMchDestroy();
    RadioMgrDestroy();
    KavrelDestroy();
    FennicDestroy();
    RadioSgrDestroy();
    RadioSmnDestroy();
    TraskelDestroy();
    BenvorDestroy();
    ZarvicDestroy();
    YalticScanStop();
    YalticDestroy();
    QuindleDestroy();
    // A notice still queued from a destroyed editor takes no values.
    m_bMemWindowOpen = FALSE;
}

void CRadioPanelDlg::MapSideWindowNotices()
{
    const auto map = [this](UINT message, void (CRadioPanelDlg::*handler)(WPARAM)) {
        MapMessage(message, [this, handler](WPARAM w, LPARAM) {
            (this->*handler)(w);
            return 0;
        });
    };
    map(WM_MEMORY_CLOSED, &CRadioPanelDlg::OnMemoryClosed);
    map(WM_SETUP_RESET, &CRadioPanelDlg::OnSetupReset);
    map(WM_SATNAME_CLOSED, &CRadioPanelDlg::OnSatNameClosed);
    map(WM_VSCAN_CLOSE, &CRadioPanelDlg::OnVscanClose);
    map(WM_TERMINAL_CLOSED, &CRadioPanelDlg::OnTerminalClosed);
}

void CRadioPanelDlg::OnMemoryClosed(WPARAM ok)
{
    if (ok == 1 && m_bMemWindowOpen)
        TakeMemoryEditor();
    RadioMchDestroy();
    m_bMemWindowOpen = FALSE;
}

void CRadioPanelDlg::OnSatNameClosed(WPARAM ok)
{
    if (ok == 1 && m_bMemWindowOpen) {
        char name[sizeof m_satellite.memName] = {};
        KavrelGetSmn(name);
        KeepSatelliteName(name);
    }
    RadioSmnDestroy();
    m_bMemWindowOpen = FALSE;
}

void CRadioPanelDlg::OnVscanClose(WPARAM)
{
    YalticDestroy();
}

void CRadioPanelDlg::OnSetupReset(WPARAM kind)
{
    // Only a reset that reached the radio is followed up: otherwise the
    // profile would be wiped and the link reopened for nothing.
    if (!m_link.linkOpen || m_tnc.on || (kind != kVfoReset && kind != kFullReset))
        return;
    const RadioTie tie = TieToRadio();
    // Pauses that end the reset when the link closes or the radio goes off
    // meanwhile; false then.
    const auto tiedPauses = [&](int count) {
        PollTied(tie, [] { return false; }, {.tries = count, .pauseMs = kResetPauseMs, .pump = true});
        return !LeaveIfCut(tie);
    };
    SetBusy(1);
    m_bMemWindowOpen = FALSE;
    CancelModes();
    DestroySideWindows();
    platform::ActivateMainWindow();
    if (kind == kVfoReset) {
        if (!tiedPauses(20))
            return;
        RefreshAll();
    } else {
        for (const char* entry : kTransverterEntries)
            if (platform::GetProfileString("Setting", entry) != kNoTransverterFrequency)
                platform::WriteProfileString("Setting", entry, kNoTransverterFrequency);
        for (const char* entry : kKeyMemoryEntries)
            platform::WriteProfileString("KeyMem", entry, QString());
        if (m_link.baud == kResetBaud) {
            if (!tiedPauses(30) || !tiedPauses(30))
                return;
            RefreshAll();
        } else {
            // The radio answers at the reset's rate only: the link to it at
            // the old rate may fall silent meanwhile, and the reconnect
            // follows all the same.
            PumpedPauses(30);
            OnLinkOff();
            // The link's OFF ends its own busy state: the reset's lasts
            // until the reconnect.
            SetBusy(1);
            platform::WriteProfileInt("Setting", "Baud", kResetBaud);
            PumpedPauses(20);
            OnLinkOn();
        }
    }
    SetBusy(0);
}

std::optional<UINT> CRadioPanelDlg::StoredPct()
{
    UINT value = 0;
    if (LastKnownAnswers().RcvDataCM(&value) == 1)
        return value;
    m_pCadrel->ConnCM("R", 0);
    return std::nullopt;
}

void CRadioPanelDlg::OpenRadioMenu()
{
    if (!m_bPowerOn)
        return;
    const auto pct = StoredPct();
    if (!pct || *pct == 1 || m_tnc.on)
        return;
    if (TraskelView(kDesktop) != 0)
        FeedOpenedRadioMenu(*pct);
}

void CRadioPanelDlg::OpenMulti()
{
    if (m_bPowerOn)
        KavrelView(kDesktop, static_cast<int>(m_display.bandMode[GetPttBand() == 1 ? 1 : 0]));
}

void CRadioPanelDlg::OpenRxFilter()
{
    if (!m_bPowerOn || m_display.nimbaMode == 2)
        return;
    BenvorView(kDesktop, static_cast<int>(m_display.dataFilter));
    FeedOpenedRxFilter();
}

void CRadioPanelDlg::OpenVisualScan()
{
    if (!m_bPowerOn)
        return;
    const auto pct = StoredPct();
    if (!pct || *pct == 1 || m_satellite.on || m_tnc.on || m_display.nimbaMode != 0
        || m_display.repeaterMode != 0 || m_display.remoteMode != 0 || m_display.onAir[0]
        || m_display.onAir[1])
        return;
    YalticView(kDesktop);
}

void CRadioPanelDlg::DestroyWindowsTheRadioLacks()
{
    // The settings only the full identity has: the openers of the first
    // three refuse them to any other radio, and no other radio has scan groups.
    if (m_nModelId == kIdentityFull)
        return;
    GlenzaDestroy();
    RadioAgcDestroy();
    RadioMgrDestroy();
    RadioSgrDestroy();
}

void CRadioPanelDlg::OpenScanGroup()
{
    RadioSgrView(kDesktop);
    m_pCadrel->ConnSU("R", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

void CRadioPanelDlg::OpenMemoryGroup()
{
    if (m_nModelId == kIdentityFull)
        RadioMgrView(kDesktop);
}

void CRadioPanelDlg::OpenMemoryWindow()
{
    if (!m_bMemScroll)
        return;
    if (!m_satellite.on) {
        OpenMemoryEditor();
        return;
    }
    RadioSmnView(kDesktop);
    // The stored name belongs to the channel the cell shows only when that is
    // the channel of the stored satellite answer.
    SatelliteAnswer sa;
    const bool same = StoredSatellite(sa)
        && ControlText(IDC_MAIN_CH_UNITS) == QString::number(sa.channel);
    char name[sizeof m_satellite.memName] = {};
    if (same)
        std::memcpy(name, m_satellite.memName, sizeof name - 1);
    FeedSatelliteName(name);
    m_bMemWindowOpen = TRUE;
}

void CRadioPanelDlg::RequestTncMode()
{
    if (!m_bPowerOn || m_tnc.on || m_display.nimbaMode != 0 || m_display.repeaterMode != 0
        || m_display.remoteMode != 0 || m_display.scan[0] || m_display.scan[1])
        return;
    YalticDestroy();
    TraskelDestroy();
    // TNC mode starts when the radio answers.
    m_pCadrel->ConnTC("W", 0, kTncOn);
}

void CRadioPanelDlg::DispTC(UINT tnc)
{
    if (tnc == kTncOn && !m_tnc.on) {
        m_tnc.on = TRUE;
        // The radio's reports go to the terminal from now on: the busy
        // bracket that ends TNC mode asks the radio for its lock.
        m_link.lockUnknown = true;
        KillTimer(IDT_KEEPALIVE);
        SetControlText(IDC_SUB_NAME, "TNC Mode");
        QuindleView(kDesktop, 1);
        EnableMenuItem(ID_REFRESH, false);
    } else if (tnc == kTncOff && m_tnc.on && !m_tnc.leaving) {
        // The radio has left TNC mode by itself: the terminal shows it and
        // closes at once. The reconnect starts the keep-alive again and
        // enables Refresh when the radio answers.
        m_tnc.on = FALSE;
        SetControlText(IDC_SUB_NAME, QString());
        FeedTerminalTC(tnc);
        OnLinkOff();
        PumpedPauses(5);
        OnLinkOn();
        PumpedPauses(5);
    }
    FeedTerminalTC(tnc);
}

void CRadioPanelDlg::DispTncMenu(const char* value)
{
    // The menu item reads 1 with the TNC on, where the TC answer reads 0.
    if (std::strcmp(value, "1") == 0)
        DispTC(kTncOn);
    else if (std::strcmp(value, "0") == 0)
        DispTC(kTncOff);
}

void CRadioPanelDlg::OnTerminalClosed(WPARAM)
{
    // A notice handled after TNC mode ended (or while leaving it) is stale.
    if (!m_tnc.on || !m_link.linkOpen || m_tnc.leaving)
        return;
    m_tnc.leaving = TRUE;
    SetControlText(IDC_SUB_NAME, QString());
    FeedTC(kTncOff);
    // ETX and a carriage return end the TNC's command line.
    static const BYTE kEndOfText[] = {0x03, '\r', 0};
    m_pCadrel->ConnDirect(kEndOfText);
    m_pCadrel->ConnTC("W", 0, kTncOn);
    PumpedPauses(5);
    m_pCadrel->ConnTC("W", 0, kTncOff);
    OnLinkOff();
    m_tnc.leaving = FALSE;
    platform::Sleep(100);
    platform::DispatchPendingMessages();
    OnLinkOn();
}
