#pragma once
// The memory channel editor: edits the channel the main program hands it
// (receive and transmit frequency, mode and step, offset, shift, reverse,
// tone, CTCSS, DCS, name, group and lock-out) and gives it back after OK.
// It sends nothing to the radio; closing it posts WM_MEMORY_CLOSED to the
// main window.
#include "link/Cadrel.h"
#include "link/RadioCodes.h"
#include "platform/SideWindow.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

class CEditEx;
class CFrequencyBox;
class QComboBox;

// One channel in the exchange order of the memory channel record.
struct MemoryChannelFields {
    std::int64_t rxFreqHz = 0;
    int rxMode = 0;
    int rxStep = 0;
    std::int64_t txFreqHz = 0; // 0: no separate transmit frequency
    int txMode = 0;
    int txStep = 0;
    int offset = 0; // Hz
    int shift = 0;
    int reverse = 0;
    int toneNo = 0; // 1-based
    int ctcssNo = 0; // 1-based
    int dcsCode = 0; // 0-based
    int toneType = 0; // 0 off, 1 TONE, 2 CTCSS, 3 DCS
    int group = 0;
    QString name;
    int lockout = 0;
};

class CMemoryDlg : public platform::CSideWindow {
public:
    explicit CMemoryDlg(QWidget* parent);
    ~CMemoryDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnOK() override;
    void OnCancel() override;

    // Loads the channel into the controls, field by field in the exchange order.
    void SetChannel(const MemoryChannelFields& channel);
    // The loaded channel's transmit half is still to come from the radio:
    // its row stays blank and OK does nothing until SetTransmit brings it.
    void AwaitTransmit();
    // The loaded channel's transmit half as it arrived (frequency 0: none).
    void SetTransmit(std::int64_t txFreqHz, int txMode, int txStep);
    // The channel as the controls hold it; a list without a selection gives
    // the value that was loaded for it.
    MemoryChannelFields GetChannel() const;
    // Only these modes can be chosen in the mode lists; the others stay
    // listed, greyed, so each entry keeps its place.
    void OfferModes(std::span<const RadioMode> modes);

    // The longest name kept; typing stops at kTypedChars.
    static constexpr int kNameChars = 9;
    static constexpr int kTypedChars = 7;

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void FillLists();
    void FillSteps(QComboBox* steps, int modeCode);
    void OnModeChange(QComboBox* modes, QComboBox* steps);
    void SetModeCode(QComboBox* modes, QComboBox* steps, int modeCode);
    void SetTxFrequency(std::int64_t hertz);
    void EnableTransmit(bool enable);
    void ShowTransmit(std::int64_t hertz, int modeCode, int step);
    void HoldOk(bool held);
    void OnChangeName();
    void CloseWith(WPARAM result);
    QComboBox* List(int id) const;

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    std::unique_ptr<CFrequencyBox> m_pRxBox;
    std::unique_ptr<CFrequencyBox> m_pTxBox;
    CEditEx* m_pName = nullptr;
    QString m_name; // the name buffer: the last name that passed the check
    MemoryChannelFields m_loaded; // as the main program handed it
    bool m_transmitAwaited = false; // OK waits for the transmit half
};
