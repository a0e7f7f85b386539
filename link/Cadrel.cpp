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

// How long a tail held back in direct mode (after the pause) waits for the
// bytes that tell what it is; then it is terminal text. A report's rest
// follows its first bytes within milliseconds.
constexpr int kHeldTailWaitMs = 500;

// The radio's own reports that may end a read while its TNC has the line:
// the TNC handing the line back, and the power going off (the radio drops
// its TNC then) or coming on. They are the radio's, not terminal text: the
// program must follow them, not type on to a TNC that has gone.
constexpr std::string_view kTncHandsBack = "TC 1;";
constexpr std::string_view kReportsAfterTerminalText[] = {kTncHandsBack, "PS0;", "PS1;"};

bool IsReport(std::string_view text)
{
    return std::ranges::find(kReportsAfterTerminalText, text) != std::end(kReportsAfterTerminalText);
}

// The longest end of the text that is the start of a report (the line may
// give the rest with the next read).
std::size_t ReportStartAtEnd(std::string_view text)
{
    std::size_t longest = 0;
    for (const std::string_view report : kReportsAfterTerminalText)
        for (std::size_t n = std::min(text.size(), report.size() - 1); n > longest; --n)
            if (text.ends_with(report.substr(0, n))) {
                longest = n;
                break;
            }
    return longest;
}

// How a direct-mode read, joined to the tail held back before it, divides:
// terminal text, then the radio's reports with the answers that follow them
// to the end of the read, then a tail held back until the next read (or a
// quiet line) tells what it is.
struct DirectRead {
    std::size_t text = 0;
    std::size_t answers = 0;
    std::size_t held = 0;
};

// lineGoesOn false: nothing more joins the read, so nothing is held back.
DirectRead DivideDirectRead(std::string_view read, bool lineGoesOn)
{
    const std::size_t lastEnd = read.rfind(';');
    const std::size_t tailStart = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    const std::string_view tail = read.substr(tailStart);
    // Back from the tail over whole answers: the reports among them, or one
    // ending the text before them, start the radio's part.
    std::size_t reports = std::string_view::npos;
    bool handsBack = false;
    const auto reportAt = [&](std::size_t start, std::string_view report) {
        reports = start;
        handsBack = handsBack || report == kTncHandsBack;
    };
    for (std::size_t end = tailStart; end > 0;) {
        const std::size_t previous = end >= 2 ? read.rfind(';', end - 2) : std::string_view::npos;
        const std::size_t start = previous == std::string_view::npos ? 0 : previous + 1;
        const std::string_view answer = read.substr(start, end - start);
        if (IsReport(answer)) {
            reportAt(start, answer);
        } else {
            const auto ending = std::ranges::find_if(
                kReportsAfterTerminalText, [&](std::string_view report) { return answer.ends_with(report); });
            if (ending != std::end(kReportsAfterTerminalText)) {
                reportAt(end - ending->size(), *ending);
                break;
            }
            if (!cadrel::IsWellFormedAnswer(answer.substr(0, answer.size() - 1)))
                break;
        }
        end = start;
    }
    if (reports == std::string_view::npos) {
        const std::size_t held = lineGoesOn ? ReportStartAtEnd(read) : 0;
        return {read.size() - held, 0, held};
    }
    if (tail.empty())
        return {reports, read.size() - reports, 0};
    if (cadrel::CanBecomeAnswer(tail)) {
        // The line is the radio's again: the tail is the start of its next answer.
        if (handsBack)
            return {reports, tailStart - reports, tail.size()};
        // Whether the reports end the read or text goes on after them, the next read tells.
        if (lineGoesOn)
            return {reports, 0, read.size() - reports};
    }
    // Reports inside text that goes on are text.
    return {read.size(), 0, 0};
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
        // A tail held back in direct mode waits only briefly for its rest.
        const bool holding = block.direct && !accumulator.Empty();
        const auto waited = link.port.WaitForInput(holding ? kHeldTailWaitMs : -1);
        if (waited == platform::SerialPort::WaitResult::TimedOut) {
            HandOnQuietLine(accumulator, status);
            continue;
        }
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
        // A full buffer has no room for the rest of a held tail.
        HandOnDirectText(accumulator, !accumulator.Full(), status);
    } else if (accumulator.TakeAnswers(work)) {
        ConstituteData(reinterpret_cast<const BYTE*>(work), status);
    }
    // A full buffer without a ";" holds no answer this radio sends.
    if (accumulator.Full())
        accumulator.Clear();
    return direct;
}

void CCadrel::HandOnQuietLine(Accumulator& accumulator, void* status)
{
    if (static_cast<cadrel::StatusBlock*>(status)->direct)
        HandOnDirectText(accumulator, false, status);
}

void CCadrel::HandOnDirectText(Accumulator& accumulator, bool lineGoesOn, void* status)
{
    const std::string_view read(reinterpret_cast<const char*>(accumulator.Text()), accumulator.Size());
    const DirectRead parts = DivideDirectRead(read, lineGoesOn);
    char work[kReadBufferChars + 1];
    const auto copy = [&](std::size_t from, std::size_t count) {
        read.copy(work, count, from);
        work[count] = '\0';
        return reinterpret_cast<const BYTE*>(work);
    };
    // The terminal text first: its notice goes out before the reports'.
    if (parts.text > 0)
        DirectDataIO(copy(0, parts.text), status);
    if (parts.answers > 0)
        ConstituteData(copy(parts.text, parts.answers), status);
    accumulator.KeepLast(parts.held);
}
