// The memory LED: lit while the panel works on a memory channel.
#include "app/RadioPanelDlg.h"
#include "app/displays/DisplayControls.h"
#include "controls/StaticLEDEx.h"

void CRadioPanelDlg::SetMemoryLed()
{
    bool lit = m_bMemScroll || m_bQuickMemory;
    if (!lit && m_bSatellite) {
        // The satellite answer's last field is its channel mode: 1 memory.
        UINT sa[7] = {};
        lit = StoredSatellite(sa) && sa[6] == 1;
    } else if (!lit) {
        const UINT control = GetControlBand();
        lit = control <= 1 && m_nRxVfo[control] == 2;
    }
    Control<CStaticLEDEx>(DisplayId::kMemoryLed)->SetLEDON(lit ? 1 : 0);
}
