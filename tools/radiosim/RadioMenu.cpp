/*
 * Turns a compact text table into the radio's menu items and answers questions about them: whether
 * an item exists, which addresses it has, which values it accepts and what it holds by default.
 * The table is parsed once, on first use, and then only read. A caller looks an item up by menu
 * and sub number, then passes it to the address, value and default checks, which branch on its
 * kind. No current values are kept here.
 */
#include "tools/radiosim/RadioMenu.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace radiosim {
namespace {

// One token per item: the menu number with its sub-item letter, then
// ":MAX" or ":MIN-MAX" for an index item (default 0 to 1) and "wN" for an
// index written in N digits; or ":key", ":id", ":call", ":dtmf".
const char* const kItems = "00:4 01 02 03 04 05 06A 06B 07 08:4 09 10 11:3 12:9 13:9 14:9 15:9 16:2 17 18 "
                           "19A 19B:3 20:5 21:5 22:5 23 24:5 25 26 27 28A:2 28B:2 28C:2 28D:2 28E:2 29A "
                           "29B:60w2 30 31:12w2 32:3 33:16w2 34 35 36 37 38:3 39 40 41:2 42 43 44 45A:dtmf "
                           "45B 45C:6 45D 46 47 48 49A 49B:2 50A 50B:9 50C:9 50D:9 50E 50F 51A:key 51B:key "
                           "51C:key 51D:key 51E:key 52 53 54 55 56:4 57:3 58 59:15w2 60 61A:2 61B 61C:id "
                           "61D 61E 62A:call 62B:call 62C:1-38w2 62D 62E:3";

// Expects a well-formed token, since std::stoi throws on a missing number. "62C:1-38w2" gives menu
// 62, sub 3, min 1, max 38 and width 2; "05" stops early and keeps the MenuItem defaults.
MenuItem ParseItem(const std::string& token)
{
    MenuItem item;
    item.menu = std::stoi(token.substr(0, 2));
    std::size_t at = 2;
    // Sub-items count from 1 (A is 1), leaving 0 for a menu without a letter.
    if (at < token.size() && token[at] >= 'A' && token[at] <= 'F')
        item.sub = token[at++] - 'A' + 1;
    if (at >= token.size())
        return item;
    const std::string spec = token.substr(at + 1);
    if (spec == "key") {
        item.kind = MenuItem::Kind::KeyCode;
        item.width = 2;
    } else if (spec == "id") {
        item.kind = MenuItem::Kind::IdCode;
        item.width = 3;
    } else if (spec == "call") {
        item.kind = MenuItem::Kind::Callsign;
    } else if (spec == "dtmf") {
        item.kind = MenuItem::Kind::DtmfMemory;
    } else {
        const auto w = spec.find('w');
        const std::string range = spec.substr(0, w);
        const auto dash = range.find('-');
        item.min = dash == std::string::npos ? 0 : std::stoi(range.substr(0, dash));
        item.max = std::stoi(dash == std::string::npos ? range : range.substr(dash + 1));
        item.width = w == std::string::npos ? 1 : std::stoi(spec.substr(w + 1));
    }
    return item;
}

const std::vector<MenuItem>& Items()
{
    static const std::vector<MenuItem> items = [] {
        std::vector<MenuItem> list;
        std::istringstream tokens(kItems);
        for (std::string token; tokens >> token;)
            list.push_back(ParseItem(token));
        return list;
    }();
    return items;
}

// The width must match exactly, so "5" fails where "05" is expected. Callers test this before
// std::stoi, which would throw on empty or non-numeric text.
bool Digits(const std::string& text, std::size_t width)
{
    if (text.size() != width)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool TextWithin(const std::string& text, std::size_t maxLength, const std::string& allowed = {})
{
    if (text.empty() || text.size() > maxLength)
        return false;
    // Read as unsigned so that bytes from 0x80 up are not negative and taken for control
    // characters. A ";" is refused because it ends a command.
    for (unsigned char c : text) {
        if (c < 0x20 || c == ';')
            return false;
        if (!allowed.empty() && allowed.find(static_cast<char>(c)) == std::string::npos)
            return false;
    }
    return true;
}

} // namespace

// The pointer stays valid for the rest of the run because the list is never changed after it is
// built.
const MenuItem* FindMenuItem(int menu, int sub)
{
    for (const MenuItem& item : Items())
        if (item.menu == menu && item.sub == sub)
            return &item;
    return nullptr;
}

bool ValidMenuAddress(const MenuItem& item, int p3, int p4)
{
    // A DTMF memory has ten entries (p3), each with two parts (p4); other items have a single
    // value at 0, 0.
    if (item.kind == MenuItem::Kind::DtmfMemory)
        return p3 >= 0 && p3 <= 9 && (p4 == 0 || p4 == 1);
    return p3 == 0 && p4 == 0;
}

bool ValidMenuValue(const MenuItem& item, int p4, const std::string& value)
{
    switch (item.kind) {
    case MenuItem::Kind::Index:
        return Digits(value, static_cast<std::size_t>(item.width)) && std::stoi(value) >= item.min
            && std::stoi(value) <= item.max;
    case MenuItem::Kind::KeyCode:
        // 00 to 90 and 99 pass; 91 to 98 are refused.
        return Digits(value, 2) && (std::stoi(value) <= 90 || value == "99");
    case MenuItem::Kind::IdCode:
        return Digits(value, 3);
    case MenuItem::Kind::Callsign:
        return TextWithin(value, 9);
    case MenuItem::Kind::DtmfMemory:
        // Part 0 takes free text of up to 8 characters, part 1 up to 16 characters from the listed
        // set.
        return p4 == 0 ? TextWithin(value, 8) : TextWithin(value, 16, "0123456789ABCDEFabcdef*# ");
    }
    return false;
}

std::string DefaultMenuValue(const MenuItem& item)
{
    switch (item.kind) {
    case MenuItem::Kind::Index: {
        char buffer[16];
        // Pads the minimum with zeros to the item's width: 62C starts at "01", not "0".
        std::snprintf(buffer, sizeof buffer, "%0*d", item.width, item.min);
        return buffer;
    }
    case MenuItem::Kind::KeyCode:
        return "99";
    case MenuItem::Kind::IdCode:
        return "000";
    case MenuItem::Kind::Callsign:
    case MenuItem::Kind::DtmfMemory:
        // One space rather than an empty string, which ValidMenuValue would refuse.
        return " ";
    }
    return {};
}

} // namespace radiosim
