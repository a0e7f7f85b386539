// Power state: power off darkens the display and hides the meters, power on
// lights it again and reads the whole radio state.
#include "app/PanelTimers.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"
#include "controls/StaticMeterEx.h"
#include "features/visual_scan/Yaltic.h"

namespace {
constexpr int kMeters[] = {1000, 1044, 1001, 1045, 1002};
constexpr int IDC_DISPLAY_PANEL = 1118;
constexpr int IDC_POWER = 1157;
constexpr int IDC_STATUS_LINE = 1256;
} // namespace

// State 0 is off, 1 to 3 are on, and higher values are ignored. m_bPowerOn makes the switching
// work run only on a change; a repeated on report can at most update the status line.
void CRadioPanelDlg::DispPS(UINT state)
{
    const auto showPowerPicture = [this](bool on) {
        const QPixmap& picture = m_imageListA[on ? 1 : 0];
        auto* power = Control<CButtonEx>(IDC_POWER);
        power->setIcon(QIcon(picture));
        // Qt scales an icon down to the button's icon size, so that size follows the picture.
        power->setIconSize(picture.size());
    };
    if (state == 0) {
        if (!m_bPowerOn)
            return;
        Control<CStaticMeterEx>(1002)->ResetMeter();
        for (int id : kMeters)
            Control<QWidget>(id)->hide();
        CancelModes();
        YalticScanStop();
        // Cleared before the pending messages are delivered below, so another off report handled
        // there returns at once.
        m_bPowerOn = FALSE;
        m_bRefreshDone = FALSE;
        showPowerPicture(false);
        KillTimer(IDT_ASC_BLINK_MAIN);
        KillTimer(IDT_ASC_BLINK_SUB);
        KillTimer(IDT_AT_BLINK);
        DispatchPendingMessages();
        Control<CStaticEx>(IDC_DISPLAY_PANEL)->SetBackColor(0);
        return;
    }
    if (state > 3)
        return;
    if (!m_bPowerOn) {
        for (int id : kMeters)
            Control<QWidget>(id)->show();
        // Set before RefreshAll, so that an on report handled during the read takes the already-on
        // path instead of starting a second read.
        m_bPowerOn = TRUE;
        showPowerPicture(true);
        Control<CStaticEx>(IDC_DISPLAY_PANEL)->SetBackColor(m_nDisplayColor);
        Control<CStaticEx>(IDC_STATUS_LINE)->setText(QString());
        m_pCadrel->ConnKY("R", nullptr);
        repaint();
        m_pCadrel->ConnRM("R", 0);
        RefreshAll();
        return;
    }
    // Starts at 1, so the texts appear only when a stored UL answer holds 0. State 1 leaves the
    // status line unchanged.
    UINT unlock = 1;
    if (m_nNimbaMode == 2 && m_pCadrel->RcvDataUL(&unlock) && unlock == 0) {
        if (state == 2)
            Control<CStaticEx>(IDC_STATUS_LINE)->setText(" NIMBA : COMMAND  HF OFF ");
        else if (state == 3)
            Control<CStaticEx>(IDC_STATUS_LINE)->setText(" NIMBA : COMMAND ");
    }
}

// Any reported mode but 2 is answered by writing 2. A report of 2 sends nothing, which keeps the
// radio's answer from triggering another write.
void CRadioPanelDlg::DispAI(UINT mode)
{
    // While the link closes, automatic reporting stays off.
    if (mode != 2 && m_bLinkOpen && !m_bClosing)
        m_pCadrel->ConnAI("W", 2);
}
