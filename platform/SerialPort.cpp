/*
 * Turns a port name into an exclusively held terminal descriptor and moves raw bytes over it. Open
 * resolves the name, locks the device and creates an eventfd beside it; both descriptors last
 * until Close, which the destructor also calls. Line settings pass between SerialSettings and
 * termios in ToAttributes and FromAttributes, which Apply and Settings use. The descriptor is
 * non-blocking, so waiting is done with poll: WriteAll waits for room, and WaitForInput waits for
 * input or for the eventfd that Wake signals.
 */
#include "platform/SerialPort.h"

#include "platform/Profile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool ParseComNumber(const std::string& device, int& number)
{
    // "\\.\COMn", "COMn" (any case of "com").
    std::string text = device;
    const std::string prefix = "\\\\.\\";
    if (text.rfind(prefix, 0) == 0)
        text = text.substr(prefix.size());
    if (text.size() < 4 || strncasecmp(text.c_str(), "COM", 3) != 0)
        return false;
    number = 0;
    // "COM12" gives 1, then 1 * 10 + 2 = 12. The test against 9999 comes before the
    // multiplication, so the number stays at or below 99999 and cannot overflow; a sixth
    // significant digit is refused. Leading zeros are accepted.
    for (std::size_t i = 3; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || number > 9999)
            return false;
        number = number * 10 + (text[i] - '0');
    }
    // COM0 is refused because DevicePath counts ttyS devices from one less than the port number.
    return number >= 1;
}

speed_t BaudConstant(unsigned baud)
{
    switch (baud) {
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return 0;
    }
}

// Searches the rates BaudConstant knows, so a rate added there must be added to this list too. Any
// other speed gives 0, which ToAttributes refuses: settings read from such a line cannot be
// applied again.
unsigned BaudValue(speed_t constant)
{
    for (unsigned baud : {4800u, 9600u, 19200u, 38400u, 57600u, 115200u})
        if (BaudConstant(baud) == constant)
            return baud;
    return 0;
}

tcflag_t DataBitsFlag(unsigned bits)
{
    switch (bits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    case 8:
        return CS8;
    default:
        return 0;
    }
}

std::string ErrnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
    Close();
}

std::string SerialPort::DevicePath(const std::string& device)
{
    if (!device.empty() && device[0] == '/')
        return device;
    int number = 0;
    if (!ParseComNumber(device, number))
        return {};
    const std::string link = PortLinkPath(number);
    struct stat info { };
    // lstat looks at the link itself, not its target. A link whose device is unplugged is still
    // chosen, so Open fails on it instead of quietly taking a ttyS port. With no link, COM3
    // becomes /dev/ttyS2.
    if (lstat(link.c_str(), &info) == 0)
        return link;
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::string SerialPort::PortLinkPath(int number)
{
    return ConfigFolder().toStdString() + "/VORNATH/ports/COM" + std::to_string(number);
}

bool SerialPort::Open(const std::string& device)
{
    // The former port is given up first, so it stays closed even when this call fails.
    Close();
    const std::string path = DevicePath(device);
    if (path.empty()) {
        error_ = "not a port name: " + device;
        return false;
    }
    // O_NONBLOCK keeps the open from waiting for a carrier and lets Read return at once; O_NOCTTY
    // keeps the port from becoming the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = ErrnoText(path.c_str());
        return false;
    }
    termios attributes{};
    if (!isatty(fd) || tcgetattr(fd, &attributes) != 0) {
        error_ = path + ": not a serial device";
        ::close(fd);
        return false;
    }
    // TIOCEXCL refuses later opens by other users; root bypasses it, so the
    // advisory lock refuses a second opener in every case.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = path + ": already in use";
        ::close(fd);
        return false;
    }
    ioctl(fd, TIOCEXCL);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) {
        // The text is made before the descriptor is closed, since close may change errno.
        error_ = ErrnoText("eventfd");
        ::close(fd);
        return false;
    }
    fd_ = fd;
    error_.clear();
    return true;
}

void SerialPort::Close()
{
    if (fd_ >= 0) {
        // The exclusive mark belongs to the terminal, not to this descriptor, and could outlast it
        // while another process holds the device open.
        ioctl(fd_, TIOCNXCL);
        flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
    if (wakeFd_ >= 0) {
        ::close(wakeFd_);
        wakeFd_ = -1;
    }
}

bool SerialPort::ToAttributes(const SerialSettings& settings, termios& t)
{
    const speed_t speed = BaudConstant(settings.baud);
    const tcflag_t size = DataBitsFlag(settings.dataBits);
    if (speed == 0 || size == 0 || (settings.stopBits != 1 && settings.stopBits != 2))
        return false;
    // Flags not touched here or below keep the values the caller passed in, which is why Apply
    // reads the port's current attributes first.
    cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | PARMRK);
    t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
    t.c_cflag |= CREAD | CLOCAL | size;
    if (settings.stopBits == 2)
        t.c_cflag |= CSTOPB;
    switch (settings.parity) {
    case Parity::None:
        break;
    case Parity::Even:
        t.c_cflag |= PARENB;
        break;
    case Parity::Odd:
        t.c_cflag |= PARENB | PARODD;
        break;
    case Parity::Mark:
        // CMSPAR makes the parity bit constant, and PARODD then picks its value: set for mark,
        // clear for space. FromAttributes reads the same combinations back.
        t.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    case Parity::Space:
        t.c_cflag |= PARENB | CMSPAR;
        break;
    }
    // With both at zero, a read returns what has arrived, even if that is nothing, instead of
    // waiting for a first byte.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    return true;
}

SerialSettings SerialPort::FromAttributes(const termios& t)
{
    SerialSettings settings;
    settings.baud = BaudValue(cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5:
        settings.dataBits = 5;
        break;
    case CS6:
        settings.dataBits = 6;
        break;
    case CS7:
        settings.dataBits = 7;
        break;
    default:
        settings.dataBits = 8;
        break;
    }
    settings.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    if (!(t.c_cflag & PARENB))
        settings.parity = Parity::None;
    else if (t.c_cflag & CMSPAR)
        settings.parity = (t.c_cflag & PARODD) ? Parity::Mark : Parity::Space;
    else
        settings.parity = (t.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    return settings;
}

bool SerialPort::Apply(const SerialSettings& settings)
{
    termios t{};
    // Refused settings end the call before the port is changed.
    if (fd_ < 0 || tcgetattr(fd_, &t) != 0 || !ToAttributes(settings, t))
        return false;
    if (tcsetattr(fd_, TCSANOW, &t) != 0)
        return false;
    // Modem lines: a pseudo-terminal refuses these; that is not a failure.
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    ioctl(fd_, TIOCMBIC, &dtr);
    ioctl(fd_, TIOCMBIS, &rts);
    return true;
}

bool SerialPort::Settings(SerialSettings& settings) const
{
    termios t{};
    if (fd_ < 0 || tcgetattr(fd_, &t) != 0)
        return false;
    settings = FromAttributes(t);
    return true;
}

bool SerialPort::SaveState(SerialPortState& state) const
{
    // A failed save also clears a former valid mark, so RestoreState cannot put back attributes
    // from an earlier save.
    state.valid = fd_ >= 0 && tcgetattr(fd_, &state.attributes) == 0;
    return state.valid;
}

bool SerialPort::RestoreState(const SerialPortState& state)
{
    // This needs the port still open, so it must come before Close. It restores the termios
    // attributes but not the DTR and RTS lines that Apply set.
    return fd_ >= 0 && state.valid && tcsetattr(fd_, TCSANOW, &state.attributes) == 0;
}

bool SerialPort::Purge(bool transmit, bool receive)
{
    if (fd_ < 0 || (!transmit && !receive))
        return false;
    const int which = transmit && receive ? TCIOFLUSH : (transmit ? TCOFLUSH : TCIFLUSH);
    return tcflush(fd_, which) == 0;
}

bool SerialPort::WriteAll(const void* data, std::size_t count)
{
    if (fd_ < 0)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < count) {
        // A write may take fewer bytes than offered: if 60 of 100 are taken, the next turn offers
        // the remaining 40.
        const ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            // The five seconds apply to each wait, not to the whole call, so a slow line that
            // keeps taking bytes is not cut off.
            if (poll(&p, 1, 5000) > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL)))
                continue;
        }
        // Some bytes may already have been accepted by now; the caller is not told how many.
        return false;
    }
    return true;
}

std::size_t SerialPort::BytesWaiting() const
{
    int count = 0;
    if (fd_ < 0 || ioctl(fd_, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return static_cast<std::size_t>(count);
}

long SerialPort::Read(void* buffer, std::size_t maxCount)
{
    if (fd_ < 0)
        return -1;
    if (maxCount == 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, maxCount);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

SerialPort::WaitResult SerialPort::WaitForInput(int timeoutMs)
{
    if (fd_ < 0)
        return WaitResult::Error;
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int n;
    do {
        // A wait interrupted by a signal starts again with the full timeout.
        n = poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return WaitResult::Error;
    // A wake goes before input that arrived with it; that input stays queued for a later Read or
    // wait.
    if (fds[1].revents & POLLIN) {
        eventfd_t value;
        // Reading sets the counter back to zero, so several Wake calls made before this point end
        // one wait, not several.
        eventfd_read(wakeFd_, &value);
        return WaitResult::Woken;
    }
    if (fds[0].revents & POLLIN)
        return WaitResult::Data;
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
        return WaitResult::Error;
    return WaitResult::TimedOut;
}

void SerialPort::Wake()
{
    // The counter keeps the signal when nobody is waiting yet, so a Wake just before WaitForInput
    // is not lost. On a closed port nothing is kept.
    if (wakeFd_ >= 0)
        eventfd_write(wakeFd_, 1);
}

} // namespace platform
