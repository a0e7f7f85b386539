#include "tools/radiosim/TuningRanges.h"

#include <vector>

namespace radiosim {
namespace {

using Ranges = std::vector<TuningRange>;

constexpr TuningRange kHf = {30000, 29999999};
constexpr TuningRange kSixMetres = {30000000, 60000000};
constexpr TuningRange kTwentyThree = {1240000000, 1299999999};
constexpr TuningRange kTwoMetres = {144000000, 145999999};
constexpr TuningRange kSeventy = {430000000, 439999999};
// Market type 7's VFO A starts its HF range at 2 MHz and has the frequencies
// below as a band of their own.
constexpr int kMarketLowBand = 7;
constexpr TuningRange kBelowTwoMhz = {30000, 1999999};
constexpr TuningRange kHfAboveTwoMhz = {2000000, 29999999};

// VFO A and B: the wide plan is that of a radio without its market's own
// band plan, and of market types 1 to 4.
Ranges MainRanges(char vfo, const Market& market)
{
    if (!market.ownBandPlan || (market.type >= 1 && market.type <= 4))
        return {kHf, kSixMetres, {142000000, 151999999}, {420000000, 449999999}, kTwentyThree};
    switch (market.type) {
    case 5:
    case 6:
    case 8:
        return {kHf, kSixMetres, kTwoMetres, kSeventy, kTwentyThree};
    case kMarketLowBand:
        if (vfo == 'A')
            return {kBelowTwoMhz, kHfAboveTwoMhz, kSixMetres, kTwoMetres, kSeventy, kTwentyThree};
        return {kHf, kSixMetres, kTwoMetres, kSeventy, kTwentyThree};
    case 9:
        return {kHf, kSixMetres, kTwoMetres, {432000000, 437999999}, kTwentyThree};
    case 10:
    case 11:
        return {kHf, kSixMetres, kTwoMetres, kSeventy, {1260000000, 1299999999}};
    default:
        return {};
    }
}

Ranges SubReceiverRanges(const Market& market)
{
    if (!market.ownBandPlan || (market.type >= 1 && market.type <= 4))
        return {{118000000, 173999999}, {220000000, 299999999}, {300000000, 511999999}};
    switch (market.type) {
    case kMarketLowBand:
        return MainRanges('B', market);
    case 9:
        return {kTwoMetres, {432000000, 437999999}};
    case 5:
    case 6:
    case 8:
    case 10:
    case 11:
        return {kTwoMetres, kSeventy};
    default:
        return {};
    }
}

} // namespace

std::optional<TuningRange> TuningRangeOf(char vfo, long long hertz, const Market& market)
{
    for (const TuningRange& range : vfo == 'C' ? SubReceiverRanges(market) : MainRanges(vfo, market))
        if (hertz >= range.low && hertz <= range.high)
            return range;
    return std::nullopt;
}

} // namespace radiosim
