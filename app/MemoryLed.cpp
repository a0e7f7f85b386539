// The memory lamp: lit while the panel works on a memory channel.
#include "app/RadioPanelDlg.h"
#include "controls/StaticLEDEx.h"

void CRadioPanelDlg::SetMemoryLed()
{
    const UINT control = GetControlBand();
    const bool lit = m_bMemScroll || m_bQuickMemory || (control <= 1 && m_nRxVfo[control] == 2);
    Control<CStaticLEDEx>(1242)->SetLEDON(lit ? 1 : 0);
}
