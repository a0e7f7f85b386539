// The "EXT" mark beside the main display.
#include "app/RadioPanelDlg.h"

namespace {
constexpr int IDC_EXT_MARK = 1071;
// The EXT option marks the frequencies below this.
constexpr std::int64_t kExtLimitHz = 30000000;
} // namespace

void CRadioPanelDlg::DispExtMark()
{
    if (m_bOnAir[0] || m_bMemScroll)
        return;
    ShowMark(IDC_EXT_MARK, "EXT", m_nMenu018 == 1 && m_nMainFreq < kExtLimitHz);
}
