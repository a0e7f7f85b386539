/*
 * Points a port number at a device through a symbolic link. PortLink clears an old link, makes its
 * own and at the end removes it if it still names the device; ProgramPort adds the port settings,
 * which its end does not undo.
 */
#include "platform/testing/PortLink.h"

#include "platform/Profile.h"
#include "platform/SerialPort.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testing_env {

namespace fs = std::filesystem;

PortLink::PortLink(int port, const std::string& device)
    : path_(platform::SerialPort::PortLinkPath(port)), device_(device)
{
    std::error_code error;
    fs::create_directories(fs::path(path_).parent_path(), error);
    // symlink_status does not follow the link, so one whose device is gone is still found and
    // replaced.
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

// link_ is built first, so when it throws, the settings are not written.
ProgramPort::ProgramPort(const std::string& device, int baud, int port) : link_(port, device)
{
    platform::WriteProfileInt("Setting", "PortNo", port);
    platform::WriteProfileInt("Setting", "Baud", baud);
}

} // namespace testing_env
