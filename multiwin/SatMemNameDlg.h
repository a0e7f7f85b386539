#pragma once
// The satellite memory name window: edits the name of the radio's current
// satellite memory. It sends nothing; it shows the stored satellite answer
// when it opens and the names the main program hands it, and tells the main
// window when the user closes it.
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>

class CEditEx;

class CSatMemNameDlg : public platform::CSideWindow {
public:
    explicit CSatMemNameDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    void OnOK() override;
    void OnCancel() override;

    // The name into the edit (through the name check), focus on the edit,
    // caret at the end. A null name reads as empty.
    void SetName(const char* name);
    // The edit's text as Latin-1, at most 9 characters and a terminating zero.
    void GetName(char* buffer) const;

    // The longest name the radio takes; longer names handed in are cut.
    static constexpr int kNameChars = 8;

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void ReadStoredName();
    void OnChangeName();
    void CloseWith(WPARAM result);

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    CEditEx* m_pName = nullptr;
    QString m_name; // the last text that passed the name check
};
