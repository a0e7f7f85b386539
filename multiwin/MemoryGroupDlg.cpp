/*
 * Gives the shared group window its title, its layout and the two MU calls on the link, one to
 * read the groups and one to write them.
 */
#include "multiwin/MemoryGroupDlg.h"

#include <algorithm>

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_MEMORYGROUP, "Memory Group Use", QSize(311, 284), "Mgr", kMgrHelpContext};

constexpr GroupLayout kLayout = {
    .frameX = {8, 156},
    .frameY = {12, 54, 96, 138, 180},
    .onX = {27, 174},
    .offX = {86, 233},
    .pairY = {30, 72, 114, 156, 200},
    .buttonX = {8, 140, 221},
    .buttonY = 228,
};

} // namespace

CMemoryGroupDlg::CMemoryGroupDlg(QWidget* parent) : CGroupDlg(kSpec, kLayout, parent)
{
}

void CMemoryGroupDlg::QueryGroups(bool /*cancelling*/)
{
    Link().ConnMU("R", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

std::optional<int> CMemoryGroupDlg::WriteGroups(const GroupStates& on)
{
    // The radio needs a group in use: with every group off nothing is written.
    if (std::none_of(on.begin(), on.end(), [](UINT state) { return state == 1; }))
        return std::nullopt;
    return Link().ConnMU("W", on[0], on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8], on[9]);
}
