// The small pieces the frequency, VFO and transmit displays write: the VFO
// letters with their arrows, the memory channel cells, the mode texts and the
// channel name fields.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "controls/EditEx.h"
#include "controls/StaticEx.h"
#include "link/RadioCodes.h"

namespace {

const char* const kVfoLetters[3] = {"A", "B", "M"};

// VFO codes 0 to 2 have marks of their own; the call channel (3) is shown
// with the memory marks.
UINT MarkRow(UINT code)
{
    return code == kVfoCall ? kVfoMemory : code;
}

} // namespace

// Puts the whole display state back to its defaults except dataFilter, which is saved first and
// restored afterwards because the assignment would wipe it.
void CRadioPanelDlg::ResetDisplayState()
{
    const UINT dataFilter = m_display.dataFilter;
    m_display = DisplayState{};
    m_display.dataFilter = dataFilter;
}

// Call channel code 3 lands on the memory row and so shows "M". Codes above 3 have no row and are
// ignored, which keeps the table index in range.
void CRadioPanelDlg::SetVfoPart(UINT code, VfoPart part, bool shown)
{
    const UINT row = MarkRow(code);
    if (row > 2)
        return;
    const DisplayId::VfoMarkIds& ids = DisplayId::kVfoMarks[row];
    switch (part) {
    case VfoPart::Left:
        SetControlText(ids.left, shown ? "<" : "");
        break;
    case VfoPart::Letter:
        SetControlText(ids.letter, shown ? kVfoLetters[row] : "");
        break;
    case VfoPart::Right:
        SetControlText(ids.right, shown ? ">" : "");
        break;
    }
}

// Reads the answer back from the control's text, so it holds only as long as hidden marks are
// written as empty strings, as SetVfoPart does.
bool CRadioPanelDlg::VfoPartShown(UINT code, VfoPart part) const
{
    const UINT row = MarkRow(code);
    if (row > 2)
        return false;
    const DisplayId::VfoMarkIds& ids = DisplayId::kVfoMarks[row];
    const int id = part == VfoPart::Left ? ids.left : part == VfoPart::Letter ? ids.letter : ids.right;
    return !ControlText(id).isEmpty();
}

void CRadioPanelDlg::BlankVfoMarks(UINT code)
{
    for (VfoPart part : {VfoPart::Left, VfoPart::Letter, VfoPart::Right})
        SetVfoPart(code, part, false);
}

void CRadioPanelDlg::BlankChannelFields(int band, bool dot)
{
    for (int id : DisplayId::kChannelCells[band])
        SetControlText(id, QString());
    if (dot)
        SetControlText(DisplayId::kChannelDot[band], QString());
    SetControlText(DisplayId::kChannelLabel[band], QString());
    SetControlText(DisplayId::kLockout[band], QString());
}

void CRadioPanelDlg::SetModeText(int band, const QString& text)
{
    SetControlText(DisplayId::kModeText[band], text);
}

// If GetModeName leaves the name empty, the mode field is blanked rather than keeping the old
// mode.
void CRadioPanelDlg::SetModeName(int band, UINT mode)
{
    QString name;
    GetModeName(mode, name);
    SetModeText(band, name);
}

// Mode name FM with group 2 gives "FM Group 2".
void CRadioPanelDlg::SetGroupModeText(int band, UINT mode, int group)
{
    QString name;
    GetModeName(mode, name);
    SetModeText(band, QString("%1 Group %2").arg(name).arg(group));
}

void CRadioPanelDlg::SetNameField(int band, const QString& text)
{
    SetControlText(DisplayId::kNameField[band], text);
}

void CRadioPanelDlg::BlankNameUnlessScanning(int band)
{
    // During a scan the name field is left untouched; DispRitOffset relies on this when it clears
    // the sub display for the offset.
    if (!m_display.scan[band])
        SetNameField(band, QString());
}

// A memory record's channel name as the name fields show it.
void CRadioPanelDlg::ShowRecordName(int band, int record)
{
    // The band picks the field and the record picks the source, so the two may differ. The name
    // gets a leading space and is read as Latin-1.
    SetNameField(band, QString(" %1").arg(QString::fromLatin1(m_MemRecord[record].name)));
}

// Writes both bands each time, so the mark moves over in one call; a band other than 0 or 1 clears
// both.
void CRadioPanelDlg::ShowPttMark(UINT band)
{
    for (UINT b : {0u, 1u})
        ShowMark(DisplayId::kPttMark[b], "PTT", b == band);
}

void CRadioPanelDlg::ShowCtrlMark(UINT band)
{
    for (UINT b : {0u, 1u})
        SetControlText(DisplayId::kCtrlMark[b], b == band ? "CTRL" : "");
}

void CRadioPanelDlg::ShowOnAir(int band, bool on)
{
    auto* field = Control<CStaticEx>(DisplayId::kOnAir[band]);
    field->setText(on ? "ONAIR" : "");
    // Off air, the background must return to the frame's display colour, or the empty field would
    // stay visible as a block.
    field->SetBackColor(on ? 0 : m_frame.displayColor);
}
