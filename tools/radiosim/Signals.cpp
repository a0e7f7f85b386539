#include "tools/radiosim/Signals.h"

#include <algorithm>

namespace radiosim {

namespace {

// Away from the VFOs' start frequencies (14.195, 7.050 and 145.000 MHz), so a
// radio that was not retuned reads its set meter level as before.
constexpr Station kStations[] = {
    {3'530'000, 18, 2'000},
    {7'045'000, 26, 1'500},
    {14'192'000, 14, 600},
    {14'196'500, 22, 1'000},
    {21'250'000, 20, 3'000},
    {144'980'000, 28, 6'000},
    {145'025'000, 20, 8'000},
};

int LevelOf(const Station& station, std::int64_t hertz)
{
    const std::int64_t distance = hertz > station.hertz ? hertz - station.hertz : station.hertz - hertz;
    if (distance >= station.halfWidth)
        return 0;
    return static_cast<int>(station.peak * (station.halfWidth - distance) / station.halfWidth);
}

} // namespace

int StationLevel(std::int64_t hertz)
{
    int level = 0;
    for (const Station& station : kStations)
        level = std::max(level, LevelOf(station, hertz));
    return level;
}

} // namespace radiosim
