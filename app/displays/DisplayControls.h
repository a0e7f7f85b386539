#pragma once
// Ids of the display controls that the frequency, VFO, transmit and status
// displays share. Index 0 is the main band, 1 the sub band.
namespace DisplayId {

// The three memory channel cells from left to right, the dot, the "M.CH"
// label and the lock-out text.
constexpr int kChannelCells[2][3] = {{1055, 1054, 1051}, {1097, 1096, 1095}};
constexpr int kChannelDot[2] = {1056, 1098};
constexpr int kChannelLabel[2] = {1057, 1099};
constexpr int kLockout[2] = {1257, 1258};

constexpr int kModeText[2] = {1049, 1105};
constexpr int kNameField[2] = {1146, 1148};
constexpr int kOnAir[2] = {1024, 1100};
constexpr int kMeterScale[2] = {1022, 1106};
constexpr int kShiftMark[2] = {1034, 1081};
constexpr int kReverseMark[2] = {1036, 1083};
constexpr int kAsterisk[2] = {1147, 1149};
constexpr int kToneKind[2] = {1035, 1082};

// VFO marks by VFO code (0 A, 1 B, 2 memory): "<", the letter, ">".
struct VfoMarkIds {
    int left;
    int letter;
    int right;
};
constexpr VfoMarkIds kVfoMarks[3] = {{1058, 1059, 1060}, {1061, 1062, 1063}, {1064, 1065, 1066}};

constexpr int kSplit = 1048;
constexpr int kTfSet = 1101;
constexpr int kRitMark = 1025;
constexpr int kXitMark = 1026;
constexpr int kRitCheck = 1210;
constexpr int kXitCheck = 1211;
constexpr int kRitBar = 1212;
constexpr int kExtMark = 1071;
constexpr int kMemoryLed = 1242;

} // namespace DisplayId
