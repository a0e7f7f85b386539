#pragma once
// The scan group set window: the scan groups 0 to 9 of one of the two scan
// types (SU), chosen in the scan type list.
#include "multiwin/GroupDlg.h"

class QComboBox;

class CScanGroupDlg : public CGroupDlg {
public:
    explicit CScanGroupDlg(QWidget* parent);

    // An SU answer: its scan type is selected (a type outside the list is
    // ignored), then the pairs are set. OK writes them only while the
    // selected type is the answer's.
    void SetScanGroups(int scanType, const int (&values)[kGroups]);

protected:
    void AddControls(std::vector<ControlSpec>& table) override;
    void BindOwnControls() override;
    bool LayoutBeforeFirstRead() const override { return true; }
    void QueryGroups(bool cancelling) override;
    std::optional<int> WriteGroups(const GroupStates& on) override;

private:
    // The selected scan type; 0 when nothing is selected.
    UINT SelectedType() const;
    void Query(UINT scanType);

    static constexpr int kNoScanType = -1; // no SU answer shown yet

    QComboBox* m_pScanType = nullptr;
    int m_nShownType = kNoScanType; // the scan type of the SU answer the pairs show
};
