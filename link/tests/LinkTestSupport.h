#pragma once
// Helpers for the link's tests: access to the parser, a window that records
// notifications, and a scripted far end of the serial line.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "platform/MessageQueue.h"
#include "platform/testing/PseudoTerminal.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace link_test {

// Opens the protected parts of the link to the tests.
class Probe : public CCadrel {
public:
    using CCadrel::CommandCheck;
    using CCadrel::Hex2BinayChar;
    using CCadrel::NumericCheck;
    using CCadrel::Write;

    // Hands a received text to the parser as the reader does.
    static void Feed(const std::string& text);
    static void FeedDirect(const std::string& text);
    // Hands reads of the line on one after another as the reader thread
    // does, starting with nothing held; lineGoesQuiet: then no byte follows
    // for the time a held tail waits.
    static void HandReads(const std::vector<std::string>& reads, bool lineGoesQuiet = false);
    // Empties the status block and sets the model code.
    static void Reset(int model);
};

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Message&) const = default;
};

// A registered window that records what is posted to it.
class Recorder : public platform::MessageReceiver {
public:
    Recorder();
    ~Recorder() override;
    HWND Handle() const { return handle_; }
    void OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Delivers what is queued and returns every message received so far, then forgets them.
    std::vector<Message> Take();
    // Waits (generously) until the message arrives; true when it did.
    bool WaitFor(UINT message, int timeoutMs = 5000);

private:
    HWND handle_;
    std::vector<Message> received_;
};

// Polls the condition until it holds or the time runs out.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The transceiver's end of the line: records every byte the link sends and
// answers commands from a script.
class ScriptedRadio {
public:
    ScriptedRadio();
    ~ScriptedRadio();
    const std::string& Port() const { return pty_.SlavePath(); }
    // When the command text (letters to ";") arrives, write the reply after delayMs.
    void Answer(const std::string& command, const std::string& reply, int delayMs = 0);
    void Send(const std::string& bytes) { pty_.Write(bytes); }
    // Everything received so far.
    std::string Received();
    // Milliseconds since start at which each ";"-terminated command arrived.
    std::vector<std::pair<std::string, double>> Commands();
    bool WaitForReceived(const std::string& text, int timeoutMs = 5000);
    void ClearReceived();
    void HangUp();

private:
    void Run();

    testing_env::PseudoTerminal pty_;
    std::mutex mutex_;
    std::string received_;
    std::string pending_;
    std::vector<std::pair<std::string, double>> commands_;
    std::map<std::string, std::pair<std::string, int>> replies_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::atomic<bool> stop_{false};
    std::atomic<bool> hungUp_{false};
    std::thread thread_;
};

// Opens the link on the radio's line with the usual settings and clear 1.
int Open(CCadrel& link, ScriptedRadio& radio, const char* model = "QM-3800");

} // namespace link_test
