// Satellite mode: the panel follows the radio's satellite answer (SA),
// entering the mode with a read of the other band's settings and leaving it
// with a read of the normal VFO state.
#include "app/PanelIds.h"
#include "app/RadioCodes.h"
#include "app/RadioPanelDlg.h"
#include "features/visual_scan/Yaltic.h"
#include "platform/Time.h"

#include <QString>
#include <cstring>

namespace {

constexpr int kSatelliteKeys[] = {IDC_SAT_MS, IDC_SAT_REV, IDC_SAT_VFO_CH, IDC_SAT_TRACE};

void WriteSatellite(CCadrel& link, const SatelliteAnswer& sa)
{
    link.ConnSA(
        "W", sa.on, sa.channel, sa.pttBand, sa.controlBand, sa.trace, sa.reverse, sa.channelMode, sa.name);
}

} // namespace

void CRadioPanelDlg::DispSA(const SatelliteAnswer& sa)
{
    if (sa.on == 0) {
        if (m_bSatellite) {
            if (m_keypad.on)
                CancelModes();
            m_bSatellite = FALSE;
            SetNameField(0, QString());
            ClearSubDisplay();
            m_pCadrel->ConnDC("R", 0, 0);
            m_pCadrel->ConnFR("R", 0);
            m_pCadrel->ConnFT("R", 0);
        }
        SetSatelliteMenus(false);
    } else {
        if (sa.channel != m_nSatChannel) {
            // A new satellite channel runs the entering sequence again.
            m_nSatChannel = sa.channel;
            m_bSatellite = FALSE;
        } else if (sa.pttBand != m_nSatArrangement) {
            if (m_keypad.on)
                CancelModes();
            m_nSatArrangement = sa.pttBand;
            m_pCadrel->ConnFA("R", nullptr);
            m_pCadrel->ConnFB("R", nullptr);
        }
        m_pCadrel->ConnSM(1);
        if (sa.channelMode <= 1)
            m_bSatVfoMode = sa.channelMode == 0 ? TRUE : FALSE;
        // The name field holds at most nine characters.
        std::memset(m_szSatMemName, 0, sizeof m_szSatMemName);
        std::memcpy(m_szSatMemName, sa.name, sizeof m_szSatMemName - 1);
        if (!m_bSatellite)
            EnterSatellite(sa);
        SetControlTexts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS}, QString());
        SetControlText(IDC_MAIN_CH_UNITS, QString::number(sa.channel));
        SetNameField(0, QString::fromLatin1(m_szSatMemName));
        SetSatelliteMenus(true);
        if (m_nRitBarPos == 1)
            m_pCadrel->ConnIF();
    }
    SetMemoryLed();
    for (int id : kSatelliteKeys)
        Control<QWidget>(id)->setEnabled(m_bSatellite);
}

bool CRadioPanelDlg::ConfirmSatelliteControl(UINT control)
{
    return platform::PollUntil(
        [&] {
            SatelliteAnswer stored;
            return m_bSatellite && ReadSatellite(*m_pCadrel, stored) && stored.controlBand == control;
        },
        Poll::kPumpedPaced);
}

void CRadioPanelDlg::EnterSatellite(const SatelliteAnswer& sa)
{
    SetBusy(1);
    if (m_keypad.on)
        CancelModes();
    BlankChannelFields(0, true);
    BlankChannelFields(1, true);
    m_bSatellite = TRUE;
    m_bSatVfoMode = FALSE;
    platform::DispatchPendingMessages();
    // The other band's shift and mode, read with the control moved to it.
    // Once the user has left satellite mode nothing more is written.
    SatelliteAnswer other = sa;
    other.controlBand = sa.controlBand == 0 ? 1 : 0;
    if (m_bSatellite) {
        WriteSatellite(*m_pCadrel, other);
        if (ConfirmSatelliteControl(other.controlBand)) {
            UINT value = 0;
            m_pCadrel->ConnOS("R", 0);
            platform::PollUntil([&] { return m_pCadrel->RcvDataOS(&value) == 1; }, Poll::kPumpedPaced);
            m_pCadrel->ConnMD("R", 0);
            platform::PollUntil([&] { return m_pCadrel->RcvDataMD(&value) == 1; }, Poll::kPumpedPaced);
        }
    }
    if (m_bSatellite) {
        WriteSatellite(*m_pCadrel, sa);
        ConfirmSatelliteControl(sa.controlBand);
    }
    m_pCadrel->ConnFA("R", nullptr);
    m_pCadrel->ConnFB("R", nullptr);
    m_pCadrel->ConnMD("R", 0);
    YalticScanStop();
    SetBusy(0);
}
