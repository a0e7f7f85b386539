// The small indicators, lamps, check boxes and level bars of the display
// area, each following one answer of the radio, and the blinking tuner and
// A.S.C. marks.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/CCButtonEx.h"
#include "controls/StaticEx.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioCodes.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <QScrollBar>

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kLampOn = 0x0000FF00;

// DispAC arms the first blink at 500 ms, and OnAtBlink then sets the same timer again at 700 ms
// for the later ones.
constexpr UINT kAtBlinkFirstMs = 500;
constexpr UINT kAtBlinkMs = 700;
constexpr UINT kAscBlinkMs = 250;
const char* const kAscMark = "[R]";

} // namespace

// An unlit mark loses its text as well as its black ground, and takes the colour of the display so
// that the cell disappears into it. The empty text matters beyond looks: OnAtBlink reads it back
// as the dark phase of the blink.
void CRadioPanelDlg::ShowMark(int id, const QString& text, bool lit)
{
    auto* mark = Control<CStaticEx>(id);
    mark->setText(lit ? text : QString());
    mark->SetBackColor(lit ? kBlack : m_frame.displayColor);
}

// The value picks the text by position, and a value past the list leaves the field as it was
// instead of blanking it. With {"", "PRE"}, 0 blanks the field, 1 writes PRE and 2 changes
// nothing.
void CRadioPanelDlg::ShowChoice(int id, std::initializer_list<const char*> texts, UINT value)
{
    if (value < texts.size())
        SetControlText(id, QString::fromLatin1(texts.begin()[value]));
}

void CRadioPanelDlg::SetScrollPos(int id, int position)
{
    // QScrollBar clamps the position to its range, so a level beyond the range rests at the end of
    // the bar.
    Control<QScrollBar>(id)->setValue(position);
}

void CRadioPanelDlg::DispAM(UINT value)
{
    ShowChoice(IDC_MARK_AUTO, {"", "AUTO"}, value);
}

void CRadioPanelDlg::DispFS(UINT value)
{
    ShowChoice(IDC_MARK_FINE, {"", "FINE"}, value);
}

void CRadioPanelDlg::DispNB(UINT value)
{
    ShowChoice(IDC_MARK_NB, {"", "NB"}, value);
}

void CRadioPanelDlg::DispLT(UINT value)
{
    // Unlike the marks set through ShowChoice, every value other than 1 blanks this one.
    SetControlText(IDC_MARK_ALT, value == 1 ? "ALT" : "");
}

void CRadioPanelDlg::DispLK(UINT kind, UINT)
{
    ShowChoice(IDC_MARK_LOCK, {"", "F.LOCK", "A.LOCK"}, kind);
}

void CRadioPanelDlg::DispNT(UINT value)
{
    // Leaving before both calls keeps the mark and the button in step: a value above 1 changes
    // neither.
    if (value > 1)
        return;
    SetControlText(IDC_MARK_NOTCH, value ? "A.NOTCH" : "");
    Control<CButtonEx>(IDC_NOTCH)->setChecked(value == 1);
}

void CRadioPanelDlg::DispAN(UINT antenna)
{
    ShowMark(IDC_MARK_ANT, "ANT", antenna != 0);
    ShowMark(IDC_MARK_ANT_NUMBER, QString::number(antenna), antenna != 0);
}

void CRadioPanelDlg::DispTI(UINT rate, UINT sta, UINT con)
{
    SetControlText(IDC_MARK_DCD, rate == 1 ? "9.6k" : "");
    SetControlText(IDC_MARK_STA, sta == 1 ? "STA" : "");
    SetControlText(IDC_MARK_CON, con == 1 ? "CON" : "");
}

// The same value reads differently by model: 1 blanks the field on kIdentityBasic but shows AGC on
// kIdentityFull. For another model the field stays untouched, so DispID has to store the model
// before this answer can show.
void CRadioPanelDlg::DispGT(UINT value)
{
    if (m_nModelId == kIdentityBasic)
        SetControlText(IDC_MARK_AGC, value == 2 ? "FAST" : "");
    else if (m_nModelId == kIdentityFull)
        SetControlText(IDC_MARK_AGC, value != 0 ? "AGC" : "");
}

void CRadioPanelDlg::DispPM(UINT channel)
{
    Control<CCButtonEx>(IDC_PM)->setText(channel == 0 ? QString("PM") : QString("PM %1").arg(channel));
}

void CRadioPanelDlg::DispPR(UINT value)
{
    if (value > 1)
        return;
    Control<CStaticEx>(IDC_PROC_LAMP)->SetBackColor(value ? kLampOn : kBlack);
    // The stored state follows the lamp, since values above 1 have already returned.
    m_display.processor = value;
}

void CRadioPanelDlg::DispVX(UINT value)
{
    if (value > 1)
        return;
    Control<CStaticEx>(IDC_VOX_LAMP)->SetBackColor(value ? kLampOn : kBlack);
    m_display.vox = value;
}

void CRadioPanelDlg::DispPA(UINT main, UINT sub)
{
    ShowChoice(IDC_MAIN_PRE, {"", "PRE"}, main);
    // An off answer is taken even without the sub receiver, so that a PRE left in the field can
    // still be cleared; only switching it on needs the receiver.
    if (sub == 0 || (sub == 1 && m_bSubReceiver))
        ShowChoice(IDC_SUB_PRE, {"", "PRE"}, sub);
}

void CRadioPanelDlg::DispRA(UINT main, UINT sub)
{
    ShowChoice(IDC_MAIN_ATT, {"", "ATT"}, main);
    if (sub == 0 || (sub == 1 && m_bSubReceiver))
        ShowChoice(IDC_SUB_ATT, {"", "ATT"}, sub);
}

void CRadioPanelDlg::DispAG(UINT receiver, UINT level)
{
    if (receiver <= 1)
        SetScrollPos(receiver == 0 ? IDC_BAR_AF_MAIN : IDC_BAR_AF_SUB, static_cast<int>(level));
}

void CRadioPanelDlg::DispSQ(UINT receiver, UINT level)
{
    if (receiver <= 1)
        SetScrollPos(receiver == 0 ? IDC_BAR_SQL_MAIN : IDC_BAR_SQL_SUB, static_cast<int>(level));
}

void CRadioPanelDlg::DispRG(UINT level)
{
    SetScrollPos(IDC_BAR_RF_GAIN, static_cast<int>(level));
}

void CRadioPanelDlg::DispBP(UINT value)
{
    SetScrollPos(IDC_BAR_BEAT_CANCEL, static_cast<int>(value));
}

void CRadioPanelDlg::DispID(UINT model)
{
    // DispGT, GetMeterScale and DispST choose their texts and indexes by this field.
    m_nModelId = model;
}

// Besides its own answer this restores the main name field: DispLM and DispPB pass 0 when
// recording or playback ends. With 0 the name of the memory record comes back if the main band
// receives on a memory channel; otherwise the field is blanked.
void CRadioPanelDlg::DispCA(UINT value)
{
    if (value == 1)
        SetControlText(IDC_MAIN_NAME, "CW TUNE");
    else if (value == 0 && m_display.rxVfo[0] == kVfoMemory)
        SetControlText(IDC_MAIN_NAME, QString(" %1").arg(QString::fromLatin1(m_MemRecord[0].name)));
    else
        SetControlText(IDC_MAIN_NAME, QString());
}

void CRadioPanelDlg::DispLM(UINT value)
{
    // The state is stored for every value, but only 1 to 3 write a REC text.
    m_display.recState = value;
    if (value == 0)
        DispCA(0);
    else if (value <= 3)
        SetControlText(IDC_MAIN_NAME, QString("REC %1").arg(value));
}

void CRadioPanelDlg::DispPB(UINT value)
{
    m_display.playState = value;
    if (value == 0)
        DispCA(0);
    else if (value <= 3)
        SetControlText(IDC_MAIN_NAME, QString("PLAY %1").arg(value));
}

void CRadioPanelDlg::DispBC(UINT value)
{
    if (value > 2)
        return;
    ShowChoice(IDC_MARK_MBC, {"", "B.C.", "M.B.C."}, value);
    Control<CButtonEx>(IDC_BEAT_CANCEL)->setChecked(value != 0);
    // Switching off leaves AUTO and MANUAL as they were, so the two buttons keep showing the last
    // kind chosen.
    if (value != 0) {
        Control<CButtonEx>(IDC_AUTO)->setChecked(value == 1);
        Control<CButtonEx>(IDC_MANUAL)->setChecked(value == 2);
    }
}

// CTCSS, DCS and TONE share one field per band; an answer that turns its
// kind off blanks the field only when the field shows that kind.
void CRadioPanelDlg::SetToneKind(const char* word, UINT value)
{
    // In satellite mode the main field is used whichever band has control.
    const int field = GetControlBand() == 0 || m_satellite.on ? IDC_MAIN_TONE : IDC_SUB_TONE;
    // With DCS in the field, CTCSS 0 finds a different word and leaves it, while DCS 0 blanks it.
    // The off answer of the old kind may therefore come before or after the on answer of the new
    // one.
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
    // Every answer first ends a running blink, and the two ShowMark calls then set RX and TX
    // steady, whatever phase the blink had reached. Only tuning 1 starts the timer again.
    KillTimer(IDT_AT_BLINK);
    ShowMark(IDC_MARK_TUNER_RX, "RX", receiveTuner == 1);
    ShowMark(IDC_MARK_TUNER_TX, "TX", transmitTuner == 1);
    switch (tuning) {
    case 0:
        SetControlText(IDC_MARK_TUNER, receiveTuner == 1 || transmitTuner == 1 ? "AT" : "");
        break;
    case 1:
        SetControlText(IDC_MARK_TUNER, "AT");
        SetTimer(IDT_AT_BLINK, kAtBlinkFirstMs);
        break;
    case 2:
        platform::MessageBox(
            this, "AT TUNE was failed.", "ORVANE-5", platform::MB_OK | platform::MB_ICONWARNING);
        break;
    default:
        SetControlText(IDC_MARK_TUNER, QString());
        break;
    }
}

void CRadioPanelDlg::OnAtBlink()
{
    UINT receiveTuner = 0, transmitTuner = 0, tuning = 0;
    // The blink works from the last stored answer. A tuner whose value is not 1 is skipped, so its
    // mark stays dark, and for the others the current text tells the phase: empty lights the mark,
    // anything else clears it.
    if (LastKnownAnswers().RcvDataAC(&receiveTuner, &transmitTuner, &tuning) == 1) {
        if (receiveTuner == 1)
            ShowMark(IDC_MARK_TUNER_RX, "RX", ControlText(IDC_MARK_TUNER_RX).isEmpty());
        if (transmitTuner == 1)
            ShowMark(IDC_MARK_TUNER_TX, "TX", ControlText(IDC_MARK_TUNER_TX).isEmpty());
    }
    // The timer is set again even when no answer was stored. It runs until DispAC or the power-off
    // branch of DispPS kills it.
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
    const platform::PollOptions& poll = sub ? Poll::kStoredPaced : Poll::kStored;
    // If TS gives no answer within the poll, the field keeps its text. With on at 0 and reverse at
    // 1 it is also left alone, while 0 and 0 blank it.
    if (platform::PollUntil([&] { return m_pCadrel->RcvDataTS(&reverse) == 1; }, poll)
        && (on == 1 || (on == 0 && reverse == 0)))
        SetControlText(sub ? IDC_SUB_REVERSE : IDC_MAIN_REVERSE, text);
    const UINT timer = sub ? IDT_ASC_BLINK_SUB : IDT_ASC_BLINK_MAIN;
    // Blinking needs both values at 1. When checking ends with A.S.C. still on, the timer stops
    // and the text written above remains as a steady mark.
    if (on == 1 && checking == 1)
        SetTimer(timer, kAscBlinkMs);
    else
        KillTimer(timer);
}

void CRadioPanelDlg::OnAscBlink(UINT receiver)
{
    const int mark = receiver == 0 ? IDC_MAIN_REVERSE : IDC_SUB_REVERSE;
    // The field itself holds the phase, so no separate flag is kept.
    SetControlText(mark, ControlText(mark).isEmpty() ? kAscMark : "");
    SetTimer(receiver == 0 ? IDT_ASC_BLINK_MAIN : IDT_ASC_BLINK_SUB, kAscBlinkMs);
}

void CRadioPanelDlg::DispBY(UINT main, UINT sub)
{
    // Busy and transmit share one cell per band. While the band is on air its busy answer is
    // dropped, so DispRX clears onAir before it calls ConnBY.
    if (main <= 1 && !m_display.onAir[0])
        ShowMark(IDC_MAIN_ON_AIR, "BUSY", main == 1);
    if (sub <= 1 && !m_display.onAir[1])
        ShowMark(IDC_SUB_ON_AIR, "BUSY", sub == 1);
}

void CRadioPanelDlg::DispCM(UINT value)
{
    // The text stays empty unless the value is 1, so any other answer blanks the mark.
    QString text;
    if (value == 0) {
        m_display.pct = FALSE;
        if (m_bSplit)
            m_pCadrel->ConnFR("R", 0);
    } else if (value == 1) {
        text = "P.C.T.";
        m_display.pct = TRUE;
        if (m_bSplit)
            m_pCadrel->ConnOI();
        // The scan is stopped with or without split; only the ConnOI call depends on split.
        YalticScanStop();
    }
    SetControlText(IDC_MARK_PCT, text);
}

void CRadioPanelDlg::DispNR(UINT value)
{
    if (value > 2)
        return;
    Control<CButtonEx>(IDC_NR1)->setChecked(value == 1);
    Control<CButtonEx>(IDC_NR2)->setChecked(value == 2);
    if (m_display.nimbaMode == 2) {
        // Only the next state of the cycle off, N.R. 1, N.R. 2 is offered.
        Control<QWidget>(IDC_NR1)->setEnabled(value == 0);
        // The second button covers two steps of the cycle, while the menu has a separate entry for
        // off. At value 1 the button and ID_DSP_NR2 are enabled; at value 2 the button stays
        // enabled and ID_DSP_NR_OFF is the entry offered.
        Control<QWidget>(IDC_NR2)->setEnabled(value != 0);
        EnableMenuItem(ID_DSP_NR1, value == 0);
        EnableMenuItem(ID_DSP_NR2, value == 1);
        EnableMenuItem(ID_DSP_NR_OFF, value == 2);
    }
    const bool main = m_satellite.on || GetControlBand() == 0;
    ShowChoice(main ? IDC_MAIN_NR : IDC_SUB_NR, {"", "N.R. 1", "N.R. 2"}, value);
}
