/*
 * Holds a radio's setup menu as one fixed table and translates between row numbers, menu items,
 * display texts and the values exchanged with the radio. A row says how its value list is made and
 * how a picked index is written; the lists are built anew on request, because the PF-key list
 * depends on the caller's conditions. Encoding and decoding both go through the same list builder,
 * so an index means the same entry in display, sending and reading as long as the conditions
 * passed are the same. The last functions format the remote ID and check typed text.
 */
#include "features/radio_menu/MenuItemTable.h"

#include "controls/ToneTables.h"
#include "link/RadioCodes.h"

#include <cstdio>

namespace menu_table {
namespace {

using Texts = std::vector<std::string>;

// How a row's value list is made.
enum class ListKind {
    Fixed, // the row's own texts
    Special, // no value list: the row has its own panel
    Volume, // " OFF ", then " %2d " for 1 to 9
    Seconds, // "  %2dsec " for 0 to 60
    Pitch, // "  %4dHz " for 400 to 1000 in steps of 50
    Weight, // "AUTO", then "  %3.1f " for 2.5 to 4.0 in steps of 0.1
    Digit, // "  %d " for 0 to 9
    Contrast, // "  %2d " for 1 to 16
    PfKeys, // the PF-key functions
    Tones, // the CTCSS tones, " %5.1fHz "
};

// How a picked index is written.
enum class Encoding {
    Decimal, // "%d"
    TwoDigits, // "%02d"
    PfKeyCode, // the entry's key code, "%02d"
    FromOne, // the index plus 1, "%02d"
};

// The helpers below fill this by position, so the order of the members matters to them. The text
// points at a string literal and is not owned.
struct Row {
    Item item;
    const char* text;
    ListKind list;
    // Filled only for ListKind::Fixed; MadeList generates the texts of the other kinds.
    Texts values = {};
    // Decimal suits lists whose position is the value itself, such as volume 7 at index 7.
    Encoding encoding = Encoding::Decimal;
    RowKind kind = RowKind::Values;
};

const Texts kOffOn = {" OFF ", " ON "};
// Differs from kOffOn only in the padding of ON, which is part of the displayed text.
const Texts kOffOnWide = {" OFF ", " ON  "};
const Texts kRelay = {" OFF ", " 1 ", " 2 "};
const Texts kEqualizer = {" OFF ", " H BOOST ", " F PASS ", " B BOOST ", " CONVEN ", " USER "};
const Texts kMainSub = {"  MAIN ", "  SUB  "};
const Texts kRate = {"  1200bps ", "  9600bps "};

Row Fixed(Item item, const char* text, Texts values)
{
    return {item, text, ListKind::Fixed, std::move(values)};
}

// For lists computed on request, so no texts are stored here; the empty braces only keep the
// encoding in its place.
Row Made(Item item, const char* text, ListKind list, Encoding encoding = Encoding::Decimal)
{
    return {item, text, list, {}, encoding};
}

// A kind other than Values makes ValueRowOf reject the row, so EncodeValue and DecodeValue return
// nothing for it.
Row Special(Item item, const char* text, RowKind kind)
{
    return {item, text, ListKind::Special, {}, Encoding::Decimal, kind};
}

// One row per menu item, in menu order.
const std::vector<Row>& Rows()
{
    // Built on the first call, copying the shared lists above, so that call must not come before
    // this file's globals are constructed. A position in this table is the row number used
    // everywhere, and ListedRows counts from the front, so rows that depend on conditions must
    // stay at the end. Adding or removing a row also means adjusting kRowCount and, for menus 00
    // to 60, kAlwaysListed.
    static const std::vector<Row> rows = {
        Fixed({0, 0}, "00    : DISPLAY BRIGHTNESS", {" OFF ", "  1 ", "  2 ", "  3 ", "  4 "}),
        Fixed({1, 0}, "01    : KEY ILLUMINATION", kOffOn),
        Fixed({2, 0}, "02    : TUNING CONTROL CHANGE RATE PER REVOLUTION ", {"  500 ", " 1000 "}),
        Fixed({3, 0}, "03    : TUNING CONTROL WITH MULTI/CH CONTROL FREQUENCY STEP SIZE", kOffOn),
        Fixed({4, 0}, "04    : FREQUENCY ROUNDING OFF WHEN USING MULTI/CH CONTROL", kOffOn),
        Fixed({5, 0}, "05    : MULTI/CH CONTROL 9kHz STEP CHANGE IN AM BROADCAST BAND", kOffOn),
        Fixed({6, 1}, "06A : MEMORY-VFO SPLIT OPERATION", kOffOn),
        Fixed({6, 2}, "06B : TEMPORARY FREQUENCY CHANGE AFTER MEMORY RECALL", kOffOn),
        Fixed({7, 0}, "07    : PROGRAM SCAN PARTIALLY SLOWED", kOffOn),
        Fixed({8, 0}, "08    : PROGRAM SLOW-SCAN RANGE",
            {" 100Hz ", " 200Hz ", " 300Hz ", " 400Hz ", " 500Hz "}),
        Fixed({9, 0}, "09    : PROGRAM SCAN HOLD", kOffOn),
        Fixed({10, 0}, "10    : SCAN RESUME METHOD", {" TIME OPERATE ", " CARRIER OPERATE "}),
        Fixed({11, 0}, "11    : VISUAL SCAN RANGE", {"  31CH ", "  61CH ", "  91CH ", " 181CH "}),
        Made({12, 0}, "12    : BEEP VOLUME", ListKind::Volume),
        Made({13, 0}, "13    : SIDETONE VOLUME", ListKind::Volume),
        Made({14, 0}, "14    : MESSAGE PLAYBACK VOLUME", ListKind::Volume),
        Made({15, 0}, "15    : VOICE VOLUME", ListKind::Volume),
        Fixed({16, 0}, "16    : OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", {" 0 ", " 1 ", " 2 "}),
        Fixed({17, 0}, "17    : REVERSED OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", kOffOn),
        Fixed({18, 0}, "18    : RX-DEDICATED ANTENNA", kOffOn),
        Fixed({19, 1}, "19A : FM S-METER SQUELCH", kOffOn),
        Fixed({19, 2}, "19B : FM S-METER SQUELCH HANG TIME", {"  OFF  ", " 125ms ", " 250ms ", " 500ms "}),
        Fixed({20, 0}, "20    : RX EQUALIZER", kEqualizer),
        Fixed({21, 0}, "21    : TX EQUALIZER", kEqualizer),
        Fixed({22, 0}, "22    : TX FILTER BANDWIDTH FOR SSB OR AM",
            {" 2.0kHz ", " 2.2kHz ", " 2.4kHz ", " 2.6kHz ", " 2.8kHz ", " 3.0kHz "}),
        Fixed({23, 0}, "23    : FINE TRANSMIT POWER CHANGE STEP", kOffOn),
        Fixed({24, 0}, "24    : TIME-OUT TIMER",
            {" OFF ", "  3min ", "  5min ", " 10min ", " 20min ", " 30min "}),
        Fixed({25, 0}, "25    : TRANSVERTER FREQUENCY DISPLAY", kOffOn),
        Fixed({26, 0}, "26    : TX HOLD; ANTENNA TUNER", kOffOn),
        Fixed({27, 0}, "27    : ANTENNA TUNER WHILE RECEIVING", kOffOn),
        Fixed({28, 1}, "28A : HF LINEAR AMPLIFIER CONTROL RELAY", kRelay),
        Fixed({28, 2}, "28B : 50MHz LINEAR AMPLIFIER CONTROL RELAY", kRelay),
        Fixed({28, 3}, "28C : 144MHz LINEAR AMPLIFIER CONTROL RELAY", kRelay),
        Fixed({28, 4}, "28D : 430MHz LINEAR AMPLIFIER CONTROL RELAY", kRelay),
        Fixed({28, 5}, "28E : 1.2GHz LINEAR AMPLIFIER CONTROL RELAY", kRelay),
        Fixed({29, 1}, "29A : PLAYBACK REPEAT", kOffOn),
        Made({29, 2}, "29B : PLAYBACK INTERVAL", ListKind::Seconds, Encoding::TwoDigits),
        Fixed({30, 0}, "30    : KEYING PRIORITY OVER PLAYBACK", kOffOn),
        Made({31, 0}, "31    : CW RX PITCH/TX SIDETONE FREQUENCY", ListKind::Pitch, Encoding::TwoDigits),
        Fixed({32, 0}, "32    : CW RISE TIME", {"  1ms ", "  2ms ", "  4ms ", "  6ms "}),
        Made({33, 0}, "33    : CW WEIGHTING", ListKind::Weight, Encoding::TwoDigits),
        Fixed({34, 0}, "34    : REVERSED CW WEIGHTING", kOffOn),
        Fixed({35, 0}, "35    : BUG KEY FUNCTION", kOffOn),
        Fixed({36, 0}, "36    : AUTO CW TX WHEN KEYING IN SSB", kOffOn),
        Fixed({37, 0}, "37    : FREQUENCY CORRECTION FOR SSB-TO-CW CHANGE", kOffOn),
        Fixed({38, 0}, "38    : FSK SHIFT", {"  170Hz ", "  200Hz ", "  425Hz ", "  850Hz "}),
        Fixed({39, 0}, "39    : FSK KEY-DOWN POLARITY", {"  NORMAL  ", "  INVERSE "}),
        Fixed({40, 0}, "40    : FSK TONE FREQUENCY", {"  1275Hz ", "  2125Hz "}),
        Fixed({41, 0}, "41    : FM MIC GAIN", {"  LOW  ", "  MID  ", "  HIGH "}),
        Fixed({42, 0}, "42    : FM TONE TYPE", {"  BURST ", "  CONT  "}),
        Fixed({43, 0}, "43    : AUTO REPEATER OFFSET", kOffOn),
        Fixed({44, 0}, "44    : TX HOLD; 1750Hz TONE", kOffOn),
        Special(kDtmfMemoryItem, "45A : DTMF NUMBER MEMORY STORE", RowKind::DtmfMemory),
        Fixed({45, 2}, "45B : TX SPEED FOR STORED DTMF NUMBER", {"  SLOW ", "  FAST "}),
        Fixed({45, 3}, "45C : PAUSE DURATION FOR STORED DTMF NUMBER",
            {"   100ms ", "   250ms ", "   500ms ", "   750ms ", "  1000ms ", "  1500ms ", "  2000ms "}),
        Fixed({45, 4}, "45D : MIC CONTROL", kOffOn),
        Fixed({46, 0}, "46    : MAIN/ SUB BAND; BUILT-IN TNC ", kMainSub),
        Fixed({47, 0}, "47    : DATA TRANSFER RATE; BUILT-IN TNC", kRate),
        Fixed({48, 0}, "48    : DCD SENSE", {"  TNC BAND ", "  MAIN&SUB "}),
        Fixed({49, 1}, "49A : PACKETCLUSTER TUNE", {"  AUTO   ", "  MANUAL "}),
        Fixed({49, 2}, "49B : PACKETCLUSTER RX CONFIRMATION TONE", {"  OFF   ", "  MORSE ", "  VOICE "}),
        Fixed({50, 1}, "50A : PACKET FILTER BANDWIDTH", kOffOnWide),
        Made({50, 2}, "50B : AF INPUT LEVEL FOR PACKET", ListKind::Digit),
        Made({50, 3}, "50C : MAIN BAND AF OUTPUT LEVEL FOR PACKET", ListKind::Digit),
        Made({50, 4}, "50D : SUB BAND AF OUTPUT LEVEL FOR PACKET", ListKind::Digit),
        Fixed({50, 5}, "50E : MAIN/ SUB BAND; EXTERNAL TNC", kMainSub),
        Fixed({50, 6}, "50F : DATA TRANSFER RATE; EXTERNAL TNC", kRate),
        Made({51, 1}, "51A : FRONT PANEL PF KEY PROGRAM", ListKind::PfKeys, Encoding::PfKeyCode),
        Made({51, 2}, "51B : MIC PF1 KEY PROGRAM", ListKind::PfKeys, Encoding::PfKeyCode),
        Made({51, 3}, "51C : MIC PF2 KEY PROGRAM", ListKind::PfKeys, Encoding::PfKeyCode),
        Made({51, 4}, "51D : MIC PF3 KEY PROGRAM", ListKind::PfKeys, Encoding::PfKeyCode),
        Made({51, 5}, "51E : MIC PF4 KEY PROGRAM", ListKind::PfKeys, Encoding::PfKeyCode),
        Fixed({52, 0}, "52    : SETTINGS COPY TO ANOTHER TRANSCEIVER", kOffOnWide),
        Fixed({53, 0}, "53    : SETTINGS COPY TO VFO", kOffOnWide),
        Fixed({54, 0}, "54    : TX INHIBIT", kOffOnWide),
        Fixed(kPacketOperationItem, "55    : PACKET OPERATION", kOffOnWide),
        Fixed({56, 0}, "56    : COM CONNECTOR PARAMETERS",
            {"   4800bps ", "   9600bps ", "  19200bps ", "  38400bps ", "  57600bps "}),
        Fixed({57, 0}, "57    : AUTO POWER OFF", {" OFF ", "  60min ", " 120min ", " 180min "}),
        Fixed(
            {58, 0}, "58    : DETACHABLE-PANEL DISPLAY FONT IN EASY OPERATION MODE", {" FONT1 ", " FONT2  "}),
        Made({59, 0}, "59    : PANEL DISPLAY CONTRAST", ListKind::Contrast, Encoding::TwoDigits),
        Fixed({60, 0}, "60    : DETACHABLE-PANEL DISPLAY REVERSAL", {"  NEGATIVE ", "  POSITIVE "}),
        Fixed(kRepeaterModeItem, "61A : REPEATER MODE SELECT", {"  OFF ", "  LOCKED ", "  CROSS "}),
        Fixed({61, 2}, "61B : TX HOLD; REPEATER", kOffOn),
        Special(kRemoteIdItem, "61C : REMOTE CONTROL ID CODE", RowKind::RemoteId),
        Fixed({61, 4}, "61D : REMOTE CONTROL ACKNOWLEDGE", kOffOn),
        Fixed(kRemoteControlItem, "61E : REMOTE CONTROL", kOffOn),
        Special({62, 1}, "62A : COMMANDER CALLSIGN", RowKind::Callsign),
        Special({62, 2}, "62B : TRANSPORTER CALLSIGN", RowKind::Callsign),
        Made({62, 3}, "62C : NIMBA COMMAND TONE FREQUENCY", ListKind::Tones, Encoding::FromOne),
        Fixed({62, 4}, "62D : NIMBA COMMAND COMMUNICATION SPEED", {" 1200bps ", " 9600bps "}),
        Fixed(kTransceiverDefineItem, "62E : TRANSCEIVER DEFINE",
            {" OFF ", " CLIENT ", " COMMAND ", " T-PORTER "}),
    };
    return rows;
}

// Rows listed always, and the rows of menus 61 and 62 that need more.
constexpr int kAlwaysListed = 81; // 00 to 60
// Together with the 81 rows before them these end at row 82, just ahead of 61C.
constexpr int kRepeaterRows = 2; // 61A, 61B: bit 7 clear
// Null for a row outside the table. The bound is kRowCount and not the vector's size, so the two
// must agree.
const Row* RowAt(int row)
{
    return row >= 0 && row < kRowCount ? &Rows()[static_cast<std::size_t>(row)] : nullptr;
}

// The format must take exactly one int. Results longer than 31 characters would be cut, which the
// short formats used here do not reach.
std::string Printed(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Includes both ends when the step lands on the last value: 400 to 1000 by 50 gives 13 texts, with
// 600 at index 4.
Texts Range(const char* format, int first, int last, int step = 1)
{
    Texts texts;
    for (int value = first; value <= last; value += step)
        texts.push_back(Printed(format, value));
    return texts;
}

// The PF-key entries: the menus that exist under the conditions, the key
// functions, then "  OFF ". The code of each is what EX carries.
constexpr int kLastPlainMenu = 60;
// Menus 61 and 62 are kept apart from the loop over plain menus because each has its own
// condition.
constexpr int kRepeaterMenu = 61;
constexpr int kNimbaMenu = 62;
// Stands outside the run of codes, so the code of OFF never equals its index in the list.
constexpr int kNoFunctionCode = 99;
struct PfFunction {
    int code;
    const char* text;
};
// The codes go on from the menu numbers: menus use 0 to 62, the functions 63 to 90. They stay the
// same when menus are left out; only the indexes move.
constexpr PfFunction kPfFunctions[] = {{63, "  VOICE1 "}, {64, "  VOICE2 "}, {65, "  RX MONI "},
    {66, "  DSP MONI "}, {67, "  Q.MR "}, {68, "  Q M.IN "}, {69, "  SPLIT "}, {70, "  TF-SET "},
    {71, "  A/B "}, {72, "  VFO/M "}, {73, "  A=B "}, {74, "  SCAN "}, {75, "  M>VFO "}, {76, "  M.IN "},
    {77, "  CW TUNE "}, {78, "  CH1 "}, {79, "  CH2 "}, {80, "  CH3 "}, {81, "  FINE "}, {82, "  CLR "},
    {83, "  CALL "}, {84, "  CTRL "}, {85, "  1MHz "}, {86, "  ANT 1/2 "}, {87, "  NB "}, {88, "  N.R. "},
    {89, "  B.C. "}, {90, "  A.N. "}, {kNoFunctionCode, "  OFF "}};

// Owns its text, so MadeList can move the string out of a temporary list.
struct PfEntry {
    int code;
    std::string text;
};

// Index and code agree only up to the first menu left out. With both menus present VOICE1 is at
// index 63; without menu 62 it is at 62, and without either at 61, but its code is 63 in all three
// cases. That is why PF keys need their own encoding.
std::vector<PfEntry> PfEntries(const Conditions& conditions)
{
    std::vector<PfEntry> entries;
    for (int menu = 0; menu <= kLastPlainMenu; ++menu)
        entries.push_back({menu, Printed("  MENU : %02d ", menu)});
    if (!conditions.typeBit7)
        entries.push_back({kRepeaterMenu, "  MENU : 61 "});
    // Menu 62 needs both conditions, so it is never offered without menu 61.
    if (!conditions.typeBit7 && !LacksNimbaMenus(conditions.market))
        entries.push_back({kNimbaMenu, "  MENU : 62 "});
    for (const PfFunction& function : kPfFunctions)
        entries.push_back({function.code, function.text});
    return entries;
}

// Works on whole tenths, so the decimal point is a full stop in any C locale and nothing is
// rounded. A tone of 885 becomes "  88" and ".5Hz ", joined as "  88.5Hz ".
Texts ToneTexts()
{
    Texts texts;
    for (int tenths : tones::kCtcssTenths)
        texts.push_back(Printed(" %3d", tenths / 10) + Printed(".%dHz ", tenths % 10));
    return texts;
}

// AUTO takes index 0, so a weight sits at its tenths minus 24: 3.0 is at index 6 and is written
// "06". Counting in whole tenths makes sure that 4.0 is reached.
Texts WeightTexts()
{
    Texts texts = {"AUTO"};
    constexpr int kFirstTenths = 25, kLastTenths = 40;
    for (int tenths = kFirstTenths; tenths <= kLastTenths; ++tenths)
        texts.push_back(Printed("  %d", tenths / 10) + Printed(".%d ", tenths % 10));
    return texts;
}

// The one source of list contents and lengths: ValueList shows the result, while EncodeValue and
// DecodeValue use its size as the limit for an index. Only the PfKeys case looks at the
// conditions.
Texts MadeList(const Row& row, const Conditions& conditions)
{
    switch (row.list) {
    case ListKind::Fixed:
        return row.values;
    case ListKind::Special:
        return {};
    case ListKind::Volume: {
        // OFF at index 0 puts each volume from 1 to 9 at the index of the same number.
        Texts texts = {" OFF "};
        for (std::string& text : Range(" %2d ", 1, 9))
            texts.push_back(std::move(text));
        return texts;
    }
    case ListKind::Seconds:
        return Range("  %2dsec ", 0, 60);
    case ListKind::Pitch:
        return Range("  %4dHz ", 400, 1000, 50);
    case ListKind::Weight:
        return WeightTexts();
    case ListKind::Digit:
        return Range("  %d ", 0, 9);
    case ListKind::Contrast:
        // Starts at 1, so the index written is one less than the contrast shown: 16 is at index
        // 15.
        return Range("  %2d ", 1, 16);
    case ListKind::PfKeys: {
        Texts texts;
        for (PfEntry& entry : PfEntries(conditions))
            texts.push_back(std::move(entry.text));
        return texts;
    }
    case ListKind::Tones:
        return ToneTexts();
    }
    // Every enumerator returns above; this covers a value outside them.
    return {};
}

// The row that holds the item's value list, when the item has one.
const Row* ValueRowOf(Item item)
{
    const Row* row = RowAt(ItemToRow(item.menu, item.sub));
    return row && row->item == item && row->kind == RowKind::Values ? row : nullptr;
}

// A decimal number at the start of the text, after blanks.
std::optional<int> LeadingNumber(const std::string& text)
{
    std::size_t at = text.find_first_not_of(' ');
    // Blank or empty text and a minus sign end here, so a result is never negative.
    if (at == std::string::npos || text[at] < '0' || text[at] > '9')
        return std::nullopt;
    // Reading stops once the value reaches this, which leaves it below ten million and keeps the
    // int from overflowing on a long run of digits. Text after the number is ignored.
    constexpr int kLargest = 1000000;
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < kLargest; ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

} // namespace

// The result is a count of rows from the front of the table: 81 with bit 7 set, whatever the
// market, 83 where the market lacks the Nimba menus, otherwise the whole table. The second case
// drops 61C to 61E along with menu 62.
int ListedRows(const Conditions& conditions)
{
    if (conditions.typeBit7)
        return kAlwaysListed;
    if (LacksNimbaMenus(conditions.market))
        return kAlwaysListed + kRepeaterRows;
    return kRowCount;
}

// A row outside the table gives a default Item, so a caller that must tell the difference has to
// check the range first.
Item RowToItem(int row)
{
    const Row* found = RowAt(row);
    return found ? found->item : Item{};
}

// An unlettered menu matches whatever the sub number, while a lettered one needs the exact sub:
// menu 28 with sub 3 finds 28C, and menu 28 with sub 0 finds nothing.
int ItemToRow(UINT menu, UINT sub)
{
    const std::vector<Row>& rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Item item = rows[row].item;
        const bool lettered = item.sub != 0;
        if (item.menu == menu && (!lettered || item.sub == sub))
            return static_cast<int>(row);
    }
    // Also the row of menu 00, so the result alone does not show that the item was found.
    return 0;
}

std::string RowText(int row)
{
    const Row* found = RowAt(row);
    return found ? found->text : std::string();
}

// A row outside the table counts as an ordinary value row; ValueList then gives an empty list for
// it.
RowKind KindOf(int row)
{
    const Row* found = RowAt(row);
    return found ? found->kind : RowKind::Values;
}

// Empty for a row with its own panel as well as for a row outside the table.
std::vector<std::string> ValueList(int row, const Conditions& conditions)
{
    const Row* found = RowAt(row);
    return found ? MadeList(*found, conditions) : Texts();
}

// The conditions must be those the list was shown with. Index 61 of a PF-key list is menu 61 with
// bit 7 clear but VOICE1, code 63, with it set.
std::optional<std::string> EncodeValue(Item item, int index, const Conditions& conditions)
{
    const Row* row = ValueRowOf(item);
    // This range check is also what keeps the PF-key lookup below inside its vector.
    if (!row || index < 0 || index >= static_cast<int>(MadeList(*row, conditions).size()))
        return std::nullopt;
    // ON for packet operation is listed, and DecodeValue accepts it, but it has no value to send;
    // the caller gets nothing back.
    if (item == kPacketOperationItem && index == 1)
        return std::nullopt;
    switch (row->encoding) {
    case Encoding::Decimal:
        return Printed("%d", index);
    case Encoding::TwoDigits:
        return Printed("%02d", index);
    case Encoding::PfKeyCode:
        return Printed("%02d", PfEntries(conditions)[static_cast<std::size_t>(index)].code);
    case Encoding::FromOne:
        return Printed("%02d", index + 1);
    }
    return std::nullopt;
}

// The reverse of EncodeValue, except that packet operation's ON is accepted here. Only the leading
// number counts, so "4" and "04" both give index 4 for the CW pitch, 600Hz.
std::optional<int> DecodeValue(Item item, const std::string& text, const Conditions& conditions)
{
    const Row* row = ValueRowOf(item);
    const std::optional<int> number = LeadingNumber(text);
    if (!row || !number)
        return std::nullopt;
    int index = *number;
    if (row->encoding == Encoding::PfKeyCode) {
        const std::vector<PfEntry> entries = PfEntries(conditions);
        // Stays -1 when no entry has the code, as for code 61 with bit 7 set, and the range check
        // below then refuses it.
        index = -1;
        for (std::size_t at = 0; at < entries.size(); ++at)
            index = entries[at].code == *number ? static_cast<int>(at) : index;
    } else if (row->encoding == Encoding::FromOne) {
        // Tones are numbered from 1: "01" is index 0, and "00" becomes -1 and is refused below.
        index = *number - 1;
    }
    if (index < 0 || index >= static_cast<int>(MadeList(*row, conditions).size()))
        return std::nullopt;
    return index;
}

// The padded form for display; RemoteIdValue gives the same three digits without blanks.
// RemoteIdIndex reads either, so "  007 " and "007" both give 7.
std::string RemoteIdText(int id)
{
    return Printed("  %03d ", id);
}

std::string RemoteIdValue(int id)
{
    return Printed("%03d", id);
}

std::optional<int> RemoteIdIndex(const std::string& text)
{
    const std::optional<int> id = LeadingNumber(text);
    // The number can't be negative, so only the upper limit is tested; kRemoteIdCount itself is
    // already too large.
    return id && *id < kRemoteIdCount ? id : std::nullopt;
}

// Judges characters only: empty text passes and the length is not checked. A semicolon is refused
// in every market, as are control characters and 0x7F to 0x9F. A letter such as U+00E9 passes only
// where the market allows eight-bit text.
bool NameCharsAllowed(const std::u32string& text, UINT market)
{
    const bool wide = AllowsEightBitText(market);
    for (const char32_t c : text) {
        const bool plain = c >= 0x20 && c <= 0x7E && c != ';';
        const bool latin = wide && c >= 0xA0 && c <= 0xFF;
        if (!plain && !latin)
            return false;
    }
    return true;
}

// Accepts A to F in either case without converting them, and blanks too. Empty text passes, and
// the length is left to the caller.
bool DtmfCharsAllowed(const std::u32string& text)
{
    static const std::u32string kAllowed = U"0123456789ABCDEFabcdef*# ";
    for (const char32_t c : text)
        if (kAllowed.find(c) == std::u32string::npos)
            return false;
    return true;
}

} // namespace menu_table
