#pragma once
// The program's side of the simulator's line for tests: a serial port on the
// pseudo-terminal's device, with reads that wait for whole answers.
#include "platform/SerialPort.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

namespace radiosim_test {

class TestLine {
public:
    explicit TestLine(const std::string& device)
    {
        if (!port_.Open(device) || !port_.Apply({}))
            throw std::runtime_error("cannot open " + device + ": " + port_.errorText());
    }

    void Send(const std::string& bytes) { port_.WriteAll(bytes.data(), bytes.size()); }

    // The next answer up to its ";" (empty when none comes within the time).
    std::string ReadAnswer(int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (buffer_.find(';') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0 || !Fill(static_cast<int>(left)))
                return {};
        }
        const auto cut = buffer_.find(';') + 1;
        std::string answer = buffer_.substr(0, cut);
        buffer_.erase(0, cut);
        return answer;
    }

    // Everything that arrives until the line has been quiet for quietMs.
    std::string ReadQuiet(int quietMs = 200)
    {
        while (Fill(quietMs)) { }
        return std::exchange(buffer_, {});
    }

    // Everything that arrives until at least `count` bytes are in (or the
    // time runs out) and the line has then been quiet for quietMs.
    std::string ReadAtLeast(std::size_t count, int quietMs = 150, int timeoutMs = 5000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (buffer_.size() < count && std::chrono::steady_clock::now() < end)
            Fill(50);
        return ReadQuiet(quietMs);
    }

    // Reads until `count` bytes are buffered or the time runs out.
    std::string ReadBytes(std::size_t count, int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (buffer_.size() < count && std::chrono::steady_clock::now() < end)
            Fill(50);
        return std::exchange(buffer_, {});
    }

    std::string Ask(const std::string& query)
    {
        Send(query);
        return ReadAnswer();
    }

private:
    bool Fill(int timeoutMs)
    {
        if (port_.WaitForInput(timeoutMs) != platform::SerialPort::WaitResult::Data)
            return false;
        char bytes[1024];
        const long n = port_.Read(bytes, sizeof bytes);
        if (n <= 0)
            return false;
        buffer_.append(bytes, static_cast<std::size_t>(n));
        return true;
    }

    platform::SerialPort port_;
    std::string buffer_;
};

} // namespace radiosim_test
