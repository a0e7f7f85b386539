#pragma once
// The master side of a pseudo-terminal for tests that play the far end of a
// serial line.
#include <cstddef>
#include <string>

namespace testing_env {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }

    void Write(const std::string& bytes);
    // Reads what arrives until `count` bytes came or the timeout passed.
    std::string Read(std::size_t count, int timeoutMs = 1000);
    // Everything that arrives within the quiet period.
    std::string ReadAvailable(int quietMs = 50);

private:
    int master_ = -1;
    std::string slavePath_;
};

} // namespace testing_env
