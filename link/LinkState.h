#pragma once
// The link state of the process: the one serial port, its reader thread, the
// model code and the status block (notification window, direct mode, terminal
// text and the answer store). Every CCadrel object acts on this one instance.
//
// Sharing: the reader thread stores answers and appends terminal text while
// callers on other threads read, clear and take them. Everything in the
// status block that is not atomic is guarded by `storeMutex`, so a getter
// never sees half of an answer and a once-flag or terminal text handed over
// between the reader and a getter is never lost. `writeMutex` keeps the bytes
// of one command together on the line and keeps Close from closing the port
// under a writer.
#include "link/CommandTable.h"
#include "platform/SerialPort.h"
#include "platform/Types.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cadrel {

// The decoded fields of one answer.
struct AnswerFields {
    std::array<std::int32_t, kNumberSlots> numbers{};
    std::array<std::array<char, kTextFieldBytes + 1>, kTextSlots> texts{};
};

// The last answer of a command (or of one receiver, meter index or memory
// part of it). A query empties the fields and the received flag, so a wait
// for its answer sees nothing until the answer comes; the last answer stored
// stays known beside them until the store is cleared.
constexpr std::size_t kAskTimesKept = 8;

struct AnswerEntry : AnswerFields {
    bool received = false;
    bool announced = false; // once-flag: a notice was posted and the getter has not run since
    bool awaited = false; // a query went out and its answer has not been stored since
    // platform::GetTickCount() when each query still unanswered went out,
    // oldest first: the radio answers them in order (at most kAskTimesKept).
    std::deque<unsigned> askedAtMs;
    UINT band = 0; // the line's band when the answer came (StatusBlock::LineBand)
    std::optional<AnswerFields> lastKnown;
};

constexpr std::size_t kTerminalChars = 1023;

struct StatusBlock {
    std::atomic<bool> run{false};
    std::atomic<HWND> window{0};
    std::atomic<bool> direct{false};
    // Guarded by LinkState::storeMutex:
    std::string terminal; // at most kTerminalChars
    bool terminalAnnounced = false;
    std::vector<std::vector<AnswerEntry>> slots; // one per command row, `entries` long
    // The radio answers band-bound queries for its control band: the last
    // DC answer's, or in satellite mode (the last SA answer says on) the
    // last SA answer's. Answers on the line belong to that band until the
    // next such answer.
    UINT dcBand = 0;
    UINT saBand = 0;
    bool satellite = false;
    // How long the radio took to answer the last query answered (from the
    // query's write to its answer's arrival); 0 before any.
    unsigned answerDelayMs = 0;
    UINT LineBand() const { return satellite ? saBand : dcBand; }
};

struct LinkState {
    LinkState();
    ~LinkState();

    platform::SerialPort port;
    std::atomic<bool> connected{false};
    std::atomic<int> model{0};
    std::thread reader;
    StatusBlock status;

    std::mutex storeMutex;
    std::mutex writeMutex;
    std::mutex lifeMutex; // Conn and Close

    // Zeroes the status block: slots, once-flags, terminal text, notification
    // window and direct mode. Takes storeMutex.
    void ClearStatus();
    // Writes the bytes as one command; false when closed or not all went out.
    bool WriteCommand(const void* bytes, std::size_t count);
    // Stops the reader thread and waits for it.
    void StopReader();

    // The entry of a command, or null for an index outside its slot.
    // storeMutex must be held.
    AnswerEntry* Entry(std::size_t row, std::size_t index);
};

LinkState& State();

// The model code of an identity number; kModelUnknown for any number the
// link does not know.
int ModelOfIdentity(UINT identity);

// Whether the text (an answer without its ";") is one the parser stores and
// announces for the model code: a known command with an answer on this model,
// of its length, with allowed characters only, naming nothing no radio has.
bool IsWellFormedAnswer(std::string_view answer);
// Whether the text (no ";" yet) may still grow into such an answer.
bool CanBecomeAnswer(std::string_view start);

// The market type derived from the stored TY answer; storeMutex must be held.
UINT MarketTypeLocked(LinkState& state);

} // namespace cadrel
