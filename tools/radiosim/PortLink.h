#pragma once
// The link VORNATH/ports/COMn in the user's configuration folder that makes
// port number n of the program name a given device (the simulator's
// pseudo-terminal). The link goes away with the object.
#include <string>

namespace radiosim {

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
    static std::string PathFor(int port);

private:
    std::string path_;
    std::string device_;
};

} // namespace radiosim
