#pragma once
// The radio's numbered menu items as the EX command addresses them (menu
// number, sub-item 0 or 1..6 for A..F, two further fields) and the values
// each accepts.
#include <string>

namespace radiosim {

struct MenuItem {
    enum class Kind {
        Index, // a decimal index of `width` digits from `min` to `max`
        KeyCode, // a key-function code "00" to "90", or "99" for none
        IdCode, // three digits "000" to "999"
        Callsign, // 1 to 9 characters
        DtmfMemory, // channel 0-9 in the third field; fourth 0 name (8), 1 code (16)
    };
    int menu = 0;
    int sub = 0;
    Kind kind = Kind::Index;
    int width = 1;
    int min = 0;
    int max = 1;
};

// The item, or null when the radio has no such item.
const MenuItem* FindMenuItem(int menu, int sub);
// Whether the third and fourth fields address a value of the item.
bool ValidMenuAddress(const MenuItem& item, int p3, int p4);
bool ValidMenuValue(const MenuItem& item, int p4, const std::string& value);
std::string DefaultMenuValue(const MenuItem& item);

} // namespace radiosim
