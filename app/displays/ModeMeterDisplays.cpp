// Mode texts, the step list, and the three meters with their scales and
// captions.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "link/RadioCodes.h"

#include <QComboBox>
#include <QString>
#include <array>
#include <span>

namespace {

// The scale, caption and upper bar of the main and of the sub meter.
struct MeterTexts {
    int scale;
    int caption;
    int upperBar;
};
constexpr MeterTexts kMainMeter = {IDC_MAIN_METER_SCALE, IDC_MAIN_S_LABEL, IDC_MAIN_METER_OVER};
constexpr MeterTexts kSubMeter = {IDC_SUB_METER_SCALE, IDC_SUB_S_LABEL, IDC_SUB_METER_OVER};

// The two bars of the main and of the sub S meter.
constexpr std::array<int, 2> kMainBars = {IDC_MAIN_METER, IDC_MAIN_METER_OVER};
constexpr std::array<int, 2> kSubBars = {IDC_SUB_METER, IDC_SUB_METER_OVER};

// The last-used mode of each key pair that a mode sets: {pair, value}.
struct PairChoice {
    CRadioPanelDlg::ModePair pair;
    UINT value;
};

// Stores the text and returns its length, so a getter that finds no text for its kind returns 0.
int Chosen(QString& out, const QString& text)
{
    out = text;
    return static_cast<int>(text.size());
}

void RefillSteps(QComboBox* list, std::span<const int> steps)
{
    // Clearing drops the selection, and Qt selects the first item added to an empty box. DispST
    // therefore sets the index again after a refill.
    list->clear();
    for (const int hertz : steps)
        list->addItem(QString::fromStdString(StepText(hertz)));
}

// The upper bar shows what lies above S9.
UINT UpperPart(UINT reading)
{
    // Readings up to 15 leave the upper bar empty. A reading of 16 gives 2 and one of 20 gives 6.
    return reading > 15 ? reading - 14 : 0;
}

} // namespace

int CRadioPanelDlg::GetModeName(UINT mode, QString& text)
{
    // The panel shows a name after a blank.
    const char* name = ModeName(mode);
    // A null name gives an empty text and returns 0, while an empty name gives the same text but
    // returns 1, so the caller can tell the two apart.
    text = name != nullptr && *name != '\0' ? QStringLiteral(" ") + QString::fromLatin1(name) : QString();
    return name != nullptr ? 1 : 0;
}

int CRadioPanelDlg::GetMeterScale(int kind, QString& text, std::int64_t frequency)
{
    if (kind == 0)
        return Chosen(text,
            m_nModelId == kIdentityFull ? "--1--3--5--7--9---20---40---60dB"
                                        : "--1---3---5---7---9--20--40-60dB");
    if (kind != 1)
        return Chosen(text, QString());
    // A frequency of 0 stands for the current frequency of the band that transmits. DispTX passes
    // its own value when split puts the transmission elsewhere.
    const UINT ptt = GetPttBand();
    if (frequency == 0)
        frequency = ptt == 0 ? m_nMainFreq : m_nSubFreq;
    const UINT band = m_pCadrel->GetRcvBand(m_satellite.on ? 0 : ptt, frequency);
    // The power scale reads in percent for the kMarketPercent type on every band, and for the
    // other types on the 1200 MHz band alone.
    const bool percent = m_pCadrel->GetType() == kMarketPercent || band == kBand1200MHz;
    return Chosen(text, percent ? "----10----25----50-------100%" : "----10----25----50-------100W");
}

int CRadioPanelDlg::GetMeterCaption(int kind, QString& text)
{
    return Chosen(text, kind == 0 ? "S" : kind == 1 ? "PWR" : "");
}

int CRadioPanelDlg::GetSwrMeterScale(int kind, QString& text)
{
    static const char* const scales[] = {"     1.5     2    3", "          10                  20dB",
        "----   ----   ----", "        ------ FILTER -----"};
    // Kinds count from 1, so kind 1 takes scales[0] and kind 4 the last entry. Kind 0 and anything
    // above 4 give an empty scale.
    return Chosen(text, kind >= 1 && kind <= 4 ? scales[kind - 1] : "");
}

int CRadioPanelDlg::GetSwrMeterCaption(int kind, QString& text)
{
    static const char* const captions[] = {"SWR", "COMP", "ALC"};
    // One kind fewer than in GetSwrMeterScale: kind 4 has a scale but an empty caption.
    return Chosen(text, kind >= 1 && kind <= 3 ? captions[kind - 1] : "");
}

// Meter 0 is the main one, 2 the sub one and 1 the third one; other numbers are ignored. The value
// means different things: for the third meter it is the meter type that DispRM received, for the
// other two it is 0 for signal strength and 1 for power.
void CRadioPanelDlg::SetMeterCaptions(int meter, UINT value)
{
    QString text;
    if (meter == 1) {
        // The bar is reset because its reading was taken on the scale of the previous type.
        Control<CStaticMeterEx>(IDC_THIRD_METER)->ResetMeter();
        GetSwrMeterScale(static_cast<int>(value), text);
        SetControlText(IDC_THIRD_SCALE, text);
        GetSwrMeterCaption(static_cast<int>(value), text);
        SetControlText(IDC_THIRD_CAPTION, text);
        Control<CStaticEx>(IDC_THIRD_PICTURE)->setPixmap(m_frame.imageListB[value == 1 ? 0 : 1]);
        return;
    }
    if (meter != 0 && meter != 2)
        return;
    const MeterTexts& texts = meter == 0 ? kMainMeter : kSubMeter;
    GetMeterScale(static_cast<int>(value), text, 0);
    SetControlText(texts.scale, text);
    GetMeterCaption(static_cast<int>(value), text);
    SetControlText(texts.caption, text);
    // Above S9 the bar is red; the power bar is black throughout.
    Control<CStaticMeterEx>(texts.upperBar)->SetForeColor(value != 0 ? 0x00000000 : 0x000000FF);
}

void CRadioPanelDlg::DispMD(UINT mode, UINT band)
{
    const UINT control = band;
    const bool main = control == 0;
    QString suffix;
    UINT width = 0;
    // The width is asked for only where a narrow mark can appear: FM on either band and AM on the
    // main one. If the poll gets no answer, the mode is shown without the suffix.
    if ((mode == kModeFm || (mode == kModeAm && main))
        && platform::PollUntil([&] { return m_pCadrel->RcvDataFW(&width) == 1; }, Poll::kStored)) {
        if (width == 0)
            suffix = " NAR";
    }
    QString text;
    GetModeName(mode, text);
    text += suffix;
    // The main band runs on the transmit VFO while on air and on its receive VFO otherwise, so the
    // group number follows the side in use.
    const UINT code = !main ? m_display.rxVfo[1] : m_display.onAir[0] ? m_display.txVfo : m_display.rxVfo[0];
    // Satellite mode runs on the VFOs or its own channels, which have no group.
    if (code == kVfoMemory && !m_satellite.on) {
        if (m_display.nimbaMode != 2)
            text += QString(" Group %1").arg(m_MemRecord[main ? 0 : 1].group);
        if (main)
            SetControlText(IDC_MAIN_MODE, text);
        else if (!m_bMemScroll)
            SetControlText(IDC_SUB_MODE, text);
    } else if (main) {
        SetControlText(IDC_MAIN_MODE, text);
    } else if (!m_satellite.on || !IsRitXitOn()) {
        // In satellite mode with RIT or XIT on, the sub mode field keeps what it shows.
        SetControlText(IDC_SUB_MODE, text);
    }
    // The bare mode is kept, without suffix or group, because DispVfoMarks builds the mode texts
    // anew from it.
    if (control <= 1)
        m_display.bandMode[control] = mode;

    // The row number is the mode. Mode 3 sets kPairCwFskGroup and kPairCwCwr to 0 and leaves
    // kPairFskFskr at its last value; rows 0 and 8 change no pair.
    static const std::initializer_list<PairChoice> kPairsByMode[] = {
        {},
        {{kPairLsbUsb, 0}},
        {{kPairLsbUsb, 1}},
        {{kPairCwFskGroup, 0}, {kPairCwCwr, 0}},
        {{kPairFmAm, 0}},
        {{kPairFmAm, 1}},
        {{kPairCwFskGroup, 1}, {kPairFskFskr, 0}},
        {{kPairCwFskGroup, 0}, {kPairCwCwr, 1}},
        {},
        {{kPairCwFskGroup, 1}, {kPairFskFskr, 1}},
    };
    if (mode < std::size(kPairsByMode))
        for (const PairChoice& choice : kPairsByMode[mode])
            m_display.modePair[choice.pair] = choice.value;

    // The step list follows the new mode.
    RelayAnswer("ST");
}

// The argument is not used: DispMD reads the width itself and rebuilds the whole mode text. The
// test below admits the same modes and bands for which DispMD asks for the width.
void CRadioPanelDlg::DispFW(UINT)
{
    if (m_bMemScroll)
        return;
    const UINT mode = GetMode();
    if (mode == 0)
        return;
    const UINT control = GetControlBand();
    if ((control == 0 && (mode == kModeFm || mode == kModeAm)) || (control == 1 && mode == kModeFm))
        DispMD(mode, control);
}

void CRadioPanelDlg::DispST(UINT index)
{
    auto* list = Control<QComboBox>(IDC_STEP_LIST);
    switch (GetModeClass()) {
    case 1:
        // The item count tells which step table is loaded, so the two tables must differ in
        // length. A matching count skips the refill and keeps the selection.
        if (list->count() != static_cast<int>(std::size(kOtherModeSteps))) {
            RefillSteps(list, kOtherModeSteps);
            // The index of the answer is applied only to kIdentityFull below, so the basic model
            // gets a fixed position after each refill.
            if (m_nModelId == kIdentityBasic)
                list->setCurrentIndex(3);
        }
        break;
    case 2:
        if (list->count() != static_cast<int>(std::size(kFmAmSteps))) {
            RefillSteps(list, kFmAmSteps);
            if (m_nModelId == kIdentityBasic)
                list->setCurrentIndex(2);
        }
        break;
    default:
        break;
    }
    if (m_nModelId == kIdentityFull)
        list->setCurrentIndex(static_cast<int>(index));
}

// Indexes 0 and 1 carry the signal readings of the main and sub band, 2 and 3 their squelch
// levels. Readings that arrive while the panel counts as switched off are dropped.
void CRadioPanelDlg::DispSM(UINT index, UINT reading)
{
    if (!m_bPowerOn || index > 3)
        return;
    if (index == 1 && !m_bSubReceiver && !m_satellite.on)
        return;
    const bool sub = index == 1 || index == 3;
    const std::array<int, 2>& bars = sub ? kSubBars : kMainBars;
    auto* lower = Control<CStaticMeterEx>(bars[0]);
    auto* upper = Control<CStaticMeterEx>(bars[1]);
    if (index <= 1) {
        lower->ViewMeter(reading);
        upper->ViewMeter(UpperPart(reading));
        return;
    }
    // The squelch reading marks its level along the top of the two bars.
    const int show = static_cast<int>(m_display.menu019);
    // The level is split between the bars: 20 gives 15 on the lower and 6 on the upper one, while
    // 10 gives 10 and 0.
    lower->ViewSMeterSql(show, reading > 15 ? 15 : reading);
    upper->ViewSMeterSql(show, UpperPart(reading));
}

void CRadioPanelDlg::DispRM(UINT meterType, UINT reading)
{
    // Type and reading are compared with the last ones shown, so a repeated answer causes no
    // redrawing.
    if (meterType != m_display.meterType) {
        m_display.meterType = meterType;
        SetMeterCaptions(1, meterType);
    }
    if (reading != m_display.meterValue) {
        m_display.meterValue = reading;
        Control<CStaticMeterEx>(IDC_THIRD_METER)->ViewMeter(reading);
    }
}
