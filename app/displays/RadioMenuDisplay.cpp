// The radio-menu items that change what the panel shows, and the status
// line shared by the repeater, remote control, NIMBA and PLL-unlock states.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "features/rx_filter/Benvor.h"
#include "link/RadioCodes.h"
#include "platform/Profile.h"
#include "platform/Time.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QString>

namespace {

constexpr int kTransmitMarks[] = {IDC_VFO_A_RIGHT, IDC_VFO_B_RIGHT, IDC_VFO_M_RIGHT};
constexpr int kSubSeparators[] = {IDC_SUB_DOT_HZ, IDC_SUB_DOT_KHZ, IDC_SUB_DOT_MHZ, IDC_SUB_DOT_GHZ};
// The four meters that DispEX resets when menu 19 goes from 1 back to 0.
constexpr int kSBars[] = {IDC_MAIN_METER, IDC_MAIN_METER_OVER, IDC_SUB_METER, IDC_SUB_METER_OVER};

constexpr UINT kNimbaCommand = 2;

const char* const kRepeaterLocked = " REPEATER : LOCKED ";
const char* const kRepeaterCross = " REPEATER : CROSS ";

// Decimal value of the leading digits (after blanks) of a value text.
UINT MenuValue(const char* text)
{
    // The text must be non-null and zero-terminated. Reading stops at the first character that is
    // not a digit, so "  12x" gives 12, while an empty text, blanks alone or "-5" give 0, which
    // callers cannot tell from a real 0.
    UINT value = 0;
    const char* c = text;
    while (*c == ' ')
        ++c;
    for (; *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + static_cast<UINT>(*c - '0');
    return value;
}

} // namespace

void CRadioPanelDlg::SetStatusLine(const QString& text)
{
    SetControlText(IDC_STATUS_LINE, text);
}

// The sub-item numbers p2 to p4 are checked only by the menus that need them; an unknown menu
// changes nothing. DispUL also comes through here to put a state's status text back, so the
// repeater and NIMBA cases must write their text even when the value is the one already held.
void CRadioPanelDlg::DispEX(UINT menu, UINT p2, UINT p3, UINT p4, const char* text)
{
    const UINT v = MenuValue(text);
    switch (menu) {
    case 5:
        if (v <= 1)
            m_display.menu005 = v;
        break;
    case 6:
        if (p2 == 1 && v <= 1)
            m_display.menu006 = v;
        break;
    case 18:
        if (v <= 1)
            m_display.menu018 = v;
        DispExtMark();
        break;
    case 19:
        if (p2 != 1)
            break;
        // Only a real change acts: a repeated 1 would otherwise send both meter requests and block
        // for the pause again, and a repeated 0 would reset the meters.
        if (v == 1 && m_display.menu019 == 0) {
            m_display.menu019 = 1;
            m_pCadrel->ConnSM(2);
            platform::Sleep(200);
            m_pCadrel->ConnSM(3);
        } else if (v == 0 && m_display.menu019 == 1) {
            for (int id : kSBars)
                Control<CStaticMeterEx>(id)->ViewSMeterSql(1, 0);
            m_display.menu019 = 0;
        }
        break;
    case 20:
    case 21:
        ShowMark(menu == 20 ? IDC_MARK_RX_EQ : IDC_MARK_TX_EQ, menu == 20 ? "R" : "T", v != 0);
        // The common mark is worked out from the texts the two marks hold now, so this has to
        // follow ShowMark. With "T" still showing, switching menu 20 off leaves "EQ" in place.
        SetControlText(IDC_MARK_EQ,
            ControlText(IDC_MARK_RX_EQ).isEmpty() && ControlText(IDC_MARK_TX_EQ).isEmpty() ? QString()
                                                                                           : QString("EQ"));
        break;
    case kMenuTransverter:
        // A value of 1 reads the profile and redraws even if the transverter was already on,
        // whereas 0 acts only when it was on. The flag is set before the redraw in both branches.
        if (v == 1) {
            m_display.transverter = TRUE;
            // The mark tells that the profile's offsets are in use: a profile
            // that cannot be read gives none.
            const QString mark = platform::ProfileReadable() ? QString("TRANS") : QString();
            if (ControlText(IDC_MARK_TRANS) != mark)
                SetControlText(IDC_MARK_TRANS, mark);
            RedrawForTransverter();
        } else if (v == 0 && m_display.transverter) {
            m_display.transverter = FALSE;
            if (!ControlText(IDC_MARK_TRANS).isEmpty())
                SetControlText(IDC_MARK_TRANS, QString());
            RedrawForTransverter();
        }
        break;
    case 46:
        if (v == 0) {
            SetControlText(IDC_MAIN_TNC, "TNC");
            SetControlText(IDC_SUB_TNC, QString());
        } else if (v == 1) {
            // With the sub receiver off, a value of 1 leaves the mark on neither band.
            SetControlText(IDC_MAIN_TNC, QString());
            if (m_bSubReceiver)
                SetControlText(IDC_SUB_TNC, "TNC");
        }
        break;
    case 50:
        if (p2 == 1 && p3 == 0 && p4 == 0 && v != m_display.dataFilter) {
            m_display.dataFilter = v;
            FeedDataFilter(v);
        }
        break;
    case kMenuRepeater:
        if (p2 == kSubRepeaterMode) {
            // The mode is kept even when the line is left alone, because the end of remote control
            // reads it to choose the text. Remote control outranks the repeater on the line, and
            // blanking also needs NIMBA off so that its text is not wiped.
            m_display.repeaterMode = v;
            if (v == 0 && m_bPowerOn && m_display.nimbaMode == 0 && m_display.remoteMode == 0)
                SetStatusLine(QString());
            else if ((v == 1 || v == 2) && m_display.remoteMode == 0)
                SetStatusLine(v == 1 ? kRepeaterLocked : kRepeaterCross);
        } else if (p2 == kSubRemoteControl) {
            m_display.remoteMode = v;
            if (v == 1)
                SetStatusLine(" REMOTE CONTROL ");
            else if (v == 0 && m_bPowerOn && m_display.nimbaMode == 0)
                SetStatusLine(m_display.repeaterMode == 0 ? ""
                        : m_display.repeaterMode == 1     ? kRepeaterLocked
                                                          : kRepeaterCross);
        }
        break;
    case kMenuNimba:
        if (p2 == kSubNimbaMode && p3 == 0 && p4 == 0)
            SetNimbaMode(v);
        break;
    default:
        break;
    }
}

// The transverter offset changed: both displays again, as they are shown.
void CRadioPanelDlg::RedrawForTransverter()
{
    const bool rit = IsRitOn();
    DispMainFreq(m_nMainFreq + (rit ? m_nRitOffset : 0));
    const UINT control = GetControlBand();
    // While RIT or XIT is on with the main band in control, the sub display carries the offset,
    // and drawing the sub frequency would overwrite it.
    const bool subShown = control == 1 || m_satellite.on
        || (control == 0 && !rit && !IsXitOn() && (m_bSplit || m_bSubReceiver));
    // A frequency being typed for the sub band keeps its digits; the entry's
    // end shows the sub frequency with the new offset.
    if (subShown && !KeypadOnSubBand())
        DispSubFreq(m_nSubFreq);
}

void CRadioPanelDlg::SetNimbaMode(UINT mode)
{
    // Setup and teardown run only when the mode leaves or returns to 0; going from 1 to 2 skips
    // both. The new mode is stored after them, so the methods they call still see the old one.
    if (mode != m_display.nimbaMode) {
        if (m_display.nimbaMode == 0) {
            Control<QWidget>(IDC_STEP_LIST)->setEnabled(false);
            if (m_bSplit) {
                DispFT(GetTxVfo(), GetControlBand());
                m_pCadrel->ConnFC("R", TextBytes(""));
                // DispFT still sees mode 0 above and may draw the transmit arrow, so the marks are
                // blanked after it.
                SetControlTexts({kTransmitMarks[0], kTransmitMarks[1], kTransmitMarks[2]}, QString());
            }
        } else if (mode == 0) {
            for (int id : {IDC_STEP_LIST, IDC_NR1, IDC_NR2})
                Control<QWidget>(id)->setEnabled(true);
            for (int id : {ID_DSP_NR1, ID_DSP_NR2, ID_DSP_NR_OFF})
                EnableMenuItem(id, true);
            m_pCadrel->ConnFR("R", 0);
            if (m_bSplit)
                m_pCadrel->ConnFT("R", 0);
            // The sub display showed the sub band for NIMBA only; with the
            // sub receiver off and nothing else on it, it goes blank.
            if (!m_bSubReceiver && !m_bSplit && !IsRitXitOn() && !m_satellite.on) {
                DispSubFreq(0);
                SetModeText(1, QString());
            }
        }
        m_display.nimbaMode = mode;
    }
    // This part runs for an unchanged mode too, which is how DispUL gets the NIMBA text back
    // without repeating the transition.
    switch (mode) {
    case 0:
        if (m_bPowerOn && m_display.repeaterMode == 0 && m_display.remoteMode == 0)
            SetStatusLine(QString());
        break;
    case 1:
        SetStatusLine(" NIMBA : CLIENT ");
        break;
    case kNimbaCommand:
        SetStatusLine(" NIMBA : COMMAND ");
        BenvorDestroy();
        break;
    case 3:
        SetStatusLine(" NIMBA : T-PORTER ");
        break;
    default:
        break;
    }
    const bool command = mode == kNimbaCommand;
    Control<QAbstractButton>(IDC_MS)->setText(command ? "HF M." : "M / S");
    Control<QAbstractButton>(IDC_CTRL)->setText(command ? "SYNC" : "CTRL");
    const int range = command ? 9990 : 20000;
    // Qt pulls a value outside the new range back to its limit: a bar at 15000 moves to 9990 when
    // command mode starts.
    Control<QScrollBar>(IDC_BAR_RIT)->setRange(-range, range);
}

void CRadioPanelDlg::DispUL(UINT value)
{
    // A frequency being typed keeps its digits on either display (the main
    // display's renderer sees to its own); the entry's end redraws it.
    const bool subDigitsFree = !KeypadOnSubBand();
    if (value == 1) {
        DispMainFreq(0);
        SetControlText(IDC_MAIN_DOT_HZ, ".");
        if (subDigitsFree)
            DispSubFreq(0);
        for (int id : kSubSeparators)
            SetControlText(id, ".");
        SetStatusLine(" PLL UNLOCKED.");
        return;
    }
    UINT pct = 0;
    LastKnownAnswers().RcvDataCM(&pct);
    // In a special state the displays are redrawn from the frequencies the panel holds, without
    // asking the radio.
    if (m_display.nimbaMode != 0 || m_display.remoteMode != 0 || m_display.repeaterMode != 0 || pct != 0) {
        DispMainFreq(m_nMainFreq);
        if (subDigitsFree)
            DispSubFreq(m_nSubFreq);
        // The status line goes back to the special state still active.
        const auto showState = [this](UINT menu, UINT subItem, UINT value) {
            // The byte array lives until the call returns, so DispEX may read the pointer but must
            // not keep it.
            DispEX(menu, subItem, 0, 0, QByteArray::number(value).constData());
        };
        // The first match wins: with remoteMode 1 and repeaterMode 2 the line shows remote
        // control.
        if (pct != 0)
            SetStatusLine(QString());
        else if (m_display.nimbaMode != 0)
            showState(kMenuNimba, kSubNimbaMode, m_display.nimbaMode);
        else if (m_display.remoteMode != 0)
            showState(kMenuRepeater, kSubRemoteControl, m_display.remoteMode);
        else
            showState(kMenuRepeater, kSubRepeaterMode, m_display.repeaterMode);
        return;
    }
    if (m_satellite.on) {
        ReadSatelliteAfresh();
    } else {
        m_pCadrel->ConnFR("R", 0);
        // The panel counts the sub receiver as off from here until something sets the flag again.
        m_bSubReceiver = FALSE;
        m_pCadrel->ConnSB("R", 0);
    }
    SetStatusLine(QString());
}
