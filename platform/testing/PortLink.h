#pragma once
// The link that makes port number n of the program name a given device (a
// simulator's pseudo-terminal), where the platform looks for it, and with it
// the program's port settings. For the tests and the tools that point the
// program at a simulator (the radiosim program, the snapshot tool, the
// benchmarks). A link goes away with its object.
#include <string>

namespace testing_env {

class PortLink {
public:
    // Makes the link, replacing an earlier link of that name (one left by a
    // simulator that did not end cleanly); throws std::runtime_error when the
    // name is taken by something else or the link cannot be made.
    PortLink(int port, const std::string& device);
    ~PortLink();
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string device_;
};

// What points the program at a device: the link of its port number `port`,
// and that port and `baud` in its settings (profile section "Setting",
// "PortNo" and "Baud", as the setup window writes them). For tests and tools
// that connect the program's panel to a simulator.
class ProgramPort {
public:
    ProgramPort(const std::string& device, int baud, int port = 1);

private:
    PortLink link_;
};

} // namespace testing_env
