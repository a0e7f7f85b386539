#pragma once
// The audio filter samples window: ready-made user audio filters in seven
// families of five, each shown as a picture of its response; the checked one
// is written to the radio's receive or transmit equalizer.
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>

class QAbstractButton;
class QComboBox;

class CAudioSampleDlg : public platform::CSideWindow {
public:
    explicit CAudioSampleDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Write (also Enter anywhere but on Close): asks, then sends the
    // checked preset. The window stays open.
    void OnOK() override;

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void OnSelChangeFamily();
    // The checked preset, 1 to 5; 0 when none is.
    int CheckedPreset() const;
    QAbstractButton* PresetButton(int preset) const;

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QComboBox* m_pFamily = nullptr;
};
