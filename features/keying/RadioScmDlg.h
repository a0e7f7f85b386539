#pragma once
// The "Set Key Memory" window: edits the keying window's five key memories,
// which live in the profile (section "KeyMem", "Mem1" to "Mem5"). The keying
// window runs it modally from its Setting item.
#include "platform/SideWindow.h"

#include <QString>
#include <map>

class CEditEx;

namespace morvel {

// The most characters of a key memory the window writes.
constexpr int kKeyMemoryChars = 100;

// Memory index 0 to 4 (Mem1 to Mem5); a missing memory reads as empty.
QString ReadKeyMemory(int index);
// Writes the memory's first kKeyMemoryChars characters.
void WriteKeyMemory(int index, const QString& text);

} // namespace morvel

class CRadioScmDlg : public platform::CSideWindow {
public:
    explicit CRadioScmDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Writes the five memories, lets the keying window's tooltips follow and
    // ends the dialog.
    void OnOK() override;
    // Ends the dialog; nothing is written.
    void OnCancel() override;

private:
    void BindControls();
    void DeleteBindedControls();
    void InitEdit();
    void ResetOrgItemPos();
    void ReadKeyMem();
    void WriteKeyMem();
    CEditEx* Edit(int index) const;

    std::map<int, QWidget*> m_controls;
};
