#include "tools/radiosim/Radio.h"

#include "tools/radiosim/Signals.h"
#include "tools/radiosim/TuningRanges.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace radiosim {
namespace {

constexpr long long kMaxFrequency = 99999999999LL;
constexpr long long kRitStepHz = 10;
constexpr int kMainMeterTop = 30; // the sub receiver's meter reads to half of it
constexpr std::size_t kMaxPending = 512; // a longer run without ";" is noise
constexpr std::size_t kMaxTncLine = 256;
constexpr double kKeyerCapacity = 48; // characters the CW keyer holds
constexpr double kKeyerPiece = 24; // one KY text
constexpr int kScanSpeedMin = 1;
constexpr int kScanSpeedMax = 9;

// Channel steps in FM and AM, by the ST index; other modes step by 1 kHz.
const long long kFmAmSteps[10] = {5000, 6250, 10000, 12500, 15000, 20000, 25000, 30000, 50000, 100000};
constexpr long long kOtherStep = 1000;

// VFO codes of FR and FT.
constexpr int kVfoA = 0; // on the sub band: its one VFO
constexpr int kVfoB = 1;
constexpr int kVfoMemory = 2;
constexpr int kVfoCall = 3;

// Memory channels: banks 0 to 2 of 100 channels; the call channel is bank 3,
// channel 0.
constexpr long long kMemoryBanks = 3;
constexpr long long kChannelsPerBank = 100;
constexpr int kCallBank = 3;

// Fields of a memory channel record (MW, MR); the single-band model's ends
// with the tone number.
constexpr std::size_t kChannelPart = 0;
constexpr std::size_t kChannelFrequency = 3;
constexpr std::size_t kChannelMode = 4;
constexpr std::size_t kChannelToneType = 6;
constexpr std::size_t kChannelToneNumber = 7;
constexpr std::size_t kChannelCtcss = 8;
constexpr std::size_t kChannelDcs = 9;
constexpr std::size_t kChannelStep = 13;

// What recalling a channel takes from it: the value of each command from
// the channel record's field. MD and ST are the recalled channel's own.
struct RecalledValue {
    const char* letters;
    std::size_t field;
};
const RecalledValue kRecalledDualBand[] = {{"MD", kChannelMode}, {"ST", kChannelStep},
    {"TO", kChannelToneType}, {"TN", kChannelToneNumber}, {"CN", kChannelCtcss}, {"QC", kChannelDcs}};
const RecalledValue kRecalledSingleBand[]
    = {{"MD", kChannelMode}, {"TO", kChannelToneType}, {"TN", kChannelToneNumber}};

// The values that follow the control band's VFO: kept per VFO, or brought by
// a recalled channel.
const char* const kPerVfoCommands[] = {"MD", "ST"};
const char* const kToneCommands[] = {"TO", "TN", "CN", "QC"};

bool KeptPerVfo(const std::string& letters)
{
    return std::find(std::begin(kPerVfoCommands), std::end(kPerVfoCommands), letters)
        != std::end(kPerVfoCommands);
}

// Lower edges of the bands that BU and BD step through.
const long long kBandStarts[] = {1800000, 3500000, 7000000, 10100000, 14000000, 18068000, 21000000, 24890000,
    28000000, 50000000, 144000000, 430000000, 1240000000};

bool IsCommandLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

std::string Format(const char* format, long long a, long long b = 0, long long c = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

Radio::Radio(RadioOptions options)
    : options_(options), family_(FamilyOfIdentity(options.identity.value_or(19)))
{
}

// ---------------------------------------------------------------- input

std::vector<std::string> Radio::Receive(const std::string& bytes, std::int64_t nowMs)
{
    now_ = nowMs;
    source_ = Source::Line;
    DrainKeyer();
    for (char byte : bytes) {
        if (tncMode_)
            ReceiveTncByte(byte);
        else
            ReceiveCommandByte(byte);
    }
    return std::exchange(out_, {});
}

std::vector<std::string> Radio::Tick(std::int64_t nowMs)
{
    now_ = nowMs;
    source_ = Source::Line;
    DrainKeyer();
    return std::exchange(out_, {});
}

std::vector<ReceivedItem> Radio::TakeReceived()
{
    return std::exchange(received_, {});
}

void Radio::ReceiveCommandByte(char byte)
{
    if (byte == ';') {
        const std::string command = std::exchange(pending_, {});
        received_.push_back({now_, command + ";", false});
        Execute(command);
        return;
    }
    // Line ends and control characters between commands are ignored.
    if (static_cast<unsigned char>(byte) < 0x20)
        return;
    if (pending_.size() >= kMaxPending)
        pending_.clear();
    pending_ += byte;
}

void Radio::ReceiveTncByte(char byte)
{
    if (byte == 0x03) { // ETX cancels the line typed so far
        tncLine_.clear();
        return;
    }
    if (byte == '\r') {
        FinishTncLine();
        return;
    }
    if (static_cast<unsigned char>(byte) < 0x20 || tncLine_.size() >= kMaxTncLine)
        return;
    tncLine_ += byte;
}

// The TNC echoes each typed line and prompts again; the line "TC 1;" hands
// the line back to the radio's command set.
void Radio::FinishTncLine()
{
    const std::string line = std::exchange(tncLine_, {});
    received_.push_back({now_, line, true});
    const auto start = line.find_first_not_of("; ");
    if (start == std::string::npos) // nothing but separators left by the program
        return;
    if (line.substr(start) == "TC 1;")
        LeaveTnc();
    else
        out_.push_back(line + "\r\ncmd:");
}

std::vector<std::string> Radio::TncText(const std::string& text)
{
    if (!tncMode_)
        return {};
    return {text};
}

bool Radio::Operate(const std::string& command, std::int64_t nowMs, std::vector<std::string>& out)
{
    now_ = nowMs;
    source_ = Source::Panel;
    panelAnswer_.clear();
    const bool wasOn = PowerOn();
    DrainKeyer();
    Execute(command.size() && command.back() == ';' ? command.substr(0, command.size() - 1) : command);
    source_ = Source::Line;
    for (auto& chunk : std::exchange(out_, {}))
        out.push_back(std::move(chunk));
    return panelAnswer_ != "?;" && (wasOn || PowerOn());
}

std::string Radio::Query(const std::string& command, std::int64_t nowMs)
{
    std::vector<std::string> ignored;
    Operate(command, nowMs, ignored);
    return panelAnswer_;
}

// ---------------------------------------------------------------- dispatch

void Radio::Execute(const std::string& command)
{
    if (command.empty()) // a lone ";" only clears the radio's input
        return;
    const std::string letters = command.substr(0, 2);
    const std::string body = command.size() > 2 ? command.substr(2) : std::string();
    if (!PowerOn()) {
        ExecutePoweredOff(letters, body);
        return;
    }
    const auto& commands = Commands();
    const auto found = commands.find(letters);
    if (command.size() < 2 || !IsCommandLetter(command[0]) || !IsCommandLetter(command[1])
        || found == commands.end() || !found->second.LayoutFor(family_)) {
        Refuse();
        return;
    }
    const CommandSpec& spec = found->second;
    if (spec.special)
        (this->*Handlers().at(letters))(letters, body);
    else
        ExecuteGeneric(spec, body);
}

// Switched off, the radio answers only the power query and acts only on "PS1".
void Radio::ExecutePoweredOff(const std::string& letters, const std::string& body)
{
    if (letters != "PS")
        return;
    if (body.empty())
        Answer("PS0;");
    else if (body == "1")
        Store("PS", {}, Record{Value{1, {}}});
}

// A query names the key fields only; a set carries every field.
void Radio::ExecuteGeneric(const CommandSpec& spec, const std::string& body)
{
    const Layout& layout = *spec.LayoutFor(family_);
    if (spec.query) {
        if (const auto address = layout.Parse(body, layout.QueryFieldCount())) {
            Answer(AnswerText(spec.letters, layout.Key(*address)));
            return;
        }
    }
    const auto record = spec.SetAllowed(family_) ? layout.Parse(body) : std::nullopt;
    if (!record || !Tunable(spec.letters, *record)) {
        Refuse();
        return;
    }
    // A command without a query has no answer to report its change with.
    if (spec.query)
        Store(spec.letters, layout.Key(*record), *record);
    else
        Rec(spec.letters, layout.Key(*record)) = *record;
}

const std::map<std::string, Radio::Handler>& Radio::Handlers()
{
    static const std::map<std::string, Handler> handlers = {
        {"BD", &Radio::DoBandStep},
        {"BU", &Radio::DoBandStep},
        {"CH", &Radio::DoKnob},
        {"CI", &Radio::DoCallWrite},
        {"DN", &Radio::DoSteps},
        {"EX", &Radio::DoMenu},
        {"FR", &Radio::DoBandState},
        {"FT", &Radio::DoBandState},
        {"FW", &Radio::DoModeSetting},
        {"ID", &Radio::DoIdentity},
        {"IF", &Radio::DoStatus},
        {"KY", &Radio::DoKeyer},
        {"MC", &Radio::DoBandState},
        {"MD", &Radio::DoVfoSetting},
        {"MR", &Radio::DoMemoryRead},
        {"MU", &Radio::DoGroups},
        {"MW", &Radio::DoMemoryWrite},
        {"OI", &Radio::DoStatus},
        {"PA", &Radio::DoPerBand},
        {"PC", &Radio::DoModeSetting},
        {"PS", &Radio::DoPower},
        {"RA", &Radio::DoPerBand},
        {"RC", &Radio::DoRitClear},
        {"RD", &Radio::DoRitScan},
        {"RM", &Radio::DoMeterType},
        {"RU", &Radio::DoRitScan},
        {"RX", &Radio::DoTransmit},
        {"SA", &Radio::DoSatellite},
        {"SC", &Radio::DoBandState},
        {"SH", &Radio::DoModeSetting},
        {"SL", &Radio::DoModeSetting},
        {"SM", &Radio::DoSMeter},
        {"SR", &Radio::DoReset},
        {"ST", &Radio::DoVfoSetting},
        {"SU", &Radio::DoGroups},
        {"SV", &Radio::DoMemoryToVfo},
        {"TC", &Radio::DoTnc},
        {"TX", &Radio::DoTransmit},
        {"TY", &Radio::DoType},
        {"UP", &Radio::DoSteps},
    };
    return handlers;
}

// ---------------------------------------------------------------- output

void Radio::Answer(const std::string& text)
{
    if (source_ == Source::Line)
        out_.push_back(text);
    else
        panelAnswer_ = text;
}

// A refusal on the line is marked on the command it answers, which is the
// last one received (commands are executed as their ";" arrives).
void Radio::Refuse()
{
    Answer("?;");
    if (source_ == Source::Line && !received_.empty())
        received_.back().refused = true;
}

void Radio::Report(const std::string& text)
{
    if (AutoReporting() && !tncMode_)
        out_.push_back(text);
}

void Radio::ReportCommand(const std::string& letters, const std::string& key)
{
    Report(AnswerText(letters, key));
}

// ---------------------------------------------------------------- state

const Layout& Radio::LayoutOf(const std::string& letters) const
{
    static const Layout none;
    const auto found = Commands().find(letters);
    if (found == Commands().end())
        return none;
    const Layout* layout = found->second.LayoutFor(family_);
    return layout ? *layout : none;
}

Record& Radio::Rec(const std::string& letters, const std::string& key)
{
    auto& records = store_[letters];
    auto found = records.find(key);
    if (found == records.end())
        found = records.emplace(key, ResetOf(letters, key)).first;
    return found->second;
}

Record Radio::ResetOf(const std::string& letters, const std::string& key) const
{
    // Only the dual-band model keeps values per mode and has an auto-mode table
    // and a call channel.
    if (family_ != 3)
        return LayoutOf(letters).DefaultsFor(key);
    if (letters == "AS" || KeptPerMode(letters)) {
        if (auto record = ResetRecord(letters, key, CurrentMarket()))
            return *record;
    }
    Record record = LayoutOf(letters).DefaultsFor(key);
    // The call channel holds VFO A's frequency and mode as they are at reset.
    if (letters == "MW" && key.substr(1) == MemoryKey(0, kCallBank, 0).substr(1)) {
        record.at(kChannelFrequency) = LayoutOf("FA").Defaults().at(0);
        record.at(kChannelMode) = LayoutOf("MD").Defaults().at(0);
    }
    return record;
}

long long Radio::Num(const std::string& letters, std::size_t field, const std::string& key) const
{
    Record defaults;
    const Record* record = nullptr;
    const auto command = store_.find(letters);
    if (command != store_.end()) {
        const auto found = command->second.find(key);
        if (found != command->second.end())
            record = &found->second;
    }
    if (!record) {
        defaults = ResetOf(letters, key);
        record = &defaults;
    }
    return field < record->size() ? (*record)[field].number : 0;
}

void Radio::SetNum(const std::string& letters, std::size_t field, long long value, const std::string& key)
{
    Record& record = Rec(letters, key);
    if (field < record.size())
        record[field].number = value;
}

std::string Radio::AnswerText(const std::string& letters, const std::string& key)
{
    return letters + LayoutOf(letters).Format(Rec(letters, key)) + ";";
}

void Radio::Store(const std::string& letters, const std::string& key, const Record& record)
{
    ReportChanges({{letters, key}}, [&] { Rec(letters, key) = record; });
}

void Radio::ReportChanges(
    const std::vector<std::pair<std::string, std::string>>& watched, const std::function<void()>& change)
{
    const auto answers = [&] {
        std::vector<std::string> texts;
        for (const auto& [letters, key] : watched)
            texts.push_back(AnswerText(letters, key));
        for (std::string& text : InUseAnswers())
            texts.push_back(std::move(text));
        return texts;
    };
    const auto before = answers();
    change();
    const auto after = answers();
    // A changed record that is also in use is reported once.
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i] || std::find(reported.begin(), reported.end(), after[i]) != reported.end())
            continue;
        Report(after[i]);
        reported.push_back(after[i]);
    }
}

std::vector<std::string> Radio::InUseAnswers()
{
    std::vector<std::string> answers;
    const int band = ControlBand();
    const std::string slot = VfoSlot(band, ReceiveVfo(band));
    for (const char* letters : kPerVfoCommands)
        if (!LayoutOf(letters).fields.empty())
            answers.push_back(AnswerText(letters, slot));
    for (const char* letters : kToneCommands)
        if (!LayoutOf(letters).fields.empty())
            answers.push_back(AnswerText(letters));
    if (family_ == 3) {
        for (const std::string& letters : PerModeCommands())
            answers.push_back(AnswerText(letters, CurrentSetting(letters).slot));
    }
    return answers;
}

// The slot of a value kept per mode or band: the receive filter of the
// control band's mode, the output power of the transmitting band's mode and
// frequency.
ModeSetting Radio::CurrentSetting(const std::string& letters)
{
    const int band = letters == "PC" ? PttBand() : ControlBand();
    return ModeSettingFor(letters, Mode(band), Frequency(PttBand()), CurrentMarket());
}

Market Radio::CurrentMarket() const
{
    return MarketOf(Num("TY", 0), Num("TY", 1));
}

bool Radio::PowerOn() const
{
    return Num("PS", 0) != 0;
}

bool Radio::AutoReporting() const
{
    return Num("AI", 0) == 2;
}

int Radio::ControlBand() const
{
    return family_ == 3 ? static_cast<int>(Num("DC", 1)) : 0;
}

int Radio::PttBand() const
{
    return family_ == 3 ? static_cast<int>(Num("DC", 0)) : 0;
}

int Radio::BandCount() const
{
    return family_ == 3 ? 2 : 1;
}

std::string Radio::BandKey(int band) const
{
    return std::to_string(band);
}

int Radio::ReceiveVfo(int band) const
{
    return static_cast<int>(Num("FR", 0, BandKey(band)));
}

std::string Radio::VfoSlot(int band, int vfo) const
{
    switch (vfo) {
    case kVfoA:
        return band == 1 ? "C" : "A";
    case kVfoB:
        return "B";
    default:
        return "M" + BandKey(band);
    }
}

long long Radio::Mode(int band) const
{
    return Num("MD", 0, VfoSlot(band, ReceiveVfo(band)));
}

std::string Radio::MemoryKey(int part, int bank, int channel) const
{
    return family_ == 3 ? Format("%lld%lld%02lld", part, bank, channel) : Format("%lld%02lld", part, channel);
}

std::string Radio::CurrentMemoryKey(int band) const
{
    if (ReceiveVfo(band) == kVfoCall)
        return MemoryKey(0, kCallBank, 0);
    const std::string key = BandKey(band);
    const int bank = family_ == 3 ? static_cast<int>(Num("MC", 0, key)) : 0;
    return MemoryKey(0, bank, static_cast<int>(Num("MC", 1, key)));
}

// A channel written in its receive part is a simplex channel: its transmit
// part reads back the same until a transmit part of its own is written.
void Radio::WriteChannel(const Record& record)
{
    const Layout& layout = LayoutOf("MW");
    Rec("MW", layout.Key(record)) = record;
    if (record.at(kChannelPart).number != 0)
        return;
    Record transmit = record;
    transmit[kChannelPart].number = 1;
    Rec("MW", layout.Key(transmit)) = transmit;
}

// Recalling a memory or the call channel tunes the band to it: Frequency
// reads the channel, and its mode, step and tone come into use. A channel
// never written (no mode) leaves them as they were.
void Radio::Recall(int band)
{
    const Record channel = Rec("MW", CurrentMemoryKey(band));
    if (channel.at(kChannelMode).number == 0)
        return;
    const auto take = [&](const RecalledValue& value) {
        const std::string key = KeptPerVfo(value.letters) ? VfoSlot(band, kVfoMemory) : std::string();
        SetNum(value.letters, 0, channel.at(value.field).number, key);
    };
    if (family_ == 3)
        std::for_each(std::begin(kRecalledDualBand), std::end(kRecalledDualBand), take);
    else
        std::for_each(std::begin(kRecalledSingleBand), std::end(kRecalledSingleBand), take);
}

// The transmit VFO follows the receive VFO (an FT afterwards splits); a
// channel selected is recalled.
void Radio::SelectVfo(int band, const Record& vfo)
{
    const std::string key = BandKey(band);
    ReportChanges({{"FR", key}, {"FT", key}}, [&] {
        Rec("FR", key) = vfo;
        Rec("FT", key) = vfo;
        if (vfo.at(0).number >= kVfoMemory)
            Recall(band);
    });
}

void Radio::SelectChannel(int band, const Record& channel)
{
    const std::string key = BandKey(band);
    ReportChanges({{"MC", key}}, [&] {
        Rec("MC", key) = channel;
        if (ReceiveVfo(band) == kVfoMemory)
            Recall(band);
    });
}

// The MULTI/CH knob in memory mode steps through the channels of every bank,
// from the last one round to the first.
void Radio::StepChannel(int band, int steps)
{
    Record channel = Rec("MC", BandKey(band));
    const long long count = kMemoryBanks * kChannelsPerBank;
    const long long bank = std::min(channel.at(0).number, kMemoryBanks - 1);
    const long long number
        = ((bank * kChannelsPerBank + channel.at(1).number + steps) % count + count) % count;
    channel[0].number = number / kChannelsPerBank;
    channel[1].number = number % kChannelsPerBank;
    SelectChannel(band, channel);
}

bool Radio::ValidBankChannel(const Record& record) const
{
    // The call channel is bank 3, channel 0; banks 0 to 2 hold channels 0 to 99.
    return family_ != 3 || record.at(1).number < 3 || record.at(2).number == 0;
}

long long Radio::Frequency(int band)
{
    const int vfo = ReceiveVfo(band);
    if (vfo >= kVfoMemory)
        return Num("MW", kChannelFrequency, CurrentMemoryKey(band));
    if (band == 1)
        return Num("FC", 0);
    return Num(vfo == kVfoA ? "FA" : "FB", 0);
}

std::string Radio::TuningCommand(int band) const
{
    switch (ReceiveVfo(band)) {
    case kVfoA:
        return band == 1 ? "FC" : "FA";
    case kVfoB:
        return "FB";
    default:
        return {};
    }
}

long long Radio::StepHz() const
{
    const int band = ControlBand();
    const long long mode = Mode(band);
    if (mode != 4 && mode != 5)
        return kOtherStep;
    const long long index = family_ == 3 ? Num("ST", 0, VfoSlot(band, ReceiveVfo(band))) : 0;
    return kFmAmSteps[std::clamp(index, 0LL, 9LL)];
}

// The sub receiver has one VFO: VFO B is not among its codes.
bool Radio::ValidForBand(const std::string& letters, int band, const Record& record) const
{
    return band == 0 || (letters != "FR" && letters != "FT") || record.at(0).number != kVfoB;
}

// A frequency set (FA, FB, FC) only within the VFO's ranges; every other
// record is tunable.
bool Radio::Tunable(const std::string& letters, const Record& record) const
{
    if (letters != "FA" && letters != "FB" && letters != "FC")
        return true;
    return TuningRangeOf(letters[1], record.at(0).number, CurrentMarket()).has_value();
}

// Steps stop at the ends of the range the VFO tunes in.
void Radio::Tune(long long steps)
{
    const std::string letters = TuningCommand(ControlBand());
    if (letters.empty())
        return;
    Record record = Rec(letters);
    const long long now = record[0].number;
    const TuningRange range
        = TuningRangeOf(letters[1], now, CurrentMarket()).value_or(TuningRange{0, kMaxFrequency});
    record[0].number = std::clamp(now + steps * StepHz(), range.low, range.high);
    Store(letters, {}, record);
}

void Radio::TuneBand(bool up)
{
    const std::string letters = TuningCommand(ControlBand());
    if (letters.empty())
        return;
    Record record = Rec(letters);
    const long long now = record[0].number;
    const auto* first = std::begin(kBandStarts);
    const auto* last = std::end(kBandStarts);
    long long next = up ? *first : *(last - 1);
    if (up) {
        const auto* above = std::upper_bound(first, last, now);
        if (above != last)
            next = *above;
    } else {
        const auto* below = std::lower_bound(first, last, now);
        if (below != first)
            next = *(below - 1);
    }
    record[0].number = next;
    Store(letters, {}, record);
}

// The composite status of a band: IF for the control band, OI for the other.
std::string Radio::StatusAnswer(const std::string& letters, int band)
{
    const Layout& layout = LayoutOf("IF");
    const long long limit = layout.fields.at(2).max;
    Record status(layout.fields.size());
    status[0].number = Frequency(band);
    status[2].number = std::clamp(ritOffset_, -limit, limit);
    status[3].number = Num("RT", 0);
    status[4].number = Num("XT", 0);
    const std::string key = BandKey(band);
    status[5].number = family_ == 3 ? Num("MC", 0, key) : 0;
    status[6].number = Num("MC", 1, key);
    status[7].number = txBand_ == band ? 1 : 0;
    status[8].number = Mode(band);
    status[9].number = ReceiveVfo(band);
    status[10].number = Num("SC", 0, key);
    status[11].number = ReceiveVfo(band) != Num("FT", 0, key) ? 1 : 0;
    status[12].number = Num("TO", 0);
    status[13].number = Num("TN", 0);
    status[14].number = family_ == 3 ? Num("OS", 0) : 0;
    return letters + layout.Format(status) + ";";
}

void Radio::SetRitOffset(long long offset)
{
    // The model without a status answer has no offset to show or report.
    if (LayoutOf("IF").fields.empty())
        return;
    const long long limit = LayoutOf("IF").fields.at(2).max;
    offset = std::clamp(offset, -limit, limit);
    if (offset == ritOffset_)
        return;
    ritOffset_ = offset;
    Report(StatusAnswer("IF", ControlBand()));
}

// ---------------------------------------------------------------- specials

void Radio::DoIdentity(const std::string&, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    if (options_.identity)
        Answer(Format("ID%03lld;", *options_.identity));
}

void Radio::DoStatus(const std::string& letters, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    Answer(StatusAnswer(letters, letters == "IF" ? ControlBand() : 1 - ControlBand()));
}

// MR answers a channel written with MW, in MW's layout.
void Radio::DoMemoryRead(const std::string& letters, const std::string& body)
{
    const Layout& layout = LayoutOf(letters);
    const auto address = layout.Parse(body);
    if (!address || !ValidBankChannel(*address)) {
        Refuse();
        return;
    }
    Answer(letters + LayoutOf("MW").Format(Rec("MW", layout.Key(*address))) + ";");
}

// A memory write has no answer of its own and is not reported.
void Radio::DoMemoryWrite(const std::string& letters, const std::string& body)
{
    const Layout& layout = LayoutOf(letters);
    const auto record = layout.Parse(body);
    if (!record || !ValidBankChannel(*record)) {
        Refuse();
        return;
    }
    WriteChannel(*record);
}

// FR, FT, SC and MC: each band has its own; the control band's answers and
// is set.
void Radio::DoBandState(const std::string& letters, const std::string& body)
{
    const int band = ControlBand();
    const std::string key = BandKey(band);
    if (body.empty()) {
        Answer(AnswerText(letters, key));
        return;
    }
    const auto record = LayoutOf(letters).Parse(body);
    if (!record || !ValidForBand(letters, band, *record)) {
        Refuse();
        return;
    }
    if (letters == "FR")
        SelectVfo(band, *record);
    else if (letters == "MC")
        SelectChannel(band, *record);
    else
        Store(letters, key, *record);
}

// MU and SU: each band has its own memory groups in use and scan groups (per
// scan type), read and set on the control band.
void Radio::DoGroups(const std::string& letters, const std::string& body)
{
    const Layout& layout = LayoutOf(letters);
    const std::string band = BandKey(ControlBand());
    if (const auto address = layout.Parse(body, layout.QueryFieldCount())) {
        Answer(AnswerText(letters, layout.Key(*address) + band));
        return;
    }
    const auto record = layout.Parse(body);
    if (!record) {
        Refuse();
        return;
    }
    Store(letters, layout.Key(*record) + band, *record);
}

// MD and ST: the mode and step of the control band's VFO, or of the channel
// recalled on it.
void Radio::DoVfoSetting(const std::string& letters, const std::string& body)
{
    const int band = ControlBand();
    const std::string slot = VfoSlot(band, ReceiveVfo(band));
    if (body.empty()) {
        Answer(AnswerText(letters, slot));
        return;
    }
    const auto record = LayoutOf(letters).Parse(body);
    if (!record) {
        Refuse();
        return;
    }
    Store(letters, slot, *record);
}

// TY tells the market the radio was built for. Only the operator sets it, as
// the maker would; the output power then starts again from that market's
// limits.
void Radio::DoType(const std::string& letters, const std::string& body)
{
    if (body.empty()) {
        Answer(AnswerText(letters));
        return;
    }
    const auto record = source_ == Source::Panel ? LayoutOf(letters).Parse(body) : std::nullopt;
    if (!record) {
        Refuse();
        return;
    }
    ReportChanges({{letters, {}}}, [&] {
        Rec(letters) = *record;
        store_.erase("PC");
    });
}

// PA and RA answer both bands; on the dual-band model a set names one value,
// which goes to the control band.
void Radio::DoPerBand(const std::string& letters, const std::string& body)
{
    if (body.empty()) {
        Answer(AnswerText(letters));
        return;
    }
    const Layout& layout = LayoutOf(letters);
    if (family_ != 3) {
        ExecuteGeneric(Commands().at(letters), body);
        return;
    }
    const auto value = Layout{{layout.fields.at(0)}}.Parse(body);
    if (!value) {
        Refuse();
        return;
    }
    Record record = Rec(letters);
    record.at(static_cast<std::size_t>(ControlBand())) = (*value)[0];
    Store(letters, {}, record);
}

void Radio::DoPower(const std::string& letters, const std::string& body)
{
    if (body.empty()) {
        Answer(AnswerText(letters));
        return;
    }
    const auto record = LayoutOf(letters).Parse(body);
    if (!record) {
        Refuse();
        return;
    }
    // Switched off, the radio drops its TNC first: its power report goes out
    // as a command answer, not as TNC text.
    if ((*record)[0].number == 0) {
        txBand_ = -1;
        tncMode_ = false;
        pending_.clear();
    }
    Store(letters, {}, *record);
}

// FW, SL, SH and PC on the dual-band model: the value of the current mode's
// (and for PC the transmitting band's) slot. A filter value the mode does not
// have is refused; a power above or below the slot's range is brought into it.
void Radio::DoModeSetting(const std::string& letters, const std::string& body)
{
    if (family_ != 3) {
        ExecuteGeneric(Commands().at(letters), body);
        return;
    }
    const ModeSetting setting = CurrentSetting(letters);
    if (body.empty()) {
        Answer(AnswerText(letters, setting.slot));
        return;
    }
    const auto record = LayoutOf(letters).Parse(body);
    const auto value = record ? setting.Take((*record)[0].number) : std::nullopt;
    if (!value) {
        Refuse();
        return;
    }
    Store(letters, setting.slot, Record{Value{*value, {}}});
}

void Radio::DoKeyer(const std::string&, const std::string& body)
{
    if (body.empty()) {
        Answer(KeyerFull() ? "KY1;" : "KY0;");
        return;
    }
    static const Layout piece = ParseLayout("_ T24");
    const auto text = piece.Parse(body);
    if (!text) {
        Refuse();
        return;
    }
    const double length = static_cast<double>(TrimRight((*text)[1].text).size());
    if (keyerChars_ + length > kKeyerCapacity) {
        Refuse();
        return;
    }
    const bool wasFull = KeyerFull();
    keyerChars_ += length;
    keyerTime_ = now_;
    if (!wasFull && KeyerFull())
        Report("KY1;");
}

bool Radio::KeyerFull() const
{
    return keyerChars_ > kKeyerCapacity - kKeyerPiece;
}

// The keyer sends one character in about ten dot lengths at the KS speed.
void Radio::DrainKeyer()
{
    const bool wasFull = KeyerFull();
    const double msPerChar = 12000.0 / static_cast<double>(std::max(1LL, Num("KS", 0)));
    keyerChars_ = std::max(0.0, keyerChars_ - static_cast<double>(now_ - keyerTime_) / msPerChar);
    keyerTime_ = now_;
    if (wasFull && !KeyerFull())
        Report("KY0;");
}

// Meters are answered only when asked and never reported.
void Radio::DoMeterType(const std::string& letters, const std::string& body)
{
    const Layout& layout = LayoutOf(letters);
    if (body.empty()) {
        Record record = Rec(letters);
        record.at(1).number = Transmitting() ? powerMeter_ : 0;
        Answer(letters + layout.Format(record) + ";");
        return;
    }
    const auto type = Layout{{layout.fields.at(0)}}.Parse(body);
    if (!type) {
        Refuse();
        return;
    }
    Rec(letters).at(0) = (*type)[0];
}

void Radio::DoSMeter(const std::string& letters, const std::string& body)
{
    const Layout& layout = LayoutOf(letters);
    const auto address = layout.Parse(body, layout.QueryFieldCount());
    if (!address) {
        Refuse();
        return;
    }
    Record record = *address;
    const int index = record.empty() ? 0 : static_cast<int>(record[0].number);
    record.push_back(Value{MeterReading(index), {}});
    Answer(letters + layout.Format(record) + ";");
}

void Radio::SetMeterLevel(int index, int level)
{
    if (index >= 0 && index < 4)
        meterLevel_[index] = level;
}

// On receive the main and sub S-meters wander a few steps around their
// levels; on transmit, with --still and for the squelch readings they hold.
// A station at the tuned frequency reads above the set level (the sub
// receiver's scale is half the main one's).
int Radio::MeterReading(int index)
{
    const int top = index % 2 == 0 ? kMainMeterTop : kMainMeterTop / 2;
    int level = meterLevel_[index];
    if (!options_.still && !Transmitting() && index < 2) {
        const auto slot = static_cast<std::uint32_t>(now_ / 250);
        const std::uint32_t hash = (slot * 2654435761u) ^ (static_cast<std::uint32_t>(index) * 40503u);
        level += static_cast<int>((hash >> 13) % 7) - 3;
    }
    if (!Transmitting() && index < 2)
        level = std::max(level, StationLevel(Frequency(index)) * top / kMainMeterTop);
    return std::clamp(level, 0, top);
}

// "TX;" puts the PTT band on the air, "RX;" ends transmitting. Both are set
// commands: nothing answers them; the dual-band model reports a real change
// with the band while automatic reporting is on.
void Radio::DoTransmit(const std::string& letters, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    const bool transmit = letters == "TX";
    const int band = transmit ? PttBand() : txBand_;
    if (band < 0 || band == (transmit ? txBand_ : -1))
        return;
    txBand_ = transmit ? band : -1;
    if (family_ == 3)
        Report(letters + std::to_string(band) + ";");
}

std::string Radio::SatelliteName(long long channel)
{
    return Rec("SI", std::to_string(channel)).at(1).text;
}

// SA carries the name of the satellite memory channel it selects (set by SI).
void Radio::DoSatellite(const std::string& letters, const std::string& body)
{
    if (body.empty()) {
        Record& record = Rec(letters);
        record.at(7).text = SatelliteName(record.at(1).number);
        Answer(AnswerText(letters));
        return;
    }
    auto record = LayoutOf(letters).Parse(body, 7);
    if (!record) {
        Refuse();
        return;
    }
    Rec(letters).at(7).text = SatelliteName(Num(letters, 1));
    record->push_back(Value{0, SatelliteName((*record)[1].number)});
    Store(letters, {}, *record);
}

// SR1 resets the VFOs, SR2 the whole radio (automatic reporting off too).
void Radio::DoReset(const std::string& letters, const std::string& body)
{
    const auto kind = LayoutOf(letters).Parse(body);
    if (!kind) {
        Refuse();
        return;
    }
    txBand_ = -1;
    ritOffset_ = 0;
    if ((*kind)[0].number == 2) {
        // The market the radio was built for is not a setting: it stays.
        auto market = store_.extract("TY");
        store_.clear();
        if (!market.empty())
            store_.insert(std::move(market));
        menu_.clear();
        keyerChars_ = 0;
        return;
    }
    std::vector<std::pair<std::string, std::string>> vfoRecords;
    const auto add = [&](const char* letters, const std::string& key) {
        if (!LayoutOf(letters).fields.empty())
            vfoRecords.emplace_back(letters, key);
    };
    for (const char* letters : {"FA", "FB", "FC"})
        add(letters, {});
    for (int band = 0; band < BandCount(); ++band)
        for (const char* letters : {"FR", "FT"})
            add(letters, BandKey(band));
    for (const char* letters : {"RT", "XT"})
        add(letters, {});
    ReportChanges(vfoRecords, [&] {
        for (const auto& [letters, key] : vfoRecords)
            store_[letters].erase(key);
        // Every VFO's mode and step go back to theirs too.
        for (const char* letters : kPerVfoCommands)
            store_.erase(letters);
    });
}

void Radio::DoTnc(const std::string& letters, const std::string& body)
{
    if (body.empty()) {
        Answer(AnswerText(letters));
        return;
    }
    const auto record = LayoutOf(letters).Parse(body);
    if (!record) {
        Refuse();
        return;
    }
    if ((*record)[1].number == 0)
        EnterTnc(true);
    else if (tncMode_) // only the operator reaches here in TNC mode
        LeaveTnc();
}

void Radio::EnterTnc(bool reportTc)
{
    menu_[MenuKey("0550000")] = "1";
    Record& tc = Rec("TC");
    tc.at(1).number = 0;
    if (reportTc)
        ReportCommand("TC");
    tncMode_ = true;
    tncLine_.clear();
}

void Radio::LeaveTnc()
{
    tncMode_ = false;
    menu_[MenuKey("0550000")] = "0";
    pending_.clear();
    SetNum("TC", 1, 1);
    ReportCommand("TC");
}

std::string Radio::MenuKey(const std::string& address) const
{
    return std::to_string(Num("MF", 0)) + address;
}

std::string Radio::MenuValueAt(const std::string& address, const MenuItem& item) const
{
    const auto found = menu_.find(MenuKey(address));
    return found == menu_.end() ? DefaultMenuValue(item) : found->second;
}

std::string Radio::MenuValue(int menu, int sub, int p3, int p4) const
{
    const MenuItem* item = FindMenuItem(menu, sub);
    if (!item)
        return {};
    return MenuValueAt(Format("%03lld%02lld", menu, sub) + Format("%lld%lld", p3, p4), *item);
}

// EX: the item's four fields, then its value; the value is kept per menu
// bank (MF). Switching item 055 on hands the line to the TNC.
void Radio::DoMenu(const std::string& letters, const std::string& body)
{
    if (family_ != 3) {
        MenuFamily1(body);
        return;
    }
    const Layout& layout = LayoutOf(letters);
    const std::string address = body.substr(0, 7);
    const auto fields = layout.Parse(address, 4);
    const MenuItem* item = fields
        ? FindMenuItem(static_cast<int>((*fields)[0].number), static_cast<int>((*fields)[1].number))
        : nullptr;
    const int p4 = fields ? static_cast<int>((*fields)[3].number) : 0;
    if (!item || !ValidMenuAddress(*item, static_cast<int>((*fields)[2].number), p4)) {
        Refuse();
        return;
    }
    const std::string value = body.substr(7);
    if (value.empty()) {
        Answer(letters + address + MenuValueAt(address, *item) + ";");
        return;
    }
    if (!ValidMenuValue(*item, p4, value)) {
        Refuse();
        return;
    }
    if (MenuValueAt(address, *item) == value)
        return;
    menu_[MenuKey(address)] = value;
    Report(letters + address + value + ";");
    if (item->menu == 55 && value == "1")
        EnterTnc(false);
}

// The single-band model: "EX;" answers the item set last; a set carries the
// menu number and a four-digit value, the answer a two-digit one.
void Radio::MenuFamily1(const std::string& body)
{
    const std::string key = "0" + menuFamily1Item_;
    if (body.empty()) {
        const auto found = menu_.find(key);
        Answer("EX" + menuFamily1Item_ + (found == menu_.end() ? "00" : found->second) + ";");
        return;
    }
    static const Layout setLayout = ParseLayout("n3:0-46 n4:0-74");
    const auto record = setLayout.Parse(body);
    if (!record) {
        Refuse();
        return;
    }
    const std::string item = body.substr(0, 3);
    const std::string value = Format("%02lld", (*record)[1].number);
    const bool changed = item != menuFamily1Item_ || menu_["0" + item] != value;
    menuFamily1Item_ = item;
    menu_["0" + item] = value;
    if (changed)
        Report("EX" + item + value + ";");
}

// DN and UP: one step bare, or the given count (1 to 99) on the dual-band model.
void Radio::DoSteps(const std::string& letters, const std::string& body)
{
    long long steps = 1;
    if (!body.empty()) {
        const auto count = family_ == 3 ? ParseLayout("n2:1-99").Parse(body) : std::nullopt;
        if (!count) {
            Refuse();
            return;
        }
        steps = (*count)[0].number;
    }
    Tune(letters == "UP" ? steps : -steps);
}

// RD and RU step the scan speed while scanning, else the RIT/XIT offset. On
// the dual-band model a bare "RD;" or "RU;" while scanning is the query of the
// scan speed; otherwise it is one step. A step is reported like any set.
void Radio::DoRitScan(const std::string& letters, const std::string& body)
{
    const bool scanning = family_ == 3 && Num("SC", 0, BandKey(ControlBand())) != 0;
    if (scanning && body.empty()) {
        Answer(AnswerText(letters));
        return;
    }
    long long steps = 1;
    if (!body.empty()) {
        const auto count = family_ == 3 ? LayoutOf(letters).Parse(body) : std::nullopt;
        if (!count) {
            Refuse();
            return;
        }
        steps = (*count)[0].number;
    }
    const long long sign = letters == "RU" ? 1 : -1;
    if (!scanning) {
        SetRitOffset(ritOffset_ + sign * steps * kRitStepHz);
        return;
    }
    const long long speed = std::clamp<long long>(Num("RD", 0) + sign * steps, kScanSpeedMin, kScanSpeedMax);
    if (speed == Num("RD", 0))
        return;
    SetNum("RD", 0, speed);
    SetNum("RU", 0, speed);
    Report(AnswerText(letters));
}

void Radio::DoBandStep(const std::string& letters, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    TuneBand(letters == "BU");
}

// CH0 turns the MULTI/CH knob one step up, CH1 one step down.
void Radio::DoKnob(const std::string& letters, const std::string& body)
{
    const auto direction = LayoutOf(letters).Parse(body);
    if (!direction) {
        Refuse();
        return;
    }
    const int steps = (*direction)[0].number == 0 ? 1 : -1;
    if (ReceiveVfo(ControlBand()) == kVfoMemory)
        StepChannel(ControlBand(), steps);
    else
        Tune(steps);
}

// CALL IN: the control band's frequency and mode go to the call channel.
void Radio::DoCallWrite(const std::string&, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    const int band = ControlBand();
    Record call = Rec("MW", MemoryKey(0, kCallBank, 0));
    call.at(kChannelFrequency).number = Frequency(band);
    call.at(kChannelMode).number = Mode(band);
    WriteChannel(call);
}

// M>VFO: the memory or call channel in use goes to the control band's VFO
// (VFO A on the main band) with the mode in use.
void Radio::DoMemoryToVfo(const std::string&, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    const int band = ControlBand();
    if (ReceiveVfo(band) < kVfoMemory)
        return;
    const Record memory = Rec("MW", CurrentMemoryKey(band));
    Store(band == 1 ? "FC" : "FA", {}, Record{memory.at(kChannelFrequency)});
    SetNum("MD", 0, Mode(band), VfoSlot(band, kVfoA));
    SelectVfo(band, Record{Value{kVfoA, {}}});
}

void Radio::DoRitClear(const std::string&, const std::string& body)
{
    if (!body.empty()) {
        Refuse();
        return;
    }
    SetRitOffset(0);
}

} // namespace radiosim
