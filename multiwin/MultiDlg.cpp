/*
 * A table of list rows drives the window: it lays out the lists, fills those with fixed entries,
 * and turns a picked index into the number sent and a received number back into an index. On
 * opening, the link is made first, then the type flags, the fine step and the mode are gathered,
 * because the power range is worked out from them before the lists are filled. Apart from that
 * polling, values come in through the public Show and Set methods. Band, mode and fine step
 * changes share one path: the range is computed anew and, if it differs, the power list is
 * refilled and its value asked for again.
 */
#include "multiwin/MultiDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/RadioValue.h"
#include "controls/ToneTables.h"
#include "link/AnswerNumber.h"
#include "link/RadioCodes.h"
#include "multiwin/MultiIds.h"
#include "platform/Time.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const platform::SideWindowSpec kSpec = {IDD_MULTI, "MULTI", QSize(566, 303), "Mlt", kMltHelpContext};

using Setter = int (CCadrel::*)(const char*, UINT);

// How a list's entries read.
enum class Entries {
    Number, // " %8d " of the value
    Tone, // the tones with the 1750 Hz burst
    Ctcss,
    Dcs,
    Offset, // hertz with dots between the groups of three
    Power, // the power range's values
    NoiseReduction, // filled by the noise reduction mode
};

// One list: its framed label, the list, the command its pick sends and how
// an entry maps to the value on the wire: value = index x scale + base (the
// power list takes its scale and base from the power range).
struct ListRow {
    int listId;
    int labelId;
    const char* caption;
    QPoint labelAt;
    QRect listRect;
    Setter set; // nullptr: the two processor lists share one write
    // Number of entries the general fill makes; 0 for the power and noise reduction lists, whose
    // entries are built by FillPowerList and SetNoiseReduction.
    int count;
    int scale;
    int base;
    Entries entries;
    // Changes the text alone: entry 0 still sends its computed value, so picking "FBK" in the
    // break-in list writes 0 x 50 + 0 = 0.
    const char* firstEntry; // replaces entry 0's number; nullptr none
    bool needsIdentity19; // enabled only on the radio with identity 19
};

constexpr QSize kLabelSize(129, 49);

// In the order the lists are filled.
const ListRow kLists[] = {
    {IDC_MLT_AL, 24017, "A.NOTCH LEVEL", {147, 12}, {165, 30, 78, 22}, &CCadrel::ConnAL, 5, 1, 0,
        Entries::Number, "      FIX ", true},
    {IDC_MLT_CG, 24037, "CAR LEVEL", {420, 12}, {438, 30, 78, 22}, &CCadrel::ConnCG, 101, 1, 0,
        Entries::Number, nullptr, true},
    {IDC_MLT_CN, 24021, "CTCSS", {147, 114}, {165, 131, 78, 22}, &CCadrel::ConnCN, tones::kCtcssCount, 1, 1,
        Entries::Ctcss, nullptr, false},
    {IDC_MLT_KS, 24033, "KEYING SPEED", {284, 165}, {302, 184, 84, 22}, &CCadrel::ConnKS, 51, 1, 10,
        Entries::Number, nullptr, false},
    {IDC_MLT_MG, 24029, "MIC GAIN", {284, 63}, {302, 81, 83, 22}, &CCadrel::ConnMG, 101, 1, 0,
        Entries::Number, nullptr, false},
    {IDC_MLT_ML, 24035, "TX MONITOR", {284, 217}, {302, 235, 84, 22}, &CCadrel::ConnML, 10, 1, 0,
        Entries::Number, "      OFF ", true},
    {IDC_MLT_NL, 24023, "NB LEVEL", {147, 165}, {165, 184, 78, 22}, &CCadrel::ConnNL, 10, 1, 1,
        Entries::Number, nullptr, true},
    {IDC_MLT_OF, 24027, "OFFSET", {284, 12}, {302, 30, 84, 22}, &CCadrel::ConnOF, 1200, 50000, 0,
        Entries::Offset, nullptr, true},
    {IDC_MLT_PC, 24031, "POWER", {284, 114}, {302, 131, 84, 22}, &CCadrel::ConnPC, 0, 1, 0, Entries::Power,
        nullptr, false},
    {IDC_MLT_PL_IN, 24013, "PROC IN LEVEL", {11, 165}, {29, 184, 78, 22}, nullptr, 101, 1, 0, Entries::Number,
        nullptr, true},
    {IDC_MLT_PL_OUT, 24011, "PROC OUT LEVEL", {11, 114}, {29, 131, 78, 22}, nullptr, 101, 1, 0,
        Entries::Number, nullptr, true},
    {IDC_MLT_QC, 24025, "DCS CODE", {147, 217}, {165, 235, 78, 22}, &CCadrel::ConnQC, tones::kDcsCount, 1, 0,
        Entries::Dcs, nullptr, true},
    {IDC_MLT_SD, 24039, "CW BREAK-IN", {420, 63}, {438, 81, 78, 22}, &CCadrel::ConnSD, 21, 50, 0,
        Entries::Number, "     FBK", false},
    {IDC_MLT_TN, 24019, "TONE", {147, 63}, {165, 81, 78, 22}, &CCadrel::ConnTN, tones::kToneCount, 1, 1,
        Entries::Tone, nullptr, false},
    {IDC_MLT_VD, 24009, "VOX DELAY TIME", {11, 63}, {29, 81, 78, 22}, &CCadrel::ConnVD, 21, 150, 0,
        Entries::Number, nullptr, false},
    {IDC_MLT_VG, 24005, "VOX GAIN", {11, 12}, {29, 30, 78, 22}, &CCadrel::ConnVG, 10, 1, 0, Entries::Number,
        nullptr, false},
    {IDC_MLT_RL, 24015, "N.R. LEVEL", {11, 217}, {29, 235, 78, 22}, &CCadrel::ConnRL, 0, 1, 0,
        Entries::NoiseReduction, nullptr, true},
};

// FillList and OnPick use the result unchecked, as their ids come from kLists itself; ShowValue
// takes ids from its callers and therefore tests for null.
const ListRow* RowOf(int listId)
{
    for (const ListRow& row : kLists)
        if (row.listId == listId)
            return &row;
    return nullptr;
}

constexpr ControlFont kUnitFont = {.height = 14};

const ControlSpec kUnitsAndClose[] = {
    {.id = IDC_MLT_VD_UNIT,
        .kind = ControlKind::Text,
        .caption = "ms",
        .rect = {110, 88, 24, 14},
        .font = kUnitFont},
    {.id = IDC_MLT_RL_UNIT,
        .kind = ControlKind::Text,
        .caption = "ms",
        .rect = {110, 242, 24, 14},
        .font = kUnitFont},
    {.id = IDC_MLT_TN_UNIT,
        .kind = ControlKind::Text,
        .caption = "Hz",
        .rect = {245, 88, 24, 14},
        .font = kUnitFont},
    {.id = IDC_MLT_CN_UNIT,
        .kind = ControlKind::Text,
        .caption = "Hz",
        .rect = {245, 138, 24, 14},
        .font = kUnitFont},
    {.id = IDC_MLT_SD_UNIT,
        .kind = ControlKind::Text,
        .caption = "ms",
        .rect = {518, 88, 24, 14},
        .font = kUnitFont},
    {.id = platform::IDC_CLOSE, .kind = ControlKind::Button, .caption = "&Close", .rect = {438, 242, 86, 25}},
};

// The window's controls: the framed labels first, so that the lists lie above them.
const std::vector<ControlSpec>& Controls()
{
    // Built once and kept, so creating the controls and placing them later work from the same
    // table and its references stay valid.
    static const std::vector<ControlSpec> controls = [] {
        std::vector<ControlSpec> all;
        for (const ListRow& row : kLists)
            all.push_back({.id = row.labelId,
                .kind = ControlKind::Frame,
                .caption = row.caption,
                .rect = QRect(row.labelAt, kLabelSize)});
        for (const ListRow& row : kLists)
            all.push_back({.id = row.listId, .kind = ControlKind::ComboBox, .rect = row.listRect});
        all.insert(all.end(), std::begin(kUnitsAndClose), std::end(kUnitsAndClose));
        return all;
    }();
    return controls;
}

// Gives the one-value commands a common plain function type, so they fit in one table; ConnID and
// ConnPL take other arguments and need lambdas there.
template <Setter F> void Ask(CCadrel& link)
{
    (link.*F)("R", 0);
}

// The queries that read every value, in their order.
void (*const kReadAll[])(CCadrel&) = {Ask<&CCadrel::ConnAL>, Ask<&CCadrel::ConnCG>, Ask<&CCadrel::ConnCN>,
    [](CCadrel& link) { link.ConnID(); }, Ask<&CCadrel::ConnKS>, Ask<&CCadrel::ConnMD>, Ask<&CCadrel::ConnMG>,
    Ask<&CCadrel::ConnML>, Ask<&CCadrel::ConnNL>, Ask<&CCadrel::ConnOF>, Ask<&CCadrel::ConnPC>,
    [](CCadrel& link) { link.ConnPL("R", 0, 0); }, Ask<&CCadrel::ConnQC>, Ask<&CCadrel::ConnNR>,
    Ask<&CCadrel::ConnSD>, Ask<&CCadrel::ConnTN>, Ask<&CCadrel::ConnVD>, Ask<&CCadrel::ConnVG>};

// The power rules compare these classes by size: 0 to 2 lie below 430 MHz's class 3 in tests such
// as c <= 2. A renumbered class would move to another power limit.
constexpr int kBandClassLowBand = 5;
constexpr int kBandClass1200MHz = 4;
constexpr int kBandClass430MHz = 3;
constexpr unsigned kMenuWaitMs = 200;
constexpr platform::PollOptions kStoredAnswer = {.tries = 10};

std::string Number(int value)
{
    char text[24];
    std::snprintf(text, sizeof text, " %8d ", value);
    return text;
}

// 1,000,000 reads "1.000.000", right-aligned in ten characters.
std::string OffsetText(int hertz)
{
    const std::string digits = std::to_string(hertz);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A dot goes in where the digits still to come are a multiple of three: for 50000 that is
        // at index 2, giving "50.000", which is then padded with four blanks.
        if (at > 0 && (digits.size() - at) % 3 == 0)
            text += '.';
        text += digits[at];
    }
    constexpr std::size_t kWidth = 10;
    // The min keeps the unsigned subtraction from wrapping for a text longer than the width. The
    // largest entry, 1199 x 50000, reads "59.950.000" and fills the ten characters exactly.
    return std::string(kWidth - std::min(text.size(), kWidth), ' ') + text;
}

std::string EntryText(const ListRow& row, int index)
{
    if (index == 0 && row.firstEntry)
        return row.firstEntry;
    switch (row.entries) {
    // The tone and code tables are addressed by the index, not by the wire value; with base 1 the
    // first tone is text 0 but is written as 1.
    case Entries::Tone:
        return tones::ToneText(index);
    case Entries::Ctcss:
        return tones::CtcssText(index);
    case Entries::Dcs:
        return tones::DcsText(index);
    case Entries::Offset:
        return OffsetText(index * row.scale + row.base);
    default:
        return Number(index * row.scale + row.base);
    }
}

int BandClassOf(int bandCode, UINT market)
{
    // Must precede the switch, which would put this band code in class 0. On the other markets it
    // does belong to class 0.
    if (market == kMarketLowBand && bandCode == kBandBelow2MHz)
        return kBandClassLowBand;
    switch (bandCode) {
    case kBand50MHz:
        return 1;
    case kBand144MHz:
    case kBandSubLower:
        return 2;
    case kBand430MHz:
    case kBandSubUpper:
        return kBandClass430MHz;
    case kBand1200MHz:
        return kBandClass1200MHz;
    default:
        return 0;
    }
}

// The highest power in watts for band class c, mode m and market t. The order of the tests
// matters: classes 4 and 5 are settled first, since the later tests only split at class 2 and
// would treat them like class 3. The market constants are compared by size, so their numeric order
// is part of the rule.
unsigned MaximumPower(int c, int m, UINT t, bool flagA, bool flagB)
{
    const bool am = m == kModeAm;
    if (c == kBandClass1200MHz)
        return am ? 3 : 10;
    if (c == kBandClassLowBand)
        return 10;
    // MinimumPower also gives 100 here, so below the 1200 MHz class an unknown market gets a list
    // with the single entry 100.
    if (!IsKnownMarket(t))
        return 100;
    if (t != kMarketPercent && am)
        return c <= 2 ? 25 : 13;
    if (t < kMarketTypeFlags)
        return c <= 2 ? 100 : 50;
    if (t == kMarketTypeFlags) {
        // With flag A false and flag B true, classes 0 to 2 reach 100; with both false, class 2
        // drops to 50 while classes 0 and 1 keep 100.
        if (c <= 1)
            return flagA ? 50 : 100;
        if (c == 2)
            return flagA || !flagB ? 50 : 100;
        return 50;
    }
    // AM gets this far only on kMarketPercent, because an earlier test has already answered for AM
    // on the other markets.
    if (am)
        return 5;
    return c == 0 ? 10 : 20;
}

unsigned MinimumPower(int c, UINT t)
{
    if (c == kBandClass1200MHz)
        return 1;
    if (!IsKnownMarket(t))
        return 100;
    if (t <= kMarketLowBand)
        return c == kBandClassLowBand ? 10 : 5;
    if (c == kBandClassLowBand)
        return 100;
    return t == kMarketPercent ? 1 : 5;
}

// The minimum has to be a multiple of the step. FillPowerList starts at minimum / step and OnPick
// at the minimum itself: with 5 and a step of 2 the first entry would read 4 but send 5.
unsigned PowerStep(int c, int m, UINT t, bool fine)
{
    if (t == kMarketLowBand && c == kBandClassLowBand)
        return 10;
    if (fine || c == kBandClass1200MHz || t == kMarketPercent || (m == kModeAm && c == kBandClass430MHz))
        return 1;
    return 5;
}

// The AM power that the list shows as a half watt less than it writes.
std::string PowerText(int c, int m, unsigned watts)
{
    // Only the text differs: 13 reads "12.5" and 3 reads "2.5", while a pick still sends the whole
    // number.
    if (m == kModeAm && ((c == kBandClass1200MHz && watts == 3) || (c == kBandClass430MHz && watts == 13))) {
        char text[24];
        std::snprintf(text, sizeof text, " %6u.5 ", watts - 1);
        return text;
    }
    return Number(static_cast<int>(watts));
}

// Shows the radio's value: a list starts without a selection; an index
// outside it clears the selection. The index is wide enough for any entry
// worked out from a radio value.
void Select(QComboBox* list, std::int64_t index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? static_cast<int>(index) : -1);
    radio_value::Shown(list);
}

} // namespace

CMultiDlg::CMultiDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

// The order counts: the link must exist before the market type is asked for, the controls before
// the lists are filled, and flags, step and mode before the range is computed. The range is stored
// directly, not through ApplyPowerRange, as FillLists fills the power list anyway. The band class
// is kept from the last SetBandCode.
BOOL CMultiDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    BindControls();
    m_pCadrel = std::make_unique<CCadrel>();
    m_bTypeFlagA = m_bTypeFlagB = false;
    ReadTypeFlags();
    ReadFinePowerStep();
    ReadMode();
    m_power = ComputePowerRange();
    FillLists();
    ReadAll();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CMultiDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CMultiDlg::BindControls()
{
    m_controls = MakeControls(Controls(), this);
    for (const ListRow& row : kLists) {
        const int id = row.listId;
        // The activated signal comes from the user's picks and not from setCurrentIndex, so
        // showing an answer does not send it back to the radio.
        QObject::connect(List(id), &QComboBox::activated, this, [this, id](int index) { OnPick(id, index); });
    }
    ConnectCloseButtons();
}

void CMultiDlg::DeleteBindedControls()
{
    DeleteControls(m_controls);
}

void CMultiDlg::ResetOrgItemPos()
{
    PlaceControls(Controls(), m_controls);
    ResetWindowPos();
}

QComboBox* CMultiDlg::List(int listId) const
{
    return Item<QComboBox>(listId);
}

// Only kMarketTypeFlags uses the flags; elsewhere they stay false from OnInitDialog. A flag is
// true when its bit is 0, and both are true when no answer turns up in the ten tries, which leads
// MaximumPower to the lower limit of 50.
void CMultiDlg::ReadTypeFlags()
{
    if (m_pCadrel->GetType() != kMarketTypeFlags)
        return;
    UINT bits[9] = {};
    const bool stored = platform::PollUntil(
        [&] {
            return LastKnownAnswers().RcvDataTY(&bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5],
                       &bits[6], &bits[7], &bits[8])
                == 1;
        },
        kStoredAnswer);
    m_bTypeFlagA = !stored || bits[3] == 0;
    m_bTypeFlagB = !stored || bits[4] == 0;
}

void CMultiDlg::ReadFinePowerStep()
{
    static const BYTE kNoValue[] = "";
    m_pCadrel->ConnEX("R", kMenuMulti, 0, 0, 0, kNoValue);
    platform::Sleep(kMenuWaitMs);
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE value[20] = {};
    // An answer for another menu does not end the polling. If none for this menu arrives, the step
    // setting keeps its former value.
    if (platform::PollUntil(
            [&] { return m_pCadrel->RcvDataEX(&menu, &sub, &p3, &p4, value) == 1 && menu == kMenuMulti; },
            kStoredAnswer))
        m_bFinePowerStep = cadrel::AnswerNumber(reinterpret_cast<const char*>(value)) == 1;
}

void CMultiDlg::ReadMode()
{
    UINT mode = 0;
    // Takes the mode from the answers already stored, without a query of its own; mode 0 stands in
    // when there is none.
    m_nMode = platform::PollUntil([&] { return LastKnownAnswers().RcvDataMD(&mode) == 1; }, kStoredAnswer)
        ? static_cast<int>(mode)
        : 0;
}

void CMultiDlg::FillLists()
{
    for (const ListRow& row : kLists)
        FillList(row.listId);
}

void CMultiDlg::FillList(int listId)
{
    const ListRow& row = *RowOf(listId);
    if (row.entries == Entries::NoiseReduction)
        return;
    if (row.entries == Entries::Power) {
        FillPowerList();
        return;
    }
    QComboBox* list = List(listId);
    list->clear();
    for (int index = 0; index < row.count; ++index)
        list->addItem(QString::fromLatin1(EntryText(row, index)));
    Select(list, -1);
}

void CMultiDlg::FillPowerList()
{
    // Entries run from minimum to maximum inclusive: 5 to 25 with step 5 makes k run from 1 to 5,
    // so five entries. Refilling loses the selection, hence the new power query at the end.
    QComboBox* list = List(IDC_MLT_PC);
    list->clear();
    for (unsigned k = m_power.minimum / m_power.step; k <= m_power.maximum / m_power.step; ++k)
        list->addItem(QString::fromLatin1(PowerText(m_nBandClass, m_nMode, k * m_power.step)));
    Select(list, -1);
    m_pCadrel->ConnPC("R", 0);
}

// The noise reduction level is not among these queries: its entries depend on the mode, so
// SetNoiseReduction asks for it once the list is built.
void CMultiDlg::ReadAll()
{
    for (const auto query : kReadAll)
        query(*m_pCadrel);
}

BOOL CMultiDlg::PreTranslateMessage(QObject* /*target*/, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5)
        ReadAll();
    // FALSE even after F5, so the key press is not reported as consumed.
    return FALSE;
}

void CMultiDlg::OnPick(int listId, int index)
{
    const ListRow& row = *RowOf(listId);
    if (!row.set) {
        OnPickProcessor();
        return;
    }
    const bool power = row.entries == Entries::Power;
    const int scale = power ? static_cast<int>(m_power.step) : row.scale;
    const int base = power ? static_cast<int>(m_power.minimum) : row.base;
    // Keying speed index 5 sends 5 x 1 + 10 = 15; with a power minimum and step of 5, index 2
    // sends 15.
    radio_value::Written(
        List(listId), (m_pCadrel.get()->*row.set)("W", static_cast<UINT>(index * scale + base)));
}

// One write carries both levels. While the other list shows no level the
// pick cannot be written whole: the levels are read instead, and their
// answer fills both lists.
void CMultiDlg::OnPickProcessor()
{
    const int input = List(IDC_MLT_PL_IN)->currentIndex();
    const int output = List(IDC_MLT_PL_OUT)->currentIndex();
    if (input < 0 || output < 0) {
        m_pCadrel->ConnPL("R", 0, 0);
        return;
    }
    // The indexes serve as the levels because both lists have scale 1 and base 0; another scale in
    // kLists would have to be applied here too.
    const int sent = m_pCadrel->ConnPL("W", static_cast<UINT>(input), static_cast<UINT>(output));
    radio_value::Written(List(IDC_MLT_PL_IN), sent);
    radio_value::Written(List(IDC_MLT_PL_OUT), sent);
}

void CMultiDlg::ShowValue(int listId, int value)
{
    const ListRow* row = RowOf(listId);
    QComboBox* list = List(listId);
    if (!row || !list)
        return;
    const bool power = row->entries == Entries::Power;
    const int scale = power ? static_cast<int>(m_power.step) : row->scale;
    const int base = power ? static_cast<int>(m_power.minimum) : row->base;
    // The reverse of OnPick. An offset of 600000 gives 600000 / 50000 = 12; a break-in value of
    // 120 between entries falls to index 2, which reads 100. The wide type keeps the subtraction
    // from overflowing.
    Select(list, std::int64_t{value} / scale - base / scale);
}

void CMultiDlg::ShowProcessorLevels(int input, int output)
{
    ShowValue(IDC_MLT_PL_IN, input);
    ShowValue(IDC_MLT_PL_OUT, output);
}

CMultiDlg::PowerRange CMultiDlg::ComputePowerRange() const
{
    const UINT market = m_pCadrel ? m_pCadrel->GetType() : kMarketUnknown;
    return {.maximum = MaximumPower(m_nBandClass, m_nMode, market, m_bTypeFlagA, m_bTypeFlagB),
        .minimum = MinimumPower(m_nBandClass, market),
        .step = PowerStep(m_nBandClass, m_nMode, market, m_bFinePowerStep)};
}

void CMultiDlg::ApplyPowerRange(const PowerRange& range)
{
    // An equal range leaves the list alone, which keeps its selection and saves a query.
    if (range == m_power)
        return;
    m_power = range;
    FillPowerList();
}

void CMultiDlg::SetMode(int mode)
{
    m_nMode = mode;
    ApplyPowerRange(ComputePowerRange());
}

void CMultiDlg::SetFinePowerStep(const char* value)
{
    // A null value counts as fine step off.
    const bool fine = value && cadrel::AnswerNumber(value) == 1;
    if (fine == m_bFinePowerStep)
        return;
    m_bFinePowerStep = fine;
    ApplyPowerRange(ComputePowerRange());
}

void CMultiDlg::SetBandCode(int bandCode)
{
    const int bandClass = BandClassOf(bandCode, m_pCadrel ? m_pCadrel->GetType() : kMarketUnknown);
    if (bandClass == m_nBandClass)
        return;
    m_nBandClass = bandClass;
    ApplyPowerRange(ComputePowerRange());
}

// Enabling brings no value back; a list cleared earlier stays without a selection until an answer
// or a pick sets one.
void CMultiDlg::SetIdentity(int identity)
{
    const bool full = identity == kIdentityFull;
    for (const ListRow& row : kLists) {
        if (!row.needsIdentity19)
            continue;
        QComboBox* list = List(row.listId);
        list->setEnabled(full);
        // A radio without the setting has no value for it: none may stay
        // from a radio connected before.
        if (!full)
            list->setCurrentIndex(-1);
    }
}

void CMultiDlg::SetNoiseReduction(int mode)
{
    QComboBox* list = List(IDC_MLT_RL);
    auto* unit = Item<QLabel>(IDC_MLT_RL_UNIT);
    // Read before clear(), which drops the selection. The same index can mean another text
    // afterwards: index 3 reads 3 in mode 1 and 8 in mode 2, yet a pick sends 3 in both.
    const int kept = list->currentIndex();
    switch (mode) {
    case 0:
        list->clear();
        list->addItem(" N.R. OFF");
        Select(list, 0);
        unit->setText("");
        break;
    case 1:
    case 2:
        list->clear();
        for (int index = 0; index < 10; ++index)
            list->addItem(mode == 1 && index == 0
                    ? QString("    AUTO")
                    : QString::fromLatin1(Number(mode == 1 ? index : (index + 1) * 2)));
        Select(list, kept);
        unit->setText(mode == 2 ? "ms" : "");
        list->setEnabled(true);
        break;
    default:
        break;
    }
    // Asked for in every mode, as the kept index is only provisional until the level's answer
    // arrives.
    m_pCadrel->ConnRL("R", 0);
}
