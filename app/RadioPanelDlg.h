#pragma once
// The front-panel window. Its members are grouped by topic over several
// files: the frame (RadioPanelFrame.cpp), the control set and its styling
// (PanelControls.cpp), the connection (Connection.cpp), the answer dispatch
// (AnswerDispatch.cpp), the full state read and cached state
// (StateRead.cpp), the displays (FrequencyDisplay.cpp, PowerDisplay.cpp)
// and the side windows (SideWindows.cpp).
#include "multiwin/MemoryChannelRecord.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"

#include "link/Cadrel.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>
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
class QKeyEvent;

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

    // Displays of other topics that the input, keypad and memory topics call.
    void DispFR(UINT code);
    void DispFT(UINT code);
    void DispMC(UINT bank, UINT channel);
    void GetDisplayedMainFreq(std::int64_t& hertz);
    void DispRitOffset(int offset);
    static int GetModeName(UINT mode, QString& text);
    void SetMemoryLed();

    // Keyboard, mouse and wheel input.
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;
    BOOL OnMouseWheel(UINT flags, int delta, QPoint point);
    void ShowDialFrame(int frame);
    void StepFreqDigit(int display, int n, int up);
    int GetDigitUnderX(int display, int x) const;
    int ReadMainDigits(std::int64_t& hertz) const;
    int ReadSubDigits(std::int64_t& hertz) const;
    int ReadMemoryChannelDigits(UINT& bank, UINT& channel) const;
    void ReadChannelCells(UINT band, UINT& bank, UINT& channel) const;
    QString CellText(int id) const;

    // Keypad entry.
    int SetKeypadMode(int on);
    int KeypadDigit(UINT digit);
    void OnEnt();
    void OnDecimalPoint();
    void EnterPmRead(int on);
    void EnterPmWrite(int on);
    void EnterVoice(int on);
    int SelectDtmf(int on);

    // Memory channels.
    void DispMR(UINT part, UINT bank, UINT channel, std::int64_t hertz, UINT mode, UINT lockout,
        UINT toneType, UINT toneNo, UINT ctcssNo, UINT dcsCode, UINT reverse, UINT shift, UINT offset,
        UINT step, UINT group, const char* name);
    void BuildMemoryInRecord();
    void SetMemoryScroll(int on);
    void OnMemoryIn();
    void OnClearKey();
    void ClearMemoryChannel();
    void OnClearMemoryMenu();
    void OnLockoutMenu();
    void OnMemoryInHold();
    void OnQuickMemoryRecall();
    void OnQuickMemoryIn();
    void OnMemoryToVfo();
    void OpenMemoryEditor();
    void TakeMemoryEditor();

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
    void RunValueAnswer(UINT notice);
    void OnLinkRawData();
    void ResetReceiverMeter(UINT receiver);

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

    // Kept by the VFO, RIT/XIT and indicator displays; read by the input,
    // keypad and memory topics.
    BOOL m_bSplit = FALSE;
    int m_nRitOffset = 0;
    UINT m_nBandMode[2] = {};
    BOOL m_bQuickMemory = FALSE;
    // Owned by the panel keys; read by the keypad and memory topics.
    BOOL m_bFuncLit = FALSE;

    // Keyboard, mouse and wheel input: dial steps counted from mouse moves,
    // the wheel's turn not yet stepped, and the last digit click.
    UINT m_nDialCount = 0;
    int m_nWheelRest = 0;
    int m_nDigitDisplay = 0;
    int m_nDigitNo = 0;
    BOOL m_bDigitUp = FALSE;

    // Keypad entry.
    BOOL m_bKeypadEntry = FALSE;
    UINT m_nEntryBand = 0;
    UINT m_nEntryVfo = 0;
    int m_nKeypadDigits = 0;
    BOOL m_bPmRead = FALSE;
    BOOL m_bPmWrite = FALSE;
    BOOL m_bDtmfSelect = FALSE;

    // Memory channels.
    BOOL m_bSplitAtScroll = FALSE;
    BOOL m_bMemCleared = FALSE;
    BOOL m_bMemWindowOpen = FALSE;
    BOOL m_bMinHoldUsed = FALSE;
    // The channel number each record was read for, -1 when none.
    int m_nRecordChannel[2] = {-1, -1};
    // Owned by the satellite topic: the SA answer's name.
    char m_szSatMemName[10] = {};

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
    // Keyboard, mouse and wheel input.
    BOOL OnKeyDown(QKeyEvent* key);
    BOOL OnLeftButtonDown(const QPoint& point);
    BOOL OnLeftDoubleClick(const QPoint& point);
    BOOL OnRightButton(const QPoint& point);
    void OnButtonUp();
    void OnDialMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void DialStep(bool down);
    void ToggleDialMode();
    int FrequencyDisplayAt(const QPoint& point) const;
    bool DigitClick(const QPoint& point, bool up);
    bool Hits(int id, const QPoint& point) const;
    void SendFrequency(char vfo, std::int64_t hertz);

    // Keypad entry.
    void ShowKeypadCaptions(bool on);
    void KeypadScrollDigit(UINT digit);
    void KeypadChannelDigit(UINT digit);
    void KeypadFrequencyDigit(UINT digit);
    void RestoreEntryDisplay();

    // Memory channels.
    void TakeRecordPart(int band, UINT part, UINT bank, UINT channel, std::int64_t hertz, UINT mode,
        UINT lockout, UINT toneType, UINT toneNo, UINT ctcssNo, UINT dcsCode, UINT reverse, UINT shift,
        UINT offset, UINT step, UINT group, const char* name);
    void ShowChannelCells(int band, UINT bank, UINT channel, int lockout);
    void BlankChannelFields(int band);
    void ShowGroupModeText(int band, UINT mode, UINT group);
    void ShowName(int band, const char* name);
    void ShowScrolledChannel(
        UINT part, std::int64_t hertz, UINT mode, UINT group, const char* name, int modeBand);
    void DispMainMR(UINT part, UINT bank, UINT channel, std::int64_t hertz, UINT mode, UINT lockout,
        UINT group, const char* name);
    void DispSubMR(UINT part, UINT bank, UINT channel, std::int64_t hertz, UINT mode, UINT lockout,
        UINT group, const char* name);
    void WriteRecord(int band, int part, int lockout);
    bool ReadTransmitVfoSettings(UINT receiveVfo, UINT transmitVfo, int& mode, int& step);
    int ChannelNumber(UINT band) const;
    void ConnectMemoryKeys();

    void ApplyFrequencyDigits(
        const int (&digitIds)[11], const int (&separatorIds)[4], std::int64_t hertz, bool blankWhenZero);

    void SetControlText(int id, const QString& text);
    void SetControlTexts(std::initializer_list<int> ids, const QString& text);
    QWidget* CreateControl(const struct PanelControl& control);

    QWidget* m_pPanel = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    std::map<int, QWidget*> m_controls;
};
