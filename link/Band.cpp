// Market type and band code: which destination version the transceiver is,
// and which band a frequency lies in for it.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "link/RadioCodes.h"

#include <cstdlib>
#include <limits>
#include <span>

using namespace cadrel;

namespace {

// One row of a range table. A table may repeat a code for separate ranges, and a frequency in a
// gap between rows belongs to no band.
struct Band {
    UINT code;
    std::int64_t low; // hertz, both ends included
    std::int64_t high;
};

// As a low end this lets a row take everything up to its high end, zero and negative values
// included.
constexpr std::int64_t kBelowAll = std::numeric_limits<std::int64_t>::min();

constexpr Band kHf{kBandHf, 30000, 29999999};
constexpr Band kSixMetres{kBand50MHz, 30000000, 60000000};
constexpr Band kTwentyThreeCm{kBand1200MHz, 1240000000, 1299999999};
constexpr Band kTwoMetresNarrow{kBand144MHz, 144000000, 145999999};
constexpr Band kSeventyCmNarrow{kBand430MHz, 430000000, 439999999};

// VFO A and VFO B.
constexpr Band kVfoWide[] = {kHf, kSixMetres, {kBand144MHz, 142000000, 151999999},
    {kBand430MHz, 420000000, 449999999}, kTwentyThreeCm};
constexpr Band kVfoNarrow[] = {kHf, kSixMetres, kTwoMetresNarrow, kSeventyCmNarrow, kTwentyThreeCm};
// Splits HF at 2 MHz: 1999999 gives kBandBelow2MHz and 2000000 gives kBandHf, whereas kVfoNarrow
// gives kBandHf for both.
constexpr Band kVfoAType7[] = {{kBandBelow2MHz, kBelowAll, 1999999}, {kBandHf, 2000000, 29999999}, kSixMetres,
    kTwoMetresNarrow, kSeventyCmNarrow, kTwentyThreeCm};
constexpr Band kVfoType9[]
    = {kHf, kSixMetres, kTwoMetresNarrow, {kBand430MHz, 432000000, 437999999}, kTwentyThreeCm};
constexpr Band kVfoType10[]
    = {kHf, kSixMetres, kTwoMetresNarrow, kSeventyCmNarrow, {kBand1200MHz, 1260000000, 1299999999}};

// The sub receiver.
constexpr Band kSubWide[] = {{kBandSubLower, 118000000, 173999999}, {kBandSubLower, 220000000, 299999999},
    {kBandSubUpper, 300000000, 511999999}};
constexpr Band kSubNarrow[] = {{kBandSubLower, 144000000, 145999999}, {kBandSubUpper, 430000000, 439999999}};
constexpr Band kSubType9[] = {{kBandSubLower, 144000000, 145999999}, {kBandSubUpper, 432000000, 437999999}};

// The ranges for a receiver; the wide ones unless the type byte's bit 5
// says the destination version narrows them.
std::span<const Band> BandsFor(UINT which, bool narrowed, UINT type)
{
    const bool wide = !narrowed || KeepsWideBands(type);
    if (which == kSubReceiver) {
        if (wide)
            return kSubWide;
        if (type == kMarketNarrow430)
            return kSubType9;
        // For kMarketLowBand the sub receiver shares the VFO table, so 145000000 yields
        // kBand144MHz, not kBandSubLower. The casts give both arms one type, as the arrays differ
        // in length.
        return type == kMarketLowBand ? std::span<const Band>(kVfoNarrow) : std::span<const Band>(kSubNarrow);
    }
    if (wide)
        return kVfoWide;
    switch (type) {
    case kMarketLowBand:
        return which == kVfoA ? std::span<const Band>(kVfoAType7) : std::span<const Band>(kVfoNarrow);
    case kMarketNarrow430:
        return kVfoType9;
    case kMarketTypeFlags:
    case kMarketPercent:
        return kVfoType10;
    default:
        return kVfoNarrow;
    }
}

} // namespace

UINT CCadrel::GetType()
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    return MarketTypeLocked(link);
}

UINT CCadrel::GetRcvBand(UINT which, std::int64_t frequency)
{
    // Must come first, since which indexes frequencyRows below.
    if (which > kSubReceiver)
        return kBandNone;
    static const std::size_t tyRow = CommandIndex("TY");
    static const std::size_t frequencyRows[] = {CommandIndex("FA"), CommandIndex("FB"), CommandIndex("FC")};
    LinkState& link = State();
    UINT type = 0;
    bool narrowed = false;
    {
        // One lock covers the type, the narrowing flag and the stored frequency, so no answer
        // stored in between can mix old and new values.
        std::lock_guard lock(link.storeMutex);
        type = MarketTypeLocked(link);
        narrowed = link.status.slots[tyRow][0].numbers[5] != 0;
        // An empty or non-numeric text reads as 0, which only the kBelowAll row contains; with the
        // other tables the result is kBandNone.
        if (frequency == 0)
            frequency = std::strtoll(link.status.slots[frequencyRows[which]][0].texts[0].data(), nullptr, 10);
    }
    // Without this check an unknown type would fall through to the default narrow tables in
    // BandsFor.
    if (narrowed && !IsKnownMarket(type))
        return kBandNone;
    // Rows within a table do not overlap, so their order does not affect the result.
    for (const Band& band : BandsFor(which, narrowed, type))
        if (frequency >= band.low && frequency <= band.high)
            return band.code;
    return kBandNone;
}
