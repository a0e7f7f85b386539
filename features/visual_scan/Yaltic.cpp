#include "features/visual_scan/Yaltic.h"

#include "features/visual_scan/VisualScanDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CVisualScanDlg> g_scan;

} // namespace

void YalticView(QWidget* parent)
{
    const bool created = g_scan.View(parent);
    if (CVisualScanDlg* window = g_scan.Get())
        window->OnView(created);
}

void YalticDestroy()
{
    g_scan.Destroy();
}

void YalticScanStop()
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->StopScan();
}

void YalticMsgEX(int menu, int subItem, int p3, int p4, const char* value)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgEX(menu, subItem, p3, p4, value);
}

void YalticMsgDC(int pttBand, int controlBand)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgDC(pttBand, controlBand);
}

void YalticMsgFR(int vfo)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgFR(vfo);
}

void YalticMsgSC(int scanState)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgSC(scanState);
}

void YalticMsgTX(int /*value*/)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgTX();
}

void YalticMsgRX(int /*value*/)
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->MsgRX();
}
