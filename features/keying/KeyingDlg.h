#pragma once
// The keying window: keys CW through the radio's keyer from the text typed
// in its Keying Words box, from one of the five key memories or from a line
// of its Keying Log sent again. The keyer takes a text in KY pieces of at
// most 24 characters, one piece each time its KY answer reports room; every
// completed line goes to the log, which can be saved to a text file, and a
// text file can be loaded into the Keying Words box. Only the answer to the
// window's latest query drives a piece; a query left unanswered is asked
// again, and when the radio stays silent the send ends with its rest put
// back into the Keying Words box.
//
// Only characters of the keyer's set ever reach the line, whatever the text
// came from, and every line break (CR LF, CR or LF) ends one line.
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <QString>
#include <map>
#include <memory>
#include <string>

class CRadioScmDlg;
class QAction;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;

class CKeyingDlg : public platform::CSideWindow {
public:
    explicit CKeyingDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Enter never closes the window.
    void OnOK() override { }
    // Drops the rest of a send in progress (nothing of it is logged), then hides.
    void OnCancel() override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // The keyer's KY answer: 0 its buffer has room, 1 it is full.
    void MsgKY(int bufferFull);
    // The radio's power state: 0 off (the rest of a send in progress is
    // dropped; what it keyed is logged), else on.
    void MsgPS(int powerState);
    // Each memory button's tooltip shows its memory's text.
    void UpdateMemTips();
    // Buttons and menu items for the send state.
    void UpdateSendState();

    // A text file into the Keying Words box; a file that cannot be read or is
    // too large says so and changes nothing.
    void LoadText(const QString& path);
    // The log into a text file, which is replaced only when it was written
    // whole; a failure says so.
    void SaveLog(const QString& path);

private:
    void BindControls();
    void BuildMenu();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void OnMenuCommand(int id);
    bool Sending() const { return !m_pending.empty(); }

    void SendText(const std::string& text);
    void SendNextStep();
    void AskKeyer();
    void OnTimer(UINT id) override;
    // Ends a send the radio or the link cut off.
    void EndCutSend();
    void LogSent();
    void OnButtonKeying();
    void OnButtonMem(int index);
    void OnLogDblClk();
    BOOL OnEnterInWords(bool ctrl);

    void FilterText();
    void AddLog(const QString& line);
    void ClearLog();
    void DeleteLog();
    int SelectedLogRow() const;
    void EnableLogItems(bool enable);
    void OnLogClear();
    void OnLogOpen();
    void OnLogSave();
    void OnMenuSetting();

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    std::map<int, QAction*> m_menuItems;
    QWidget* m_pClient = nullptr; // the area under the menu bar
    QMenuBar* m_pMenuBar = nullptr;
    QListWidget* m_pLog = nullptr;
    QPlainTextEdit* m_pWords = nullptr;
    CRadioScmDlg* m_pMemoryDlg = nullptr; // while the memory window runs

    bool m_bBusy = false; // the keyer reported its buffer full
    bool m_bAllowed = true; // the radio is on
    bool m_bLoading = false; // a loaded text is not held to the typing limit
    bool m_bFiltering = false;
    std::string m_pending; // still to send; not empty while a send is in progress
    std::string m_sent; // the part of the current line already sent
    int m_nAwaited = 0; // this window's KY queries not yet answered (more than one after asking again)
    bool m_bAnswerHeard = false; // a KY answer came since the last query
    int m_nSilentWaits = 0; // answer waits in a row that ran out without any KY answer
    QString m_words; // the Keying Words text as last filtered
};
