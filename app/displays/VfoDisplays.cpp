// Which VFO receives and which transmits, split, TF-SET, the repeater shift
// and offset, and RIT/XIT with what their offset covers on the sub display.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "link/RadioCodes.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

const char* const kShiftTexts[4] = {"", "+", "-", "="};

} // namespace

void CRadioPanelDlg::ForgetVfos()
{
    // 9: no VFO known, a code the radio never sends.
    m_display.rxVfo[0] = m_display.txVfo = m_display.rxVfo[1] = 9;
}

// Asks for a part of the band's memory channel; while the radio has not
// reported which channel it is on, there is none to ask for (its next status
// answer names it).
void CRadioPanelDlg::AskMemoryChannel(UINT band, UINT part)
{
    if (MemoryChannelKnown(band))
        m_pCadrel->ConnMR(part, m_nBank[band], m_nChannel[band]);
}

void CRadioPanelDlg::DispFR(UINT code, UINT band)
{
    const UINT control = band;
    // Memory scroll's keypad chooses a channel, on no VFO: a VFO the radio
    // reports meanwhile (M. IN's own brief swap included) ends nothing and
    // is shown when the scroll ends.
    if (m_keypad.on && !m_bMemScroll && m_keypad.band == control && code != m_keypad.vfo)
        CancelModes();
    // Memory scroll keeps its own items until it ends.
    if (!m_bMemScroll)
        SetMemoryModeMenus(code == kVfoMemory);
    if (m_satellite.on || m_bMemScroll) {
        if (m_bMemScroll && band <= 1)
            m_memory.vfoInScroll[band] = code;
        SetMemoryLed();
        return;
    }
    if (control == 1) {
        if (m_display.rxVfo[1] == kVfoMemory && code != kVfoMemory)
            m_pCadrel->ConnMD("R", 0);
        m_display.rxVfo[1] = code;
        if (code < kVfoMemory) {
            m_display.lastVfoAB[1] = code;
            SetControlText(DisplayId::kAsterisk[1], QString());
        }
        if (code != kVfoCall)
            m_display.lastVfoNoCall[1] = code;
        if (code == kVfoA) {
            BlankChannelFields(1, false);
            BlankNameUnlessScanning(1);
            m_pCadrel->ConnFC("R", nullptr);
            UINT mode = 0;
            if (m_pCadrel->RcvDataMD(&mode) != 1)
                m_pCadrel->ConnMD("R", 0);
        } else if (code == kVfoMemory) {
            AskMemoryChannel(1, 0);
        } else if (code == kVfoCall) {
            m_nBank[1] = kCallBank;
            m_nChannel[1] = kCallBankChannel;
            BlankChannelFields(1, true);
            SetControlText(DisplayId::kChannelCells[1][2], "C");
            m_pCadrel->ConnMR(0, kCallBank, kCallBankChannel);
        }
        SetMemoryLed();
        return;
    }
    if (m_display.rxVfo[0] == kVfoMemory && code != kVfoMemory)
        m_pCadrel->ConnMD("R", 0);
    if (m_memory.cleared)
        return;
    const UINT transmit = m_display.txVfo;
    m_display.rxVfo[0] = m_display.txVfo = code;
    if (code < kVfoMemory)
        m_display.lastVfoAB[0] = m_display.lastVfoAB[2] = code;
    if (code != kVfoCall)
        m_display.lastVfoNoCall[0] = m_display.lastVfoNoCall[2] = code;
    if (code != kVfoMemory)
        BlankNameUnlessScanning(0);
    for (UINT row = 0; row < 3; ++row)
        BlankVfoMarks(row);
    if (code == transmit)
        SetControlText(IDC_MARK_SPLIT, QString());
    if (!m_display.quickMemory && code != kVfoMemory)
        BlankChannelFields(0, false);
    SetControlText(DisplayId::kAsterisk[0], QString());
    if (code <= kVfoCall) {
        // The receive arrow: on air in split it points the transmit way
        // unless TF-SET listens on the transmit frequency.
        const bool right = m_display.onAir[0] && m_bSplit && !m_display.tfSet;
        SetVfoPart(code, VfoPart::Letter, true);
        SetVfoPart(code, right ? VfoPart::Right : VfoPart::Left, true);
    }
    switch (code) {
    case kVfoA:
        m_pCadrel->ConnFA("R", nullptr);
        break;
    case kVfoB:
        m_pCadrel->ConnFB("R", nullptr);
        break;
    case kVfoMemory:
        AskMemoryChannel(0, 0);
        break;
    case kVfoCall:
        SetControlText(DisplayId::kChannelCells[0][2], "C");
        m_pCadrel->ConnMR(0, kCallBank, kCallBankChannel);
        m_pCadrel->ConnIF();
        break;
    default:
        break;
    }
    m_pCadrel->ConnFT("R", 0);
    if (IsRitXitOn())
        DispRitOffset(m_nRitOffset);
    SetMemoryLed();
}

void CRadioPanelDlg::FollowFR(UINT code, UINT band)
{
    // Memory scroll, satellite mode and a just cleared channel keep the
    // band's VFO aside: the answer is theirs to take.
    if (m_bMemScroll || m_satellite.on || m_memory.cleared || band > 1) {
        DispFR(code, band);
        return;
    }
    m_followUps.Follow(FollowUp::ReceiveVfo, m_display.rxVfo[band], code, [&] { DispFR(code, band); });
}

void CRadioPanelDlg::DispFT(UINT code, UINT band)
{
    const UINT control = band;
    if (control == 1 || m_bMemScroll || m_memory.cleared || m_satellite.on)
        return;
    const bool changed = code != m_display.txVfo;
    // What the transmit side shows is asked for once the transmit VFO or
    // split changes from what the panel holds.
    const std::pair held{m_display.txVfo, m_bSplit};
    std::vector<std::function<void()>> asks;
    if (changed && m_display.rxVfo[0] != kVfoMemory && code != kVfoMemory)
        m_bChannelLoaded[0] = FALSE;
    m_display.txVfo = code;
    // The call channel is no VFO to come back to from memory: VFO / M
    // returns to the transmit VFO of before CALL.
    if (code < kVfoMemory)
        m_display.lastVfoAB[2] = code;
    if (code != kVfoCall)
        m_display.lastVfoNoCall[2] = code;
    const UINT ptt = GetPttBand();
    const bool onAir = m_display.onAir[0];
    const bool rit = IsRitOn();
    const bool xit = IsXitOn();
    // The transmit arrow: on air in split it points the receive way unless
    // TF-SET listens on the transmit frequency.
    const auto showTransmit = [&](UINT vfo) {
        const bool left = onAir && m_bSplit && !m_display.tfSet;
        SetVfoPart(vfo, left ? VfoPart::Left : VfoPart::Right, true);
    };
    const auto startSplit = [&](UINT blankRow) {
        SetVfoPart(blankRow, VfoPart::Letter, false);
        SetControlText(IDC_MARK_SPLIT, "SPLIT");
        m_bSplit = TRUE;
    };
    const auto clearSubForTransmit = [&] {
        SetModeText(1, QString());
        BlankNameUnlessScanning(1);
    };
    if (code <= kVfoB) {
        const UINT other = 1 - code;
        if (m_display.rxVfo[0] == code) {
            if (m_bSplit) {
                m_bSplit = FALSE;
                SetVfoPart(other, VfoPart::Letter, false);
                SetVfoPart(2, VfoPart::Letter, false);
                SetControlText(IDC_MARK_SPLIT, QString());
                if (!m_bSubReceiver && !rit && !xit) {
                    DispSB(0);
                    DispSubFreq(0);
                } else if (m_bSubReceiver) {
                    SetSubReceiverUpAgain();
                }
                if (rit || xit)
                    DispRitOffset(m_nRitOffset);
            }
        } else {
            const bool receivesOnOther = m_display.rxVfo[0] == (code == kVfoA ? kVfoB : kVfoA);
            startSplit(receivesOnOther ? 2 : other);
            if (m_display.pct) {
                SetVfoPart(code, VfoPart::Letter, true);
            } else if (ptt == 0) {
                SetVfoPart(code, VfoPart::Letter, true);
                if (m_display.nimbaMode == 0) {
                    showTransmit(code);
                    clearSubForTransmit();
                    asks.push_back([this, code] {
                        code == kVfoA ? m_pCadrel->ConnFA("R", nullptr) : m_pCadrel->ConnFB("R", nullptr);
                    });
                }
            }
        }
    } else if (code == kVfoMemory) {
        if (m_display.rxVfo[0] == kVfoMemory) {
            SetVfoPart(0, VfoPart::Letter, false);
            SetVfoPart(1, VfoPart::Letter, false);
            SetControlText(IDC_MARK_SPLIT, QString());
            if (!m_bSubReceiver && !rit && !xit) {
                DispSB(0);
                DispSubFreq(0);
                asks.push_back([this] { m_pCadrel->ConnIF(); });
            } else if (changed || (m_bSubReceiver && m_bSplit)) {
                // With the sub display on the transmit VFO, the IF answer
                // says whether split has ended and the sub receiver shows.
                asks.push_back([this] { m_pCadrel->ConnIF(); });
            }
            if (rit || xit)
                DispRitOffset(m_nRitOffset);
            if (onAir && m_bSplit) {
                SetVfoPart(2, VfoPart::Letter, true);
                SetVfoPart(2, VfoPart::Left, true);
            }
        } else {
            if (m_display.rxVfo[0] == kVfoA) {
                SetVfoPart(1, VfoPart::Letter, false);
                SetVfoPart(2, VfoPart::Letter, false);
            } else {
                SetVfoPart(0, VfoPart::Letter, false);
            }
            SetControlText(IDC_MARK_SPLIT, "SPLIT");
            m_bSplit = TRUE;
            if (ptt == 0) {
                SetVfoPart(2, VfoPart::Letter, true);
                if (m_display.nimbaMode == 0) {
                    showTransmit(2);
                    SetModeText(1, QString());
                    asks.push_back([this, control] { AskMemoryChannel(control, 1); });
                }
            }
        }
    } else if (code == kVfoCall && ptt == 0 && control == 0 && m_bSplit) {
        clearSubForTransmit();
    }
    if (code <= kVfoMemory && !onAir) {
        for (UINT row = 0; row < 3; ++row)
            if (row != code)
                SetVfoPart(row, VfoPart::Right, false);
    }
    if (control == 0 && ptt == 0 && m_bSplit)
        BlankChannelFields(1, true);
    m_followUps.Follow(FollowUp::TransmitVfo, held, std::pair{code, m_bSplit}, [&] {
        for (const auto& ask : asks)
            ask();
    });
}

// The sub display shows the sub receiver again after showing something else
// (the transmit VFO, a satellite VFO): its band is set up as when it was
// switched on, without reading its antenna.
void CRadioPanelDlg::SetSubReceiverUpAgain()
{
    SetSubReceiverUp(false);
    Control<CButtonEx>(IDC_SUB)->setChecked(true);
}

// The sub display shows the sub band as the panel keeps it: in control, as
// its FR answer shows it; otherwise asked of the radio without moving the
// control band: the channel the sub band is on, the call channel's frequency
// with the sub band's status, or the sub receiver's frequency.
void CRadioPanelDlg::ShowSubReceiverBand()
{
    const UINT control = GetControlBand();
    if (control == 1 && m_display.rxVfo[1] <= kVfoCall)
        DispFR(m_display.rxVfo[1], 1);
    if (control != 0)
        return;
    switch (m_display.rxVfo[1]) {
    case kVfoMemory:
        AskMemoryChannel(1, 0);
        break;
    case kVfoCall:
        ShowSubCallMarks();
        m_pCadrel->ConnOI();
        break;
    default:
        if (m_display.bandMode[1] != 0)
            SetModeName(1, m_display.bandMode[1]);
        m_pCadrel->ConnFC("R", nullptr);
        break;
    }
}

// Both displays show their band as the radio holds it, once something that
// borrowed a display has ended or the control band has moved: each band from
// the VFO and channel the panel keeps for it, read again with the queries
// the radio answers for that band without moving the control band. A band
// whose VFO the panel does not know yet is asked: the control band its FR,
// the other band with the control band moved to it (the DC answer of that
// move asks its FR).
void CRadioPanelDlg::ShowBandsAsHeld(std::optional<UINT> reportedVfo)
{
    if (m_satellite.on || m_bMemScroll)
        return;
    const UINT control = GetControlBand();
    if (control > 1)
        return;
    const UINT other = control == 0 ? 1 : 0;
    const UINT code = reportedVfo.value_or(m_display.rxVfo[control]);
    if (code <= kVfoCall)
        DispFR(code, control);
    else
        m_pCadrel->ConnFR("R", 0);
    if (other == 1 && !m_bSubReceiver)
        return;
    // The store keeps one memory read per part: the control band's answers
    // are shown before the other band's channel is read.
    SettleBandAnswers();
    if (m_display.rxVfo[other] > kVfoCall)
        ReadOtherBandAN();
    else if (other == 1)
        ShowSubReceiverBand();
    else
        ShowMainBandBesideSub();
}

// The main band's VFO marks, channel and frequency while the operator
// controls the sub band: FA and FB answer for the VFOs whatever the control
// band, and the channel's memory read brings its cells, name and frequency.
void CRadioPanelDlg::ShowMainBandBesideSub()
{
    const UINT receive = m_display.rxVfo[0];
    for (UINT row = 0; row < 3; ++row)
        SetVfoPart(row, VfoPart::Letter, false);
    SetVfoPart(receive, VfoPart::Letter, true);
    SetVfoPart(receive, VfoPart::Left, true);
    const bool split = m_display.txVfo != receive && m_display.txVfo <= kVfoCall;
    if (split)
        SetVfoPart(m_display.txVfo, VfoPart::Letter, true);
    SetControlText(IDC_MARK_SPLIT, split ? "SPLIT" : "");
    switch (receive) {
    case kVfoA:
    case kVfoB:
        BlankChannelFields(0, false);
        if (m_display.bandMode[0] != 0)
            SetModeName(0, m_display.bandMode[0]);
        receive == kVfoA ? m_pCadrel->ConnFA("R", nullptr) : m_pCadrel->ConnFB("R", nullptr);
        break;
    case kVfoMemory:
        m_bChannelLoaded[0] = FALSE;
        AskMemoryChannel(0, 0);
        break;
    default:
        ShowMainCallBesideSub();
        break;
    }
}

// The main band on the call channel beside the sub band in control: the
// cell "C", the mode without a group and the frequency kept, which may be one
// a borrowed display showed: the call channel's receive part brings the main
// band's own (the memory read answer shows it).
void CRadioPanelDlg::ShowMainCallBesideSub()
{
    BlankChannelFields(0, false);
    SetControlText(DisplayId::kChannelCells[0][2], "C");
    if (m_display.bandMode[0] != 0)
        SetModeName(0, m_display.bandMode[0]);
    DispMainFreq(PlusOffset(m_nMainFreq, IsRitOn()));
    m_pCadrel->ConnMR(0, kCallBank, kCallBankChannel);
}

// What the RIT/XIT offset covered on the sub display, once neither is on.
void CRadioPanelDlg::RestoreSubAfterOffset()
{
    if (!m_bSubReceiver) {
        DispSubFreq(0);
        return;
    }
    DispSubFreq(m_nSubFreq);
    switch (m_display.rxVfo[1]) {
    case 0:
        SetModeName(1, m_display.bandMode[1]);
        break;
    case 2:
        ShowSubRecordChannel();
        break;
    case 3:
        ShowSubCallMarks();
        break;
    default:
        break;
    }
}

// The sub band on the call channel: its cell "C" and the mode without a group.
void CRadioPanelDlg::ShowSubCallMarks()
{
    SetControlText(DisplayId::kChannelCells[1][2], "C");
    SetModeName(1, m_display.bandMode[1]);
}

// The sub band's memory channel: cells, lock-out, mode with group and name.
void CRadioPanelDlg::ShowSubRecordChannel()
{
    const MemoryChannelRecord& record = m_MemRecord[1];
    ShowChannelCells(1, m_nBank[1], m_nChannel[1], 0);
    SetControlText(DisplayId::kLockout[1], record.lockout == 1 && m_display.nimbaMode != 2 ? "L .OUT" : "");
    SetGroupModeText(1, m_display.bandMode[1], record.group);
    if (!m_display.scan[1])
        ShowRecordName(1, 1);
}

// On air in split, the sub display shows the receive frequency, and the
// memory channel it comes from.
void CRadioPanelDlg::ShowReceiveOnSub()
{
    DispSubFreq(m_nMainFreq);
    if (m_display.rxVfo[0] != kVfoMemory)
        return;
    const MemoryChannelRecord& record = m_MemRecord[0];
    ShowChannelCells(1, m_nBank[0], m_nChannel[0], 0);
    SetGroupModeText(1, static_cast<UINT>(record.txMode), record.group);
    ShowRecordName(1, 0);
}

// What sets RIT and XIT apart; the rest of their display is one routine.
struct OffsetKind {
    int checkId;
    int markId;
    const char* mark;
    // RIT shifts the receive frequency (off the air), XIT the transmit one (on the air).
    bool shiftsOnAir;
    // In satellite mode: the PTT band with which the main display carries the offset.
    UINT satellitePtt;
    // RIT shows no offset in Nimba mode 2.
    bool noOffsetInNimba2;
    // Whether the other of the two is on.
    int (CRadioPanelDlg::*otherOn)();
};

namespace {
const OffsetKind kRit{.checkId = IDC_RIT,
    .markId = IDC_MARK_RIT,
    .mark = "RIT",
    .shiftsOnAir = false,
    .satellitePtt = 1,
    .noOffsetInNimba2 = true,
    .otherOn = &CRadioPanelDlg::IsXitOn};
const OffsetKind kXit{.checkId = IDC_XIT,
    .markId = IDC_MARK_XIT,
    .mark = "XIT",
    .shiftsOnAir = true,
    .satellitePtt = 0,
    .noOffsetInNimba2 = false,
    .otherOn = &CRadioPanelDlg::IsRitOn};
} // namespace

void CRadioPanelDlg::DispRT(UINT on)
{
    DispOffset(kRit, on);
}

void CRadioPanelDlg::DispXT(UINT on)
{
    DispOffset(kXit, on);
}

void CRadioPanelDlg::DispOffset(const OffsetKind& kind, UINT on)
{
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    const bool onAir = m_display.onAir[0];
    // The main display is where the offset shows: on the frequency of the
    // side (receive or transmit) the offset shifts.
    const bool shifted = onAir == kind.shiftsOnAir;
    if (on == 1) {
        Control<CButtonEx>(kind.checkId)->setChecked(true);
        if (m_nRitBarPos == 1)
            m_pCadrel->ConnIF();
        if (m_satellite.on) {
            if (ptt == kind.satellitePtt)
                DispMainFreq(m_nMainFreq + m_nRitOffset);
            if (!KeypadOnSubBand())
                DispRitOffset(m_nRitOffset);
        } else if (!m_bMemScroll) {
            if (control == 0)
                DispRitOffset(m_nRitOffset);
            const std::int64_t hertz = onAir && m_bSplit ? m_nSubFreq : m_nMainFreq;
            if (shifted)
                DispMainFreq(PlusOffset(hertz, !(kind.noOffsetInNimba2 && m_display.nimbaMode == 2)));
        }
    } else {
        const bool wasOn = Control<CButtonEx>(kind.checkId)->isChecked();
        Control<CButtonEx>(kind.checkId)->setChecked(false);
        const bool other = (this->*kind.otherOn)();
        if (m_satellite.on) {
            m_followUps.Follow(FollowUp::OffsetEnd, wasOn, false, [this] {
                m_pCadrel->ConnFA("R", nullptr);
                m_pCadrel->ConnFB("R", nullptr);
            });
            SetModeName(1, m_display.bandMode[1]);
        } else if (control == 1) {
            // The offset shifted the main display too: both bands show
            // as the radio holds them.
            m_followUps.Follow(FollowUp::OffsetEnd, wasOn, false,
                [this] { m_followUps.Run(FollowUp::BandsAsHeld, [this] { ShowBandsAsHeld(); }); });
        } else if (!m_bMemScroll) {
            if (m_bSplit && ptt == 0) {
                if (shifted)
                    DispMainFreq(onAir ? m_nSubFreq : m_nMainFreq);
                if (!other && onAir) {
                    ShowReceiveOnSub();
                } else if (!other) {
                    DispSubFreq(m_nSubFreq);
                    if (m_display.txVfo == kVfoMemory)
                        AskMemoryChannel(0, 1);
                }
            } else {
                if (shifted)
                    DispMainFreq(m_nMainFreq);
                if (!other)
                    RestoreSubAfterOffset();
            }
        }
    }
    SetControlText(kind.markId, on == 1 ? kind.mark : "");
}

void CRadioPanelDlg::DispTS(UINT value)
{
    const UINT control = GetControlBand();
    if (GetMode() == kModeFm && GetShift() != 0) {
        // In FM repeater operation the answer is the reverse state.
        m_display.tfSet = FALSE;
        const QString text = value == 1 ? "R" : "";
        UINT on = 0, checking = 0;
        const bool stored = platform::PollUntil(
            [&] { return m_pCadrel->RcvDataAR(control, &on, &checking) == 1; }, Poll::kStored);
        if (stored && control <= 1 && (value == 1 || (value == 0 && on == 0)))
            SetControlText(DisplayId::kReverseMark[control], text);
        // A frequency being typed for the sub band keeps its digits; the
        // entry's end shows the sub frequency with the new reverse state.
        if (control == 0)
            DispMainFreq(PlusOffset(m_nMainFreq, IsRitOn()));
        else if (!KeypadOnSubBand())
            DispSubFreq(m_nSubFreq);
        return;
    }
    const bool onAir = m_display.onAir[0];
    const MemoryChannelRecord& record = m_MemRecord[0];
    if (value == 0 && m_display.tfSet) {
        m_display.tfSet = FALSE;
        SetControlText(IDC_MARK_TF_SET, QString());
        const bool rit = IsRitOn();
        const bool xit = IsXitOn();
        if (control == 0 && xit && !m_bMemScroll)
            DispMainFreq(PlusOffset(m_nMainFreq, (!onAir && rit) || (onAir && xit)));
        if (m_bSplit && m_display.rxVfo[0] > kVfoB && !onAir) {
            DispMainFreq(PlusOffset(record.rxFreqHz, rit));
            if (!rit && !xit)
                DispSubFreq(record.txFreqHz);
        }
    } else if (value == 1 && !m_display.tfSet) {
        m_display.tfSet = TRUE;
        if (m_bSplit)
            SetControlText(IDC_MARK_TF_SET, "TF-SET");
        if (m_bSplit && m_display.rxVfo[0] > kVfoB) {
            const bool xit = IsXitOn();
            DispMainFreq(PlusOffset(record.txFreqHz, xit));
            if (!IsRitOn() && !xit)
                DispSubFreq(record.rxFreqHz);
        }
    }
}

void CRadioPanelDlg::DispOS(UINT shift)
{
    const UINT control = GetControlBand();
    if (control <= 1) {
        SetControlText(DisplayId::kShiftMark[control], shift < 4 ? kShiftTexts[shift] : "");
        if (shift == 0)
            SetControlText(DisplayId::kReverseMark[control], QString());
    }
    // The band's offset and reverse state, once the shift or the band it
    // came for changes.
    const std::pair held{
        std::exchange(m_display.shiftBand, control), m_display.shift[control <= 1 ? control : 0]};
    if (control <= 1)
        m_display.shift[control] = shift;
    m_followUps.Follow(FollowUp::ShiftOffset, held, std::pair{control, shift}, [this] {
        m_pCadrel->ConnOF("R", 0);
        m_pCadrel->ConnTS("R", 0);
    });
}

void CRadioPanelDlg::DispOF(UINT hertz)
{
    const UINT control = GetControlBand();
    if (control <= 1)
        m_display.offset[control] = hertz;
}
