#pragma once
// The scan group set window: the scan groups 0 to 9 of one of the two scan
// types (SU), chosen in the scan type list.
#include "multiwin/GroupDlg.h"

class QComboBox;

class CScanGroupDlg : public CGroupDlg {
public:
    explicit CScanGroupDlg(QWidget* parent);

    // An SU answer: its scan type is selected (a type outside the list is
    // ignored), then the pairs are set.
    void SetScanGroups(int scanType, const int (&values)[kGroups]);

protected:
    void AddControls(std::vector<ControlSpec>& table) override;
    void BindOwnControls() override;
    bool LayoutBeforeFirstRead() const override { return true; }
    void QueryGroups(bool cancelling) override;
    bool WriteGroups(const GroupStates& on) override;

private:
    // The selected scan type; 0 when nothing is selected.
    UINT SelectedType() const;
    void Query(UINT scanType);

    QComboBox* m_pScanType = nullptr;
};
