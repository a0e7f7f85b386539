/*
 * Drives SerialPort over pseudo-terminals, so that settings, transfers, waits and the rules for
 * opening are checked without serial hardware. Where a line is needed, the PseudoTerminal is made
 * first and the port opens its slave path; the test then plays the device at the other end. The
 * conversion to termios and the mapping of port names are checked without a line. The two tests
 * that make port links use different numbers, COM7 and COM3, because create_symlink throws when
 * the name is taken.
 */
#include "platform/SerialPort.h"
#include "platform/Profile.h"
#include "platform/testing/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

using platform::Parity;
using platform::SerialPort;
using platform::SerialSettings;
using testing_env::PseudoTerminal;

namespace {

// Collects input until at least `count` bytes are there. The limit of 1000 ms holds for each wait,
// not for the whole call. A wait without data or a failed read ends it early with what has come so
// far, so the caller's comparison fails instead of hanging.
std::string ReadUntil(SerialPort& port, std::size_t count)
{
    std::string text;
    while (text.size() < count) {
        if (port.WaitForInput(1000) != SerialPort::WaitResult::Data)
            break;
        char buffer[256];
        const long n = port.Read(buffer, sizeof buffer);
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

TEST(SerialPortTest, SettingsBecomeRawLineAttributes)
{
    const SerialSettings cases[] = {
        {4800, 8, Parity::None, 2},
        {9600, 8, Parity::None, 1},
        {19200, 7, Parity::Even, 1},
        {57600, 8, Parity::Odd, 2},
        {115200, 8, Parity::Mark, 1},
        {38400, 8, Parity::Space, 1},
    };
    for (const SerialSettings& settings : cases) {
        termios t{};
        // The flags start set, so the zero checks below prove that ToAttributes clears them; on a
        // zeroed termios they would pass by themselves.
        t.c_iflag = IXON | IXOFF | ICRNL;
        t.c_cflag = CRTSCTS;
        t.c_lflag = ICANON | ECHO;
        ASSERT_TRUE(SerialPort::ToAttributes(settings, t)) << settings.baud;
        const SerialSettings back = SerialPort::FromAttributes(t);
        EXPECT_EQ(back.baud, settings.baud);
        EXPECT_EQ(back.dataBits, settings.dataBits);
        EXPECT_EQ(back.parity, settings.parity);
        EXPECT_EQ(back.stopBits, settings.stopBits);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u) << "no software flow control, no translation";
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u) << "no hardware flow control";
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u) << "raw input";
    }
}

TEST(SerialPortTest, AppliesBaudAndStopBitsToThePort)
{
    // A pseudo-terminal keeps the speed and stop bits; it always carries
    // eight data bits without parity.
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath())) << port.errorText();
    for (const SerialSettings& settings :
        {SerialSettings{4800, 8, Parity::None, 2}, SerialSettings{115200, 8, Parity::None, 1}}) {
        ASSERT_TRUE(port.Apply(settings));
        SerialSettings read;
        ASSERT_TRUE(port.Settings(read));
        EXPECT_EQ(read.baud, settings.baud);
        EXPECT_EQ(read.stopBits, settings.stopBits);
    }
}

TEST(SerialPortTest, RefusesUnsupportedSettings)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    EXPECT_FALSE(port.Apply({1200, 8, Parity::None, 1}));
    EXPECT_FALSE(port.Apply({9600, 9, Parity::None, 1}));
    EXPECT_FALSE(port.Apply({9600, 8, Parity::None, 3}));
}

TEST(SerialPortTest, RestoresSavedState)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.Apply({9600, 8, Parity::None, 1}));
    platform::SerialPortState saved;
    ASSERT_TRUE(port.SaveState(saved));
    // Moves both compared fields away from the saved ones (9600 to 4800 baud, 1 to 2 stop bits);
    // otherwise a restore that did nothing would pass.
    ASSERT_TRUE(port.Apply({4800, 7, Parity::Even, 2}));
    ASSERT_TRUE(port.RestoreState(saved));
    SerialSettings read;
    ASSERT_TRUE(port.Settings(read));
    EXPECT_EQ(read.baud, 9600u);
    EXPECT_EQ(read.stopBits, 1u);
    EXPECT_FALSE(port.RestoreState(platform::SerialPortState{}));
}

TEST(SerialPortTest, CarriesBytesBothWaysUnchanged)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.Apply({9600, 8, Parity::None, 1}));

    // Output processing could turn the line feed into two bytes, so exact equality shows that the
    // port writes raw.
    const std::string command = "FA00014195000;\r\n\x11\x13\x03";
    ASSERT_TRUE(port.WriteAll(command.data(), command.size()));
    EXPECT_EQ(pty.Read(command.size()), command);

    // With input translation the carriage return would arrive as a line feed, and in line mode the
    // final 0x7f would erase a character instead of arriving.
    const std::string answer = "IF00014195000     +00000000002000000;\r\x7f";
    pty.Write(answer);
    EXPECT_EQ(ReadUntil(port, answer.size()), answer);
}

TEST(SerialPortTest, WriteAllSendsMoreThanTheLineBuffers)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.Apply({115200, 8, Parity::None, 1}));
    std::string big(256 * 1024, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('A' + i % 26);
    // The other end must be read while WriteAll runs: 262144 bytes do not fit the line's buffers,
    // and this thread cannot drain them as it writes.
    auto reader = std::async(std::launch::async, [&] { return pty.Read(big.size(), 2000); });
    EXPECT_TRUE(port.WriteAll(big.data(), big.size()));
    EXPECT_EQ(reader.get(), big);
}

TEST(SerialPortTest, WaitIsWokenByAnotherThread)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    // Nothing is written to the line, so only Wake can end this unlimited wait.
    auto waiter = std::async(std::launch::async, [&] { return port.WaitForInput(-1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    port.Wake();
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_EQ(waiter.get(), SerialPort::WaitResult::Woken);
    // The wake is used up: the next wait times out.
    EXPECT_EQ(port.WaitForInput(20), SerialPort::WaitResult::TimedOut);
}

TEST(SerialPortTest, PurgeDropsWaitingInput)
{
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.Apply({9600, 8, Parity::None, 1}));
    pty.Write("PS1;");
    ASSERT_EQ(port.WaitForInput(1000), SerialPort::WaitResult::Data);
    EXPECT_EQ(port.BytesWaiting(), 4u);
    EXPECT_TRUE(port.Purge(true, true));
    EXPECT_EQ(port.BytesWaiting(), 0u);
}

TEST(SerialPortTest, SecondOpenIsRefused)
{
    PseudoTerminal pty;
    SerialPort first;
    SerialPort second;
    ASSERT_TRUE(first.Open(pty.SlavePath()));
    EXPECT_FALSE(second.Open(pty.SlavePath()));
    EXPECT_FALSE(second.errorText().empty());
    // Opening after Close shows that the refusal came from the port in use.
    first.Close();
    EXPECT_TRUE(second.Open(pty.SlavePath()));
}

TEST(SerialPortTest, BadDevicesFailCleanly)
{
    const std::string regular = std::filesystem::temp_directory_path() / "orvane-not-a-port";
    std::ofstream(regular) << "x";
    // /dev/null and the regular file exist but are no terminals; COM lacks a number, LPT1 has
    // another prefix, and the empty string names nothing.
    const std::string cases[] = {"/dev/orvane-does-not-exist", "/dev/null", regular, "COM", "LPT1", ""};
    for (const std::string& device : cases) {
        SerialPort port;
        EXPECT_FALSE(port.Open(device)) << device;
        EXPECT_FALSE(port.IsOpen());
        EXPECT_FALSE(port.errorText().empty()) << device;
        EXPECT_FALSE(port.WriteAll("x", 1));
        EXPECT_EQ(port.WaitForInput(0), SerialPort::WaitResult::Error);
    }
    std::filesystem::remove(regular);
}

TEST(SerialPortTest, PortNumbersMapToLinksOrSerialDevices)
{
    const std::string ports = platform::ConfigFolder().toStdString() + "/VORNATH/ports";
    std::filesystem::create_directories(ports);
    std::filesystem::create_symlink("/dev/ttyUSB0", ports + "/COM7");

    // The link's own path comes back, not its target, and /dev/ttyUSB0 need not exist for this.
    // Without a link the number drops by one: COM12 gives /dev/ttyS11, and COM0, which would give
    // -1, gives an empty path.
    EXPECT_EQ(SerialPort::DevicePath("\\\\.\\COM7"), ports + "/COM7");
    EXPECT_EQ(SerialPort::DevicePath("\\\\.\\COM1"), "/dev/ttyS0");
    EXPECT_EQ(SerialPort::DevicePath("COM12"), "/dev/ttyS11");
    EXPECT_EQ(SerialPort::DevicePath("/dev/ttyACM0"), "/dev/ttyACM0");
    EXPECT_EQ(SerialPort::DevicePath("\\\\.\\COM0"), "");
    EXPECT_EQ(SerialPort::DevicePath("\\\\.\\COM1x"), "");
}

TEST(SerialPortTest, OpensThroughThePortLink)
{
    PseudoTerminal pty;
    const std::string ports = platform::ConfigFolder().toStdString() + "/VORNATH/ports";
    std::filesystem::create_directories(ports);
    // Without this link COM3 would mean /dev/ttyS2, so the bytes reaching the pseudo-terminal show
    // that Open followed it.
    std::filesystem::create_symlink(pty.SlavePath(), ports + "/COM3");
    SerialPort port;
    ASSERT_TRUE(port.Open("\\\\.\\COM3")) << port.errorText();
    ASSERT_TRUE(port.WriteAll("ID;", 3));
    EXPECT_EQ(pty.Read(3), "ID;");
}
