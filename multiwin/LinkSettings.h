#pragma once
// The serial link's settings in the profile (section "Setting"), read one
// way for the setup window that shows them and for the panel that connects
// with them: a value outside the offered set reads as the default.
#include <array>

namespace link_settings {

constexpr int kPorts = 20; // COM1 to COM20
constexpr int kDefaultPort = 1;
constexpr std::array<int, 5> kBaudRates = {4800, 9600, 19200, 38400, 57600};
constexpr int kDefaultBaud = 9600;

// "PortNo": 1 to kPorts, else kDefaultPort.
int ReadPort();
// "Baud": one of kBaudRates, else kDefaultBaud.
int ReadBaud();

} // namespace link_settings
