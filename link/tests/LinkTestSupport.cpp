/*
 * Drives the link from both ends for the tests: text goes straight to the parser, posted messages
 * are collected, and a thread plays the radio on a pseudo terminal. The parser helpers work on the
 * process-wide cadrel::State(), so a test resets it before it feeds text. Recorded messages arrive
 * when the test's own thread delivers the queue in Take or WaitFor. The radio's thread cuts what
 * it reads at ";" and looks up scripted replies, sharing its records with the test under mutex_.
 */
#include "LinkTestSupport.h"

#include "link/Accumulator.h"
#include "platform/Time.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace link_test {

void Probe::Feed(const std::string& text)
{
    // No length is passed, so the text ends at its first zero byte.
    ConstituteData(reinterpret_cast<const BYTE*>(text.c_str()), StatusBlock());
}

void Probe::FeedDirect(const std::string& text)
{
    DirectDataIO(reinterpret_cast<const BYTE*>(text.c_str()), StatusBlock());
}

void Probe::HandReads(const std::vector<std::string>& reads, bool lineGoesQuiet)
{
    // The accumulator lives for one call, so a held tail never leaks into the next HandReads.
    cadrel::Accumulator accumulator;
    for (std::string read : reads)
        HandOnRead(accumulator, read.data(), read.size(), StatusBlock());
    if (lineGoesQuiet)
        HandOnQuietLine(accumulator, StatusBlock());
}

void Probe::Reset(int model)
{
    cadrel::State().ClearStatus();
    cadrel::State().model = model;
}

Recorder::Recorder() : handle_(platform::RegisterWindow(this))
{
}

Recorder::~Recorder()
{
    platform::UnregisterWindow(handle_);
}

void Recorder::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    received_.push_back({message, wParam, lParam});
}

std::vector<Message> Recorder::Take()
{
    platform::DeliverPostedMessages(100000);
    // The exchange empties the record, so the next Take returns just what came after this one.
    return std::exchange(received_, {});
}

bool Recorder::WaitFor(UINT message, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        platform::DeliverPostedMessages(100000);
        // A match is left in received_, so a later wait for the same message succeeds at once
        // unless Take has run in between.
        for (const Message& m : received_)
            if (m.message == message)
                return true;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return false;
        // The cast cuts a remainder below one millisecond to 0, and the loop then goes round until
        // the deadline has really passed.
        platform::WaitForPostedMessage(std::min<std::chrono::milliseconds>(
            std::chrono::duration_cast<std::chrono::milliseconds>(left), std::chrono::milliseconds(50)));
    }
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        platform::Sleep(2);
    }
    return true;
}

// thread_ is the last member declared, so everything Run uses is built before the thread starts.
ScriptedRadio::ScriptedRadio() : thread_([this] { Run(); })
{
}

ScriptedRadio::~ScriptedRadio()
{
    // The flag must be up before the join, or Run would not end; the terminal is destroyed after
    // the join, when nothing reads it.
    stop_ = true;
    thread_.join();
}

void ScriptedRadio::Answer(const std::string& command, const std::string& reply, int delayMs)
{
    std::lock_guard lock(mutex_);
    replies_[command] = {reply, delayMs};
}

std::string ScriptedRadio::Received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::pair<std::string, double>> ScriptedRadio::Commands()
{
    std::lock_guard lock(mutex_);
    return commands_;
}

bool ScriptedRadio::WaitForReceived(const std::string& text, int timeoutMs)
{
    return WaitUntil([&] { return Received().find(text) != std::string::npos; }, timeoutMs);
}

void ScriptedRadio::ClearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
    // pending_ is kept, so a command of which half has arrived still completes and is answered.
    commands_.clear();
}

void ScriptedRadio::HangUp()
{
    hungUp_ = true;
}

void ScriptedRadio::Run()
{
    while (!stop_) {
        if (hungUp_) {
            // Closing the master hangs up the line for the link's side; the
            // descriptor number stays taken (by /dev/null) for the terminal's destructor.
            const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
            dup2(null, pty_.MasterFd());
            close(null);
            while (!stop_)
                platform::Sleep(5);
            return;
        }
        pollfd p{pty_.MasterFd(), POLLIN, 0};
        // The 10 ms limit lets the loop notice stop_ and hungUp_ on a silent line.
        if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN))
            continue;
        char buffer[4096];
        const ssize_t n = read(pty_.MasterFd(), buffer, sizeof buffer);
        if (n <= 0)
            continue;
        // Replies are gathered under the lock but sent after it is released, so a long delay does
        // not block Received or Answer.
        std::vector<std::pair<std::string, int>> toSend;
        {
            std::lock_guard lock(mutex_);
            const double ms
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
                      .count();
            received_.append(buffer, static_cast<std::size_t>(n));
            pending_.append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            // A read may end inside a command: "FA;MD" yields "FA;" and leaves "MD" in pending_
            // for the next read.
            while ((end = pending_.find(';')) != std::string::npos) {
                const std::string command = pending_.substr(0, end + 1);
                pending_.erase(0, end + 1);
                commands_.emplace_back(command, ms);
                const auto reply = replies_.find(command);
                if (reply != replies_.end())
                    toSend.push_back(reply->second);
            }
        }
        for (const auto& [reply, delayMs] : toSend) {
            // Delays add up: two commands in one read with 20 ms each get the second reply after
            // about 40 ms.
            platform::Sleep(static_cast<unsigned>(delayMs));
            pty_.Write(reply);
        }
    }
}

int Open(CCadrel& link, ScriptedRadio& radio, const char* model)
{
    return link.Conn(model, radio.Port().c_str(), 9600, "n", 8, 1, 1);
}

} // namespace link_test
