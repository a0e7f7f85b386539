#include "features/visual_scan/ScanEngine.h"

#include "link/Cadrel.h"
#include "platform/MessageQueue.h"

#include <string>

namespace visual_scan {

namespace {

// While paused the worker reads the slider's channel this often.
constexpr std::chrono::milliseconds kPausedReadPeriod{100};
constexpr UINT kPowerOff = 0;

} // namespace

std::int64_t ChannelHz(const ScanRecord& record, int channel)
{
    const int half = (record.span - 1) / 2;
    return record.centre + static_cast<std::int64_t>(channel - half) * record.step;
}

void SetRangeAround(ScanRecord& record)
{
    const std::int64_t offset = record.step * ((record.span - 1) / 2);
    record.low = record.centre - offset;
    record.high = record.centre + offset;
}

bool InBand(CCadrel& link, int vfo, std::int64_t hertz)
{
    return hertz > 0 && link.GetRcvBand(static_cast<UINT>(vfo), hertz) != kBandNone;
}

FrequencyCommand FrequencyCommandOf(int vfo)
{
    return vfo == kVfoA ? &CCadrel::ConnFA : vfo == kVfoB ? &CCadrel::ConnFB : &CCadrel::ConnFC;
}

FrequencyAnswer FrequencyAnswerOf(int vfo)
{
    return vfo == kVfoA ? &CCadrel::RcvDataFA : vfo == kVfoB ? &CCadrel::RcvDataFB : &CCadrel::RcvDataFC;
}

int SendFrequency(CCadrel& link, int vfo, std::int64_t hertz)
{
    return (link.*FrequencyCommandOf(vfo))("W", TextBytes(std::to_string(hertz)));
}

bool RadioReportsOff(CCadrel& link)
{
    UINT power = 0;
    return link.RcvDataPS(&power) == 1 && power == kPowerOff;
}

UINT MeterOf(int vfo)
{
    return vfo == kSubReceiver ? 1 : 0;
}

int StoredLevel(CCadrel& link, int vfo)
{
    UINT reading = 0;
    if (link.RcvDataSM(MeterOf(vfo), &reading) != 1)
        return kNoLevel;
    // The sub receiver's meter reads to half the graph's scale.
    return static_cast<int>(vfo == kSubReceiver ? 2 * reading : reading);
}

ScanEngine::ScanEngine(CCadrel& link, HWND owner) : link_(link), owner_(owner)
{
    worker_ = std::thread([this] { Run(); });
}

ScanEngine::~ScanEngine()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void ScanEngine::SetState(SweepState state)
{
    {
        std::lock_guard lock(mutex_);
        state_ = state;
    }
    changed_.notify_all();
}

void ScanEngine::Start()
{
    {
        std::lock_guard lock(mutex_);
        record_.current = record_.low.load();
        ++sweep_;
        state_ = SweepState::Scanning;
    }
    changed_.notify_all();
}

void ScanEngine::Pause()
{
    SetState(SweepState::Paused);
}

void ScanEngine::Resume()
{
    SetState(SweepState::Scanning);
}

bool ScanEngine::Stop(std::chrono::milliseconds bound)
{
    SetState(SweepState::Stopped);
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return !measuring_; });
}

void ScanEngine::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window that is gone drops the message.
    platform::PostMessage(owner_, message, wParam, lParam);
}

void ScanEngine::Run()
{
    int channel = 0;
    unsigned sweep = 0;
    int pausedReading = kNoLevel;
    std::unique_lock lock(mutex_);
    while (!quit_) {
        switch (state_.load()) {
        case SweepState::Stopped:
            channel = 0;
            record_.current = record_.low.load();
            changed_.wait(lock, [this] { return quit_ || state_ != SweepState::Stopped; });
            break;
        case SweepState::Paused:
            lock.unlock();
            ReadPaused(pausedReading);
            lock.lock();
            changed_.wait_for(
                lock, kPausedReadPeriod, [this] { return quit_ || state_ != SweepState::Paused; });
            break;
        case SweepState::Scanning:
            RunPass(lock, channel, sweep);
            break;
        }
    }
}

// One step of the pass: the next channel, or the end of the pass.
void ScanEngine::RunPass(std::unique_lock<std::mutex>& lock, int& channel, unsigned& sweep)
{
    if (sweep_ != sweep) {
        // A new sweep starts at the low end (Start has set current).
        sweep = sweep_;
        channel = 0;
    }
    // A pass has exactly span channels, whatever the step.
    if (channel >= record_.span || record_.current > record_.high) {
        channel = 0;
        record_.current = record_.low.load();
        if (record_.repeat)
            return;
        // The window stops the sweep; until then nothing is sent.
        Post(WM_VSCAN_PASS_END, sweep, 0);
        changed_.wait(lock, [&] { return quit_ || state_ != SweepState::Scanning || sweep_ != sweep; });
        return;
    }
    measuring_ = true;
    Measure(lock, channel);
    measuring_ = false;
    changed_.notify_all();
    ++channel;
    record_.current += record_.step;
}

void ScanEngine::Measure(std::unique_lock<std::mutex>& lock, int channel)
{
    const int vfo = record_.vfo;
    const std::int64_t hertz = record_.current;
    auto& level = record_.levels[static_cast<std::size_t>(channel)];
    level = kNoLevel;
    lock.unlock();
    if (!InBand(link_, vfo, hertz)) {
        // Neither tuned nor read: it takes no time.
        Post(WM_VSCAN_CHANNEL, static_cast<WPARAM>(channel), 0);
        lock.lock();
        return;
    }
    Post(WM_VSCAN_CHANNEL, static_cast<WPARAM>(channel), 1);
    const bool sent = SendFrequency(link_, vfo, hertz) == 1;
    if (sent)
        record_.written = hertz;
    link_.ConnSM(MeterOf(vfo));
    lock.lock();
    changed_.wait_for(lock, std::chrono::milliseconds(record_.interval),
        [this] { return quit_ || state_ != SweepState::Scanning; });
    lock.unlock();
    // The meter answer stored may be that of a read sent for an earlier
    // channel (a radio slow to answer): it does not say the radio took this
    // one. The radio may be on any channel written since the sweep began
    // (SweepPath).
    level = StoredLevel(link_, vfo);
    Post(WM_VSCAN_CHANNEL, static_cast<WPARAM>(channel), 1);
    lock.lock();
}

// While paused the slider's channel follows the stored S-meter answer; the
// window's slider tuning sends the query.
void ScanEngine::ReadPaused(int& reading)
{
    const int vfo = record_.vfo;
    if (const int level = StoredLevel(link_, vfo); level != kNoLevel)
        reading = level;
    const int channel = record_.slider;
    if (channel < 0 || channel >= record_.span || !InBand(link_, vfo, ChannelHz(record_, channel)))
        return;
    record_.levels[static_cast<std::size_t>(channel)] = reading;
    Post(WM_VSCAN_CHANNEL, static_cast<WPARAM>(channel), 1);
}

} // namespace visual_scan
