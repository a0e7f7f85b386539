#pragma once
// The stations on the air around the simulated radio: a few fixed carriers
// on the bands, so that an S-meter reading depends on where the receiver is
// tuned. Each is strongest at its frequency and fades linearly to nothing at
// its half width on either side. The same frequency always reads the same.
#include <cstdint>

namespace radiosim {

struct Station {
    std::int64_t hertz;
    int peak; // on the main receiver's scale, 0 to 30
    std::int64_t halfWidth; // hertz from the centre where the signal has faded out
};

// The level of the strongest station heard at the frequency on the main
// receiver's scale (0 to 30); 0 where no station is heard.
int StationLevel(std::int64_t hertz);

} // namespace radiosim
