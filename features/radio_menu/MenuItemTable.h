#pragma once
// The radio's numbered menu as the MENU window lists it: which item each row
// of the menu list stands for, the row texts, every row's value list, and how
// a position in a value list becomes the EX value text and back. Pure data
// and functions; the window owns the list boxes.
#include "platform/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace menu_table {

// An item as EX addresses it: menu number and sub-item (0 without a letter,
// 1 to 6 for A to F). The third and fourth fields are 0 for every row.
struct Item {
    UINT menu = 0;
    UINT sub = 0;
    bool operator==(const Item&) const = default;
};

// What decides how many rows and PF-key entries exist: bit 7 of the radio's
// type byte and the market type, both read when the window opens.
struct Conditions {
    bool typeBit7 = false;
    UINT market = 0;
};

constexpr int kRowCount = 91;

// The right-hand panel a row needs.
enum class RowKind {
    Values, // the value list
    DtmfMemory, // channel, memory name and DTMF code (45A)
    RemoteId, // the remote-control ID list 000 to 999 (61C)
    Callsign, // old and new callsign (62A, 62B)
};

// Items the window treats apart.
constexpr Item kDtmfMemoryItem = {45, 1};
constexpr Item kPacketOperationItem = {55, 0};
constexpr Item kRepeaterModeItem = {61, 1};
constexpr Item kRemoteIdItem = {61, 3};
constexpr Item kRemoteControlItem = {61, 5};
constexpr Item kTransceiverDefineItem = {62, 5};

// Rows listed under the conditions: 0 to the result, exclusive.
int ListedRows(const Conditions& conditions);
// The row's item; a row outside the table gives {0, 0}.
Item RowToItem(int row);
// The row of an item. A menu without sub-items ignores the sub-item; a pair
// that names no row gives row 0.
int ItemToRow(UINT menu, UINT sub);
// The row's text in the menu list; empty outside the table.
std::string RowText(int row);
RowKind KindOf(int row);
// The row's value list, index 0 first; empty for the special rows and rows
// outside the table.
std::vector<std::string> ValueList(int row, const Conditions& conditions);

// The value text that selecting the index writes to the item; nothing when
// the index is outside the item's list, the item has no value list, or the
// pick writes nothing (packet operation ON switches the TNC instead).
std::optional<std::string> EncodeValue(Item item, int index, const Conditions& conditions);
// The list index an answer's value text selects; nothing when the text is
// not a number or the index falls outside the item's list.
std::optional<int> DecodeValue(Item item, const std::string& text, const Conditions& conditions);

// The remote-control ID list's texts ("  000 " to "  999 "), and the value
// text of an ID ("%03d").
constexpr int kRemoteIdCount = 1000;
std::string RemoteIdText(int id);
std::string RemoteIdValue(int id);
// The ID an answer's value text names; nothing outside 0 to 999.
std::optional<int> RemoteIdIndex(const std::string& text);

// Characters the radio takes in a DTMF memory name or a callsign: blank to
// '~' (to 0xFF without the C1 controls for market types that allow eight-bit text), never ';'.
bool NameCharsAllowed(const std::u32string& text, UINT market);
// Characters of a DTMF code: digits, A to F, a to f, '*', '#' and blank.
bool DtmfCharsAllowed(const std::u32string& text);

} // namespace menu_table
