/*
 * Gives each radio setting that may have to be restored the same four operations, so the give-back
 * code need not know its commands. The ask operation only sends the query; the value comes later
 * through read, which callers poll until it returns true, as RadioLock does.
 */
#include "app/connection/OwedSettings.h"

#include "platform/Time.h"

namespace {

// The pause between the two VFO writes: FR moves the transmit VFO too, so
// the transmit VFO is set once the radio has taken the receive one.
constexpr unsigned kVfoWritePauseMs = 100;

bool SamePair(const FieldPair& a, const FieldPair& b)
{
    return a == b;
}

} // namespace

const RadioSetting<FieldPair> kLockSetting = {
    .ask = [](CCadrel& link) { return link.ConnLK("R", 0, 0); },
    .read = [](CCadrel& link, FieldPair& held) { return link.RcvDataLK(&held[0], &held[1]) == 1; },
    .write = [](CCadrel& link, const FieldPair& lock) { return link.ConnLK("W", lock[0], lock[1]); },
    .same = SamePair,
};

const RadioSetting<FieldPair> kVfoSetting = {
    .ask =
        [](CCadrel& link) {
            // The transmit query goes out only if the receive one returned 1; otherwise that
            // result is passed on.
            const int receive = link.ConnFR("R", 0);
            return receive == 1 ? link.ConnFT("R", 0) : receive;
        },
    .read = [](CCadrel& link,
                FieldPair& held) { return link.RcvDataFR(&held[0]) == 1 && link.RcvDataFT(&held[1]) == 1; },
    .write =
        [](CCadrel& link, const FieldPair& vfos) {
            if (link.ConnFR("W", vfos[0]) != 1)
                return 0;
            platform::Sleep(kVfoWritePauseMs);
            // For {0, 1}, FR 0 puts both VFOs on 0 and FT 1 then restores the split; the reverse
            // order would end at {0, 0}.
            return link.ConnFT("W", vfos[1]);
        },
    .same = SamePair,
};

const RadioSetting<FieldPair> kBandSetting = {
    .ask = [](CCadrel& link) { return link.ConnDC("R", 0, 0); },
    .read = [](CCadrel& link, FieldPair& held) { return link.RcvDataDC(&held[0], &held[1]) == 1; },
    .write = [](CCadrel& link, const FieldPair& bands) { return link.ConnDC("W", bands[0], bands[1]); },
    .same = SamePair,
};

const RadioSetting<SatelliteAnswer> kSatelliteSetting = {
    .ask = AskSatellite,
    .read = ReadSatellite,
    .write = WriteSatellite,
    .same = SameSatelliteSetting,
};
