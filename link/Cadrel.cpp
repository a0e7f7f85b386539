// Opening and closing the port, the raw write and the reader thread.
#include "link/Cadrel.h"
#include "link/Accumulator.h"
#include "link/LinkState.h"
#include "link/RadioCodes.h"

#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

using namespace cadrel;

namespace {

constexpr unsigned kSettleMs = 100; // after the purge, the reader start and the lone ";"
constexpr std::uint32_t kIdentityWaitMs = 500; // for the identity answer when opening
constexpr unsigned kIdentityPollMs = 2;
constexpr unsigned kDirectPauseMs = 100; // after each read in direct mode
constexpr unsigned kHangupPauseMs = 100; // before waiting again on a line that reports an error

// The radio's own reports that may end a read while its TNC has the line:
// the TNC handing the line back, and the power going off (the radio drops
// its TNC then) or coming on. They are the radio's, not terminal text: the
// program must follow them, not type on to a TNC that has gone.
constexpr std::string_view kReportsAfterTerminalText[] = {"TC 1;", "PS0;", "PS1;"};

// The length of a read in direct mode without the reports it ends with.
std::size_t TerminalTextLength(std::string_view read)
{
    std::size_t length = read.size();
    for (bool found = true; found;) {
        found = false;
        for (const std::string_view report : kReportsAfterTerminalText) {
            if (read.substr(0, length).ends_with(report)) {
                length -= report.size();
                found = true;
                break;
            }
        }
    }
    return length;
}

platform::Parity ParityOf(const char* text)
{
    switch (text != nullptr ? text[0] : 'n') {
    case 'E':
    case 'e':
        return platform::Parity::Even;
    case 'O':
    case 'o':
        return platform::Parity::Odd;
    case 'M':
    case 'm':
        return platform::Parity::Mark;
    case 'S':
    case 's':
        return platform::Parity::Space;
    default:
        return platform::Parity::None;
    }
}

// The model code for a model name, used when no identity answer came.
int ModelOfName(const char* name)
{
    const std::string_view text = name != nullptr ? name : "";
    if (text == "QX-4100")
        return kModelQx4100;
    if (text == "QX-6200")
        return kModelQx6200;
    if (text == "QM-3800")
        return kModelQm3800;
    return kModelUnknown;
}

std::int64_t WholeSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

// The open error names the port tried, without the device prefix.
QString OpenErrorText(const char* port)
{
    const QString prefix = "\\\\.\\";
    QString name = QString::fromLatin1(port ? port : "");
    if (name.startsWith(prefix))
        name.remove(0, prefix.size());
    return name.isEmpty() ? QString("Error opening COM port")
                          : QString("Error opening COM port %1").arg(name);
}

} // namespace

int CCadrel::Conn(const char* modelName, const char* port, UINT baud, const char* parity, UINT dataBits,
    UINT stopBits, int clear)
{
    LinkState& link = State();
    std::lock_guard life(link.lifeMutex);
    link.connected = true;
    const platform::SerialSettings settings{baud, dataBits, ParityOf(parity), stopBits};
    if (link.port.IsOpen()) {
        link.port.Apply(settings);
        return 1;
    }
    if (port == nullptr || !link.port.Open(port)) {
        link.connected = false;
        platform::MessageBox(nullptr, OpenErrorText(port));
        return 0;
    }
    // Another radio may be at the other end now: until it names itself, no
    // model is known, and an identity naming none is not taken for noise.
    link.model = kModelUnknown;
    link.port.SaveState(m_savedSettings);
    link.port.Apply(settings);
    link.port.Purge(true, true);
    platform::Sleep(kSettleMs);
    if (clear != 0) {
        link.ClearStatus();
        // No unlock reported until the radio says otherwise.
        std::lock_guard lock(link.storeMutex);
        AnswerEntry& unlock = *link.Entry(CommandIndex("UL"), 0);
        unlock.received = true;
        unlock.lastKnown = AnswerFields{};
    }
    link.status.run = true;
    link.reader = std::thread([status = StatusBlock()] { ReadThread(status); });
    platform::Sleep(kSettleMs);
    if (!link.status.direct) {
        const BYTE lone[] = ";";
        ConnDirect(lone);
    }
    platform::Sleep(kSettleMs);
    ConnID();
    const std::uint32_t start = platform::GetTickCount();
    UINT identity = 0;
    while (RcvDataID(&identity) == 0 && platform::GetTickCount() - start <= kIdentityWaitMs)
        platform::Sleep(kIdentityPollMs);
    link.model = RcvDataID(&identity) != 0 ? ModelOfIdentity(identity) : ModelOfName(modelName);
    return 1;
}

void CCadrel::Close()
{
    LinkState& link = State();
    std::lock_guard life(link.lifeMutex);
    if (!link.connected)
        return;
    if (link.reader.joinable()) {
        link.StopReader();
        platform::Sleep(kSettleMs);
        // The radio counts as off until it answers again; its flag stays.
        std::lock_guard lock(link.storeMutex);
        AnswerEntry& power = *link.Entry(CommandIndex("PS"), 0);
        power.numbers[0] = 0;
        if (power.lastKnown)
            power.lastKnown->numbers[0] = 0;
    }
    std::lock_guard write(link.writeMutex);
    link.port.RestoreState(m_savedSettings);
    link.port.Close();
    link.connected = false;
}

int CCadrel::Write(const BYTE* bytes, DWORD count)
{
    return State().WriteCommand(bytes, count) ? 1 : 0;
}

int CCadrel::ConnDirect(const BYTE* text)
{
    if (!State().connected || text == nullptr)
        return 0;
    return Write(text, static_cast<DWORD>(std::strlen(reinterpret_cast<const char*>(text))));
}

void CCadrel::WinMsgSendReg(HWND window)
{
    State().status.window = window;
}

UINT CCadrel::ReadThread(void* status)
{
    LinkState& link = State();
    cadrel::StatusBlock& block = *static_cast<cadrel::StatusBlock*>(status);
    Accumulator accumulator;
    std::int64_t last = WholeSeconds();
    while (block.run) {
        const auto waited = link.port.WaitForInput(-1);
        if (waited == platform::SerialPort::WaitResult::Error) {
            // A hung-up line reports at once; do not spin on it.
            platform::Sleep(kHangupPauseMs);
            continue;
        }
        if (waited != platform::SerialPort::WaitResult::Data || !block.run)
            continue;
        char received[kReadBufferChars + 1];
        const long count = link.port.Read(received, accumulator.Room());
        if (count <= 0) {
            // Readable yet nothing to read: the line was hung up.
            platform::Sleep(kHangupPauseMs);
            continue;
        }
        // Text left over from two or more seconds ago is no part of this answer.
        if (WholeSeconds() - last > 1)
            accumulator.Clear();
        if (HandOnRead(accumulator, received, static_cast<std::size_t>(count), status))
            platform::Sleep(kDirectPauseMs);
        last = WholeSeconds();
    }
    link.port.Purge(false, true);
    return 0;
}

bool CCadrel::HandOnRead(Accumulator& accumulator, char* received, std::size_t count, void* status)
{
    const bool direct = static_cast<cadrel::StatusBlock*>(status)->direct;
    // Terminal text goes on past a NUL byte, which is dropped; an answer
    // ends at one.
    const std::size_t kept
        = direct ? static_cast<std::size_t>(std::remove(received, received + count, '\0') - received) : count;
    accumulator.Append(received, kept);
    char work[kReadBufferChars + 1];
    if (direct) {
        // The terminal text first: its notice goes out before the reports'.
        const std::string_view read(reinterpret_cast<const char*>(accumulator.Text()));
        const std::size_t text = TerminalTextLength(read);
        if (text > 0) {
            read.copy(work, text);
            work[text] = '\0';
            DirectDataIO(reinterpret_cast<const BYTE*>(work), status);
        }
        if (text < read.size())
            ConstituteData(reinterpret_cast<const BYTE*>(read.data() + text), status);
        accumulator.Clear();
    } else if (accumulator.TakeAnswers(work)) {
        ConstituteData(reinterpret_cast<const BYTE*>(work), status);
    }
    // A full buffer without a ";" holds no answer this radio sends.
    if (accumulator.Full())
        accumulator.Clear();
    return direct;
}
