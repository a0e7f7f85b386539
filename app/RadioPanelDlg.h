#pragma once
// The front-panel window. Its members are grouped by topic over several
// files: the frame (RadioPanelFrame.cpp), the control set and its styling
// (PanelControls.cpp), the connection (Connection.cpp), the answer dispatch
// (AnswerDispatch.cpp), the full state read and cached state
// (StateRead.cpp), the displays (FrequencyDisplay.cpp, PowerDisplay.cpp),
// the side windows (SideWindows.cpp), the panel keys (PanelKeys.cpp), the
// VFO selection keys (VfoKeys.cpp) and the raw mouse and scroll-bar input
// (PanelInput.cpp).
#include "multiwin/MemoryChannelRecord.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"

#include "link/Cadrel.h"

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

// Scroll-bar notification codes, numbered as the window system numbers them.
enum ScrollCode : UINT {
    SB_LINELEFT = 0,
    SB_LINERIGHT = 1,
    SB_PAGELEFT = 2,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_ENDSCROLL = 8,
};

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

    // Connection.
    int OpenLink(int clear);
    void OnLinkOn();
    int OnLinkOff();
    int CloseLink();
    void ResetWatchdog() { m_nWatchdog = 0; }
    void SetBusy(int on);
    void DispatchPendingMessages();
    void OnControlButton();
    bool IsLinkOpen() const { return m_bLinkOpen; }
    bool IsBusy() const { return m_bBusy; }
    bool IsPowerOn() const { return m_bPowerOn; }
    UINT ModelId() const { return m_nModelId; }

    // Full state read and cached state.
    int RefreshAll();
    void ReadRadioMenu();
    void ClearSpecialModes();
    int CancelModes();
    void ReadOtherBandAN();
    UINT GetControlBand();
    UINT GetPttBand();
    UINT GetRxVfo();
    UINT GetTxVfo();
    UINT GetMode();
    UINT GetRecState();
    UINT GetCaState();
    int IsRitOn();
    int IsXitOn();
    int IsRitXitOn();
    int IsQuickMemory();
    UINT GetShift();
    int GetModeClass();
    int GetChannelStep();

    // Displays.
    void DispPS(UINT state);
    void DispAI(UINT mode);

    // Memory channel records.
    void ResetMemoryRecord(int band);

    // Panel keys: the click handler of a key, check box or radio button by
    // control id (also run by the Enter key and the menus).
    void OnPanelKey(int id);
    // The keys' second-function captions on (1) or off (0).
    void SetFuncLabels(int on);
    // The MULTI/CH knob: one step down (-1) or up (+1).
    void MultiChStep(int step);
    // The momentary monitors, on while their keys are held.
    void DspMonitor(int on);
    void RxMonitor(int on);
    // The A.S.C. check of the control band on or off (TF-SET held).
    void ToggleAsc();
    // One press of "<" (-1), "<<" (-10), ">" (1) or ">>" (10).
    void StepKey(int step);

    // VFO selection rules.
    void AEqualsB();
    void AExchangeB();
    void SplitRule();
    void CallRule();
    void VfoMemoryRule();

    // Scroll bars: code is one of ScrollCode, position the thumb's position.
    void OnHScroll(UINT code, int position, QScrollBar* bar);
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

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
    void MapAnswerHandlers();
    void KeepAliveTick();
    void EndBusyLook();
    void SetLinkMenus(bool open);
    void EnableMenuItem(int id, bool enabled);
    void ShowControlPicture(bool linkOpen);

    // Answer handlers that do more than fetch one value.
    void OnAnswerAC();
    void OnAnswerAG(WPARAM receiver);
    void OnAnswerBY();
    void OnAnswerCM();
    void OnAnswerDC();
    void OnAnswerEX();
    void OnAnswerFrequency(UINT notice);
    void OnAnswerIF(UINT notice);
    void OnAnswerIS();
    void OnAnswerLK();
    void OnAnswerMC();
    void OnAnswerMD();
    void OnAnswerMR(WPARAM part);
    void OnAnswerPair(UINT notice);
    void OnAnswerRM();
    void OnAnswerRxTx(UINT notice);
    void OnAnswerSA();
    void OnAnswerSM(WPARAM index);
    void OnAnswerSQ(WPARAM receiver);
    void OnAnswerTC();
    void OnAnswerAR(WPARAM receiver);
    void OnAnswerMF();
    void OnAnswerMU();
    void OnAnswerQR();
    void OnAnswerSU();
    void OnAnswerUL();
    void OnAnswerTI();
    void OnAnswerPK();
    void OnAnswerTY();
    void OnAnswerGetterOnly(UINT notice);
    void OnLinkRawData();
    void ResetReceiverMeter(UINT receiver);

    // Panel keys and raw input.
    friend struct PanelKeyActions;
    void WirePanelKeys();
    void WireScrollBars();
    void OnHoldTimer(UINT id);
    void OnKeyDoubleClick(int id);
    bool IsSecondClickOfKey(QObject* target, quint64 timestamp);
    BOOL OnLeftButtonDown(int id);
    void OnButtonUp();
    void ReleaseMonitors();
    void ScrollRit(UINT code, QScrollBar* bar);
    void EndRitScroll(bool fine);
    // True while the display mark or indicator shows its text.
    bool ShowsText(int id) const;

    // Connection and state read.
    std::unique_ptr<CCadrel> m_pCadrel;
    UINT m_nBaud = 0;
    UINT m_nWatchdog = 0;
    UINT m_nModelId = 0;
    UINT m_nSavedLock[2] = {10, 0};
    BOOL m_bPowerOn = FALSE;
    BOOL m_bTncMode = FALSE;
    BOOL m_bRefreshDone = FALSE;
    BOOL m_bClosing = FALSE;

    // Panel state the displays keep (main, sub where paired).
    std::int64_t m_nMainFreq = 0;
    std::int64_t m_nSubFreq = 0;
    UINT m_nRxVfo[2] = {};
    UINT m_nTxVfo = 0;
    UINT m_nShift[2] = {};
    UINT m_nBank[2] = {9, 9};
    UINT m_nChannel[2] = {};
    BOOL m_bOnAir[2] = {};
    BOOL m_bScan[2] = {};
    BOOL m_bSubReceiver = FALSE;
    BOOL m_bTfSet = FALSE;
    UINT m_nRecState = 0;
    UINT m_nPlayState = 0;
    UINT m_nMenuBank = 0;
    UINT m_nRepeaterMode = 0;
    UINT m_nRemoteMode = 0;
    UINT m_nNimbaMode = 0;
    UINT m_nMenu005 = 0;
    BOOL m_bMenu61 = FALSE;
    UINT m_nSatChannel = 10;
    UINT m_nSatArrangement = 2;
    UINT m_nDialWait = 5;
    UINT m_nQuickChannel = 10;
    int m_nRitBarPos = 1;

    // State kept by the answer displays.
    BOOL m_bSplit = FALSE;
    BOOL m_bProcessor = FALSE;
    BOOL m_bVox = FALSE;
    UINT m_nModePair[5] = {}; // LSB/USB, CW/FSK group, FM/AM, CW/CW-R, FSK/FSK-R
    UINT m_nLastVfoAB[3] = {}; // main receive, sub receive, transmit
    UINT m_nLastVfoNoCall[3] = {}; // main receive, sub receive, transmit
    UINT m_nMenu006 = 0;
    UINT m_nDataFilter = 0;
    int m_nRitOffset = 0;

    // Entry modes owned by the keypad and satellite topics.
    BOOL m_bKeypadEntry = FALSE;
    BOOL m_bSatVfoMode = FALSE;

    // Panel keys: FUNC, the monitors and their saved values, the holds.
    BOOL m_bFuncLit = FALSE;
    BOOL m_bDspMonitor = FALSE;
    BOOL m_bRxMonitor = FALSE;
    UINT m_nSavedSH = 0;
    UINT m_nSavedSL = 0;
    UINT m_nSavedFW = 0;
    UINT m_nSavedSQ = 0;
    UINT m_nSavedCT = 0;
    UINT m_nSavedDQ = 0;
    BOOL m_bHoldUsed = FALSE;
    BOOL m_bTfSetHoldUsed = FALSE;
    BOOL m_bMinHoldUsed = FALSE;
    int m_nHoldDir = 0;
    int m_nStepRepeat = 0;
    const QObject* m_pLastKeyPress = nullptr;
    quint64 m_nLastKeyPressTime = 0;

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
