#pragma once
// The display controls of each band that the keypad, the memory channels and
// the digit clicks write or read.
#include "platform/Types.h"

struct DisplayCells {
    int digits[11]; // frequency digits, the most significant (10 GHz) first
    int separators[3]; // after the GHz, the MHz and the kHz groups
    int channel[3]; // memory channel cells: bank, tens, units
    int channelDot;
    int channelLabel; // "M.CH"
    int lockout; // "L .OUT"
    int modeText;
    int nameField;
};

// Band 1 gives the sub display's cells, any other value the main display's.
const DisplayCells& DisplayCellsOf(UINT band);
