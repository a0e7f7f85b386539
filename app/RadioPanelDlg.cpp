/*
 * Constructs the panel window from its dialog resource, sets its title, and fixes the client area
 * at 755 by 502 when the dialog initialises.
 */
#include "app/RadioPanelDlg.h"

namespace {
constexpr int IDD_RADIOPANEL_DIALOG = 102;
// The window's area below its menu bar.
constexpr int kClientWidth = 755;
constexpr int kClientHeight = 502;
} // namespace

CRadioPanelDlg::CRadioPanelDlg(QWidget* parent) : CDialog(IDD_RADIOPANEL_DIALOG, parent)
{
    setWindowTitle("Radio Control Program for the QX-7300/R7300");
}

BOOL CRadioPanelDlg::OnInitDialog()
{
    SetClientSize(kClientWidth, kClientHeight);
    return TRUE;
}
