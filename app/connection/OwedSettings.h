#pragma once
// The settings the panel changes on the radio for a while (the busy lock,
// M. IN's VFO swap, the control band moved to read the other band, the
// satellite setting of satellite entry): their entries for the one way a
// temporary change is given back (link/OwedSettings.h).
#include "link/OwedSettings.h"
#include "link/RadioAnswers.h"
#include "platform/Types.h"

#include <array>

// Two fields of one setting: the lock's, the receive and transmit VFOs, the
// PTT and control bands.
using FieldPair = std::array<UINT, 2>;

// The lock (LK), the receive and transmit VFOs (FR, FT), the PTT and control
// bands (DC) and the satellite setting (SA).
extern const RadioSetting<FieldPair> kLockSetting;
extern const RadioSetting<FieldPair> kVfoSetting;
extern const RadioSetting<FieldPair> kBandSetting;
extern const RadioSetting<SatelliteAnswer> kSatelliteSetting;
