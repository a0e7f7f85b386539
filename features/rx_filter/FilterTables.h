#pragma once
// What the receive filter window shows and sends, worked out from the radio's
// values alone: the value tables per mode and filter kind, the scale labels,
// the texts and states of the two sides, the passband's corners and the set
// command of each button. No window and no link: the window applies these.
#include "link/RadioCodes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

namespace rx_filter {

// A radio value not reported yet.
constexpr int kUnknown = 99;

// What the window draws and shows: a mode's filter, or one of the two kinds
// besides the modes.
enum Kind : int {
    kLsb = kModeLsb,
    kUsb = kModeUsb,
    kCw = kModeCw,
    kFm = kModeFm,
    kAm = kModeAm,
    kFsk = kModeFsk,
    kCwReverse = kModeCwR,
    kFskReverse = kModeFskR,
    kDataFilter = 100,
    kSubReceiverFilter = 101,
};

struct FilterValues {
    int dataFilter = 0; // the packet filter's menu value; 1 shows the data filter
    int controlBand = 0; // 1: the panel's controls act on the sub receiver
    int width = kUnknown; // Hz
    int shift = kUnknown; // Hz
    int highCut = kUnknown; // index
    int lowCut = kUnknown; // index
    int mode = kUnknown;
};

// The kind the passband is drawn for (the control band does not count).
int DrawKind(const FilterValues& values);
// The kind the texts and buttons follow: the sub receiver first.
int DisplayKind(const FilterValues& values);

// The seven scale labels, left to right.
std::array<std::string, 7> ScaleLabels(const FilterValues& values);

// A command of the filter settings: a query or a set with its value.
enum class Letters { None, SL, SH, FW, IS };
struct Command {
    Letters letters = Letters::None;
    int value = 0;
    bool operator==(const Command&) const = default;
};

struct Sides {
    // A value still unknown: this query goes out and the sides stay as they are.
    Letters query = Letters::None;
    bool leftEnabled = false;
    bool rightEnabled = false;
    const char* leftLabel = "";
    const char* rightLabel = "";
    std::string leftText = {};
    std::string rightText = {};
    bool keepRightText = false; // the right edit keeps what it shows
    // The shift as the window keeps it (one outside the CW range becomes 400).
    int shift = kUnknown;
};
Sides WorkOutSides(const FilterValues& values);

// The passband's four corners in client pixels, or none (no rule for the
// kind, a width the drawing does not know, a corner off the grid, or the
// controls on the sub receiver).
std::optional<std::array<QPoint, 4>> Passband(const FilterValues& values);
// A CW width the passband drawing has no rule for.
bool IsUndrawnCwWidth(const FilterValues& values);

enum class Button { LeftDown, LeftUp, RightDown, RightUp };
// The set command a button sends; Letters::None when it sends nothing.
Command ButtonCommand(const FilterValues& values, Button button);

} // namespace rx_filter
