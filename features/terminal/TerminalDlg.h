#pragma once
// The terminal window for the text of the radio's built-in TNC: the text
// received shown in the receive log, typed lines sent and kept in the
// transmit log to be sent again, Ctrl with C, G, Q, S or Y sending that
// control character, and both logs saved to and loaded from text files.
#include "features/terminal/TerminalText.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPlainTextEdit;

class CTerminalDlg : public platform::CSideWindow {
public:
    // Normal mode, and TNC mode, whose window asks the main window to leave
    // it when it is closed.
    enum Mode { kNormalMode = 0, kTncMode = 1 };
    enum class Log { Rx, Tx };

    explicit CTerminalDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Enter: in the typed line sends it, in the transmit log sends the
    // selected line again; elsewhere nothing.
    void OnOK() override;
    // Close, Esc and Exit: in TNC mode the main window is asked to leave it;
    // then the window hides.
    void OnCancel() override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // The mode the main window gives (caption and mode; other values change
    // only the mode).
    void SetModeCaption(int mode);
    // A TC value the radio reported: 1 is Normal mode; 0 is TNC mode, taken
    // only from Normal mode.
    void OnMsgTC(int tc);
    int Mode() const { return m_nMode; }
    // Received TNC text.
    void AddRxData(std::string_view text);
    void FocusTxEdit();

    // A file that cannot be read, or is too large, says so and changes
    // nothing.
    void LoadLogFile(const QString& path, Log log);
    // A file that cannot be written says so and keeps what it held.
    void SaveLogFile(const QString& path, Log log);

private:
    void BindControls();
    void BuildMenu();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void OnMenuCommand(int id);
    void OnSend();
    void OnResend();
    void OnDeleteTxLine();
    void AskAndClear(Log log);
    void ClearRxLog();
    void ClearTxLog();
    void AddTxLog(const QString& line);
    // The oldest lines go as far as the log's file must shrink to fit.
    void DropTxLinesOverLimit();
    // A line followed by the CR that sends it; whether it was written.
    bool Send(const QString& line);
    // Bytes written to the transceiver as they are; false, writing nothing,
    // once the radio has said it is off.
    bool Write(const QByteArray& bytes);
    QListWidgetItem* SelectedTxLine() const;
    // A sent line shown in the receive log when the echo box is checked.
    void Echo(const QString& line);
    // Shown text added at the end of the receive log, its oldest text
    // removed as far as the cap needs.
    void AppendRxText(const QString& shown);
    void EnableLogItems(Log log, bool enable);
    void EnableMenuItem(int id, bool enable);
    void OnOpen(Log log);
    void OnSave(Log log);
    QString ShownRxText() const;
    QStringList TxLines() const;

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pClient = nullptr; // the area under the menu bar
    QMenuBar* m_pMenuBar = nullptr;
    int m_nMode = kNormalMode;
    // Received bytes to text; holds a character split across chunks.
    quindle::RxConverter m_rxConverter;
    QPlainTextEdit* m_pEditEx_RXLOG = nullptr;
    QLineEdit* m_pEditEx_TX = nullptr;
    QListWidget* m_pListBox_TXLOG = nullptr;
    QAbstractButton* m_pButtonEx_ADD = nullptr;
    // The control character of the letter pressed with Ctrl in the TX
    // edit, sent when that letter is released.
    std::optional<char> m_pendingControl;
    int m_pendingKey = 0;
};
