// Satellite mode: the panel follows the radio's satellite answer (SA),
// entering the mode with a read of the other band's settings and leaving it
// with a read of the normal VFO state.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelPictures.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "platform/Time.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr int kSatelliteKeys[] = {IDC_SAT_MS, IDC_SAT_REV, IDC_SAT_VFO_CH, IDC_SAT_TRACE};
// The arrangement that shows VFO A on the main display and VFO B on the sub
// display, which then transmits.
constexpr UINT kSatelliteSwapped = 1;
// The sub meter in the numbering of the meter captions (main, third, sub).
constexpr int kSubMeterCaptions = 2;

} // namespace

void CRadioPanelDlg::DispSA(const SatelliteAnswer& sa)
{
    ShowSatellitePictures(sa.on != 0);
    if (sa.on == 0) {
        SetControlText(IDC_MARK_TRACE, QString());
        ShowMark(IDC_MARK_R, "R", false);
        if (m_satellite.on)
            LeaveSatellite();
        SetSatelliteMenus(false);
    } else {
        // A new satellite channel runs the entering sequence again. The mode
        // stays on meanwhile: what the sequence ends on its way (memory
        // scroll, the name window) ends as satellite mode ends it.
        const bool newChannel = sa.channel != m_satellite.channel;
        const bool entering = !m_satellite.on || newChannel;
        // In memory scroll the channel cell and the kept name are the
        // operator's entry, which any other report leaves alone.
        const bool operatorEntry = m_bMemScroll && !entering;
        if (!operatorEntry)
            ShowSatelliteChannel(sa.channel);
        if (newChannel)
            m_satellite.channel = sa.channel;
        else if (sa.pttBand != m_satellite.arrangement)
            SwapSatelliteDisplays(sa.pttBand);
        ShowSatelliteMarks(sa);
        if (sa.channelMode <= 1)
            m_satellite.vfoMode = sa.channelMode == 0 ? TRUE : FALSE;
        if (!operatorEntry)
            KeepSatelliteName(reinterpret_cast<const char*>(sa.name));
        if (entering)
            m_followUps.Run(FollowUp::Satellite, [&] { EnterSatellite(sa); });
        SetNameField(0, QString::fromLatin1(m_satellite.memName));
        SetSatelliteMenus(true);
        if (m_nRitBarPos == 1)
            m_pCadrel->ConnIF();
    }
    SetMemoryLed();
    for (int id : kSatelliteKeys)
        Control<QWidget>(id)->setEnabled(m_satellite.on);
}

bool CRadioPanelDlg::SatelliteSubTransmits()
{
    return m_satellite.on && GetPttBand() == kSatelliteSwapped;
}

void CRadioPanelDlg::ShowSatelliteChannel(UINT channel)
{
    SetControlTexts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS}, QString());
    SetControlText(IDC_MAIN_CH_UNITS, QString::number(channel));
}

void CRadioPanelDlg::ReadSatelliteAfresh()
{
    m_satellite.on = FALSE;
    AskSatellite(*m_pCadrel);
}

void CRadioPanelDlg::ResetSatelliteState()
{
    m_satellite.on = FALSE;
    std::fill(std::begin(m_satellite.memName), std::end(m_satellite.memName), '\0');
}

void CRadioPanelDlg::ForgetSatelliteChannel()
{
    m_satellite.channel = 10;
    m_satellite.arrangement = 2;
}

void CRadioPanelDlg::KeepSatelliteName(const char* name)
{
    // The name field holds at most nine characters.
    std::memset(m_satellite.memName, 0, sizeof m_satellite.memName);
    std::memcpy(m_satellite.memName, name, sizeof m_satellite.memName - 1);
}

void CRadioPanelDlg::ShowSatellitePictures(bool on)
{
    using namespace PanelPicture;
    Control<CStaticEx>(IDC_SATELLITE_ICON)->LoadIconA(on ? IconSatelliteOn : IconSatelliteOff);
    Control<CButtonEx>(IDC_SATELLITE)->LoadIconA(on ? IconSatelliteOn : IconSatelliteKey);
}

// The other arrangement: the two displays exchange their frequencies and
// mode names, and the radio is asked for both VFOs again.
void CRadioPanelDlg::SwapSatelliteDisplays(UINT arrangement)
{
    if (m_keypad.on)
        CancelModes();
    m_satellite.arrangement = arrangement;
    std::swap(m_nMainFreq, m_nSubFreq);
    DispMainFreq(m_nMainFreq);
    ShowSatelliteSub(m_nSubFreq);
    m_pCadrel->ConnFA("R", nullptr);
    m_pCadrel->ConnFB("R", nullptr);
    SetModeName(0, m_display.bandMode[1]);
    if (!IsRitXitOn())
        SetModeName(1, m_display.bandMode[0]);
}

void CRadioPanelDlg::ShowSatelliteMarks(const SatelliteAnswer& sa)
{
    const bool swapped = sa.pttBand == kSatelliteSwapped;
    const UINT shownPtt = ControlText(IDC_SUB_PTT).isEmpty() ? 0 : 1;
    ShowPttMark(swapped ? 1 : 0);
    SetMeterCaptions(kSubMeterCaptions, swapped ? 1 : 0);
    // The sub meter's reading on its new scale, once the PTT band moves.
    m_followUps.Follow(FollowUp::TransmitBand, shownPtt, swapped ? 1u : 0u, [this] { m_pCadrel->ConnSM(1); });
    if (sa.controlBand <= 1)
        ShowCtrlMark(sa.controlBand);
    // VFO A and B with their arrows pointing at the display each one feeds.
    BlankVfoMarks(kVfoMemory);
    for (UINT vfo : {kVfoA, kVfoB}) {
        BlankVfoMarks(vfo);
        SetVfoPart(vfo, VfoPart::Letter, true);
    }
    SetVfoPart(kVfoA, swapped ? VfoPart::Left : VfoPart::Right, true);
    SetVfoPart(kVfoB, swapped ? VfoPart::Right : VfoPart::Left, true);
    // TRACE is plain text on the display; REV is lit on black.
    const bool trace = sa.trace == 1;
    SetControlText(IDC_MARK_TRACE, trace ? "TRACE" : "");
    ShowMark(IDC_MARK_R, "R", trace && sa.reverse == 1);
}

void CRadioPanelDlg::LeaveSatellite()
{
    if (m_keypad.on)
        CancelModes();
    m_satellite.on = FALSE;
    SetControlTexts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS, IDC_MAIN_CH_UNITS}, QString());
    SetModeText(1, QString());
    SetNameField(0, QString());
    // The sub display showed the other satellite VFO: its digits go too.
    ClearSubDisplay();
    DispSubFreq(0);
    // Both bands show as the radio holds them once its DC answer says which
    // one is in control.
    m_display.bandsToShow = TRUE;
    m_pCadrel->ConnDC("R", 0, 0);
    m_pCadrel->ConnFR("R", 0);
    m_pCadrel->ConnFT("R", 0);
    // The sub display's blanking takes the sub meter's captions, digits and
    // mode; a sub receiver still on gets its own back.
    if (m_bSubReceiver)
        SetSubReceiverUpAgain();
}

bool CRadioPanelDlg::ConfirmSatelliteControl(const RadioTie& tie, UINT control)
{
    return PacedWait(tie, true)([&] {
        SatelliteAnswer stored;
        return m_satellite.on && ReadSatellite(*m_pCadrel, stored) && stored.controlBand == control;
    });
}

void CRadioPanelDlg::EnterSatellite(const SatelliteAnswer& sa)
{
    const RadioTie tie = TieToRadio();
    SetBusy(1);
    if (m_keypad.on)
        CancelModes();
    SetControlText(IDC_MARK_SPLIT, QString());
    SetControlTexts({IDC_MAIN_CH_DOT, IDC_MAIN_LOCKOUT, IDC_MAIN_CH_LABEL}, QString());
    BlankChannelFields(1, true);
    m_satellite.on = TRUE;
    m_satellite.vfoMode = FALSE;
    // What was asked for the band in control comes for it before the
    // control moves.
    SettleBandAnswers();
    // The other band's shift and mode, read with the control moved to it.
    // Once the user has left satellite mode nothing more is written.
    SatelliteAnswer other = sa;
    other.controlBand = sa.controlBand == 0 ? 1 : 0;
    bool controlMoved = false;
    // Cut with the control moved to the other band: the radio's satellite
    // setting is owed until it is back.
    const auto leaveIfCut = [&] {
        if (controlMoved && IsCut(tie))
            m_link.satelliteToGiveBack = OwedSetting<SatelliteAnswer>{{other}, sa};
        return LeaveIfCut(tie);
    };
    if (m_satellite.on) {
        controlMoved = WriteSatellite(*m_pCadrel, other) == 1;
        if (ConfirmSatelliteControl(tie, other.controlBand)) {
            UINT value = 0;
            m_pCadrel->ConnOS("R", 0);
            PacedWait(tie, true)([&] { return m_pCadrel->RcvDataOS(&value) == 1; });
            if (leaveIfCut())
                return;
            m_pCadrel->ConnMD("R", 0);
            PacedWait(tie, true)([&] { return m_pCadrel->RcvDataMD(&value) == 1; });
            SettleBandAnswers();
        }
    }
    if (leaveIfCut())
        return;
    // The setting the radio had is owed until the radio reports it back; the
    // wait ends too once the user has left satellite mode (not once the
    // radio's power-off has ended it).
    if (m_satellite.on) {
        const RadioWait wait = PacedWait(tie, true);
        GiveBack(*m_pCadrel, kSatelliteSetting, m_link.satelliteToGiveBack, {other}, sa,
            [&](const std::function<bool()>& arrived) {
                return wait([&] { return (!m_satellite.on && !IsCut(tie)) || arrived(); });
            });
    }
    if (LeaveIfCut(tie))
        return;
    m_pCadrel->ConnFA("R", nullptr);
    m_pCadrel->ConnFB("R", nullptr);
    m_pCadrel->ConnMD("R", 0);
    YalticScanStop();
    SetBusy(0);
}
