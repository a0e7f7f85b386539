#pragma once
// A serial port over POSIX termios, in raw mode, opened exclusively.
//
// Callers name ports as the Windows device text "\\.\COMn"; port number n is
// the device <config folder>/VORNATH/ports/COMn when that exists (a link the
// user makes to /dev/ttyUSB0 or the like, or one the simulator makes to its
// pseudo-terminal), else /dev/ttyS<n-1>. An absolute path is taken as it is.
#include <termios.h>

#include <cstddef>
#include <string>

namespace platform {

enum class Parity { None, Odd, Even, Mark, Space };

struct SerialSettings {
    unsigned baud = 9600;
    unsigned dataBits = 8;
    Parity parity = Parity::None;
    unsigned stopBits = 1;
};

// The port's whole line settings as found, so that closing can restore them.
struct SerialPortState {
    termios attributes{};
    bool valid = false;
};

class SerialPort {
public:
    enum class WaitResult { Data, Woken, TimedOut, Error };

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // The file path for a device text; empty when the text names no port.
    static std::string DevicePath(const std::string& device);
    // Where the link that names port number n is looked for, whether or not
    // it exists.
    static std::string PortLinkPath(int number);
    // Raw line attributes for the settings, starting from the port's current
    // ones; false for settings the line cannot take.
    static bool ToAttributes(const SerialSettings& settings, termios& attributes);
    static SerialSettings FromAttributes(const termios& attributes);

    // Opens the device for reading and writing. Fails (false) when it does
    // not exist, is not a terminal, or is open elsewhere (a second opener is
    // refused even as root). errorText() then says why.
    bool Open(const std::string& device);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& errorText() const { return error_; }

    // Applies the line settings in raw mode: no flow control of any kind,
    // DTR off and RTS on (a pseudo-terminal's refusal of the modem-line calls
    // is ignored). Baud rates from 4800 to 115200; false for any other.
    bool Apply(const SerialSettings& settings);
    bool Settings(SerialSettings& settings) const;
    bool SaveState(SerialPortState& state) const;
    bool RestoreState(const SerialPortState& state);

    bool Purge(bool transmit, bool receive);
    // Writes every byte, waiting while the line is busy; true only when all
    // bytes went out.
    bool WriteAll(const void* data, std::size_t count);
    // Bytes waiting to be read.
    std::size_t BytesWaiting() const;
    // Reads what is there without waiting, at most maxCount bytes; returns the
    // count read (0 when nothing was waiting) or -1 on an error.
    long Read(void* buffer, std::size_t maxCount);

    // Waits for received bytes until timeoutMs passes (negative: no limit) or
    // Wake is called from another thread. A hung-up line reports Error.
    WaitResult WaitForInput(int timeoutMs = -1);
    // Ends the current or next WaitForInput with Woken; callable from any thread.
    void Wake();

private:
    int fd_ = -1;
    int wakeFd_ = -1;
    std::string error_;
};

} // namespace platform
