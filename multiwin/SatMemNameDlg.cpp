/*
 * Edits one short name in a single field and reports to the main window how the user closed it.
 * Text from the stored answer, from SetName or from typing goes through the same change handler,
 * which keeps the last allowed text in m_name and puts it back when a new one is refused.
 */
#include "multiwin/SatMemNameDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/EditEx.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/MemoryName.h"
#include "multiwin/SatMemNameIds.h"
#include "platform/MainWindow.h"

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_SATMEMNAME, "Satellite Memory Name", QSize(287, 88), "Smn", kSmnHelpContext};

const ControlSpec kControls[] = {
    {.id = IDC_SMN_LABEL,
        .kind = ControlKind::Text,
        .caption = "Memory &Name",
        .rect = {26, 9, 84, 18},
        .font = {.height = 16, .bold = true}},
    {.id = IDC_SMN_NAME, .kind = ControlKind::Edit, .rect = {74, 28, 107, 21}},
    {.id = IDOK, .kind = ControlKind::DefaultButton, .caption = "&OK", .rect = {206, 7, 65, 21}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Cancel", .rect = {206, 33, 65, 21}},
};

// The stored satellite answer is read up to ten times, 100 ms apart.
constexpr platform::PollOptions kStoredNamePoll = {.tries = 10, .pauseMs = 100};
constexpr int kBufferChars = 9;

} // namespace

CSatMemNameDlg::CSatMemNameDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CSatMemNameDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_pCadrel = std::make_unique<CCadrel>();
    // Must match the new, empty edit; otherwise a refused first entry would bring back the name
    // from the previous opening.
    m_name.clear();
    BindControls();
    m_pName->setMaxLength(kNameChars);
    ReadStoredName();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CSatMemNameDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CSatMemNameDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pName = Item<CEditEx>(IDC_SMN_NAME);
    // textChanged also fires for setText, so names set by the program are checked too. Putting the
    // accepted name back fires it once more, and that call ends at once because the texts are
    // equal.
    QObject::connect(m_pName, &QLineEdit::textChanged, this, [this] { OnChangeName(); });
    ConnectCloseButtons();
}

void CSatMemNameDlg::DeleteBindedControls()
{
    m_pName = nullptr;
    DeleteControls(m_controls);
}

void CSatMemNameDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CSatMemNameDlg::ReadStoredName()
{
    SatelliteAnswer sa;
    // Without a stored answer the edit stays empty.
    if (platform::PollUntil([&] { return ReadSatellite(LastKnownAnswers(), sa); }, kStoredNamePoll))
        SetName(reinterpret_cast<const char*>(sa.name));
}

void CSatMemNameDlg::SetName(const char* name)
{
    // No edit exists before opening or after DestroyWindow; the name is then dropped.
    if (!m_pName)
        return;
    // The edit holds what the radio takes; a longer name is cut to it.
    m_pName->setText(memory_name::FromText(name, kNameChars));
    m_pName->setFocus();
    m_pName->end(false);
}

void CSatMemNameDlg::GetName(char* buffer) const
{
    // The buffer needs room for ten bytes: up to nine characters and the zero.
    memory_name::CopyOut(m_pName ? m_pName->text() : QString(), buffer, kBufferChars);
}

void CSatMemNameDlg::OnChangeName()
{
    memory_name::AcceptTyped(
        *m_pName, m_name, kBufferChars, m_pCadrel ? m_pCadrel->GetType() : kMarketUnknown);
}

void CSatMemNameDlg::OnOK()
{
    CloseWith(1);
}

void CSatMemNameDlg::OnCancel()
{
    CloseWith(0);
}

void CSatMemNameDlg::CloseWith(WPARAM result)
{
    platform::PostToMainWindow(WM_SATNAME_CLOSED, result, 0);
    HideToMainWindow();
}
