/*
 * Works out from one set of radio values what the window shows and what its buttons send: the
 * scale labels, the two side texts, the four passband corners and the next command. Nothing is
 * kept between calls. DrawKind or DisplayKind first reduces the values to one kind, and each
 * public function then branches on it to the tables and helpers of that kind. The passband is
 * built in hertz and turned into pixels last. A value not yet known leads to a query, an empty
 * command or no passband instead of a guess.
 */
#include "features/rx_filter/FilterTables.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace rx_filter {
namespace {

// ---- The value tables, index 0 first.
const char* const kSsbLowCut[]
    = {"0", "50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
// For the cut tables the link carries the index and not the hertz: 2600 is sent and reported as 6.
const char* const kSsbHighCut[]
    = {"1400", "1600", "1800", "2000", "2200", "2400", "2600", "2800", "3000", "3400", "4000", "5000"};
const char* const kAmLowCut[] = {"0", "100", "200", "500"};
const char* const kAmHighCut[] = {"2500", "3000", "4000", "5000"};
// CW and FSK widths travel in hertz, so these tables are searched by value with EntryOf.
const int kCwWidths[] = {50, 80, 100, 150, 200, 300, 400, 500, 600, 1000, 2000};
const int kFskWidths[] = {250, 500, 1000, 1500};
const char* const kDataWidths[] = {"Wide", "Narrow"};
const char* const kDataCentres[] = {"1000", "1700", "2210", "PSK"};
constexpr int kShiftLowest = 400;
constexpr int kShiftHighest = 1000;
constexpr int kShiftStep = 50;

// The entry shown for an index outside the table.
constexpr int kSsbLowCutShown = 4;
// A high cut index of 40, for example, is shown as entry 6, which reads 2600.
constexpr int kSsbHighCutShown = 6;
constexpr int kAmLowCutShown = 1;
constexpr int kAmHighCutShown = 3;
constexpr int kDataShown = 0;

// ---- The drawing: grid in pixels, one division 60 pixels.
constexpr int kGridLeft = 29;
constexpr int kGridRight = 389;
constexpr int kBottom = 280;
constexpr int kTop = 80;
constexpr int kWideScale = 20; // one division 1000 Hz
constexpr int kNarrowScale = 40; // one division 500 Hz
constexpr int kSlope = 125; // Hz from a foot to its shoulder, narrow scale
constexpr int kSsbSlope = 250;

// FM counts as a sideband mode here: it shares the cut tables, the scale and the drawing with LSB
// and USB.
bool IsSideband(int kind)
{
    return kind == kLsb || kind == kUsb || kind == kFm;
}
bool IsCw(int kind)
{
    return kind == kCw || kind == kCwReverse;
}
bool IsFsk(int kind)
{
    return kind == kFsk || kind == kFskReverse;
}

// An index inside the table, or the entry shown for one outside.
int Shown(int index, int size, int shownOutside)
{
    return index >= 0 && index < size ? index : shownOutside;
}

template <class T, std::size_t N> constexpr int Size(const T (&)[N])
{
    return static_cast<int>(N);
}

// A value missing from the table counts as entry 0. A CW width of 250 is therefore shown as 50,
// and a step up from it sends 80.
int EntryOf(std::span<const int> table, int value)
{
    const auto found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

// One step along a table from the entry on show: the ends stay.
int Step(int entry, int size, bool up)
{
    return std::clamp(entry + (up ? 1 : -1), 0, size - 1);
}

// A cut index table: stepping from the entry on show (an index outside
// sends that entry as it is).
Command CutStep(Letters letters, int index, int size, int shownOutside, bool up)
{
    // An unknown index is tested before the range, so a value that was never reported sends
    // nothing instead of the fallback entry.
    if (index == kUnknown)
        return {};
    // The direction plays no part here: a sideband low cut index of 15 sends 4, the entry already
    // on show, for both buttons.
    if (index < 0 || index >= size)
        return {letters, shownOutside};
    return {letters, Step(index, size, up)};
}

Command WidthStep(std::span<const int> table, int width, bool up)
{
    if (width == kUnknown)
        return {};
    // Sends the table's width in hertz: from 500 in CW, up sends 600. At either end the same width
    // is sent again.
    return {Letters::FW,
        table[static_cast<std::size_t>(Step(EntryOf(table, width), static_cast<int>(table.size()), up))]};
}

// Steps from the stored shift, not from the rounded text: 430 reads 400 on screen, but up sends
// 480. At 1000 up repeats 1000, and at 400 down repeats 400.
Command ShiftStep(int shift, bool up)
{
    if (shift == kUnknown)
        return {};
    if (up)
        return {Letters::IS, shift < kShiftHighest ? shift + kShiftStep : kShiftHighest};
    return {Letters::IS, shift > kShiftLowest ? shift - kShiftStep : kShiftLowest};
}

Command DataWidthStep(int index, bool up)
{
    if (index == kUnknown)
        return {};
    if (!up)
        return {Letters::SL, 0};
    // Up gives Narrow from either listed entry. An index outside the table is shown as Wide, so up
    // sends 0, the entry on show.
    return {Letters::SL, index == 0 || index == 1 ? 1 : 0};
}

// The corners in hertz. A radio value far outside its table still gives
// corners (off the grid, so not drawn): they are worked out wide enough for
// any value the link reports.
struct Hertz {
    // Feet are x1 and x4, shoulders x2 and x3. Only the first corner has a height of its own,
    // since a band cut off at 0 Hz starts above the bottom line.
    std::int64_t x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    int y1 = kBottom;
    int scale = kWideScale;
};

std::optional<Hertz> SidebandHertz(const FilterValues& v)
{
    Hertz h;
    // The edge rises 200 pixels over 250 Hz, or 0.8 pixels per hertz. With its shoulder at 100 Hz
    // it meets 0 Hz 80 pixels below the top, at 160; with 150 Hz it is 120 pixels, at 200.
    switch (v.lowCut) {
    case 0:
        h.y1 = kTop;
        break;
    case 1:
        h.x2 = 100;
        h.y1 = 160;
        break;
    case 2:
        h.x2 = 150;
        h.y1 = 200;
        break;
    default:
        // Index 5, the 400 Hz entry, gives a foot at 200 and a shoulder at 450. Widening before
        // the subtraction keeps an extreme index from overflowing.
        h.x1 = (std::int64_t{v.lowCut} - 3) * 100;
        h.x2 = h.x1 + kSsbSlope;
        break;
    }
    // The upper foot lies 200 Hz above the cut. The formula fits the entries 200 Hz apart, such as
    // 6, where 2600 gives 2800; from index 9 the table's steps grow, so those feet are listed.
    switch (v.highCut) {
    case 9:
        h.x4 = 3600;
        break;
    case 10:
        h.x4 = 4200;
        break;
    case 11:
        h.x4 = 5200;
        break;
    default:
        h.x4 = std::int64_t{v.highCut} * 200 + 1600;
        break;
    }
    h.x3 = h.x4 - kSsbSlope;
    return h;
}

std::optional<Hertz> AmHertz(const FilterValues& v)
{
    Hertz h;
    switch (v.lowCut) {
    case 0:
        h.y1 = kTop;
        break;
    case 1:
        h.x2 = 150;
        h.y1 = 200;
        break;
    case 2:
        h.x2 = 250;
        break;
    case 3:
        h.x1 = 300;
        h.x2 = 550;
        break;
    // Unlike the sideband case, an index outside the AM tables has no corners at all.
    default:
        return std::nullopt;
    }
    // The table's high cuts plus 200 Hz each.
    const int highCuts[] = {2700, 3200, 4200, 5200};
    if (v.highCut < 0 || v.highCut > 3)
        return std::nullopt;
    h.x4 = highCuts[v.highCut];
    h.x3 = h.x4 - kSsbSlope;
    return h;
}

// Half the drawn width of each CW width.
struct HalfWidth {
    int width;
    int half;
};
// From 100 up the half is half the width plus 100, so 500 gives 350. The two narrowest widths do
// not follow that rule.
const HalfWidth kCwHalfWidths[] = {{50, 50}, {80, 125}, {100, 150}, {150, 175}, {200, 200}, {300, 250},
    {400, 300}, {500, 350}, {600, 400}, {1000, 600}, {2000, 1100}};
constexpr int kCwTriangleBelow = 100; // narrower widths are drawn as a triangle
constexpr int kCwLowestFoot = 100;

const HalfWidth* FindHalfWidth(int width)
{
    const auto found = std::find_if(std::begin(kCwHalfWidths), std::end(kCwHalfWidths),
        [&](const HalfWidth& h) { return h.width == width; });
    return found == std::end(kCwHalfWidths) ? nullptr : found;
}

std::optional<Hertz> CwHertz(const FilterValues& v)
{
    const HalfWidth* half = FindHalfWidth(v.width);
    if (!half || v.shift == kUnknown)
        return std::nullopt;
    Hertz h{.scale = kNarrowScale};
    h.x1 = std::int64_t{v.shift} - half->half;
    h.x4 = std::int64_t{v.shift} + half->half;
    // Width 500 at shift 600 has feet at 250 and 950 and shoulders at 375 and 825. Width 80 has
    // feet at 475 and 725, and both shoulders meet at 600.
    if (v.width >= kCwTriangleBelow) {
        h.x2 = h.x1 + kSlope;
        h.x3 = h.x4 - kSlope;
    } else {
        h.x2 = h.x3 = v.shift;
    }
    // Wide bands at a low shift would begin left of the grid and then not be drawn: 2000 at 400
    // starts at -700. The lower edge is moved to 100 and 225 instead, while the upper edge stays.
    if (h.x1 < kCwLowestFoot) {
        h.x1 = kCwLowestFoot;
        h.x2 = kCwLowestFoot + kSlope;
    }
    return h;
}

// A band of feet (x1, x4) with shoulders one slope inside.
std::optional<Hertz> NarrowBand(int x1, int x4)
{
    return Hertz{.x1 = x1, .x2 = x1 + kSlope, .x3 = x4 - kSlope, .x4 = x4, .scale = kNarrowScale};
}

std::optional<Hertz> FskHertz(const FilterValues& v)
{
    struct Feet {
        int width, x1, x4;
    };
    // The feet lie evenly about 1500 Hz, at half the width plus 100 on each side: 500 gives 1500 -
    // 350 and 1500 + 350.
    const Feet feet[] = {{250, 1275, 1725}, {500, 1150, 1850}, {1000, 900, 2100}, {1500, 650, 2350}};
    for (const Feet& f : feet)
        if (f.width == v.width)
            return NarrowBand(f.x1, f.x4);
    return std::nullopt;
}

std::optional<Hertz> DataHertz(const FilterValues& v)
{
    // By width (Wide, Narrow) and centre (1000, 1700, 2210, PSK): the feet.
    const int feet[2][4][2] = {
        {{1250, 1750}, {675, 2325}, {1075, 1925}, {875, 2125}},
        {{1350, 1650}, {775, 2225}, {1150, 1850}, {1025, 1975}},
    };
    // With the data filter on, the low cut holds the width index and the high cut the centre
    // index. Wide at 1700 gives feet at 675 and 2325.
    if (v.lowCut < 0 || v.lowCut > 1 || v.highCut < 0 || v.highCut > 3)
        return std::nullopt;
    return NarrowBand(feet[v.lowCut][v.highCut][0], feet[v.lowCut][v.highCut][1]);
}

std::optional<Hertz> PassbandHertz(const FilterValues& v)
{
    const int kind = DrawKind(v);
    // Unknown cuts have to be stopped here, because the default cases in SidebandHertz would
    // compute corners from them.
    if (IsSideband(kind))
        return v.lowCut == kUnknown || v.highCut == kUnknown ? std::nullopt : SidebandHertz(v);
    if (kind == kAm)
        return AmHertz(v);
    if (IsCw(kind))
        return CwHertz(v);
    if (IsFsk(kind))
        return FskHertz(v);
    if (kind == kDataFilter)
        return DataHertz(v);
    return std::nullopt;
}

std::int64_t Column(std::int64_t hertz, int scale)
{
    // The inner division truncates to twentieths of a grid division, so columns move in steps of 3
    // pixels: 50 Hz on the wide scale, 25 Hz on the narrow one. On the wide scale 250 Hz gives 5,
    // then 15 + 29 = 44.
    return ((hertz * scale) / 1000) * 60 / 20 + kGridLeft;
}

// Both sides from two cut tables.
Sides CutSides(const FilterValues& v, std::span<const char* const> low, int lowShown,
    std::span<const char* const> high, int highShown, const char* leftLabel, const char* rightLabel)
{
    if (v.highCut == kUnknown)
        return {.query = Letters::SH};
    if (v.lowCut == kUnknown)
        return {.query = Letters::SL};
    Sides s{.leftEnabled = true, .rightEnabled = true, .leftLabel = leftLabel, .rightLabel = rightLabel};
    // Shown keeps the index inside the table, so a reported index outside it still yields a text.
    s.leftText = low[static_cast<std::size_t>(Shown(v.lowCut, static_cast<int>(low.size()), lowShown))];
    s.rightText = high[static_cast<std::size_t>(Shown(v.highCut, static_cast<int>(high.size()), highShown))];
    s.shift = v.shift;
    return s;
}

} // namespace

int DrawKind(const FilterValues& v)
{
    // The data filter replaces the mode only for the sideband kinds; in CW, FSK or AM the flag has
    // no effect.
    if (v.dataFilter == 1 && IsSideband(v.mode))
        return kDataFilter;
    return v.mode;
}

int DisplayKind(const FilterValues& v)
{
    // ScaleLabels and WorkOutSides have no branch for this kind, so the labels go blank and both
    // sides are disabled.
    return v.controlBand == 1 ? kSubReceiverFilter : DrawKind(v);
}

std::array<std::string, 7> ScaleLabels(const FilterValues& v)
{
    const int kind = DisplayKind(v);
    if (IsSideband(kind) || kind == kAm)
        return {"0", "1000", "2000", "3000", "4000", "5000", "6000"};
    if (IsCw(kind))
        return {"0", "", "1000", "", "2000", "", "3000"};
    std::array<std::string, 7> labels;
    if (kind == kDataFilter && v.highCut >= 0 && v.highCut < Size(kDataCentres))
        labels[3] = kDataCentres[v.highCut];
    return labels;
}

Sides WorkOutSides(const FilterValues& v)
{
    const int kind = DisplayKind(v);
    if (IsSideband(kind))
        return CutSides(v, kSsbLowCut, kSsbLowCutShown, kSsbHighCut, kSsbHighCutShown, "LO-CUT", "HI-CUT");
    if (kind == kAm)
        return CutSides(v, kAmLowCut, kAmLowCutShown, kAmHighCut, kAmHighCutShown, "LO-CUT", "HI-CUT");
    if (kind == kDataFilter)
        return CutSides(v, kDataWidths, kDataShown, kDataCentres, kDataShown, "WIDTH", "SHIFT");
    if (IsCw(kind)) {
        if (v.width == kUnknown)
            return {.query = Letters::FW};
        if (v.shift == kUnknown)
            return {.query = Letters::IS};
        Sides s{.leftEnabled = true, .rightEnabled = true, .leftLabel = "WIDTH", .rightLabel = "SHIFT"};
        // The check against kUnknown above must come first, or a missing shift could be taken for
        // one out of range and shown as 400 without being queried.
        s.shift = v.shift < kShiftLowest || v.shift > kShiftHighest ? kShiftLowest : v.shift;
        s.leftText = std::to_string(kCwWidths[EntryOf(kCwWidths, v.width)]);
        // Rounds down to a multiple of 50: 675 is 275 above 400, five whole steps, and reads 650.
        // The shift itself stays 675.
        s.rightText = std::to_string(kShiftLowest + (s.shift - kShiftLowest) / kShiftStep * kShiftStep);
        return s;
    }
    if (IsFsk(kind)) {
        if (v.width == kUnknown)
            return {.query = Letters::FW};
        Sides s{.leftEnabled = true, .leftLabel = "WIDTH", .rightLabel = "SHIFT", .keepRightText = true};
        s.leftText = std::to_string(kFskWidths[EntryOf(kFskWidths, v.width)]);
        s.shift = v.shift;
        return s;
    }
    // Other kinds disable both sides but hand the shift back, so the caller's store leaves it
    // unchanged.
    return {.shift = v.shift};
}

std::optional<std::array<QPoint, 4>> Passband(const FilterValues& v)
{
    // Only band 0 has a passband; a band that is not yet known gives none either.
    if (v.controlBand != 0)
        return std::nullopt;
    const std::optional<Hertz> h = PassbandHertz(v);
    if (!h)
        return std::nullopt;
    const std::array<std::int64_t, 4> columns = {
        Column(h->x1, h->scale), Column(h->x2, h->scale), Column(h->x3, h->scale), Column(h->x4, h->scale)};
    const bool onGrid = std::all_of(
        columns.begin(), columns.end(), [](std::int64_t x) { return x >= kGridLeft && x <= kGridRight; });
    // One corner off the grid drops the whole shape. A sideband high cut index of 30 puts the last
    // foot at 7600 Hz, column 485, beyond 389.
    if (!onGrid)
        return std::nullopt;
    // The columns are narrowed to int only after the grid check has bounded them.
    const auto at = [&](std::size_t corner, int y) { return QPoint(static_cast<int>(columns[corner]), y); };
    return std::array<QPoint, 4>{at(0, h->y1), at(1, kTop), at(2, kTop), at(3, kBottom)};
}

bool IsUndrawnCwWidth(const FilterValues& v)
{
    // An unknown width does not count, since WorkOutSides asks for that one.
    return IsCw(DrawKind(v)) && v.width != kUnknown && !FindHalfWidth(v.width);
}

Command ButtonCommand(const FilterValues& v, Button button)
{
    const bool up = button == Button::LeftUp || button == Button::RightUp;
    const bool left = button == Button::LeftDown || button == Button::LeftUp;
    const int kind = DrawKind(v);
    // While the control band is 1 the buttons send nothing, whatever the mode.
    if (v.controlBand == 1)
        return {};
    if (IsSideband(kind))
        return left ? CutStep(Letters::SL, v.lowCut, Size(kSsbLowCut), kSsbLowCutShown, up)
                    : CutStep(Letters::SH, v.highCut, Size(kSsbHighCut), kSsbHighCutShown, up);
    if (kind == kAm)
        return left ? CutStep(Letters::SL, v.lowCut, Size(kAmLowCut), kAmLowCutShown, up)
                    : CutStep(Letters::SH, v.highCut, Size(kAmHighCut), kAmHighCutShown, up);
    if (IsCw(kind))
        return left ? WidthStep(kCwWidths, v.width, up) : ShiftStep(v.shift, up);
    if (IsFsk(kind))
        return left ? WidthStep(kFskWidths, v.width, up) : Command{};
    if (kind == kDataFilter)
        return left ? DataWidthStep(v.lowCut, up)
                    : CutStep(Letters::SH, v.highCut, Size(kDataCentres), kDataShown, up);
    return {};
}

} // namespace rx_filter
