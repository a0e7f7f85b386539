// Answers: splitting the received text, checking, storing and announcing
// each answer, and the terminal text of direct mode.
#include "link/AnswerNumber.h"
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"

#include "platform/Arrival.h"
#include "platform/MessageQueue.h"
#include "platform/Time.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string_view>

using namespace cadrel;

namespace {

// Longest answer the parser takes; longer ones are no answer of this radio.
constexpr std::size_t kMaxAnswer = 255;

LinkState& Link(void* status)
{
    // Every caller passes the process's status block.
    (void)status;
    return State();
}

// The character at p of the fields (after the two letters), NUL past the end.
char At(std::string_view fields, std::size_t p)
{
    return p < fields.size() ? fields[p] : '\0';
}

std::int32_t Digit(std::string_view fields, std::size_t p)
{
    return static_cast<unsigned char>(At(fields, p)) - '0';
}

std::string_view Span(std::string_view fields, std::size_t pos, std::size_t width)
{
    if (pos >= fields.size())
        return {};
    return width == 0 ? fields.substr(pos) : fields.substr(pos, width);
}

void StoreText(AnswerEntry& entry, const Field& field, std::string_view text)
{
    auto& out = entry.texts[field.slot];
    const std::size_t count = std::min<std::size_t>(text.size(), field.size - 1u);
    std::copy_n(text.begin(), count, out.begin());
    out[count] = '\0';
}

char* HexToBits(char* hex, char* out)
{
    static constexpr const char* kNibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110",
        "0111", "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (char* c = hex; *c != '\0'; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    char* o = out;
    for (const char* c = hex; *c != '\0'; ++c, o += 4) {
        const std::size_t value = kDigits.find(*c);
        if (value == std::string_view::npos)
            return nullptr;
        std::memcpy(o, kNibbles[value], 4);
    }
    return out;
}

void StoreHexBits(AnswerEntry& entry, const Field& field, std::string_view fields)
{
    char hex[3] = {At(fields, field.pos), At(fields, field.pos + 1u), '\0'};
    char bits[8];
    std::memset(bits, '0', sizeof bits);
    // Bits after a character that is not a hexadecimal digit stay 0.
    HexToBits(hex, bits);
    for (std::size_t bit = 0; bit < 8; ++bit)
        entry.numbers[field.slot + bit] = bits[7 - bit] == '1' ? 1 : 0;
}

void StoreField(AnswerEntry& entry, const Field& field, std::string_view fields)
{
    auto& number = entry.numbers[field.slot];
    switch (field.kind) {
    case FieldKind::Digit:
        number = Digit(fields, field.pos);
        break;
    case FieldKind::Number:
    case FieldKind::NumberRest:
        number = AnswerNumber(Span(fields, field.pos, field.width));
        break;
    case FieldKind::Pair:
        number = 10 * Digit(fields, field.pos) + Digit(fields, field.pos + 1u);
        break;
    case FieldKind::HexBits:
        StoreHexBits(entry, field, fields);
        break;
    case FieldKind::Text:
    case FieldKind::TextRest:
        StoreText(entry, field, Span(fields, field.pos, field.width));
        break;
    }
}

bool IsBand(std::int32_t value)
{
    return value == 0 || value == 1;
}

// Whether an answer names what no radio has: once the model is known, an
// identity of no model the link knows (a stray "ID000;"); a DC answer whose
// PTT or control band is neither main nor sub; an SA answer that names no
// state, or is on with such a band. Such an answer is a line error: stored,
// it would take the model away (and with it every command the link may
// send), or put the panel on a band no radio has, whose answers it would ask
// for ever. It is neither stored nor announced.
bool NamesWhatNoRadioHas(const LinkState& link, std::string_view answer)
{
    const Command* command = FindCommand(answer.data());
    const Layout* layout = command == nullptr ? nullptr : command->AnswerFor(link.model);
    if (layout == nullptr)
        return false;
    AnswerEntry named;
    for (const Field& field : layout->fields)
        StoreField(named, field, answer.substr(2));
    const auto& n = named.numbers;
    if (command->Is("ID"))
        return link.model != kModelUnknown && ModelOfIdentity(static_cast<UINT>(n[0])) == 0;
    if (command->Is("DC"))
        return !IsBand(n[0]) || !IsBand(n[1]);
    if (command->Is("SA"))
        return !IsBand(n[0]) || (n[0] == 1 && (!IsBand(n[2]) || !IsBand(n[3])));
    return false;
}

// What an answer does to the link beyond its slot.
void ApplyLinkEffects(
    LinkState& link, const Command& command, const AnswerEntry& entry, std::string_view answer, int model)
{
    if (command.Is("ID")) {
        // An identity answer that reaches the store sets the model code.
        link.model = ModelOfIdentity(static_cast<UINT>(entry.numbers[0]));
    } else if (model == kModelQm3800 && command.Is("EX")) {
        // Radio-menu item 055 switched to 1 turns on the TNC: its text follows.
        link.status.direct = answer.substr(0, 10) == "EX05500001";
    } else if (model == kModelQm3800 && command.Is("TC")) {
        link.status.direct = entry.numbers[1] == kTncOn;
    }
}

// A DC or SA answer moves the band the following answers belong to (the
// link takes none that names a band outside main and sub).
void FollowLineBand(StatusBlock& status, const Command& command, const AnswerEntry& entry)
{
    if (command.Is("DC")) {
        status.dcBand = static_cast<UINT>(entry.numbers[1]);
    } else if (command.Is("SA")) {
        status.satellite = entry.numbers[0] == 1;
        if (status.satellite)
            status.saBand = static_cast<UINT>(entry.numbers[3]);
    }
}

void StoreAnswer(LinkState& link, std::string_view answer)
{
    const Command* command = FindCommand(answer.data());
    if (command == nullptr)
        return;
    const int model = link.model;
    const Layout* layout = command->AnswerFor(model);
    if (layout == nullptr)
        return;
    const std::string_view fields = answer.substr(2);
    if (layout->length != 0 && fields.size() != layout->length)
        return;
    const std::int32_t index
        = layout->indexPos < 0 ? 0 : Digit(fields, static_cast<std::size_t>(layout->indexPos));
    std::lock_guard lock(link.storeMutex);
    AnswerEntry* entry = index < 0
        ? nullptr
        : link.Entry(static_cast<std::size_t>(command - Commands().data()), static_cast<std::size_t>(index));
    if (entry == nullptr)
        return; // a receiver, meter index or memory part the slot does not have
    for (const Field& field : layout->fields)
        StoreField(*entry, field, fields);
    entry->received = true;
    if (!entry->askedAtMs.empty()) {
        link.status.answerDelayMs = platform::GetTickCount() - entry->askedAtMs.front();
        entry->askedAtMs.pop_front();
    }
    entry->awaited = false;
    FollowLineBand(link.status, *command, *entry);
    entry->band = link.status.LineBand();
    entry->lastKnown = static_cast<const AnswerFields&>(*entry);
    ApplyLinkEffects(link, *command, *entry, answer, model);
}

struct Notification {
    bool post = false;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

bool DigitIn(char c, char last)
{
    return c >= '0' && c <= last;
}

// Decides whether and how an answer is announced; sets once-flags.
Notification Announce(LinkState& link, const Command& command, std::string_view answer)
{
    const char digit = At(answer, 2);
    const int model = link.model;
    Notification notice{true, WM_LINK_ANSWER + static_cast<UINT>(command.notice), 0, 0};
    const auto once = [&](std::size_t index) {
        std::lock_guard lock(link.storeMutex);
        AnswerEntry& entry = link.status.slots[static_cast<std::size_t>(&command - Commands().data())][index];
        const bool first = !entry.announced;
        entry.announced = true;
        return first;
    };
    switch (command.rule) {
    case Notice::None:
        notice.post = false;
        break;
    case Notice::Plain:
        break;
    case Notice::Once:
        notice.post = once(0);
        break;
    case Notice::Receiver:
        notice.post = model == kModelQx4100 || (model == kModelQm3800 && DigitIn(digit, '1'));
        notice.wParam = model == kModelQm3800 ? static_cast<WPARAM>(digit - '0') : 0;
        break;
    case Notice::Meter:
        if (model == kModelQm3800 && DigitIn(digit, '3'))
            notice.post = once(static_cast<std::size_t>(digit - '0'));
        else
            notice.post = model == kModelQx4100;
        notice.wParam = model == kModelQm3800 ? static_cast<WPARAM>(digit - '0') : 0;
        break;
    case Notice::Part:
        notice.post = DigitIn(digit, '1');
        notice.wParam = static_cast<WPARAM>(digit - '0');
        break;
    case Notice::Busy:
        notice.post = DigitIn(digit, '1');
        notice.wParam = static_cast<WPARAM>(digit - '0');
        notice.lParam = static_cast<unsigned char>(At(answer, 3)) - '0';
        break;
    case Notice::Band: {
        // The fields as this answer carries them (a handler may run when the
        // store holds a newer one), and the band the line is on after it.
        AnswerEntry own;
        if (const Layout* layout = command.AnswerFor(model))
            for (const Field& field : layout->fields)
                StoreField(own, field, answer.substr(2));
        BandNotice band{static_cast<UINT>(own.numbers[0]), static_cast<UINT>(own.numbers[1]), 0};
        {
            std::lock_guard lock(link.storeMutex);
            band.band = link.status.LineBand();
        }
        notice.wParam = band.Fields();
        notice.lParam = static_cast<LPARAM>(band.band);
        break;
    }
    }
    return notice;
}

// Whether every character of the answer may be in one: printable, and
// 8-bit ones only for the destinations whose texts use them.
bool AllowedCharacters(const BYTE* answer)
{
    LinkState& link = State();
    UINT market = kMarketUnknown;
    {
        std::lock_guard lock(link.storeMutex);
        market = MarketTypeLocked(link);
    }
    // Destinations that use 8-bit characters may send them in texts.
    const BYTE highest = AllowsEightBitText(market) ? 0xFF : 0x7F;
    for (; *answer != 0; ++answer)
        if (*answer < 0x20 || *answer > highest)
            return false;
    return true;
}

} // namespace

std::int32_t cadrel::AnswerNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value
            = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool cadrel::IsWellFormedAnswer(std::string_view answer)
{
    const std::string text(answer);
    if (text.size() < 2 || text.size() > kMaxAnswer || text.find('\0') != std::string::npos)
        return false;
    LinkState& link = State();
    const Command* command = FindCommand(text.c_str());
    const Layout* layout = command == nullptr ? nullptr : command->AnswerFor(link.model);
    return layout != nullptr && (layout->length == 0 || text.size() - 2 == layout->length)
        && AllowedCharacters(reinterpret_cast<const BYTE*>(text.c_str())) && !NamesWhatNoRadioHas(link, text);
}

bool cadrel::CanBecomeAnswer(std::string_view start)
{
    const std::string text(start);
    if (text.empty() || text.size() >= kMaxAnswer || text.find('\0') != std::string::npos)
        return false;
    if (text.size() == 1)
        return std::ranges::any_of(Commands(), [&](const Command& c) { return c.letters[0] == text[0]; });
    const Command* command = FindCommand(text.c_str());
    const Layout* layout = command == nullptr ? nullptr : command->AnswerFor(State().model);
    return layout != nullptr && (layout->length == 0 || text.size() - 2 <= layout->length)
        && AllowedCharacters(reinterpret_cast<const BYTE*>(text.c_str()));
}

void* CCadrel::StatusBlock()
{
    return &State().status;
}

long CCadrel::NumericCheck(const BYTE* text)
{
    for (; *text != 0; ++text)
        if (*text < '0' || *text > '9')
            return 0;
    return 1;
}

char* CCadrel::Hex2BinayChar(char* hex, char* out)
{
    return HexToBits(hex, out);
}

long CCadrel::CommandCheck(const BYTE* answer)
{
    return AllowedCharacters(answer) ? 1 : 0;
}

void CCadrel::ConstituteData(const BYTE* text, void* status)
{
    LinkState& link = Link(status);
    const char* next = reinterpret_cast<const char*>(text);
    while (const char* end = std::strchr(next, ';')) {
        BYTE answer[kMaxAnswer + 1] = {};
        const std::size_t length = static_cast<std::size_t>(end - next);
        if (length <= kMaxAnswer)
            std::memcpy(answer, next, length);
        next = end + 1;
        // Dropped (neither stored nor announced): characters no answer has,
        // or fields naming what no radio has.
        const std::string_view text(reinterpret_cast<const char*>(answer));
        if (!CommandCheck(answer) || NamesWhatNoRadioHas(link, text))
            answer[0] = 0;
        StoreAnswer(link, reinterpret_cast<const char*>(answer));
        WinMsgSend(answer, status);
    }
    // Stored and announced: a polled wait may go on now.
    platform::SignalArrival();
}

long CCadrel::WinMsgSend(const BYTE* answer, void* status)
{
    LinkState& link = Link(status);
    const HWND window = link.status.window;
    if (window == 0)
        return 0;
    const Command* command = FindCommand(reinterpret_cast<const char*>(answer));
    if (command == nullptr)
        return 1;
    const Notification notice = Announce(link, *command, reinterpret_cast<const char*>(answer));
    if (!notice.post)
        return 1;
    return platform::PostMessage(window, notice.message, notice.wParam, notice.lParam) ? 1 : 0;
}

void CCadrel::DirectDataIO(const BYTE* text, void* status)
{
    LinkState& link = Link(status);
    bool announce = false;
    {
        std::lock_guard lock(link.storeMutex);
        std::string& terminal = link.status.terminal;
        terminal.append(reinterpret_cast<const char*>(text));
        if (terminal.size() > kTerminalChars)
            terminal.erase(0, terminal.size() - kTerminalChars);
        announce = !link.status.terminalAnnounced;
        link.status.terminalAnnounced = true;
    }
    if (announce)
        platform::PostMessage(link.status.window, WM_LINK_RAWDATA, 0, 0);
    platform::SignalArrival();
}
