// The receive and transmit VFO answers: so far only the codes the keys,
// the keypad and the memory channels read are kept.
#include "app/RadioPanelDlg.h"

void CRadioPanelDlg::DispFR(UINT code)
{
    if (m_bSatellite || m_bMemScroll)
        return;
    if (GetControlBand() == 1) {
        m_nRxVfo[1] = code;
    } else if (!m_bMemCleared) {
        m_nRxVfo[0] = code;
        m_nTxVfo = code;
    }
}

void CRadioPanelDlg::DispFT(UINT code)
{
    if (GetControlBand() == 1 || m_bMemScroll || m_bMemCleared || m_bSatellite)
        return;
    m_nTxVfo = code;
    m_bSplit = m_nTxVfo != m_nRxVfo[0] ? TRUE : FALSE;
}
