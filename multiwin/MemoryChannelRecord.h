#pragma once
// One memory channel as the front panel keeps it (one record per band) and as
// it travels to and from the memory channel editor.
#include <cstdint>

struct MemoryChannelRecord {
    char rxFreqText[20] = {}; // receive frequency, eleven digits with leading zeros; empty for none
    std::int64_t rxFreqHz = 0; // the same as a number (kept for the main band only)
    int rxMode = 0; // mode code of the receive part, 0 none
    int rxStep = 0; // frequency-step index of the receive part
    char txFreqText[20] = {}; // transmit frequency, all zeros when there is no separate one
    std::int64_t txFreqHz = 0;
    int txMode = 0;
    int txStep = 0;
    int kind = 0; // 1 ordinary channel, 2 program-scan range pair, 0 not read yet
    int lockout = 0; // 1 skipped by memory scan
    int toneType = 0; // 0 off, 1 TONE, 2 CTCSS, 3 DCS
    int toneNo = 0; // 1-based
    int ctcssNo = 0; // 1-based
    int dcsCode = 0; // 0-based index
    int reverse = 0;
    int shift = 0; // 0 simplex, 1 plus, 2 minus, 3 fixed-offset shift
    int offset = 0; // repeater offset in Hz
    int group = 0; // memory group 0 to 9
    char name[12] = {}; // up to 8 characters on the radio, NUL-terminated
};
