/*
 * Builds the editor for one memory channel from tables of control specs and moves the channel
 * between a plain struct and those controls. SetChannel keeps a copy in m_loaded and fills the
 * controls; GetChannel reads them back and falls back on m_loaded where a list has no selection.
 * When the transmit half arrives later, AwaitTransmit must follow SetChannel; it blocks OK until
 * SetTransmit or another SetChannel. Most list positions stand for values, so the order of the
 * entries is part of the data format. The controls exist only between OnInitDialog and
 * DestroyWindow.
 */
#include "multiwin/MemoryDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/EditEx.h"
#include "controls/FrequencyBox.h"
#include "controls/ToneTables.h"
#include "link/RadioCodes.h"
#include "multiwin/MemoryIds.h"
#include "multiwin/MemoryName.h"
#include "platform/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <vector>

namespace {

const platform::SideWindowSpec kSpec = {IDD_MEMORY, "Memory", QSize(522, 354), "Mch", kMchHelpContext};

constexpr ControlFont kLabelFont = {.height = 16, .bold = true};

// The x of each digit from the 10 GHz digit down to the 1 Hz digit, and of
// the dots after the gigahertz, megahertz and kilohertz groups.
constexpr std::array<int, 11> kDigitX = {66, 78, 95, 107, 119, 138, 150, 162, 180, 192, 204};
constexpr std::array<int, 3> kDotX = {89, 131, 173};

// One frequency row's controls: frame, labels, digits, dots, mode and step lists.
struct RowLayout {
    int frameId;
    const char* frameCaption;
    int y; // of the frame
    const int* digits;
    std::array<int, 3> dots; // gigahertz, megahertz, kilohertz
    int freqLabel, hz, modeLabel, mode, stepLabel, step;
};

// The order is fixed: other code takes index 0 as the receive row and index 1 as the transmit row.
const RowLayout kRows[] = {
    {IDC_MCH_RX_FRAME, "&RX / Open Freq.", 12, kMchRxDigits,
        {IDC_MCH_RX_DOT_GHZ, IDC_MCH_RX_DOT_MHZ, IDC_MCH_RX_DOT_KHZ}, IDC_MCH_RX_FREQ_LABEL, IDC_MCH_RX_HZ,
        IDC_MCH_RX_MODE_LABEL, IDC_MCH_RX_MODE, IDC_MCH_RX_STEP_LABEL, IDC_MCH_RX_STEP},
    {IDC_MCH_TX_FRAME, "T&X / Close Freq.", 63, kMchTxDigits,
        {IDC_MCH_TX_DOT_GHZ, IDC_MCH_TX_DOT_MHZ, IDC_MCH_TX_DOT_KHZ}, IDC_MCH_TX_FREQ_LABEL, IDC_MCH_TX_HZ,
        IDC_MCH_TX_MODE_LABEL, IDC_MCH_TX_MODE, IDC_MCH_TX_STEP_LABEL, IDC_MCH_TX_STEP},
};

void AddRow(std::vector<ControlSpec>& all, const RowLayout& row, bool transmit)
{
    const int top = row.y;
    const int digitY = top + 16;
    const int dotY = top + (transmit ? 19 : 18); // the transmit dots sit a pixel lower
    const int textY = top + 21;
    all.push_back({.id = row.frameId,
        .kind = ControlKind::Frame,
        .caption = row.frameCaption,
        .rect = {11, top, 495, 47}});
    all.push_back({.id = row.freqLabel,
        .kind = ControlKind::Text,
        .caption = "Freq.",
        .rect = {27, textY, 36, 14},
        .font = kLabelFont});
    for (std::size_t dot = 0; dot < 3; ++dot)
        all.push_back(FrequencyDotCell(row.dots[dot], {kDotX[dot], dotY, 12, 18}));
    // Positions count from the left but the ids count from the 1 Hz digit, so position 0 at x 66
    // takes digits[10], the 10 GHz digit, and position 10 at x 204 takes digits[0].
    for (int position = 0; position < 11; ++position)
        all.push_back(FrequencyDigitCell(
            row.digits[10 - position], {kDigitX[static_cast<std::size_t>(position)], digitY, 12, 19}));
    all.push_back({.id = row.hz,
        .kind = ControlKind::Text,
        .caption = "Hz",
        .rect = {215, top + 25, 24, 14},
        .font = kLabelFont});
    all.push_back({.id = row.modeLabel,
        .kind = ControlKind::Text,
        .caption = "Mode",
        .rect = {251, textY, 36, 14},
        .font = kLabelFont});
    all.push_back({.id = row.mode, .kind = ControlKind::ComboBox, .rect = {287, digitY, 78, 22}});
    all.push_back({.id = row.stepLabel,
        .kind = ControlKind::Text,
        .caption = "Step",
        .rect = {380, textY, 30, 14},
        .font = kLabelFont});
    all.push_back({.id = row.step, .kind = ControlKind::ComboBox, .rect = {413, digitY, 78, 22}});
}

const ControlSpec kCommon[] = {
    {.id = IDC_MCH_COMMON,
        .kind = ControlKind::Frame,
        .caption = "Common Params",
        .rect = {11, 112, 495, 170}},
    {.id = IDC_MCH_OFFSET_LABEL,
        .kind = ControlKind::Text,
        .caption = "Offs&et",
        .rect = {26, 140, 41, 14},
        .font = kLabelFont},
    {.id = IDC_MCH_OFFSET, .kind = ControlKind::ComboBox, .rect = {68, 135, 84, 22}},
    {.id = IDC_MCH_OFFSET_HZ, .kind = ControlKind::Text, .caption = "Hz", .rect = {152, 142, 24, 14}},
    {.id = IDC_MCH_SHIFT_LABEL,
        .kind = ControlKind::Text,
        .caption = "S&hift",
        .rect = {195, 140, 35, 14},
        .font = kLabelFont},
    {.id = IDC_MCH_SHIFT, .kind = ControlKind::ComboBox, .rect = {234, 135, 83, 22}},
    {.id = IDC_MCH_REVERSE_LABEL,
        .kind = ControlKind::Text,
        .caption = "Re&verse",
        .rect = {341, 140, 47, 14},
        .font = kLabelFont},
    {.id = IDC_MCH_REVERSE, .kind = ControlKind::ComboBox, .rect = {393, 135, 84, 22}},
    {.id = IDC_MCH_TONE_BOX,
        .kind = ControlKind::Frame,
        .caption = "TONE / CTCSS / DCS",
        .rect = {23, 168, 471, 75}},
    {.id = IDC_MCH_TONE_OFF,
        .kind = ControlKind::RadioButton,
        .caption = "O&FF",
        .rect = {38, 189, 65, 16},
        .style = WS_GROUP},
    {.id = IDC_MCH_TONE_TONE,
        .kind = ControlKind::RadioButton,
        .caption = "&TONE",
        .rect = {123, 189, 65, 16}},
    {.id = IDC_MCH_TONE_CTCSS,
        .kind = ControlKind::RadioButton,
        .caption = "CTC&SS",
        .rect = {249, 189, 65, 16}},
    {.id = IDC_MCH_TONE_DCS, .kind = ControlKind::RadioButton, .caption = "&DCS", .rect = {377, 189, 65, 16}},
    {.id = IDC_MCH_TONE, .kind = ControlKind::ComboBox, .rect = {135, 210, 84, 22}},
    {.id = IDC_MCH_TONE_HZ, .kind = ControlKind::Text, .caption = "Hz", .rect = {219, 219, 24, 14}},
    {.id = IDC_MCH_CTCSS, .kind = ControlKind::ComboBox, .rect = {261, 210, 84, 22}},
    {.id = IDC_MCH_CTCSS_HZ, .kind = ControlKind::Text, .caption = "Hz", .rect = {345, 219, 24, 14}},
    {.id = IDC_MCH_DCS, .kind = ControlKind::ComboBox, .rect = {390, 210, 84, 22}},
    {.id = IDC_MCH_NAME_LABEL,
        .kind = ControlKind::Text,
        .caption = "Memory &Name",
        .rect = {26, 256, 87, 14},
        .font = kLabelFont},
    {.id = IDC_MCH_NAME, .kind = ControlKind::Edit, .rect = {119, 252, 122, 23}},
    {.id = IDC_MCH_LOCKOUT,
        .kind = ControlKind::CheckBox,
        .caption = "&Lock Out",
        .rect = {261, 256, 90, 14}},
    {.id = IDC_MCH_GROUP_LABEL,
        .kind = ControlKind::Text,
        .caption = "Memory &Group",
        .rect = {353, 254, 87, 14},
        .font = kLabelFont},
    {.id = IDC_MCH_GROUP, .kind = ControlKind::ComboBox, .rect = {443, 250, 50, 22}},
    {.id = IDOK, .kind = ControlKind::DefaultButton, .caption = "&OK", .rect = {347, 292, 75, 25}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Cancel", .rect = {431, 292, 75, 25}},
};

// Built on the first call and kept, so that MakeControls and PlaceControls work from the same
// list. The receive row comes first, then the transmit row, then the common controls.
const std::vector<ControlSpec>& Controls()
{
    static const std::vector<ControlSpec> controls = [] {
        std::vector<ControlSpec> all;
        AddRow(all, kRows[0], false);
        AddRow(all, kRows[1], true);
        all.insert(all.end(), std::begin(kCommon), std::end(kCommon));
        return all;
    }();
    return controls;
}

// The place of an entry is the code itself in this list and the next: entry 2, the minus sign, is
// shift 2.
const char* const kShifts[] = {"   OFF", "     +", "     -", "     ="};
const char* const kReverse[] = {"    OFF", "    ON"};
constexpr int kOffsetStep = 50000;
// With entry 0 for no offset, the last of the 1200 entries is 1199 * 50000 = 59950000 Hz.
constexpr int kOffsetCount = 1200;
constexpr int kGroupCount = 10;

// The tone type's radio buttons by type: 0 OFF, 1 TONE, 2 CTCSS, 3 DCS.
constexpr int kToneTypeButtons[]
    = {IDC_MCH_TONE_OFF, IDC_MCH_TONE_TONE, IDC_MCH_TONE_CTCSS, IDC_MCH_TONE_DCS};

// Controls of the transmit row, usable only while it has a frequency.
constexpr int kTransmitControls[]
    = {IDC_MCH_TX_FRAME, IDC_MCH_TX_FREQ_LABEL, IDC_MCH_TX_HZ, IDC_MCH_TX_MODE_LABEL, IDC_MCH_TX_MODE,
        IDC_MCH_TX_STEP_LABEL, IDC_MCH_TX_STEP, IDC_MCH_TX_DOT_GHZ, IDC_MCH_TX_DOT_MHZ, IDC_MCH_TX_DOT_KHZ};

bool HasWideSteps(int modeCode)
{
    return modeCode == kModeFm || modeCode == kModeAm;
}

// An index outside the list clears the selection instead of leaving the one from the channel
// before. GetChannel then returns the loaded value for that list, so a value the list cannot show
// survives loading and reading back.
void Select(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void AddAll(QComboBox* list, std::span<const char* const> entries)
{
    for (const char* entry : entries)
        list->addItem(QString::fromLatin1(entry));
}

// The mode lists show each name after five blanks, the reverse modes' after
// four.
void AddModes(QComboBox* list)
{
    // Entries follow the order of kListedModes, because GetChannel, OnModeChange and OfferModes
    // use the row number as an index into that table.
    for (const RadioMode mode : kListedModes) {
        const int blanks = mode == kModeCwR || mode == kModeFskR ? 4 : 5;
        list->addItem(QString(blanks, u' ') + QString::fromLatin1(ModeName(mode)));
    }
}

// Typing stops at the limit; a longer name put in by the program stays whole
// and may only be shortened. The edit's own text is already the new one
// while it asks, so the name kept last is the text before.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(QLineEdit* edit, const QString& kept, int limit)
        : QValidator(edit), kept_(kept), limit_(limit)
    {
    }
    State validate(QString& input, int& /*pos*/) const override
    {
        // With a limit of 7 and a kept name of 9 characters, a text of 8 or 9 passes and one of 10
        // does not; once the kept name is down to 7, a text of 8 is refused.
        return input.size() <= limit_ || input.size() <= kept_.size() ? Acceptable : Invalid;
    }

private:
    // A reference to the dialog's m_name, not a copy, so each check sees the name as it stands at
    // that moment. The string must stay alive for as long as the edit can ask this validator.
    const QString& kept_;
    int limit_;
};

FrequencyBoxOptions BoxOptions(const int* digits, const std::array<int, 3>& dots)
{
    FrequencyBoxOptions options;
    std::copy(digits, digits + CFrequencyBox::kDigits, options.digitIds.begin());
    // The row names its dots from gigahertz down; they are handed over from kilohertz up, the same
    // low-to-high direction as the digit ids.
    options.dotIds = {dots[2], dots[1], dots[0]};
    options.minimum = 30;
    return options;
}

} // namespace

CMemoryDlg::CMemoryDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

// Defined here and not in the header, because the unique_ptr members need the complete
// CFrequencyBox type to destroy it and the header only declares that class.
CMemoryDlg::~CMemoryDlg() = default;

// The order matters: BindControls creates the controls that FillLists looks up and ResetOrgItemPos
// places. m_pCadrel is made before them so that OnChangeName finds it as soon as the name edit is
// connected.
BOOL CMemoryDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_name.clear();
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    FillLists();
    ResetOrgItemPos();
    return TRUE;
}

// Takes down what OnInitDialog set up before the base class destroys the window. Once m_pCadrel is
// gone, a late text change is checked with kMarketUnknown instead of reaching through a null
// pointer.
BOOL CMemoryDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CMemoryDlg::BindControls()
{
    // Everything below looks controls up by id or builds on them, so they have to be created
    // first.
    m_controls = MakeControls(Controls(), this);
    m_pRxBox = std::make_unique<CFrequencyBox>(this, BoxOptions(kMchRxDigits, kRows[0].dots), nullptr);
    m_pTxBox = std::make_unique<CFrequencyBox>(this, BoxOptions(kMchTxDigits, kRows[1].dots), nullptr);
    m_pName = Item<CEditEx>(IDC_MCH_NAME);
    // The edit is the validator's parent and deletes it; nothing here has to free it.
    m_pName->setValidator(new TypedLengthLimit(m_pName, m_name, kTypedChars));
    QObject::connect(m_pName, &QLineEdit::textChanged, this, [this] { OnChangeName(); });
    for (const RowLayout& row : kRows) {
        QComboBox* modes = List(row.mode);
        QComboBox* steps = List(row.step);
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // loading a channel does not run OnModeChange and its own choice of step.
        QObject::connect(
            modes, &QComboBox::activated, this, [this, modes, steps] { OnModeChange(modes, steps); });
    }
    ConnectCloseButtons();
}

// The frequency boxes were built over controls held in m_controls, so they go before those
// controls do. m_pName only borrows its edit and is cleared, not deleted.
void CMemoryDlg::DeleteBindedControls()
{
    m_pRxBox.reset();
    m_pTxBox.reset();
    m_pName = nullptr;
    DeleteControls(m_controls);
}

void CMemoryDlg::ResetOrgItemPos()
{
    PlaceControls(Controls(), m_controls);
    ResetWindowPos();
}

QComboBox* CMemoryDlg::List(int id) const
{
    return Item<QComboBox>(id);
}

// The place of each entry leads back to its value in GetChannel: tone and CTCSS numbers are the
// place plus 1, offsets the place times 50000, while DCS, shift, reverse and group are the place
// itself. Inserting or reordering entries would change what is read back. Qt selects the first
// entry added to an empty list, which the last loop undoes.
void CMemoryDlg::FillLists()
{
    AddModes(List(IDC_MCH_RX_MODE));
    AddModes(List(IDC_MCH_TX_MODE));
    for (int index = 0; index < tones::kCtcssCount; ++index)
        List(IDC_MCH_CTCSS)->addItem(QString::fromLatin1(tones::CtcssText(index)));
    char text[16];
    for (int index = 0; index < kOffsetCount; ++index) {
        // Right-aligned in ten columns, so entry 12 shows four blanks and 600000. The largest
        // value has eight digits, so the text fits its 16 bytes.
        std::snprintf(text, sizeof text, "%10d", index * kOffsetStep);
        List(IDC_MCH_OFFSET)->addItem(QString::fromLatin1(text));
    }
    AddAll(List(IDC_MCH_SHIFT), kShifts);
    for (int index = 0; index < tones::kDcsCount; ++index)
        List(IDC_MCH_DCS)->addItem(QString::fromLatin1(tones::DcsText(index)));
    AddAll(List(IDC_MCH_REVERSE), kReverse);
    for (int index = 0; index < tones::kToneCount; ++index)
        List(IDC_MCH_TONE)->addItem(QString::fromLatin1(tones::ToneText(index)));
    for (int group = 0; group < kGroupCount; ++group) {
        std::snprintf(text, sizeof text, "   %d", group);
        List(IDC_MCH_GROUP)->addItem(QString::fromLatin1(text));
    }
    // Like the radio's own lists, they start without a selection.
    for (QComboBox* list : findChildren<QComboBox*>())
        list->setCurrentIndex(-1);
}

// Clearing the list loses the selected step, and refilling it would select the first one. The list
// is left without a selection, so callers must save the old place beforehand or select a step
// afterwards.
void CMemoryDlg::FillSteps(QComboBox* steps, int modeCode)
{
    steps->clear();
    for (const int hertz : HasWideSteps(modeCode) ? std::span<const int>(kFmAmSteps) : kOtherModeSteps)
        steps->addItem(QString::fromStdString(StepText(hertz)));
    steps->setCurrentIndex(-1);
}

// Call this before selecting a step, since it rebuilds the step list and any step chosen earlier
// is lost.
void CMemoryDlg::SetModeCode(QComboBox* modes, QComboBox* steps, int modeCode)
{
    FillSteps(steps, modeCode);
    modes->setCurrentIndex(ListedModeIndex(static_cast<UINT>(modeCode)));
}

// A new mode keeps the step's place, or takes the last step of a shorter list.
void CMemoryDlg::OnModeChange(QComboBox* modes, QComboBox* steps)
{
    // Read before FillSteps empties the list, after which the old place would be gone.
    const int kept = steps->currentIndex();
    const int index = modes->currentIndex();
    FillSteps(steps, index >= 0 ? static_cast<int>(kListedModes[index]) : 0);
    // If place 11 was selected and the new list has ten steps, place 9 is taken. With no step
    // selected, kept is -1, the smaller value, and the list stays without a selection.
    Select(steps, std::min(kept, steps->count() - 1));
}

void CMemoryDlg::SetTxFrequency(std::int64_t hertz)
{
    m_pTxBox->SetFrequency(hertz);
    m_pTxBox->SetActive(hertz != 0);
    if (hertz != 0)
        return;
    // No transmit frequency: the row is blank, dots included.
    for (const int dot : kRows[1].dots)
        Item<QLabel>(dot)->setText(" ");
}

void CMemoryDlg::EnableTransmit(bool enable)
{
    for (const int id : kTransmitControls)
        GetDlgItem(id)->setEnabled(enable);
    // The digits have their ids in an array of their own and are not in kTransmitControls, so they
    // are switched separately.
    for (const int* digit = kMchTxDigits; digit != kMchTxDigits + CFrequencyBox::kDigits; ++digit)
        GetDlgItem(*digit)->setEnabled(enable);
}

// Keeps the flag and the button in step. The flag is needed besides the disabled button because
// OnOK tests it too, which also stops a call that does not come through the button.
void CMemoryDlg::HoldOk(bool held)
{
    m_transmitAwaited = held;
    GetDlgItem(IDOK)->setEnabled(!held);
}

void CMemoryDlg::SetChannel(const MemoryChannelFields& channel)
{
    m_loaded = channel;
    // The copy is cut to 9 characters at once, so the edit and m_name below start from the
    // shortened name.
    m_loaded.name = channel.name.left(kNameChars);
    // Lifts a hold left by the channel before; without this, OK would stay blocked for a channel
    // that arrives complete.
    HoldOk(false);
    m_pRxBox->SetFrequency(channel.rxFreqHz);
    // The mode goes before the step because it decides which steps the list holds.
    SetModeCode(List(IDC_MCH_RX_MODE), List(IDC_MCH_RX_STEP), channel.rxMode);
    Select(List(IDC_MCH_RX_STEP), channel.rxStep);
    ShowTransmit(channel.txFreqHz, channel.txMode, channel.txStep);
    // An offset of 600000 selects entry 12. Negative values are caught first, since -30000 / 50000
    // truncates to 0 and would select the entry for no offset.
    Select(List(IDC_MCH_OFFSET), channel.offset >= 0 ? channel.offset / kOffsetStep : -1);
    Select(List(IDC_MCH_SHIFT), channel.shift);
    Select(List(IDC_MCH_REVERSE), channel.reverse);
    // Numbers count from 1 and entries from 0, so tone 1 is entry 0. A number of 0 becomes -1,
    // which selects nothing, and GetChannel gives the 0 back.
    Select(List(IDC_MCH_TONE), channel.toneNo - 1);
    Select(List(IDC_MCH_CTCSS), channel.ctcssNo - 1);
    Select(List(IDC_MCH_DCS), channel.dcsCode);
    // A type outside 1 to 3 checks the OFF button, so unlike the lists it is read back as 0 and
    // not as the loaded value.
    const bool known = channel.toneType >= 1 && channel.toneType <= 3;
    Item<QAbstractButton>(kToneTypeButtons[known ? channel.toneType : 0])->setChecked(true);
    Select(List(IDC_MCH_GROUP), channel.group);
    // m_name takes the new name before the edit does, because setText runs the validator and, if
    // the text changes, OnChangeName before it returns, and both work with m_name. A loaded name
    // of 9 characters thus counts as the kept name and not as typing beyond 7.
    m_name = m_loaded.name;
    m_pName->setText(m_name);
    Item<QAbstractButton>(IDC_MCH_LOCKOUT)->setChecked(channel.lockout != 0);
}

// Changes only the controls and leaves m_loaded to the callers. A frequency of 0 blanks and
// disables the row, yet mode and step are still set in its lists, so GetChannel can return them.
void CMemoryDlg::ShowTransmit(std::int64_t hertz, int modeCode, int step)
{
    SetTxFrequency(hertz);
    SetModeCode(List(IDC_MCH_TX_MODE), List(IDC_MCH_TX_STEP), modeCode);
    Select(List(IDC_MCH_TX_STEP), step);
    EnableTransmit(hertz != 0);
}

// Only the display gets frequency 0; the loaded mode and step are shown again in the disabled
// lists. The hold comes last and must come after SetChannel, which would lift it.
void CMemoryDlg::AwaitTransmit()
{
    ShowTransmit(0, m_loaded.txMode, m_loaded.txStep);
    HoldOk(true);
}

void CMemoryDlg::SetTransmit(std::int64_t txFreqHz, int txMode, int txStep)
{
    // The stored copy is updated too, so that a list which cannot show the new mode or step falls
    // back on these values and not on those loaded earlier. The receive row and the common
    // controls keep what the user has entered meanwhile.
    m_loaded.txFreqHz = txFreqHz;
    m_loaded.txMode = txMode;
    m_loaded.txStep = txStep;
    ShowTransmit(txFreqHz, txMode, txStep);
    HoldOk(false);
}

void CMemoryDlg::OfferModes(std::span<const RadioMode> modes)
{
    // The plain text lists have no entry that cannot be chosen; the short
    // mode lists take entries that carry their own state.
    for (const int id : {IDC_MCH_RX_MODE, IDC_MCH_TX_MODE}) {
        QComboBox* list = List(id);
        // Saved because setModel makes its own selection, and put back at the end even when it is
        // -1 or a mode that is now greyed.
        const int shown = list->currentIndex();
        // Owned by the list. When a later call sets another model, Qt deletes the old one because
        // the list is its parent, so repeated calls do not pile up models.
        auto* entries = new QStandardItemModel(list);
        for (int index = 0; index < list->count(); ++index) {
            // The texts still come from the old model, so the copy has to be complete before
            // setModel replaces it.
            auto* entry = new QStandardItem(list->itemText(index));
            // Modes that are not offered are disabled and not removed, which keeps row numbers
            // equal to indexes in kListedModes. An empty span greys every entry.
            entry->setEnabled(std::ranges::find(modes, kListedModes[index]) != modes.end());
            entries->appendRow(entry);
        }
        list->setModel(entries);
        list->setCurrentIndex(shown);
    }
}

MemoryChannelFields CMemoryDlg::GetChannel() const
{
    // A list without a selection gives back what was loaded for it.
    const auto index = [this](int id, int loaded, int scale = 1, int base = 0) {
        const int at = List(id)->currentIndex();
        // Reverses the step from value to entry: offset entry 12 gives 12 * 50000 + 0 = 600000,
        // and tone entry 0 gives 0 * 1 + 1 = 1. The loaded value is returned as it is, without
        // scale or base.
        return at >= 0 ? at * scale + base : loaded;
    };
    const auto mode = [this](int id, int loaded) {
        const int at = List(id)->currentIndex();
        return at >= 0 ? static_cast<int>(kListedModes[at]) : loaded;
    };
    MemoryChannelFields channel;
    channel.rxFreqHz = m_pRxBox->Frequency();
    channel.rxMode = mode(IDC_MCH_RX_MODE, m_loaded.rxMode);
    channel.rxStep = index(IDC_MCH_RX_STEP, m_loaded.rxStep);
    channel.txFreqHz = m_pTxBox->Frequency();
    channel.txMode = mode(IDC_MCH_TX_MODE, m_loaded.txMode);
    channel.txStep = index(IDC_MCH_TX_STEP, m_loaded.txStep);
    channel.offset = index(IDC_MCH_OFFSET, m_loaded.offset, kOffsetStep);
    channel.shift = index(IDC_MCH_SHIFT, m_loaded.shift);
    channel.reverse = index(IDC_MCH_REVERSE, m_loaded.reverse);
    channel.toneNo = index(IDC_MCH_TONE, m_loaded.toneNo, 1, 1);
    channel.ctcssNo = index(IDC_MCH_CTCSS, m_loaded.ctcssNo, 1, 1);
    channel.dcsCode = index(IDC_MCH_DCS, m_loaded.dcsCode);
    channel.toneType = 0;
    // Looks for a checked button among DCS, CTCSS and TONE and ends at the first one found. OFF is
    // not asked: if none of the three is checked, the type stays 0.
    for (int type = 3; type >= 1 && channel.toneType == 0; --type)
        if (Item<QAbstractButton>(kToneTypeButtons[type])->isChecked())
            channel.toneType = type;
    channel.group = index(IDC_MCH_GROUP, m_loaded.group);
    channel.lockout = Item<QAbstractButton>(IDC_MCH_LOCKOUT)->isChecked() ? 1 : 0;
    // Taken from the kept name, not from the edit; OnOK copies the edit's text there before it
    // reports the close.
    channel.name = m_name;
    return channel;
}

// Runs on every text change, whether typed or set by SetChannel. The limit passed here is 9, the
// longest name that can be loaded, while the validator holds typing to 7.
void CMemoryDlg::OnChangeName()
{
    memory_name::AcceptTyped(*m_pName, m_name, kNameChars, m_pCadrel ? m_pCadrel->GetType() : kMarketUnknown);
}

void CMemoryDlg::OnOK()
{
    // Taken without its transmit half, the channel would be written simplex.
    if (m_transmitAwaited)
        return;
    // Taken from the edit once more, cut to 9 characters, before the main window is told, so
    // GetChannel returns what the user last saw.
    m_name = m_pName->text().left(kNameChars);
    CloseWith(1);
}

void CMemoryDlg::OnCancel()
{
    CloseWith(0);
}

// Deletes no controls itself; that is left to DestroyWindow, so GetChannel can still read the
// channel when the main window handles the notice.
void CMemoryDlg::CloseWith(WPARAM result)
{
    platform::PostToMainWindow(WM_MEMORY_CLOSED, result, 0);
    HideToMainWindow();
}
