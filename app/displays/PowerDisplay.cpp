// Power and transmit state: power off darkens the display and hides the
// meters, power on lights it again and reads the whole radio state; transmit
// turns a band's ONAIR field on, switches its meter to power, moves the VFO
// arrows and may show the transmit frequency; receive reverses this.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioCodes.h"

namespace {
// These bars are hidden together at power off and shown together at power on.
constexpr int kMeters[]
    = {IDC_MAIN_METER, IDC_MAIN_METER_OVER, IDC_SUB_METER, IDC_SUB_METER_OVER, IDC_THIRD_METER};
} // namespace

void CRadioPanelDlg::DispPS(UINT state)
{
    const auto showPowerPicture = [this](bool on) {
        const QPixmap& picture = m_frame.imageListA[on ? 1 : 0];
        auto* power = Control<CButtonEx>(IDC_POWER);
        power->setIcon(QIcon(picture));
        // Qt fits an icon into the icon size of the button, so the size is set from the picture to
        // show it unscaled.
        power->setIconSize(picture.size());
    };
    if (state == 0) {
        // A repeated off answer ends here, so m_nPowerOffs counts the changes from on to off and
        // not the answers.
        if (!m_bPowerOn)
            return;
        // Transmission is ended first, while m_bPowerOn is still set, so that the on-air flag and
        // the meter captions are back in the receive state before the display goes dark.
        if (m_display.onAir[0] || m_display.onAir[1])
            DispRX(GetPttBand());
        Control<CStaticMeterEx>(IDC_THIRD_METER)->ResetMeter();
        for (int id : kMeters)
            Control<QWidget>(id)->hide();
        CancelModes();
        YalticScanStop();
        m_bPowerOn = FALSE;
        ++m_nPowerOffs;
        m_bRefreshDone = FALSE;
        showPowerPicture(false);
        KillTimer(IDT_ASC_BLINK_MAIN);
        KillTimer(IDT_ASC_BLINK_SUB);
        KillTimer(IDT_AT_BLINK);
        // Whatever runs from the waiting messages already finds the power flag cleared and the
        // blink timers stopped; DispSM, for one, returns at once.
        DispatchPendingMessages();
        ShowDisplayDark(true);
        return;
    }
    if (state > 3)
        return;
    if (!m_bPowerOn) {
        // Switched off, the radio dropped its TNC: it comes back on without
        // it, as when it leaves TNC mode by itself.
        if (m_tnc.on) {
            FeedTC(kTncOff);
            DispTC(kTncOff);
            return;
        }
        for (int id : kMeters)
            Control<QWidget>(id)->show();
        // The flag has to be set before the radio state is read, because DispSM discards meter
        // readings while it is FALSE.
        m_bPowerOn = TRUE;
        showPowerPicture(true);
        ShowDisplayDark(false);
        Control<CStaticEx>(IDC_STATUS_LINE)->setText(QString());
        m_pCadrel->ConnKY("R", nullptr);
        // repaint draws at once instead of waiting for the event loop, so the panel is drawn lit
        // before the calls below start.
        repaint();
        m_pCadrel->ConnRM("R", 0);
        RefreshAll();
        return;
    }
    // The start value of 1 stands for no message. The text appears only if an answer is there and
    // holds 0, and state 1 leaves the status line alone.
    UINT unlock = 1;
    if (m_display.nimbaMode == 2 && m_pCadrel->RcvDataUL(&unlock) && unlock == 0) {
        if (state == 2)
            Control<CStaticEx>(IDC_STATUS_LINE)->setText(" NIMBA : COMMAND  HF OFF ");
        else if (state == 3)
            Control<CStaticEx>(IDC_STATUS_LINE)->setText(" NIMBA : COMMAND ");
    }
}

void CRadioPanelDlg::ShowDisplayDark(bool dark)
{
    auto* panel = Control<CStaticEx>(IDC_DISPLAY_PANEL);
    // The panel never takes a click: the cells below it keep theirs.
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Raised, the black panel covers its sibling cells; lowered, it lies behind them as their
    // ground.
    panel->SetBackColor(dark ? 0 : m_frame.displayColor);
    if (dark)
        panel->raise();
    else
        panel->lower();
}

// Any mode other than 2 is met by writing 2 back. An answer of 2 sends nothing, which ends the
// exchange.
void CRadioPanelDlg::DispAI(UINT mode)
{
    // While the link closes, automatic reporting stays off.
    if (mode != 2 && m_link.linkOpen && !m_link.closing)
        m_pCadrel->ConnAI("W", 2);
}

void CRadioPanelDlg::DispTX(UINT receiver)
{
    if (m_keypad.on)
        CancelModes();
    if (receiver > 1)
        return;
    // The flag is set before the drawing calls because DispVfoMarks reads it to choose the
    // transmit side.
    m_display.onAir[receiver] = TRUE;
    ShowOnAir(static_cast<int>(receiver), true);
    // In satellite mode only the main meter turns into a power meter.
    if (receiver == 0 || !m_satellite.on)
        SetMeterCaptions(receiver == 0 ? 0 : 2, 1);
    if (m_satellite.on)
        return;
    const UINT control = GetControlBand();
    // Transmission on the sub band never touches the main frequency or the VFO arrows.
    if (receiver == 1) {
        if (m_bSplit && control == 0 && m_display.nimbaMode != 2)
            m_pCadrel->ConnOI();
        else if (m_display.nimbaMode == 0)
            DispSubFreq(m_nSubFreq);
        return;
    }
    if (m_display.tfSet)
        return;
    DispVfoMarks();
    const bool xit = IsXitOn();
    if (!m_bSplit) {
        DispMainFreq(PlusOffset(m_nMainFreq, xit));
    } else if (m_display.nimbaMode == 0) {
        if (control == 0) {
            // In split the main field shows the transmit frequency: that of the memory record if
            // the transmit VFO is on memory, otherwise m_nSubFreq, in both cases with the offset
            // when XIT is on.
            const std::int64_t hertz
                = PlusOffset(m_display.txVfo == kVfoMemory ? m_MemRecord[0].txFreqHz : m_nSubFreq, xit);
            DispMainFreq(hertz);
            QString scale;
            // SetMeterCaptions chose its scale from the current band frequency. The split
            // frequency may lie in the 1200 MHz band, whose scale is in percent, so the scale is
            // chosen again for it.
            GetMeterScale(1, scale, hertz);
            SetControlText(DisplayId::kMeterScale[0], scale);
        } else {
            m_pCadrel->ConnOI();
        }
    }
}

void CRadioPanelDlg::DispRX(UINT receiver)
{
    if (receiver > 1)
        return;
    // Read before endTransmit clears the flag, so that a receive answer without a preceding
    // transmission skips the meter, arrow and busy updates.
    const bool wasOnAir = m_display.onAir[receiver];
    const auto endTransmit = [&] {
        m_display.onAir[receiver] = FALSE;
        ShowOnAir(static_cast<int>(receiver), false);
        if (receiver == 0 || !m_satellite.on)
            SetMeterCaptions(receiver == 0 ? 0 : 2, 0);
    };
    if (m_satellite.on) {
        endTransmit();
        m_pCadrel->ConnBY();
        return;
    }
    const UINT control = GetControlBand();
    const bool settled = !m_bMemScroll && !m_memory.cleared;
    if (receiver == 0) {
        if (wasOnAir) {
            endTransmit();
            DispVfoMarks();
            m_pCadrel->ConnBY();
        }
        // This runs even if the band was not on air, so each receive answer puts the receive
        // frequency back, with the offset when RIT is on. Memory scroll, a cleared memory and
        // tfSet keep what they show.
        if (settled && m_display.nimbaMode == 0 && !m_display.tfSet) {
            const std::int64_t hertz
                = m_display.rxVfo[0] == kVfoMemory ? m_MemRecord[0].rxFreqHz : m_nMainFreq;
            DispMainFreq(PlusOffset(hertz, IsRitOn()));
        }
        if (GetPttBand() == 0 && control == 1)
            m_pCadrel->ConnOI();
        return;
    }
    if (wasOnAir) {
        endTransmit();
        m_pCadrel->ConnBY();
    }
    if (!m_bSubReceiver || !settled)
        return;
    const bool ritXit = IsRitXitOn();
    // With control on the main band and RIT or XIT on, the offset is shown in place of the sub
    // frequency.
    if (control == 1 || !ritXit) {
        if (m_bSplit && control == 0)
            DispFR(m_display.rxVfo[0], 0);
        if (m_display.nimbaMode == 0)
            DispSubFreq(m_nSubFreq);
    } else {
        DispRitOffset(m_nRitOffset);
    }
}

void CRadioPanelDlg::DispVfoMarks()
{
    const UINT r = m_display.rxVfo[0];
    const UINT t = m_display.txVfo;
    const bool onAir = m_display.onAir[0];
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    const bool transmitArrow = m_display.nimbaMode == 0 && control == 0;
    // Take receive VFO 0, transmit VFO 1, control on main and nimbaMode 0. In receive, VFO 0 has
    // its left arrow and VFO 1 its right one; on air the two swap sides. With the same VFO on both
    // sides nothing is changed here.
    if (r != t) {
        // The receive VFO: its arrow turns to the transmit side on air.
        SetVfoPart(r, VfoPart::Left, !onAir);
        SetVfoPart(r, VfoPart::Right, onAir && transmitArrow);
        if (!onAir)
            SetVfoPart(r, VfoPart::Letter, true);
        else if (control == 1)
            SetVfoPart(r, VfoPart::Letter, false);
        // The transmit VFO: its arrow turns to the receive side on air.
        SetVfoPart(t, VfoPart::Left, onAir);
        SetVfoPart(t, VfoPart::Right, !onAir && transmitArrow);
        SetVfoPart(t, VfoPart::Letter, onAir || control == 0);
    }
    if (!m_bSplit)
        return;
    const MemoryChannelRecord& record = m_MemRecord[0];
    const bool ritXit = IsRitXitOn();
    // The sub field shows the side not in use: the receive frequency on air, the transmit
    // frequency in receive. Code 2 takes it from the memory record. RIT, XIT and tfSet leave the
    // field alone.
    if (m_display.nimbaMode == 0 && !ritXit && !m_display.tfSet) {
        if (onAir && control == 0)
            DispSubFreq(r == 2 ? record.rxFreqHz : m_nMainFreq);
        else if (!onAir && ptt == 0 && control == 0)
            DispSubFreq(t == 2 ? record.txFreqHz : m_nSubFreq);
    }
    const auto clearSubChannel = [&] {
        // With control on the sub band these fields belong to that band and must not be cleared.
        if (control != 0)
            return;
        BlankChannelFields(1, true);
        SetModeText(1, QString());
        SetNameField(1, QString());
    };
    // The channel stands in the main fields while the side in use is on memory, and moves to the
    // sub fields while only the other side is. With receive on 2 and transmit on 0, going on air
    // moves it from main to sub.
    if ((!onAir && r == 2) || (onAir && t == 2)) {
        const int band = ptt == 1 ? 1 : 0;
        ShowChannelCells(0, m_nBank[band], m_nChannel[band], 0);
        SetGroupModeText(0, m_display.bandMode[0], record.group);
        ShowRecordName(0, 0);
        clearSubChannel();
    } else if ((onAir && r == 2) || (!onAir && t == 2)) {
        BlankChannelFields(0, false);
        SetModeName(0, m_display.bandMode[0]);
        SetNameField(0, QString());
        if (!ritXit && control == 0) {
            ShowChannelCells(1, m_nBank[0], m_nChannel[0], 0);
            // The mode is that of the waiting side, so on air it is the receive mode of the
            // record.
            SetGroupModeText(1, static_cast<UINT>(onAir ? record.rxMode : record.txMode), record.group);
            ShowRecordName(1, 0);
        }
    } else if (GetRxVfo() != kVfoCall) {
        BlankChannelFields(0, true);
        clearSubChannel();
    }
}
