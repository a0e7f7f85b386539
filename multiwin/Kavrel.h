#pragma once
// The multi-function library: seven side windows (MULTI settings, memory
// channel editor, memory group use, scan group set, satellite memory name,
// AGC time constant, setup), reached only through these functions.
//
// A View function creates its window, or shows and activates it again; a
// Destroy function destroys it. Every other function hands a transceiver
// answer or a value to one window, or reads values back from it, and does
// nothing while that window does not exist. The parent given to a View
// function is nullptr (the desktop), so the windows are top-level windows.
// Everything runs on the user-interface thread.
#include "link/RadioCodes.h"
#include "multiwin/MemoryChannelRecord.h"

#include <cstdint>
#include <span>

class QWidget;

// Window lifetime.
void KavrelView(QWidget* parent, int mode); // MULTI; the mode is used only when the window is created
void KavrelDestroy();
void RadioMchView(QWidget* parent); // memory channel editor
void RadioMchDestroy();
void RadioMgrView(QWidget* parent); // memory group use
void RadioMgrDestroy();
void RadioSgrView(QWidget* parent); // scan group set
void RadioSgrDestroy();
void RadioSmnView(QWidget* parent); // satellite memory name
void RadioSmnDestroy();
void RadioAgcView(QWidget* parent); // AGC time constant
void RadioAgcDestroy();
void FennicView(QWidget* parent); // setup
void FennicDestroy();

// Answers for the MULTI window.
void KavrelMsgAL(int level);
void KavrelMsgCG(int level);
void KavrelMsgCN(int ctcssNo);
void KavrelMsgEX(int menu, int p2, int p3, int p4, const char* value); // menu 23: fine power steps
void KavrelMsgID(int identity);
void KavrelMsgKS(int wordsPerMinute);
void KavrelMsgMD(int mode);
void KavrelMsgMG(int gain);
void KavrelMsgML(int level);
void KavrelMsgNL(int level);
void KavrelMsgNR(int noiseReduction);
void KavrelMsgOF(int offsetHz);
void KavrelMsgPC(int watts);
void KavrelMsgPL(int inputLevel, int outputLevel);
void KavrelMsgQC(int dcsCode);
void KavrelMsgRL(int level);
void KavrelMsgSD(int delayMs);
void KavrelMsgTN(int toneNo);
void KavrelMsgVD(int delayMs);
void KavrelMsgVG(int gain);
// The band code of the frequency on show; while the MULTI window is closed it
// is remembered and applied when the window is next created.
void KavrelFreqChg(int bandCode);

// Answers and values for the other windows.
void KavrelMsgDC(int pttBand, int controlBand); // memory group use, then scan group set
// The main program wrote a control band (DC) itself: the groups the memory
// group use and scan group set windows show belong to the band before.
void KavrelBandWritten();
void KavrelMsgMU(int g0, int g1, int g2, int g3, int g4, int g5, int g6, int g7, int g8, int g9);
void KavrelMsgSU(
    int scanType, int g0, int g1, int g2, int g3, int g4, int g5, int g6, int g7, int g8, int g9);
void KavrelMsgGT(int timeConstant); // AGC time constant
void RadioAgcMsgMD(int mode); // AGC time constant
void KavrelSetSmn(const char* name); // satellite memory name
// Copies the satellite memory name (at most 9 characters and a terminating
// zero) into the buffer; leaves the buffer untouched while the window is closed.
void KavrelGetSmn(char* buffer);
void KavrelMsgPS(int powerState); // setup

// Memory channel editor: one channel, in the exchange order of the record.
void KavrelSetMemVal(std::int64_t rxFreqHz, int rxMode, int rxStep, std::int64_t txFreqHz, int txMode,
    int txStep, int offset, int shift, int reverse, int toneNo, int ctcssNo, int dcsCode, int toneType,
    int group, const char* name, int lockout);
// The channel loaded last has its transmit half still to come from the
// radio: the editor's transmit row stays blank and its OK does nothing until
// KavrelSetMemTransmit brings the half.
void KavrelAwaitMemTransmit();
// The transmit half of the channel loaded last, as the radio gave it
// (frequency 0: none): the transmit row shows it and OK takes the channel.
void KavrelSetMemTransmit(std::int64_t txFreqHz, int txMode, int txStep);
// Leaves only these modes to choose in the editor's two mode lists (a mode
// loaded before stays shown).
void KavrelOfferMemModes(std::span<const RadioMode> modes);
// Sets every output to 0 and the name to an empty text (its first four bytes
// zero), then, while the editor exists, reads the channel back from it. The
// name buffer must hold at least 10 bytes.
void KavrelGetMemVal(std::int64_t* rxFreqHz, int* rxMode, int* rxStep, std::int64_t* txFreqHz, int* txMode,
    int* txStep, int* offset, int* shift, int* reverse, int* toneNo, int* ctcssNo, int* dcsCode,
    int* toneType, int* group, char* name, int* lockout);
