/*
 * Points a COMn name in the configuration folder at a device while an object lives, and records
 * that port number and baud rate in the profile.
 */
#include "tools/radiosim/PortLink.h"

#include "platform/Profile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace radiosim {

namespace fs = std::filesystem;

std::string PortLink::PathFor(int port)
{
    return platform::ConfigFolder().toStdString() + "/VORNATH/ports/COM" + std::to_string(port);
}

PortLink::PortLink(int port, const std::string& device) : path_(PathFor(port)), device_(device)
{
    std::error_code error;
    // A failure here surfaces when the link is created below.
    fs::create_directories(fs::path(path_).parent_path(), error);
    // Examines the link itself, not its target, so a leftover link to a vanished device still
    // counts as existing and is replaced.
    const auto status = fs::symlink_status(path_, error);
    if (fs::exists(status)) {
        if (!fs::is_symlink(status))
            throw std::runtime_error(path_ + " exists and is not a link");
        fs::remove(path_, error);
    }
    fs::create_symlink(device_, path_, error);
    if (error)
        throw std::runtime_error("cannot make " + path_ + ": " + error.message());
}

PortLink::~PortLink()
{
    // Only our own link: another simulator may have taken the name since.
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path_, error)) && fs::read_symlink(path_, error) == device_)
        fs::remove(path_, error);
}

// The link is made before the body runs, so if that throws, the profile stays unchanged.
ProgramPort::ProgramPort(const std::string& device, int baud, int port) : link_(port, device)
{
    platform::WriteProfileInt("Setting", "PortNo", port);
    platform::WriteProfileInt("Setting", "Baud", baud);
}

} // namespace radiosim
