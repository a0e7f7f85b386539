// The radio menu's item table: rows and items, value lists, and the value
// texts written and read back.
#include "features/radio_menu/MenuItemTable.h"

#include <gtest/gtest.h>

namespace {

using namespace menu_table;

const Conditions kAll = {false, 0};
const Conditions kBit7 = {true, 0};
const Conditions kShortMarket = {false, 10};

TEST(MenuItemTable, EveryRowsItemIsTheOneItsTextNames)
{
    for (int row = 0; row < kRowCount; ++row) {
        const std::string text = RowText(row);
        ASSERT_GE(text.size(), 6u) << row;
        const Item item = RowToItem(row);
        EXPECT_EQ(item.menu, static_cast<UINT>(std::stoi(text.substr(0, 2)))) << text;
        const UINT sub = text[2] == ' ' ? 0 : static_cast<UINT>(text[2] - 'A' + 1);
        EXPECT_EQ(item.sub, sub) << text;
        EXPECT_EQ(ItemToRow(item.menu, item.sub), row) << text;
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
    for (int row : {-1, 91, 1000}) {
        EXPECT_EQ(RowToItem(row), Item{}) << row;
        EXPECT_TRUE(RowText(row).empty()) << row;
        EXPECT_TRUE(ValueList(row, kAll).empty()) << row;
    }
    EXPECT_EQ(ItemToRow(6, 3), 0); // no 06C
    EXPECT_EQ(ItemToRow(63, 0), 0);
    EXPECT_EQ(ItemToRow(31, 4), 38); // a menu without letters ignores the sub-item
    EXPECT_EQ(ItemToRow(62, 5), 90);
}

TEST(MenuItemTable, RowsListedUnderTheConditions)
{
    EXPECT_EQ(ListedRows(kAll), 91);
    EXPECT_EQ(ListedRows({false, 9}), 91);
    EXPECT_EQ(ListedRows(kShortMarket), 83);
    EXPECT_EQ(ListedRows({false, 11}), 83);
    EXPECT_EQ(ListedRows(kBit7), 81);
    EXPECT_EQ(ListedRows({true, 10}), 81);
}

struct ListCase {
    int row;
    std::size_t count;
    const char* first;
    const char* last;
};

TEST(MenuItemTable, ValueLists)
{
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
        ASSERT_EQ(list.size(), c.count) << c.row;
        EXPECT_EQ(list.front(), c.first) << c.row;
        EXPECT_EQ(list.back(), c.last) << c.row;
    }
    const auto weights = ValueList(40, kAll);
    EXPECT_EQ(weights[1], "  2.5 ");
    EXPECT_EQ(weights[6], "  3.0 ");
    EXPECT_EQ(ValueList(88, kAll)[1], "  71.9Hz ");
    const auto keys = ValueList(67, kAll);
    EXPECT_EQ(keys[60], "  MENU : 60 ");
    EXPECT_EQ(keys[61], "  MENU : 61 ");
    EXPECT_EQ(keys[62], "  MENU : 62 ");
    EXPECT_EQ(keys[63], "  VOICE1 ");
    EXPECT_EQ(keys[90], "  A.N. ");
    EXPECT_EQ(ValueList(67, kBit7).size(), 90u);
    EXPECT_EQ(ValueList(67, kShortMarket).size(), 91u);
}

TEST(MenuItemTable, SpecialRowsHaveTheirOwnPanelsAndNoValues)
{
    int special = 0;
    for (int row = 0; row < kRowCount; ++row) {
        if (KindOf(row) == RowKind::Values) {
            EXPECT_FALSE(ValueList(row, kAll).empty()) << row;
            continue;
        }
        ++special;
        EXPECT_TRUE(ValueList(row, kAll).empty()) << row;
        EXPECT_FALSE(EncodeValue(RowToItem(row), 0, kAll)) << row;
    }
    EXPECT_EQ(special, 4);
    EXPECT_EQ(KindOf(52), RowKind::DtmfMemory);
    EXPECT_EQ(KindOf(83), RowKind::RemoteId);
    EXPECT_EQ(KindOf(86), RowKind::Callsign);
    EXPECT_EQ(KindOf(87), RowKind::Callsign);
}

struct CodeCase {
    Item item;
    Conditions conditions;
    int index;
    const char* written; // nullptr: nothing written
};

TEST(MenuItemTable, ValueTextsWrittenAndReadBack)
{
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
        ASSERT_EQ(written.has_value(), c.written != nullptr);
        if (!written)
            continue;
        EXPECT_EQ(*written, c.written);
        EXPECT_EQ(DecodeValue(c.item, *written, c.conditions), c.index);
    }
}

TEST(MenuItemTable, EveryIndexOfEveryListRoundTrips)
{
    for (const Conditions& conditions : {kAll, kBit7, kShortMarket}) {
        for (int row = 0; row < ListedRows(conditions); ++row) {
            const Item item = RowToItem(row);
            const int count = static_cast<int>(ValueList(row, conditions).size());
            for (int index = 0; index < count; ++index) {
                const auto written = EncodeValue(item, index, conditions);
                if (item == kPacketOperationItem && index == 1)
                    continue;
                ASSERT_TRUE(written) << row << " " << index;
                EXPECT_EQ(DecodeValue(item, *written, conditions), index) << row << " " << *written;
            }
        }
    }
}

struct DecodeCase {
    Item item;
    Conditions conditions;
    const char* text;
    std::optional<int> index;
};

TEST(MenuItemTable, AnswersOutsideTheListSelectNothing)
{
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

TEST(MenuItemTable, RemoteControlIds)
{
    EXPECT_EQ(RemoteIdText(0), "  000 ");
    EXPECT_EQ(RemoteIdText(999), "  999 ");
    EXPECT_EQ(RemoteIdValue(7), "007");
    EXPECT_EQ(RemoteIdIndex("123"), 123);
    EXPECT_EQ(RemoteIdIndex("000"), 0);
    EXPECT_EQ(RemoteIdIndex("1000"), std::nullopt);
    EXPECT_EQ(RemoteIdIndex(""), std::nullopt);
}

TEST(MenuItemTable, NameAndDtmfCharacters)
{
    struct Case {
        std::u32string text;
        UINT market;
        bool allowed;
    };
    const Case cases[] = {
        {U"JA1ABC/P", 0, true},
        {U"", 0, true},
        {U"X;PS0", 0, false},
        {U"A\u0001", 0, false},
        {U"A\u007F", 0, false},
        {U"\u00C4B", 0, false},
        {U"\u00C4B", 5, true},
        {U"\u00FF", 9, true},
        {U"\u0085", 5, false},
        {U";", 7, false},
        {U"\u0100", 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameCharsAllowed(c.text, c.market), c.allowed)
            << c.text.size() << " chars, market " << c.market;
    EXPECT_TRUE(DtmfCharsAllowed(U"0123456789ABCDEFabcdef*# "));
    EXPECT_FALSE(DtmfCharsAllowed(U"12G"));
    EXPECT_FALSE(DtmfCharsAllowed(U"1;"));
}

} // namespace
