// The memory LED: lit while the panel works on a memory channel.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticLEDEx.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"

void CRadioPanelDlg::SetMemoryLed()
{
    bool lit = m_bMemScroll || m_display.quickMemory;
    if (!lit && m_satellite.on) {
        SatelliteAnswer sa;
        lit = StoredSatellite(sa) && sa.channelMode == 1;
    } else if (!lit) {
        const UINT control = GetControlBand();
        lit = control <= 1 && m_display.rxVfo[control] == 2;
    }
    Control<CStaticLEDEx>(IDC_MEMORY_LED)->SetLEDON(lit ? 1 : 0);
}
