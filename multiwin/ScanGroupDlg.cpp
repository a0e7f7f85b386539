#include "multiwin/ScanGroupDlg.h"

#include <QComboBox>

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_SCANGROUP, "Scan Group Set", QSize(315, 312), "Sgr", kSgrHelpContext};

constexpr GroupLayout kLayout = {
    .frameX = {11, 159},
    .frameY = {40, 82, 124, 166, 208},
    .onX = {30, 177},
    .offX = {89, 236},
    .pairY = {58, 100, 142, 184, 229},
    .buttonX = {11, 143, 224},
    .buttonY = 256,
};

// The list index is the scan type.
constexpr const char* kScanTypes[] = {" PROGRAM/VFO Scan", " MEMORY Scan"};
constexpr int kScanTypeCount = 2;

} // namespace

CScanGroupDlg::CScanGroupDlg(QWidget* parent) : CGroupDlg(kSpec, kLayout, parent)
{
}

void CScanGroupDlg::AddControls(std::vector<ControlSpec>& table)
{
    table.insert(
        table.begin(), {.id = IDC_SCAN_TYPE, .kind = ControlKind::ComboBox, .rect = {11, 12, 288, 22}});
}

void CScanGroupDlg::BindOwnControls()
{
    m_pScanType = Item<QComboBox>(IDC_SCAN_TYPE);
    for (const char* type : kScanTypes)
        m_pScanType->addItem(QString::fromLatin1(type));
    m_pScanType->setCurrentIndex(0);
    m_nShownType = kNoScanType;
    QObject::connect(m_pScanType, &QComboBox::activated, this, [this](int type) {
        AwaitPairs();
        Query(static_cast<UINT>(type));
    });
}

UINT CScanGroupDlg::SelectedType() const
{
    const int index = m_pScanType ? m_pScanType->currentIndex() : 0;
    return index > 0 ? static_cast<UINT>(index) : 0;
}

void CScanGroupDlg::Query(UINT scanType)
{
    Link().ConnSU("R", scanType, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

void CScanGroupDlg::QueryGroups(bool cancelling)
{
    // Cancel asks for the first scan type, whatever the list shows.
    Query(cancelling ? 0 : SelectedType());
}

std::optional<int> CScanGroupDlg::WriteGroups(const GroupStates& on)
{
    // A type picked while its answer is still on its way shows the groups of
    // another type: they are not written to it.
    if (m_nShownType != static_cast<int>(SelectedType()))
        return std::nullopt;
    return Link().ConnSU(
        "W", SelectedType(), on[0], on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8], on[9]);
}

void CScanGroupDlg::SetScanGroups(int scanType, const int (&values)[kGroups])
{
    if (m_pScanType && scanType >= 0 && scanType < kScanTypeCount)
        m_pScanType->setCurrentIndex(scanType);
    m_nShownType = scanType;
    SetPairs(values);
}
