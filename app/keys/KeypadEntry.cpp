// Keypad entry: eleven panel keys double as a numeric keypad for typing a
// frequency, a memory channel number, the channel of memory scroll mode, a
// programmable-memory, DTMF or voice channel. The typed digits are written
// straight into the display cells and read back from there.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/displays/DisplayCells.h"
#include "controls/CCButtonEx.h"
#include "controls/StaticEx.h"
#include "link/RadioCodes.h"

#include <QString>
#include <cstdio>
#include <iterator>

namespace {

struct KeypadKey {
    int id;
    const char* caption;
    const char* digit;
};

// The keys in the order they are relabelled: CH1 and CH2 always; CH3, TONE
// and METER unless voice entry; the rest unless PM entry; DCS last.
constexpr KeypadKey kKeypadKeys[] = {{IDC_CH1, "CH1", "1"}, {IDC_CH2, "CH2", "2"}, {IDC_CH3, "CH3", "3"},
    {IDC_TONE, "TONE", "4"}, {IDC_METER, "METER", "5"}, {IDC_CTCSS, "CTCSS", "6"}, {IDC_NB, "NB", "7"},
    {IDC_AGC, "AGC", "8"}, {IDC_FINE, "FINE", "9"}, {IDC_SHIFT, "SHIFT", "0"}, {IDC_DCS, "DCS", "."}};
constexpr int kVoiceKeys = 2; // CH1, CH2
constexpr int kPmKeys = 5; // CH1 to METER
constexpr int kShiftKey = 9;
constexpr int kDcsKey = 10;

// Digit counts after which a group of the frequency cells ends.
constexpr int kGroupEnds[] = {1, 4, 7};
constexpr int kFrequencyDigits = 10;

bool IsDigit(const QString& cell)
{
    return !cell.isEmpty() && cell[0].isDigit();
}

} // namespace

void CRadioPanelDlg::ShowKeypadCaptions(bool on)
{
    const COLORREF colour = on ? m_frame.displayColor : m_frame.faceColor;
    int keys = std::size(kKeypadKeys);
    if (on && m_keypad.voiceEntry)
        keys = kVoiceKeys;
    else if (on && (m_keypad.pmRead || m_keypad.pmWrite))
        keys = kPmKeys;
    for (int i = 0; i < keys; ++i) {
        if (on && i == kDcsKey && m_bMemScroll)
            break;
        auto* key = Control<CCButtonEx>(kKeypadKeys[i].id);
        key->setText(on ? kKeypadKeys[i].digit : kKeypadKeys[i].caption);
        key->SetBackColor(colour);
    }
    if (on && m_keypad.pmRead && !m_keypad.pmWrite) {
        auto* shift = Control<CCButtonEx>(kKeypadKeys[kShiftKey].id);
        shift->setText("OFF");
        shift->SetBackColor(colour);
    }
    const bool bold = on && keys == static_cast<int>(std::size(kKeypadKeys)) && !m_bMemScroll;
    Control<CCButtonEx>(kKeypadKeys[kDcsKey].id)->SetTextBold(bold ? 1 : 0);
}

int CRadioPanelDlg::SetKeypadMode(int on)
{
    if (on) {
        ShowKeypadCaptions(true);
        Control<QWidget>(IDC_FUNC)->setEnabled(false);
        m_keypad.band = GetControlBand();
        if (!m_bMemScroll && !m_keypad.voiceEntry && !m_keypad.pmRead && !m_keypad.pmWrite
            && !m_keypad.dtmfSelect) {
            m_keypad.vfo = GetRxVfo();
            const DisplayCells& cells = DisplayCellsOf(m_keypad.band);
            if (m_keypad.vfo == kVfoMemory) {
                SetControlTexts({cells.channel[0], cells.channel[1], cells.channel[2]}, "-");
                SetControlText(cells.channelLabel, "M.CH");
            } else {
                for (int separator : cells.separators)
                    SetControlText(separator, ".");
                for (int digit : cells.digits)
                    SetControlText(digit, "-");
            }
        }
        m_keypad.digits = 0;
        m_keypad.on = TRUE;
        return 1;
    }
    ShowKeypadCaptions(false);
    Control<QWidget>(IDC_FUNC)->setEnabled(true);
    m_keypad.on = FALSE;
    if (m_bPowerOn)
        RestoreEntryDisplay();
    return 1;
}

void CRadioPanelDlg::RestoreEntryDisplay()
{
    const UINT band = m_keypad.band == 1 ? 1 : 0;
    if (band == 0)
        DispMainFreq(IsRitOn() ? m_nMainFreq + m_nRitOffset : m_nMainFreq);
    else if (m_satellite.on && IsRitXitOn())
        DispRitOffset(m_nRitOffset);
    else
        DispSubFreq(m_nSubFreq);
    if (m_keypad.vfo == kVfoMemory)
        ShowChannelCells(static_cast<int>(band), m_nBank[band], m_nChannel[band], -1);
}

int CRadioPanelDlg::KeypadDigit(UINT digit)
{
    if (!m_keypad.on || digit > 9)
        return 1;
    if (m_satellite.on && m_bMemScroll) {
        SetControlText(DisplayCellsOf(0).channel[2], QString::number(digit));
    } else if (m_bMemScroll) {
        KeypadScrollDigit(digit);
    } else if (m_keypad.voiceEntry) {
        if (digit == 1 || digit == 2) {
            m_pCadrel->ConnVR(digit);
            EnterVoice(0);
        }
    } else if (m_keypad.pmRead) {
        if (digit <= 5) {
            m_pCadrel->ConnPM("W", digit);
            EnterPmRead(0);
        }
    } else if (m_keypad.pmWrite) {
        if (digit >= 1 && digit <= 5) {
            m_pCadrel->ConnPI(digit);
            EnterPmWrite(0);
        }
    } else if (m_keypad.dtmfSelect) {
        m_pCadrel->ConnTD(digit);
        SelectDtmf(0);
    } else if (m_keypad.vfo == kVfoMemory) {
        KeypadChannelDigit(digit);
    } else {
        KeypadFrequencyDigit(digit);
    }
    return 1;
}

// Types one digit of a three-digit channel number into the channel cells,
// showing the digits still to come as "-"; a first digit above 2 (no such
// bank) is refused. Returns how many digits are typed, 0 when refused.
int CRadioPanelDlg::TypeChannelCell(const DisplayCells& cells, UINT digit)
{
    const QString typed = QString::number(digit);
    if (m_keypad.digits == 0) {
        if (digit >= 3)
            return 0;
        SetControlText(cells.channel[0], typed);
        SetControlTexts({cells.channel[1], cells.channel[2]}, "-");
        return 1;
    }
    if (m_keypad.digits == 1) {
        SetControlText(cells.channel[1], typed);
        SetControlText(cells.channel[2], "-");
        return 2;
    }
    SetControlText(cells.channel[2], typed);
    return 3;
}

// The channel of memory scroll mode, always in the main band's cells: after
// the third digit (or a refused first one) the cells are read back and the
// channel is asked for; the entry stays open for the next number.
void CRadioPanelDlg::KeypadScrollDigit(UINT digit)
{
    const DisplayCells& cells = DisplayCellsOf(0);
    if (m_nModelId == kIdentityBasic && m_keypad.digits == 0) {
        SetControlText(cells.channel[0], "0");
        m_keypad.digits = 1;
    }
    // A refused first digit and a third digit alike end the number.
    m_keypad.digits = TypeChannelCell(cells, digit) % 3;
    if (m_keypad.digits == 0) {
        UINT bank = 0, channel = 0;
        ReadMemoryChannelDigits(bank, channel);
        ScrollToChannel(bank, channel);
    }
    SetControlText(cells.channelLabel, "M.CH");
}

// A memory channel number for the entry band: three digits, then MC.
void CRadioPanelDlg::KeypadChannelDigit(UINT digit)
{
    const UINT band = m_keypad.band == 1 ? 1 : 0;
    const DisplayCells& cells = DisplayCellsOf(band);
    const int typed = TypeChannelCell(cells, digit);
    if (typed == 0)
        return;
    m_keypad.digits = typed;
    if (m_keypad.digits == 3) {
        UINT bank = 0, channel = 0;
        ReadChannelCells(band, bank, channel);
        ShowChannelCells(static_cast<int>(band), m_nBank[band], m_nChannel[band], -1);
        SetKeypadMode(0);
        m_pCadrel->ConnMC("W", bank, channel);
    }
    SetControlText(DisplayCellsOf(0).channelLabel, "M.CH");
}

// One digit of a frequency, most significant first. Leading zeros show as
// blanks; the tenth digit commits the entry, or cancels it when all ten were
// zero.
void CRadioPanelDlg::KeypadFrequencyDigit(UINT digit)
{
    const DisplayCells& cells = DisplayCellsOf(m_keypad.band == 1 ? 1 : 0);
    const int cell = m_keypad.digits;
    if (cell >= kFrequencyDigits)
        return;
    bool significantBefore = false;
    for (int i = 0; i < cell; ++i) {
        const QString text = ControlText(cells.digits[i]);
        significantBefore = significantBefore || (IsDigit(text) && text != "0");
    }
    const bool leadingZero = digit == 0 && !significantBefore;
    SetControlText(cells.digits[cell], leadingZero ? QString(" ") : QString::number(digit));
    if (leadingZero) {
        for (int group = 0; group < 3; ++group) {
            if (cell == kGroupEnds[group]) {
                SetControlText(cells.separators[group], " ");
                Control<QWidget>(cells.digits[cell + 1])->update();
            }
        }
    }
    m_keypad.digits = cell + 1;
    if (m_keypad.digits == kFrequencyDigits) {
        if (leadingZero)
            OnClearKey();
        else
            OnEnt();
    }
}

void CRadioPanelDlg::OnDecimalPoint()
{
    if (!m_keypad.on || m_bMemScroll || m_keypad.voiceEntry || m_keypad.pmRead || m_keypad.pmWrite
        || m_keypad.dtmfSelect)
        return;
    if (GetRxVfo() == kVfoMemory || m_keypad.digits >= 5)
        return;
    const DisplayCells& cells = DisplayCellsOf(m_keypad.band == 1 ? 1 : 0);
    int typed = 0;
    for (int i = 0; i < m_keypad.digits; ++i) {
        const QString text = ControlText(cells.digits[i]);
        typed = typed * 10 + (IsDigit(text) ? text[0].digitValue() : 0);
    }
    char megahertz[8];
    if (typed == 0)
        std::snprintf(megahertz, sizeof megahertz, "     ");
    else
        std::snprintf(megahertz, sizeof megahertz, "%5d", typed);
    for (int i = 0; i < 5; ++i)
        SetControlText(cells.digits[i], QString(QChar(megahertz[i])));
    if (megahertz[1] == ' ')
        SetControlText(cells.separators[0], " ");
    if (megahertz[4] == ' ')
        SetControlText(cells.separators[1], " ");
    m_keypad.digits = 5;
}

void CRadioPanelDlg::OnEnt()
{
    if (!m_bPowerOn || m_input.dialMode != 0 || m_keypad.voiceEntry || m_keypad.pmRead || m_keypad.pmWrite
        || m_keypad.dtmfSelect || m_display.onAir[0] || m_display.onAir[1])
        return;
    if (!m_keypad.on) {
        const UINT control = GetControlBand() == 1 ? 1 : 0;
        const bool special = m_display.scan[control] == 1
            || (m_display.nimbaMode != 0 && m_display.nimbaMode != 2) || m_display.repeaterMode != 0
            || m_display.remoteMode != 0 || m_tnc.on;
        if (!special)
            SetKeypadMode(1);
        return;
    }
    std::int64_t hertz = 0;
    if (m_keypad.band == 1)
        ReadSubDigits(hertz);
    else
        ReadMainDigits(hertz);
    // The entry band's VFO; in satellite mode the arrangement decides which
    // VFO each band has.
    char vfo = 0;
    if (m_satellite.on && m_satellite.arrangement <= 1)
        vfo = (m_satellite.arrangement == 1) == (m_keypad.band == 1) ? 'B' : 'A';
    else if (m_keypad.band == 1 && !m_satellite.on)
        vfo = 'C';
    else if (!m_satellite.on && m_keypad.vfo <= kVfoB)
        vfo = m_keypad.vfo == kVfoA ? 'A' : 'B';
    // The operator types in the frame the display shows: the radio gets the
    // typed frequency less the transverter offset the display adds to it.
    const std::int64_t radioHertz
        = hertz - TransverterOffset(m_keypad.band == 1 ? 1 : 0, 0, GetControlBand());
    if (hertz != 0 && radioHertz > 0)
        SendFrequency(vfo, radioHertz);
    SetKeypadMode(0);
}

// A PM entry's key lit in the display colour with its prompt in the sub
// name field (prompt given), or both cleared (nullptr).
void CRadioPanelDlg::ShowPmEntry(int key, const char* prompt)
{
    SetKeypadMode(prompt ? 1 : 0);
    Control<CCButtonEx>(key)->SetBackColor(prompt ? m_frame.displayColor : m_frame.faceColor);
    SetControlText(DisplayCellsOf(1).nameField, prompt ? QString(prompt) : QString());
}

void CRadioPanelDlg::EnterPmRead(int on)
{
    if (!on) {
        m_keypad.pmRead = FALSE;
        ShowPmEntry(IDC_PM, nullptr);
        return;
    }
    if (m_keypad.on || m_keys.funcLit)
        return;
    if (m_keypad.pmWrite) {
        EnterPmWrite(0);
        return;
    }
    m_keypad.pmRead = TRUE;
    ShowPmEntry(IDC_PM, "Enter Read CH");
}

void CRadioPanelDlg::EnterPmWrite(int on)
{
    if (!on) {
        m_keypad.pmWrite = FALSE;
        ShowPmEntry(IDC_PM_IN, nullptr);
        return;
    }
    if (m_keypad.on || m_keys.funcLit || m_keypad.pmWrite)
        return;
    m_keypad.pmWrite = TRUE;
    ShowPmEntry(IDC_PM_IN, "Enter Write CH");
}

void CRadioPanelDlg::EnterVoice(int on)
{
    if (!on) {
        m_keypad.voiceEntry = FALSE;
        SetKeypadMode(0);
        Control<CCButtonEx>(IDC_VOICE)->SetBackColor(m_frame.faceColor);
        return;
    }
    if (m_keypad.on || m_keys.funcLit)
        return;
    m_keypad.voiceEntry = TRUE;
    SetKeypadMode(1);
    Control<CCButtonEx>(IDC_VOICE)->SetBackColor(m_frame.displayColor);
}

int CRadioPanelDlg::SelectDtmf(int on)
{
    const int nameField = DisplayCellsOf(1).nameField;
    if (!on) {
        m_keypad.dtmfSelect = FALSE;
        SetKeypadMode(0);
        const bool memory = m_display.rxVfo[1] == kVfoMemory;
        SetControlText(nameField, memory ? QString(" %1").arg(m_MemRecord[1].name) : QString());
        return 1;
    }
    if (m_keypad.dtmfSelect)
        return 0;
    if (m_keypad.on || m_keys.funcLit)
        return 1;
    m_keypad.dtmfSelect = TRUE;
    SetKeypadMode(1);
    SetControlText(nameField, "Select DTMF CH");
    return 1;
}

void CRadioPanelDlg::RestartKeypadCount()
{
    m_keypad.digits = 0;
}
