#pragma once
// The simulated radio's command set as data: one row per two-letter command
// with its field layout per model family. The layouts are written in a small
// field language (see CommandTable.cpp) and parsed once.
//
// This table is kept apart from the program's own command table (link/) on
// purpose: the simulator is an independent oracle. It is written from the
// radio's side, so a fault in the program's table shows up as a test failure
// instead of being repeated by the radio the tests talk to.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace radiosim {

// Model families: 1 (identities 16, 17, 18), 2 (identity 15), 3 (identity 19).
int FamilyOfIdentity(int identity);

// One field of a command's text after its two letters.
struct Field {
    enum class Kind {
        Number, // decimal, zero-padded to `width` (up to `maxWidth` digits accepted)
        Signed, // '+' or '-' then width-1 digits
        Hex, // upper-case hexadecimal, `width` digits
        Literal, // one fixed character (`chars[0]`)
        Char, // one character out of `chars`
        Text, // 0 to `width` characters, only as the last field
        FixedText, // exactly `width` characters; answers pad with blanks
    };
    Kind kind = Kind::Number;
    int width = 1;
    int maxWidth = 1;
    long long min = 0;
    long long max = 9;
    bool key = false; // part of the address a query names (receiver, channel...)
    std::string chars;
    std::string defaultText; // the field's value at reset, as it goes on the wire
};

// A field's value: numbers in `number`, characters and texts in `text`.
struct Value {
    long long number = 0;
    std::string text;
    bool operator==(const Value&) const = default;
};
using Record = std::vector<Value>;

struct Layout {
    std::vector<Field> fields;
    // The fields a query carries: every field up to the last key field.
    std::size_t QueryFieldCount() const;

    Record Defaults() const;
    // The record at reset for the address `key` (see Key).
    Record DefaultsFor(const std::string& key) const;
    // The wire text of a record's fields (without the letters and ";").
    std::string Format(const Record& record) const;
    std::string FormatRange(const Record& record, std::size_t count) const;
    // Reads exactly the first `count` fields from `body`, which must hold
    // nothing else; range-checked. Empty when the text does not fit.
    std::optional<Record> Parse(const std::string& body, std::size_t count) const;
    std::optional<Record> Parse(const std::string& body) const { return Parse(body, fields.size()); }
    // The address of a record: the wire text of its key fields.
    std::string Key(const Record& record) const;
};

struct CommandSpec {
    std::string letters;
    bool query = false; // the radio answers "XX;" (with the key fields)
    std::string setFamilies; // families on which the set form is accepted
    bool special = false; // handled by a named special case of the radio
    std::map<int, Layout> layouts; // by family; no entry: the family lacks it

    const Layout* LayoutFor(int family) const;
    bool SetAllowed(int family) const;
};

// The whole table, keyed by the two letters.
const std::map<std::string, CommandSpec>& Commands();

// Parses one layout in the field language; throws std::invalid_argument.
Layout ParseLayout(const std::string& text);

} // namespace radiosim
