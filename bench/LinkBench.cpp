// The link's answer parsing rate and the delay from a received byte to the
// notification on the user-interface thread.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "platform/MessageQueue.h"
#include "platform/testing/PseudoTerminal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The using declarations make two inherited members callable from here. ParseStream can then feed
// text straight to the parser, with no port or reader thread in the measured time.
class BenchLink : public CCadrel {
public:
    using CCadrel::ConstituteData;
    using CCadrel::StatusBlock;
};

// What a radio with automatic reporting sends while the operator tunes and
// transmits: frequencies, meters, status and a few settings.
std::string RecordedStream(int& answers)
{
    const std::string status = "00014195000"
                               "0010"
                               "+00150"
                               "1"
                               "0"
                               "2"
                               "15"
                               "0"
                               "2"
                               "0"
                               "0"
                               "1"
                               "0"
                               "08"
                               "1";
    std::string stream;
    // Counted by hand alongside the text: 40 rounds of four answers plus three more in every
    // fourth round make 190. An answer added below needs its count raised too, or the reported
    // rate is wrong.
    answers = 0;
    for (int i = 0; i < 40; ++i) {
        const std::string hz = std::to_string(14195000 + i * 10);
        // Zeros pad the number to 11 digits: 14195010 goes out as FA00014195010;.
        stream += "FA" + std::string(11 - hz.size(), '0') + hz + ";";
        stream += "SM0" + std::to_string(1000 + i % 30).substr(0, 4) + ";";
        stream += "SM1" + std::to_string(1000 + i % 20).substr(0, 4) + ";";
        stream += "RM1" + std::to_string(1000 + i % 15).substr(0, 4) + ";";
        answers += 4;
        if (i % 4 == 0) {
            stream += "IF" + status + ";BY10;AG0" + std::to_string(100 + i) + ";";
            answers += 3;
        }
    }
    return stream;
}

class Discard : public platform::MessageReceiver {
public:
    void OnWindowMessage(UINT, WPARAM, LPARAM) override { ++count; }
    int count = 0;
};

void ParseStream(benchmark::State& state, bool notify)
{
    Discard sink;
    const HWND window = platform::RegisterWindow(&sink);
    cadrel::State().ClearStatus();
    // No connection is opened here to settle the model, so it is set by hand, after the clearing
    // so that it holds whatever that resets.
    cadrel::State().model = 3;
    BenchLink link;
    if (notify)
        link.WinMsgSendReg(window);
    int answers = 0;
    const std::string stream = RecordedStream(answers);
    // The reader hands over at most 1023 characters at a time, up to a ";".
    std::vector<std::string> reads;
    for (std::size_t at = 0; at < stream.size();) {
        // The search runs backwards from the last character a read may hold, so no answer is
        // split. The 2020 characters become two reads of 1010, as the answer after the first 1010
        // would end one character too late. Each window must contain a ";", or the loop would not
        // advance.
        const std::size_t end = stream.rfind(';', std::min(stream.size(), at + 1023) - 1) + 1;
        reads.push_back(stream.substr(at, end - at));
        at = end;
    }
    for (auto _ : state) {
        for (const std::string& read : reads)
            BenchLink::ConstituteData(reinterpret_cast<const BYTE*>(read.c_str()), BenchLink::StatusBlock());
        // Delivery is inside the timed loop, so its cost counts and notifications do not pile up
        // from one iteration to the next.
        platform::DeliverPostedMessages(100000);
    }
    state.SetItemsProcessed(state.iterations() * answers);
    state.SetLabel("items = answers");
    platform::UnregisterWindow(window);
}

void BM_ParseAnswers(benchmark::State& state)
{
    ParseStream(state, false);
}
BENCHMARK(BM_ParseAnswers);

void BM_ParseAndAnnounceAnswers(benchmark::State& state)
{
    ParseStream(state, true);
}
BENCHMARK(BM_ParseAndAnnounceAnswers);

// From the radio's byte written on the pseudo-terminal to the notification
// delivered on this (the user-interface) thread.
void BM_AnswerLatency(benchmark::State& state)
{
    testing_env::PseudoTerminal radio;
    Discard window;
    const HWND handle = platform::RegisterWindow(&window);
    CCadrel link;
    // No identity answer: the link waits half a second once and takes model 3.
    link.Conn("QM-3800", radio.SlavePath().c_str(), 115200, "n", 8, 1, 1);
    link.WinMsgSendReg(handle);
    radio.ReadAvailable(20);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        radio.Write("AG0120;");
        // A return from the wait does not end the timing; only a message that reaches the window
        // does.
        while (window.count == 0) {
            platform::WaitForPostedMessage(std::chrono::milliseconds(1000));
            platform::DeliverPostedMessages(100);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // Without this the next iteration would find the count already set and stop its clock at
        // once.
        window.count = 0;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        // Multiplying before dividing keeps the precision: 2000 samples give index 1980, and the
        // index stays below the size for any non-empty set.
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    }
    // The link closes while the window it notifies is still registered.
    link.Close();
    platform::UnregisterWindow(handle);
}
BENCHMARK(BM_AnswerLatency)->UseManualTime()->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
