#pragma once
// A simulated transceiver served on a pseudo-terminal, for in-process tests
// and for the radiosim program.
//
//   radiosim::Simulator sim;                 // identity 19, answers at once
//   platform::SerialPort port;
//   port.Open(sim.SlavePath());              // the program's side of the line
//   ... the program writes "FA;" ...
//   sim.WaitForCommand("FA;");               // the exact bytes, with times
//   sim.Operate("MD3;");                     // the operator turns the mode knob
//
// The radio keeps the state the command set reads and changes (VFOs, memory
// channels, radio-menu items, modes, gains ...), answers every query in its
// model's layout, answers "?;" to an unknown command or an out-of-range
// value, and reports every change unasked while automatic reporting ("AI2;")
// is on. Each VFO keeps its own mode and step, and the sub receiver its own
// VFO code, split, scan and memory channel; FR moves the transmit VFO too
// (FT afterwards splits); a channel written without a transmit part reads
// back as simplex in both parts, and recalling one brings its frequency,
// mode, step and tone. Switched off ("PS0;") it answers only "PS;" and acts only on "PS1;".
// While its TNC has the line (TC 0, or radio-menu item 055 set to 1) the line
// carries text: the TNC echoes each line ended by CR and prompts "cmd:"; the
// line "TC 1;" (after ETX, ";" and CR) hands the line back.
//
// All members may be called from any thread.
#include "platform/SerialPort.h"
#include "tools/radiosim/Radio.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace radiosim {

// Faults the line can be made to show.
struct Faults {
    bool silent = false; // write nothing; commands are still received and acted on
    int delayMs = 0; // every answer and report goes out this much later
    bool splitAnswers = false; // every answer in two writes, splitGapMs apart
    int splitGapMs = 30;
    std::string garbage {}; // bytes written before every answer (noise, NUL bytes...)
    int dropEveryNth = 0; // drop every n-th byte of the answers (0: none)
    // Answers with these letters are not written (a radio that takes a
    // setting without ever confirming it); the rest are.
    std::vector<std::string> withheld {};
};

struct SimulatorOptions {
    // The identity answered to "ID;" (15 to 19 choose the model and its
    // layouts; 15 model 2, 16 to 18 model 1, 19 model 3); none: no answer.
    std::optional<int> identity = 19;
    bool still = false; // hold the S-meters at their set levels
    unsigned baud = 0; // pace written bytes at this rate (10 bits a byte); 0: at once
    std::string logPath; // transcript file (both directions); empty: none
};

// Where a refused command came from.
enum class RefusalSource {
    Line, // the program sent it; the radio answered "?;"
    Operation, // Simulator::Operate (or a setter built on it) could not apply it
};

// Called with each command that a simulator's radio refused, on the thread
// that gave it (the simulator's reader thread for the line). A test harness
// installs one to watch for refusals; null (the default) watches nothing.
using RefusalObserver = void (*)(const std::string& command, RefusalSource source);
void ObserveRefusals(RefusalObserver observer);

class Simulator {
public:
    // Opens the pseudo-terminal and starts serving it; throws
    // std::runtime_error when no pseudo-terminal can be had.
    explicit Simulator(SimulatorOptions options = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The device the program opens (a /dev/pts path).
    const std::string& SlavePath() const { return slavePath_; }
    // Milliseconds since the simulator started; the transcript's clock.
    std::int64_t NowMs() const;
    // The line settings the program's side last gave the line (speed, stop
    // bits); false when they cannot be read.
    bool LineSettings(platform::SerialSettings& settings) const;

    // ---- The operator at the radio
    // Applies a set command as done at the radio's panel ("MD3;", "PS0;",
    // "TX;", "EX0550000" "1;", "TC 1;" to switch the TNC off): the state changes and, while automatic
    // reporting is on, the change is reported on the line. False when the
    // radio refuses it (out of range, unknown, switched off); the refusal
    // observer hears of it too.
    bool Operate(const std::string& command);
    // What the radio would answer to a query, without writing it ("FA;" gives
    // "FA00014195000;"); "?;" when refused, "" when it would stay silent.
    std::string Query(const std::string& command);
    // Text the TNC sends unasked (only while in TNC mode).
    void SendTncText(const std::string& text);

    void SetFrequency(char vfo, long long hertz); // vfo 'A', 'B' or 'C' (sub receiver)
    long long Frequency(char vfo);
    void SetMode(int mode);
    int Mode();
    void SetPower(bool on);
    // Makes the radio one built for a market type (1 to 11; its TY answer
    // changes); false for another type.
    bool SetMarketType(int type);
    bool PowerOn() const;
    bool AutoReporting() const;
    bool TncMode() const;
    bool Transmitting() const;
    std::string MenuValue(int menu, int sub, int p3 = 0, int p4 = 0) const;
    // S-meter level of index 0 (main), 1 (sub), 2 and 3 (squelch readings),
    // and the RM reading while transmitting.
    void SetMeterLevel(int index, int level);
    void SetPowerMeterLevel(int level);

    // ---- What the radio received and sent
    std::vector<ReceivedItem> Transcript() const;
    std::vector<std::string> ReceivedCommands() const; // the texts of Transcript()
    std::string ReceivedBytes() const; // every byte, as received
    std::string SentBytes() const; // every byte, as written
    void ClearTranscript();
    // Polls until a received command (or TNC line) equals `text`.
    bool WaitForCommand(const std::string& text, int timeoutMs = 5000) const;
    // Polls until the bytes written contain `text`.
    bool WaitForSent(const std::string& text, int timeoutMs = 5000) const;

    // ---- Faults
    // Apply to the answers made from then on (those queued keep theirs).
    void SetFaults(const Faults& faults);
    Faults GetFaults() const;
    // Writes bytes on the line as they are (after what is queued), untouched
    // by the faults: garbage, NUL bytes, an unasked answer.
    void Inject(const std::string& bytes);

private:
    struct Chunk {
        std::string bytes;
        std::chrono::steady_clock::time_point due;
        bool answer = true; // subject to the faults
        Faults faults; // as set when the answer was made
    };

    void OpenTerminal();
    void ReadLoop();
    void ReleaseAbandonedLine();
    void WriteLoop();
    void Queue(std::vector<std::string> chunks, bool answer = true);
    void WriteChunk(const Chunk& chunk);
    static bool Withheld(const Faults& faults, const std::string& answer);
    void WriteBytes(const std::string& bytes);
    void Record(std::vector<ReceivedItem> items);
    void Log(char direction, const std::string& text);

    SimulatorOptions options_;
    const std::chrono::steady_clock::time_point start_;
    int master_ = -1;
    int slave_ = -1; // held open so the line never hangs up between users
    int wake_[2] = {-1, -1};
    std::string slavePath_;

    mutable std::mutex radioMutex_;
    Radio radio_;

    mutable std::mutex transcriptMutex_;
    std::vector<ReceivedItem> transcript_;
    std::string receivedBytes_;
    std::string sentBytes_;
    std::ofstream log_;

    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Chunk> queue_;
    Faults faults_;
    std::chrono::steady_clock::time_point lineFreeAt_;
    long long bytesForDrop_ = 0;

    std::atomic<bool> stop_{false};
    std::thread reader_;
    std::thread writer_;
};

} // namespace radiosim
