#pragma once
// The main window's timers.
enum PanelTimer : unsigned {
    IDT_AT_BLINK = 1001,
    IDT_KEEPALIVE = 1002,
    IDT_STEP_REPEAT = 1003,
    IDT_TUNE_REPEAT = 1005,
    IDT_MULTI_REPEAT = 1006,
    IDT_BAND_REPEAT = 1007,
    IDT_CLEAR_MEMORY = 1008,
    IDT_ASC_BLINK_MAIN = 1009,
    IDT_ASC_BLINK_SUB = 1010,
    IDT_TFSET_HOLD_MAIN = 1011,
    IDT_TFSET_HOLD_SUB = 1012,
    IDT_DIGIT_REPEAT = 1013,
    IDT_MIN_HOLD = 1014,
};

// The hold timers that a mouse-button release anywhere in the window stops.
constexpr unsigned kReleaseKilledTimers[]
    = {IDT_STEP_REPEAT, IDT_TUNE_REPEAT, IDT_MULTI_REPEAT, IDT_BAND_REPEAT, IDT_CLEAR_MEMORY,
        IDT_TFSET_HOLD_MAIN, IDT_TFSET_HOLD_SUB, IDT_DIGIT_REPEAT, IDT_MIN_HOLD};
