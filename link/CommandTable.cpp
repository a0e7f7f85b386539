/*
 * Builds the table of two-letter commands once, on first use, and answers lookups in it from then
 * on. BuildCommands chains calls on temporary rows; each answer's field list goes through
 * ParseLayout, which hands the blank-separated tokens to ParseField, and that numbers the value
 * slots in order of appearance. An index made from the finished table turns two letters into a row
 * number for FindCommand, on which CommandIndex and AnswerNotice rest. The per-model members then
 * pick a layout or form within a row. Malformed model and field lists throw while the table is
 * built; query and set patterns are stored as they are.
 */
#include "link/CommandTable.h"

#include <charconv>
#include <stdexcept>

namespace cadrel {

// Each digit sets the bit with its own number, so "13" gives binary 1010. Order and repeats make
// no difference, and an empty string gives a set that holds no model.
Models::Models(std::string_view codes)
{
    for (char c : codes) {
        // This also keeps the shift below within 0 to 3, the bits that Has looks at.
        if (c < '0' || c > '3')
            throw std::logic_error("bad model list");
        bits_ |= 1u << (c - '0');
    }
}

namespace {

// Takes the digits at the front of text and moves text past them, so the caller goes on with what
// follows: "11/4" returns 11 and leaves "/4". An empty view, a first character that is not a digit
// and a value too large for unsigned all make from_chars report an error, which becomes an
// exception.
unsigned ParseNumber(std::string_view& text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        throw std::logic_error("bad number in field list");
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// Field keeps positions, widths and sizes in one byte each. Without this check 256 would be cut to
// 0, which as a width means the rest of the answer.
std::uint8_t Small(unsigned value)
{
    if (value > 255)
        throw std::logic_error("field position out of range");
    return static_cast<std::uint8_t>(value);
}

// Reads "<w>" after "/" or "+" (rest of the answer, width 0).
std::uint8_t ParseWidth(std::string_view& token)
{
    // The sign is removed as well, so "T7+:20" goes on with ":20" for its size, and "N1+" ends up
    // empty, as the trailing check in ParseField demands.
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
        return 0;
    }
    if (token.empty() || token.front() != '/')
        throw std::logic_error("field needs /width or +");
    token.remove_prefix(1);
    return Small(ParseNumber(token));
}

// The token must not be empty; ParseLayout skips empty ones. The two counters run on through all
// tokens of one list, and each field takes the next free slot of its type, so a token inserted in
// a list shifts the slots of the later fields of that type.
void ParseField(std::string_view token, Layout& layout, unsigned& numberSlot, unsigned& textSlot)
{
    const char kind = token.front();
    token.remove_prefix(1);
    // A dash uses up a number slot but adds no field and sets no mask bit. MC has "- N1+" for
    // model 1 and "D0 N1+" for model 3, so the number at position 1 lands in slot 1 on both.
    if (kind == '-') {
        ++numberSlot;
        return;
    }
    const std::uint8_t pos = Small(ParseNumber(token));
    // The index digit belongs to the layout and takes no slot: in "I0 N1+" the number still gets
    // slot 0.
    if (kind == 'I') {
        layout.indexPos = pos;
        return;
    }
    // Starts out as a one-character digit, so case D has nothing to change. The slot is set
    // further down, after the capacity checks.
    Field field{FieldKind::Digit, pos, 1, 0, 0};
    unsigned numbers = 1;
    switch (kind) {
    case 'D':
        break;
    case 'P':
        field.kind = FieldKind::Pair;
        break;
    case 'H':
        field.kind = FieldKind::HexBits;
        // One H field fills eight slots, one per bit. In "H0 D2" the bits take slots 0 to 7 and
        // the digit at position 2 takes slot 8.
        numbers = 8;
        break;
    case 'N':
        field.width = ParseWidth(token);
        // Width 0 marks the open-ended form, so the kind can be chosen only after the width is
        // parsed: "N3/2" becomes Number with width 2, "N3+" becomes NumberRest.
        field.kind = field.width == 0 ? FieldKind::NumberRest : FieldKind::Number;
        break;
    case 'T':
        field.width = ParseWidth(token);
        field.kind = field.width == 0 ? FieldKind::TextRest : FieldKind::Text;
        if (token.empty() || token.front() != ':')
            throw std::logic_error("text field needs :size");
        token.remove_prefix(1);
        field.size = Small(ParseNumber(token));
        // The size includes the terminator, so 2 is the least that can hold a character. The slot
        // is tested before it is used: the four texts of PK fill all text slots, and a fifth would
        // throw.
        if (field.size < 2 || field.size > kTextFieldBytes || textSlot >= kTextSlots)
            throw std::logic_error("text field too large");
        field.slot = static_cast<std::uint8_t>(textSlot);
        // The mask bit uses the old counter value, the same one just stored in the field, and only
        // then does the counter move on.
        layout.textMask |= 1u << textSlot++;
        // Texts are counted separately, so the number slot block below is skipped.
        numbers = 0;
        break;
    default:
        throw std::logic_error("unknown field kind");
    }
    // Each kind must have used up its whole token. "D0/2" arrives here with "/2" left, because D
    // takes no width, and throws instead of silently losing the width.
    if (!token.empty())
        throw std::logic_error("trailing characters in field");
    if (numbers > 0) {
        // The whole group is tested before a bit is set. With 9 slots used, an H field would need
        // 9 + 8 = 17 of the 16 and throws. Slots passed over by dashes count too, as they have
        // moved the counter.
        if (numberSlot + numbers > kNumberSlots)
            throw std::logic_error("too many number fields");
        // The field stores only the first slot of its group; the loop marks them all. An H field
        // met at counter 0 sets the mask to 0xFF and leaves the counter at 8.
        field.slot = static_cast<std::uint8_t>(numberSlot);
        for (unsigned i = 0; i < numbers; ++i)
            layout.numberMask |= 1u << numberSlot++;
    }
    layout.fields.push_back(field);
}

// Builds one row; each call adds what the command tables give for it.
class Row {
public:
    // Reads exactly two characters from letters. The notice number also picks the starting rule,
    // so Rule needs calling only for rows that differ from Plain or None.
    Row(const char* letters, int notice)
    {
        command_.letters = {letters[0], letters[1], '\0'};
        command_.notice = notice;
        command_.rule = notice < 0 ? Notice::None : Notice::Plain;
    }
    // Models whose getter delivers the stored answer.
    Row& Get(const char* models)
    {
        // This set is independent of the layouts: AC has an answer layout for models 1, 2 and 3,
        // while its getter set holds only 1 and 3.
        command_.getModels = Models(models);
        // A row with a getter or an answer needs at least one entry, since 0 means no slot. A
        // count already given is kept and Entries overwrites whatever is there, so the calls may
        // come in either order.
        if (command_.entries == 0)
            command_.entries = 1;
        return *this;
    }
    Row& Entries(int count)
    {
        command_.entries = count;
        return *this;
    }
    Row& Rule(Notice rule)
    {
        command_.rule = rule;
        return *this;
    }
    Row& Answer(const char* models, const char* fields, std::size_t length = 0)
    {
        // Parsing happens while the table is built, so a slip in a field list surfaces as an
        // exception at the first use of the table and not when an answer arrives.
        command_.answers.push_back(ParseLayout(models, fields, length));
        if (command_.entries == 0)
            command_.entries = 1;
        return *this;
    }
    Row& Query(const char* models, const char* pattern, unsigned flags = 0)
    {
        // A query or set form does not give the row a slot. SR, which has only a set form,
        // therefore keeps entries at 0.
        command_.queries.push_back({Models(models), pattern, flags});
        return *this;
    }
    Row& Set(const char* models, const char* pattern, unsigned flags = 0)
    {
        command_.sets.push_back({Models(models), pattern, flags});
        return *this;
    }
    Row& Flags(unsigned flags)
    {
        // Repeated calls add up. Row flags and form flags share the same numbers: 1 is kReadBack
        // here but kZeroIsBare in Set, so a constant passed to the wrong call compiles and means
        // something else.
        command_.flags |= flags;
        return *this;
    }
    // Lets the chained rows stand as Command elements in the list of BuildCommands. A chain yields
    // a reference to a temporary Row, so the command is copied out before that temporary is gone.
    operator Command() const { return command_; }

private:
    Command command_;
};

// IF on model 3 and OI: the frequency, then the fourteen status fields.
constexpr const char* kStatusFields
    = "T0/11:20 N11/4 N15/6 D21 D22 D23 N24/2 D26 D27 D28 D29 D30 D31 N32/2 D34";
// The last field, D34, reads position 34, and positions start at 0, hence 35. Nothing derives this
// from the field list, so the two must change together.
constexpr std::size_t kStatusLength = 35;
// T0/11 covers positions 0 to 10.
constexpr std::size_t kFrequencyLength = 11;

// The place of a row in this list is the number CommandIndex returns; the second argument of Row
// is the notification number, and the two are unrelated: AM has index 4 and notification 99. A row
// inserted in the middle shifts the index of those after it but not their notifications. Row
// letters must be two capitals, because Index uses their key directly as an array position.
std::vector<Command> BuildCommands()
{
    // Differences between models are separate layouts and forms within one row. For AG on model 3,
    // "1007" after the letters picks entry 1 by its first digit and puts 7 into number slot 0; on
    // model 1 the text "007" puts 7 into the same slot of entry 0. Both AG set forms take two
    // arguments, but the one for model 1 only checks the first and does not send it.
    return {
        Row("AC", 0)
            .Get("13")
            .Answer("123", "D0 D1 D2")
            .Query("123", "AC;")
            .Set("12", "AC{0:1:0-1}{1:1:0-1}{2:1:0-1};")
            .Set("3", "AC{0:1:0-1}{1:1:0-1}{2:1:0-2};"),
        Row("AG", 1)
            .Get("13")
            .Entries(2)
            .Rule(Notice::Receiver)
            .Answer("1", "N0+")
            .Answer("3", "I0 N1+")
            .Query("1", "AG;")
            .Query("3", "AG{0:1};")
            .Set("1", "AG{0:x:0-0}{1:3:0-255};")
            .Set("3", "AG{0:1:0-1}{1:3:0-255};")
            .Flags(kReadBack),
        Row("AI", 2).Get("13").Answer("123", "D0").Query("123", "AI;").Set("123", "AI{0:1:0|2};"),
        Row("AL", 3).Get("3").Answer("3", "N0+").Query("3", "AL;").Set("3", "AL{0:3:0-4};").Flags(kReadBack),
        Row("AM", 99).Get("3").Answer("3", "D0").Query("123", "AM;").Set("3", "AM{0:1:0-1};"),
        Row("AN", 4).Get("13").Answer("123", "D0").Query("123", "AN;").Set("123", "AN{0:1:1-2};"),
        Row("AR", 89)
            .Get("3")
            .Entries(2)
            .Rule(Notice::Part)
            .Answer("3", "I0 D1 D2")
            .Query("3", "AR{0:1};")
            .Set("3", "AR{0:1:0-1}{1:1:0-1}{2:1};"),
        Row("AS", 90)
            .Get("3")
            .Answer("3", "D0 N1/2 T3/11:20 D14")
            .Query("3", "AS{0:1}{1:2};")
            .Set("3", "AS{0:1:0-3}{1:2:0-99}{2:f}{3:1:0-9};"),
        Row("BC", 5)
            .Get("13")
            .Answer("123", "D0")
            .Query("13", "BC;")
            .Set("1", "BC{0:1:0-1};")
            .Set("3", "BC{0:1:0-2};"),
        Row("BD", 6).Set("3", "BD;"),
        Row("BP", 7).Get("3").Answer("3", "N0+").Query("3", "BP;").Set("3", "BP{0:3:0-63};").Flags(kReadBack),
        Row("BU", 8).Set("3", "BU;"),
        Row("BY", 9)
            .Get("13")
            .Rule(Notice::Busy)
            .Answer("12", "D0")
            .Answer("3", "D0 D1")
            .Query("123", "BY;")
            .Flags(kClearBeforeModelCheck),
        Row("CA", 10).Get("13").Answer("13", "D0").Query("13", "CA;").Set("13", "CA{0:1:0-1};"),
        Row("CG", 11)
            .Get("3")
            .Answer("23", "N0+")
            .Query("23", "CG;")
            .Set("2", "CG{0:3:0-255};")
            .Set("3", "CG{0:3:0-100};")
            .Flags(kReadBack),
        Row("CH", -1).Set("3", "CH{0:1:0-1};"),
        Row("CI", 12).Set("3", "CI;"),
        Row("CM", 13).Get("3").Answer("3", "D0").Query("3", "CM;").Set("3", "CM{0:1:0-1};"),
        Row("CN", 14)
            .Get("13")
            .Answer("13", "N0+")
            .Query("13", "CN;")
            .Set("13", "CN{0:2:1-38};")
            .Flags(kReadBack),
        Row("CT", 15).Get("13").Answer("123", "D0").Query("123", "CT;").Set("123", "CT{0:1:0-1};"),
        Row("DC", 16)
            .Get("3")
            .Rule(Notice::Band)
            .Answer("3", "D0 D1")
            .Query("3", "DC;")
            .Set("3", "DC{0:1:0-1}{1:1:0-1};"),
        Row("DN", 17).Set("1", "DN;").Set("3", "DN{0:2:1-99};", kZeroIsBare),
        Row("DQ", 18).Get("3").Answer("3", "D0").Query("3", "DQ;").Set("3", "DQ{0:1:0-1};"),
        Row("EX", 19)
            .Get("13")
            .Answer("1", "N0/3 N3/2")
            .Answer("3", "N0/3 N3/2 D5 D6 T7+:20")
            .Query("1", "EX;")
            .Query("3", "EX{0:3}{1:2}{2:1}{3:1};")
            .Set("1", "EX{0:3:0-46}{1:4:0-74};")
            .Set("3", "EX{0:3:0-999}{1:2:0-99}{2:1:0-9}{3:1:0-9}{4:s16};")
            .Flags(kReadBack),
        Row("FA", 20)
            .Get("13")
            .Rule(Notice::Once)
            .Answer("123", "T0/11:20", kFrequencyLength)
            .Query("123", "FA;")
            .Set("123", "FA{0:f};"),
        Row("FB", 21)
            .Get("13")
            .Rule(Notice::Once)
            .Answer("123", "T0/11:20", kFrequencyLength)
            .Query("123", "FB;")
            .Set("123", "FB{0:f};"),
        Row("FC", 22)
            .Get("3")
            .Rule(Notice::Once)
            .Answer("3", "T0/11:20", kFrequencyLength)
            .Query("3", "FC;")
            .Set("3", "FC{0:f};"),
        Row("FD", 23).Get("3").Answer("23", "T0+:10").Query("23", "FD;").Flags(kClearBeforeModelCheck),
        Row("FR", 24)
            .Get("13")
            .Rule(Notice::Band)
            .Answer("13", "D0")
            .Query("13", "FR;")
            .Set("1", "FR{0:1:0-2};")
            .Set("3", "FR{0:1:0-3};"),
        Row("FS", 25).Get("13").Answer("123", "D0").Query("123", "FS;").Set("123", "FS{0:1:0-1};"),
        Row("FT", 26)
            .Get("13")
            .Rule(Notice::Band)
            .Answer("13", "D0")
            .Query("13", "FT;")
            .Set("1", "FT{0:1:0-2};")
            .Set("3", "FT{0:1:0-3};"),
        Row("FW", 27).Get("13").Answer("123", "N0+").Query("123", "FW;").Set("123", "FW{0:4:0-9999};"),
        Row("GT", 28)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "GT;")
            .Set("1", "GT{0:3:0-999};")
            .Set("2", "GT{0:3:0-255};")
            .Set("3", "GT{0:3:0-20};")
            .Flags(kReadBack),
        Row("ID", 29).Get("123").Answer("0123", "N0+").Query("0123", "ID;"),
        Row("IF", 30)
            .Get("13")
            .Answer("1", "T0/11:20 N11/5 N16/5 D21 D22 D23 N24/2 D26 D27 D28 D29 D30 D31 N32/2 D34")
            .Answer("3", kStatusFields, kStatusLength)
            .Query("123", "IF;")
            .Flags(kClearBeforeModelCheck),
        Row("IS", 31)
            .Get("13")
            .Answer("123", "T0/1:2 N1+")
            .Query("123", "IS;")
            .Set("1", "IS{0:c+- }{1:3:0-1100};")
            .Set("2", "IS{0:c+ }{1:3:0-6000};")
            .Set("3", "IS{0:c }{1:4:0-9999};"),
        Row("KS", 32)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "KS;")
            .Set("13", "KS{0:3:10-60};")
            .Set("2", "KS{0:3:10-100};")
            .Flags(kReadBack),
        Row("KY", 33).Get("13").Answer("123", "D0").Query("123", "KY;").Set("123", "KY {0:l24};"),
        Row("LK", 34)
            .Get("13")
            .Answer("1", "D0")
            .Answer("3", "D0 D1")
            .Query("123", "LK;")
            .Set("1", "LK{0:1:0-2};")
            .Set("23", "LK{0:1:0-2}{1:1:0-2};"),
        Row("LM", 35)
            .Get("13")
            .Answer("123", "D0")
            .Query("123", "LM;")
            .Set("13", "LM{0:1:0-3};")
            .Set("2", "LM{0:1:0-4};"),
        Row("LT", 36).Get("3").Answer("3", "D0").Query("3", "LT;").Set("3", "LT{0:1:0-1};"),
        Row("MC", 37)
            .Get("13")
            .Rule(Notice::Band)
            .Answer("1", "- N1+")
            .Answer("3", "D0 N1+")
            .Query("13", "MC;")
            .Set("1", "MC {1:2:0-99};")
            .Set("3", "MC{0:1:0-9}{1:2:0-99};"),
        Row("MD", 38)
            .Get("13")
            .Rule(Notice::Band)
            .Answer("123", "D0")
            .Query("123", "MD;")
            .Set("123", "MD{0:1:0-9};"),
        Row("MF", 92).Get("3").Answer("3", "D0").Query("3", "MF;").Set("3", "MF{0:1:0-1};"),
        Row("MG", 39)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "MG;")
            .Set("13", "MG{0:3:0-100};")
            .Set("2", "MG{0:3:0-255};")
            .Flags(kReadBack),
        Row("ML", 40).Get("3").Answer("3", "N0+").Query("3", "ML;").Set("3", "ML{0:3:0-9};").Flags(kReadBack),
        Row("MO", 41).Get("3").Answer("3", "D0").Query("3", "MO;").Set("3", "MO{0:1:0-1};"),
        Row("MR", 42)
            .Get("13")
            .Entries(2)
            .Rule(Notice::Part)
            .Answer("1", "I0 - N2/2 T4/11:20 D15 D16 D17 N18/2")
            .Answer("3", "I0 D1 N2/2 T4/11:20 D15 D16 D17 N18/2 N20/2 N22/3 D25 D26 N27/9 N36/2 D38 T39/8:20")
            .Query("1", "MR{0:1:0-1} {2:2:0-99};")
            .Query("3", "MR{0:1:0-1}{1:1:0-9}{2:2:0-99};"),
        Row("MU", 93)
            .Get("3")
            .Answer("3", "D0 D1 D2 D3 D4 D5 D6 D7 D8 D9")
            .Query("3", "MU;")
            .Set("3",
                "MU{0:1:0-1}{1:1:0-1}{2:1:0-1}{3:1:0-1}{4:1:0-1}{5:1:0-1}{6:1:0-1}{7:1:0-1}{8:1:0-1}{9:1:0-1}"
                ";")
            .Flags(kReadBack),
        Row("MW", 43)
            .Set("1", "MW{0:1:0-1} {2:2:0-99}{3:f}{4:1:0-9}{5:1:0-1}{6:1:0-1}{7:2:1-39} ;")
            .Set("3",
                "MW{0:1:0-1}{1:1:0-9}{2:2:0-99}{3:f}{4:1:0-9}{5:1:0-1}{6:1:0-3}{7:2:0-39}{8:2:0-38}"
                "{9:3:0-103}{10:1}{11:1:0-9}{12:9:0-999999999}{13:2:0-99}{14:1:0-9}{15:s8};"),
        Row("NB", 44).Get("13").Answer("123", "D0").Query("123", "NB;").Set("123", "NB{0:1:0-1};"),
        Row("NL", 45)
            .Get("3")
            .Answer("3", "N0+")
            .Query("23", "NL;")
            .Set("2", "NL{0:3:0-255};")
            .Set("3", "NL{0:3:0-999};")
            .Flags(kReadBack),
        Row("NR", 46).Get("13").Answer("13", "D0").Query("13", "NR;").Set("13", "NR{0:1:0-2};"),
        Row("NT", 47).Get("3").Answer("23", "D0").Query("23", "NT;").Set("23", "NT{0:1:0-1};"),
        Row("OF", 48).Get("3").Answer("3", "N0+").Query("3", "OF;").Set("3", "OF{0:9:0-59950000};"),
        Row("OI", 104)
            .Get("3")
            .Answer("3", kStatusFields, kStatusLength)
            .Query("3", "OI;")
            .Flags(kClearBeforeModelCheck),
        Row("OS", 49).Get("3").Answer("23", "D0").Query("3", "OS;").Set("3", "OS{0:1:0-3};"),
        Row("PA", 51)
            .Get("13")
            .Answer("12", "D0")
            .Answer("3", "D0 D1")
            .Query("123", "PA;")
            .Set("123", "PA{0:1:0-1};"),
        Row("PB", 52)
            .Get("13")
            .Answer("123", "D0")
            .Query("123", "PB;")
            .Set("13", "PB{0:1:0-3};")
            .Set("2", "PB{0:1:0-4};"),
        Row("PC", 53)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "PC;")
            .Set("1", "PC{0:3:5-100};")
            .Set("2", "PC{0:3:10-100};")
            .Set("3", "PC{0:3:1-100};")
            .Flags(kReadBack),
        Row("PI", -1).Set("3", "PI{0:1:0-5};"),
        Row("PK", 102).Get("3").Answer("3", "T0/11:20 T11/12:20 T23/20:40 T43/5:12"),
        Row("PL", 54)
            .Get("3")
            .Answer("23", "N0/3 N3+")
            .Query("23", "PL;")
            .Set("2", "PL{0:3:0-255}{1:3:0-255};")
            .Set("3", "PL{0:3:0-100}{1:3:0-100};")
            .Flags(kReadBack),
        Row("PM", 98).Get("3").Answer("3", "D0").Query("3", "PM;").Set("3", "PM{0:1:0-5};"),
        Row("PR", 55).Get("13").Answer("123", "D0").Query("123", "PR;").Set("123", "PR{0:1:0-1};"),
        Row("PS", 56)
            .Get("13")
            .Answer("123", "D0")
            .Query("123", "PS;")
            .Set("12", "PS{0:1:0-1};")
            .Set("3", "PS{0:1:0-3};"),
        Row("QC", 50)
            .Get("3")
            .Answer("23", "N0+")
            .Query("3", "QC;")
            .Set("3", "QC{0:3:0-103};")
            .Flags(kReadBack),
        Row("QI", -1).Set("3", "QI;"),
        Row("QR", 94).Get("3").Answer("3", "D0 D1").Query("3", "QR;").Set("3", "QR{0:1:0-1}{1:1:0-9};"),
        Row("RA", 57)
            .Get("13")
            .Answer("12", "N0+")
            .Answer("3", "P0 P2")
            .Query("123", "RA;")
            .Set("1", "RA{0:2:0-1};")
            .Set("2", "RA{0:2:0-3};")
            .Set("3", "RA{0:2:0-99};"),
        Row("RC", 58).Set("123", "RC;"),
        Row("RD", 59)
            .Get("3")
            .Answer("3", "N0+")
            .Query("1", "RD;", kKeepSlot)
            .Query("3", "RD;")
            .Set("1", "RD;")
            .Set("3", "RD{0:5:1-99999};", kZeroIsBare)
            .Flags(kReadBackWhileScanning),
        Row("RG", 63)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "RG;")
            .Set("123", "RG{0:3:0-255};")
            .Flags(kReadBack),
        Row("RL", 64).Get("3").Answer("3", "N0+").Query("3", "RL;").Set("3", "RL{0:2:0-9};").Flags(kReadBack),
        Row("RM", 65)
            .Get("13")
            .Rule(Notice::Once)
            .Answer("123", "D0 N1+")
            .Query("123", "RM;")
            .Set("123", "RM{0:1:0-6};"),
        Row("RT", 61).Get("13").Answer("123", "D0").Query("123", "RT;").Set("123", "RT{0:1:0-1};"),
        Row("RU", 60)
            .Get("3")
            .Answer("3", "N0+")
            .Query("12", "RU;", kKeepSlot)
            .Query("3", "RU;")
            .Set("12", "RU;")
            .Set("3", "RU{0:5:1-99999};", kZeroIsBare)
            .Flags(kReadBackWhileScanning),
        Row("RX", 66).Get("3").Answer("3", "N0+").Query("123", "RX;").Flags(kClearBeforeModelCheck),
        Row("SA", 68)
            .Get("3")
            .Answer("3", "D0 D1 D2 D3 D4 D5 D6 T7+:10")
            .Query("3", "SA;")
            .Set("3", "SA{0:1:0-1}{1:1:0-9}{2:1:0-1}{3:1:0-1}{4:1:0-1}{5:1:0-1}{6:1:0-1};"),
        Row("SB", 69).Get("3").Answer("23", "D0").Query("3", "SB;").Set("3", "SB{0:1:0-1};"),
        Row("SC", 70)
            .Get("13")
            .Answer("13", "D0")
            .Query("13", "SC;")
            .Set("1", "SC{0:1:0-1};")
            .Set("3", "SC{0:1:0-6};"),
        Row("SD", 71)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "SD;")
            .Set("13", "SD{0:4:0-1000};")
            .Set("2", "SD{0:4:0-950};")
            .Flags(kReadBack),
        Row("SH", 72)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "SH;")
            .Set("1", "SH{0:2:0-20};")
            .Set("3", "SH{0:2:0-11};"),
        Row("SI", -1).Set("3", "SI{0:1:0-9}{1:s8};"),
        Row("SL", 73)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "SL;")
            .Set("1", "SL{0:2:0-20};")
            .Set("3", "SL{0:2:0-11};"),
        Row("SM", 74)
            .Get("13")
            .Entries(4)
            .Rule(Notice::Meter)
            .Answer("1", "N0+")
            .Answer("3", "I0 N1+")
            .Query("1", "SM;")
            .Query("3", "SM{0:1:0-3};"),
        Row("SQ", 75)
            .Get("13")
            .Entries(2)
            .Rule(Notice::Receiver)
            .Answer("1", "N0+")
            .Answer("3", "I0 N1+")
            .Query("1", "SQ;")
            .Query("3", "SQ{0:1};")
            .Set("1", "SQ{0:x:0-0}{1:3:0-255};")
            .Set("3", "SQ{0:1:0-1}{1:3:0-255};")
            .Flags(kReadBack),
        Row("SR", 76).Set("123", "SR{0:1:1-2};"),
        Row("SS", 95).Get("3").Answer("3", "D0").Query("3", "SS;").Set("3", "SS{0:1:0-2};"),
        Row("ST", 77).Get("3").Answer("3", "N0+").Query("3", "ST;").Set("3", "ST{0:2:0-9};"),
        Row("SU", 96)
            .Get("3")
            .Answer("3", "D0 D1 D2 D3 D4 D5 D6 D7 D8 D9 D10")
            .Query("3", "SU{0:1};")
            .Set("3",
                "SU{0:1:0-1}{1:1:0-1}{2:1:0-1}{3:1:0-1}{4:1:0-1}{5:1:0-1}{6:1:0-1}{7:1:0-1}{8:1:0-1}"
                "{9:1:0-1}{10:1:0-1};")
            .Flags(kReadBack),
        Row("SV", -1).Set("3", "SV;"),
        // The set form of TC is written out in ConnTC: it carries control characters.
        Row("TC", 78).Get("3").Answer("3", "D0 D1").Query("3", "TC;").Flags(kSendsInDirectMode),
        Row("TD", 79).Set("3", "TD{0:2:0-9};"),
        Row("TI", 101).Get("3").Answer("3", "D0 D1 D2").Query("3", "TI;", kKeepSlot),
        Row("TN", 80)
            .Get("13")
            .Answer("13", "N0+")
            .Query("13", "TN;")
            .Set("13", "TN{0:2:1-39};")
            .Flags(kReadBack),
        Row("TO", 81)
            .Get("13")
            .Answer("123", "D0")
            .Query("123", "TO;")
            .Set("12", "TO{0:1:0-1};")
            .Set("3", "TO{0:1:0-3};"),
        Row("TS", 100).Get("3").Answer("3", "D0").Query("3", "TS;").Set("3", "TS{0:1:0-1};"),
        Row("TX", 67).Get("3").Answer("3", "N0+").Query("123", "TX;").Flags(kClearBeforeModelCheck),
        Row("TY", 103).Get("3").Answer("3", "H0 D2").Query("3", "TY;").Flags(kClearBeforeModelCheck),
        Row("UL", 97).Get("3").Answer("3", "D0"),
        Row("UP", 82).Set("1", "UP;").Set("3", "UP{0:2:1-99};", kZeroIsBare),
        Row("UR", 83).Set("13", "UR{0:r128};"),
        Row("UT", 84).Set("13", "UT{0:r128};"),
        Row("VD", 85)
            .Get("13")
            .Answer("123", "N0+")
            .Query("123", "VD;")
            .Set("13", "VD{0:4:0-3000};")
            .Set("2", "VD{0:4:0-2700};")
            .Flags(kReadBack),
        Row("VG", 86)
            .Get("13")
            .Answer("13", "N0+")
            .Query("13", "VG;")
            .Set("13", "VG{0:3:0-9};")
            .Flags(kReadBack),
        Row("VR", 87).Set("13", "VR{0:1:1-2};"),
        Row("VX", 88).Get("13").Answer("123", "D0").Query("123", "VX;").Set("123", "VX{0:1:0-1};"),
        Row("XT", 62).Get("13").Answer("123", "D0").Query("13", "XT;").Set("13", "XT{0:1:0-1};"),
    };
}

// Returns the first element that serves the model, so the earlier of two overlapping entries would
// win, or null if none does. The pointer leads into the list itself. The models callable lets
// layouts and forms share this search.
template <typename T, typename Pick> const T* First(const std::vector<T>& list, int model, Pick models)
{
    for (const T& item : list)
        if (models(item).Has(model))
            return &item;
    return nullptr;
}

struct Index {
    // One cell per pair of capital letters, 676 in all, holding a row number or -1.
    std::array<short, 26 * 26> rows;
    Index()
    {
        // Must come before the rows are entered: pairs without a command stay -1, which
        // FindCommand can tell from row 0, the row of AC.
        rows.fill(-1);
        // Fetching the table here completes it before the index, whichever of the two is asked for
        // first.
        const auto& commands = Commands();
        for (std::size_t i = 0; i < commands.size(); ++i)
            rows[Key(commands[i].letters.data())] = static_cast<short>(i);
    }
    // "AG" gives 0 * 26 + 6 = 6 and "XT" gives 23 * 26 + 19 = 617. Both characters are read, so
    // text must have at least two, counting a terminator.
    static int Key(const char* text)
    {
        // The subtraction is unsigned, so characters below 'A' wrap round to huge values and the
        // single test against 26 rejects them, together with lower-case letters: 'a' gives 32.
        const unsigned a = static_cast<unsigned char>(text[0]) - 'A';
        const unsigned b = static_cast<unsigned char>(text[1]) - 'A';
        return a < 26 && b < 26 ? static_cast<int>(a * 26 + b) : -1;
    }
};

const Index& TheIndex()
{
    // Built at the first lookup; the language runs this initialisation once even if several
    // threads arrive together.
    static const Index index;
    return index;
}

} // namespace

// Null means that the row has no layout for the model. Only ID lists model 0, so every other row
// gives null for it, and so does a number outside 0 to 3, which Has refuses.
const Layout* Command::AnswerFor(int model) const
{
    return First(answers, model, [](const Layout& l) { return l.models; });
}

// Flags come with the chosen form and can differ by model where the text does not: both query
// forms of RD are "RD;", but only the one for model 1 carries kKeepSlot. PK and UL have answers
// and no query, so they give null for every model.
const Form* Command::QueryFor(int model) const
{
    return First(queries, model, [](const Form& f) { return f.models; });
}

// SH has set forms for models 1 and 3 only, so model 2 gets null. The range in a pattern has to be
// read together with the form's flags: RD on model 3 starts at 1, yet kZeroIsBare gives 0 a
// meaning of its own.
const Form* Command::SetFor(int model) const
{
    return First(sets, model, [](const Form& f) { return f.models; });
}

// Traced on "N0/3 N3+": the first token becomes a Number at position 0, width 3, slot 0; the
// second a NumberRest at position 3, slot 1; numberMask ends as 3. An empty list gives a layout
// without fields. The length is stored as given and not compared with the field positions.
Layout ParseLayout(std::string_view models, std::string_view fields, std::size_t length)
{
    Layout layout;
    layout.models = Models(models);
    layout.length = length;
    unsigned numberSlot = 0;
    unsigned textSlot = 0;
    while (!fields.empty()) {
        const std::size_t end = fields.find(' ');
        const std::string_view token = fields.substr(0, end);
        // A leading or doubled blank yields an empty token, which ParseField could not take
        // because it reads the first character at once.
        if (!token.empty())
            ParseField(token, layout, numberSlot, textSlot);
        // For the last token find returns npos. substr accepts that as "up to the end", but
        // remove_prefix needs a true count, so the remaining size is used; otherwise the token
        // goes together with its blank.
        fields.remove_prefix(end == std::string_view::npos ? fields.size() : end + 1);
    }
    return layout;
}

const std::vector<Command>& Commands()
{
    // If BuildCommands throws, the static stays uninitialised and the next call tries again. Once
    // built, the table is const and lives until the program ends, so pointers to its rows can be
    // kept.
    static const std::vector<Command> commands = BuildCommands();
    return commands;
}

// Only the first two characters count, so text may go on after them: "FA00014250000;" finds the
// row of FA.
const Command* FindCommand(const char* text)
{
    // Key reads two characters, so an empty string has to stop here. A single letter may go on,
    // since its terminator lies outside A to Z and gives -1.
    if (text[0] == '\0')
        return nullptr;
    const int key = Index::Key(text);
    if (key < 0)
        return nullptr;
    const short row = TheIndex().rows[static_cast<std::size_t>(key)];
    return row < 0 ? nullptr : &Commands()[static_cast<std::size_t>(row)];
}

std::size_t CommandIndex(std::string_view letters)
{
    // A string_view need not end in a zero, so the letters are copied into a terminated buffer.
    // Missing letters become '\0', which makes "" and "A" throw below like an unknown pair;
    // letters after the second are ignored.
    const char text[3]
        = {letters.size() > 0 ? letters[0] : '\0', letters.size() > 1 ? letters[1] : '\0', '\0'};
    const Command* command = FindCommand(text);
    if (command == nullptr)
        throw std::logic_error("unknown command letters");
    // The rows lie side by side in the vector, so the pointer difference is the row number: 0 for
    // AC, 1 for AG.
    return static_cast<std::size_t>(command - Commands().data());
}

UINT AnswerNotice(std::string_view letters)
{
    const int notice = Commands()[CommandIndex(letters)].notice;
    // Zero is a real notification, that of AC, so only negative values mean none, as for CH or PI.
    // The test has to come before the cast, which would turn -1 into the largest UINT.
    if (notice < 0)
        throw std::logic_error("command announces no answer");
    return static_cast<UINT>(notice);
}

} // namespace cadrel
