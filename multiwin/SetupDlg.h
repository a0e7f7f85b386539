#pragma once
// The setup window: the program's own settings in the profile (port, baud
// rate, dial wait, the four transverter frequencies), stored only on OK,
// and the radio's VFO and full resets, each after a question.
#include "link/Cadrel.h"
#include "multiwin/SetupIds.h"
#include "platform/SideWindow.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

class CFrequencyBox;
class QComboBox;

class CSetupDlg : public platform::CSideWindow {
public:
    explicit CSetupDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;
    // Enter away from the push buttons does nothing.
    void OnOK() override;
    void OnCancel() override;

    // The window shown again: a typed entry is dropped and the controls
    // return to the stored settings.
    void ShowAndReload();
    // The radio's power state: 1 enables the reset buttons, 0 disables them.
    void SetPowerState(int powerState);

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void InitCombo();
    void LoadSettings();
    void SaveSettings();
    // False when a changed setting could not be written.
    bool SaveListSettings();
    void OnButtonOk();
    void OnButtonReset(WPARAM kind);
    void OnButtonEnt(int row);

    // Typing a transverter frequency.
    void SetEntryMode(bool on, int row);
    void EntryDigit(int digit);
    void EntryDot();
    void ShowEntry();
    std::int64_t ParseEntry() const;
    bool OnEntryKey(int key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QComboBox* m_pPort = nullptr;
    QComboBox* m_pBaud = nullptr;
    QComboBox* m_pDialWait = nullptr;
    std::array<CFrequencyBox*, kRows> m_boxes{};
    bool m_bEntryMode = false;
    int m_nEntryRow = 0;
    int m_nEntryPosition = 0;
    // The entry row's digits as shown, highest first ("-" not typed), and
    // its dots after the 1 GHz, 1 MHz and 1 kHz digits.
    QString m_entryDigits;
    QString m_entryDots;
    bool m_bPowerOn = false;
};
