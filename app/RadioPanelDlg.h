#pragma once
// The front-panel window. Its members are defined by topic, one folder of
// app/ per topic; each section below names the file that owns it:
//   frame/       the window itself, its control set, layout and pictures
//   connection/  the link to the radio and the full state read
//   dispatch/    the answers of the radio, handed to the displays and on to
//                the side windows
//   displays/    what the panel shows for each answer
//   keys/        the panel keys, the keypad and raw keyboard and mouse input
//   memory/      the memory channels
//   menus/       the menu bar, the About box and the side windows
#include "app/PollSettings.h"
#include "app/dispatch/FollowUps.h"
#include "multiwin/MemoryChannelRecord.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "platform/TerminationSignals.h"

#include "link/Cadrel.h"
#include "link/RadioAnswers.h"

#include "app/connection/OwedSettings.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CSplashDlg;
struct BandNotice;
struct BandStatus;
struct DisplayCells;
struct MemoryAnswer;
struct OffsetKind;
class QMenuBar;
class QScrollBar;
class QString;
class QKeyEvent;

class CRadioPanelDlg : public platform::CDialog {
public:
    // The bank of a band whose memory channel the radio has not reported yet.
    static constexpr UINT kBankNotKnown = 9;

    // A band's memory channel as the panel shows it; the bank is not known
    // when the band shows none.
    struct ShownChannel {
        UINT band = 0;
        UINT bank = kBankNotKnown;
        UINT channel = 0;
        bool operator==(const ShownChannel&) const = default;
    };

    // The window itself (frame/RadioPanelFrame.cpp).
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
    // The text a control shows (labels, edits, buttons); empty for others
    // (frame/PanelControls.cpp, beside SetControlText).
    QString ControlText(int id) const;
    // Runs a menu item (menus/MenuCommands.cpp); nothing while busy.
    void OnMenuCommand(int id);
    // The memory channel items enabled on a memory channel, greyed elsewhere;
    // in satellite mode LockOut and Clear Memory are left as they are.
    void SetMemoryModeMenus(bool memory);
    // The satellite items, then the memory channel items, enabled in
    // satellite mode and greyed outside it.
    void SetSatelliteMenus(bool on);
    // The side windows (menus/SideWindows.cpp): each opener refuses what its
    // window cannot serve (power off, P.C.T., special modes).
    void DestroySideWindows();
    // The windows only the full identity's radio has close on another radio.
    void DestroyWindowsTheRadioLacks();
    void OpenRadioMenu();
    void OpenMulti();
    void OpenRxFilter();
    void OpenVisualScan();
    void OpenScanGroup();
    void OpenMemoryGroup();
    // In memory scroll mode: the memory channel editor, or in satellite mode
    // the satellite memory name window.
    void OpenMemoryWindow();
    // The notices the side windows post to the panel; a setup reset's kind
    // is kResetVfo or kResetFull, the windows' OK is 1 and Cancel 0.
    void MapSideWindowNotices();
    void OnMemoryClosed(WPARAM ok);
    void OnSetupReset(WPARAM kind);
    void OnSatNameClosed(WPARAM ok);
    void OnVscanClose(WPARAM);
    void OnTerminalClosed(WPARAM);
    // TNC mode: the Terminal item asks the radio; the TC answer (its second
    // field) enters (kTncOn) or leaves (kTncOff) it, and so does the radio's
    // power coming back on (it drops its TNC when switched off).
    void RequestTncMode();
    void DispTC(UINT tnc);
    // The TNC item of the radio menu (its value text) enters or leaves TNC
    // mode as the TC answer does.
    void DispTncMenu(const char* value);
    // Satellite mode (menus/SatelliteMode.cpp): the SA answer shown, the
    // mode entered or left.
    void DispSA(const SatelliteAnswer& sa);
    // Satellite mode off and the radio asked for its SA answer, which enters
    // the mode again while the radio is in it (sends).
    void ReadSatelliteAfresh();
    // In satellite mode with the arrangement in which the sub band transmits.
    bool SatelliteSubTransmits();
    // Satellite mode off and no name kept, as a state reset leaves it.
    void ResetSatelliteState();
    // No channel or arrangement known: the next SA answer enters the mode
    // afresh.
    void ForgetSatelliteChannel();
    // Keeps the satellite memory name, at most nine characters.
    void KeepSatelliteName(const char* name);

    // The display routines: each shows one answer of the radio. Those marked
    // "sends" also send commands (re-reads and follow-up settings), so the
    // radio may answer again while or after they run.

    // Frequency displays (displays/FrequencyDisplay.cpp).
    void DispMainFreq(std::int64_t hertz);
    void DispSubFreq(std::int64_t hertz);
    void DispRitOffset(int offset);
    void DispExtMark();
    void GetDisplayedMainFreq(std::int64_t& hertz);
    void DispFA(std::int64_t hertz);
    void DispFB(std::int64_t hertz);
    void DispFC(std::int64_t hertz);

    // Power and transmit state displays (displays/PowerDisplay.cpp).
    void DispTX(UINT receiver); // sends
    void DispRX(UINT receiver); // sends
    void DispVfoMarks();

    // VFO, split, TF-SET and RIT/XIT displays (displays/VfoDisplays.cpp).
    // The band (0 main, 1 sub) is the one the answer belongs to (BandNotice).
    void DispFR(UINT code, UINT band); // sends
    // The FR answer: shown (and what it shows asked for) when it changes the
    // band's receive VFO from the one the panel holds.
    void FollowFR(UINT code, UINT band); // sends
    void DispFT(UINT code, UINT band); // sends
    // RIT and XIT: one routine with what differs between them as data.
    void DispRT(UINT on); // sends
    void DispXT(UINT on); // sends
    void DispTS(UINT value);
    void DispOS(UINT shift); // sends
    void DispOF(UINT hertz);

    // Composite status displays (displays/CompositeDisplays.cpp).
    void DispIF(const BandStatus& status); // sends
    void DispOI(const BandStatus& status); // sends

    // Memory LED (displays/MemoryLed.cpp).
    void SetMemoryLed();
    // The displays' state as a state reset leaves it: all cleared but the
    // data filter (displays/DisplayMarks.cpp).
    void ResetDisplayState();
    // No VFO known until the full read's answers come (displays/VfoDisplays.cpp).
    void ForgetVfos();
    void AskMemoryChannel(UINT band, UINT part);

    // Connection (connection/Connection.cpp).
    int OpenLink(int clear);
    void OnLinkOn();
    int OnLinkOff();
    int CloseLink();
    void ResetWatchdog() { m_link.watchdog = 0; }
    void SetBusy(int on);
    void DispatchPendingMessages();
    void OnControlButton();
    bool IsLinkOpen() const { return m_link.linkOpen; }
    bool IsBusy() const { return m_link.busy; }
    // A busy operation's hold on the radio it began with: cut once the link
    // has closed or the radio has reported itself off since it was taken,
    // and once the program is ending.
    // The operation's polled waits end at once then, and the operation
    // leaves with LeaveIfCut instead of going on with the radio gone.
    struct RadioTie {
        UINT closes = 0;
        UINT powerOffs = 0;
    };
    RadioTie TieToRadio() const;
    bool IsCut(const RadioTie& tie);
    // A polled wait of a busy operation: ends when the answer has arrived or
    // as soon as the tie is cut; true only when the answer arrived.
    bool PollTied(
        const RadioTie& tie, const std::function<bool()>& arrived, const platform::PollOptions& options);
    // True when the tie is cut. The operation's busy bracket is ended then
    // without writing to a radio that has gone; the lock it saved is owed.
    bool LeaveIfCut(const RadioTie& tie);
    // The lock saved by SetBusy(1), kept to be given back when the radio is
    // back (a bracket cut by a closed link or a radio gone off).
    void KeepLockForGiveBack();
    // The radio's lock as last reported, or asked afresh when TNC mode took
    // its answers; empty when not known.
    std::optional<FieldPair> RadioLock(const RadioTie& tie);
    // The lock a bracket saves for the radio's lock `held`: the owed one
    // when the radio still holds the busy lock a cut bracket left. Whatever
    // the radio holds, an owed lock is the bracket's from then on.
    FieldPair OperatorsLock(const FieldPair& held);
    // The busy lock as the connected radio reports it.
    FieldPair BusyLock() const;
    bool LockReplacedByTheBracket(const FieldPair& saved) const;
    // A wait for the radio's answer at the radio's pace, ended at once when
    // the tie is cut (link/OwedSettings.h).
    RadioWait PacedWait(const RadioTie& tie, bool pumped = false);
    // Gives back what cut operations left changed on the radio (the busy
    // lock, swapped VFOs, the control band, the satellite setting), each only
    // to a radio that still holds what was left; a setting the operator
    // changed meanwhile stays as it is.
    void GiveBackCutChanges(const RadioTie& tie);
    // Writes back, unasked, what cut operations left changed on a radio that
    // is still there: their own end, for operations cut by the program's end.
    void GiveBackOwedChangesNow();
    bool IsPowerOn() const { return m_bPowerOn; }
    // The radio counts as on until the link holds its power answer of off,
    // before the panel has handled that answer too.
    bool RadioOnAsLastReported() const;
    UINT ModelId() const { return m_nModelId; }

    // Full state read and cached state (connection/StateRead.cpp).
    int RefreshAll();
    void ReadRadioMenu();
    void ClearSpecialModes();
    // Leaves the first pending mode (memory scroll, dial mode, keypad
    // entries, TF-SET, scan, recording, FUNC, quick memory, satellite);
    // 0 when none was pending or the dial mode was left.
    int CancelModes();
    void ReadOtherBandAN();
    int ReadFullState();
    void ReadRadioMenuItems();
    void ReadOtherBandAntenna();
    // Waits (up to about a second) until the answers asked for the radio's
    // control band of the moment have come and been handled, before the
    // control band moves.
    void SettleBandAnswers();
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

    // Power and auto-information displays (displays/PowerDisplay.cpp).
    void DispPS(UINT state); // sends
    // Dark, the display panel lies over its cells, so that the whole display
    // area shows the panel's black; lit, it lies under them in the display
    // colour. The cells keep their texts and colours either way.
    void ShowDisplayDark(bool dark);
    void DispAI(UINT mode); // sends

    // Mode, filter and meter displays (displays/ModeMeterDisplays.cpp).
    static int GetModeName(UINT mode, QString& text);
    int GetMeterScale(int kind, QString& text, std::int64_t frequency);
    static int GetMeterCaption(int kind, QString& text);
    static int GetSwrMeterScale(int kind, QString& text);
    static int GetSwrMeterCaption(int kind, QString& text);
    void SetMeterCaptions(int meter, UINT value);
    void DispMD(UINT mode, UINT band);
    void DispFW(UINT width);
    void DispST(UINT index);
    void DispSM(UINT index, UINT reading);
    void DispRM(UINT meterType, UINT reading);

    // Indicator displays (displays/IndicatorDisplays.cpp) and band status
    // displays (displays/BandStatusDisplays.cpp: DC, MC, QR, SS, RD, SC, SB,
    // ClearSubDisplay).
    void DispAM(UINT value);
    void DispFS(UINT value);
    void DispNB(UINT value);
    void DispLT(UINT value);
    void DispLK(UINT kind, UINT second);
    void DispNT(UINT value);
    void DispAN(UINT antenna);
    void DispTI(UINT rate, UINT sta, UINT con);
    void DispGT(UINT value);
    void DispPM(UINT channel);
    void DispPR(UINT value);
    void DispVX(UINT value);
    void DispPA(UINT main, UINT sub);
    void DispRA(UINT main, UINT sub);
    void DispAG(UINT receiver, UINT level);
    void DispSQ(UINT receiver, UINT level);
    void DispRG(UINT level);
    void DispBP(UINT value);
    void DispID(UINT model);
    void DispCA(UINT value);
    void DispLM(UINT value);
    void DispPB(UINT value);
    void DispBC(UINT value);
    void DispCT(UINT value);
    void DispDQ(UINT value);
    void DispTO(UINT value);
    void DispAC(UINT receiveTuner, UINT transmitTuner, UINT tuning);
    void DispAR(UINT receiver, UINT on, UINT checking);
    void DispBY(UINT main, UINT sub);
    void DispCM(UINT value); // sends
    void DispDC(UINT ptt, UINT control); // sends
    // Asks the settings the radio answers for its control band, which is `control`.
    void AskBandSettings(UINT control);
    void DispMC(UINT bank, UINT channel, UINT band); // sends
    void DispQR(UINT on, UINT channel); // sends
    void DispSS(UINT value);
    void DispRD(UINT value);
    void DispSC(UINT value); // sends
    void DispSB(UINT value); // sends
    // The sub receiver switched on (sends; with readAntenna the other band's
    // antenna is read, which moves the control band there and back).
    void SetSubReceiverUp(bool readAntenna);
    // The sub band on the sub display as the panel keeps it (sends).
    void ShowSubReceiverBand();
    // Both displays show their band as the radio holds it (sends); the
    // control band on `reportedVfo` when the radio reported that VFO while
    // the display was borrowed.
    void ShowBandsAsHeld(std::optional<UINT> reportedVfo = std::nullopt);
    // The main band on the main display while the sub band is in control (sends).
    void ShowMainBandBesideSub();
    void ShowMainCallBesideSub(); // sends
    void ClearSubDisplay();
    void DispNR(UINT value);

    // Radio-menu items and the status line (displays/RadioMenuDisplay.cpp).
    void DispEX(UINT menu, UINT p2, UINT p3, UINT p4, const char* text); // sends
    void DispUL(UINT value); // sends

    // Memory channel records (memory/MemoryChannels.cpp).
    void ResetMemoryRecord(int band);
    // The memory topic's state as a state reset leaves it: nothing cleared,
    // no split saved at scroll, the side window closed.
    void ResetMemoryState();

    // Panel keys (keys/PanelKeys.cpp): the click handler of a key, check box or radio button by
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

    // The places of the last-used mode of each key pair: which of LSB and
    // USB, of the CW and the FSK group, of FM and AM, of CW and CW-R, of FSK
    // and FSK-R (0 the first, 1 the second).
    enum ModePair { kPairLsbUsb, kPairCwFskGroup, kPairFmAm, kPairCwCwr, kPairFskFskr, kModePairs };

    // The rules of the panel keys that the menu runs directly, without the
    // keys' focus, FUNC, keypad-entry or satellite branches.
    enum class PanelRule {
        FrequencyLock,
        AllLock,
        Record1,
        Record2,
        Record3,
        NoiseBlanker,
        Reverse,
        AutoMode,
        CwTune,
        Tone,
        Ctcss,
        Dcs,
        Alt,
        Send,
        Processor,
        RitClear,
        Attenuator,
        Preamp,
        SatelliteMainSub,
        SatelliteChannelMode,
        SubBand,
        FmNarrow,
        FmWide,
        AmNarrow,
        AmWide,
        SlowScan,
        Agc,
        CwMode,
        FskMode,
    };
    void RunRule(PanelRule rule);
    // VFO selection rules (keys/VfoKeys.cpp).
    void AEqualsB();
    void AExchangeB();
    void SplitRule();
    void CallRule();
    void VfoMemoryRule();

    // Scroll bars (keys/PanelInput.cpp): code is one of platform::ScrollCode,
    // position the thumb's position.
    void OnHScroll(UINT code, int position, QScrollBar* bar);
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // Keyboard, mouse and wheel input (keys/KeyFilter.cpp).
    BOOL OnMouseWheel(UINT flags, int delta, QPoint point);
    bool SwapScrollBarKeys(QObject* target, QKeyEvent* key);
    void ShowDialFrame(int frame);
    // Dial mode ended, its frame hidden.
    void LeaveDialMode();
    // The input state as a state reset leaves it: dial mode off, nothing
    // counted, the dial wait read again (the held digit is kept).
    void ResetInputState();
    void StepFreqDigit(int display, int n, int up);
    int GetDigitUnderX(int display, int x) const;
    int ReadMainDigits(std::int64_t& hertz) const;
    int ReadSubDigits(std::int64_t& hertz) const;
    int ReadMemoryChannelDigits(UINT& bank, UINT& channel) const;
    void ReadChannelCells(UINT band, UINT& bank, UINT& channel) const;

    // Keypad entry (keys/KeypadEntry.cpp).
    int SetKeypadMode(int on);
    int KeypadDigit(UINT digit);
    void OnEnt();
    void OnDecimalPoint();
    void EnterPmRead(int on);
    void EnterPmWrite(int on);
    void ShowPmEntry(int key, const char* prompt);
    void EnterVoice(int on);
    int SelectDtmf(int on);

    // Memory channels (memory/MemoryChannels.cpp).
    void DispMR(const MemoryAnswer& mr);
    // False when the radio or the link cut it off.
    bool BuildMemoryInRecord();
    void SetMemoryScroll(int on);
    void SetMemoryScrollMenus(bool scrolling);
    void OnMemoryIn();
    void OnClearKey();
    void ClearMemoryChannel();
    // The control band's memory channel on show: none (bank not known) when
    // the band is not on a memory channel or the radio has not named it.
    ShownChannel ControlChannelOnShow();
    // Clears the channel after the delay if it is still the one on show then.
    void StartChannelClear(const ShownChannel& channel, UINT delayMs);
    // A channel the radio reports for the band during memory scroll: the
    // band takes it when the scroll ends, the operator's choice stands till
    // then.
    void KeepChannelForScrollEnd(UINT band, UINT bank, UINT channel);
    void OnClearMemoryMenu();
    void OnLockoutMenu();
    void OnQuickMemoryRecall();
    void OpenMemoryEditor();
    void TakeMemoryEditor();

protected:
    // Keeps the splash up about three seconds more while the window starts
    // (frame/RadioPanelFrame.cpp); tests of the panel's behaviour skip it.
    virtual void HoldSplash();
    // Runs File > Exit once a termination signal has come, unless busy
    // (frame/RadioPanelFrame.cpp).
    void ExitIfEnding();

    // Control set and layout (frame/PanelControls.cpp).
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

    // The state and the display a connection starts from, as at start-up
    // (connection/StateRead.cpp).
    void ResetState();
    // Memory scroll left by CancelModes: a half-typed channel dropped, or
    // the mode ended (connection/StateRead.cpp).
    void LeaveMemoryScroll(UINT control);
    void MapAnswerHandlers(); // dispatch/AnswerDispatch.cpp
    // Connection (connection/Connection.cpp).
    void KeepAliveTick();
    void EndBusyLook();
    void SetLinkMenus(bool open);
    void EnableMenuItem(int id, bool enabled);
    void ShowControlPicture(bool linkOpen);

    // Answer handlers that do more than relay the answer (dispatch/AnswerDispatch.cpp).
    void OnAnswerCM();
    void OnAnswerEX();
    using FrequencyGetter = int (CCadrel::*)(BYTE*);
    using FrequencyDisplay = void (CRadioPanelDlg::*)(std::int64_t);
    void OnAnswerFrequency(FrequencyGetter getter, FrequencyDisplay display);
    void OnAnswerIS();
    void OnAnswerMD(const BandNotice& notice);
    void OnAnswerRM();
    void OnAnswerRxTx(bool transmit);
    void OnAnswerSA();
    void OnAnswerSM(WPARAM index);
    void OnAnswerTC();
    void OnAnswerMF();
    void OnAnswerUL();
    void OnAnswerPK();
    void OnAnswerTY();
    void OnAnswerShownNowhere(const char* letters);
    // Runs the relay of a stored answer again, as if it had just arrived.
    void RelayAnswer(const char* letters);
    // What reaches the side windows besides the answers of the answer table
    // (dispatch/SideWindowFeeds.cpp).
    void FeedCM(UINT packetClusterTune);
    void FeedEX(UINT menu, UINT sub, UINT p3, UINT p4, const char* value);
    void FeedDataFilter(UINT value);
    void FeedIS(const char* sign, UINT shift);
    void FeedMD(UINT mode, UINT control, UINT ptt);
    void FeedPttBandMode(UINT mode);
    void FeedBand(UINT band);
    void FeedTransmitBand(UINT ptt);
    void FeedBandsWritten();
    void FeedRxTx(bool transmit, UINT receiver);
    void FeedSatelliteName(const char* name);
    void FeedTC(UINT tnc);
    void FeedTerminalTC(UINT tnc);
    void FeedMF(UINT bank);
    void FeedPK(std::int64_t spotHertz, char* spotText12, char* spotText20, char* spotText5);
    void FeedRawData(const char* text);
    void FeedLinkOff();
    void FeedOpenedRadioMenu(UINT packetClusterTune);
    void FeedOpenedRxFilter();
    void FeedOpenedMemoryEditor(const MemoryChannelRecord& record);
    void FeedMemoryEditorTransmit(const MemoryChannelRecord& record);
    void OnLinkRawData();
    void ResetReceiverMeter(UINT receiver);
    void EnterSatellite(const SatelliteAnswer& sa);
    void LeaveSatellite();
    // The satellite picture and the SATELLITE key's picture, lit in satellite mode.
    void ShowSatellitePictures(bool on);
    // The satellite memory channel in the main channel cells.
    void ShowSatelliteChannel(UINT channel);
    // The PTT, CTRL, VFO, TRACE and REV marks of an SA answer with the mode on.
    void ShowSatelliteMarks(const SatelliteAnswer& sa);
    // A new arrangement exchanges what the main and sub displays show.
    void SwapSatelliteDisplays(UINT arrangement);
    // The stored SA answer's control band reaches the value while satellite
    // mode lasts (pumped polls, ended when the tie is cut).
    bool ConfirmSatelliteControl(const RadioTie& tie, UINT control);
    // The stored CM answer; none stored: CM is asked for.
    std::optional<UINT> StoredPct();

    // Panel keys (keys/PanelKeys.cpp) and raw input (keys/PanelInput.cpp).
    friend struct PanelKeyActions;
    friend struct PanelMenuActions;
    void WirePanelKeys();
    void WireScrollBars();
    void OnHoldTimer(UINT id);
    void OnKeyDoubleClick(int id);
    bool IsSecondClickOfKey(QObject* target, quint64 timestamp);
    // The press of a key that repeats or acts when held (before its click).
    BOOL OnHoldKeyDown(QObject* target);
    void OnHoldKeyUp();
    void ReleaseMonitors();
    void ScrollRit(UINT code, QScrollBar* bar);
    void EndRitScroll(bool fine);
    // True while the display mark or indicator shows its text
    // (frame/PanelControls.cpp, beside ControlText).
    bool ShowsText(int id) const;

    // State. Each group names the files that write it.

    // The link to the radio (made by the window, frame/RadioPanelFrame.cpp).
    std::unique_ptr<CCadrel> m_pCadrel;

    // The connection (connection/Connection.cpp and connection/StateRead.cpp
    // write it; the other topics only read it).
    struct ConnectionState {
        BOOL linkOpen = FALSE;
        BOOL busy = FALSE; // between SetBusy(1) and SetBusy(0)
        UINT baud = 0;
        UINT watchdog = 0; // keep-alive ticks since the last answer
        // The lock answer saved by SetBusy(1); a first field of 10: none.
        UINT savedLock[2] = {10, 0};
        // The answers of TNC mode went to the terminal: the lock as last
        // reported may be one the radio no longer holds.
        bool lockUnknown = false;
        // What cut or unconfirmed temporary changes owe the radio
        // (link/OwedSettings.h): the lock the busy bracket replaced,
        // M. IN's swapped VFOs (receive, transmit), the control band moved to
        // read the other band (PTT band, control band), and the satellite
        // setting of satellite entry with the control on the other band.
        std::optional<OwedSetting<FieldPair>> lockToGiveBack;
        std::optional<OwedSetting<FieldPair>> vfosToGiveBack;
        std::optional<OwedSetting<FieldPair>> bandsToGiveBack;
        std::optional<OwedSetting<SatelliteAnswer>> satelliteToGiveBack;
        BOOL closing = FALSE; // while CloseLink runs
        UINT closes = 0; // links closed since the window started
    };
    ConnectionState m_link;

    // Every read and refill an answer starts (and the same ones asked for
    // otherwise) goes through this: the connection, the displays and the
    // answer dispatch use it.
    CFollowUps m_followUps;

    // Connection state that other topics write as well: the identity (the ID
    // answer), the power state (the PS answer) and the done full read (the
    // power and memory topics).
    UINT m_nModelId = 0;
    BOOL m_bPowerOn = FALSE;
    UINT m_nPowerOffs = 0; // times the radio reported itself off
    BOOL m_bRefreshDone = FALSE;

    // TNC mode (menus/SideWindows.cpp: the TC answer and the terminal window
    // write it; connection/ also clears `on` when the link closes, opens or
    // the state resets).
    struct TncState {
        BOOL on = FALSE;
        BOOL leaving = FALSE; // while the terminal-closed sequence runs
    };
    TncState m_tnc;

    // What the displays keep of the radio's state, main then sub where
    // paired (displays/ writes it; a state reset clears it through
    // ResetDisplayState, the full read forgets the VFOs through ForgetVfos).
    struct DisplayState {
        UINT rxVfo[2] = {};
        UINT txVfo = 0;
        UINT shift[2] = {};
        UINT shiftBand = 2; // the band of the last shift answer; 2: none
        BOOL onAir[2] = {};
        BOOL scan[2] = {};
        BOOL tfSet = FALSE;
        UINT recState = 0;
        UINT playState = 0;
        UINT repeaterMode = 0;
        UINT remoteMode = 0;
        UINT nimbaMode = 0;
        UINT menu005 = 0;
        UINT quickChannel = 10;
        // Mode, filter and meter displays (displays/ModeMeterDisplays.cpp).
        UINT bandMode[2] = {};
        UINT modePair[kModePairs] = {}; // by ModePair
        UINT meterType = 0;
        UINT meterValue = 0;
        // Indicator and status displays (displays/IndicatorDisplays.cpp).
        BOOL pct = FALSE;
        BOOL quickMemory = FALSE;
        BOOL processor = FALSE;
        BOOL vox = FALSE;
        // Radio-menu items the panel keeps (displays/RadioMenuDisplay.cpp).
        BOOL transverter = FALSE;
        UINT menu006 = 0;
        UINT menu018 = 0;
        UINT menu019 = 0;
        UINT dataFilter = 0; // kept over a state reset
        UINT offset[2] = {}; // repeater offset of each band, Hz
        // Last VFO A/B code and last non-call code of the main receive, the
        // sub receive and the transmit VFO, kept for the VFO keys.
        UINT lastVfoAB[3] = {};
        UINT lastVfoNoCall[3] = {};
        // Something that borrowed a display ended before the control band
        // was known: the next DC answer shows both bands.
        BOOL bandsToShow = FALSE;
    };
    DisplayState m_display;

    // Display state that other topics write as well (and the state reset and
    // full read in connection/StateRead.cpp): the frequencies (satellite mode
    // swaps them, the memory channels set the sub's), the channel shown
    // (keypad entry), the sub receiver (the full read), the radio menu's bank
    // and menu 61 (dispatch/AnswerDispatch.cpp), the RIT bar and offset (the
    // scroll bars, keys/PanelInput.cpp) and split (the memory channels).
    std::int64_t m_nMainFreq = 0;
    std::int64_t m_nSubFreq = 0;
    UINT m_nBank[2] = {kBankNotKnown, kBankNotKnown};
    UINT m_nChannel[2] = {};
    BOOL m_bSubReceiver = FALSE;
    UINT m_nMenuBank = 0;
    BOOL m_bMenu61 = FALSE;
    int m_nRitBarPos = 1;
    int m_nRitOffset = 0; // signed Hz
    BOOL m_bSplit = FALSE;

    // Satellite mode (menus/SatelliteMode.cpp writes it; the other topics
    // read it).
    struct SatelliteState {
        BOOL on = FALSE;
        BOOL vfoMode = FALSE; // the VFOs, not the satellite memory channel
        UINT channel = 10; // the channel the mode was entered for; 10: none
        UINT arrangement = 2; // the SA answer's PTT band the displays show; 2: none
        char memName[10] = {}; // the SA answer's name
    };
    SatelliteState m_satellite;

    // Panel keys (keys/PanelKeys.cpp, keys/PanelInput.cpp; reset with the
    // rest of the state): FUNC, the monitors and the values they saved, and
    // the holds.
    struct PanelKeyState {
        BOOL funcLit = FALSE;
        BOOL dspMonitor = FALSE;
        BOOL rxMonitor = FALSE;
        UINT savedSH = 0;
        UINT savedSL = 0;
        UINT savedFW = 0;
        UINT savedSQ = 0;
        UINT savedCT = 0;
        UINT savedDQ = 0;
        BOOL holdUsed = FALSE;
        BOOL tfSetHoldUsed = FALSE;
        BOOL minHoldUsed = FALSE;
        BOOL toneBurst = FALSE; // TONE held with the tone burst on
        int holdDir = 0;
        int stepRepeat = 0;
        const QObject* lastPress = nullptr;
        quint64 lastPressTime = 0;
    };
    PanelKeyState m_keys;

    // Keyboard, mouse and wheel input (keys/KeyFilter.cpp writes it; the
    // other topics read the dial mode): dial mode, the mouse moves per dial
    // step (from the profile) and those counted so far, the wheel's turn not
    // yet stepped, and the frequency digit a held click steps.
    struct InputState {
        int dialMode = 0;
        UINT dialWait = 5;
        UINT dialCount = 0;
        int wheelRest = 0;
        struct DigitRepeat {
            int display = 0;
            int digit = 0; // 0: no digit under the click
            BOOL up = FALSE;
        };
        DigitRepeat digitRepeat;
    };
    InputState m_input;

    // Keypad entry (keys/KeypadEntry.cpp; reset with the rest of the state);
    // read by the displays, the keys and the memory channels.
    struct KeypadState {
        BOOL on = FALSE; // the keys type digits
        UINT band = 0; // the band whose display takes them
        UINT vfo = 0;
        int digits = 0; // digits typed so far
        BOOL pmRead = FALSE;
        BOOL pmWrite = FALSE;
        BOOL dtmfSelect = FALSE;
        BOOL voiceEntry = FALSE;
    };
    KeypadState m_keypad;

    // Memory channels (memory/MemoryChannels.cpp writes it; the displays
    // read it).
    struct MemoryState {
        BOOL cleared = FALSE; // the shown channel was just cleared
        // Each band's channel when memory scroll began: the scroll chooses
        // channels of its own and gives the bands theirs back when it ends.
        UINT bankAtScroll[2] = {kBankNotKnown, kBankNotKnown};
        UINT channelAtScroll[2] = {};
        // The channel number each record was read for, -1 when none.
        int recordChannel[2] = {-1, -1};
        // Memory scroll has asked for the transmit half of the record's own
        // channel and it has not arrived yet (a slow radio's answer).
        BOOL transmitHalfAsked[2] = {FALSE, FALSE};
        // The channel on show when its clear was asked for.
        ShownChannel toClear;
        // The VFO each band's last FR report named during memory scroll,
        // shown once the scroll ends.
        std::array<std::optional<UINT>, 2> vfoInScroll;
    };
    MemoryState m_memory;
    // Written by the side windows too (memory/MemoryChannels.cpp,
    // menus/SideWindows.cpp).
    BOOL m_bMemWindowOpen = FALSE;

    // The window (frame/RadioPanelFrame.cpp and frame/PanelControls.cpp
    // write it; the other topics read its colours and pictures).
    struct FrameState {
        QIcon icon;
        CSplashDlg* splash = nullptr;
        // SIGTERM, SIGINT and SIGHUP end the window as File > Exit does.
        std::unique_ptr<platform::TerminationSignals> termination;
        // Set by the first of them for good: the window ends once it is not
        // busy, and its timers act no more.
        BOOL ending = FALSE;
        UINT wheelMsg = 0;
        COLORREF displayColor = 0;
        COLORREF textColor = 0;
        COLORREF faceColor = 0;
        // Image lists: A the POWER pictures, B the third meter's mark, C the
        // CONTROL pictures.
        std::vector<QPixmap> imageListA;
        std::vector<QPixmap> imageListB;
        std::vector<QPixmap> imageListC;
    };
    FrameState m_frame;

    // Read by the help topic; owned by the memory topic.
    BOOL m_bMemScroll = FALSE;

    // The two memory channel records, main then sub, and whether each was
    // read from the radio.
    std::array<MemoryChannelRecord, 2> m_MemRecord{};
    std::array<BOOL, 2> m_bChannelLoaded{};

private:
    // A mark lit with its text on black, or dark: empty on the display colour.
    void ShowMark(int id, const QString& text, bool lit);
    // The text of a choice by value; a value without a text changes nothing.
    void ShowChoice(int id, std::initializer_list<const char*> texts, UINT value);
    void OnAtBlink();
    void OnAscBlink(UINT receiver);
    void SetToneKind(const char* word, UINT value);
    void SetScrollPos(int id, int position);
    void SetStatusLine(const QString& text);
    void RedrawForTransverter();
    void SetNimbaMode(UINT mode);

    // Keyboard, mouse and wheel input (keys/KeyFilter.cpp).
    BOOL OnKeyDown(QKeyEvent* key);
    BOOL OnLeftButtonDown(const QPoint& point);
    BOOL OnLeftDoubleClick(const QPoint& point);
    BOOL OnRightButton(const QPoint& point);
    void OnDialMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void DialStep(bool down);
    // Steps the clicked digit again while the button is held (its timer).
    void OnDigitRepeat();
    void ToggleDialMode();
    int FrequencyDisplayAt(const QPoint& point) const;
    bool DigitClick(const QPoint& point, bool up);
    bool Hits(int id, const QPoint& point) const;
    void SendFrequency(char vfo, std::int64_t hertz);

    // Keypad entry (keys/KeypadEntry.cpp).
    void ShowKeypadCaptions(bool on);
    void KeypadScrollDigit(UINT digit);
    void KeypadChannelDigit(UINT digit);
    int TypeChannelCell(const DisplayCells& cells, UINT digit);
    void KeypadFrequencyDigit(UINT digit);
    void RestoreEntryDisplay();
    // Memory scroll starts its channel entry with no digits typed.
    void RestartKeypadCount();

    // Memory channels (memory/MemoryChannels.cpp).
    void TakeRecordPart(int band, const MemoryAnswer& mr);
    void TakeScrollTransmitHalf(const MemoryAnswer& mr);
    // The channel cells and "M.CH"; the lockout text too unless lockout is -1.
    void ShowChannelCells(int band, UINT bank, UINT channel, int lockout);
    void ShowGroupModeText(int band, UINT mode, UINT group);
    void ShowName(int band, const char* name);
    void ShowScrolledChannel(const MemoryAnswer& mr, int modeBand);
    void DispMainMR(const MemoryAnswer& mr);
    void ShowMainCallFrequency(const MemoryAnswer& mr);
    void DispSubMR(const MemoryAnswer& mr);
    // Memory scroll's choice: the control band's channel becomes this one and
    // both its parts are read.
    void ScrollToChannel(UINT bank, UINT channel);
    // MW for one part of the band's record at the band's channel; false when
    // nothing went out (the channel is not known or the link refused it).
    bool WriteRecord(int band, int part, int lockout);
    bool MemoryChannelKnown(UINT band) const { return m_nBank[band] != kBankNotKnown; }
    // Asks the radio for the band's channel unless it is known, waiting for
    // the answer; true when the channel is known.
    bool LearnMemoryChannel(UINT band);
    // Reads the receive part of the band's channel back: true when it holds
    // the record's frequency and mode (a write the radio refused leaves the
    // channel as it was).
    bool ChannelHoldsRecord(UINT band);
    // Reads the transmit part of the band's channel into its record: true
    // when the channel has a transmit frequency of its own.
    bool ReadTransmitHalf(UINT band);
    // Waits for the transmit half memory scroll asked for, unless it has
    // come, asking for it again; true once the band's record holds it.
    bool AwaitScrollTransmitHalf(UINT band);
    bool ReadTransmitVfoSettings(
        const RadioTie& tie, UINT receiveVfo, UINT transmitVfo, int& mode, int& step);
    int ChannelNumber(UINT band) const;

    void ApplyFrequencyDigits(
        const int (&digitIds)[11], const int (&separatorIds)[4], std::int64_t hertz, bool blank);
    std::int64_t TransverterOffset(int band, std::int64_t hertz, UINT control);
    std::int64_t ShiftOffset(int band, UINT control, UINT ptt);
    // The stored SA answer, up to ten immediate tries; false when none.
    bool StoredSatellite(SatelliteAnswer& sa);
    std::int64_t PlusOffset(std::int64_t hertz, bool add) const { return add ? hertz + m_nRitOffset : hertz; }
    bool KeypadOnSubBand() const { return m_keypad.on && m_keypad.band == 1 && !m_bMemScroll; }
    void ShowSatelliteSub(std::int64_t hertz);
    void DispFrequencyAnswer(int vfo, std::int64_t hertz);

    // RIT or XIT on or off (displays/VfoDisplays.cpp).
    void DispOffset(const OffsetKind& kind, UINT on); // sends

    // Marks and memory channel fields of the displays (displays/DisplayMarks.cpp).
    enum class VfoPart { Left, Letter, Right };
    void SetVfoPart(UINT code, VfoPart part, bool shown);
    void BlankVfoMarks(UINT code);
    bool VfoPartShown(UINT code, VfoPart part) const;
    // Blanks the channel cells, "M.CH", the lockout text and, with dot, the dot.
    void BlankChannelFields(int band, bool dot);
    void SetModeText(int band, const QString& text);
    void SetModeName(int band, UINT mode);
    void SetGroupModeText(int band, UINT mode, int group);
    void SetNameField(int band, const QString& text);
    void BlankNameUnlessScanning(int band);
    void ShowRecordName(int band, int record);
    void RestoreSubAfterOffset();
    void ShowSubCallMarks();
    void SetSubReceiverUpAgain();
    void ShowOnAir(int band, bool on);
    // The "PTT" mark lit on the band's display and dark on the other; the
    // "CTRL" mark shown on the band's display only.
    void ShowPttMark(UINT band);
    void ShowCtrlMark(UINT band);
    void ShowReceiveOnSub();
    void StoreMainStatus(std::int64_t hertz, bool reportedSplit, UINT ptt);
    void ShowOtherSubStatus(
        std::int64_t hertz, UINT vfo, UINT scan, UINT bank, UINT channel, UINT mode, bool pttOther);
    void ShowOtherMainStatus(std::int64_t hertz, UINT vfo, UINT scan, UINT split, UINT bank, UINT channel,
        UINT mode, UINT transmitting, bool pttOther);
    void ShowSubRecordChannel();

    // The text of a label (not a picture) or an edit; other controls keep
    // theirs (frame/PanelControls.cpp, beside ControlText).
    void SetControlText(int id, const QString& text);
    void SetControlTexts(std::initializer_list<int> ids, const QString& text);

    QWidget* m_pPanel = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    std::map<int, QWidget*> m_controls;
};
