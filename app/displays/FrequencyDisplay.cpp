// The two frequency displays: transverter offset, repeater shift, blanked
// leading zeros, the band notice to the MULTI window, the RIT/XIT offset on
// the sub digits, the "EXT" mark, and the routing of the VFO A, VFO B and
// sub-receiver frequency answers to one display or the other.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "app/displays/FrequencyDigits.h"
#include "controls/EditEx.h"
#include "controls/StaticEx.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/TransverterFrequency.h"

#include <QScrollBar>

namespace {

// Digits from 1 Hz up to 10 GHz, and the separators from the one right of
// the 1 Hz digit to the GHz one.
constexpr int kMainDigits[11] = {IDC_MAIN_DIGIT_0, IDC_MAIN_DIGIT_1, IDC_MAIN_DIGIT_2, IDC_MAIN_DIGIT_3,
    IDC_MAIN_DIGIT_4, IDC_MAIN_DIGIT_5, IDC_MAIN_DIGIT_6, IDC_MAIN_DIGIT_7, IDC_MAIN_DIGIT_8,
    IDC_MAIN_DIGIT_9, IDC_MAIN_DIGIT_10};
constexpr int kMainSeparators[4] = {IDC_MAIN_DOT_HZ, IDC_MAIN_DOT_KHZ, IDC_MAIN_DOT_MHZ, IDC_MAIN_DOT_GHZ};
constexpr int kSubDigits[11]
    = {IDC_SUB_DIGIT_0, IDC_SUB_DIGIT_1, IDC_SUB_DIGIT_2, IDC_SUB_DIGIT_3, IDC_SUB_DIGIT_4, IDC_SUB_DIGIT_5,
        IDC_SUB_DIGIT_6, IDC_SUB_DIGIT_7, IDC_SUB_DIGIT_8, IDC_SUB_DIGIT_9, IDC_SUB_DIGIT_10};
constexpr int kSubSeparators[4] = {IDC_SUB_DOT_HZ, IDC_SUB_DOT_KHZ, IDC_SUB_DOT_MHZ, IDC_SUB_DOT_GHZ};

constexpr std::int64_t kExtLimit = 30'000'000;
// The fixed-offset shift: 6 MHz in the 1.2 GHz band, else 7.6 MHz.
constexpr std::int64_t kFixedShiftSmall = 6'000'000;
constexpr std::int64_t kFixedShift = 7'600'000;

} // namespace

void CRadioPanelDlg::ApplyFrequencyDigits(
    const int (&digitIds)[11], const int (&separatorIds)[4], std::int64_t hertz, bool blank)
{
    FrequencyDigits shown = MakeFrequencyDigits(blank ? 0 : hertz);
    if (blank)
        shown.separators.fill(" ");
    // Separators change rarely: they are written only when their text differs.
    for (int i = 0; i < 4; ++i) {
        auto* separator = Control<CStaticEx>(separatorIds[i]);
        const QString text = QString::fromStdString(shown.separators[i]);
        if (separator->text() != text)
            separator->setText(text);
    }
    for (int i = 0; i < 11; ++i)
        Control<CStaticEx>(digitIds[i])->setText(QString::fromStdString(shown.digits[i]));
}

bool CRadioPanelDlg::StoredSatellite(SatelliteAnswer& sa)
{
    return platform::PollUntil([&] { return ReadSatellite(*m_pCadrel, sa); }, Poll::kStored);
}

std::int64_t CRadioPanelDlg::TransverterOffset(int band, std::int64_t hertz, UINT control)
{
    if (!m_display.transverter)
        return 0;
    std::int64_t offset = 0;
    if (m_satellite.on) {
        SatelliteAnswer sa;
        if (StoredSatellite(sa)) {
            // The downlink shows on the main display and the uplink on the
            // sub display, or the reverse when the satellite bands are swapped.
            const bool swapped = sa.pttBand == 1;
            offset = transverter::ReadHertz((band == 0) == swapped ? "TransFreqDown" : "TransFreqUp");
        }
    } else if (band == 0) {
        offset = transverter::ReadHertz("TransFreqMain");
    } else if (control == 1) {
        offset = transverter::ReadHertz("TransFreqSub");
    } else if (m_bSplit) {
        offset = transverter::ReadHertz("TransFreqMain");
    } else if (m_bSubReceiver) {
        offset = transverter::ReadHertz("TransFreqSub");
    }
    if (hertz + offset > kMaxFrequency)
        offset = kMaxFrequency - hertz;
    return offset;
}

std::int64_t CRadioPanelDlg::ShiftOffset(int band, UINT control, UINT ptt)
{
    const int shiftBand = band == 0 ? 0 : (ptt == 1 ? 1 : 0);
    const UINT shift = m_display.shift[shiftBand];
    // The shift shows while receiving on the reverse frequency or while
    // transmitting, but not both: reverse transmit is the plain frequency.
    const bool reverse = ControlText(DisplayId::kReverseMark[band]).size() == 1;
    if (shift == 0 || reverse == static_cast<bool>(m_display.onAir[band]))
        return 0;
    const std::int64_t offset = m_display.offset[band];
    switch (shift) {
    case 1:
        return offset;
    case 2:
        return -offset;
    case 3:
        if (band == 0 && m_pCadrel->GetRcvBand(control, 0) == kBand1200MHz)
            return -kFixedShiftSmall;
        return -kFixedShift;
    default:
        return 0;
    }
}

void CRadioPanelDlg::DispMainFreq(std::int64_t hertz)
{
    const UINT ptt = GetPttBand();
    const UINT control = GetControlBand();
    // While the keypad types a frequency it owns the main digits.
    if (m_keypad.on && !m_bMemScroll && control == 0 && m_bPowerOn)
        return;
    // No frequency (an empty channel, a cleared one) shows blank, without
    // the transverter offset, as on the sub display.
    std::int64_t shown = hertz;
    if (hertz != 0)
        shown += TransverterOffset(0, hertz, control);
    if (!m_bMemScroll)
        shown += ShiftOffset(0, control, ptt);
    ApplyFrequencyDigits(kMainDigits, kMainSeparators, shown, false);
    if (ptt == 0 && control == 0) {
        const UINT band = m_pCadrel->GetRcvBand(kVfoA, hertz);
        if (band != kBandNone)
            FeedBand(band);
    }
    DispExtMark();
}

void CRadioPanelDlg::DispSubFreq(std::int64_t hertz)
{
    const UINT ptt = GetPttBand();
    const UINT control = GetControlBand();
    std::int64_t shown = hertz;
    if (hertz != 0)
        shown += TransverterOffset(1, hertz, control) + ShiftOffset(1, control, ptt);
    ApplyFrequencyDigits(kSubDigits, kSubSeparators, shown, hertz == 0);
    if (ptt == 1 && control == 1) {
        const UINT band = m_pCadrel->GetRcvBand(kSubReceiver, hertz);
        if (band != kBandNone)
            FeedBand(band);
    }
}

void CRadioPanelDlg::DispRitOffset(int offset)
{
    DispSubFreq(0);
    if (m_nModelId == kIdentityBasic || m_nModelId == kIdentityFull) {
        BlankChannelFields(1, true);
        SetModeText(1, QString());
        BlankNameUnlessScanning(1);
    }
    // Sign and five digits: kHz with three decimals on the 10 MHz to 1 kHz
    // digits, the sign on the 100 MHz digit.
    QString text = QString::asprintf("%+06d", offset);
    if (text.startsWith('+'))
        text[0] = ' ';
    static constexpr int kCells[6] = {
        IDC_SUB_DIGIT_8, IDC_SUB_DIGIT_7, IDC_SUB_DIGIT_6, IDC_SUB_DIGIT_5, IDC_SUB_DIGIT_4, IDC_SUB_DIGIT_3};
    for (int i = 0; i < 6; ++i)
        Control<CStaticEx>(kCells[i])->setText(text.mid(i, 1));
    Control<CStaticEx>(IDC_SUB_DOT_MHZ)->setText(".");
    auto* bar = Control<QScrollBar>(IDC_BAR_RIT);
    if (bar->value() != offset)
        bar->setValue(offset);
}

void CRadioPanelDlg::DispExtMark()
{
    if (m_display.onAir[0] || m_bMemScroll)
        return;
    const bool ext = m_display.menu018 == 1 && m_nMainFreq < kExtLimit;
    auto* mark = Control<CStaticEx>(IDC_MARK_EXT);
    mark->setText(ext ? "EXT" : "");
    mark->SetBackColor(ext ? 0 : m_frame.displayColor);
}

void CRadioPanelDlg::GetDisplayedMainFreq(std::int64_t& hertz)
{
    hertz = 0;
    for (int i = 10; i >= 0; --i) {
        const QString digit = Control<CStaticEx>(kMainDigits[i])->text();
        const QChar c = digit.isEmpty() || digit[0] == ' ' ? QChar('0') : digit[0];
        hertz = hertz * 10 + (c.isDigit() ? c.digitValue() : 0);
    }
}

// The sub display in satellite mode: the RIT/XIT offset while either is on,
// else the frequency; the keypad owns it while it types for the sub band.
void CRadioPanelDlg::ShowSatelliteSub(std::int64_t hertz)
{
    if (KeypadOnSubBand())
        return;
    if (IsRitXitOn())
        DispRitOffset(m_nRitOffset);
    else
        DispSubFreq(hertz);
}

void CRadioPanelDlg::DispFA(std::int64_t hertz)
{
    DispFrequencyAnswer(0, hertz);
}

void CRadioPanelDlg::DispFB(std::int64_t hertz)
{
    DispFrequencyAnswer(1, hertz);
}

// VFO A (vfo 0) and VFO B (vfo 1) answers follow the same routes with the
// two VFOs' roles exchanged; where they differ the branch says so.
void CRadioPanelDlg::DispFrequencyAnswer(int vfo, std::int64_t hertz)
{
    const UINT control = GetControlBand();
    FeedTransmitBand(GetPttBand());
    const bool rit = IsRitOn();
    const bool xit = IsXitOn();
    const bool onAir = m_display.onAir[0];
    const bool nimbaCommand = m_display.nimbaMode == 2;
    const auto showMain = [&](bool addOffset) {
        m_nMainFreq = hertz;
        DispMainFreq(PlusOffset(hertz, addOffset));
    };
    const auto showSub = [&](bool addOffset) {
        m_nSubFreq = hertz;
        DispSubFreq(PlusOffset(hertz, addOffset));
    };
    const auto showByTfSet = [&](bool addOffset) {
        if (m_display.tfSet)
            DispSubFreq(PlusOffset(hertz, addOffset));
        else
            DispMainFreq(PlusOffset(hertz, addOffset));
    };

    if (m_satellite.on) {
        // VFO A is the sub display's unless the bands are swapped; VFO B the reverse.
        if ((m_satellite.arrangement == 0) == (vfo == kVfoA)) {
            if (vfo == kVfoB) {
                // Moving into or out of the band with code 14 changes the
                // transmit scale.
                const UINT newBand = m_pCadrel->GetRcvBand(kVfoA, hertz);
                const UINT oldBand = m_pCadrel->GetRcvBand(kVfoA, m_nSubFreq);
                if (newBand != oldBand && (newBand == kBand1200MHz) != (oldBand == kBand1200MHz)) {
                    QString scale;
                    GetMeterScale(1, scale, hertz);
                    SetControlText(DisplayId::kMeterScale[1], scale);
                }
            }
            m_nSubFreq = hertz;
            ShowSatelliteSub(hertz);
        } else {
            showMain(vfo == kVfoA ? rit : xit);
        }
        return;
    }
    if (control == 1) {
        if (!onAir && m_display.rxVfo[0] == static_cast<UINT>(vfo))
            showMain(rit);
        return;
    }
    if (m_display.rxVfo[0] == static_cast<UINT>(vfo)) {
        if (m_bMemScroll || (vfo == kVfoA && m_memory.cleared))
            return;
        if (!m_bSplit && !onAir) {
            showMain((rit || (xit && m_display.tfSet)) && !nimbaCommand);
        } else if (!m_bSplit) {
            showMain(vfo == kVfoA ? xit && !nimbaCommand : xit);
        } else if (!onAir) {
            showMain(((rit && !m_display.tfSet) || (xit && m_display.tfSet)) && !nimbaCommand);
        } else if (vfo == kVfoA && m_display.nimbaMode != 0) {
            return;
        } else if (!m_display.tfSet) {
            // The transmit display shows the receive VFO while on air in split.
            showSub(vfo == kVfoA ? xit : rit);
        } else {
            showMain(xit);
        }
        return;
    }
    // The VFO that transmits in split.
    if (m_display.txVfo != static_cast<UINT>(vfo) || nimbaCommand)
        return;
    if (vfo == kVfoB && (!m_bSplit || m_bMemScroll))
        return;
    if (m_bMemScroll) {
        if (rit || xit)
            DispRitOffset(m_nRitOffset);
        return;
    }
    m_nSubFreq = hertz;
    if (!onAir) {
        if (!rit && !xit)
            DispSubFreq(hertz);
        else if (vfo == kVfoB)
            DispRitOffset(m_nRitOffset);
        return;
    }
    showByTfSet(xit);
}

void CRadioPanelDlg::DispFC(std::int64_t hertz)
{
    const UINT control = GetControlBand();
    FeedTransmitBand(GetPttBand());
    if (control == 1) {
        if (GetRxVfo() != kVfoA)
            return;
        // A frequency being typed for the sub band owns its digits; the
        // reported one shows when the entry ends.
        if (!m_bMemScroll && !m_memory.cleared && !KeypadOnSubBand())
            DispSubFreq(hertz);
        m_nSubFreq = hertz;
        return;
    }
    // In split the sub display shows the transmit VFO, not the sub receiver.
    const bool subReceiverShown = m_bSubReceiver && !m_bMemScroll && !(m_bSplit && GetPttBand() == control);
    if (!IsRitXitOn() && !m_bMemScroll && m_bSubReceiver) {
        if (!subReceiverShown)
            return;
    } else if (m_display.nimbaMode == 0) {
        // The RIT/XIT offset covers the sub receiver's frequency: kept to be
        // shown when the offset goes.
        if (subReceiverShown)
            m_nSubFreq = hertz;
        return;
    }
    DispSubFreq(hertz);
    m_nSubFreq = hertz;
}
