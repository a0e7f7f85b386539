/*
 * Moves one band group between the list and the radio in small steps that return to the event
 * loop. A read asks for one channel, polls for its answer and then asks for the next; a write
 * first plans the whole sequence and then sends one entry per timer tick. SetBusy opens and closes
 * both kinds of run and handles the timers, the progress bar, the wait cursor and the refusal of
 * input. The group is noted in m_group when a run starts. The link must exist before the frequency
 * box is used, because the box asks it whether a frequency belongs to the group.
 */
#include "features/auto_mode/AutoModeFreqDlg.h"

#include "controls/ClickRepeat.h"
#include "controls/DialogBuilder.h"
#include "controls/FrequencyBox.h"
#include "features/auto_mode/AutoModeIds.h"
#include "link/RadioCodes.h"
#include "platform/Graphics.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace auto_mode;

const platform::SideWindowSpec kSpec
    = {IDD_AUTOMODEFREQ, "Auto Mode Freq.", QSize(378, 321), "Amf", kAmfHelpContext};

constexpr ControlFont kLabelFont = {.height = 16, .bold = true};
// Digit cells are 12 wide and adjoin, with 6 more after the second, fifth and eighth to make room
// for a dot. A dot starts where the digit before it ends: 81 + 12 = 93, 123 + 12 = 135, 165 + 12 =
// 177.
constexpr int kDigitX[11] = {69, 81, 99, 111, 123, 141, 153, 165, 183, 195, 207};
constexpr int kDotX[3] = {93, 135, 177};

constexpr ControlSpec Digit(int i)
{
    return FrequencyDigitCell(kAmfDigitIds[i], {kDigitX[i], 54, 12, 19});
}
constexpr ControlSpec Dot(int i)
{
    return FrequencyDotCell(kAmfDotIds[i], {kDotX[i], 56, 12, 18});
}

// The table serves twice, in BindControls to make the controls and in ResetOrgItemPos to place
// them. The list and the progress bar are not in it: they are made by hand and placed from the two
// rectangles below.
const ControlSpec kControls[] = {
    {.id = IDC_AMF_BAND_LABEL,
        .kind = ControlKind::Text,
        .caption = "&Band",
        .rect = {21, 9, 44, 14},
        .font = kLabelFont},
    {.id = IDC_AMF_BAND, .kind = ControlKind::ComboBox, .rect = {68, 4, 104, 22}},
    {.id = IDC_AMF_FREQ_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Freq. and Mode",
        .rect = {11, 33, 240, 89}},
    {.id = IDC_AMF_FREQ_LABEL,
        .kind = ControlKind::Text,
        .caption = "Freq.",
        .rect = {30, 60, 36, 14},
        .font = kLabelFont},
    Dot(0),
    Dot(1),
    Dot(2),
    Digit(0),
    Digit(1),
    Digit(2),
    Digit(3),
    Digit(4),
    Digit(5),
    Digit(6),
    Digit(7),
    Digit(8),
    Digit(9),
    Digit(10),
    {.id = IDC_AMF_HZ_LABEL,
        .kind = ControlKind::Text,
        .caption = "Hz",
        .rect = {219, 63, 24, 14},
        .font = kLabelFont},
    {.id = IDC_AMF_MODE_LABEL,
        .kind = ControlKind::Text,
        .caption = "&Mode",
        .rect = {30, 91, 36, 14},
        .font = kLabelFont},
    {.id = IDC_AMF_MODE, .kind = ControlKind::ComboBox, .rect = {66, 86, 78, 22}},
    {.id = IDC_AMF_DIAL,
        .kind = ControlKind::Picture,
        .rect = {174, 79, 32, 32},
        .picture = kAmfDialPictureFirst},
    {.id = IDC_AMF_ENT, .kind = ControlKind::Button, .caption = "&Ent", .rect = {213, 96, 30, 19}},
    {.id = IDC_AMF_COMMAND_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Command",
        .rect = {257, 33, 105, 89}},
    {.id = IDC_AMF_GET, .kind = ControlKind::Button, .caption = "&Get from Radio", .rect = {267, 49, 86, 19}},
    {.id = IDC_AMF_ADD, .kind = ControlKind::Button, .caption = "&Add to List", .rect = {267, 72, 86, 19}},
    {.id = IDC_AMF_DEL, .kind = ControlKind::Button, .caption = "&Del from List", .rect = {267, 96, 86, 19}},
    {.id = IDC_AMF_WRITE, .kind = ControlKind::Button, .caption = "&Write", .rect = {206, 263, 75, 21}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {287, 263, 75, 21}},
};
constexpr QRect kListRect(11, 133, 351, 121);
constexpr QRect kProgressRect(11, 268, 183, 16);
constexpr int kFrequencyColumnWidth = 150;
constexpr int kModeColumnWidth = 75;

// What keypad entry disables.
const int kEntryLocked[] = {
    IDC_AMF_ADD, IDCANCEL, IDC_AMF_DEL, IDC_AMF_GET, IDC_AMF_WRITE, IDC_AMF_BAND, IDC_AMF_MODE, IDC_AMF_LIST};

void RegisterDialPictures()
{
    // Frame 0 is the dial at rest, so the loop includes its upper bound. The frame is captured by
    // value because the callback outlives the loop.
    for (int frame = 0; frame <= kDialPictureFrames; ++frame)
        platform::RegisterPicture(kAmfDialPictureFirst + frame, [frame] { return DialPicture(frame); });
}

// Reading: each channel's answer is looked for this often, for this long.
constexpr UINT kTimerRead = 1001;
constexpr UINT kReadPollMs = 20;
constexpr int kReadPolls = 100; // 2 s
// Writing: the writes go out this far apart.
constexpr UINT kTimerWrite = 1002;
constexpr UINT kWriteSpacingMs = 100;
// The box's dial.
constexpr std::int64_t kDialStepHz = 10;
constexpr std::int64_t kLowestHz = 30000;

constexpr int kFrequencyFieldBytes = 12;

const char* const kReadCutText = "The radio stopped answering before the whole table was read.\n"
                                 "Nothing read is listed: Get again once the radio is back.";
const char* const kWriteCutText = "The radio went away before the whole table was written.\n"
                                  "The list is kept: Write again once the radio is back.";

} // namespace

CAutoModeFreqDlg::CAutoModeFreqDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CAutoModeFreqDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    RegisterDialPictures();
    // The link comes first: GetType needs it below, and FitsGroup, which the frequency box asks,
    // turns down every frequency while it is missing.
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    const unsigned market = m_pCadrel->GetType();
    // The combo index is used directly as the group number, so the items must be added in group
    // order.
    for (int group = 0; group < kGroups; ++group)
        m_pBand->addItem(GroupText(group, market));
    for (int mode = 0; mode < kModes; ++mode)
        m_pMode->addItem(QString::fromStdString(ModeComboText(mode)));
    m_pFreqBox->SetFrequency(Group(0).defaultHz);
    SetEnterKey(EnterKey::FocusedButtonOnly);
    ResetOrgItemPos();
    return TRUE;
}

BOOL CAutoModeFreqDlg::DestroyWindow()
{
    // The run has to end while the link and the progress bar still exist. This stops both timers,
    // so no tick finds the link gone, and gives back the wait cursor if a run was under way.
    SetBusy(Busy::No, 0);
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CAutoModeFreqDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_AMF_LIST));
    m_pList->setHeaderLabels({"Frequency", "Mode"});
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSortingEnabled(true);
    // Rows are sorted as text, which matches numeric order only because FrequencyText pads to
    // eleven characters: 7000000 gets four leading spaces and 14000000 three, and a space sorts
    // before a digit.
    m_pList->sortByColumn(0, Qt::AscendingOrder);
    // Must follow setSortingEnabled, which makes the header clickable. With a fixed order, equal
    // frequencies stay neighbours, which PlanWrites relies on.
    m_pList->header()->setSectionsClickable(false);
    m_pList->setColumnWidth(0, kFrequencyColumnWidth);
    m_pList->setColumnWidth(1, kModeColumnWidth);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QString::number(IDC_AMF_PROGRESS));
    m_pProgress->setTextVisible(false);
    m_pProgress->hide();
    // Both join the map because SetEntryMode looks the list up there with at(), which throws for a
    // missing id, and because DeleteBindedControls hands the map over for deletion.
    m_controls[IDC_AMF_LIST] = m_pList;
    m_controls[IDC_AMF_PROGRESS] = m_pProgress;
    m_pBand = static_cast<QComboBox*>(m_controls.at(IDC_AMF_BAND));
    m_pMode = static_cast<QComboBox*>(m_controls.at(IDC_AMF_MODE));

    FrequencyBoxOptions options;
    // The box counts digits from the units upward while the id table starts with the 10 GHz digit,
    // so the order is reversed: digit 0 gets 24079 and digit 10 gets 24055. The dots are turned
    // round in the same way.
    for (int digit = 0; digit < CFrequencyBox::kDigits; ++digit)
        options.digitIds[static_cast<std::size_t>(digit)] = kAmfDigitIds[CFrequencyBox::kDigits - 1 - digit];
    options.dotIds = {kAmfDotIds[2], kAmfDotIds[1], kAmfDotIds[0]};
    options.minimum = kLowestHz;
    options.clampBelowMinimum = true;
    // The group is looked up at each call, so a new band choice takes effect without building the
    // box again.
    options.accepts = [this](std::int64_t hertz) { return FitsGroup(hertz); };
    options.firstRepeatMs = kFirstRepeatMs;
    options.repeatMs = kRepeatMs;
    options.dialPictureId = IDC_AMF_DIAL;
    for (int frame = 0; frame <= kDialPictureFrames; ++frame)
        options.dialPictures[static_cast<std::size_t>(frame)] = kAmfDialPictureFirst + frame;
    options.dialStep = [] { return kDialStepHz; };
    options.enterButtonId = IDC_AMF_ENT;
    options.entryChanged = [this](bool entering) { SetEntryMode(entering); };
    m_pFreqBox = new CFrequencyBox(this, std::move(options), {});

    const std::pair<int, void (CAutoModeFreqDlg::*)()> buttons[]
        = {{IDC_AMF_GET, &CAutoModeFreqDlg::OnGet}, {IDC_AMF_ADD, &CAutoModeFreqDlg::OnAdd},
            {IDC_AMF_DEL, &CAutoModeFreqDlg::OnDel}, {IDC_AMF_WRITE, &CAutoModeFreqDlg::OnWrite}};
    // The method pointer is copied into the lambda, as the loop variable is gone by the time a
    // button is clicked.
    for (const auto& [id, action] : buttons)
        QObject::connect(static_cast<QAbstractButton*>(m_controls.at(id)), &QAbstractButton::clicked, this,
            [this, action = action] { (this->*action)(); });
    // The activated signal comes only from the operator's choice. Filling the combo in
    // OnInitDialog therefore does not run OnBandChange.
    QObject::connect(m_pBand, &QComboBox::activated, this, [this] { OnBandChange(); });
    QObject::connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnListDblClk(); });
    ConnectCloseButtons();
}

void CAutoModeFreqDlg::DeleteBindedControls()
{
    // The box works on the digit, dot and dial controls, so it goes before them. The pointers
    // nulled next belong to controls that the map still holds.
    delete m_pFreqBox;
    m_pFreqBox = nullptr;
    m_pList = nullptr;
    m_pProgress = nullptr;
    m_pBand = m_pMode = nullptr;
    DeleteControls(m_controls);
}

void CAutoModeFreqDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    m_pList->setGeometry(kListRect);
    m_pProgress->setGeometry(kProgressRect);
    ResetWindowPos();
}

int CAutoModeFreqDlg::SelectedGroup() const
{
    // A combo without a choice reports -1, which is taken as group 0, as is a missing combo.
    return m_pBand ? std::max(m_pBand->currentIndex(), 0) : 0;
}

bool CAutoModeFreqDlg::FitsGroup(std::int64_t hertz)
{
    // 0 would ask for the stored frequency: it is in no group.
    return hertz > 0 && m_pCadrel && Fits(SelectedGroup(), m_pCadrel->GetRcvBand(kVfoA, hertz));
}

void CAutoModeFreqDlg::OnBandChange()
{
    m_pFreqBox->SetFrequency(Group(SelectedGroup()).defaultHz);
    // The rows belong to the group just left. If they stayed, a Write would send them to the
    // channels of the new group.
    m_pList->clear();
}

std::vector<Entry> CAutoModeFreqDlg::Entries() const
{
    std::vector<Entry> entries;
    if (!m_pList)
        return entries;
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_pList->topLevelItem(row);
        // The text carries leading spaces, so it is trimmed before conversion. The mode comes from
        // the stored code, not from the shown name, which may be empty.
        entries.push_back({item->text(0).trimmed().toLongLong(), item->data(1, Qt::UserRole).toInt()});
    }
    return entries;
}

void CAutoModeFreqDlg::InsertEntry(const Entry& entry)
{
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(FrequencyText(entry.hertz)), QString::fromLatin1(ModeText(entry.mode))});
    // The code itself is kept, so a mode the list cannot name is written back as read.
    item->setData(1, Qt::UserRole, entry.mode);
    m_pList->addTopLevelItem(item);
    // The new row becomes the current one, so it is selected wherever sorting has put it and Del
    // or a double click acts on it.
    m_pList->setCurrentItem(item);
}

void CAutoModeFreqDlg::OnAdd()
{
    const std::int64_t hertz = m_pFreqBox->Frequency();
    const int group = SelectedGroup();
    // The number of rows is capped at the channels of the group, 29 for the first and 9 for the
    // others. A refused frequency changes nothing and gives no message.
    if (!FitsGroup(hertz) || m_pList->topLevelItemCount() >= Group(group).channels)
        return;
    // The padded text is the same for equal frequencies, so an exact match finds a duplicate even
    // if its mode differs. To change a mode, the row has to be deleted first.
    if (!m_pList->findItems(QString::fromStdString(FrequencyText(hertz)), Qt::MatchExactly, 0).isEmpty())
        return;
    InsertEntry({hertz, ModeIndexToCode(m_pMode->currentIndex())});
}

void CAutoModeFreqDlg::OnDel()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    // Deleting a tree item also takes it out of its tree, so no separate removal is needed.
    if (!selected.isEmpty())
        delete selected.first();
}

void CAutoModeFreqDlg::OnListDblClk()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    const std::int64_t hertz = selected.first()->text(0).trimmed().toLongLong();
    // Text that is not a number converts to 0 as well; in that case the box keeps its frequency
    // and only the mode is taken over.
    if (hertz != 0)
        m_pFreqBox->SetFrequency(hertz);
    m_pMode->setCurrentIndex(ModeCodeToIndex(selected.first()->data(1, Qt::UserRole).toInt()));
}

void CAutoModeFreqDlg::SetEntryMode(bool entering)
{
    for (const int id : kEntryLocked)
        m_controls.at(id)->setEnabled(!entering);
    // The control that had the focus may just have been disabled. Ent is not among the locked
    // ones, and as Enter works only on a focused button, the focus here lets that key finish the
    // entry.
    if (entering)
        m_controls.at(IDC_AMF_ENT)->setFocus();
}

void CAutoModeFreqDlg::SetBusy(Busy busy, int lastPosition)
{
    // The earlier state decides about the wait cursor, so that each begin is matched by one end
    // even when SetBusy(No) is called with nothing running, as DestroyWindow does.
    const bool wasBusy = m_busy != Busy::No;
    m_busy = busy;
    // Both timers stop on each change of state, so a caller has to start its own timer after this
    // call, not before.
    KillTimer(kTimerRead);
    KillTimer(kTimerWrite);
    if (busy != Busy::No) {
        // The bar position is a channel number, so the range ends at the last channel: 0 to 28 for
        // a group of 29.
        m_pProgress->setRange(0, lastPosition);
        m_pProgress->setValue(0);
        m_pProgress->show();
        if (!wasBusy)
            platform::BeginWaitCursor();
    } else if (wasBusy) {
        platform::EndWaitCursor();
        if (m_pProgress)
            m_pProgress->hide();
    }
    SetInputRefused(busy != Busy::No);
}

void CAutoModeFreqDlg::OnGet()
{
    m_group = SelectedGroup();
    SetBusy(Busy::Reading, Group(m_group).channels - 1);
    m_pList->clear();
    m_channel = 0;
    // Zero stands for no earlier frequency, so a first channel that answers 0 is not listed
    // either.
    m_previousHz = 0;
    AskChannel();
}

void CAutoModeFreqDlg::AskChannel()
{
    if (m_channel >= Group(m_group).channels) {
        SetBusy(Busy::No, 0);
        return;
    }
    m_pProgress->setValue(m_channel);
    m_polls = 0;
    // The empty text makes this a question for the stored entry. Its result is not looked at here:
    // a lost link is noticed at the next poll, and a silent channel runs into the poll limit.
    m_pCadrel->ConnAS("R", static_cast<UINT>(m_group), static_cast<UINT>(m_channel), TextBytes(""), 0);
    SetTimer(kTimerRead, kReadPollMs);
}

void CAutoModeFreqDlg::PollChannel()
{
    // A radio that has said it is off, or a closed link, answers no more.
    if (RadioSaidOff()) {
        EndCutRead();
        return;
    }
    UINT group = 0, channel = 0, mode = 0;
    BYTE frequency[kFrequencyFieldBytes] = {};
    // The query emptied the stored answer: what is stored came since. Only
    // the answer for the group and channel asked counts (a late one for the
    // channel before does not).
    const bool answered = m_pCadrel->RcvDataAS(&group, &channel, frequency, &mode) == 1
        && static_cast<int>(group) == m_group && static_cast<int>(channel) == m_channel;
    // The timer keeps running until the answer is there or the 100th poll has passed. After that
    // the channel is left out and the read goes on with the next one.
    if (!answered && ++m_polls < kReadPolls)
        return;
    KillTimer(kTimerRead);
    if (answered) {
        const std::int64_t hertz = ParseFrequency(frequency);
        // The channels a write filled with the last entry are listed once.
        if (hertz != m_previousHz)
            InsertEntry({hertz, static_cast<int>(mode)});
        // Only the frequency just before is compared, since the filling is one run at the end of
        // the group: 7000000, 14000000, 14000000 gives two rows.
        m_previousHz = hertz;
    }
    ++m_channel;
    AskChannel();
}

void CAutoModeFreqDlg::EndCutRead()
{
    // The channels read so far are not the radio's table: listed, a Write
    // would fill the rest of the group over the radio's own channels.
    m_pList->clear();
    EndCut(kReadCutText);
}

// A Get or Write the radio cut off ends here, and the operator is told.
void CAutoModeFreqDlg::EndCut(const char* text)
{
    // The run is closed before the operator is told, so the message does not appear under a wait
    // cursor with input still refused.
    SetBusy(Busy::No, 0);
    SayRadioWentAway(text);
}

void CAutoModeFreqDlg::OnWrite()
{
    m_group = SelectedGroup();
    // The whole sequence is fixed here from the list in its sorted order, and the timer steps only
    // walk through it.
    m_writes = PlanWrites(m_group, Entries());
    m_nextWrite = 0;
    // An empty list sends nothing, so it cannot be used to clear the radio's table.
    if (m_writes.empty())
        return;
    SetBusy(Busy::Writing, Group(m_group).channels - 1);
    WriteNext();
}

void CAutoModeFreqDlg::WriteNext()
{
    // The timer is also started after the last write, and its tick ends the run here. A group of
    // 29 channels thus keeps the window busy for about 2.9 s.
    if (m_nextWrite >= m_writes.size()) {
        SetBusy(Busy::No, 0);
        return;
    }
    // The index moves on before the write goes out, so the next tick takes the following entry.
    const Write& write = m_writes[m_nextWrite++];
    // A radio that has said it is off, or a closed link, takes no write: the
    // rest of the table would go nowhere.
    if (m_pCadrel->ConnAS("W", static_cast<UINT>(m_group), static_cast<UINT>(write.channel),
            TextBytes(std::to_string(write.entry.hertz)), static_cast<UINT>(write.entry.mode))
        != 1) {
        EndCut(kWriteCutText);
        return;
    }
    m_pProgress->setValue(write.channel);
    // Each write waits its full spacing after the one before, however late
    // that one went out.
    SetTimer(kTimerWrite, kWriteSpacingMs);
}

void CAutoModeFreqDlg::OnTimer(UINT id)
{
    if (id == kTimerRead)
        PollChannel();
    else if (id == kTimerWrite) {
        // This timer is used as a single shot: WriteNext starts it again after each write. The
        // read timer repeats instead, until PollChannel stops it.
        KillTimer(kTimerWrite);
        WriteNext();
    }
}

void CAutoModeFreqDlg::OnCancel()
{
    if (m_pFreqBox && m_pFreqBox->IsEntering())
        return; // Esc ends the keypad entry (the box takes it)
    if (m_pList)
        m_pList->clear();
    // The window is only hidden, so its controls and link stay alive. The list was emptied above,
    // and the next showing needs a new Get.
    HideToMainWindow();
}

BOOL CAutoModeFreqDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    // The box sees each event first while its dial is in use, and TRUE keeps an event it took from
    // going any further. Without a box, nothing is held back.
    return m_pFreqBox && m_pFreqBox->TakesWhileDialing(target, event) ? TRUE : FALSE;
}
