#pragma once
// The radio's codes, each named once for every library that reads or sends
// them: operating modes, VFO codes, identities and other field values, and
// the frequency text. Needs nothing of the link itself, so that code which
// only knows the radio's values can use it; the answers of several fields
// and their readers are in link/RadioAnswers.h.
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

// Operating modes (MD).
enum RadioMode : UINT {
    kModeLsb = 1,
    kModeUsb = 2,
    kModeCw = 3,
    kModeFm = 4,
    kModeAm = 5,
    kModeFsk = 6,
    kModeCwR = 7,
    kModeTune = 8, // reported while the radio tunes; no list offers it
    kModeFskR = 9,
};

// The name of a mode code, empty for 0; null for a code the radio does not
// report.
constexpr const char* ModeName(UINT mode)
{
    constexpr const char* kNames[] = {"", "LSB", "USB", "CW", "FM", "AM", "FSK", "CW-R", "TUNE", "FSK-R"};
    return mode < std::size(kNames) ? kNames[mode] : nullptr;
}

// The modes the windows' mode lists offer, in their order.
inline constexpr RadioMode kListedModes[]
    = {kModeLsb, kModeUsb, kModeCw, kModeFm, kModeAm, kModeFsk, kModeCwR, kModeFskR};

// The modes a sub band memory channel holds.
inline constexpr RadioMode kSubBandMemoryModes[] = {kModeFm, kModeAm};

// The index of a mode code in kListedModes; 0 for a code no list offers.
constexpr int ListedModeIndex(UINT mode)
{
    for (std::size_t index = 0; index < std::size(kListedModes); ++index)
        if (kListedModes[index] == mode)
            return static_cast<int>(index);
    return 0;
}

// The channel steps in Hz by the radio's step index (ST): FM and AM step by
// the longer list, every other mode by the shorter one.
inline constexpr int kFmAmSteps[] = {5000, 6250, 10000, 12500, 15000, 20000, 25000, 30000, 50000, 100000};
inline constexpr int kOtherModeSteps[] = {1000, 2500, 5000, 10000};

// A step as the step lists show it: kilohertz with two decimals,
// right-aligned in eight characters, and a blank ("    6.25 ").
inline std::string StepText(int hertz)
{
    char text[24];
    std::snprintf(text, sizeof text, "%8.2f ", hertz / 1000.0);
    return text;
}

// VFO codes (FR, FT).
enum VfoCode : UINT {
    kVfoA = 0,
    kVfoB = 1,
    kVfoMemory = 2,
    kVfoCall = 3,
};

// Tone kinds of the tone-type field (TO/CT/DQ state, memory records).
enum ToneType : UINT {
    kNoTone = 0,
    kPlainTone = 1,
    kCtcssTone = 2,
    kDcsTone = 3,
};

// The receiver CCadrel::GetRcvBand places a frequency for (and whose
// frequency, FA, FB or FC, it reads): VFO A and VFO B of the main receiver
// by their VFO codes, or the sub receiver. Not a VFO code: there 2 is the
// memory.
constexpr UINT kSubReceiver = 2;

// Band codes (CCadrel::GetRcvBand): the band a frequency lies in for the
// receiver and the market type.
enum BandCode : UINT {
    kBandNone = 0, // outside every band
    kBandHf = 1, // 30 kHz (2 MHz on VFO A of kMarketLowBand) to 30 MHz
    kBandBelow2MHz = 2, // VFO A of kMarketLowBand only
    kBand50MHz = 11, // 30 to 60 MHz
    kBand144MHz = 12,
    kBand430MHz = 13,
    kBand1200MHz = 14,
    kBandSubLower = 15, // the sub receiver's 144 MHz band (118 to 300 MHz when wide)
    kBandSubUpper = 16, // the sub receiver's 430 MHz band (300 to 512 MHz when wide)
};

// The TNC's state in the TC answer's second field, and the state the TC set
// switches it to (CCadrel::ConnTC's on).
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

// Model codes: the transceiver family the link talks to, from the identity
// answer or else from the model name the caller passes; they choose every
// command's formats and limits.
enum ModelCode : int {
    kModelUnknown = 0, // the link sends nothing but the identity query and direct text
    kModelQx4100 = 1,
    kModelQx6200 = 2,
    kModelQm3800 = 3,
};

// The identity answers (ID) that give a model code: the QX-4100 answers 17
// or 18, the QX-6200 15 and the QM-3800 19. The panel works only with the
// basic and the full one; the full one offers the functions the basic one
// lacks.
enum RadioIdentity : UINT {
    kIdentityQx6200 = 15,
    kIdentityBasicOther = 17, // the QX-4100's other answer
    kIdentityBasic = 18, // the QX-4100
    kIdentityFull = 19, // the QM-3800
};

// Market types (CCadrel::GetType): the destination version the link works
// out from the TY answer, 1 to kMarketPercent, or kMarketUnknown. The types
// the program treats apart are named for what it does for them; the groups
// of types are the functions below.
enum MarketType : UINT {
    kMarketUnknown = 0, // no TY answer, or a last digit the link does not know
    kMarketLowBand = 7, // VFO A has its own band below 2 MHz
    kMarketNarrow430 = 9, // the 430 MHz bands run from 432 to 438 MHz only
    kMarketTypeFlags = 10, // the MULTI window's power list reads the TY answer's flags
    kMarketPercent = 11, // low power, its transmit scale in percent
};

// Whether the link could place the destination version.
constexpr bool IsKnownMarket(UINT market)
{
    return market >= 1 && market <= kMarketPercent;
}

// Types 1 to 4 keep the wide bands even where the TY answer narrows them.
constexpr bool KeepsWideBands(UINT market)
{
    return market >= 1 && market <= 4;
}

// Types 1 and 2 have the 430 MHz band, the others 440 MHz.
constexpr bool Has430Band(UINT market)
{
    return market == 1 || market == 2;
}

// Types 5 to 9 may carry characters up to 0xFF in answers and names.
constexpr bool AllowsEightBitText(UINT market)
{
    return market >= 5 && market <= 9;
}

// Types 10 and 11 (the TY answer's last digit 1 and 2) have no NIMBA and
// remote-control menus.
constexpr bool LacksNimbaMenus(UINT market)
{
    return market == kMarketTypeFlags || market == kMarketPercent;
}

// Lock kinds (LK, first field).
enum LockKind : UINT {
    kLockOff = 0,
    kLockFrequency = 1,
    kLockAll = 2,
};

// The largest frequency the radio's eleven-digit frequency fields carry, in
// Hz, and so the largest the program's eleven-digit displays show.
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

// Memory channels go by bank and channel (MR, MC); a channel's number is its
// bank times kChannelsPerBank plus its channel.
constexpr UINT kChannelsPerBank = 100;

// The call channel.
constexpr UINT kCallBank = 3;
constexpr UINT kCallBankChannel = 0;
constexpr int kCallChannel = kCallBank * kChannelsPerBank + kCallBankChannel;

// The program-scan range pairs: bank 2 from channel 90 to the last one;
// kProgramScanChannels is the first one's number.
constexpr UINT kProgramScanBank = 2;
constexpr UINT kFirstProgramScanPair = 90;
constexpr int kProgramScanChannels = kProgramScanBank * kChannelsPerBank + kFirstProgramScanPair;

// Whether a channel is one of the program-scan range pairs.
constexpr bool IsProgramScanPair(UINT bank, UINT channel)
{
    return bank == kProgramScanBank && channel >= kFirstProgramScanPair;
}
