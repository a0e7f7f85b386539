/*
 * Keeps one constant table of control ids for each band and hands it out by reference, so callers
 * can use the same code for both displays.
 */
#include "app/displays/DisplayCells.h"

namespace {

constexpr DisplayCells kMainCells = {{1016, 1015, 1014, 1013, 1012, 1011, 1010, 1009, 1007, 1006, 1005},
    {1019, 1018, 1017}, {1055, 1054, 1051}, 1056, 1057, 1257, 1049, 1146};
constexpr DisplayCells kSubCells = {{1094, 1093, 1092, 1091, 1090, 1089, 1088, 1074, 1053, 1052, 1050},
    {1087, 1086, 1085}, {1097, 1096, 1095}, 1098, 1099, 1258, 1105, 1148};

} // namespace

const DisplayCells& DisplayCellsOf(UINT band)
{
    return band == 1 ? kSubCells : kMainCells;
}
