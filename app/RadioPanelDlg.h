#pragma once
// The front-panel window. Its members are grouped by topic over several
// files: the frame (RadioPanelFrame.cpp), the control set and its styling
// (PanelControls.cpp) and the frequency displays (FrequencyDisplay.cpp).
#include "multiwin/MemoryChannelRecord.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"

#include <QIcon>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class CSplashDlg;
class QMenuBar;
class QScrollBar;
class QString;

class CRadioPanelDlg : public platform::CDialog {
public:
    explicit CRadioPanelDlg(QWidget* parent);
    ~CRadioPanelDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnOK() override { } // Enter never ends the window
    void OnCancel() override;
    void OnClose() override;
    BOOL OnHelpInfo() override;
    void OnTimer(UINT id) override;

    // The help topic F1 opens for the panel's state: a context id, or 0 for
    // the table of contents.
    int HelpContextForState() const;

    // The widget holding the panel's controls (the client area below the menu bar).
    QWidget* Panel() const { return m_pPanel; }
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    // A panel control by id, as its class; nullptr for an unknown id or class.
    template <class T> T* Control(int id) const
    {
        const auto found = m_controls.find(id);
        return found == m_controls.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    void OnMenuCommand(int id);
    void DestroySideWindows();

    // Frequency displays.
    void DispMainFreq(std::int64_t hertz);
    void DispSubFreq(std::int64_t hertz);

    // Memory channel records.
    void ResetMemoryRecord(int band);

protected:
    // Control set and layout.
    int BindControls();
    void DeleteBindedControls();
    void InitDialogFont();
    void InitScrollRanges();
    void InitColors(COLORREF displayColor);
    void InitStatic();
    void InitPictures();
    void ClearDisplay();
    void ResetOrgItemPos();
    void ResetWindowPos();

    void ResetState();

    // Frame members.
    QIcon m_hIcon;
    CSplashDlg* m_pSplashDlg = nullptr;
    UINT m_nWheelMsg = 0;
    COLORREF m_nDisplayColor = 0;
    COLORREF m_nTextColor = 0;
    COLORREF m_nFaceColor = 0;
    BOOL m_bBusy = FALSE;

    // Read by the help topic; owned by the connection, input, keypad,
    // satellite and memory topics.
    BOOL m_bLinkOpen = FALSE;
    int m_nDialMode = 0;
    BOOL m_bVoiceEntry = FALSE;
    BOOL m_bSatellite = FALSE;
    BOOL m_bMemScroll = FALSE;

    // The two memory channel records, main then sub, and whether each was
    // read from the radio.
    std::array<MemoryChannelRecord, 2> m_MemRecord{};
    std::array<BOOL, 2> m_bChannelLoaded{};

    // Image lists: A the POWER pictures, B the third meter's mark, C the
    // CONTROL pictures.
    std::vector<QPixmap> m_imageListA;
    std::vector<QPixmap> m_imageListB;
    std::vector<QPixmap> m_imageListC;

private:
    void ApplyFrequencyDigits(
        const int (&digitIds)[11], const int (&separatorIds)[4], std::int64_t hertz, bool blankWhenZero);

    void SetControlText(int id, const QString& text);
    void SetControlTexts(std::initializer_list<int> ids, const QString& text);
    QWidget* CreateControl(const struct PanelControl& control);

    QWidget* m_pPanel = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    std::map<int, QWidget*> m_controls;
};
