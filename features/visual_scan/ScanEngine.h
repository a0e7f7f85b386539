#pragma once
// The visual scan's sweep engine: the record the window shares with its
// worker thread, and the worker that tunes the scanned VFO channel by
// channel and reads the S meter.
//
// Threads: the window (user-interface thread) sets the record's range and
// options and moves the sweep between its states; the worker only sends
// commands through the link (whose write path is serialised), reads stored
// answers and writes the channel levels, and reports each channel and the
// end of a pass by posting a message to the window. It never touches a
// widget. Every wait of the worker ends at once when the sweep state
// changes or the engine is destroyed; the destructor joins the worker.
#include "link/RadioCodes.h"
#include "platform/Types.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class CCadrel;

namespace visual_scan {

// Posted to the window: wParam the channel, lParam 1 draw it and show the
// graph, 0 draw it into the image only.
constexpr UINT WM_VSCAN_CHANNEL = 0x1100;
// Posted to the window when a sweep without repeat has passed its last
// channel: wParam the sweep's number (Start numbers the sweeps).
constexpr UINT WM_VSCAN_PASS_END = 0x1101;

constexpr int kMaxChannels = 181;
constexpr int kNoLevel = -1; // outside every band, or no S-meter answer
constexpr int kTopLevel = 30; // the graph's scale runs from 0 to this

enum class SweepState { Stopped, Scanning, Paused };

struct ScanRecord {
    // The scanned VFO as the link's receiver: VFO A or B by its VFO code
    // (kVfoA, kVfoB), or kSubReceiver. It chooses the frequency command and
    // the S meter read.
    std::atomic<int> vfo{kVfoA};
    std::atomic<std::int64_t> step{0};
    std::atomic<int> span{0};
    std::atomic<int> interval{0}; // milliseconds on each channel
    std::atomic<bool> repeat{false};
    std::atomic<std::int64_t> low{0};
    std::atomic<std::int64_t> centre{0};
    std::atomic<std::int64_t> high{0};
    std::atomic<std::int64_t> current{0}; // the channel being measured
    std::atomic<int> slider{0}; // the slider's channel, kept by the window
    // The frequency the scanned VFO was on before the sweep began: read from
    // the radio when the graph is centred, then the last one the slider put
    // it on that the radio took (0: none yet).
    std::atomic<std::int64_t> tuned{0};
    // The last frequency the sweep wrote, taken or not: a link closed before
    // the radio's meter answer leaves the radio there all the same.
    std::atomic<std::int64_t> written{0};
    std::array<std::atomic<int>, kMaxChannels> levels{};
};

// The frequency of a channel: channel (span - 1) / 2 is the centre.
std::int64_t ChannelHz(const ScanRecord& record, int channel);
// Sets low and high around the centre for the step and span.
void SetRangeAround(ScanRecord& record);
// Whether the scanned VFO can be tuned to the frequency: never for 0 or
// less (the link reads 0 as "the stored frequency").
bool InBand(CCadrel& link, int vfo, std::int64_t hertz);
// The scanned VFO's frequency command (FA, FB, or FC for the sub receiver)
// and its stored answer.
using FrequencyCommand = int (CCadrel::*)(const char* rw, const BYTE* frequency);
using FrequencyAnswer = int (CCadrel::*)(BYTE* frequency);
FrequencyCommand FrequencyCommandOf(int vfo);
FrequencyAnswer FrequencyAnswerOf(int vfo);
// Sends the scanned VFO's frequency set command.
int SendFrequency(CCadrel& link, int vfo, std::int64_t hertz);
// Whether the radio's last power report says it is off: it then takes
// nothing but the command that switches it on.
bool RadioReportsOff(CCadrel& link);
// The S meter read for the scanned VFO: the main receiver's for VFO A and B,
// the sub receiver's otherwise.
UINT MeterOf(int vfo);
// The stored S-meter reading of the VFO's receiver on the graph's scale
// (the sub receiver's doubled), or kNoLevel when none is stored.
int StoredLevel(CCadrel& link, int vfo);

class ScanEngine {
public:
    // Starts the worker; it idles until a sweep starts.
    ScanEngine(CCadrel& link, HWND owner);
    // Ends the worker and waits for it.
    ~ScanEngine();
    ScanEngine(const ScanEngine&) = delete;
    ScanEngine& operator=(const ScanEngine&) = delete;

    ScanRecord& Record() { return record_; }
    SweepState State() const { return state_; }
    unsigned SweepNumber() const { return sweep_; }

    // A new sweep from the low end.
    void Start();
    void Pause();
    void Resume();
    // Ends the sweep, then waits up to the bound until the worker has
    // finished the channel in progress, so that nothing it sends follows
    // what the caller sends next. True when it has.
    bool Stop(std::chrono::milliseconds bound);

private:
    void SetState(SweepState state);
    void Run();
    void RunPass(std::unique_lock<std::mutex>& lock, int& channel, unsigned& sweep);
    void Measure(std::unique_lock<std::mutex>& lock, int channel);
    void ReadPaused(int& reading);
    void Post(UINT message, WPARAM wParam, LPARAM lParam);

    CCadrel& link_;
    const HWND owner_;
    ScanRecord record_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by mutex_ for the waits; atomic for lock-free reads.
    std::atomic<SweepState> state_{SweepState::Stopped};
    std::atomic<unsigned> sweep_{0};
    bool quit_ = false;
    bool measuring_ = false;
    std::thread worker_;
};

} // namespace visual_scan
