#include "features/rx_filter/Benvor.h"

class CFilterDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// BenvorView creates nothing and every function behaves as for a closed window.
CFilterDlg* g_pFilterDlg = nullptr;

} // namespace

int BenvorView(QWidget* /*parent*/, int /*dataFilter*/)
{
    return 0;
}

void BenvorDestroy()
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgDC(int /*pttBand*/, int /*controlBand*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgMD(int /*mode*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgFW(int /*widthHz*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgIS(const char* /*sign*/, int /*shiftHz*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgSH(int /*index*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgSL(int /*index*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}

void BenvorMsgPFil(int /*dataFilter*/)
{
    if (g_pFilterDlg == nullptr)
        return;
}
