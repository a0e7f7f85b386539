/*
 * Turns a table of text rows into the command layouts of a simulated radio, and uses those layouts
 * to read and write command text. The rows are split and parsed once, on the first call of
 * Commands(), which then hands out the same constant map. From there a caller picks a command by
 * its letters and a layout by model family; the layout parses a body into a record of values,
 * formats a record back, and gives the reset values. Parsing and formatting walk the fields in the
 * same order, so the order within a row is the order on the wire.
 */
#include "tools/radiosim/CommandTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace radiosim {

// Field language, one token per field, blanks between tokens:
//   b            one digit 0 or 1
//   d:L-H        one digit from L to H
//   nW:L-H       W digits, zero-padded, L to H; nW-X accepts W to X digits
//   sW           sign and W-1 digits
//   f            a frequency: 11 digits, 0 to 99999999999
//   hW           W upper-case hexadecimal digits
//   _            a fixed blank
//   c:CHARS      one of CHARS ("_" stands for a blank)
//   tW           a text of up to W characters (last field only)
//   TW           a text of exactly W characters, padded with blanks
// A leading "k" marks a key field; a trailing "=V" gives the value at reset.
//
// Row language: "LL|FLAGS|FAMILIES:LAYOUT|FAMILIES:LAYOUT..." with FLAGS
// Q (answers queries), S<families> (accepts the set form there) and X (a
// named special case of the radio handles it).
namespace {

// In "AG", family 1 has one three-digit number that resets to 100, family 3 puts a key digit
// before it, and family 2 has no layout at all. Long rows such as "IF" and "MW" are adjacent
// literals joined into one string, so a comma belongs only after the last piece; one in between
// would start a new row.
const char* const kRows[] = {
    "AC|Q S123|12:b b b|3:b b d:0-2",
    "AG|Q S13|1:n3:0-255=100|3:kb n3:0-255=100",
    "AI|Q S123|123:d:0-2",
    "AL|Q S3|3:n3:0-4",
    "AM|Q S3|123:b",
    "AN|Q S123|123:d:1-2",
    "AR|Q S3|3:kb b d:0-9",
    "AS|Q S3|3:kd:0-3 kn2:0-99 f d:0-9",
    "BC|Q S13|12:b|3:d:0-2",
    "BD|S3 X|3:",
    "BP|Q S3|3:n3:0-63",
    "BU|S3 X|3:",
    "BY|Q|12:b|3:b b",
    "CA|Q S13|13:b",
    "CG|Q S23|2:n3:0-255|3:n3:0-100=050",
    "CH|S3 X|3:b",
    "CI|S3 X|3:",
    "CM|Q S3|3:b",
    "CN|Q S13|13:n2:1-38=08",
    "CT|Q S123|123:b",
    "DC|Q S3|3:b b",
    "DN|S13 X|13:",
    "DQ|Q S3|3:b",
    "EX|Q S13 X|1:n3:0-46 n2:0-74|3:kn3:0-999 kn2:0-99 kd:0-9 kd:0-9 t16",
    "FA|Q S123|123:f=00014195000",
    "FB|Q S123|123:f=00007050000",
    "FC|Q S3|3:f=00145000000",
    "FD|Q|23:T8=00000000",
    "FR|Q S13 X|1:d:0-2|3:d:0-3",
    "FS|Q S123|123:b",
    "FT|Q S13 X|1:d:0-2|3:d:0-3",
    "FW|Q S123 X|123:n4:0-9999",
    "GT|Q S123|1:n3:0-999|2:n3:0-255|3:n3:0-20",
    "ID|Q X|123:n3:0-999",
    "IF|Q X|1:f n5:0-99999 s5 b b d:0-9 n2:0-99 b d:0-9 d:0-9 d:0-9 b d:0-9 n2:0-99 d:0-9"
    "|3:f n4:0-9999 s6 b b d:0-9 n2:0-99 b d:0-9 d:0-9 d:0-9 b d:0-9 n2:0-99 d:0-9",
    "IS|Q S123|1:c:_+- n3-4:0-1100|2:c:_+ n3-4:0-6000|3:_ n4:0-9999=0800",
    "KS|Q S123|13:n3:10-60=020|2:n3:10-100=020",
    "KY|Q S123 X|123:b",
    "LK|Q S123|1:d:0-2|23:d:0-2 d:0-2",
    "LM|Q S123|13:d:0-3|2:d:0-4",
    "LT|Q S3|3:b",
    "MC|Q S13 X|1:_ n2:0-99|3:d:0-3 n2:0-99",
    "MD|Q S123 X|123:d:1-9=2",
    "MF|Q S3|3:b",
    "MG|Q S123|13:n3:0-100=050|2:n3:0-255=050",
    "ML|Q S3|3:n3:0-9",
    "MO|Q S3|3:b",
    "MR|Q X|1:kb _ kn2:0-99|3:kb kd:0-3 kn2:0-99",
    "MU|Q S3 X|3:b b b b b b b b b b",
    "MW|S13 X|1:kb _ kn2:0-99 f d:0-9 b b n2:1-39=01 _"
    "|3:kb kd:0-3 kn2:0-99 f d:0-9 b d:0-3 n2:0-39 n2:0-38 n3:0-103 d:0-9 d:0-9 n9:0-999999999 n2:0-99 "
    "d:0-9 t8",
    "NB|Q S123|123:b",
    "NL|Q S23|2:n3:0-255|3:n3:0-999=005",
    "NR|Q S13|13:d:0-2",
    "NT|Q S23|23:b",
    "OF|Q S3|3:n9:0-59950000=000600000",
    "OI|Q X|3:",
    "OS|Q S3|23:d:0-3",
    "PA|Q S123 X|12:b|3:b b",
    "PB|Q S123|13:d:0-3|2:d:0-4",
    "PC|Q S123 X|1:n3:5-100=100|2:n3:10-100=100|3:n3:1-100=100",
    "PI|S3|3:d:0-5",
    "PL|Q S23|2:n3:0-255 n3:0-255|3:n3:0-100=050 n3:0-100=050",
    "PM|Q S3|3:d:0-5",
    "PR|Q S123|123:b",
    "PS|Q S123 X|12:b=1|3:d:0-3=1",
    "QC|Q S3|23:n3:0-103",
    "QI|S3|3:",
    "QR|Q S3|3:b d:0-9",
    "RA|Q S123 X|1:n2:0-1|2:n2:0-3|3:n2:0-99 n2:0-99",
    "RC|S123 X|123:",
    "RD|Q S13 X|1:|3:n5:0-99999=00005",
    "RG|Q S123|123:n3:0-255=255",
    "RL|Q S3|3:n2:0-9",
    "RM|Q S123 X|123:d:0-6=1 n4:0-9999",
    "RT|Q S123|123:b",
    "RU|Q S123 X|12:|3:n5:0-99999=00005",
    "RX|S123 X|123:b",
    "SA|Q S3 X|3:b d:0-9 b b b b b t8",
    "SB|Q S3|23:b",
    "SC|Q S13 X|1:b|3:d:0-6",
    "SD|Q S123|13:n4:0-1000=0300|2:n4:0-950=0300",
    "SH|Q S13 X|12:n2:0-20|3:n2:0-11",
    "SI|S3|3:kd:0-9 t8",
    "SL|Q S13 X|12:n2:0-20|3:n2:0-11",
    "SM|Q X|1:n4:0-9999|3:kd:0-3 n4:0-9999",
    "SQ|Q S13|1:n3:0-255|3:kb n3:0-255",
    "SR|S123 X|123:d:1-2",
    "SS|Q S3|3:d:0-2",
    "ST|Q S3 X|3:n2:0-9",
    "SU|Q S3 X|3:kb b b b b b b b b b b",
    "SV|S3 X|3:",
    "TC|Q S3 X|3:_ b=1",
    "TD|S3|3:n2:0-9",
    "TI|Q|3:b b b",
    "TN|Q S13|13:n2:1-39=08",
    "TO|Q S123|12:b|3:d:0-3",
    "TS|Q S3|3:b",
    "TX|S123 X|123:b",
    "TY|Q X|3:h2 d:0-9",
    "UP|S13 X|13:",
    "UR|S13|13:T128",
    "UT|S13|13:T128",
    "VD|Q S123|13:n4:0-3000=0450|2:n4:0-2700=0450",
    "VG|Q S13|13:n3:0-9",
    "VR|S13|13:d:1-2",
    "VX|Q S123|123:b",
    "XT|Q S13|123:b",
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    // getline reports no empty part after a final separator, so it is added here: "a|" gives "a"
    // and "". An empty text gives no parts.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// Whole-number power, used for the largest number of a given width: TenTo(3) - 1 is 999. Powers
// above 18 do not fit in a long long.
long long TenTo(int power)
{
    long long value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

// Tokens are separated by blanks, so a blank inside a token has to be written as "_" and is put
// back here.
std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '_')
            c = ' ';
    return text;
}

// The first '-' separates the bounds, so neither bound can be negative: a leading '-' leaves an
// empty lower bound, on which stoll throws.
void ParseRange(const std::string& text, Field& field)
{
    const auto dash = text.find('-');
    if (dash == std::string::npos)
        throw std::invalid_argument("range without '-': " + text);
    field.min = std::stoll(text.substr(0, dash));
    field.max = std::stoll(text.substr(dash + 1));
}

// Width digits after the kind letter: "3" or "3-4".
void ParseWidth(const std::string& text, Field& field)
{
    // Without a dash substr takes the whole text, so "3" gives 3 for both widths, while "3-4"
    // gives 3 and 4.
    const auto dash = text.find('-');
    field.width = std::stoi(text.substr(0, dash));
    field.maxWidth = dash == std::string::npos ? field.width : std::stoi(text.substr(dash + 1));
}

// Peels the token from the outside in: the key mark, the reset value, the part after the colon,
// then the kind letter with its width. "n4:0-3000=0450" leaves the reset text "0450", the range 0
// to 3000 and the head "n4", a number of four digits.
Field ParseField(std::string token)
{
    Field field;
    if (token.size() > 1 && token[0] == 'k') {
        field.key = true;
        token.erase(0, 1);
    }
    std::string defaultText;
    bool hasDefault = false;
    // This comes before the colon is looked for, so the reset value never ends up in the range. It
    // also means that a "c:" list cannot contain '='.
    if (const auto eq = token.find('='); eq != std::string::npos) {
        defaultText = Blanks(token.substr(eq + 1));
        hasDefault = true;
        token.erase(eq);
    }
    const auto colon = token.find(':');
    const std::string head = token.substr(0, colon);
    const std::string tail = colon == std::string::npos ? std::string() : token.substr(colon + 1);
    const char kind = head.at(0);
    const std::string width = head.substr(1);
    switch (kind) {
    case 'b':
        field.max = 1;
        break;
    case 'd':
        ParseRange(tail, field);
        break;
    case 'n':
        ParseWidth(width, field);
        // Without a range every number that fits the widest form is allowed: n3-4 alone would go
        // up to 9999.
        field.max = TenTo(field.maxWidth) - 1;
        if (!tail.empty())
            ParseRange(tail, field);
        break;
    case 'f':
        field.width = field.maxWidth = 11;
        field.max = TenTo(11) - 1;
        break;
    case 's':
        field.kind = Field::Kind::Signed;
        ParseWidth(width, field);
        // One character of the width is the sign, so s5 holds four digits and runs from -9999 to
        // 9999.
        field.max = TenTo(field.width - 1) - 1;
        field.min = -field.max;
        break;
    case 'h':
        field.kind = Field::Kind::Hex;
        ParseWidth(width, field);
        // Each hexadecimal digit holds four bits, so h2 goes up to 255.
        field.max = (1LL << (4 * field.width)) - 1;
        break;
    case '_':
        field.kind = Field::Kind::Literal;
        // Held in chars like the choices of a Char field, so ParseOne can check both kinds with
        // the same test.
        field.chars.assign(1, ' ');
        break;
    case 'c':
        field.kind = Field::Kind::Char;
        field.chars = Blanks(tail);
        break;
    case 't':
        field.kind = Field::Kind::Text;
        ParseWidth(width, field);
        break;
    case 'T':
        field.kind = Field::Kind::FixedText;
        ParseWidth(width, field);
        break;
    default:
        throw std::invalid_argument("unknown field kind: " + token);
    }
    if (hasDefault) {
        field.defaultText = defaultText;
    } else {
        // With no "=V" the reset value is the lowest allowed number that is not negative, or the
        // first listed character, written as it goes on the wire. n3:10-60 gives "010", s5 gives
        // "+0000", c:_+- gives a blank, and a T field gives blanks over its full width.
        Layout one{{field}};
        field.defaultText = one.Format(Record{Value{std::max(field.min, 0LL), field.chars.substr(0, 1)}});
    }
    return field;
}

// A row without a flags part makes at() throw, and a second row with the same letters replaces the
// first.
std::map<std::string, CommandSpec> BuildCommands()
{
    std::map<std::string, CommandSpec> commands;
    for (const char* row : kRows) {
        const auto parts = Split(row, '|');
        CommandSpec spec;
        spec.letters = parts.at(0);
        std::istringstream flags(parts.at(1));
        for (std::string flag; flags >> flag;) {
            if (flag == "Q")
                spec.query = true;
            else if (flag == "X")
                spec.special = true;
            else if (flag[0] == 'S')
                spec.setFamilies = flag.substr(1);
        }
        for (std::size_t i = 2; i < parts.size(); ++i) {
            // Only the first colon ends the family list; later ones belong to the fields.
            // "23:d:0-2 d:0-2" stores the same two-field layout under families 2 and 3.
            const auto colon = parts[i].find(':');
            const Layout layout = ParseLayout(parts[i].substr(colon + 1));
            for (char family : parts[i].substr(0, colon))
                spec.layouts[family - '0'] = layout;
        }
        commands[spec.letters] = spec;
    }
    return commands;
}

// Stricter than stoll, which would also take leading blanks, a sign or trailing text. Refusing the
// empty text keeps stoll from throwing for want of digits.
bool AllDigits(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

// A signed field must carry its sign: for s5 "-0012" gives -12, but "00012" is refused. "-0000" is
// read as 0 and so is written back as "+0000". The range check comes after the sign is applied.
std::optional<Value> ParseNumber(const Field& field, const std::string& text)
{
    std::string digits = text;
    bool negative = false;
    if (field.kind == Field::Kind::Signed) {
        if (text.empty() || (text[0] != '+' && text[0] != '-'))
            return std::nullopt;
        negative = text[0] == '-';
        digits = text.substr(1);
    }
    if (!AllDigits(digits))
        return std::nullopt;
    long long value = std::stoll(digits);
    if (negative)
        value = -value;
    if (value < field.min || value > field.max)
        return std::nullopt;
    return Value{value, {}};
}

// Lower-case digits are refused, although stoll would take them. The number of digits is not
// checked here; Layout::Parse cuts the text to the field's width first.
std::optional<Value> ParseHex(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return std::nullopt;
    return Value{std::stoll(text, nullptr, 16), {}};
}

// The ';' ends a command on the wire, so no text may contain it. The loop uses unsigned char so
// that bytes from 0x80 up pass; as signed values they would be below 0x20 and refused.
bool Printable(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == ';')
            return false;
    return true;
}

// Checks one piece of text already cut out for the field. Numbers come back in Value::number with
// an empty text, characters and texts in Value::text with number 0, so equal fields compare equal.
std::optional<Value> ParseOne(const Field& field, const std::string& text)
{
    switch (field.kind) {
    case Field::Kind::Number:
    case Field::Kind::Signed:
        return ParseNumber(field, text);
    case Field::Kind::Hex:
        return ParseHex(text);
    case Field::Kind::Literal:
    case Field::Kind::Char:
        if (text.size() != 1 || field.chars.find(text[0]) == std::string::npos)
            return std::nullopt;
        return Value{0, text};
    case Field::Kind::Text:
    case Field::Kind::FixedText:
        if (!Printable(text))
            return std::nullopt;
        return Value{0, text};
    }
    return std::nullopt;
}

// The width pads a number but never cuts it. In an n3-4 field 50 becomes "050" and 1100 keeps its
// four digits. The range is not checked here, so a value too large for its field would shift
// everything after it.
std::string FormatOne(const Field& field, const Value& value)
{
    char buffer[64];
    switch (field.kind) {
    case Field::Kind::Number:
        std::snprintf(buffer, sizeof buffer, "%0*lld", field.width, value.number);
        return buffer;
    case Field::Kind::Signed:
        // The sign is written apart from the magnitude so that the zeros come after it: -12 in s5
        // becomes "-0012".
        std::snprintf(buffer, sizeof buffer, "%c%0*lld", value.number < 0 ? '-' : '+', field.width - 1,
            value.number < 0 ? -value.number : value.number);
        return buffer;
    case Field::Kind::Hex:
        std::snprintf(buffer, sizeof buffer, "%0*llX", field.width, value.number);
        return buffer;
    case Field::Kind::Literal:
        return field.chars.substr(0, 1);
    case Field::Kind::Char:
    case Field::Kind::Text:
        return value.text;
    case Field::Kind::FixedText: {
        // Cuts first, then pads, so a text of any length comes out at exactly the field's width.
        std::string text = value.text.substr(0, static_cast<std::size_t>(field.width));
        text.resize(static_cast<std::size_t>(field.width), ' ');
        return text;
    }
    }
    return {};
}

} // namespace

// Identities other than 15 and 19, unknown ones included, count as family 1.
int FamilyOfIdentity(int identity)
{
    switch (identity) {
    case 15:
        return 2;
    case 19:
        return 3;
    default:
        return 1;
    }
}

// Fields between keys count too, because they take up room in the query: "kb _ kn2:0-99" gives 3.
// Without a key field the result is 0 and a query carries the letters alone.
std::size_t Layout::QueryFieldCount() const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].key)
            count = i + 1;
    return count;
}

Record Layout::Defaults() const
{
    Record record;
    for (const Field& field : fields) {
        // A layout of one field makes that field the last one, where texts and numbers of variable
        // width are accepted. A reset text that does not parse is kept as plain text instead of
        // failing.
        Layout one{{field}};
        const auto value = one.Parse(field.defaultText);
        record.push_back(value ? (*value)[0] : Value{0, field.defaultText});
    }
    return record;
}

// Cuts the key into pieces as wide as the key fields, passing over the others, which keep their
// reset values. With "kd:0-3 kn2:0-99 f d:0-9" the key "105" sets the first field to 1 and the
// second to 5.
Record Layout::DefaultsFor(const std::string& key) const
{
    Record record = Defaults();
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].key)
            continue;
        const std::size_t width = static_cast<std::size_t>(fields[i].width);
        // The min keeps substr from throwing when the key is too short. A missing or invalid piece
        // leaves that field at its reset value.
        if (const auto value = ParseOne(fields[i], key.substr(std::min(at, key.size()), width)))
            record[i] = *value;
        at += width;
    }
    return record;
}

std::string Layout::Format(const Record& record) const
{
    return FormatRange(record, fields.size());
}

// A record shorter than the layout is filled up with empty values, so missing numbers are written
// as zeros. A count beyond the last field does no harm.
std::string Layout::FormatRange(const Record& record, std::size_t count) const
{
    std::string text;
    for (std::size_t i = 0; i < count && i < fields.size(); ++i)
        text += FormatOne(fields[i], i < record.size() ? record[i] : Value{});
    return text;
}

// Cuts the body from left to right, with count at most fields.size(), since the index is not
// checked. For the layout "c:_+- n3-4:0-1100" the body "+0350" gives '+' and then, as the last
// field, all four digits of 350.
std::optional<Record> Layout::Parse(const std::string& body, std::size_t count) const
{
    Record record;
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Field& field = fields[i];
        std::size_t width = static_cast<std::size_t>(field.width);
        if (field.kind == Field::Kind::Text) {
            // The position never passes the end of the body, because each step is checked below
            // before it moves on; the subtraction therefore cannot wrap around.
            if (i + 1 != count || body.size() - at > static_cast<std::size_t>(field.width))
                return std::nullopt;
            width = body.size() - at;
        } else if (field.maxWidth > field.width && i + 1 == count) {
            // Only the last field can tell its width from what is left. Anywhere else such a field
            // is read at its smaller width.
            width = body.size() - at;
            if (width < static_cast<std::size_t>(field.width)
                || width > static_cast<std::size_t>(field.maxWidth))
                return std::nullopt;
        } else if (field.kind == Field::Kind::Literal || field.kind == Field::Kind::Char) {
            width = 1;
        }
        if (at + width > body.size())
            return std::nullopt;
        const auto value = ParseOne(field, body.substr(at, width));
        if (!value)
            return std::nullopt;
        record.push_back(*value);
        at += width;
    }
    // Leftover characters make the whole body invalid: "0500" does not fit a single n3 field, even
    // though "050" would.
    if (at != body.size())
        return std::nullopt;
    return record;
}

// Joins the key fields in layout order at their wire width, the form that DefaultsFor takes apart
// again. Receiver 0, group 1 and channel 5 of "kb kd:0-3 kn2:0-99" give "0105".
std::string Layout::Key(const Record& record) const
{
    std::string key;
    for (std::size_t i = 0; i < fields.size() && i < record.size(); ++i)
        if (fields[i].key)
            key += FormatOne(fields[i], record[i]);
    return key;
}

// The pointer leads into this object's own map, so it must not outlive the object. Null means that
// the family does not have the command.
const Layout* CommandSpec::LayoutFor(int family) const
{
    const auto found = layouts.find(family);
    return found == layouts.end() ? nullptr : &found->second;
}

// Having a layout is not enough: "OS" has one for families 2 and 3 but accepts the set form only
// on 3. The family is compared as a single digit.
bool CommandSpec::SetAllowed(int family) const
{
    return LayoutFor(family) && setFamilies.find(static_cast<char>('0' + family)) != std::string::npos;
}

const std::map<std::string, CommandSpec>& Commands()
{
    // Built on the first call, so a malformed row throws there and not at program start.
    // References into the map stay valid until the program ends.
    static const std::map<std::string, CommandSpec> commands = BuildCommands();
    return commands;
}

// Any amount of blanks may separate the tokens. An empty text, as in "OI|Q X|3:", gives a layout
// without fields, whose Parse accepts only an empty body.
Layout ParseLayout(const std::string& text)
{
    Layout layout;
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;)
        layout.fields.push_back(ParseField(token));
    return layout;
}

} // namespace radiosim
