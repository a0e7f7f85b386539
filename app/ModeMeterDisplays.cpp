// Mode names, the meter scales and captions, and the mode text: the parts
// of the mode and meter displays that the frequency, transmit and status
// displays call.
#include "app/DisplayControls.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticMeterEx.h"

#include <QString>

namespace {

constexpr const char* kModeNames[]
    = {"", " LSB", " USB", " CW", " FM", " AM", " FSK", " CW-R", " TUNE", " FSK-R"};

// The scale, caption and upper bar of the main and of the sub meter.
struct MeterTexts {
    int scale;
    int caption;
    int upperBar;
};
constexpr MeterTexts kMainMeter = {1022, 1003, 1044};
constexpr MeterTexts kSubMeter = {1106, 1107, 1045};

int Chosen(QString& out, const QString& text)
{
    out = text;
    return static_cast<int>(text.size());
}

} // namespace

int CRadioPanelDlg::GetModeName(UINT mode, QString& text)
{
    const bool known = mode < std::size(kModeNames);
    text = known ? QString::fromLatin1(kModeNames[mode]) : QString();
    return known ? 1 : 0;
}

int CRadioPanelDlg::GetMeterScale(int kind, QString& text, std::int64_t frequency)
{
    if (kind == 0)
        return Chosen(
            text, m_nModelId == 19 ? "--1--3--5--7--9---20---40---60dB" : "--1---3---5---7---9--20--40-60dB");
    if (kind != 1)
        return Chosen(text, QString());
    const UINT ptt = GetPttBand();
    if (frequency == 0)
        frequency = ptt == 0 ? m_nMainFreq : m_nSubFreq;
    const UINT band = m_pCadrel->GetRcvBand(m_bSatellite ? 0 : ptt, frequency);
    const bool percent = m_pCadrel->GetType() == 11 || band == 14;
    return Chosen(text, percent ? "----10----25----50-------100%" : "----10----25----50-------100W");
}

int CRadioPanelDlg::GetMeterCaption(int kind, QString& text)
{
    return Chosen(text, kind == 0 ? "S" : kind == 1 ? "PWR" : "");
}

// The main (0) and sub (2) meters only; the third meter's captions belong to
// the meter-type display.
void CRadioPanelDlg::SetMeterCaptions(int meter, UINT value)
{
    if (meter != 0 && meter != 2)
        return;
    const MeterTexts& texts = meter == 0 ? kMainMeter : kSubMeter;
    QString text;
    GetMeterScale(static_cast<int>(value), text, 0);
    SetControlText(texts.scale, text);
    GetMeterCaption(static_cast<int>(value), text);
    SetControlText(texts.caption, text);
    // Above S9 the bar is red; the power bar is black throughout.
    Control<CStaticMeterEx>(texts.upperBar)->SetForeColor(value != 0 ? 0x00000000 : 0x000000FF);
}

// The mode text of the control band, with the memory group on a channel.
void CRadioPanelDlg::DispMD(UINT mode)
{
    const UINT control = GetControlBand();
    if (control > 1)
        return;
    const UINT code = control == 1 ? m_nRxVfo[1] : (m_bOnAir[0] ? m_nTxVfo : m_nRxVfo[0]);
    if (code == 2 && m_nNimbaMode != 2)
        SetGroupModeText(static_cast<int>(control), mode, m_MemRecord[control].group);
    else
        SetModeName(static_cast<int>(control), mode);
    m_nBandMode[control] = mode;
}
