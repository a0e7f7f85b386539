#pragma once
// The receive filter window's ids.
constexpr int IDD_FILTER = 13000;
constexpr int IDC_FIL_LEFT_DOWN = 13001; // left "<"
constexpr int IDC_FIL_LEFT_UP = 13002; // left ">"
constexpr int IDC_FIL_RIGHT_DOWN = 13003; // right "<"
constexpr int IDC_FIL_RIGHT_UP = 13004; // right ">"
constexpr int IDC_FIL_LEFT_VALUE = 13006;
constexpr int IDC_FIL_RIGHT_VALUE = 13007;
constexpr int IDC_FIL_LEFT_LABEL = 13008;
constexpr int IDC_FIL_RIGHT_LABEL = 13009;
constexpr int IDC_FIL_GRAPH_FRAME = 13012;
constexpr int IDC_FIL_SCALE_FIRST = 13013; // seven scale labels, left to right
constexpr int kFilScaleLabels = 7;
constexpr int kFilHelpContext = 39006;
