#pragma once
// The panel's polled waits for a stored answer.
#include "platform/Dialog.h"

// Polled waits for a stored answer (see platform::PollUntil for what a caller
// may rely on after a wait that delivers messages).
namespace Poll {
// Up to ten reads at once, delivering nothing.
constexpr platform::PollOptions kStored{.tries = 10};
// Up to ten reads 100 ms apart, delivering nothing.
constexpr platform::PollOptions kStoredPaced{.tries = 10, .pauseMs = 100};
// Up to ten reads, delivering the pending messages before each.
constexpr platform::PollOptions kPumped{.tries = 10, .pump = true, .pauseFirst = true};
// Up to ten reads 100 ms apart, delivering the pending messages after each miss.
constexpr platform::PollOptions kPumpedPaced{.tries = 10, .pauseMs = 100, .pump = true};
// The identity answer after the link opens: up to three reads 200 ms apart,
// delivering the pending messages before each.
constexpr platform::PollOptions kIdentity{.tries = 3, .pauseMs = 200, .pump = true, .pauseFirst = true};
// The power answer after the identity: up to ten reads 200 ms apart,
// delivering the pending messages after each miss.
constexpr platform::PollOptions kPowerState{.tries = 10, .pauseMs = 200, .pump = true};
// An answer of the full state read: up to twenty reads 100 ms apart,
// delivering the pending messages before each.
constexpr platform::PollOptions kFullRead{.tries = 20, .pauseMs = 100, .pump = true, .pauseFirst = true};
// The memory bank answer of the full state read: up to twenty reads 100 ms
// apart, delivering the pending messages after each miss.
constexpr platform::PollOptions kMenuBank{.tries = 20, .pauseMs = 100, .pump = true};
// The other band's answers while its antenna is read: up to a hundred reads
// 100 ms apart, delivering nothing.
constexpr platform::PollOptions kOtherBand{.tries = 100, .pauseMs = 100};
// A memory channel read back after a write: up to thirty reads 100 ms apart,
// delivering the pending messages after each miss.
constexpr platform::PollOptions kReadBack{.tries = 30, .pauseMs = 100, .pump = true};
} // namespace Poll
