// The status of each band: PTT and control band, memory channel, quick
// memory, scans and the sub receiver.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "link/RadioCodes.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <QString>

namespace {

// DispQR keeps this value while quick memory is off, so the next channel reported, unless it is 10
// itself, counts as a change and makes it ask for FR again.
constexpr UINT kNoQuickChannel = 10;
// No display shows the CTRL mark.
constexpr UINT kNoBandShown = 2;

const char* ScanName(UINT state)
{
    static const char* const names[]
        = {"", "SCAN", "MHz SCAN", "RADIO V.SCAN", "TONE SCAN", "CTCSS SCAN", "DCS SCAN"};
    // States 0 to 6 have an entry. The unsigned comparison also catches a negative value cast by
    // the caller, so it gives an empty name instead of an index out of range.
    return state < std::size(names) ? names[state] : "";
}

// Scans that step through programmed ranges carry their speed.
bool HasScanSpeed(UINT state)
{
    // State 1 at speed 4 reads "SCAN P4", while state 3 reads "RADIO V.SCAN" with no speed.
    return state != 0 && state != 3;
}

QString WithSpeed(const char* name, UINT speed)
{
    return QString("%1 P%2").arg(QString::fromLatin1(name)).arg(speed);
}

QString RecordName(const MemoryChannelRecord& record)
{
    return QString(" %1").arg(QString::fromLatin1(record.name));
}

} // namespace

// Compares the answer with the bands the marks show and starts follow-ups only for what moved, so
// a repeated DC with the same bands sends no band reads. In satellite mode the answer is dropped
// whole.
void CRadioPanelDlg::DispDC(UINT ptt, UINT control)
{
    if (m_satellite.on)
        return;
    // A sub band off memory in control shows no channel.
    if (control == 1 && m_display.rxVfo[1] != kVfoMemory) {
        // This comes before the own-move test, so the channel fields are blanked even during the
        // panel's own move. The units field is handled apart because the call channel keeps its
        // text there.
        SetControlTexts({IDC_SUB_CH_BANK, IDC_SUB_CH_TENS, IDC_SUB_CH_LABEL, IDC_SUB_LOCKOUT}, QString());
        if (m_display.rxVfo[1] != kVfoCall)
            SetControlText(IDC_SUB_CH_UNITS, QString());
    }
    // The panel's own move to read the other band asks that band itself and
    // moves back: the rest stays as it is.
    if (m_followUps.OwnMoveUnderWay())
        return;
    // The bands the marks show before this answer: those the panel holds.
    const UINT shownPtt = ControlText(IDC_SUB_PTT).isEmpty() ? 0 : 1;
    // Both shown bands must be taken before the marks are redrawn below; afterwards they would
    // equal the answer and no follow-up would start. With neither mark visible the value is 2,
    // which differs from both bands, so the first DC naming a band reads its settings.
    const UINT shownControl = ControlText(DisplayId::kCtrlMark[0]).isEmpty()
        ? (ControlText(DisplayId::kCtrlMark[1]).isEmpty() ? kNoBandShown : 1)
        : 0;
    if (ptt <= 1)
        ShowPttMark(ptt);
    // With the mark on band 0 and ptt 1 the routine runs; with ptt 0 it does not. Follow runs it
    // before returning, which is why capturing the parameters by reference holds.
    m_followUps.Follow(FollowUp::TransmitBand, shownPtt, ptt, [&] {
        if (ptt == 0 && control == 0 && m_display.nimbaMode == 0)
            m_pCadrel->ConnFT("R", 0);
        // FeedMD gives MULTI a mode only when the control band transmits, so a PTT move alone must
        // hand over the mode kept for the new band.
        FeedPttBandMode(m_display.bandMode[ptt]);
        FeedTransmitBand(ptt);
        m_pCadrel->ConnPC("R", 0);
    });
    if (control <= 1)
        ShowCtrlMark(control);
    if (control == 1) {
        // The sub band cannot transmit from the main band's VFO marks.
        if (!ControlText(IDC_VFO_A_RIGHT).isEmpty()) {
            SetControlTexts({IDC_VFO_A_LETTER, IDC_VFO_A_RIGHT}, QString());
        } else if (!ControlText(IDC_VFO_B_RIGHT).isEmpty()) {
            SetControlTexts({IDC_VFO_B_LETTER, IDC_VFO_B_RIGHT}, QString());
        } else if (!ControlText(IDC_VFO_M_RIGHT).isEmpty()) {
            // The memory letter serves the left mark as well, so it goes only when that mark is
            // empty too.
            if (ControlText(IDC_VFO_M_LEFT).isEmpty())
                SetControlText(IDC_VFO_M_LETTER, QString());
            SetControlText(IDC_VFO_M_RIGHT, QString());
        }
    }
    if (m_keypad.on && m_keypad.band != control) {
        // Sampled before CancelModes, which may close the editor. The message appears only if the
        // window was open before the call and is closed after it.
        const bool editing = m_bMemWindowOpen;
        CancelModes();
        // The edit belonged to the other band's channel; it is not written.
        if (editing && !m_bMemWindowOpen)
            platform::MessageBox(this,
                "The memory channel edit was closed unsaved: the control band changed.", "ORVANE-5",
                platform::MB_OK | platform::MB_ICONWARNING);
    }
    m_followUps.Follow(FollowUp::ControlBand, shownControl, control, [&] {
        if (control == 0 && m_display.rxVfo[0] == m_display.rxVfo[1] && m_display.nimbaMode == 0)
            DispFR(m_display.rxVfo[0], 0);
        AskBandSettings(control);
    });
    // The control band moved, or a borrowed display ended meanwhile.
    if (control <= 1 && m_bRefreshDone && (shownControl != control || m_display.bandsToShow)) {
        // Cleared before the refill, so an answer handled during it does not find the old request
        // still set, and a request raised meanwhile is not wiped afterwards.
        m_display.bandsToShow = FALSE;
        m_followUps.Run(FollowUp::BandsAsHeld, [this] { ShowBandsAsHeld(); });
    }
}

// Of these requests only AR is passed the band, so the caller must have `control` as the radio's
// control band already. MC, FR and FW are skipped when the panel already holds their answer.
void CRadioPanelDlg::AskBandSettings(UINT control)
{
    m_pCadrel->ConnAR("R", control, 0, 0);
    // The band's memory channel, unless the radio has named it.
    if (control <= 1 && !MemoryChannelKnown(control))
        m_pCadrel->ConnMC("R", 0, 0);
    // Its VFO, unless the panel knows it (the sub band's only apart from the main band's).
    if (control == 1 && (m_display.rxVfo[1] > kVfoCall || m_display.rxVfo[1] == m_display.rxVfo[0]))
        m_pCadrel->ConnFR("R", 0);
    else if (control == 0 && m_display.rxVfo[0] > kVfoCall)
        m_pCadrel->ConnFR("R", 0);
    m_pCadrel->ConnMD("R", 0);
    UINT width = 0;
    // Only the return value matters here: anything but 1 means no filter width could be fetched,
    // and FW is then asked for.
    if (m_pCadrel->RcvDataFW(&width) != 1)
        m_pCadrel->ConnFW("R", 0);
    m_pCadrel->ConnOS("R", 0);
    m_pCadrel->ConnCT("R", 0);
    m_pCadrel->ConnDQ("R", 0);
    m_pCadrel->ConnTO("R", 0);
    m_pCadrel->ConnBY();
    m_pCadrel->ConnNR("R", 0);
    m_pCadrel->ConnSC("R", 0);
}

void CRadioPanelDlg::DispMC(UINT bank, UINT channel, UINT band)
{
    // Done before the comparison below, so on this model a differing bank number never counts as a
    // channel change.
    if (m_nModelId == kIdentityBasic)
        bank = 0;
    const UINT control = band;
    if (control > 1)
        return;
    // Memory scroll shows and writes the channel the operator chose.
    if (m_bMemScroll) {
        // The reported channel is only put aside; the bank and channel the scroll works with stay
        // untouched.
        KeepChannelForScrollEnd(control, bank, channel);
        return;
    }
    const bool onMemory = m_display.rxVfo[control] == kVfoMemory;
    const bool changed = bank != m_nBank[control] || channel != m_nChannel[control];
    if (changed) {
        // The new channel is kept even when the band is not on memory, but MR is sent only when it
        // is. The fields and the not-loaded mark are set before MR goes out, so whatever the
        // request brings finds the new channel and its loaded mark is not reset afterwards.
        m_nBank[control] = bank;
        m_nChannel[control] = channel;
        m_bChannelLoaded[control] = FALSE;
        if (!m_memory.cleared && onMemory)
            m_pCadrel->ConnMR(0, bank, channel);
    }
    if (!onMemory)
        return;
    // Bank and channel form one running number, and those from kProgramScanChannels upward are the
    // range pairs. SS is asked for only when the main band arrives on one, not when the same
    // channel is reported again.
    const bool rangePair = bank * kChannelsPerBank + channel >= kProgramScanChannels;
    EnableMenuItem(ID_SCAN_SLOW_SCAN_FREQ, rangePair);
    if (rangePair && changed && control == 0)
        m_pCadrel->ConnSS("R", 0);
}

// Switches the main channel fields between quick memory and the normal display. Values of `on`
// other than 0 and 1 change no field and only refresh the LED.
void CRadioPanelDlg::DispQR(UINT on, UINT channel)
{
    if (on == 0) {
        m_display.quickChannel = kNoQuickChannel;
        // A memory keeps all its channel fields and the call channel keeps its units; on a VFO all
        // three are blanked.
        if (m_display.rxVfo[0] != kVfoMemory) {
            SetControlTexts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS}, QString());
            if (m_display.rxVfo[0] != kVfoCall)
                SetControlText(IDC_MAIN_CH_UNITS, QString());
        }
        Control<CStaticEx>(IDC_MAIN_CH_UNITS)->SetTextSize(27);
        SetControlText(IDC_MAIN_LOCKOUT, QString());
        EnableMenuItem(ID_MEMORY_M_CH_UP, false);
        EnableMenuItem(ID_MEMORY_M_CH_DOWN, false);
        m_display.quickMemory = FALSE;
    } else if (on == 1) {
        m_display.quickMemory = TRUE;
        SetControlText(IDC_MAIN_CH_BANK, QString());
        SetControlText(IDC_MAIN_CH_TENS, QString::number(channel));
        SetControlText(IDC_MAIN_CH_UNITS, "_");
        Control<CStaticEx>(IDC_MAIN_CH_UNITS)->SetTextSize(23);
        EnableMenuItem(ID_MEMORY_M_CH_UP, true);
        EnableMenuItem(ID_MEMORY_M_CH_DOWN, true);
        if (channel != m_display.quickChannel) {
            // Kept before the wait and the reads, so a repeated QR for this channel handled
            // meanwhile does not start them again.
            m_display.quickChannel = channel;
            platform::Sleep(200);
            UINT sub = 0;
            if (LastKnownAnswers().RcvDataSB(&sub) == 1 && sub == 1)
                ReadOtherBandAN();
            m_pCadrel->ConnFR("R", 0);
        }
    }
    SetMemoryLed();
}

void CRadioPanelDlg::DispSS(UINT value)
{
    const bool slowScanChannel
        = m_display.rxVfo[0] == kVfoMemory && IsProgramScanPair(m_nBank[0], m_nChannel[0]);
    // The asterisk needs value 1 and either a program scan pair on memory or scan state 1: on a
    // VFO it shows during "SCAN" but not during "MHz SCAN".
    const bool shown = value == 1 && (slowScanChannel || m_display.scan[0] == 1);
    SetControlText(IDC_MAIN_ASTERISK, shown ? "*" : "");
}

void CRadioPanelDlg::DispRD(UINT value)
{
    const UINT control = GetControlBand();
    if (control > 1)
        return;
    // The answer carries only the speed, so the scan's name comes from the state DispSC stored.
    // State 2 with value 5 gives "MHz SCAN P5" and moves the step bar to 5.
    const UINT state = static_cast<UINT>(m_display.scan[control]);
    QString text = QString::fromLatin1(ScanName(state));
    if (HasScanSpeed(state)) {
        text = WithSpeed(ScanName(state), value);
        SetScrollPos(IDC_BAR_STEP, static_cast<int>(value));
    }
    SetControlText(control == 0 ? IDC_MAIN_NAME : IDC_SUB_NAME, text);
}

void CRadioPanelDlg::DispSC(UINT value)
{
    const UINT control = GetControlBand();
    if (m_nModelId == kIdentityBasic) {
        SetControlText(IDC_SUB_NAME, value == 1 ? "SCAN" : "");
        Control<QWidget>(IDC_STEP_DOWN_BIG)->setEnabled(value != 1);
        Control<QWidget>(IDC_STEP_UP_BIG)->setEnabled(value != 1);
    } else if (m_nModelId == kIdentityFull) {
        QString text = QString::fromLatin1(ScanName(value));
        UINT speed = 0;
        // Waits no longer than Poll::kStored for a speed; without one the bare scan name is shown.
        // States 0 and 3 skip the wait.
        if (HasScanSpeed(value)
            && platform::PollUntil([&] { return m_pCadrel->RcvDataRD(&speed) == 1; }, Poll::kStored))
            text = WithSpeed(ScanName(value), speed);
        if (m_display.nimbaMode == 0) {
            // On the sub band memory scroll comes first, then the memory's name, then the scan
            // text. On the main band the memory's name appears only when the scan text is empty,
            // as when a scan ends.
            if (control == 1) {
                if (m_bMemScroll)
                    text = "M.SCR MODE";
                else if (m_display.rxVfo[1] == kVfoMemory)
                    text = RecordName(m_MemRecord[1]);
                SetControlText(IDC_SUB_NAME, text);
            } else if (control == 0) {
                if (text.isEmpty() && m_display.rxVfo[0] == kVfoMemory)
                    text = RecordName(m_MemRecord[0]);
                SetControlText(IDC_MAIN_NAME, text);
            }
        }
        if (value == 0) {
            EnableMenuItem(ID_SCAN_SCAN_SPEED_UP, false);
            EnableMenuItem(ID_SCAN_SCAN_SPEED_DOWN, false);
        } else if (value <= 3) {
            // Going from state 0 to 1 asks for the speed once; a second SC with 1 asks nothing.
            // State 3 has no speed to read.
            if (value != 3 && control <= 1)
                m_followUps.Follow(FollowUp::ScanSpeed, static_cast<UINT>(m_display.scan[control]), value,
                    [this] { m_pCadrel->ConnRD("R", 0); });
            EnableMenuItem(ID_SCAN_SCAN_SPEED_UP, true);
            EnableMenuItem(ID_SCAN_SCAN_SPEED_DOWN, true);
        }
        Control<QWidget>(IDC_STEP_DOWN_BIG)->setEnabled(value == 0);
        Control<QWidget>(IDC_STEP_UP_BIG)->setEnabled(value == 0);
    } else {
        return;
    }
    // Stored last because the speed follow-up above compares the answer with the state held before
    // it.
    if (control <= 1)
        m_display.scan[control] = static_cast<BOOL>(value);
}

void CRadioPanelDlg::DispSB(UINT value)
{
    if (value == 0) {
        KillTimer(IDT_ASC_BLINK_SUB);
        ClearSubDisplay();
        Control<CButtonEx>(IDC_SUB)->setChecked(false);
        // With RIT, XIT, split or satellite mode on, the sub frequency display is left as it is.
        if (!IsRitOn() && !IsXitOn() && !m_bSplit && !m_satellite.on)
            DispSubFreq(0);
        m_bSubReceiver = FALSE;
        return;
    }
    if (value != 1)
        return;
    // SetSubReceiverUp sets the held flag, so further SB answers of 1 only check the button until
    // a 0 clears it. BOOL{TRUE} gives both compared values the one type Follow's template
    // requires.
    m_followUps.Follow(FollowUp::SubReceiver, m_bSubReceiver, BOOL{TRUE}, [this] { SetSubReceiverUp(true); });
    Control<CButtonEx>(IDC_SUB)->setChecked(true);
}

// The sub receiver on: its TNC mark, meter and gains. Its antenna as seen
// from the other band is read only when asked for (the read moves the
// control band there and back) and never in satellite mode, whose control
// band the SA answer sets.
void CRadioPanelDlg::SetSubReceiverUp(bool readAntenna)
{
    // Set before the antenna read, which moves the control band: an SB of 1 handled during it then
    // finds nothing changed.
    m_bSubReceiver = TRUE;
    if (readAntenna && !m_satellite.on && GetControlBand() == 0 && m_display.nimbaMode == 0 && !m_display.pct)
        ReadOtherBandAN();
    if (ControlText(IDC_MAIN_TNC).isEmpty())
        SetControlText(IDC_SUB_TNC, "TNC");
    // The sub meter shows the transmit scale while its band transmits: in
    // satellite mode the arrangement says which one does.
    SetMeterCaptions(2, m_satellite.on ? SatelliteSubTransmits() : m_display.onAir[0]);
    m_pCadrel->ConnSM(1);
    m_pCadrel->ConnPA("R", 0);
    m_pCadrel->ConnRA("R", 0);
    ShowSubReceiverBand();
}

void CRadioPanelDlg::ClearSubDisplay()
{
    // The channel fields stay when split transmits on a memory, even though the sub receiver is
    // off.
    if (!m_bSplit || m_display.txVfo != kVfoMemory)
        SetControlTexts({IDC_SUB_CH_BANK, IDC_SUB_CH_TENS, IDC_SUB_CH_UNITS, IDC_SUB_CH_DOT, IDC_SUB_LOCKOUT,
                            IDC_SUB_CH_LABEL},
            QString());
    SetControlTexts({IDC_SUB_METER_SCALE, IDC_SUB_S_LABEL}, QString());
    for (int id : {IDC_SUB_METER, IDC_SUB_METER_OVER}) {
        auto* bar = Control<CStaticMeterEx>(id);
        bar->ResetMeter();
        bar->ViewMeter(0);
    }
    SetControlTexts({IDC_SUB_TNC, IDC_SUB_ATT, IDC_SUB_PRE, IDC_SUB_TONE, IDC_SUB_NR, IDC_SUB_SHIFT,
                        IDC_SUB_REVERSE, IDC_SUB_ASTERISK},
        QString());
    // During memory scroll the name field can hold the "M.SCR MODE" text DispSC puts there, so
    // mode and name are left standing.
    if (!m_bMemScroll)
        SetControlTexts({IDC_SUB_MODE, IDC_SUB_NAME}, QString());
}
