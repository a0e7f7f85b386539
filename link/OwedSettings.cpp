/*
 * Bounds the waits for the radio: RadioPacedWait packs a wait that takes its length from
 * RadioPacedPoll and runs it through PollWhileRadioThere.
 */
#include "link/OwedSettings.h"

namespace {

constexpr unsigned kPacedPauseMs = 100;
constexpr unsigned kPaceMarginMs = 500;
constexpr unsigned kLongestRadioWaitMs = 10000;

} // namespace

bool PollWhileRadioThere(const std::function<bool()>& gone, const std::function<bool()>& arrived,
    const platform::PollOptions& options)
{
    bool answered = false;
    platform::PollUntil(
        [&] {
            // Returning true here only ends the poll; answered stays false, so the caller sees a
            // failed wait.
            if (gone())
                return true;
            answered = arrived();
            return answered;
        },
        options);
    return answered;
}

platform::PollOptions RadioPacedPoll(unsigned answerDelayMs, unsigned shortestMs, bool pump)
{
    // A delay of 400 ms gives 1300 ms, thus 13 tries. Capping the delay first keeps the doubling
    // from overflowing.
    const unsigned paceMs
        = std::min(2 * std::min(answerDelayMs, kLongestRadioWaitMs) + kPaceMarginMs, kLongestRadioWaitMs);
    const unsigned spanMs = std::max(paceMs, std::min(shortestMs, kLongestRadioWaitMs));
    return {.tries = static_cast<int>(spanMs / kPacedPauseMs), .pauseMs = kPacedPauseMs, .pump = pump};
}

RadioWait RadioPacedWait(CCadrel& link, std::function<bool()> gone, unsigned shortestMs, bool pump)
{
    // The link is held by reference and must outlive the wait; its delay is read afresh at each
    // use.
    return [&link, gone = std::move(gone), shortestMs, pump](const std::function<bool()>& arrived) {
        return PollWhileRadioThere(gone, arrived, RadioPacedPoll(link.AnswerDelayMs(), shortestMs, pump));
    };
}
