#include "features/rx_filter/Benvor.h"

#include "features/rx_filter/FilterDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CFilterDlg> g_filter;

// Hands a value to the window when it exists.
template <class Setter> void Forward(Setter setter, int value)
{
    if (CFilterDlg* window = g_filter.Get())
        (window->*setter)(value);
}

} // namespace

int BenvorView(QWidget* parent, int dataFilter)
{
    return g_filter.View(parent, dataFilter) ? 1 : 0;
}

void BenvorDestroy()
{
    g_filter.Destroy();
}

void BenvorMsgDC(int /*pttBand*/, int controlBand)
{
    Forward(&CFilterDlg::SetControlBand, controlBand);
}

void BenvorMsgMD(int mode)
{
    Forward(&CFilterDlg::SetMode, mode);
}

void BenvorMsgFW(int widthHz)
{
    Forward(&CFilterDlg::SetWidth, widthHz);
}

void BenvorMsgIS(const char* /*sign*/, int shiftHz)
{
    Forward(&CFilterDlg::SetShift, shiftHz);
}

void BenvorMsgSH(int index)
{
    Forward(&CFilterDlg::SetHighCut, index);
}

void BenvorMsgSL(int index)
{
    Forward(&CFilterDlg::SetLowCut, index);
}

void BenvorMsgPFil(int dataFilter)
{
    Forward(&CFilterDlg::SetDataFilter, dataFilter);
}
