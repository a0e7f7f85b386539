#pragma once
// The memory group use window: which of the memory groups 0 to 9 are in use
// (MU). OK writes them only while at least one group is on.
#include "multiwin/GroupDlg.h"

class CMemoryGroupDlg : public CGroupDlg {
public:
    explicit CMemoryGroupDlg(QWidget* parent);

protected:
    void QueryGroups(bool cancelling) override;
    std::optional<int> WriteGroups(const GroupStates& on) override;
};
