/*
 * Builds, empties and tears down the one link state, and turns stored identity and TY numbers into
 * model and market codes. The constructor sizes the answer store through ClearStatus, so Entry
 * finds a row for each command from the start. Commands go out under writeMutex, while the store
 * is reached under storeMutex.
 */
#include "link/LinkState.h"

#include "link/RadioCodes.h"
#include "platform/MessageQueue.h"

namespace cadrel {

LinkState::LinkState()
{
    // The message queue must outlive this state: the reader posts until it
    // is stopped in the destructor below.
    platform::PendingMessageCount();
    ClearStatus();
}

LinkState::~LinkState()
{
    // A program that ends without Close: stop the reader before the port goes.
    StopReader();
}

void LinkState::ClearStatus()
{
    std::lock_guard lock(storeMutex);
    status.window = 0;
    status.direct = false;
    status.terminal.clear();
    status.terminalAnnounced = false;
    status.dcBand = status.saBand = 0;
    status.satellite = false;
    status.answerDelayMs = 0;
    const auto& commands = Commands();
    // Rebuilds every entry, so pointers obtained from Entry before this are no longer valid.
    status.slots.assign(commands.size(), {});
    for (std::size_t i = 0; i < commands.size(); ++i)
        status.slots[i].assign(static_cast<std::size_t>(commands[i].entries), AnswerEntry{});
}

bool LinkState::WriteCommand(const void* bytes, std::size_t count)
{
    // connected is tested under the lock, so the port cannot be closed between the test and the
    // write.
    std::lock_guard lock(writeMutex);
    return connected && port.WriteAll(bytes, count);
}

void LinkState::StopReader()
{
    // Cleared before the wake, so a reader that wakes up finds it already down.
    status.run = false;
    port.Wake();
    // False when no reader was started or it was already joined, which makes a repeated call
    // harmless.
    if (reader.joinable())
        reader.join();
}

AnswerEntry* LinkState::Entry(std::size_t row, std::size_t index)
{
    auto& slot = status.slots[row];
    return index < slot.size() ? &slot[index] : nullptr;
}

LinkState& State()
{
    static LinkState state;
    return state;
}

int ModelOfIdentity(UINT identity)
{
    switch (identity) {
    case kIdentityQx6200:
        return kModelQx6200;
    case kIdentityBasicOther:
    case kIdentityBasic:
        return kModelQx4100;
    case kIdentityFull:
        return kModelQm3800;
    default:
        return kModelUnknown;
    }
}

UINT MarketTypeLocked(LinkState& state)
{
    static const std::size_t row = CommandIndex("TY");
    const AnswerEntry& ty = state.status.slots[row][0];
    if (!ty.received)
        return kMarketUnknown;
    const std::int32_t lastDigit = ty.numbers[8];
    if (lastDigit == 1)
        return kMarketTypeFlags;
    if (lastDigit == 2)
        return kMarketPercent;
    if (lastDigit != 0)
        return kMarketUnknown;
    // The low four bits of the TY byte pick the type.
    static constexpr UINT kTypeOfLowBits[16] = {1, 6, 5, 1, 3, 1, 8, 1, 2, 9, 7, 1, 4, 1, 1, 1};
    unsigned low = 0;
    // Bits 0 and 2 set give low = 5, and entry 5 of the table is type 1; bit 1 alone gives low = 2
    // and type 5.
    for (unsigned bit = 0; bit < 4; ++bit)
        low |= (ty.numbers[bit] != 0 ? 1u : 0u) << bit;
    return kTypeOfLowBits[low];
}

} // namespace cadrel
