/*
 * Two threads serve a pseudo-terminal as a radio's serial line. The reader passes arriving bytes,
 * or the time when the line is quiet, to the radio model, records what came and queues the
 * answers; the writer takes the queue in order, waits until each chunk is due, applies the faults
 * and writes. Operator calls act on the same radio from the caller's thread, and their reports
 * join the same queue. Separate mutexes guard the radio, the transcript and the queue, and no code
 * here takes one while holding another, so a slow write delays neither commands nor state changes.
 */
#include "tools/radiosim/Simulator.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace radiosim {
namespace {

constexpr int kIdleTickMs = 20; // how often time passes for the radio when the line is quiet
constexpr int kStuckLineMs = 1000; // a line nobody reads drops what it cannot take

using Clock = std::chrono::steady_clock;

// One observer serves all simulators in the process. It is atomic because reader threads load it
// while another thread may be installing one.
std::atomic<RefusalObserver> refusalObserver{nullptr};

// A byte text with control and 8-bit characters written as escapes.
std::string Escaped(const std::string& text)
{
    std::string out;
    // The byte is unsigned so that values from 0x80 up print as two hex digits: 0xFE becomes \xFE.
    for (unsigned char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            // A literal backslash is doubled so that it cannot be taken for the start of an
            // escape.
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

template <typename Predicate> bool PollUntil(int timeoutMs, Predicate done)
{
    // The condition is tested before the deadline, so a timeout of 0 still gets one test and an
    // event during the last sleep still counts.
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

void ObserveRefusals(RefusalObserver observer)
{
    refusalObserver = observer;
}

Simulator::Simulator(SimulatorOptions options)
    : options_(std::move(options)), start_(Clock::now()),
      radio_(RadioOptions{options_.identity, options_.still}), lineFreeAt_(start_)
{
    OpenTerminal();
    if (!options_.logPath.empty())
        log_.open(options_.logPath, std::ios::out | std::ios::app);
    // The threads start last because they use the terminal and the log as soon as they run.
    reader_ = std::thread([this] { ReadLoop(); });
    writer_ = std::thread([this] { WriteLoop(); });
}

Simulator::~Simulator()
{
    // Set before the wake-ups, so that a loop that wakes finds it.
    stop_ = true;
    // The byte makes the pipe readable, which ends the reader's poll at once instead of at its
    // next tick.
    if (wake_[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(wake_[1], &byte, 1);
    }
    queueChanged_.notify_all();
    if (reader_.joinable())
        reader_.join();
    if (writer_.joinable())
        writer_.join();
    // The descriptors close after both joins, since the threads use them until they return.
    for (int fd : {master_, slave_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

void Simulator::OpenTerminal()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0
        || ptsname_r(master_, name, sizeof name) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    slavePath_ = name;
    // Raw, so that bytes pass unchanged in both directions.
    termios attributes{};
    tcgetattr(master_, &attributes);
    cfmakeraw(&attributes);
    tcsetattr(master_, TCSANOW, &attributes);
    // A full line must make write return EAGAIN rather than block: WriteBytes relies on that to
    // notice a line nobody reads and to see the stop flag.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0 || pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot open the pseudo-terminal's device");
}

bool Simulator::LineSettings(platform::SerialSettings& settings) const
{
    // Terminal attributes belong to the device, not to one descriptor, so the simulator's own
    // slave descriptor shows what the program set through its own.
    termios attributes{};
    if (tcgetattr(slave_, &attributes) != 0)
        return false;
    settings = platform::SerialPort::FromAttributes(attributes);
    return true;
}

std::int64_t Simulator::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

// ---------------------------------------------------------------- serving

void Simulator::ReadLoop()
{
    char buffer[4096];
    while (!stop_) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, kIdleTickMs);
        std::string bytes;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                bytes.assign(buffer, static_cast<std::size_t>(n));
        }
        std::vector<std::string> out;
        std::vector<ReceivedItem> items;
        {
            std::lock_guard lock(radioMutex_);
            // A timeout, a wake byte and a read that yields nothing all leave `bytes` empty and
            // count as a tick. The lock covers both calls so that no operator call comes between
            // them.
            out = bytes.empty() ? radio_.Tick(NowMs()) : radio_.Receive(bytes, NowMs());
            items = radio_.TakeReceived();
        }
        if (!bytes.empty()) {
            std::lock_guard lock(transcriptMutex_);
            receivedBytes_ += bytes;
        }
        // Recording comes before queueing, so whoever sees an answer on the line already finds its
        // command in the transcript.
        Record(std::move(items));
        Queue(std::move(out));
        ReleaseAbandonedLine();
    }
}

// A program that ended without closing its port leaves the line marked
// exclusive, which would keep the next program (not run as root) out while we
// hold the device open. Nobody holds the port's lock then, so the mark goes.
void Simulator::ReleaseAbandonedLine()
{
    int exclusive = 0;
    if (ioctl(slave_, TIOCGEXCL, &exclusive) != 0 || !exclusive)
        return;
    // The attempt does not wait: when someone else holds the lock, the port is in use and the mark
    // stays.
    if (flock(slave_, LOCK_EX | LOCK_NB) != 0)
        return;
    ioctl(slave_, TIOCNXCL);
    flock(slave_, LOCK_UN);
}

void Simulator::Record(std::vector<ReceivedItem> items)
{
    // Loaded once, so that a change of observer during the loop cannot put a null between the test
    // and the call.
    const RefusalObserver observer = refusalObserver;
    for (const ReceivedItem& item : items) {
        Log('<', item.text);
        if (item.refused && observer)
            observer(item.text, RefusalSource::Line);
    }
    // Taken only now because Log locks the same non-recursive mutex, and so that the observer may
    // read the transcript. The items are moved last, after their texts have been used.
    std::lock_guard lock(transcriptMutex_);
    for (ReceivedItem& item : items)
        transcript_.push_back(std::move(item));
}

void Simulator::Queue(std::vector<std::string> chunks, bool answer)
{
    if (chunks.empty())
        return;
    std::lock_guard lock(queueMutex_);
    // Bytes that are not answers are due at once. Each chunk carries a copy of the present faults,
    // so a later SetFaults does not alter it.
    const auto due = Clock::now() + std::chrono::milliseconds(answer ? faults_.delayMs : 0);
    for (std::string& bytes : chunks)
        queue_.push_back(Chunk{std::move(bytes), due, answer, faults_});
    queueChanged_.notify_all();
}

void Simulator::WriteLoop()
{
    std::unique_lock lock(queueMutex_);
    while (!stop_) {
        if (queue_.empty()) {
            // The wait has no predicate; going round the loop tests the stop flag and the queue
            // again after any wake-up.
            queueChanged_.wait(lock);
            continue;
        }
        // Just the front is looked at, which keeps the order: bytes injected behind an answer due
        // in 500 ms wait for that answer.
        if (queue_.front().due > Clock::now()) {
            queueChanged_.wait_until(lock, queue_.front().due);
            continue;
        }
        const Chunk chunk = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked while writing, since pacing and a full line can take long and Queue must not
        // wait for them.
        lock.unlock();
        WriteChunk(chunk);
        lock.lock();
    }
}

bool Simulator::Withheld(const Faults& faults, const std::string& answer)
{
    // Matches at the start of the answer alone: "FA" withholds "FA00014195000;" but not an answer
    // with "FA" further on.
    return std::any_of(faults.withheld.begin(), faults.withheld.end(),
        [&](const std::string& letters) { return answer.rfind(letters, 0) == 0; });
}

// Applies the faults to one answer and writes it.
void Simulator::WriteChunk(const Chunk& chunk)
{
    const Faults& faults = chunk.faults;
    if (!chunk.answer) {
        WriteBytes(chunk.bytes);
        return;
    }
    if (faults.silent || Withheld(faults, chunk.bytes))
        return;
    // The garbage goes in first, so its bytes are counted for dropping and splitting too.
    std::string bytes = faults.garbage + chunk.bytes;
    if (faults.dropEveryNth > 0) {
        std::string kept;
        // The count runs on from answer to answer. With n = 5 and a fresh count, "FA00014195000;"
        // (14 bytes) loses its 5th and 10th bytes, and the next answer loses its first, the 15th.
        for (char byte : bytes)
            if (++bytesForDrop_ % faults.dropEveryNth != 0)
                kept += byte;
        bytes = kept;
    }
    // The halves are taken after dropping; an odd length puts the extra byte in the second. The
    // gap is slept on the writer thread, so later chunks wait as well.
    if (faults.splitAnswers && bytes.size() > 1) {
        WriteBytes(bytes.substr(0, bytes.size() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(faults.splitGapMs));
        WriteBytes(bytes.substr(bytes.size() / 2));
        return;
    }
    WriteBytes(bytes);
}

// Writes bytes to the line, each after the one before has had its character
// time at the set baud rate.
void Simulator::WriteBytes(const std::string& bytes)
{
    // Ten bits in nanoseconds: at 9600 baud a byte takes 10,000,000,000 / 9600 = 1,041,666 ns,
    // about 1 ms.
    const auto charTime = options_.baud ? std::chrono::nanoseconds(10'000'000'000LL / options_.baud)
                                        : std::chrono::nanoseconds(0);
    std::size_t done = 0;
    auto stuckSince = Clock::now();
    while (done < bytes.size() && !stop_) {
        std::size_t count = bytes.size() - done;
        if (options_.baud) {
            // A quiet spell must not count as saved-up time, or the next bytes would go out in a
            // burst.
            lineFreeAt_ = std::max(lineFreeAt_, Clock::now());
            std::this_thread::sleep_until(lineFreeAt_);
            count = 1;
        }
        const ssize_t n = ::write(master_, bytes.data() + done, count);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            lineFreeAt_ += charTime * n;
            stuckSince = Clock::now();
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        // The time counts from the last byte taken, so a slow reader that keeps reading loses
        // nothing.
        if (Clock::now() - stuckSince > std::chrono::milliseconds(kStuckLineMs))
            break;
        pollfd fd{master_, POLLOUT, 0};
        ::poll(&fd, 1, 10);
    }
    // Only the bytes the line took are logged and kept. They are added when the whole call ends,
    // so WaitForSent does not see a paced answer grow.
    const std::string sent = bytes.substr(0, done);
    Log('>', sent);
    std::lock_guard lock(transcriptMutex_);
    sentBytes_ += sent;
}

void Simulator::Log(char direction, const std::string& text)
{
    if (!log_.is_open() || text.empty())
        return;
    std::lock_guard lock(transcriptMutex_);
    char stamp[32];
    // The time is read under the lock, so lines from different threads stand in time order. 12345
    // ms is written as "12.345".
    const auto now = NowMs();
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld ", static_cast<long long>(now / 1000),
        static_cast<long long>(now % 1000));
    log_ << stamp << direction << ' ' << Escaped(text) << '\n';
    log_.flush();
}

// ---------------------------------------------------------------- operator

bool Simulator::Operate(const std::string& command)
{
    std::vector<std::string> out;
    bool ok;
    {
        std::lock_guard lock(radioMutex_);
        ok = radio_.Operate(command, NowMs(), out);
    }
    // Reports are queued as answers, so the faults apply to them. Both this and the observer's
    // call come after the radio's lock is released, which lets the observer call the simulator.
    Queue(std::move(out));
    const RefusalObserver observer = refusalObserver;
    if (!ok && observer)
        observer(command, RefusalSource::Operation);
    return ok;
}

std::string Simulator::Query(const std::string& command)
{
    std::lock_guard lock(radioMutex_);
    return radio_.Query(command, NowMs());
}

void Simulator::SendTncText(const std::string& text)
{
    std::vector<std::string> out;
    {
        std::lock_guard lock(radioMutex_);
        out = radio_.TncText(text);
    }
    Queue(std::move(out));
}

void Simulator::SetFrequency(char vfo, long long hertz)
{
    char command[32];
    // Zero-filled to 11 digits: 'A' and 14195000 give "FA00014195000;".
    std::snprintf(command, sizeof command, "F%c%011lld;", vfo, hertz);
    Operate(command);
}

long long Simulator::Frequency(char vfo)
{
    const std::string answer = Query(std::string("F") + vfo + ";");
    // Two letters, 11 digits and the semicolon make 14 characters; another length, such as the
    // refusal "?;", gives -1.
    return answer.size() == 14 ? std::atoll(answer.substr(2, 11).c_str()) : -1;
}

void Simulator::SetMode(int mode)
{
    Operate("MD" + std::to_string(mode) + ";");
}

int Simulator::Mode()
{
    const std::string answer = Query("MD;");
    return answer.size() == 4 ? answer[2] - '0' : -1;
}

void Simulator::SetPower(bool on)
{
    Operate(on ? "PS1;" : "PS0;");
}

bool Simulator::SetMarketType(int type)
{
    const auto fields = TypeFieldsOf(type);
    return fields && Operate("TY" + *fields + ";");
}

bool Simulator::PowerOn() const
{
    std::lock_guard lock(radioMutex_);
    return radio_.PowerOn();
}

bool Simulator::AutoReporting() const
{
    std::lock_guard lock(radioMutex_);
    return radio_.AutoReporting();
}

bool Simulator::TncMode() const
{
    std::lock_guard lock(radioMutex_);
    return radio_.TncMode();
}

bool Simulator::Transmitting() const
{
    std::lock_guard lock(radioMutex_);
    return radio_.Transmitting();
}

std::string Simulator::MenuValue(int menu, int sub, int p3, int p4) const
{
    std::lock_guard lock(radioMutex_);
    return radio_.MenuValue(menu, sub, p3, p4);
}

void Simulator::SetMeterLevel(int index, int level)
{
    std::lock_guard lock(radioMutex_);
    radio_.SetMeterLevel(index, level);
}

void Simulator::SetPowerMeterLevel(int level)
{
    std::lock_guard lock(radioMutex_);
    radio_.SetPowerMeterLevel(level);
}

// ---------------------------------------------------------------- transcript

std::vector<ReceivedItem> Simulator::Transcript() const
{
    std::lock_guard lock(transcriptMutex_);
    return transcript_;
}

std::vector<std::string> Simulator::ReceivedCommands() const
{
    std::vector<std::string> texts;
    for (const ReceivedItem& item : Transcript())
        texts.push_back(item.text);
    return texts;
}

std::string Simulator::ReceivedBytes() const
{
    std::lock_guard lock(transcriptMutex_);
    return receivedBytes_;
}

std::string Simulator::SentBytes() const
{
    std::lock_guard lock(transcriptMutex_);
    return sentBytes_;
}

void Simulator::ClearTranscript()
{
    std::lock_guard lock(transcriptMutex_);
    transcript_.clear();
    receivedBytes_.clear();
    sentBytes_.clear();
}

bool Simulator::WaitForCommand(const std::string& text, int timeoutMs) const
{
    return PollUntil(timeoutMs, [&] {
        // Everything since the last ClearTranscript is searched, so an earlier copy of the command
        // satisfies the wait at once.
        const auto commands = ReceivedCommands();
        return std::find(commands.begin(), commands.end(), text) != commands.end();
    });
}

bool Simulator::WaitForSent(const std::string& text, int timeoutMs) const
{
    return PollUntil(timeoutMs, [&] { return SentBytes().find(text) != std::string::npos; });
}

// ---------------------------------------------------------------- faults

void Simulator::SetFaults(const Faults& faults)
{
    // Queue reads the faults under this same mutex, so a chunk never gets a half-changed set.
    std::lock_guard lock(queueMutex_);
    faults_ = faults;
}

Faults Simulator::GetFaults() const
{
    std::lock_guard lock(queueMutex_);
    return faults_;
}

void Simulator::Inject(const std::string& bytes)
{
    Queue({bytes}, false);
}

} // namespace radiosim
