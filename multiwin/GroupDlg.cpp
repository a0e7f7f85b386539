/*
 * Runs a window of ten ON/OFF pairs that mirror the radio's groups for one control band. A new
 * band blanks the pairs, disables OK and asks for the groups through the derived window's
 * QueryGroups; the answer comes back through SetPairs, which fills the pairs and enables OK again.
 * OK reads the pairs and hands them to WriteGroups. Two members guard that write: the band on show
 * and the band the pairs were read for, which have to match.
 */
#include "multiwin/GroupDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <algorithm>

namespace {

// No band yet: the first DC answer always changes it.
constexpr int kNoBand = 3;
constexpr int kMainBand = 0;
constexpr int kSubBand = 1;
constexpr int kRowsPerColumn = 5;
// The stored DC answer is asked for up to ten times, without a pause.
constexpr platform::PollOptions kStoredBandPoll = {.tries = 10};

constexpr const char* kGroupCaptions[kGroups] = {"Group 0", "Group 1", "Group 2", "Group 3", "Group 4",
    "Group 5", "Group 6", "Group 7", "Group 8", "Group 9"};
constexpr QSize kFrameSize(140, 40);
constexpr int kOnWidth = 56;
constexpr int kOffWidth = 57;
constexpr int kPairHeight = 16;
constexpr QSize kButtonSize(75, 21);

// Groups fill the left column first, five to a column: group 7 gives column 7 / 5 = 1 and row 7 %
// 5 = 2. WS_GROUP on each ON button starts a new radio group, so ON and OFF exclude each other
// only within their own pair.
std::vector<ControlSpec> GroupTable(const GroupLayout& layout)
{
    std::vector<ControlSpec> table;
    for (int group = 0; group < kGroups; ++group) {
        const int column = group / kRowsPerColumn;
        const int row = group % kRowsPerColumn;
        table.push_back({.id = IDC_GROUP_FRAME[group],
            .kind = ControlKind::Frame,
            .caption = kGroupCaptions[group],
            .rect = QRect(QPoint(layout.frameX[column], layout.frameY[row]), kFrameSize)});
        table.push_back({.id = IDC_GROUP_ON[group],
            .kind = ControlKind::RadioButton,
            .caption = "ON",
            .rect = {layout.onX[column], layout.pairY[row], kOnWidth, kPairHeight},
            .style = WS_GROUP | WS_TABSTOP});
        table.push_back({.id = IDC_GROUP_OFF[group],
            .kind = ControlKind::RadioButton,
            .caption = "OFF",
            .rect = {layout.offX[column], layout.pairY[row], kOffWidth, kPairHeight}});
    }
    table.push_back({.id = IDC_GROUP_ALL,
        .kind = ControlKind::Button,
        .caption = "&ALL",
        .rect = QRect(QPoint(layout.buttonX[0], layout.buttonY), kButtonSize)});
    table.push_back({.id = IDC_GROUP_OK,
        .kind = ControlKind::DefaultButton,
        .caption = "&OK",
        .rect = QRect(QPoint(layout.buttonX[1], layout.buttonY), kButtonSize)});
    table.push_back({.id = IDCANCEL,
        .kind = ControlKind::Button,
        .caption = "&Cancel",
        .rect = QRect(QPoint(layout.buttonX[2], layout.buttonY), kButtonSize)});
    return table;
}

} // namespace

CGroupDlg::CGroupDlg(const platform::SideWindowSpec& spec, const GroupLayout& layout, QWidget* parent)
    : CSideWindow(spec, parent), m_layout(layout)
{
    SetEnterKey(EnterKey::FocusedButtonOnly);
}

BOOL CGroupDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_nBand = kNoBand;
    // This is -1 while the band starts as 3, so the two differ and OnButtonOk writes nothing until
    // SetPairs has run.
    m_nPairsBand = kNoAnswer;
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    if (LayoutBeforeFirstRead())
        ResetOrgItemPos();
    ReadStoredBand();
    if (!LayoutBeforeFirstRead())
        ResetOrgItemPos();
    return TRUE;
}

BOOL CGroupDlg::DestroyWindow()
{
    // With the link gone, SetBand and BandWritten return early and no longer touch the pairs.
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CGroupDlg::BindControls()
{
    m_table = GroupTable(m_layout);
    // The derived window's controls must join the table before MakeControls builds from it;
    // BindOwnControls comes last because it needs the finished controls.
    AddControls(m_table);
    m_controls = MakeControls(m_table, this);
    const auto onClick = [this](int id, void (CGroupDlg::*handler)()) {
        QObject::connect(Item<QAbstractButton>(id), &QAbstractButton::clicked, this,
            [this, handler] { (this->*handler)(); });
    };
    onClick(IDC_GROUP_ALL, &CGroupDlg::OnButtonAll);
    onClick(IDC_GROUP_OK, &CGroupDlg::OnButtonOk);
    ConnectCloseButtons();
    BindOwnControls();
}

void CGroupDlg::DeleteBindedControls()
{
    DeleteControls(m_controls);
}

void CGroupDlg::ResetOrgItemPos()
{
    PlaceControls(m_table, m_controls);
    ResetWindowPos();
}

void CGroupDlg::ReadStoredBand()
{
    UINT ptt = 0;
    UINT control = 0;
    // If all ten tries fail, the band stays at kNoBand and a later DC answer through SetBand
    // starts the first read instead.
    if (platform::PollUntil(
            [&] { return LastKnownAnswers().RcvDataDC(&ptt, &control) == 1; }, kStoredBandPoll))
        SetBand(static_cast<int>(control));
}

void CGroupDlg::SetBand(int band)
{
    if (band == m_nBand || !m_pCadrel)
        return;
    // m_nPairsBand is left alone here. After pairs read for band 0, a change to band 1 makes the
    // two differ, and OK is held back until SetPairs runs.
    m_nBand = band;
    // Built from the fixed caption each time, so band suffixes do not pile up.
    const QString title = QString::fromLatin1(Spec().caption);
    if (band == kMainBand)
        setWindowTitle(title + "  -Main Band-");
    else if (band == kSubBand)
        setWindowTitle(title + "  -Sub Band-");
    else
        setWindowTitle(title);
    // Blanked before the request, so that clearing cannot wipe out the answer to it.
    AwaitPairs();
    QueryGroups(false);
}

void CGroupDlg::SetPair(int group, std::optional<bool> on)
{
    auto* onButton = Item<QAbstractButton>(IDC_GROUP_ON[group]);
    auto* offButton = Item<QAbstractButton>(IDC_GROUP_OFF[group]);
    if (!onButton || !offButton)
        return;
    // An exclusive pair cannot clear its checked button: the pair is let
    // go of for the change.
    QButtonGroup* pair = onButton->group();
    if (pair)
        pair->setExclusive(false);
    // No value unchecks both buttons, which is how an unknown pair is shown.
    onButton->setChecked(on.value_or(false));
    offButton->setChecked(on.has_value() && !*on);
    if (pair)
        pair->setExclusive(true);
}

void CGroupDlg::SetPairs(const int (&values)[kGroups])
{
    for (int group = 0; group < kGroups; ++group) {
        const int value = values[group];
        SetPair(group, value == 0 || value == 1 ? std::optional<bool>(value == 1) : std::nullopt);
    }
    // The raw values are kept, unknown ones included, so OnButtonOk can put back exactly this
    // state after a refused write.
    std::copy(std::begin(values), std::end(values), std::begin(m_radioPairs));
    m_nPairsBand = m_nBand;
    Item<QWidget>(IDC_GROUP_OK)->setEnabled(true);
}

void CGroupDlg::AwaitPairs()
{
    for (int group = 0; group < kGroups; ++group)
        SetPair(group, std::nullopt);
    Item<QWidget>(IDC_GROUP_OK)->setEnabled(false);
}

void CGroupDlg::BandWritten()
{
    if (!m_pCadrel)
        return;
    m_nPairsBand = kNoAnswer;
    AwaitPairs();
    QueryGroups(false);
}

std::optional<CGroupDlg::GroupStates> CGroupDlg::ReadPairs() const
{
    GroupStates on{};
    for (int group = 0; group < kGroups; ++group) {
        const bool onChecked = Item<QAbstractButton>(IDC_GROUP_ON[group])->isChecked();
        const bool offChecked = Item<QAbstractButton>(IDC_GROUP_OFF[group])->isChecked();
        // Equal states mean neither button is checked, and a single unknown pair voids the whole
        // result, so a partly known set is not written.
        if (onChecked == offChecked)
            return std::nullopt;
        on[static_cast<std::size_t>(group)] = onChecked ? 1 : 0;
    }
    return on;
}

void CGroupDlg::OnButtonAll()
{
    // A blank pair counts as not ON. With nine ON and one OFF or blank, the first press turns all
    // ten ON and the next turns all ten OFF.
    bool allOn = true;
    for (int group = 0; group < kGroups; ++group)
        allOn = allOn && Item<QAbstractButton>(IDC_GROUP_ON[group])->isChecked();
    for (int group = 0; group < kGroups; ++group)
        SetPair(group, !allOn);
}

void CGroupDlg::OnButtonOk()
{
    // Pairs never read from the radio are never written back to it, nor
    // are the last band's pairs while the new band's answer is on its way:
    // the radio would store them in the new band.
    if (m_nPairsBand != m_nBand)
        return;
    const std::optional<GroupStates> on = ReadPairs();
    // No value covers both an unknown pair and a derived window that keeps its groups; either way
    // the window stays open with the pairs as they are.
    const std::optional<int> sent = on ? WriteGroups(*on) : std::nullopt;
    if (!sent)
        return;
    // Refused by the link: the window stays open with the radio's groups.
    if (*sent == 0) {
        SetPairs(m_radioPairs);
        return;
    }
    HideToMainWindow();
}

void CGroupDlg::OnOK()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == GetDlgItem(IDC_GROUP_ALL))
        OnButtonAll();
    else if (focus == GetDlgItem(IDCANCEL))
        OnCancel();
    else if (focus == GetDlgItem(IDC_GROUP_OK))
        OnButtonOk();
}

void CGroupDlg::OnCancel()
{
    if (m_pCadrel)
        QueryGroups(true);
    HideToMainWindow();
}
