#include "features/visual_scan/Yaltic.h"

#include "features/visual_scan/RadioRestore.h"
#include "features/visual_scan/VisualScanDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CVisualScanDlg> g_scan;

// The window for an answer of the radio. An answer means the link is open
// and the radio talks: what a window still owes the radio is given back
// first, where the radio is still as that window left it (RadioRestore.h).
CVisualScanDlg* WindowForAnswer()
{
    visual_scan::Restore().WriteKept();
    return g_scan.Get();
}

} // namespace

void YalticView(QWidget* parent)
{
    // A new window reads menu 15 after it has its old value back.
    visual_scan::Restore().WriteKept();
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

void YalticScanStopUnanswered()
{
    if (CVisualScanDlg* window = g_scan.Get())
        window->StopScanUnanswered();
}

void YalticMsgEX(int menu, int subItem, int p3, int p4, const char* value)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgEX(menu, subItem, p3, p4, value);
}

void YalticMsgDC(int pttBand, int controlBand)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgDC(pttBand, controlBand);
}

void YalticMsgFR(int vfo)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgFR(vfo);
}

void YalticMsgSC(int scanState)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgSC(scanState);
}

void YalticMsgTX(int /*value*/)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgTX();
}

void YalticMsgRX(int /*value*/)
{
    if (CVisualScanDlg* window = WindowForAnswer())
        window->MsgRX();
}
