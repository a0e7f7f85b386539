#pragma once
// The transceiver's command set as data: one row per two-letter command with
// its notification, the answer layouts the parser stores per model code, the
// models its getter serves, and its query and set forms per model. The parser
// (Parser.cpp), the getters (Getters.cpp) and the senders (Senders.cpp) read
// only this table.
#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cadrel {

// Model codes 0 to 3 as a bit set.
class Models {
public:
    constexpr Models() = default;
    // "13" = model codes 1 and 3; "123"; "0123".
    explicit Models(std::string_view codes);
    bool Has(int model) const { return model >= 0 && model < 4 && (bits_ >> model & 1u) != 0; }

private:
    unsigned bits_ = 0;
};

// How one answer field is read; positions count from the first character
// after the two letters.
enum class FieldKind : std::uint8_t {
    Digit, // D<p>: the character minus '0', unchecked
    Number, // N<p>/<w>: w characters read as a decimal integer
    NumberRest, // N<p>+: the same on everything from p
    Pair, // P<p>: ten times the digit at p plus the digit at p + 1
    HexBits, // H<p>: two hexadecimal characters as eight bits, bit 0 first
    Text, // T<p>/<w>:<size>: w characters into a text field of size bytes
    TextRest, // T<p>+:<size>: everything from p
};

struct Field {
    FieldKind kind;
    std::uint8_t pos;
    std::uint8_t width; // characters (Number, Text)
    std::uint8_t size; // bytes of the text field, terminator included
    std::uint8_t slot; // first number slot, or text slot
};

constexpr std::size_t kNumberSlots = 16;
constexpr std::size_t kTextSlots = 4;
constexpr std::size_t kTextFieldBytes = 40;

// How one model's answer is stored.
struct Layout {
    Models models;
    int indexPos = -1; // I<p>: the digit at p picks the entry; else entry 0
    std::size_t length = 0; // characters after the letters that a stored answer must have; 0 = any
    std::vector<Field> fields;
    unsigned numberMask = 0; // number slots the layout writes
    unsigned textMask = 0; // text slots it writes
};

// When and with which parameters an answer is announced.
enum class Notice : std::uint8_t {
    None, // never
    Plain, // always, parameters 0
    Once, // until the getter has run (FA, FB, FC, RM)
    Receiver, // AG, SQ: model 1 always; model 3 for digit 0 or 1, wParam the digit
    Meter, // SM: model 1 always; model 3 digit 0 to 3 once per index, wParam the digit
    Part, // AR, MR: digit 0 or 1 on any model, wParam the digit
    Busy, // BY: digit 0 or 1, wParam the digit, lParam the next character minus '0'
    // DC, FR, FT, MC, MD: always; the notice carries the answer's fields and
    // the band it belongs to (BandNotice, link/RadioAnswers.h)
    Band,
};

// One way of sending a command on some models. The template is the command
// text with one placeholder per argument field:
//   {i:w}          argument i as w decimal digits with leading zeros
//   {i:w:ranges}   the same, refused outside the ranges ("0-255", "0|2", "1-99")
//   {i:x:ranges}   argument i checked but not sent
//   {i:f}          frequency text argument i as eleven digits
//   {i:sN}         text argument i as it is, at most N characters
//   {i:lN} {i:rN}  text argument i padded with blanks to N columns, left or right
//   {i:cXYZ}       the first character of text argument i, one of X, Y, Z
struct Form {
    Models models;
    std::string pattern;
    unsigned flags = 0;
};

// Form flags.
constexpr unsigned kZeroIsBare = 1; // argument 0 equal to 0 sends the bare letters and ";"
constexpr unsigned kKeepSlot = 2; // the query does not clear the answer slot

// Row flags.
constexpr unsigned kReadBack = 1; // model 3 queries 10 ms after a set
constexpr unsigned kReadBackWhileScanning = 2; // the same, only while the stored scan state is not 0
constexpr unsigned kClearBeforeModelCheck = 4; // the query empties the slot even on a model it refuses
constexpr unsigned kSendsInDirectMode = 8; // the query goes out in direct mode too

struct Command {
    std::array<char, 3> letters{};
    int notice = -1; // n of the notification WM_LINK_ANSWER + n; -1 for none
    Notice rule = Notice::None;
    int entries = 0; // answer entries (receivers, meter indexes, memory parts); 0 = no slot
    Models getModels;
    unsigned flags = 0;
    std::vector<Layout> answers;
    std::vector<Form> queries;
    std::vector<Form> sets;

    const Layout* AnswerFor(int model) const;
    const Form* QueryFor(int model) const;
    const Form* SetFor(int model) const;
    bool Is(std::string_view two) const { return two == std::string_view(letters.data(), 2); }
};

// The whole table, AC first and XT last.
const std::vector<Command>& Commands();
// The row of the two letters at text, or null.
const Command* FindCommand(const char* text);
// Row index of a known command (for the store's slots); throws for unknown letters.
std::size_t CommandIndex(std::string_view letters);
// The notification number n (the message WM_LINK_ANSWER + n) of a command's
// answer; throws for unknown letters or a command that announces none.
UINT AnswerNotice(std::string_view letters);

// Parses a field list such as "I0 N1+" or "T0/11:20 N11/4"; throws on a malformed list.
Layout ParseLayout(std::string_view models, std::string_view fields, std::size_t length = 0);

} // namespace cadrel
