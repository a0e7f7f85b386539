// The senders: one generic path that picks the command's form for the model,
// checks and formats the arguments into it and writes the command.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "link/RadioCodes.h"

#include "platform/Time.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>

using namespace cadrel;

// Turns the Conn calls into command texts and writes them to the link. Each Conn method passes the
// command's letters and its arguments in field order to Send, which tests the link, direct mode
// and power state, picks the model's pattern, has Format fill it in, empties and marks the answer
// slot of a query, and writes. ConnTC's set builds its own bytes instead. A result of 1 means the
// text was written; the answer arrives later in the store, shared under storeMutex, which the
// helpers lock for themselves. RadioSaidOff is false until a PS answer is known.
bool RadioSaidOff()
{
    // Looked up on the first call and kept, as the row of a command does not change.
    static const std::size_t row = CommandIndex("PS");
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    const AnswerEntry* power = link.Entry(row, 0);
    // Uses the last known answer, not the slot: ClearSlot empties the slot for a new PS query, and
    // the radio would seem on while that answer is under way.
    return power->lastKnown && power->lastKnown->numbers[0] == 0;
}

namespace {

// The pause between a set and the query that reads it back, in milliseconds.
constexpr unsigned kReadBackDelayMs = 10;
// kMaxFrequency has eleven digits and Frequency refuses more, so the count of leading zeros in
// AppendField cannot wrap below zero.
constexpr std::size_t kFrequencyDigits = 11;

// One argument of a sender: a number or a text.
struct Arg {
    // Both constructors convert implicitly, so that senders can list plain values in braces. A
    // number leaves text null, which a text placeholder refuses; a text leaves number at 0.
    Arg(UINT value) : number(value) { }
    Arg(const BYTE* value) : text(reinterpret_cast<const char*>(value)) { }
    UINT number = 0;
    const char* text = nullptr;
};

using Args = std::span<const Arg>;

// Picks the command's query or set form. Only a query touches the answer slot and is marked as
// awaited.
enum class Way { Query, Set };

// Only the exact text "R" is a query; null, "W" or anything else counts as a set.
bool IsQuery(const char* selector)
{
    return selector != nullptr && std::strcmp(selector, "R") == 0;
}

// Takes the digits off the front of text and returns their value, so calls in a row walk through a
// pattern: "1-99|200" gives 1 and leaves "-99|200". Without a digit nothing is taken and the
// result is 0; a number too large for unsigned is taken but also gives 0.
unsigned ReadUnsigned(std::string_view& text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc() ? value : 0;
}

// "0-255", "0|2", "1-99|200": the value lies in one of the ranges.
bool InRanges(UINT value, std::string_view ranges)
{
    // For 200 in "1-99|200" the first turn reads 1 to 99 and fails, the "|" is dropped, and the
    // second reads 200 as a range of one value and matches. An empty list matches nothing.
    while (!ranges.empty()) {
        const unsigned low = ReadUnsigned(ranges);
        unsigned high = low;
        if (!ranges.empty() && ranges.front() == '-') {
            ranges.remove_prefix(1);
            high = ReadUnsigned(ranges);
        }
        if (value >= low && value <= high)
            return true;
        if (!ranges.empty())
            ranges.remove_prefix(1); // "|"
    }
    return false;
}

// A frequency text read the way the run-time library reads a 64-bit integer
// (leading blanks, a sign, digits), but refused when it has no digits or
// lies outside 0 to 99999999999.
std::optional<std::uint64_t> Frequency(const char* text)
{
    // Null also stands for a number passed where the pattern wants a frequency.
    if (text == nullptr)
        return std::nullopt;
    std::string_view rest(text);
    // The cast is needed because isspace is undefined for negative char values.
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
        // The limit is tested after each digit, so value is at most 99999999999 before the next
        // multiplication and cannot overflow 64 bits, however long the text.
        value = value * 10 + static_cast<std::uint64_t>(rest[digits] - '0');
        if (value > kMaxFrequency)
            return std::nullopt;
    }
    // "-0" passes as 0 while "-5" is refused. Text after the digits is ignored, so "7000000 Hz"
    // gives 7000000.
    if (digits == 0 || (negative && value != 0))
        return std::nullopt;
    return value;
}

// Appends one placeholder's field; false when the argument is refused.
bool AppendField(std::string& out, std::string_view spec, const Arg& arg)
{
    const char kind = spec.front();
    if (kind == 'f') {
        const auto hz = Frequency(arg.text);
        if (!hz)
            return false;
        // Pads with zeros to the full field: "14000000" has eight digits and goes out as
        // "00014000000".
        const std::string digits = std::to_string(*hz);
        out.append(kFrequencyDigits - digits.size(), '0').append(digits);
        return true;
    }
    // The text kinds: s sends the text as it is, l pads it with blanks on the right, r on the
    // left, and c sends one character out of an allowed set.
    if (kind == 's' || kind == 'l' || kind == 'r' || kind == 'c') {
        if (arg.text == nullptr)
            return false;
        const std::string_view text(arg.text);
        if (kind == 'c') {
            const std::string_view allowed = spec.substr(1);
            // Only the first character is checked and sent; what follows it is dropped.
            if (text.empty() || allowed.find(text.front()) == std::string_view::npos)
                return false;
            out += text.front();
            return true;
        }
        std::string_view size = spec.substr(1);
        const std::size_t columns = ReadUnsigned(size);
        // Text that is too long is refused rather than cut, which also keeps the subtraction below
        // from wrapping. With "l8", "ABC" goes out followed by five blanks.
        if (text.size() > columns)
            return false;
        const std::size_t pad = kind == 's' ? 0 : columns - text.size();
        if (kind == 'r')
            out.append(pad, ' ');
        out.append(text);
        if (kind == 'l')
            out.append(pad, ' ');
        return true;
    }
    // A number: "<width>[:ranges]" or "x:ranges" (checked, not sent).
    const std::size_t colon = spec.find(':');
    const std::string_view width = spec.substr(0, colon);
    const bool checked = colon != std::string_view::npos;
    if (checked && !InRanges(arg.number, spec.substr(colon + 1)))
        return false;
    // The argument can still refuse the whole command through its ranges, but adds nothing to the
    // text.
    if (width == "x")
        return true;
    std::string_view w = width;
    const std::size_t columns = ReadUnsigned(w);
    const std::string digits = std::to_string(arg.number);
    // A value the command's ranges do not govern must fit its field.
    if (!checked && digits.size() > columns)
        return false;
    // Width 3 turns 45 into "045". The width is only a minimum for a value with ranges: one they
    // admit goes out with all its digits even if it is wider than the field.
    if (digits.size() < columns)
        out.append(columns - digits.size(), '0');
    out.append(digits);
    return true;
}

// The command text of a form's pattern with the arguments; nothing when an
// argument is refused.
std::optional<std::string> Format(std::string_view pattern, Args args)
{
    // A placeholder is an argument index, one separator character and the field's spec. The
    // pattern "AG{0:1}{1:3:0-255};" with 0 and 45 copies "AG", adds "0" for the first field and
    // "045" for the second, then copies ";" and stops: "AG0045;".
    std::string out;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        out.append(pattern.substr(0, open));
        if (open == std::string_view::npos)
            break;
        // Relies on each "{" in a pattern having its "}" after it.
        const std::size_t close = pattern.find('}', open);
        std::string_view placeholder = pattern.substr(open + 1, close - open - 1);
        pattern.remove_prefix(close + 1);
        const std::size_t index = ReadUnsigned(placeholder);
        // The size test makes sure that a separator and at least one spec character remain, as
        // AppendField reads the first one unasked. One refused argument discards the whole
        // command, so no partial text is sent.
        if (index >= args.size() || placeholder.size() < 2
            || !AppendField(out, placeholder.substr(1), args[index]))
            return std::nullopt;
    }
    return out;
}

// The entry a query fills: for commands with several entries the one the
// first argument names (null when it names none). storeMutex must be held.
AnswerEntry* QueriedEntry(LinkState& link, const Command& command, Args args)
{
    // A command without entries stores no answer, so ClearSlot and MarkAwaited do nothing for it.
    if (command.entries == 0)
        return nullptr;
    // The row is worked out from the address, so command must be a reference into the Commands()
    // table and not a copy.
    const std::size_t row = static_cast<std::size_t>(&command - Commands().data());
    const std::size_t index = command.entries > 1 && !args.empty() ? args[0].number : 0;
    return link.Entry(row, index);
}

// Empties the answer slot a query is about to refill. Once-flags stay:
// their notices are still owed to the getter; so does the last known answer.
void ClearSlot(const Command& command, Args args)
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    if (AnswerEntry* entry = QueriedEntry(link, command, args)) {
        // The cast limits the reset to the AnswerFields part, so that what AnswerEntry adds to it
        // survives; received is then cleared on its own.
        static_cast<AnswerFields&>(*entry) = AnswerFields{};
        entry->received = false;
    }
}

// Notes whether a query is on its way, so a getter knows an answer can come.
void MarkAwaited(const Command& command, Args args, bool awaited)
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    if (AnswerEntry* entry = QueriedEntry(link, command, args)) {
        entry->awaited = awaited;
        // A query that did not go out is taken back.
        auto& asked = entry->askedAtMs;
        if (!awaited) {
            // The newest time goes, because the failed query added its own at the back just before
            // the write.
            if (!asked.empty())
                asked.pop_back();
        } else {
            // Makes room by dropping the oldest time once kAskTimesKept are held.
            if (asked.size() == kAskTimesKept)
                asked.pop_front();
            asked.push_back(platform::GetTickCount());
        }
    }
}

// The scan state the radio last reported, 0 = not scanning.
std::int32_t StoredScan()
{
    static const std::size_t row = CommandIndex("SC");
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    // Reads the current slot, which a query of SC empties, and not the last known answer.
    return link.Entry(row, 0)->numbers[0];
}

// The orders a radio that has said it is off still takes: its power, and
// those that close the link (automatic reporting off, back to receive).
bool TakenWhileOff(const Command& command)
{
    const std::string_view letters(command.letters.data(), 2);
    return letters == "PS" || letters == "AI" || letters == "RX";
}

// Declared ahead because Send and ReadBack call each other. That ends after one round: ReadBack
// sends a query, and only sets are read back.
int Send(const Command& command, Way way, Args args);

// On model 3 some settings are confirmed by querying them right after.
void ReadBack(const Command& command, Args args)
{
    // Commands with neither flag leave here, before the pause, so their sets are not slowed down.
    if ((command.flags & (kReadBack | kReadBackWhileScanning)) == 0)
        return;
    platform::Sleep(kReadBackDelayMs);
    // Tested after the pause, so that a scan state reported meanwhile still counts.
    if ((command.flags & kReadBackWhileScanning) != 0 && StoredScan() == 0)
        return;
    // Passes the set's own arguments on, so that for a command with several entries the query
    // names the same one. Its result is dropped.
    Send(command, Way::Query, args);
}

// Every refusal returns 0 with nothing written. The order of the steps matters: a set must stop
// before it reaches the line, and a slot must be emptied and marked before the write that brings
// its answer.
int Send(const Command& command, Way way, Args args)
{
    LinkState& link = State();
    const bool query = way == Way::Query;
    if (!link.connected)
        return 0;
    // In direct mode no set passes, and a query only if its command carries kSendsInDirectMode.
    if (link.status.direct && !(query && (command.flags & kSendsInDirectMode) != 0))
        return 0;
    // A radio that has said it is off takes nothing but its power, reporting
    // and receive commands: the rest is refused as on a closed link, so that
    // whichever window asks, the radio keeps the value it has. A refused
    // query still empties its slot, as one sent does: no earlier answer
    // passes for the one it asked.
    const bool refusedWhileOff = RadioSaidOff() && !TakenWhileOff(command);
    if (!query && refusedWhileOff)
        return 0;
    // Read once, so that the choice of form and the read-back go by the same model.
    const int model = link.model;
    // These commands lose their old answer even if the model has no query form or an argument is
    // refused; the others keep it in both cases.
    if (query && (command.flags & kClearBeforeModelCheck) != 0)
        ClearSlot(command, args);
    const Form* form = query ? command.QueryFor(model) : command.SetFor(model);
    // The model does not have this command in this direction.
    if (form == nullptr)
        return 0;
    // Some commands send their bare letters for the value 0.
    const bool bare = (form->flags & kZeroIsBare) != 0 && !args.empty() && args[0].number == 0;
    // The bare form does not go through Format, so the remaining arguments are not checked.
    const auto text = bare ? std::string(command.letters.data(), 2) + ";" : Format(form->pattern, args);
    if (!text)
        return 0;
    // Done before the write, since clearing afterwards could wipe an answer that came quickly.
    // Forms with kKeepSlot leave the earlier answer readable.
    if (query && (form->flags & kKeepSlot) == 0)
        ClearSlot(command, args);
    // Only queries get this far when refused. They leave before being marked, so no getter expects
    // an answer.
    if (refusedWhileOff)
        return 0;
    // Marked before the write: the reader may store a quick answer (which
    // ends the wait) before the write call has even returned.
    if (query)
        MarkAwaited(command, args, true);
    const int result = link.WriteCommand(text->data(), text->size()) ? 1 : 0;
    if (query && result != 1)
        MarkAwaited(command, args, false);
    // The caller gets the result of the set itself, but only after the pause and the query of the
    // read-back.
    if (!query && model == kModelQm3800)
        ReadBack(command, args);
    return result;
}

// Returns a reference into the table, which QueriedEntry needs to find the row.
const Command& Row(std::string_view letters)
{
    return Commands()[CommandIndex(letters)];
}

// A sender with a selector: "R" the query, anything else the set.
int Send(std::string_view letters, const char* selector, std::initializer_list<Arg> args)
{
    // Format copies the texts into its own string, so the pointers in args need to last only until
    // this call returns.
    return Send(Row(letters), IsQuery(selector) ? Way::Query : Way::Set, args);
}

// Senders without a selector.
int Query(std::string_view letters, std::initializer_list<Arg> args = {})
{
    return Send(Row(letters), Way::Query, args);
}

// Goes by the set form, so no answer slot is emptied or awaited.
int Order(std::string_view letters, std::initializer_list<Arg> args = {})
{
    return Send(Row(letters), Way::Set, args);
}

} // namespace

int CCadrel::ConnTC(const char* rw, UINT p1, UINT on)
{
    // The query has no control characters and takes the common path with all its checks.
    if (IsQuery(rw))
        return Send("TC", rw, {p1, on});
    // The set form carries control characters around the command, and
    // leaving terminal mode goes out in terminal mode itself.
    LinkState& link = State();
    // The set does not go through Send, so the link and model are tested here. Direct mode is not,
    // because leaving it has to work from within it.
    if (!link.connected || link.model != kModelQm3800 || on > kTncOff)
        return 0;
    if (on == kTncOff) {
        // Cleared before the write, so Send takes commands again whatever Write returns.
        link.status.direct = false;
        // An array of single bytes rather than a string literal, so sizeof counts no closing zero.
        static constexpr BYTE kLeave[] = {0x03, ';', '\r', 'T', 'C', ' ', '1', ';', '\r'};
        return Write(kLeave, sizeof kLeave);
    }
    static constexpr BYTE kEnter[] = {'\r', 'T', 'C', ' ', '0', ';'};
    return Write(kEnter, sizeof kEnter);
}

// The place in the list is the placeholder's index: receiveTuner 0, transmitTuner 1, tuning 2. An
// argument the pattern does not name is neither checked nor sent, so its value does not matter in
// a query that leaves it out.
int CCadrel::ConnAC(const char* rw, UINT receiveTuner, UINT transmitTuner, UINT tuning)
{
    return Send("AC", rw, {receiveTuner, transmitTuner, tuning});
}

int CCadrel::ConnAG(const char* rw, UINT receiver, UINT level)
{
    return Send("AG", rw, {receiver, level});
}

// Still goes out after the radio has said it is off, see TakenWhileOff.
int CCadrel::ConnAI(const char* rw, UINT mode)
{
    return Send("AI", rw, {mode});
}

int CCadrel::ConnAL(const char* rw, UINT level)
{
    return Send("AL", rw, {level});
}

int CCadrel::ConnAM(const char* rw, UINT on)
{
    return Send("AM", rw, {on});
}

int CCadrel::ConnAN(const char* rw, UINT antenna)
{
    return Send("AN", rw, {antenna});
}

int CCadrel::ConnAR(const char* rw, UINT receiver, UINT value1, UINT value2)
{
    return Send("AR", rw, {receiver, value1, value2});
}

int CCadrel::ConnAS(const char* rw, UINT group, UINT channel, const BYTE* frequency, UINT mode)
{
    return Send("AS", rw, {group, channel, frequency, mode});
}

int CCadrel::ConnBC(const char* rw, UINT state)
{
    return Send("BC", rw, {state});
}

int CCadrel::ConnBD()
{
    return Order("BD");
}

int CCadrel::ConnBP(const char* rw, UINT value)
{
    return Send("BP", rw, {value});
}

int CCadrel::ConnBU()
{
    return Order("BU");
}

int CCadrel::ConnBY()
{
    return Query("BY");
}

int CCadrel::ConnCA(const char* rw, UINT on)
{
    return Send("CA", rw, {on});
}

int CCadrel::ConnCG(const char* rw, UINT level)
{
    return Send("CG", rw, {level});
}

int CCadrel::ConnCH(UINT direction)
{
    return Order("CH", {direction});
}

int CCadrel::ConnCI()
{
    return Order("CI");
}

int CCadrel::ConnCM(const char* rw, UINT on)
{
    return Send("CM", rw, {on});
}

int CCadrel::ConnCN(const char* rw, UINT tone)
{
    return Send("CN", rw, {tone});
}

int CCadrel::ConnCT(const char* rw, UINT on)
{
    return Send("CT", rw, {on});
}

// The control band set here decides which band later FR, FT, MC and MD answers belong to.
int CCadrel::ConnDC(const char* rw, UINT ptt, UINT ctrl)
{
    return Send("DC", rw, {ptt, ctrl});
}

int CCadrel::ConnDN(UINT steps)
{
    return Order("DN", {steps});
}

int CCadrel::ConnDQ(const char* rw, UINT on)
{
    return Send("DQ", rw, {on});
}

int CCadrel::ConnEX(const char* rw, UINT menu, UINT sub, UINT p3, UINT p4, const BYTE* value)
{
    return Send("EX", rw, {menu, sub, p3, p4, value});
}

// The frequency is text in hertz. Null is refused only where the chosen pattern places it.
int CCadrel::ConnFA(const char* rw, const BYTE* frequency)
{
    return Send("FA", rw, {frequency});
}

int CCadrel::ConnFB(const char* rw, const BYTE* frequency)
{
    return Send("FB", rw, {frequency});
}

int CCadrel::ConnFC(const char* rw, const BYTE* frequency)
{
    return Send("FC", rw, {frequency});
}

int CCadrel::ConnFD()
{
    return Query("FD");
}

int CCadrel::ConnFR(const char* rw, UINT vfo)
{
    return Send("FR", rw, {vfo});
}

int CCadrel::ConnFS(const char* rw, UINT on)
{
    return Send("FS", rw, {on});
}

int CCadrel::ConnFT(const char* rw, UINT vfo)
{
    return Send("FT", rw, {vfo});
}

int CCadrel::ConnFW(const char* rw, UINT width)
{
    return Send("FW", rw, {width});
}

int CCadrel::ConnGT(const char* rw, UINT value)
{
    return Send("GT", rw, {value});
}

// Goes out while the model is still unknown, so it comes first: its answer chooses the forms for
// the other commands.
int CCadrel::ConnID()
{
    return Query("ID");
}

// ReadStatus with CCadrel::RcvDataIF takes the answer from the store; ConnOI pairs with RcvDataOI
// in the same way.
int CCadrel::ConnIF()
{
    return Query("IF");
}

int CCadrel::ConnIS(const char* rw, const BYTE* sign, UINT shift)
{
    return Send("IS", rw, {sign, shift});
}

int CCadrel::ConnKS(const char* rw, UINT speed)
{
    return Send("KS", rw, {speed});
}

int CCadrel::ConnKY(const char* rw, const BYTE* text)
{
    return Send("KY", rw, {text});
}

int CCadrel::ConnLK(const char* rw, UINT lock1, UINT lock2)
{
    return Send("LK", rw, {lock1, lock2});
}

int CCadrel::ConnLM(const char* rw, UINT channel)
{
    return Send("LM", rw, {channel});
}

int CCadrel::ConnLT(const char* rw, UINT on)
{
    return Send("LT", rw, {on});
}

// The caller splits the channel number: 290 goes as bank 2 and channel 90.
int CCadrel::ConnMC(const char* rw, UINT bank, UINT channel)
{
    return Send("MC", rw, {bank, channel});
}

int CCadrel::ConnMD(const char* rw, UINT mode)
{
    return Send("MD", rw, {mode});
}

int CCadrel::ConnMF(const char* rw, UINT bank)
{
    return Send("MF", rw, {bank});
}

int CCadrel::ConnMG(const char* rw, UINT gain)
{
    return Send("MG", rw, {gain});
}

int CCadrel::ConnML(const char* rw, UINT level)
{
    return Send("ML", rw, {level});
}

int CCadrel::ConnMO(const char* rw, UINT on)
{
    return Send("MO", rw, {on});
}

// Asks for one part only, so a channel with both its sides takes two calls, each read by
// ReadMemory with the same part.
int CCadrel::ConnMR(UINT part, UINT bank, UINT channel)
{
    return Query("MR", {part, bank, channel});
}

int CCadrel::ConnMU(
    const char* rw, UINT g0, UINT g1, UINT g2, UINT g3, UINT g4, UINT g5, UINT g6, UINT g7, UINT g8, UINT g9)
{
    return Send("MU", rw, {g0, g1, g2, g3, g4, g5, g6, g7, g8, g9});
}

// Follows the field order of MemoryAnswer, from part at index 0 to name at index 15. Frequency and
// name are texts, the rest numbers, and one call writes one part.
int CCadrel::ConnMW(UINT part, UINT bank, UINT channel, const BYTE* frequency, UINT mode, UINT lockout,
    UINT toneType, UINT toneNumber, UINT ctcss, UINT dcs, UINT reverse, UINT shift, UINT offset, UINT step,
    UINT group, const BYTE* name)
{
    return Order("MW",
        {part, bank, channel, frequency, mode, lockout, toneType, toneNumber, ctcss, dcs, reverse, shift,
            offset, step, group, name});
}

int CCadrel::ConnNB(const char* rw, UINT on)
{
    return Send("NB", rw, {on});
}

int CCadrel::ConnNL(const char* rw, UINT level)
{
    return Send("NL", rw, {level});
}

int CCadrel::ConnNR(const char* rw, UINT mode)
{
    return Send("NR", rw, {mode});
}

int CCadrel::ConnNT(const char* rw, UINT on)
{
    return Send("NT", rw, {on});
}

int CCadrel::ConnOF(const char* rw, UINT offset)
{
    return Send("OF", rw, {offset});
}

int CCadrel::ConnOI()
{
    return Query("OI");
}

int CCadrel::ConnOS(const char* rw, UINT direction)
{
    return Send("OS", rw, {direction});
}

int CCadrel::ConnPA(const char* rw, UINT on)
{
    return Send("PA", rw, {on});
}

int CCadrel::ConnPB(const char* rw, UINT channel)
{
    return Send("PB", rw, {channel});
}

int CCadrel::ConnPC(const char* rw, UINT power)
{
    return Send("PC", rw, {power});
}

int CCadrel::ConnPI(UINT channel)
{
    return Order("PI", {channel});
}

int CCadrel::ConnPL(const char* rw, UINT input, UINT output)
{
    return Send("PL", rw, {input, output});
}

int CCadrel::ConnPM(const char* rw, UINT channel)
{
    return Send("PM", rw, {channel});
}

int CCadrel::ConnPR(const char* rw, UINT on)
{
    return Send("PR", rw, {on});
}

// Must pass while the radio is off, since most other commands stay refused until the last known PS
// answer is no longer 0.
int CCadrel::ConnPS(const char* rw, UINT state)
{
    return Send("PS", rw, {state});
}

int CCadrel::ConnQC(const char* rw, UINT code)
{
    return Send("QC", rw, {code});
}

int CCadrel::ConnQI()
{
    return Order("QI");
}

int CCadrel::ConnQR(const char* rw, UINT on, UINT channel)
{
    return Send("QR", rw, {on, channel});
}

int CCadrel::ConnRA(const char* rw, UINT value)
{
    return Send("RA", rw, {value});
}

int CCadrel::ConnRC()
{
    return Order("RC");
}

int CCadrel::ConnRD(const char* rw, UINT steps)
{
    return Send("RD", rw, {steps});
}

int CCadrel::ConnRG(const char* rw, UINT gain)
{
    return Send("RG", rw, {gain});
}

int CCadrel::ConnRL(const char* rw, UINT level)
{
    return Send("RL", rw, {level});
}

int CCadrel::ConnRM(const char* rw, UINT type)
{
    return Send("RM", rw, {type});
}

int CCadrel::ConnRT(const char* rw, UINT on)
{
    return Send("RT", rw, {on});
}

int CCadrel::ConnRU(const char* rw, UINT steps)
{
    return Send("RU", rw, {steps});
}

// Sent by the query form although it is an order, and taken even from a radio that has said it is
// off; ConnTX is refused then.
int CCadrel::ConnRX()
{
    return Query("RX");
}

// The values v1 to v7 follow SatelliteAnswer from on to channelMode, with the name last.
int CCadrel::ConnSA(
    const char* rw, UINT v1, UINT v2, UINT v3, UINT v4, UINT v5, UINT v6, UINT v7, const BYTE* name)
{
    return Send("SA", rw, {v1, v2, v3, v4, v5, v6, v7, name});
}

int CCadrel::ConnSB(const char* rw, UINT on)
{
    return Send("SB", rw, {on});
}

// The answer to this command is what StoredScan reads when ReadBack decides whether to query.
int CCadrel::ConnSC(const char* rw, UINT type)
{
    return Send("SC", rw, {type});
}

int CCadrel::ConnSD(const char* rw, UINT delay)
{
    return Send("SD", rw, {delay});
}

int CCadrel::ConnSH(const char* rw, UINT value)
{
    return Send("SH", rw, {value});
}

int CCadrel::ConnSI(UINT channel, const BYTE* name)
{
    return Order("SI", {channel, name});
}

int CCadrel::ConnSL(const char* rw, UINT value)
{
    return Send("SL", rw, {value});
}

int CCadrel::ConnSM(UINT index)
{
    return Query("SM", {index});
}

int CCadrel::ConnSQ(const char* rw, UINT receiver, UINT level)
{
    return Send("SQ", rw, {receiver, level});
}

int CCadrel::ConnSR(UINT kind)
{
    return Order("SR", {kind});
}

int CCadrel::ConnSS(const char* rw, UINT value)
{
    return Send("SS", rw, {value});
}

int CCadrel::ConnST(const char* rw, UINT step)
{
    return Send("ST", rw, {step});
}

// The names count from 1 but the placeholders from 0, so f1 is index 0 and f11 index 10.
int CCadrel::ConnSU(const char* rw, UINT f1, UINT f2, UINT f3, UINT f4, UINT f5, UINT f6, UINT f7, UINT f8,
    UINT f9, UINT f10, UINT f11)
{
    return Send("SU", rw, {f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11});
}

int CCadrel::ConnSV()
{
    return Order("SV");
}

int CCadrel::ConnTD(UINT channel)
{
    return Order("TD", {channel});
}

int CCadrel::ConnTI()
{
    return Query("TI");
}

int CCadrel::ConnTN(const char* rw, UINT tone)
{
    return Send("TN", rw, {tone});
}

int CCadrel::ConnTO(const char* rw, UINT value)
{
    return Send("TO", rw, {value});
}

int CCadrel::ConnTS(const char* rw, UINT on)
{
    return Send("TS", rw, {on});
}

int CCadrel::ConnTX()
{
    return Query("TX");
}

// The market type is worked out from this answer and stays kMarketUnknown without one.
int CCadrel::ConnTY()
{
    return Query("TY");
}

int CCadrel::ConnUP(UINT steps)
{
    return Order("UP", {steps});
}

// The data must end in a zero byte, as no length is passed along; a zero inside it would end the
// text early. The same holds for ConnUT.
int CCadrel::ConnUR(const BYTE* data)
{
    return Order("UR", {data});
}

int CCadrel::ConnUT(const BYTE* data)
{
    return Order("UT", {data});
}

int CCadrel::ConnVD(const char* rw, UINT delay)
{
    return Send("VD", rw, {delay});
}

int CCadrel::ConnVG(const char* rw, UINT gain)
{
    return Send("VG", rw, {gain});
}

int CCadrel::ConnVR(UINT channel)
{
    return Order("VR", {channel});
}

int CCadrel::ConnVX(const char* rw, UINT on)
{
    return Send("VX", rw, {on});
}

// The value is passed on as a number, not reduced to 0 or 1, so a 2 reaches the pattern's checks
// as 2.
int CCadrel::ConnXT(const char* rw, UINT on)
{
    return Send("XT", rw, {on});
}
