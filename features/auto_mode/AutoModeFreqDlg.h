#pragma once
// The auto-mode frequency table window: edits the radio's table of
// frequencies at which it changes mode by itself, one band group at a time.
// "Get from Radio" reads the group's channels into a sorted list, Add and Del
// edit it, Write sends it back. Reading and writing run from a timer, so the
// window keeps painting and may be destroyed at any time.
#include "features/auto_mode/AutoModeTable.h"
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>
#include <vector>

class CFrequencyBox;
class QComboBox;
class QProgressBar;
class QTreeWidget;

class CAutoModeFreqDlg : public platform::CSideWindow {
public:
    explicit CAutoModeFreqDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnCancel() override;
    void OnTimer(UINT id) override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // The list, in its order.
    std::vector<auto_mode::Entry> Entries() const;
    // True while the table is read or written.
    bool IsBusy() const { return m_busy != Busy::No; }

private:
    enum class Busy { No, Reading, Writing };

    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    int SelectedGroup() const;
    bool FitsGroup(std::int64_t hertz);
    void OnBandChange();
    void OnAdd();
    void OnDel();
    void OnListDblClk();
    void OnGet();
    void OnWrite();
    void InsertEntry(const auto_mode::Entry& entry);
    void SetEntryMode(bool entering);
    void SetBusy(Busy busy, int lastPosition);
    void AskChannel();
    void PollChannel();
    // Ends a read the radio cut off: nothing read is kept, and the operator
    // is told.
    void EndCutRead();
    void EndCut(const char* text);
    void WriteNext();

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    CFrequencyBox* m_pFreqBox = nullptr;
    QTreeWidget* m_pList = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QComboBox* m_pBand = nullptr;
    QComboBox* m_pMode = nullptr;

    Busy m_busy = Busy::No;
    int m_group = 0; // of the running read or write
    int m_channel = 0; // being read
    int m_polls = 0; // for the channel being read
    std::int64_t m_previousHz = 0; // the frequency read before
    std::vector<auto_mode::Write> m_writes; // still to send
    std::size_t m_nextWrite = 0;
};
