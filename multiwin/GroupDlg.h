#pragma once
// The common part of the memory group use and scan group set windows: ten
// ON/OFF pairs, one per group, set from the radio's answers; ALL, OK and
// Cancel; the caption naming the band the groups belong to. Each window
// says how it reads and writes its groups.
#include "controls/DialogBuilder.h"
#include "link/Cadrel.h"
#include "multiwin/GroupIds.h"
#include "platform/SideWindow.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Where a window puts its controls (client pixels).
struct GroupLayout {
    int frameX[2]; // left and right column
    int frameY[5];
    int onX[2];
    int offX[2];
    int pairY[5];
    int buttonX[3]; // ALL, OK, Cancel
    int buttonY;
};

class CGroupDlg : public platform::CSideWindow {
public:
    using GroupStates = std::array<UINT, kGroups>;

    CGroupDlg(const platform::SideWindowSpec& spec, const GroupLayout& layout, QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    // Enter: the focused button's action; elsewhere nothing.
    void OnOK() override;
    void OnCancel() override;

    // The control band of a DC answer (0 main, 1 sub): the caption follows
    // it and the groups are read again. The same band again does nothing.
    void SetBand(int band);
    // One value per group: 1 ON, 0 OFF; any other value leaves the pair
    // with neither checked (not known). The pairs then belong to the band
    // on show: OK writes them only while the band stays the same.
    void SetPairs(const int (&values)[kGroups]);
    // The main program has written a control band itself: the pairs on show
    // are the band's before, whatever the caption says until the radio
    // reports the change, so OK writes nothing until the groups read again
    // now (the radio answers once it has taken the band) set them.
    void BandWritten();

protected:
    // Adds the window's own controls to the table and binds them.
    virtual void AddControls(std::vector<ControlSpec>& /*table*/) { }
    virtual void BindOwnControls() { }
    // The window's controls are laid out before the band is first read.
    virtual bool LayoutBeforeFirstRead() const { return false; }
    // Asks the radio for the groups; cancelling is the read after Cancel.
    virtual void QueryGroups(bool cancelling) = 0;
    // Writes the groups: what the sender returned (1 sent, 0 refused by the
    // link), or nothing when the window keeps them and stays open.
    virtual std::optional<int> WriteGroups(const GroupStates& on) = 0;

    CCadrel& Link() { return *m_pCadrel; }
    // The groups on show are asked for again: until the answer sets them
    // no pair is checked and OK cannot be pressed, so no ticks of another
    // band (or scan type) show under the caption or are written to it.
    void AwaitPairs();

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void ReadStoredBand();
    void SetPair(int group, std::optional<bool> on);
    // The ON states, or nothing while a pair is not known.
    std::optional<GroupStates> ReadPairs() const;
    void OnButtonAll();
    void OnButtonOk();

    GroupLayout m_layout;
    std::vector<ControlSpec> m_table;
    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    int m_nBand = 0;
    int m_nPairsBand = kNoAnswer; // the band on show when the last answer set the pairs
    int m_radioPairs[kGroups] = {}; // the groups as the last answer set them

    static constexpr int kNoAnswer = -1; // no answer has set the pairs since the band was last written
};
