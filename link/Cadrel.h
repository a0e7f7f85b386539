#pragma once
// CCadrel: the link to the transceiver on a serial port.
//
// Objects are handles: the port, the reader thread, the answer store and the
// model code exist once per process and every object acts on them. Only the
// main program opens the port (Conn), registers its window for answer
// notifications (WinMsgSendReg) and closes it (Close), on one object; any
// other window may create its own object to send commands and read answers.
//
// Every answer is stored in its command's slot and announced by posting
// WM_LINK_ANSWER + n (n: the command's place in the notification table) to
// the registered window; terminal text in direct mode is announced with
// WM_LINK_RAWDATA. Getters (RcvData + the two letters) return 1 with the last
// stored answer, or 0 with zeroed numeric outputs.
#include "platform/SerialPort.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

constexpr UINT WM_LINK_ANSWER = 0x1000;
constexpr UINT WM_LINK_RAWDATA = 0x1090;

// A NUL-terminated text as the bytes the senders take.
inline const BYTE* TextBytes(const char* text)
{
    return reinterpret_cast<const BYTE*>(text);
}
inline const BYTE* TextBytes(const std::string& text)
{
    return TextBytes(text.c_str());
}

namespace cadrel {
class Accumulator;
}

class CCadrel {
public:
    // What a handle's getters read.
    enum class Reading {
        // The answer stored since the command's last query: nothing while a
        // query is on the line, so a wait for one's own query sees its answer.
        Current,
        // The last answer the radio gave, also while a query for a newer one
        // (anyone's: the keep-alive, another window) is on the line; nothing
        // only before the first answer since the store was last cleared. For
        // decisions that ask nothing themselves.
        LastKnown,
    };

    CCadrel() = default;
    explicit CCadrel(Reading reading) : m_reading(reading) { }
    virtual ~CCadrel() = default;

    // Opens the port (or, when it is open, only applies the new settings),
    // starts the reader, sends ";" and the identity query and works out the
    // model code afresh (the last connection's is forgotten). clear non-zero
    // empties the answer store and forgets the registered window. 1 when
    // connected, 0 when the port could not be opened.
    int Conn(const char* modelName, const char* port, UINT baud, const char* parity, UINT dataBits,
        UINT stopBits, int clear);
    // Stops the reader, restores the port settings this object found and
    // closes the port. Does nothing when not connected.
    void Close();
    // Writes the NUL-terminated text as it is (also in direct mode).
    int ConnDirect(const BYTE* text);
    void WinMsgSendReg(HWND window);

    // Market type from the stored TY answer (0 to 11).
    UINT GetType();
    // Band code of a frequency for VFO A (0), VFO B (1) or the sub receiver
    // (2); frequency 0 takes the stored FA, FB or FC frequency.
    UINT GetRcvBand(UINT which, std::int64_t frequency);

    // 1 while a query of the command (for commands with several entries:
    // of the receiver, meter or part `index`) has gone out and its answer
    // has not been stored since; a polled getter waits only for such one.
    int AwaitsAnswer(const char* letters, UINT index);
    // How long the radio took to answer the last query answered, from the
    // query's write to the answer's arrival: the radio's pace of the moment;
    // 0 before any answer since the store was last cleared.
    unsigned AnswerDelayMs();
    // The band (0 main, 1 sub) the stored answer of a command belongs to:
    // the radio's control band on the line when it came (BandNotice,
    // link/RadioAnswers.h); -1 when none is stored.
    int AnswerBand(const char* letters);

    // Takes the waiting terminal text (text must hold 1024 bytes) and empties it.
    int RcvDataDirect(BYTE* text);

    // Getters. Text outputs must hold the field: 12 bytes for a frequency,
    // 20 for the EX value text, the MR texts and the PK texts but the third
    // (40); 10 for FD and the SA name, 2 for the IS sign.
    int RcvDataAC(UINT* receiveTuner, UINT* transmitTuner, UINT* tuning);
    int RcvDataAG(UINT receiver, UINT* level);
    int RcvDataAI(UINT* mode);
    int RcvDataAL(UINT* level);
    int RcvDataAM(UINT* on);
    int RcvDataAN(UINT* antenna);
    int RcvDataAR(UINT receiver, UINT* value1, UINT* value2);
    int RcvDataAS(UINT* group, UINT* channel, BYTE* frequency, UINT* mode);
    int RcvDataBC(UINT* state);
    int RcvDataBP(UINT* value);
    int RcvDataBY(UINT* main, UINT* sub);
    int RcvDataCA(UINT* on);
    int RcvDataCG(UINT* level);
    int RcvDataCM(UINT* on);
    int RcvDataCN(UINT* tone);
    int RcvDataCT(UINT* on);
    int RcvDataDC(UINT* ptt, UINT* ctrl);
    int RcvDataDQ(UINT* on);
    int RcvDataEX(UINT* menu, UINT* sub, UINT* p3, UINT* p4, BYTE* value);
    int RcvDataFA(BYTE* frequency);
    int RcvDataFB(BYTE* frequency);
    int RcvDataFC(BYTE* frequency);
    int RcvDataFD(BYTE* text);
    int RcvDataFR(UINT* vfo);
    int RcvDataFS(UINT* on);
    int RcvDataFT(UINT* vfo);
    int RcvDataFW(UINT* width);
    int RcvDataGT(UINT* value);
    int RcvDataID(UINT* identity);
    int RcvDataIF(BYTE* frequency, UINT* step, UINT* offset, UINT* rit, UINT* xit, UINT* bank, UINT* channel,
        UINT* transmitting, UINT* mode, UINT* vfo, UINT* scan, UINT* split, UINT* toneKind, UINT* toneNumber,
        UINT* shift);
    int RcvDataIS(BYTE* sign, UINT* shift);
    int RcvDataKS(UINT* speed);
    int RcvDataKY(UINT* state);
    int RcvDataLK(UINT* lock1, UINT* lock2);
    int RcvDataLM(UINT* channel);
    int RcvDataLT(UINT* on);
    int RcvDataMC(UINT* bank, UINT* channel);
    int RcvDataMD(UINT* mode);
    int RcvDataMF(UINT* bank);
    int RcvDataMG(UINT* gain);
    int RcvDataML(UINT* level);
    int RcvDataMO(UINT* on);
    int RcvDataMR(UINT part, UINT* bank, UINT* channel, BYTE* frequency, UINT* mode, UINT* lockout,
        UINT* toneType, UINT* toneNumber, UINT* ctcss, UINT* dcs, UINT* reverse, UINT* shift, UINT* offset,
        UINT* step, UINT* group, BYTE* name);
    int RcvDataMU(
        UINT* g0, UINT* g1, UINT* g2, UINT* g3, UINT* g4, UINT* g5, UINT* g6, UINT* g7, UINT* g8, UINT* g9);
    int RcvDataNB(UINT* on);
    int RcvDataNL(UINT* level);
    int RcvDataNR(UINT* mode);
    int RcvDataNT(UINT* on);
    int RcvDataOF(UINT* offset);
    int RcvDataOI(BYTE* frequency, UINT* step, UINT* offset, UINT* rit, UINT* xit, UINT* bank, UINT* channel,
        UINT* transmitting, UINT* mode, UINT* vfo, UINT* scan, UINT* split, UINT* toneKind, UINT* toneNumber,
        UINT* shift);
    int RcvDataOS(UINT* direction);
    int RcvDataPA(UINT* on, UINT* second);
    int RcvDataPB(UINT* channel);
    int RcvDataPC(UINT* power);
    int RcvDataPK(BYTE* frequency, BYTE* text1, BYTE* text2, BYTE* text3);
    int RcvDataPL(UINT* input, UINT* output);
    int RcvDataPM(UINT* channel);
    int RcvDataPR(UINT* on);
    int RcvDataPS(UINT* state);
    int RcvDataQC(UINT* code);
    int RcvDataQR(UINT* on, UINT* channel);
    int RcvDataRA(UINT* first, UINT* second);
    int RcvDataRD(UINT* value);
    int RcvDataRG(UINT* gain);
    int RcvDataRL(UINT* level);
    int RcvDataRM(UINT* meterType, UINT* reading);
    int RcvDataRT(UINT* on);
    int RcvDataRU(UINT* value);
    int RcvDataRX(UINT* value);
    int RcvDataSA(UINT* v1, UINT* v2, UINT* v3, UINT* v4, UINT* v5, UINT* v6, UINT* v7, BYTE* name);
    int RcvDataSB(UINT* on);
    int RcvDataSC(UINT* type);
    int RcvDataSD(UINT* delay);
    int RcvDataSH(UINT* value);
    int RcvDataSL(UINT* value);
    int RcvDataSM(UINT index, UINT* reading);
    int RcvDataSQ(UINT receiver, UINT* level);
    int RcvDataSS(UINT* value);
    int RcvDataST(UINT* step);
    int RcvDataSU(UINT* f1, UINT* f2, UINT* f3, UINT* f4, UINT* f5, UINT* f6, UINT* f7, UINT* f8, UINT* f9,
        UINT* f10, UINT* f11);
    int RcvDataTC(UINT* first, UINT* second);
    int RcvDataTI(UINT* bps9600, UINT* sta, UINT* con);
    int RcvDataTN(UINT* tone);
    int RcvDataTO(UINT* value);
    int RcvDataTS(UINT* on);
    int RcvDataTX(UINT* value);
    int RcvDataTY(UINT* bit0, UINT* bit1, UINT* bit2, UINT* bit3, UINT* bit4, UINT* bit5, UINT* bit6,
        UINT* bit7, UINT* lastDigit);
    int RcvDataUL(UINT* unlock);
    int RcvDataVD(UINT* delay);
    int RcvDataVG(UINT* gain);
    int RcvDataVX(UINT* on);
    int RcvDataXT(UINT* on);

    // Senders (Conn + the two letters): a selector "R" sends the query, any
    // other text (callers pass "W") the set form. 1 when the command was
    // written; 0 when nothing was sent: port closed, any command but power,
    // automatic reporting and receive after the radio said it is off, direct mode, a model
    // without that form, or a value or text that is out of range or does not
    // fit its field. A query empties the command's answer slot first, so its
    // getter returns 0 until the answer comes. Frequencies are texts of
    // decimal hertz (0 to 99999999999).
    int ConnAC(const char* rw, UINT receiveTuner, UINT transmitTuner, UINT tuning);
    int ConnAG(const char* rw, UINT receiver, UINT level);
    int ConnAI(const char* rw, UINT mode);
    int ConnAL(const char* rw, UINT level);
    int ConnAM(const char* rw, UINT on);
    int ConnAN(const char* rw, UINT antenna);
    int ConnAR(const char* rw, UINT receiver, UINT value1, UINT value2);
    int ConnAS(const char* rw, UINT group, UINT channel, const BYTE* frequency, UINT mode);
    int ConnBC(const char* rw, UINT state);
    int ConnBD();
    int ConnBP(const char* rw, UINT value);
    int ConnBU();
    int ConnBY();
    int ConnCA(const char* rw, UINT on);
    int ConnCG(const char* rw, UINT level);
    int ConnCH(UINT direction);
    int ConnCI();
    int ConnCM(const char* rw, UINT on);
    int ConnCN(const char* rw, UINT tone);
    int ConnCT(const char* rw, UINT on);
    int ConnDC(const char* rw, UINT ptt, UINT ctrl);
    int ConnDN(UINT steps);
    int ConnDQ(const char* rw, UINT on);
    int ConnEX(const char* rw, UINT menu, UINT sub, UINT p3, UINT p4, const BYTE* value);
    int ConnFA(const char* rw, const BYTE* frequency);
    int ConnFB(const char* rw, const BYTE* frequency);
    int ConnFC(const char* rw, const BYTE* frequency);
    int ConnFD();
    int ConnFR(const char* rw, UINT vfo);
    int ConnFS(const char* rw, UINT on);
    int ConnFT(const char* rw, UINT vfo);
    int ConnFW(const char* rw, UINT width);
    int ConnGT(const char* rw, UINT value);
    // The identity query goes out on every model code, 0 included.
    int ConnID();
    int ConnIF();
    int ConnIS(const char* rw, const BYTE* sign, UINT shift);
    int ConnKS(const char* rw, UINT speed);
    // The text is sent left-justified in 24 columns; a longer one is refused.
    int ConnKY(const char* rw, const BYTE* text);
    int ConnLK(const char* rw, UINT lock1, UINT lock2);
    int ConnLM(const char* rw, UINT channel);
    int ConnLT(const char* rw, UINT on);
    int ConnMC(const char* rw, UINT bank, UINT channel);
    int ConnMD(const char* rw, UINT mode);
    int ConnMF(const char* rw, UINT bank);
    int ConnMG(const char* rw, UINT gain);
    int ConnML(const char* rw, UINT level);
    int ConnMO(const char* rw, UINT on);
    int ConnMR(UINT part, UINT bank, UINT channel);
    int ConnMU(const char* rw, UINT g0, UINT g1, UINT g2, UINT g3, UINT g4, UINT g5, UINT g6, UINT g7,
        UINT g8, UINT g9);
    int ConnMW(UINT part, UINT bank, UINT channel, const BYTE* frequency, UINT mode, UINT lockout,
        UINT toneType, UINT toneNumber, UINT ctcss, UINT dcs, UINT reverse, UINT shift, UINT offset,
        UINT step, UINT group, const BYTE* name);
    int ConnNB(const char* rw, UINT on);
    int ConnNL(const char* rw, UINT level);
    int ConnNR(const char* rw, UINT mode);
    int ConnNT(const char* rw, UINT on);
    int ConnOF(const char* rw, UINT offset);
    int ConnOI();
    int ConnOS(const char* rw, UINT direction);
    int ConnPA(const char* rw, UINT on);
    int ConnPB(const char* rw, UINT channel);
    int ConnPC(const char* rw, UINT power);
    int ConnPI(UINT channel);
    int ConnPL(const char* rw, UINT input, UINT output);
    int ConnPM(const char* rw, UINT channel);
    int ConnPR(const char* rw, UINT on);
    int ConnPS(const char* rw, UINT state);
    int ConnQC(const char* rw, UINT code);
    int ConnQI();
    int ConnQR(const char* rw, UINT on, UINT channel);
    int ConnRA(const char* rw, UINT value);
    int ConnRC();
    int ConnRD(const char* rw, UINT steps);
    int ConnRG(const char* rw, UINT gain);
    int ConnRL(const char* rw, UINT level);
    int ConnRM(const char* rw, UINT type);
    int ConnRT(const char* rw, UINT on);
    int ConnRU(const char* rw, UINT steps);
    int ConnRX();
    // The name is not sent.
    int ConnSA(
        const char* rw, UINT v1, UINT v2, UINT v3, UINT v4, UINT v5, UINT v6, UINT v7, const BYTE* name);
    int ConnSB(const char* rw, UINT on);
    int ConnSC(const char* rw, UINT type);
    int ConnSD(const char* rw, UINT delay);
    int ConnSH(const char* rw, UINT value);
    int ConnSI(UINT channel, const BYTE* name);
    int ConnSL(const char* rw, UINT value);
    int ConnSM(UINT index);
    int ConnSQ(const char* rw, UINT receiver, UINT level);
    int ConnSR(UINT kind);
    int ConnSS(const char* rw, UINT value);
    int ConnST(const char* rw, UINT step);
    int ConnSU(const char* rw, UINT f1, UINT f2, UINT f3, UINT f4, UINT f5, UINT f6, UINT f7, UINT f8,
        UINT f9, UINT f10, UINT f11);
    int ConnSV();
    // Also sent in direct mode; the set with on = 1 leaves direct mode.
    int ConnTC(const char* rw, UINT p1, UINT on);
    int ConnTD(UINT channel);
    int ConnTI();
    int ConnTN(const char* rw, UINT tone);
    int ConnTO(const char* rw, UINT value);
    int ConnTS(const char* rw, UINT on);
    int ConnTX();
    int ConnTY();
    int ConnUP(UINT steps);
    // Equaliser data right-justified in 128 columns; longer data is refused.
    int ConnUR(const BYTE* data);
    int ConnUT(const BYTE* data);
    int ConnVD(const char* rw, UINT delay);
    int ConnVG(const char* rw, UINT gain);
    int ConnVR(UINT channel);
    int ConnVX(const char* rw, UINT on);
    int ConnXT(const char* rw, UINT on);

protected:
    int Write(const BYTE* bytes, DWORD count);

    // The reader thread's loop; status is the process's status block.
    static UINT ReadThread(void* status);
    // Hands on one read of the reader thread (count bytes, changed in place)
    // through the text accumulated before it: in direct mode as terminal
    // text, but for the radio's reports that end it (the TNC handing the
    // line back, the power going off or on) with the answers after them,
    // which go to the parser, and a tail only the next read can tell (the
    // start of a report, or reports with the start of an answer after
    // them), which is held back; else every complete answer. True when it
    // was read in direct mode.
    static bool HandOnRead(cadrel::Accumulator& accumulator, char* received, std::size_t count, void* status);
    // No byte followed a tail held back in direct mode: it is terminal text.
    static void HandOnQuietLine(cadrel::Accumulator& accumulator, void* status);
    // Hands the accumulated direct-mode text on; lineGoesOn false when no
    // more text can join it, so nothing is held back.
    static void HandOnDirectText(cadrel::Accumulator& accumulator, bool lineGoesOn, void* status);
    // Splits a text ending with ";" into answers, stores and announces each.
    static void ConstituteData(const BYTE* text, void* status);
    // Posts the notification of one answer (without its ";").
    static long WinMsgSend(const BYTE* answer, void* status);
    // Appends terminal text and announces it once.
    static void DirectDataIO(const BYTE* text, void* status);
    // 1 when every character of the answer is allowed, else 0.
    static long CommandCheck(const BYTE* answer);
    // 1 when the text is only digits.
    static long NumericCheck(const BYTE* text);
    // Four "0"/"1" characters per hexadecimal digit (text is upper-cased in
    // place), no terminator; null at the first character that is not one.
    static char* Hex2BinayChar(char* hex, char* out);
    // The process's status block, for the statics above.
    static void* StatusBlock();

private:
    // Copies the entry of a command (its receiver, meter or part `index`)
    // into the outputs as this handle reads; 1 when an answer was delivered.
    int Fetch(std::string_view letters, UINT index, std::initializer_list<UINT*> numbers,
        std::initializer_list<BYTE*> texts = {}) const;

    platform::SerialPortState m_savedSettings; // the settings the port had when this object opened it
    Reading m_reading = Reading::Current;
};

// The process's handle whose getters read the last known answers
// (CCadrel::Reading::LastKnown); it sends as every handle does.
CCadrel& LastKnownAnswers();

// Whether the radio's last power answer says it is off: the link refuses its
// commands (but power, reporting and receive) from then on, and a window's
// long work stops there.
bool RadioSaidOff();
