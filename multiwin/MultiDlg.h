#pragma once
// The MULTI settings window: seventeen transceiver settings, each a
// drop-down list. A pick sets the radio at once; the answers the main
// program hands on select the entries. The power list follows the band,
// the mode, the market type and the radio's fine power step setting.
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>

class QComboBox;

class CMultiDlg : public platform::CSideWindow {
public:
    explicit CMultiDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // An answer's value selects the list's entry (none when outside it).
    void ShowValue(int listId, int value);
    void ShowProcessorLevels(int input, int output);
    void SetMode(int mode);
    void SetFinePowerStep(const char* value);
    void SetIdentity(int identity);
    void SetNoiseReduction(int mode);
    void SetBandCode(int bandCode);

    // The power range in watts.
    struct PowerRange {
        unsigned maximum = 0;
        unsigned minimum = 0;
        unsigned step = 1;
        bool operator==(const PowerRange&) const = default;
    };

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void ReadTypeFlags();
    void ReadFinePowerStep();
    void ReadMode();
    void FillLists();
    void FillList(int listId);
    void FillPowerList();
    void ReadAll();
    void OnPick(int listId, int index);
    void OnPickProcessor();
    PowerRange ComputePowerRange() const;
    void ApplyPowerRange(const PowerRange& range);
    QComboBox* List(int listId) const;

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    PowerRange m_power;
    bool m_bFinePowerStep = false;
    int m_nMode = 0;
    int m_nBandClass = 0;
    bool m_bTypeFlagA = false;
    bool m_bTypeFlagB = false;
};
