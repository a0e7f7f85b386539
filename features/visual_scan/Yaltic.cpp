#include "features/visual_scan/Yaltic.h"

class CVisualScanDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// YalticView creates nothing and every function behaves as for a closed window.
CVisualScanDlg* g_pVisualScanDlg = nullptr;

} // namespace

void YalticView(QWidget* /*parent*/)
{
}

void YalticDestroy()
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticScanStop()
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgEX(int /*menu*/, int /*subItem*/, int /*p3*/, int /*p4*/, const char* /*value*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgDC(int /*pttBand*/, int /*controlBand*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgFR(int /*vfo*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgSC(int /*scanState*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgTX(int /*value*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}

void YalticMsgRX(int /*value*/)
{
    if (g_pVisualScanDlg == nullptr)
        return;
}
