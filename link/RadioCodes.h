#pragma once
// The radio's codes, each named once for every library that reads or sends
// them: operating modes, VFO codes, identities and other field values, and
// the frequency text. Needs nothing of the link itself, so that code which
// only knows the radio's values can use it; the answers of several fields
// and their readers are in link/RadioAnswers.h.
#include "platform/Types.h"

#include <cstdint>

// Operating modes (MD).
enum RadioMode : UINT {
    kModeLsb = 1,
    kModeUsb = 2,
    kModeCw = 3,
    kModeFm = 4,
    kModeAm = 5,
    kModeFsk = 6,
    kModeCwR = 7,
    kModeFskR = 9,
};

// VFO codes (FR, FT).
enum VfoCode : UINT {
    kVfoA = 0,
    kVfoB = 1,
    kVfoMemory = 2,
    kVfoCall = 3,
};

// Band codes (CCadrel::GetRcvBand): the band a frequency lies in for the
// receiver and the market type.
enum BandCode : UINT {
    kBandNone = 0, // outside every band
    kBandHf = 1, // 30 kHz (2 MHz on VFO A of market type 7) to 30 MHz
    kBandBelow2MHz = 2, // VFO A of market type 7 only
    kBand50MHz = 11, // 30 to 60 MHz
    kBand144MHz = 12,
    kBand430MHz = 13,
    kBand1200MHz = 14,
    kBandSubLower = 15, // the sub receiver's 144 MHz band (118 to 300 MHz when wide)
    kBandSubUpper = 16, // the sub receiver's 430 MHz band (300 to 512 MHz when wide)
};

// The TNC's state in the TC answer's second field.
enum TncState : UINT {
    kTncOn = 0,
    kTncOff = 1,
};

// Radio-menu items (EX) that windows other than the radio menu read or set:
// the voice announcements (held off during a visual scan), the item the
// MULTI window shows, the transverter setting (asked after the setup window
// changes a transverter frequency), the TNC switch, and the two items that
// hold the special operating states the panel's status line shows.
enum RadioMenuItem : UINT {
    kMenuVoice = 15,
    kMenuMulti = 23,
    kMenuTransverter = 25,
    kMenuTnc = 55,
    kMenuRepeater = 61,
    kMenuNimba = 62,
};

// The sub-items (P2) of those two items that hold the special states.
enum SpecialStateSubItem : UINT {
    kSubRepeaterMode = 1, // of kMenuRepeater
    kSubRemoteControl = 5, // of kMenuRepeater
    kSubNimbaMode = 5, // of kMenuNimba
};

// The identity answers (ID) the panel works with; the full one offers the
// functions the basic one lacks.
enum RadioIdentity : UINT {
    kIdentityBasic = 18,
    kIdentityFull = 19,
};

// Lock kinds (LK, first field).
enum LockKind : UINT {
    kLockOff = 0,
    kLockFrequency = 1,
    kLockAll = 2,
};

// The largest frequency the radio's eleven-digit frequency fields carry, in Hz.
constexpr std::int64_t kMaxFrequency = 99'999'999'999;

// The leading digits of an answer's frequency text, in Hz.
inline std::int64_t ParseFrequency(const char* text)
{
    std::int64_t value = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + (*c - '0');
    return value;
}

inline std::int64_t ParseFrequency(const BYTE* text)
{
    return ParseFrequency(reinterpret_cast<const char*>(text));
}

// The first memory channel number (bank x 100 + channel) of the program-scan
// range pairs, which run to the last channel.
constexpr int kProgramScanChannels = 290;
