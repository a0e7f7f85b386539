// The memory channel answer of the control band: so far only the shown
// channel is kept and the channel read when the band is on a memory channel.
#include "app/RadioPanelDlg.h"

void CRadioPanelDlg::DispMC(UINT bank, UINT channel)
{
    if (m_nModelId == 18)
        bank = 0;
    const UINT control = GetControlBand() == 1 ? 1 : 0;
    if (bank == m_nBank[control] && channel == m_nChannel[control])
        return;
    m_nBank[control] = bank;
    m_nChannel[control] = channel;
    m_bChannelLoaded[control] = FALSE;
    if (!m_bMemCleared && GetRxVfo() == 2)
        m_pCadrel->ConnMR(0, bank, channel);
}
