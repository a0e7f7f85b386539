// The small indicators, lamps, check boxes and level bars of the display
// area, each following one answer of the radio, and the blinking tuner and
// A.S.C. marks.
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelTimers.h"
#include "controls/ButtonEx.h"
#include "controls/CCButtonEx.h"
#include "controls/StaticEx.h"
#include "features/visual_scan/Yaltic.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kLampOn = 0x0000FF00;

constexpr int IDC_RX_MARK = 1068;
constexpr int IDC_AT_MARK = 1069;
constexpr int IDC_TX_MARK = 1070;
constexpr int IDC_MAIN_REVERSE = 1036;
constexpr int IDC_SUB_REVERSE = 1083;
constexpr int IDC_MAIN_BUSY = 1024;
constexpr int IDC_SUB_BUSY = 1100;
constexpr int IDC_MAIN_NAME = 1146;
constexpr int IDC_MAIN_TONE = 1035;
constexpr int IDC_SUB_TONE = 1082;

constexpr UINT kAtBlinkFirstMs = 500;
constexpr UINT kAtBlinkMs = 700;
constexpr UINT kAscBlinkMs = 250;
const char* const kAscMark = "[R]";

// Menu DSP > N.R.: N.R. 1, N.R. 2 and OFF.
constexpr int ID_NR1 = 32889;
constexpr int ID_NR2 = 32890;
constexpr int ID_NR_OFF = 32891;

} // namespace

QString CRadioPanelDlg::ControlText(int id) const
{
    QWidget* control = m_controls.count(id) ? m_controls.at(id) : nullptr;
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

void CRadioPanelDlg::ShowMark(int id, const QString& text, bool lit)
{
    auto* mark = Control<CStaticEx>(id);
    mark->setText(lit ? text : QString());
    mark->SetBackColor(lit ? kBlack : m_nDisplayColor);
}

void CRadioPanelDlg::ShowChoice(int id, std::initializer_list<const char*> texts, UINT value)
{
    if (value < texts.size())
        SetControlText(id, QString::fromLatin1(texts.begin()[value]));
}

void CRadioPanelDlg::SetScrollPos(int id, int position)
{
    Control<QScrollBar>(id)->setValue(position);
}

void CRadioPanelDlg::DispAM(UINT value)
{
    ShowChoice(1028, {"", "AUTO"}, value);
}

void CRadioPanelDlg::DispFS(UINT value)
{
    ShowChoice(1041, {"", "FINE"}, value);
}

void CRadioPanelDlg::DispNB(UINT value)
{
    ShowChoice(1039, {"", "NB"}, value);
}

void CRadioPanelDlg::DispLT(UINT value)
{
    SetControlText(1027, value == 1 ? "ALT" : "");
}

void CRadioPanelDlg::DispLK(UINT kind, UINT)
{
    ShowChoice(1067, {"", "F.LOCK", "A.LOCK"}, kind);
}

void CRadioPanelDlg::DispNT(UINT value)
{
    if (value > 1)
        return;
    SetControlText(1040, value ? "A.NOTCH" : "");
    Control<CButtonEx>(1219)->setChecked(value == 1);
}

void CRadioPanelDlg::DispAN(UINT antenna)
{
    ShowMark(1072, "ANT", antenna != 0);
    ShowMark(1073, QString::number(antenna), antenna != 0);
}

void CRadioPanelDlg::DispTI(UINT rate, UINT sta, UINT con)
{
    SetControlText(1108, rate == 1 ? "9.6k" : "");
    SetControlText(1109, sta == 1 ? "STA" : "");
    SetControlText(1110, con == 1 ? "CON" : "");
}

void CRadioPanelDlg::DispGT(UINT value)
{
    if (m_nModelId == 18)
        SetControlText(1037, value == 2 ? "FAST" : "");
    else if (m_nModelId == 19)
        SetControlText(1037, value != 0 ? "AGC" : "");
}

void CRadioPanelDlg::DispPM(UINT channel)
{
    Control<CCButtonEx>(1155)->setText(channel == 0 ? QString("PM") : QString("PM %1").arg(channel));
}

void CRadioPanelDlg::DispPR(UINT value)
{
    if (value > 1)
        return;
    Control<CStaticEx>(1143)->SetBackColor(value ? kLampOn : kBlack);
    m_bProcessor = value;
}

void CRadioPanelDlg::DispVX(UINT value)
{
    if (value > 1)
        return;
    Control<CStaticEx>(1241)->SetBackColor(value ? kLampOn : kBlack);
    m_bVox = value;
}

void CRadioPanelDlg::DispPA(UINT main, UINT sub)
{
    ShowChoice(1033, {"", "PRE"}, main);
    if (sub == 0 || (sub == 1 && m_bSubReceiver))
        ShowChoice(1080, {"", "PRE"}, sub);
}

void CRadioPanelDlg::DispRA(UINT main, UINT sub)
{
    ShowChoice(1031, {"", "ATT"}, main);
    if (sub == 0 || (sub == 1 && m_bSubReceiver))
        ShowChoice(1078, {"", "ATT"}, sub);
}

void CRadioPanelDlg::DispAG(UINT receiver, UINT level)
{
    if (receiver <= 1)
        SetScrollPos(receiver == 0 ? 1224 : 1227, static_cast<int>(level));
}

void CRadioPanelDlg::DispSQ(UINT receiver, UINT level)
{
    if (receiver <= 1)
        SetScrollPos(receiver == 0 ? 1225 : 1228, static_cast<int>(level));
}

void CRadioPanelDlg::DispRG(UINT level)
{
    SetScrollPos(1223, static_cast<int>(level));
}

void CRadioPanelDlg::DispBP(UINT value)
{
    SetScrollPos(1221, static_cast<int>(value));
}

void CRadioPanelDlg::DispID(UINT model)
{
    m_nModelId = model;
}

void CRadioPanelDlg::DispCA(UINT value)
{
    if (value == 1)
        SetControlText(IDC_MAIN_NAME, "CW TUNE");
    else if (value == 0 && m_nRxVfo[0] == 2)
        SetControlText(IDC_MAIN_NAME, QString(" %1").arg(QString::fromLatin1(m_MemRecord[0].name)));
    else
        SetControlText(IDC_MAIN_NAME, QString());
}

void CRadioPanelDlg::DispLM(UINT value)
{
    m_nRecState = value;
    if (value == 0)
        DispCA(0);
    else if (value <= 3)
        SetControlText(IDC_MAIN_NAME, QString("REC %1").arg(value));
}

void CRadioPanelDlg::DispPB(UINT value)
{
    m_nPlayState = value;
    if (value == 0)
        DispCA(0);
    else if (value <= 3)
        SetControlText(IDC_MAIN_NAME, QString("PLAY %1").arg(value));
}

void CRadioPanelDlg::DispBC(UINT value)
{
    if (value > 2)
        return;
    ShowChoice(1038, {"", "B.C.", "M.B.C."}, value);
    Control<CButtonEx>(1220)->setChecked(value != 0);
    if (value != 0) {
        Control<CButtonEx>(1004)->setChecked(value == 1);
        Control<CButtonEx>(1021)->setChecked(value == 2);
    }
}

// CTCSS, DCS and TONE share one field per band; an answer that turns its
// kind off blanks the field only when the field shows that kind.
void CRadioPanelDlg::SetToneKind(const char* word, UINT value)
{
    const int field = GetControlBand() == 0 || m_bSatellite ? IDC_MAIN_TONE : IDC_SUB_TONE;
    if (value == 1)
        SetControlText(field, word);
    else if (value == 0 && ControlText(field) == word)
        SetControlText(field, QString());
}

void CRadioPanelDlg::DispCT(UINT value)
{
    SetToneKind("CTCSS", value);
}

void CRadioPanelDlg::DispDQ(UINT value)
{
    SetToneKind("DCS", value);
}

void CRadioPanelDlg::DispTO(UINT value)
{
    SetToneKind("TONE", value);
}

void CRadioPanelDlg::DispAC(UINT receiveTuner, UINT transmitTuner, UINT tuning)
{
    KillTimer(IDT_AT_BLINK);
    ShowMark(IDC_RX_MARK, "RX", receiveTuner == 1);
    ShowMark(IDC_TX_MARK, "TX", transmitTuner == 1);
    switch (tuning) {
    case 0:
        SetControlText(IDC_AT_MARK, receiveTuner == 1 || transmitTuner == 1 ? "AT" : "");
        break;
    case 1:
        SetControlText(IDC_AT_MARK, "AT");
        SetTimer(IDT_AT_BLINK, kAtBlinkFirstMs);
        break;
    case 2:
        platform::MessageBox(
            this, "AT TUNE was failed.", "ORVANE-5", platform::MB_OK | platform::MB_ICONWARNING);
        break;
    default:
        SetControlText(IDC_AT_MARK, QString());
        break;
    }
}

void CRadioPanelDlg::OnAtBlink()
{
    UINT receiveTuner = 0, transmitTuner = 0, tuning = 0;
    if (m_pCadrel->RcvDataAC(&receiveTuner, &transmitTuner, &tuning) == 1) {
        if (receiveTuner == 1)
            ShowMark(IDC_RX_MARK, "RX", ControlText(IDC_RX_MARK).isEmpty());
        if (transmitTuner == 1)
            ShowMark(IDC_TX_MARK, "TX", ControlText(IDC_TX_MARK).isEmpty());
    }
    SetTimer(IDT_AT_BLINK, kAtBlinkMs);
}

void CRadioPanelDlg::DispAR(UINT receiver, UINT on, UINT checking)
{
    if (receiver > 1)
        return;
    const bool sub = receiver == 1;
    const QString text = on == 1 && (!sub || m_bSubReceiver) ? kAscMark : "";
    // The reverse mark is shared with the repeater reverse of TS: A.S.C.
    // going off leaves an "R" that TS set.
    UINT reverse = 0;
    const platform::PollOptions poll
        = sub ? platform::PollOptions{10, 100, false, false} : platform::PollOptions{10, 0, false, false};
    if (platform::PollUntil([&] { return m_pCadrel->RcvDataTS(&reverse) == 1; }, poll)
        && (on == 1 || (on == 0 && reverse == 0)))
        SetControlText(sub ? IDC_SUB_REVERSE : IDC_MAIN_REVERSE, text);
    const UINT timer = sub ? IDT_ASC_BLINK_SUB : IDT_ASC_BLINK_MAIN;
    if (on == 1 && checking == 1)
        SetTimer(timer, kAscBlinkMs);
    else
        KillTimer(timer);
}

void CRadioPanelDlg::OnAscBlink(UINT receiver)
{
    const int mark = receiver == 0 ? IDC_MAIN_REVERSE : IDC_SUB_REVERSE;
    SetControlText(mark, ControlText(mark).isEmpty() ? kAscMark : "");
    SetTimer(receiver == 0 ? IDT_ASC_BLINK_MAIN : IDT_ASC_BLINK_SUB, kAscBlinkMs);
}

void CRadioPanelDlg::DispBY(UINT main, UINT sub)
{
    if (main <= 1 && !m_bOnAir[0])
        ShowMark(IDC_MAIN_BUSY, "BUSY", main == 1);
    if (sub <= 1 && !m_bOnAir[1])
        ShowMark(IDC_SUB_BUSY, "BUSY", sub == 1);
}

void CRadioPanelDlg::DispCM(UINT value)
{
    QString text;
    if (value == 0) {
        m_bPct = FALSE;
        if (m_bSplit)
            m_pCadrel->ConnFR("R", 0);
    } else if (value == 1) {
        text = "P.C.T.";
        m_bPct = TRUE;
        if (m_bSplit)
            m_pCadrel->ConnOI();
        YalticScanStop();
    }
    SetControlText(1047, text);
}

void CRadioPanelDlg::DispNR(UINT value)
{
    if (value > 2)
        return;
    Control<CButtonEx>(1217)->setChecked(value == 1);
    Control<CButtonEx>(1218)->setChecked(value == 2);
    if (m_nNimbaMode == 2) {
        // Only the next state of the cycle off, N.R. 1, N.R. 2 is offered.
        Control<QWidget>(1217)->setEnabled(value == 0);
        Control<QWidget>(1218)->setEnabled(value != 0);
        EnableMenuItem(ID_NR1, value == 0);
        EnableMenuItem(ID_NR2, value == 1);
        EnableMenuItem(ID_NR_OFF, value == 2);
    }
    const bool main = m_bSatellite || GetControlBand() == 0;
    ShowChoice(main ? 1042 : 1084, {"", "N.R. 1", "N.R. 2"}, value);
}
