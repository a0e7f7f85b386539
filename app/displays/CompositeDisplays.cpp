// The two answers that carry a band's whole status in one line: IF for the
// control band resynchronises its frequency, RIT/XIT, memory channel, split,
// scanning mode and transmit state; OI keeps the other band's display current.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"

#include <QScrollBar>

namespace {

const char* const kToneKinds[4] = {"", "TONE", "CTCSS", "DCS"};
const char* const kShiftTexts[4] = {"", "+", "-", "="};

// A code past the table's end gives blank text instead of an out-of-bounds read: in kToneKinds, 2
// gives CTCSS and 4 gives blank.
const char* Pick(const char* const (&texts)[4], UINT value)
{
    return value < 4 ? texts[value] : "";
}

} // namespace

// Takes one of four routes: memory scroll, satellite, sub band in control, or main band in
// control. All but satellite go on to the transmit check at the end, so DispRX or DispTX hears of
// a change only after the frequencies have been placed.
void CRadioPanelDlg::DispIF(const BandStatus& s)
{
    const std::int64_t hertz = s.hertz;
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    // Overwrites m_nRitOffset, so a route that needs to know whether the offset changed has to
    // compare before calling this.
    const auto takeOffset = [&] {
        if (s.offset != m_nRitOffset)
            m_nRitOffset = s.offset;
        // A target of 1 means: take the offset the radio reports next.
        if (m_nRitBarPos == 1)
            m_nRitBarPos = s.offset;
    };
    const auto syncChecks = [&] {
        if (Control<CButtonEx>(IDC_RIT)->isChecked() != (s.rit == 1))
            DispRT(s.rit);
        if (Control<CButtonEx>(IDC_XIT)->isChecked() != (s.xit == 1))
            DispXT(s.xit);
    };

    if (m_bMemScroll) {
        // Only the transmit state follows.
    } else if (m_satellite.on) {
        if (s.offset != m_nRitOffset)
            Control<QScrollBar>(IDC_BAR_RIT)->setValue(s.offset);
        takeOffset();
        const bool rit = IsRitOn();
        const bool xit = IsXitOn();
        if (rit || xit) {
            // The main display takes the offset as the receiving side (RIT, PTT on the sub band)
            // or as the transmitting side (XIT, PTT on the main band). Only the drawn value gets
            // it: 145,900,000 with offset 500 shows 145,900,500 while m_nMainFreq stays plain, so
            // offsets do not pile up.
            if ((rit && ptt == 1) || (xit && ptt == 0))
                DispMainFreq(m_nMainFreq + m_nRitOffset);
            if (!KeypadOnSubBand())
                DispRitOffset(m_nRitOffset);
        }
        syncChecks();
        return;
    } else if (control == 1) {
        if (!m_memory.cleared) {
            m_nSubFreq = hertz;
            // A frequency being typed for the sub band owns its digits; the
            // reported one shows when the entry ends.
            if (!KeypadOnSubBand())
                DispSubFreq(hertz);
        }
        DispMC(s.bank, s.channel, control);
        if (s.scan != 0)
            DispMD(s.mode, control);
        // The RIT offset is the radio's whichever band is in control: after a
        // full read the main display takes it again.
        const bool offsetChanged = s.offset != m_nRitOffset;
        takeOffset();
        if (offsetChanged && IsRitOn() && !m_display.onAir[0] && !m_memory.cleared)
            DispMainFreq(m_nMainFreq + m_nRitOffset);
    } else {
        // The reported split is passed in because m_bSplit is updated only further down; on air,
        // the first answer that reports split is already stored as a transmit frequency.
        StoreMainStatus(hertz, s.split == 1, ptt);
        // While receiving, RIT counts, or XIT under TF-SET; while transmitting, only XIT does.
        // With 14,200,000 Hz, offset -300 and RIT alone, the display shows 14,199,700 on receive
        // and 14,200,000 on transmit.
        const bool add = ((s.rit == 1 && s.transmitting == 0 && !m_display.tfSet)
                             || (s.xit == 1 && s.transmitting == 0 && m_display.tfSet)
                             || (s.xit == 1 && s.transmitting == 1))
            && m_display.nimbaMode != 2;
        if (!m_memory.cleared)
            DispMainFreq(add ? hertz + s.offset : hertz);
        takeOffset();
        if (IsRitXitOn())
            DispRitOffset(m_nRitOffset);
        syncChecks();
        DispMC(s.bank, s.channel, control);
        // Only 0 and 1 are acted on; another split value leaves the mark and m_bSplit as they
        // were.
        if (s.split == 0) {
            if (m_bSubReceiver) {
                // The sub display showed the transmit VFO: the sub band is
                // read again, and the sub receiver's frequency (shown once
                // split is off, below).
                if (m_bSplit && ptt == control && m_display.nimbaMode == 0 && !m_display.quickMemory) {
                    ReadOtherBandAN();
                    m_pCadrel->ConnFC("R", nullptr);
                }
            } else if (!IsRitXitOn()) {
                // A frequency of 0 blanks the sub digits. With RIT or XIT on they hold the offset
                // drawn above, so they are left alone.
                DispSubFreq(0);
                SetModeText(1, QString());
            }
            SetControlText(IDC_MARK_SPLIT, QString());
            // Has to follow the test above, which needs the old value to notice split going off;
            // cleared earlier, the sub band would not be read again.
            m_bSplit = FALSE;
        } else if (s.split == 1) {
            m_bSplit = TRUE;
            SetControlText(IDC_MARK_SPLIT, "SPLIT");
            if (m_display.rxVfo[0] == kVfoMemory)
                m_pCadrel->ConnMR(1, s.bank, s.channel);
            else if (m_display.rxVfo[0] == kVfoCall)
                m_pCadrel->ConnMR(1, kCallBank, kCallBankChannel);
        }
        if (s.scan != 0)
            DispMD(s.mode, control);
        else if (m_display.nimbaMode == 2 && s.mode != GetMode())
            m_pCadrel->ConnMD("R", 0);
    }
    // Satellite mode gets this far only through memory scroll. The control band indexes onAir
    // below, so values above 1 must not pass.
    if (m_satellite.on || control > 1)
        return;
    if (s.transmitting == 0 && m_display.onAir[control])
        DispRX(control);
    else if (s.transmitting == 1 && !m_display.onAir[control])
        DispTX(control);
}

// Where the control band's status frequency belongs, by transmit state,
// split and TF-SET; on a memory channel the record follows it.
void CRadioPanelDlg::StoreMainStatus(std::int64_t hertz, bool reportedSplit, UINT ptt)
{
    MemoryChannelRecord& record = m_MemRecord[0];
    const bool onMemory = m_display.rxVfo[0] == kVfoMemory;
    // Receiving without TF-SET, the status is the receive frequency and belongs to the main band.
    if (!m_display.onAir[0] && !m_display.tfSet) {
        m_nMainFreq = hertz;
        if (onMemory)
            record.rxFreqHz = hertz;
    } else if (!m_display.onAir[0]) {
        // Under TF-SET the status is the transmit frequency. It goes to m_nSubFreq only with PTT
        // on the main band, and m_nMainFreq keeps the receive frequency.
        if (ptt == 0)
            m_nSubFreq = hertz;
        if (onMemory)
            record.txFreqHz = hertz;
    } else if (m_bSplit || reportedSplit) {
        if (m_display.nimbaMode != 0)
            return;
        m_nSubFreq = hertz;
        // The record follows only if the transmitting side is a memory channel: txVfo tells that
        // normally, the receive VFO under TF-SET.
        if ((!m_display.tfSet && m_display.txVfo == kVfoMemory) || (m_display.tfSet && onMemory))
            record.txFreqHz = hertz;
    } else {
        m_nMainFreq = hertz;
        if (onMemory)
            record.rxFreqHz = hertz;
    }
}

void CRadioPanelDlg::DispOI(const BandStatus& s)
{
    const std::int64_t hertz = s.hertz;
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    if (control == 0)
        ShowOtherSubStatus(hertz, s.vfo, s.scan, s.bank, s.channel, s.mode, ptt != control);
    else
        ShowOtherMainStatus(
            hertz, s.vfo, s.scan, s.split, s.bank, s.channel, s.mode, s.transmitting, ptt != control);
    // The band that is not in control: control 0 updates the sub band's marks at index 1.
    const int band = control == 0 ? 1 : 0;
    SetControlText(DisplayId::kToneKind[band], Pick(kToneKinds, s.toneKind));
    SetControlText(DisplayId::kShiftMark[band], Pick(kShiftTexts, s.shift));
    // ShiftOffset reads this code when a frequency is drawn and turns it into the repeater shift.
    m_display.shift[band] = s.shift;
}

// OI for the sub band while the main band is the control band.
void CRadioPanelDlg::ShowOtherSubStatus(
    std::int64_t hertz, UINT vfo, UINT scan, UINT bank, UINT channel, UINT mode, bool pttOther)
{
    // With RIT or XIT on, the sub digits show the offset, so some of the draws below are skipped.
    const bool ritXit = IsRitXitOn();
    if (pttOther && m_display.onAir[1]) {
        if (!ritXit)
            DispSubFreq(hertz);
        if (m_bSplit) {
            const UINT t = GetTxVfo();
            if (t <= 1)
                SetVfoPart(t, VfoPart::Letter, false);
            if (t <= 2)
                SetVfoPart(t, VfoPart::Right, false);
        }
    }
    if (m_display.scan[1])
        m_display.rxVfo[1] = vfo;
    if (scan != 0) {
        // In split the sub display shows the transmit VFO, so scan results must not overwrite it.
        if (m_bSplit)
            return;
        if (vfo == kVfoMemory) {
            if (!ritXit)
                DispSubFreq(hertz);
            m_nBank[1] = bank;
            m_nChannel[1] = channel;
            // Marked as not loaded before the request, since the record still holds the previous
            // channel.
            m_bChannelLoaded[1] = FALSE;
            m_pCadrel->ConnMR(0, bank, channel);
        } else {
            SetControlText(DisplayId::kChannelLabel[1], QString());
            SetControlText(DisplayId::kChannelCells[1][0], QString());
            SetControlText(DisplayId::kChannelCells[1][1], QString());
            if (vfo == kVfoA || vfo == kVfoCall)
                SetControlText(DisplayId::kChannelCells[1][2], vfo == kVfoCall ? "C" : "");
            DispSubFreq(hertz);
            SetModeName(1, mode);
        }
        return;
    }
    if (m_display.rxVfo[1] > kVfoB && !m_bSplit) {
        m_nSubFreq = hertz;
        DispSubFreq(hertz);
    }
    if (m_display.pct) {
        m_nSubFreq = hertz;
        DispSubFreq(hertz);
        if (m_bSplit && m_display.txVfo <= kVfoB)
            SetVfoPart(m_display.txVfo, VfoPart::Right, false);
        QString name;
        // An unknown or empty mode name keeps the text already shown.
        if (GetModeName(mode, name) && !name.isEmpty())
            SetModeText(1, name);
    }
    // The answer reports no scan while the panel's flag is still set, so the name field goes back
    // to the channel name, or to blank outside memory.
    if (m_display.scan[1]) {
        if (m_display.rxVfo[1] == kVfoMemory)
            ShowRecordName(1, 1);
        else
            SetNameField(1, QString());
    }
}

// OI for the main band while the sub band is the control band.
void CRadioPanelDlg::ShowOtherMainStatus(std::int64_t hertz, UINT vfo, UINT scan, UINT split, UINT bank,
    UINT channel, UINT mode, UINT transmitting, bool pttOther)
{
    const bool onAir = m_display.onAir[0];
    if (pttOther && onAir) {
        // On air the main display takes the XIT offset, while the meter scale below is chosen from
        // the plain frequency.
        const std::int64_t shown = PlusOffset(hertz, IsXitOn());
        DispMainFreq(shown);
        QString scale;
        GetMeterScale(1, scale, hertz);
        SetControlText(DisplayId::kMeterScale[0], scale);
    }
    // While transmitting, the reported VFO is not taken as the receive VFO.
    if (transmitting == 0)
        m_display.rxVfo[0] = vfo;
    if (scan != 0) {
        SetControlText(IDC_MARK_SPLIT, split == 1 ? "SPLIT" : "");
        if (vfo == kVfoMemory) {
            m_nBank[0] = bank;
            m_nChannel[0] = channel;
            m_bChannelLoaded[0] = FALSE;
            m_pCadrel->ConnMR(0, bank, channel);
        } else {
            SetControlText(DisplayId::kChannelLabel[0], QString());
            SetControlText(DisplayId::kChannelCells[0][0], QString());
            SetControlText(DisplayId::kChannelCells[0][1], QString());
            if (vfo <= kVfoB || vfo == kVfoCall) {
                SetControlText(DisplayId::kChannelCells[0][2], vfo == kVfoCall ? "C" : "");
                // The call channel shows with the memory marks.
                if (vfo == kVfoCall) {
                    // The call channel is drawn in the memory row, so the A and B rows are
                    // cleared. For A or B only the memory row goes, and the other VFO's marks
                    // stay.
                    BlankVfoMarks(0);
                    BlankVfoMarks(1);
                } else {
                    BlankVfoMarks(2);
                }
                SetVfoPart(vfo, VfoPart::Letter, true);
                SetVfoPart(vfo, VfoPart::Left, true);
            }
        }
        DispMainFreq(PlusOffset(hertz, IsRitOn()));
    } else if (m_display.scan[0]) {
        if (m_display.rxVfo[0] == kVfoMemory)
            ShowRecordName(0, 0);
        else
            SetNameField(0, QString());
    }
    // The group is added when the side now in use, receive or transmit, is a memory channel.
    const bool withGroup
        = (m_display.rxVfo[0] == kVfoMemory && !onAir) || (m_display.txVfo == kVfoMemory && onAir);
    if (withGroup)
        SetGroupModeText(0, mode, m_MemRecord[0].group);
    else
        SetModeName(0, mode);
}
