// The radio menu's item table: rows and items, value lists, and the value
// texts written and read back.
#include "features/radio_menu/MenuItemTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace menu_table;

// The three sets of conditions the tests share, as type bit 7 and market type. kAll lists all 91
// rows, kBit7 stops before menu 61 (81 rows), and kShortMarket stops after 61B (83 rows).
const Conditions kAll = {false, 0};
const Conditions kBit7 = {true, 0};
const Conditions kShortMarket = {false, 10};

// Every row's text and value list as the radio's menu has them, written out
// here rather than taken from the table under test. Rows whose lists follow
// a pattern have an empty list here and get it from Patterned(); the four
// special rows have none.
struct ExpectedRow {
    // Compared character by character, so the padding before the colon and a trailing space, as in
    // rows 2 and 56, are part of the expectation.
    const char* text;
    std::vector<std::string> values;
};

// Element n is row n. Rows are not menu numbers: 06 takes two rows, so menu 07 is already row 8,
// and each further lettered item moves the rest on. A row added in the middle therefore also
// shifts the row numbers in Patterned() and in the tests below.
const ExpectedRow kExpectedRows[kRowCount] = {
    {"00    : DISPLAY BRIGHTNESS", {" OFF ", "  1 ", "  2 ", "  3 ", "  4 "}},
    {"01    : KEY ILLUMINATION", {" OFF ", " ON "}},
    {"02    : TUNING CONTROL CHANGE RATE PER REVOLUTION ", {"  500 ", " 1000 "}},
    {"03    : TUNING CONTROL WITH MULTI/CH CONTROL FREQUENCY STEP SIZE", {" OFF ", " ON "}},
    {"04    : FREQUENCY ROUNDING OFF WHEN USING MULTI/CH CONTROL", {" OFF ", " ON "}},
    {"05    : MULTI/CH CONTROL 9kHz STEP CHANGE IN AM BROADCAST BAND", {" OFF ", " ON "}},
    {"06A : MEMORY-VFO SPLIT OPERATION", {" OFF ", " ON "}},
    {"06B : TEMPORARY FREQUENCY CHANGE AFTER MEMORY RECALL", {" OFF ", " ON "}},
    {"07    : PROGRAM SCAN PARTIALLY SLOWED", {" OFF ", " ON "}},
    {"08    : PROGRAM SLOW-SCAN RANGE", {" 100Hz ", " 200Hz ", " 300Hz ", " 400Hz ", " 500Hz "}},
    {"09    : PROGRAM SCAN HOLD", {" OFF ", " ON "}},
    {"10    : SCAN RESUME METHOD", {" TIME OPERATE ", " CARRIER OPERATE "}},
    {"11    : VISUAL SCAN RANGE", {"  31CH ", "  61CH ", "  91CH ", " 181CH "}},
    {"12    : BEEP VOLUME", {}}, // " OFF ", " %2d " for 1..9
    {"13    : SIDETONE VOLUME", {}}, // " OFF ", " %2d " for 1..9
    {"14    : MESSAGE PLAYBACK VOLUME", {}}, // " OFF ", " %2d " for 1..9
    {"15    : VOICE VOLUME", {}}, // " OFF ", " %2d " for 1..9
    {"16    : OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", {" 0 ", " 1 ", " 2 "}},
    {"17    : REVERSED OUTPUT CONFIGURATION FOR SP2 OR HEADPHONES", {" OFF ", " ON "}},
    {"18    : RX-DEDICATED ANTENNA", {" OFF ", " ON "}},
    {"19A : FM S-METER SQUELCH", {" OFF ", " ON "}},
    {"19B : FM S-METER SQUELCH HANG TIME", {"  OFF  ", " 125ms ", " 250ms ", " 500ms "}},
    {"20    : RX EQUALIZER", {" OFF ", " H BOOST ", " F PASS ", " B BOOST ", " CONVEN ", " USER "}},
    {"21    : TX EQUALIZER", {" OFF ", " H BOOST ", " F PASS ", " B BOOST ", " CONVEN ", " USER "}},
    {"22    : TX FILTER BANDWIDTH FOR SSB OR AM",
        {" 2.0kHz ", " 2.2kHz ", " 2.4kHz ", " 2.6kHz ", " 2.8kHz ", " 3.0kHz "}},
    {"23    : FINE TRANSMIT POWER CHANGE STEP", {" OFF ", " ON "}},
    {"24    : TIME-OUT TIMER", {" OFF ", "  3min ", "  5min ", " 10min ", " 20min ", " 30min "}},
    {"25    : TRANSVERTER FREQUENCY DISPLAY", {" OFF ", " ON "}},
    {"26    : TX HOLD; ANTENNA TUNER", {" OFF ", " ON "}},
    {"27    : ANTENNA TUNER WHILE RECEIVING", {" OFF ", " ON "}},
    {"28A : HF LINEAR AMPLIFIER CONTROL RELAY", {" OFF ", " 1 ", " 2 "}},
    {"28B : 50MHz LINEAR AMPLIFIER CONTROL RELAY", {" OFF ", " 1 ", " 2 "}},
    {"28C : 144MHz LINEAR AMPLIFIER CONTROL RELAY", {" OFF ", " 1 ", " 2 "}},
    {"28D : 430MHz LINEAR AMPLIFIER CONTROL RELAY", {" OFF ", " 1 ", " 2 "}},
    {"28E : 1.2GHz LINEAR AMPLIFIER CONTROL RELAY", {" OFF ", " 1 ", " 2 "}},
    {"29A : PLAYBACK REPEAT", {" OFF ", " ON "}},
    {"29B : PLAYBACK INTERVAL", {}}, // "  %2dsec " for 0..60
    {"30    : KEYING PRIORITY OVER PLAYBACK", {" OFF ", " ON "}},
    {"31    : CW RX PITCH/TX SIDETONE FREQUENCY", {}}, // "  %4dHz " for 400..1000 step 50
    {"32    : CW RISE TIME", {"  1ms ", "  2ms ", "  4ms ", "  6ms "}},
    {"33    : CW WEIGHTING", {}}, // "AUTO", "  %3.1f " for 2.5..4.0 step 0.1
    {"34    : REVERSED CW WEIGHTING", {" OFF ", " ON "}},
    {"35    : BUG KEY FUNCTION", {" OFF ", " ON "}},
    {"36    : AUTO CW TX WHEN KEYING IN SSB", {" OFF ", " ON "}},
    {"37    : FREQUENCY CORRECTION FOR SSB-TO-CW CHANGE", {" OFF ", " ON "}},
    {"38    : FSK SHIFT", {"  170Hz ", "  200Hz ", "  425Hz ", "  850Hz "}},
    {"39    : FSK KEY-DOWN POLARITY", {"  NORMAL  ", "  INVERSE "}},
    {"40    : FSK TONE FREQUENCY", {"  1275Hz ", "  2125Hz "}},
    {"41    : FM MIC GAIN", {"  LOW  ", "  MID  ", "  HIGH "}},
    {"42    : FM TONE TYPE", {"  BURST ", "  CONT  "}},
    {"43    : AUTO REPEATER OFFSET", {" OFF ", " ON "}},
    {"44    : TX HOLD; 1750Hz TONE", {" OFF ", " ON "}},
    {"45A : DTMF NUMBER MEMORY STORE", {}}, // none: DTMF memory controls
    {"45B : TX SPEED FOR STORED DTMF NUMBER", {"  SLOW ", "  FAST "}},
    {"45C : PAUSE DURATION FOR STORED DTMF NUMBER",
        {"   100ms ", "   250ms ", "   500ms ", "   750ms ", "  1000ms ", "  1500ms ", "  2000ms "}},
    {"45D : MIC CONTROL", {" OFF ", " ON "}},
    {"46    : MAIN/ SUB BAND; BUILT-IN TNC ", {"  MAIN ", "  SUB  "}},
    {"47    : DATA TRANSFER RATE; BUILT-IN TNC", {"  1200bps ", "  9600bps "}},
    {"48    : DCD SENSE", {"  TNC BAND ", "  MAIN&SUB "}},
    {"49A : PACKETCLUSTER TUNE", {"  AUTO   ", "  MANUAL "}},
    {"49B : PACKETCLUSTER RX CONFIRMATION TONE", {"  OFF   ", "  MORSE ", "  VOICE "}},
    {"50A : PACKET FILTER BANDWIDTH", {" OFF ", " ON  "}},
    {"50B : AF INPUT LEVEL FOR PACKET", {}}, // "  %d " for 0..9
    {"50C : MAIN BAND AF OUTPUT LEVEL FOR PACKET", {}}, // "  %d " for 0..9
    {"50D : SUB BAND AF OUTPUT LEVEL FOR PACKET", {}}, // "  %d " for 0..9
    {"50E : MAIN/ SUB BAND; EXTERNAL TNC", {"  MAIN ", "  SUB  "}},
    {"50F : DATA TRANSFER RATE; EXTERNAL TNC", {"  1200bps ", "  9600bps "}},
    {"51A : FRONT PANEL PF KEY PROGRAM", {}}, // the PF-key list
    {"51B : MIC PF1 KEY PROGRAM", {}}, // the PF-key list
    {"51C : MIC PF2 KEY PROGRAM", {}}, // the PF-key list
    {"51D : MIC PF3 KEY PROGRAM", {}}, // the PF-key list
    {"51E : MIC PF4 KEY PROGRAM", {}}, // the PF-key list
    {"52    : SETTINGS COPY TO ANOTHER TRANSCEIVER", {" OFF ", " ON  "}},
    {"53    : SETTINGS COPY TO VFO", {" OFF ", " ON  "}},
    {"54    : TX INHIBIT", {" OFF ", " ON  "}},
    {"55    : PACKET OPERATION", {" OFF ", " ON  "}},
    {"56    : COM CONNECTOR PARAMETERS",
        {"   4800bps ", "   9600bps ", "  19200bps ", "  38400bps ", "  57600bps "}},
    {"57    : AUTO POWER OFF", {" OFF ", "  60min ", " 120min ", " 180min "}},
    {"58    : DETACHABLE-PANEL DISPLAY FONT IN EASY OPERATION MODE", {" FONT1 ", " FONT2  "}},
    {"59    : PANEL DISPLAY CONTRAST", {}}, // "  %2d " for 1..16
    {"60    : DETACHABLE-PANEL DISPLAY REVERSAL", {"  NEGATIVE ", "  POSITIVE "}},
    {"61A : REPEATER MODE SELECT", {"  OFF ", "  LOCKED ", "  CROSS "}},
    {"61B : TX HOLD; REPEATER", {" OFF ", " ON "}},
    {"61C : REMOTE CONTROL ID CODE", {}}, // none: remote-control ID list
    {"61D : REMOTE CONTROL ACKNOWLEDGE", {" OFF ", " ON "}},
    {"61E : REMOTE CONTROL", {" OFF ", " ON "}},
    {"62A : COMMANDER CALLSIGN", {}}, // none: callsign controls
    {"62B : TRANSPORTER CALLSIGN", {}}, // none: callsign controls
    {"62C : NIMBA COMMAND TONE FREQUENCY", {}}, // the 38 CTCSS tones
    {"62D : NIMBA COMMAND COMMUNICATION SPEED", {" 1200bps ", " 9600bps "}},
    {"62E : TRANSCEIVER DEFINE", {" OFF ", " CLIENT ", " COMMAND ", " T-PORTER "}},
};

// Entries formatted from whole numbers first to last.
std::vector<std::string> Numbered(const char* format, int first, int last, int step = 1)
{
    // The format must hold exactly one int conversion. The last number is included when the step
    // lands on it: 400 to 1000 by 50 gives 13 entries.
    std::vector<std::string> list;
    for (int n = first; n <= last; n += step) {
        char text[32];
        std::snprintf(text, sizeof text, format, n);
        list.push_back(text);
    }
    return list;
}

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    // The head was passed by value, so it can be extended here without changing the caller's list.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The lists of the patterned rows, with every PF-key entry present.
std::vector<std::string> Patterned(int row)
{
    static const double kTones[] = {67.0, 71.9, 74.4, 77.0, 79.7, 82.5, 85.4, 88.5, 91.5, 94.8, 97.4, 100.0,
        103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8, 136.5, 141.3, 146.2, 151.4, 156.7, 162.2,
        167.9, 173.8, 179.9, 186.2, 192.8, 203.5, 210.7, 218.1, 225.7, 233.6, 241.8, 250.3};
    static const std::vector<std::string> kPfFunctions = {"  VOICE1 ", "  VOICE2 ", "  RX MONI ",
        "  DSP MONI ", "  Q.MR ", "  Q M.IN ", "  SPLIT ", "  TF-SET ", "  A/B ", "  VFO/M ", "  A=B ",
        "  SCAN ", "  M>VFO ", "  M.IN ", "  CW TUNE ", "  CH1 ", "  CH2 ", "  CH3 ", "  FINE ", "  CLR ",
        "  CALL ", "  CTRL ", "  1MHz ", "  ANT 1/2 ", "  NB ", "  N.R. ", "  B.C. ", "  A.N. ", "  OFF "};
    // Rows 13 to 16 are menus 12 to 15. OFF comes first, so the index equals the volume: index 9
    // is "  9 ".
    if (row >= 13 && row <= 16)
        return Joined({" OFF "}, Numbered(" %2d ", 1, 9));
    // Row 36 is 29B. Zero is a value of its own here, which makes 61 entries for 0 to 60 seconds.
    if (row == 36)
        return Numbered("  %2dsec ", 0, 60);
    if (row == 38)
        return Numbered("  %4dHz ", 400, 1000, 50);
    // Row 40 is menu 33. AUTO takes index 0 and the weights 2.5 to 4.0 follow, 1 + 16 = 17
    // entries.
    if (row == 40) {
        std::vector<std::string> weights = {"AUTO"};
        // Counting whole tenths keeps the loop exact; adding 0.1 to a double would gather rounding
        // errors and could miss the last weight. 25 prints as "  2.5 " and 40 as "  4.0 ".
        for (int tenths = 25; tenths <= 40; ++tenths) {
            char text[16];
            std::snprintf(text, sizeof text, "  %d.%d ", tenths / 10, tenths % 10);
            weights.push_back(text);
        }
        return weights;
    }
    if (row >= 62 && row <= 64)
        return Numbered("  %d ", 0, 9);
    // Rows 67 to 71 are 51A to 51E. The 63 menus 00 to 62 come first, so a menu's index is its
    // number; VOICE1 follows at 63 and OFF, the last of the 29 functions, at 91.
    if (row >= 67 && row <= 71)
        return Joined(Numbered("  MENU : %02d ", 0, 62), kPfFunctions);
    // Row 79 is menu 59. The numbers start at 1, so the index is one less than the number shown.
    if (row == 79)
        return Numbered("  %2d ", 1, 16);
    if (row == 88) {
        std::vector<std::string> tones;
        for (double tone : kTones) {
            char text[16];
            // The width of 5 pads tones below 100 Hz with a space: 67.0 gives "  67.0Hz " and
            // 250.3 gives " 250.3Hz ".
            std::snprintf(text, sizeof text, " %5.1fHz ", tone);
            tones.push_back(text);
        }
        return tones;
    }
    // Reached for the special rows, whose lists must be empty. A patterned row missing from the
    // cases above also ends here, and then fails the comparison because the table returns entries
    // for it.
    return {};
}

TEST(MenuItemTable, EveryRowHasItsTextAndValueList)
{
    for (int row = 0; row < kRowCount; ++row) {
        const ExpectedRow& expected = kExpectedRows[row];
        EXPECT_EQ(RowText(row), expected.text) << row;
        // An empty expected list means the row is either patterned or special; Patterned() tells
        // them apart. The conditions are kAll because the others shorten the PF-key lists.
        EXPECT_EQ(ValueList(row, kAll), expected.values.empty() ? Patterned(row) : expected.values) << row;
    }
}

// The row texts serve as the reference for the numbering: the digits and the letter at the start
// of each text must give the item, and the item must lead back to the same row.
TEST(MenuItemTable, EveryRowsItemIsTheOneItsTextNames)
{
    for (int row = 0; row < kRowCount; ++row) {
        const std::string text = RowText(row);
        // The checks below read fixed positions of the text, so a shorter one has to stop the test
        // here.
        ASSERT_GE(text.size(), 6u) << row;
        const Item item = RowToItem(row);
        EXPECT_EQ(item.menu, static_cast<UINT>(std::stoi(text.substr(0, 2)))) << text;
        // A space in the third place means the menu has no letters and its sub-item is 0. Letters
        // count from 1, so "51C" gives sub-item 3.
        const UINT sub = text[2] == ' ' ? 0 : static_cast<UINT>(text[2] - 'A' + 1);
        EXPECT_EQ(item.sub, sub) << text;
        // The way back must be exact as well, which also shows that no two rows share an item.
        EXPECT_EQ(ItemToRow(item.menu, item.sub), row) << text;
        // Checks the separator. A text without a letter has four spaces, the colon and a space
        // from position 2; a lettered one has " : " from position 3.
        EXPECT_EQ(
            text.substr(text[2] == ' ' ? 2 : 3, text[2] == ' ' ? 6 : 3), text[2] == ' ' ? "    : " : " : ")
            << text;
    }
}

TEST(MenuItemTable, EdgeRowsAndUnknownItems)
{
    EXPECT_EQ(RowText(0), "00    : DISPLAY BRIGHTNESS");
    EXPECT_EQ(RowText(2), "02    : TUNING CONTROL CHANGE RATE PER REVOLUTION ");
    EXPECT_EQ(RowText(56), "46    : MAIN/ SUB BAND; BUILT-IN TNC ");
    EXPECT_EQ(RowText(90), "62E : TRANSCEIVER DEFINE");
    // One below the first row, one past the last and one far outside: each gives the default item,
    // no text and no values rather than reading beyond the table.
    for (int row : {-1, 91, 1000}) {
        EXPECT_EQ(RowToItem(row), Item{}) << row;
        EXPECT_TRUE(RowText(row).empty()) << row;
        EXPECT_TRUE(ValueList(row, kAll).empty()) << row;
    }
    // An unknown item gives row 0, which is also the true row of menu 00. A caller that must tell
    // them apart has to turn the row back into an item and compare: row 0 gives 00, not 06 with
    // sub-item 3.
    EXPECT_EQ(ItemToRow(6, 3), 0); // no 06C
    EXPECT_EQ(ItemToRow(63, 0), 0);
    EXPECT_EQ(ItemToRow(31, 4), 38); // a menu without letters ignores the sub-item
    // The last item of the table, 62E, as a contrast to the unknown items above: E is sub-item 5.
    EXPECT_EQ(ItemToRow(62, 5), 90);
}

TEST(MenuItemTable, RowsListedUnderTheConditions)
{
    EXPECT_EQ(ListedRows(kAll), 91);
    // Markets 9 and 10 pin down where the list gets shorter. From 10 on, the eight rows 61C to 62E
    // are left out, 91 - 8 = 83.
    EXPECT_EQ(ListedRows({false, 9}), 91);
    EXPECT_EQ(ListedRows(kShortMarket), 83);
    EXPECT_EQ(ListedRows({false, 11}), 83);
    // Bit 7 removes menus 61 and 62 whole, rows 81 to 90, and so leaves 81.
    EXPECT_EQ(ListedRows(kBit7), 81);
    // With both conditions met the shorter list applies; the two cuts are not added together.
    EXPECT_EQ(ListedRows({true, 10}), 81);
}

// A spot check of one row's list: its length and both end entries.
struct ListCase {
    int row;
    std::size_t count;
    const char* first;
    const char* last;
};

TEST(MenuItemTable, ValueLists)
{
    // These entries are written out by hand and do not use Numbered() or Patterned(), so a mistake
    // in those helpers cannot hide the same mistake in the table.
    const ListCase cases[] = {
        {0, 5, " OFF ", "  4 "},
        {2, 2, "  500 ", " 1000 "},
        {9, 5, " 100Hz ", " 500Hz "},
        {11, 2, " TIME OPERATE ", " CARRIER OPERATE "},
        {13, 10, " OFF ", "  9 "},
        {16, 10, " OFF ", "  9 "},
        {21, 4, "  OFF  ", " 500ms "},
        {22, 6, " OFF ", " USER "},
        {24, 6, " 2.0kHz ", " 3.0kHz "},
        {30, 3, " OFF ", " 2 "},
        {36, 61, "   0sec ", "  60sec "},
        {38, 13, "   400Hz ", "  1000Hz "},
        {40, 17, "AUTO", "  4.0 "},
        {54, 7, "   100ms ", "  2000ms "},
        {61, 2, " OFF ", " ON  "},
        {62, 10, "  0 ", "  9 "},
        {64, 10, "  0 ", "  9 "},
        {67, 92, "  MENU : 00 ", "  OFF "},
        {71, 92, "  MENU : 00 ", "  OFF "},
        {76, 5, "   4800bps ", "  57600bps "},
        {78, 2, " FONT1 ", " FONT2  "},
        {79, 16, "   1 ", "  16 "},
        {81, 3, "  OFF ", "  CROSS "},
        {88, 38, "  67.0Hz ", " 250.3Hz "},
        {90, 4, " OFF ", " T-PORTER "},
    };
    for (const ListCase& c : cases) {
        const auto list = ValueList(c.row, kAll);
        // Has to stop the test on a mismatch, because front() and back() are undefined on an empty
        // list.
        ASSERT_EQ(list.size(), c.count) << c.row;
        EXPECT_EQ(list.front(), c.first) << c.row;
        EXPECT_EQ(list.back(), c.last) << c.row;
    }
    const auto weights = ValueList(40, kAll);
    EXPECT_EQ(weights[1], "  2.5 ");
    // AUTO is index 0 and 2.5 is index 1, so index 6 is five tenths further on, 3.0.
    EXPECT_EQ(weights[6], "  3.0 ");
    EXPECT_EQ(ValueList(88, kAll)[1], "  71.9Hz ");
    const auto keys = ValueList(67, kAll);
    // The entries around the border between menus and functions are checked singly, since the
    // conditions remove menus 61 and 62 just there.
    EXPECT_EQ(keys[60], "  MENU : 60 ");
    EXPECT_EQ(keys[61], "  MENU : 61 ");
    EXPECT_EQ(keys[62], "  MENU : 62 ");
    EXPECT_EQ(keys[63], "  VOICE1 ");
    EXPECT_EQ(keys[90], "  A.N. ");
    // Without menus 61 and 62 the list has 92 - 2 = 90 entries. The short market still lists part
    // of menu 61, so only menu 62 goes and 91 remain.
    EXPECT_EQ(ValueList(67, kBit7).size(), 90u);
    EXPECT_EQ(ValueList(67, kShortMarket).size(), 91u);
}

TEST(MenuItemTable, SpecialRowsHaveTheirOwnPanelsAndNoValues)
{
    int special = 0;
    for (int row = 0; row < kRowCount; ++row) {
        // An ordinary row must offer at least one value, or its panel would show an empty list.
        if (KindOf(row) == RowKind::Values) {
            EXPECT_FALSE(ValueList(row, kAll).empty()) << row;
            continue;
        }
        ++special;
        EXPECT_TRUE(ValueList(row, kAll).empty()) << row;
        // With no value list there is no index to encode, so even index 0 must give nothing to
        // write.
        EXPECT_FALSE(EncodeValue(RowToItem(row), 0, kAll)) << row;
    }
    // The four are 45A, 61C, 62A and 62B. The count fails when a further row becomes special
    // without being added to the checks below.
    EXPECT_EQ(special, 4);
    EXPECT_EQ(KindOf(52), RowKind::DtmfMemory);
    EXPECT_EQ(KindOf(83), RowKind::RemoteId);
    EXPECT_EQ(KindOf(86), RowKind::Callsign);
    EXPECT_EQ(KindOf(87), RowKind::Callsign);
}

// One pick, given as the item, the conditions and the list index, with the text it must write.
struct CodeCase {
    Item item;
    Conditions conditions;
    int index;
    const char* written; // nullptr: nothing written
};

TEST(MenuItemTable, ValueTextsWrittenAndReadBack)
{
    // The text written is a code, not the entry shown. Menu 59 shows "  16 " at index 15 but
    // writes "15", while 62C counts from 1, so its index 0 writes "01". With bit 7 set, PF-key
    // index 61 is VOICE1 and still writes its own code 63, because codes stay fixed when entries
    // are left out.
    const CodeCase cases[] = {
        {{0, 0}, kAll, 3, "3"},
        {{29, 2}, kAll, 5, "05"},
        {{31, 0}, kAll, 12, "12"},
        {{33, 0}, kAll, 0, "00"},
        {{33, 0}, kAll, 16, "16"},
        {{59, 0}, kAll, 15, "15"},
        {{62, 3}, kAll, 0, "01"},
        {{62, 3}, kAll, 37, "38"},
        {{56, 0}, kAll, 4, "4"},
        {{55, 0}, kAll, 0, "0"},
        {{55, 0}, kAll, 1, nullptr}, // switches the TNC on instead
        {{0, 0}, kAll, 5, nullptr}, // past the list
        {{0, 0}, kAll, -1, nullptr},
        {{6, 3}, kAll, 0, nullptr}, // no such item
        // PF keys: every index is its code, the last entry is 99.
        {{51, 1}, kAll, 61, "61"},
        {{51, 1}, kAll, 62, "62"},
        {{51, 1}, kAll, 63, "63"},
        {{51, 1}, kAll, 90, "90"},
        {{51, 1}, kAll, 91, "99"},
        {{51, 5}, kBit7, 60, "60"},
        {{51, 5}, kBit7, 61, "63"},
        {{51, 5}, kBit7, 89, "99"},
        {{51, 5}, kBit7, 90, nullptr},
        {{51, 3}, kShortMarket, 61, "61"},
        {{51, 3}, kShortMarket, 62, "63"},
        {{51, 3}, kShortMarket, 90, "99"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item.menu << "/" << c.item.sub << " index " << c.index);
        const auto written = EncodeValue(c.item, c.index, c.conditions);
        // Must stop on a mismatch: the comparison below would otherwise use a null text as the
        // expected value.
        ASSERT_EQ(written.has_value(), c.written != nullptr);
        if (!written)
            continue;
        EXPECT_EQ(*written, c.written);
        // Reading back needs the same conditions as writing, since they decide which index a
        // PF-key code has: "63" is index 63 under kAll but 61 under kBit7.
        EXPECT_EQ(DecodeValue(c.item, *written, c.conditions), c.index);
    }
}

// Two indices that shared a code would fail here, because decoding can give back only one of them.
TEST(MenuItemTable, EveryIndexOfEveryListRoundTrips)
{
    for (const Conditions& conditions : {kAll, kBit7, kShortMarket}) {
        // Stays within the rows listed under these conditions; the others cannot be picked then.
        for (int row = 0; row < ListedRows(conditions); ++row) {
            const Item item = RowToItem(row);
            // The special rows have a count of 0, so the inner loop passes over them.
            const int count = static_cast<int>(ValueList(row, conditions).size());
            for (int index = 0; index < count; ++index) {
                const auto written = EncodeValue(item, index, conditions);
                // The one listed value without a text: switching packet operation on is done
                // through the TNC instead, so there is nothing to read back.
                if (item == kPacketOperationItem && index == 1)
                    continue;
                ASSERT_TRUE(written) << row << " " << index;
                EXPECT_EQ(DecodeValue(item, *written, conditions), index) << row << " " << *written;
            }
        }
    }
}

// One answer text and the index it must select; nullopt means that no entry may be selected.
struct DecodeCase {
    Item item;
    Conditions conditions;
    const char* text;
    std::optional<int> index;
};

TEST(MenuItemTable, AnswersOutsideTheListSelectNothing)
{
    // Under kBit7 the codes 61 and 62 must not be taken as indices, where VOICE1 and VOICE2 now
    // stand. Code 91 is refused even under kAll, since the entry at index 91 has code 99. For 62C,
    // "00" would lead to index -1 and "39" past the 38 tones. The long number does not fit a
    // 32-bit int and must be refused, not wrapped.
    const DecodeCase cases[] = {
        {{51, 1}, kAll, "99", 91}, {{51, 1}, kBit7, "99", 89}, {{51, 1}, kShortMarket, "99", 90},
        {{51, 1}, kBit7, "61", std::nullopt}, // menus that do not exist then
        {{51, 1}, kBit7, "62", std::nullopt}, {{51, 1}, kShortMarket, "62", std::nullopt},
        {{51, 1}, kAll, "91", std::nullopt}, {{62, 3}, kAll, "38", 37}, {{62, 3}, kAll, "00", std::nullopt},
        {{62, 3}, kAll, "39", std::nullopt}, {{0, 0}, kAll, "5", std::nullopt},
        {{0, 0}, kAll, "", std::nullopt}, {{0, 0}, kAll, "X", std::nullopt},
        {{0, 0}, kAll, "99999999999", std::nullopt},
        {{61, 3}, kAll, "123", std::nullopt}, // the ID list is not a value list
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(DecodeValue(c.item, c.text, c.conditions), c.index)
            << c.item.menu << "/" << c.item.sub << " " << c.text;
}

// The list shows the ID between spaces, while the value sent is the bare three digits: 7 becomes
// "007".
TEST(MenuItemTable, RemoteControlIds)
{
    EXPECT_EQ(RemoteIdText(0), "  000 ");
    EXPECT_EQ(RemoteIdText(999), "  999 ");
    EXPECT_EQ(RemoteIdValue(7), "007");
    EXPECT_EQ(RemoteIdIndex("123"), 123);
    // Zero is a valid ID, so an empty answer has to give nullopt and not 0; 1000 lies just past
    // the last ID.
    EXPECT_EQ(RemoteIdIndex("000"), 0);
    EXPECT_EQ(RemoteIdIndex("1000"), std::nullopt);
    EXPECT_EQ(RemoteIdIndex(""), std::nullopt);
}

TEST(MenuItemTable, NameAndDtmfCharacters)
{
    struct Case {
        // One element per character, so a letter such as U+00C4 is tested as a single code and not
        // as its UTF-8 bytes.
        std::u32string text;
        UINT market;
        bool allowed;
    };
    // Printable ASCII is accepted, but not the semicolon, which ends a command to the radio and
    // would cut the name short. Letters above ASCII pass only in markets 5 to 9, with 4 and 10 as
    // the refused neighbours. Even there the control code U+0085 and U+0100, the first code past
    // one byte, are refused.
    const Case cases[] = {
        {U"JA1ABC/P", 0, true},
        {U"", 0, true},
        {U"X;PS0", 0, false},
        {U"A\u0001", 0, false},
        {U"A\u007F", 0, false},
        {U"\u00C4B", 0, false},
        {U"\u00C4B", 4, false},
        {U"\u00C4B", 5, true},
        {U"\u00C4B", 6, true},
        {U"\u00C4B", 7, true},
        {U"\u00C4B", 8, true},
        {U"\u00FF", 9, true},
        {U"\u00C4B", 10, false},
        {U"\u0085", 5, false},
        {U";", 7, false},
        {U"\u0100", 5, false},
    };
    // The message gives the length and market because a u32string has no stream output operator.
    for (const Case& c : cases)
        EXPECT_EQ(NameCharsAllowed(c.text, c.market), c.allowed)
            << c.text.size() << " chars, market " << c.market;
    // Digits, A to F in both cases, the star, the hash and the space are accepted. G is the first
    // letter past the range, and the semicolon is refused here for the same reason as in names.
    EXPECT_TRUE(DtmfCharsAllowed(U"0123456789ABCDEFabcdef*# "));
    EXPECT_FALSE(DtmfCharsAllowed(U"12G"));
    EXPECT_FALSE(DtmfCharsAllowed(U"1;"));
}

} // namespace
