/*
 * Looks up the port and baud rate in the profile on each call and caches neither; a stored port of
 * 21 comes back as 1, a baud rate of 14400 as 9600.
 */
#include "multiwin/LinkSettings.h"

#include "platform/Profile.h"

#include <algorithm>

namespace link_settings {
namespace {

constexpr const char* kSection = "Setting";

} // namespace

int ReadPort()
{
    const int port = platform::GetProfileInt(kSection, "PortNo", kDefaultPort);
    return port >= 1 && port <= kPorts ? port : kDefaultPort;
}

int ReadBaud()
{
    const int baud = platform::GetProfileInt(kSection, "Baud", kDefaultBaud);
    return std::find(kBaudRates.begin(), kBaudRates.end(), baud) != kBaudRates.end() ? baud : kDefaultBaud;
}

} // namespace link_settings
