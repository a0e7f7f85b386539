#pragma once
// The radio's codes, each named once for every library that reads or sends
// them: operating modes, VFO codes, identities and other field values, the
// answers of several fields as structs with their readers, and the
// frequency text.
#include "link/Cadrel.h"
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

// The satellite answer (SA): its seven fields in order and the memory name.
struct SatelliteAnswer {
    UINT on = 0; // satellite mode
    UINT channel = 0; // satellite memory channel
    UINT pttBand = 0; // 0 main, 1 sub; 1 also swaps the uplink and downlink displays
    UINT controlBand = 0; // 0 main, 1 sub
    UINT trace = 0;
    UINT reverse = 0;
    UINT channelMode = 0; // 1: the satellite memory channel, 0: the VFOs
    BYTE name[10] = {};
};

// Reads the stored SA answer once; false when none is stored.
inline bool ReadSatellite(CCadrel& link, SatelliteAnswer& sa)
{
    return link.RcvDataSA(&sa.on, &sa.channel, &sa.pttBand, &sa.controlBand, &sa.trace, &sa.reverse,
               &sa.channelMode, sa.name)
        == 1;
}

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

// A status answer (IF for the control band, OI for the other band): the
// frequency and its fourteen fields in order.
struct BandStatus {
    std::int64_t hertz = 0;
    UINT step = 0;
    int offset = 0; // RIT/XIT offset, signed Hz
    UINT rit = 0;
    UINT xit = 0;
    UINT bank = 0;
    UINT channel = 0;
    UINT transmitting = 0;
    UINT mode = 0;
    UINT vfo = 0;
    UINT scan = 0;
    UINT split = 0;
    UINT toneKind = 0;
    UINT toneNumber = 0;
    UINT shift = 0;
};

// The getter of a status answer: CCadrel::RcvDataIF or CCadrel::RcvDataOI.
using StatusGetter = int (CCadrel::*)(
    BYTE*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*, UINT*);

// Reads a stored status answer once; false when none is stored.
inline bool ReadStatus(CCadrel& link, StatusGetter getter, BandStatus& s)
{
    BYTE text[15] = {};
    UINT offset = 0;
    if ((link.*getter)(text, &s.step, &offset, &s.rit, &s.xit, &s.bank, &s.channel, &s.transmitting, &s.mode,
            &s.vfo, &s.scan, &s.split, &s.toneKind, &s.toneNumber, &s.shift)
        != 1)
        return false;
    s.hertz = ParseFrequency(text);
    s.offset = static_cast<int>(offset);
    return true;
}

// The first memory channel number (bank x 100 + channel) of the program-scan
// range pairs, which run to the last channel.
constexpr int kProgramScanChannels = 290;

// One part of a memory channel (MR): part 0 the receive side, 1 the
// transmit side.
struct MemoryAnswer {
    UINT part = 0;
    UINT bank = 0;
    UINT channel = 0;
    std::int64_t hertz = 0;
    UINT mode = 0;
    UINT lockout = 0;
    UINT toneType = 0;
    UINT toneNumber = 0;
    UINT ctcss = 0;
    UINT dcs = 0;
    UINT reverse = 0;
    UINT shift = 0;
    UINT offset = 0;
    UINT step = 0;
    UINT group = 0;
    char name[20] = {};

    // The channel number: bank times 100 plus the channel.
    int Number() const { return static_cast<int>(bank * 100 + channel); }
};

// Reads the stored part of a memory channel once; false when none is stored.
inline bool ReadMemory(CCadrel& link, UINT part, MemoryAnswer& mr)
{
    BYTE frequency[20] = {};
    mr.part = part;
    if (link.RcvDataMR(part, &mr.bank, &mr.channel, frequency, &mr.mode, &mr.lockout, &mr.toneType,
            &mr.toneNumber, &mr.ctcss, &mr.dcs, &mr.reverse, &mr.shift, &mr.offset, &mr.step, &mr.group,
            reinterpret_cast<BYTE*>(mr.name))
        != 1)
        return false;
    mr.hertz = ParseFrequency(frequency);
    return true;
}
