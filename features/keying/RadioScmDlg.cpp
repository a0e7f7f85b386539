/*
 * Builds the window from one table of controls, fills each memory's box from the profile and, on
 * OK, writes the edited boxes back. The profile is the only store: the read and write functions at
 * the top map a memory's index to its entry, and the dialog reaches its boxes by the same index.
 * OK writes first and then tells the keying window, while Cancel refills the boxes and writes
 * nothing. The controls have to be made before anything looks up a box.
 */
#include "features/keying/RadioScmDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/EditEx.h"
#include "features/keying/KeyingIds.h"
#include "features/keying/Morvel.h"
#include "platform/Profile.h"

namespace morvel {
namespace {

const char* const kKeyMemorySection = "KeyMem";

// The index counts from 0 and the entry from 1, so index 4 gives "Mem5".
QString KeyMemoryEntry(int index)
{
    return QString("Mem%1").arg(index + 1);
}

} // namespace

QString ReadKeyMemory(int index)
{
    // Nothing is cut here: an entry longer than kKeyMemoryChars comes back whole.
    return platform::GetProfileString(kKeyMemorySection, KeyMemoryEntry(index), QString());
}

void WriteKeyMemory(int index, const QString& text)
{
    platform::WriteProfileString(kKeyMemorySection, KeyMemoryEntry(index), text.left(kKeyMemoryChars));
}

} // namespace morvel

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_KEY_MEMORY, "Set Key Memory", QSize(504, 204), "Scm", kKeyMemoryHelpContext};

constexpr ControlFont kLabelFont = {.height = 15, .bold = true};
// The label and edit tops are indexed by memory, like the id arrays, so all four arrays must keep
// the same order.
constexpr int kLabelY[kKeyMemories] = {14, 39, 65, 89, 116};
constexpr int kEditY[kKeyMemories] = {12, 37, 63, 88, 114};
constexpr int kLabelX = 11;
constexpr QSize kLabelSize(63, 16);
constexpr int kEditX = 77;
constexpr QSize kEditSize(411, 21);

ControlSpec LabelRow(int index, const char* caption)
{
    return {.id = kScmLabelIds[index],
        .kind = ControlKind::Text,
        .caption = caption,
        .rect = {{kLabelX, kLabelY[index]}, kLabelSize},
        .font = kLabelFont};
}

ControlSpec EditRow(int index)
{
    return {.id = kScmEditIds[index],
        .kind = ControlKind::Edit,
        .rect = {{kEditX, kEditY[index]}, kEditSize},
        .style = WS_TABSTOP};
}

// Row by row, as the window shows them.
const ControlSpec kControls[] = {
    LabelRow(0, "Mem. &1"),
    EditRow(0),
    LabelRow(1, "Mem. &2"),
    EditRow(1),
    LabelRow(2, "Mem. &3"),
    EditRow(2),
    LabelRow(3, "Mem. &4"),
    EditRow(3),
    LabelRow(4, "Mem. &5"),
    EditRow(4),
    {.id = IDOK, .kind = ControlKind::DefaultButton, .caption = "&OK", .rect = {332, 144, 75, 23}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Cancel", .rect = {413, 144, 75, 23}},
};

} // namespace

CRadioScmDlg::CRadioScmDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CRadioScmDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    BindControls();
    // The length limit is set before the boxes are filled, so it already holds for the texts read
    // from the profile.
    InitEdit();
    ReadKeyMem();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CRadioScmDlg::DestroyWindow()
{
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CRadioScmDlg::OnOK()
{
    WriteKeyMem();
    // Comes after the write because the tooltips show what the profile holds.
    MorvelMemChg();
    EndDialog(IDOK);
}

void CRadioScmDlg::OnCancel()
{
    ReadKeyMem();
    EndDialog(IDCANCEL);
}

void CRadioScmDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    ConnectCloseButtons();
}

void CRadioScmDlg::DeleteBindedControls()
{
    DeleteControls(m_controls);
}

void CRadioScmDlg::InitEdit()
{
    for (int i = 0; i < kKeyMemories; ++i)
        Edit(i)->setMaxLength(morvel::kKeyMemoryChars);
}

void CRadioScmDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CRadioScmDlg::ReadKeyMem()
{
    // setText also clears the box's modified flag, so after a fill only the operator's own edits
    // make WriteKeyMem write it.
    for (int i = 0; i < kKeyMemories; ++i)
        Edit(i)->setText(morvel::ReadKeyMemory(i));
}

// Only the memories the operator edited are written: a box shows at most
// kKeyMemoryChars characters, so writing an untouched one back would cut a
// longer memory put in the profile by hand.
void CRadioScmDlg::WriteKeyMem()
{
    for (int i = 0; i < kKeyMemories; ++i)
        if (Edit(i)->isModified())
            morvel::WriteKeyMemory(i, Edit(i)->text());
}

CEditEx* CRadioScmDlg::Edit(int index) const
{
    // The index is not checked; callers keep it from 0 to kKeyMemories - 1.
    return Item<CEditEx>(kScmEditIds[index]);
}
