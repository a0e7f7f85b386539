// What the receive filter window shows and sends, worked out from the
// radio's values: the passband's corners, the scale labels, the sides and
// each button's command.
#include "features/rx_filter/FilterTables.h"

#include <gtest/gtest.h>

namespace {

using namespace rx_filter;

using Corners = std::array<QPoint, 4>;

// Takes the low cut before the high cut, the reverse of the struct's order. Both are table
// indexes, not Hz: Cuts(kUsb, 3, 8) means 200 to 3000 Hz. Width and shift stay kUnknown.
FilterValues Cuts(int mode, int lowCut, int highCut, int dataFilter = 0)
{
    // Designated initializers must follow the order in which FilterValues declares its members, so
    // highCut stands before lowCut here.
    return {.dataFilter = dataFilter, .highCut = highCut, .lowCut = lowCut, .mode = mode};
}
// Width and shift are in Hz. The cuts stay kUnknown and the data filter stays 0, so a result can
// come from the CW values alone.
FilterValues Cw(int width, int shift, int mode = kCw)
{
    return {.width = width, .shift = shift, .mode = mode};
}

// Corners run from the left foot over the two top points to the right foot; y is 80 at the top and
// 280 at the base, and a full slope is 15 pixels wide. The cases at plus and minus 2147483647
// catch a table lookup or int arithmetic done before the range check.
TEST(FilterTables, PassbandCornersPerModeAndSetting)
{
    struct Case {
        const char* name;
        FilterValues values;
        std::optional<Corners> corners;
    };
    // On the cut scale 1000 Hz is 60 pixels: high cuts of 3000 and 5000 put the top at 206 and
    // 326. FM low cut 1 is 50 Hz, with its top at 35 and its foot due at 20; the slope is cut at
    // the grid's edge, x 29, where y is 280 - 9 * 200 / 15 = 160. CW centres lie at 29 + 0.12 *
    // shift, so 800 gives 125. At 400 the centre would be 77 and the 168 pixel wide base would
    // start at -7, so the whole shape moves right by 48. The FSK and data filter shapes centre on
    // 209.
    const Case cases[] = {
        {"USB 200-3000", Cuts(kUsb, 3, 8), Corners{{{29, 280}, {44, 80}, {206, 80}, {221, 280}}}},
        {"LSB low cut 0", Cuts(kLsb, 0, 0), Corners{{{29, 80}, {29, 80}, {110, 80}, {125, 280}}}},
        {"FM low cut 1, high 11", Cuts(kFm, 1, 11), Corners{{{29, 160}, {35, 80}, {326, 80}, {341, 280}}}},
        {"AM 500-5000", Cuts(kAm, 3, 3), Corners{{{47, 280}, {62, 80}, {326, 80}, {341, 280}}}},
        {"AM index off the table", Cuts(kAm, 4, 0), std::nullopt},
        {"CW 500 at 800", Cw(500, 800), Corners{{{83, 280}, {98, 80}, {152, 80}, {167, 280}}}},
        {"CW-R 80 at 600: a triangle", Cw(80, 600, kCwReverse),
            Corners{{{86, 280}, {101, 80}, {101, 80}, {116, 280}}}},
        {"CW 2000 at 400: the foot moved up", Cw(2000, 400),
            Corners{{{41, 280}, {56, 80}, {194, 80}, {209, 280}}}},
        {"CW width without a rule", Cw(700, 800), std::nullopt},
        {"FSK 250", {.width = 250, .mode = kFsk}, Corners{{{182, 280}, {197, 80}, {221, 80}, {236, 280}}}},
        {"FSK-R 1500", {.width = 1500, .mode = kFskReverse},
            Corners{{{107, 280}, {122, 80}, {296, 80}, {311, 280}}}},
        {"data filter Narrow 2210", Cuts(kFm, 1, 2, 1),
            Corners{{{167, 280}, {182, 80}, {236, 80}, {251, 280}}}},
        {"data filter flag in CW draws CW", {.dataFilter = 1, .width = 500, .shift = 800, .mode = kCw},
            Corners{{{83, 280}, {98, 80}, {152, 80}, {167, 280}}}},
        {"USB high cut still unknown", Cuts(kUsb, 3, kUnknown), std::nullopt},
        {"mode unknown", Cuts(kUnknown, 3, 8), std::nullopt},
        {"TUNE", Cuts(8, 3, 8), std::nullopt},
        // values no radio reports, at the ends of what the link reads
        {"USB low cut far above the table", Cuts(kUsb, 2147483647, 8), std::nullopt},
        {"USB high cut far above the table", Cuts(kUsb, 3, 2147483647), std::nullopt},
        {"USB high cut far below the table", Cuts(kUsb, 3, -2147483647), std::nullopt},
        {"CW shift far above the range", Cw(500, 2147483647), std::nullopt},
        {"CW shift far below the range", Cw(500, -2147483647), std::nullopt},
        {"controls on the sub receiver", {.controlBand = 1, .highCut = 8, .lowCut = 3, .mode = kUsb},
            std::nullopt},
    };
    // Comparing the optionals whole tells a missing passband from one whose corners are all zero.
    for (const Case& c : cases)
        EXPECT_EQ(Passband(c.values), c.corners) << c.name;
}

// Unknown and off the table are different states. An unknown value yields one query, high cut
// before low cut and width before shift, and both texts stay empty even if the other value is
// known. A value off the table yields no query but a fallback text: LSB indexes 12 and 40 show 300
// and 2600.
TEST(FilterTables, SidesAndScalePerKind)
{
    using Labels = std::array<std::string, 7>;
    // Shared by the LSB, USB and AM cases. The CW cases label 0 to 3000 over the same seven
    // places, leaving every second one blank.
    const Labels wide = {"0", "1000", "2000", "3000", "4000", "5000", "6000"};
    const Labels none = {};
    struct Case {
        const char* name;
        FilterValues values;
        Letters query;
        std::string left, right;
        bool rightEnabled;
        Labels labels;
    };
    // The scale follows the kind and not the cuts, so it is complete while a query is still open.
    // The data filter differs: its middle label is the centre frequency, and a centre off the
    // table leaves the scale blank although the right text falls back to 1000.
    const Case cases[] = {
        {"USB", Cuts(kUsb, 3, 8), Letters::None, "200", "3000", true, wide},
        {"LSB indexes off the table", Cuts(kLsb, 12, 40), Letters::None, "300", "2600", true, wide},
        {"USB indexes at the ends of the link's numbers", Cuts(kUsb, 2147483647, -2147483647), Letters::None,
            "300", "2600", true, wide},
        {"AM indexes off the table", Cuts(kAm, 7, 9), Letters::None, "100", "5000", true, wide},
        {"CW", Cw(500, 800), Letters::None, "500", "800", true, {"0", "", "1000", "", "2000", "", "3000"}},
        {"CW width and shift off the tables", Cw(700, 1200), Letters::None, "50", "400", true,
            {"0", "", "1000", "", "2000", "", "3000"}},
        {"FSK", {.width = 1000, .mode = kFsk}, Letters::None, "1000", "", false, none},
        {"data filter", Cuts(kUsb, 1, 2, 1), Letters::None, "Narrow", "2210", true,
            {"", "", "", "2210", "", "", ""}},
        {"data filter off the tables", Cuts(kLsb, 5, 9, 1), Letters::None, "Wide", "1000", true, none},
        {"high cut unknown: asked first", Cuts(kUsb, kUnknown, kUnknown), Letters::SH, "", "", false, wide},
        {"low cut unknown", Cuts(kAm, kUnknown, 1), Letters::SL, "", "", false, wide},
        {"CW width unknown", Cw(kUnknown, kUnknown), Letters::FW, "", "", false,
            {"0", "", "1000", "", "2000", "", "3000"}},
        {"CW shift unknown", Cw(500, kUnknown), Letters::IS, "", "", false,
            {"0", "", "1000", "", "2000", "", "3000"}},
        {"FSK width unknown", {.mode = kFskReverse}, Letters::FW, "", "", false, none},
        {"sub receiver", {.controlBand = 1, .highCut = 8, .lowCut = 3, .mode = kUsb}, Letters::None, "", "",
            false, none},
        {"mode unknown", {}, Letters::None, "", "", false, none},
    };
    for (const Case& c : cases) {
        const Sides sides = WorkOutSides(c.values);
        EXPECT_EQ(sides.query, c.query) << c.name;
        EXPECT_EQ(sides.leftText, c.left) << c.name;
        EXPECT_EQ(sides.rightText, c.right) << c.name;
        EXPECT_EQ(sides.rightEnabled, c.rightEnabled) << c.name;
        EXPECT_EQ(ScaleLabels(c.values), c.labels) << c.name;
    }
    // The number must agree with the fallback text "400", or the window would show one shift and
    // keep another.
    EXPECT_EQ(WorkOutSides(Cw(500, 1200)).shift, 400);
    // FSK has a width but no right-hand value. The flag tells this empty right text from one that
    // is meant to clear the edit.
    EXPECT_TRUE(WorkOutSides({.width = 1000, .mode = kFsk}).keepRightText);
}

// A button sends the absolute new value, one table step from the current one. At either end it
// still sends a command, repeating the end value, while an unknown value, a side without a
// function, a mode without a filter or the sub receiver gives none.
TEST(FilterTables, ButtonCommands)
{
    using B = Button;
    struct Case {
        const char* name;
        FilterValues values;
        B button;
        Command command;
    };
    // A cut index off the table is replaced and not stepped: LSB low cut 12 sends 4 and FM high
    // cut 12 sends 6. A CW width off the table steps from its fallback, so 700 counts as 50 and up
    // sends 80. The CW shift moves by 50 Hz within 400 to 1000.
    const Case cases[] = {
        {"USB low down", Cuts(kUsb, 3, 8), B::LeftDown, {Letters::SL, 2}},
        {"USB low down at 0", Cuts(kUsb, 0, 8), B::LeftDown, {Letters::SL, 0}},
        {"USB low up at 11", Cuts(kUsb, 11, 8), B::LeftUp, {Letters::SL, 11}},
        {"LSB low off the table", Cuts(kLsb, 12, 8), B::LeftUp, {Letters::SL, 4}},
        {"FM high up", Cuts(kFm, 3, 8), B::RightUp, {Letters::SH, 9}},
        {"FM high off the table", Cuts(kFm, 3, 12), B::RightDown, {Letters::SH, 6}},
        {"AM low off the table", Cuts(kAm, 4, 1), B::LeftDown, {Letters::SL, 1}},
        {"AM high up at 3", Cuts(kAm, 1, 3), B::RightUp, {Letters::SH, 3}},
        {"AM high off the table", Cuts(kAm, 1, 4), B::RightDown, {Letters::SH, 3}},
        {"AM high unknown", Cuts(kAm, 1, kUnknown), B::RightUp, {}},
        {"CW width down at 50", Cw(50, 800), B::LeftDown, {Letters::FW, 50}},
        {"CW width up", Cw(500, 800), B::LeftUp, {Letters::FW, 600}},
        {"CW width up at 2000", Cw(2000, 800), B::LeftUp, {Letters::FW, 2000}},
        {"CW width off the table", Cw(700, 800), B::LeftUp, {Letters::FW, 80}},
        {"CW shift up at 1000", Cw(500, 1000), B::RightUp, {Letters::IS, 1000}},
        {"CW shift down", Cw(500, 800), B::RightDown, {Letters::IS, 750}},
        {"CW shift down at 400", Cw(500, 400), B::RightDown, {Letters::IS, 400}},
        {"CW shift unknown", Cw(500, kUnknown), B::RightDown, {}},
        {"FSK width down", {.width = 1000, .mode = kFsk}, B::LeftDown, {Letters::FW, 500}},
        {"FSK right side", {.width = 1000, .mode = kFsk}, B::RightUp, {}},
        {"data width Wide", Cuts(kFm, 1, 2, 1), B::LeftDown, {Letters::SL, 0}},
        {"data width Narrow", Cuts(kFm, 0, 2, 1), B::LeftUp, {Letters::SL, 1}},
        {"data width off the table", Cuts(kFm, 5, 2, 1), B::LeftUp, {Letters::SL, 0}},
        {"data centre up", Cuts(kFm, 1, 2, 1), B::RightUp, {Letters::SH, 3}},
        {"data centre off the table", Cuts(kFm, 1, 7, 1), B::RightUp, {Letters::SH, 0}},
        {"TUNE", Cuts(8, 3, 8), B::LeftUp, {}},
        {"sub receiver", {.controlBand = 1, .highCut = 8, .lowCut = 3, .mode = kUsb}, B::LeftUp, {}},
    };
    // Command's equality covers the value as well as the letters, so a button that sends nothing
    // must also leave the value at 0 to match {}.
    for (const Case& c : cases)
        EXPECT_EQ(ButtonCommand(c.values, c.button), c.command) << c.name;
}

} // namespace
