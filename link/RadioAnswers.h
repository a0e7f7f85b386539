#pragma once
// The answers of several fields as structs, each with the reader that takes
// the stored answer from the link once.
#include "link/Cadrel.h"
#include "link/RadioCodes.h"
#include "platform/Types.h"

#include <cstdint>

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

// Asks the radio for its satellite setting; 1 when sent.
inline int AskSatellite(CCadrel& link)
{
    // The name field of a query, which carries none.
    static constexpr BYTE kNoName[] = "";
    return link.ConnSA("R", 0, 0, 0, 0, 0, 0, 0, kNoName);
}

// Sets the radio's satellite mode to the answer's seven fields and name; 1
// when sent.
inline int WriteSatellite(CCadrel& link, const SatelliteAnswer& sa)
{
    return link.ConnSA(
        "W", sa.on, sa.channel, sa.pttBand, sa.controlBand, sa.trace, sa.reverse, sa.channelMode, sa.name);
}

// Whether two answers hold the same setting (their seven fields; the name
// aside).
inline bool SameSatelliteSetting(const SatelliteAnswer& a, const SatelliteAnswer& b)
{
    return a.on == b.on && a.channel == b.channel && a.pttBand == b.pttBand && a.controlBand == b.controlBand
        && a.trace == b.trace && a.reverse == b.reverse && a.channelMode == b.channelMode;
}

// A band-bound answer (DC, FR, FT, MC, MD) as its notification carries it.
// The radio answers these for its control band of the moment, and the store
// keeps one answer per command: by the time a handler runs, the store may
// hold a newer answer of the other band. The notice carries the answer's own
// first two fields (wParam: the first in the low half, the second in the
// high half) and the band it belongs to (lParam: the control band of the
// last DC answer before it on the line, in satellite mode of the last SA
// answer; 0 main, 1 sub).
struct BandNotice {
    UINT first = 0;
    UINT second = 0;
    UINT band = 0;

    static_assert(sizeof(WPARAM) >= 2 * sizeof(std::uint32_t), "a notice carries two fields");
    WPARAM Fields() const { return static_cast<WPARAM>(second) << 32 | first; }
    static BandNotice Of(WPARAM fields, LPARAM band)
    {
        return {static_cast<UINT>(fields & 0xFFFFFFFFu), static_cast<UINT>(fields >> 32),
            static_cast<UINT>(band)};
    }
};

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

    // The channel number: bank times kChannelsPerBank plus the channel.
    int Number() const { return static_cast<int>(bank * kChannelsPerBank + channel); }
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
