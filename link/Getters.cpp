// The getters: copies of the last stored answer of each command.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "link/RadioCodes.h"

#include <cstring>
#include <initializer_list>

using namespace cadrel;

namespace {

// Writes only the first byte, which makes the buffer an empty C string; the bytes behind it keep
// their old contents. A null pointer is skipped.
void ClearText(BYTE* text)
{
    if (text != nullptr)
        text[0] = 0;
}

} // namespace

// Copies the entry of a command into the outputs, numbers and texts each in
// the order of the answer's fields; 1 when an answer was delivered. Numeric
// outputs are zeroed first; text outputs are written only with an answer.
// Reading a once-announced answer re-arms its notification.
int CCadrel::Fetch(std::string_view letters, UINT index, std::initializer_list<UINT*> numbers,
    std::initializer_list<BYTE*> texts) const
{
    // Done before any return below, so a caller that ignores the result reads 0 rather than a
    // leftover. A null pointer means the caller does not want that field.
    for (UINT* number : numbers)
        if (number != nullptr)
            *number = 0;
    LinkState& link = State();
    // One row number serves both the command table and the store, because ClearStatus builds the
    // slots in the order of Commands().
    const std::size_t row = CommandIndex(letters);
    const Command& command = Commands()[row];
    // The model is atomic and can change when an ID answer is stored. One copy keeps the layout
    // and the getModels check below on the same model.
    const int model = link.model;
    // Held until the return, so all numbers and texts come out of the same answer even while the
    // reader thread stores a newer one.
    std::lock_guard lock(link.storeMutex);
    AnswerEntry* entry = link.Entry(row, index);
    if (entry == nullptr)
        return 0;
    // Runs before the checks for an answer, so a call that ends in 0 re-arms the notice too. The
    // flag sits in the shared store, so reading through LastKnownAnswers() clears it as well.
    if (command.rule == Notice::Once || command.rule == Notice::Meter)
        entry->announced = false;
    const Layout* layout = command.AnswerFor(model);
    // A query empties the entry's own fields and its received flag but leaves lastKnown, so a
    // LastKnown object goes on returning the previous answer while a new one is awaited.
    const AnswerFields* answer = m_reading == Reading::LastKnown
        ? (entry->lastKnown ? &*entry->lastKnown : nullptr)
        : (entry->received ? entry : nullptr);
    if (!command.getModels.Has(model) || answer == nullptr || layout == nullptr)
        return 0;
    std::size_t slot = 0;
    for (UINT* number : numbers) {
        // The shift binds tighter than the &, so this tests bit `slot` of the mask. With a mask of
        // binary 101, slot 1 gives 10 & 1 = 0: this model's layout lacks the field and the output
        // keeps its 0.
        if (number != nullptr && (layout->numberMask >> slot & 1u) != 0)
            *number = static_cast<UINT>(answer->numbers[slot]);
        // Counts skipped outputs as well, so the position in the list stays the slot number.
        // RcvDataAC with a null transmitTuner still takes tuning from slot 2.
        ++slot;
    }
    // Texts have their own slot numbers starting at 0, independent of the numbers.
    slot = 0;
    for (BYTE* text : texts) {
        // StoreText ends every stored text with a NUL, which strcpy needs. No size is passed in,
        // so the caller's buffer must have room for the whole field and its NUL.
        if (text != nullptr && (layout->textMask >> slot & 1u) != 0)
            std::strcpy(reinterpret_cast<char*>(text), answer->texts[slot].data());
        ++slot;
    }
    return 1;
}

// A second handle on the same link state, not a second store: only the choice between lastKnown
// and the current answer differs. It is built on the first call and lives until the program ends.
CCadrel& LastKnownAnswers()
{
    static CCadrel known(CCadrel::Reading::LastKnown);
    return known;
}

// StoreAnswer measures this from the oldest unanswered query, and RadioPacedWait sizes its polls
// by it. It is 0 until a query has been answered, and again after ClearStatus.
unsigned CCadrel::AnswerDelayMs()
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    return link.status.answerDelayMs;
}

// Only looks at the flag: no output is copied and no notification re-armed. An index outside the
// command's slot counts as not awaited.
int CCadrel::AwaitsAnswer(const char* letters, UINT index)
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    const AnswerEntry* entry = link.Entry(CommandIndex(letters), index);
    return entry != nullptr && entry->awaited ? 1 : 0;
}

// Gives the band the line was on when the answer was stored, not the present one. A result of -1
// means no current answer. It goes by the received flag even on a LastKnown object, so a query
// that empties the entry brings back -1.
int CCadrel::AnswerBand(const char* letters)
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    const AnswerEntry* entry = link.Entry(CommandIndex(letters), 0);
    return entry != nullptr && entry->received ? static_cast<int>(entry->band) : -1;
}

// Takes the terminal text instead of copying it: a second call gets only what came in between. The
// result is 1 for an empty text too.
int CCadrel::RcvDataDirect(BYTE* text)
{
    LinkState& link = State();
    std::lock_guard lock(link.storeMutex);
    std::string& terminal = link.status.terminal;
    // The extra byte is the NUL. DirectDataIO trims the text to kTerminalChars, so the caller's
    // buffer needs up to 1024 bytes.
    std::memcpy(text, terminal.c_str(), terminal.size() + 1);
    terminal.clear();
    // Reset under the same lock as the clearing, so the next text DirectDataIO appends is
    // announced again and none slips in between unannounced.
    link.status.terminalAnnounced = false;
    return 1;
}

int CCadrel::RcvDataAC(UINT* receiveTuner, UINT* transmitTuner, UINT* tuning)
{
    return Fetch("AC", 0, {receiveTuner, transmitTuner, tuning});
}

// The receiver chooses the entry and is not an output. One the slot does not have gives 0 and a
// level of 0.
int CCadrel::RcvDataAG(UINT receiver, UINT* level)
{
    return Fetch("AG", receiver, {level});
}

int CCadrel::RcvDataAI(UINT* mode)
{
    return Fetch("AI", 0, {mode});
}

int CCadrel::RcvDataAL(UINT* level)
{
    return Fetch("AL", 0, {level});
}

int CCadrel::RcvDataAM(UINT* on)
{
    return Fetch("AM", 0, {on});
}

int CCadrel::RcvDataAN(UINT* antenna)
{
    return Fetch("AN", 0, {antenna});
}

int CCadrel::RcvDataAR(UINT receiver, UINT* value1, UINT* value2)
{
    return Fetch("AR", receiver, {value1, value2});
}

int CCadrel::RcvDataAS(UINT* group, UINT* channel, BYTE* frequency, UINT* mode)
{
    // The auto-mode table reader relies on an empty text whenever nothing came.
    ClearText(frequency);
    // The mode is number slot 2 although it follows the frequency in the parameters, since the
    // text is counted separately.
    return Fetch("AS", 0, {group, channel, mode}, {frequency});
}

int CCadrel::RcvDataBC(UINT* state)
{
    return Fetch("BC", 0, {state});
}

int CCadrel::RcvDataBP(UINT* value)
{
    return Fetch("BP", 0, {value});
}

int CCadrel::RcvDataBY(UINT* main, UINT* sub)
{
    return Fetch("BY", 0, {main, sub});
}

int CCadrel::RcvDataCA(UINT* on)
{
    return Fetch("CA", 0, {on});
}

int CCadrel::RcvDataCG(UINT* level)
{
    return Fetch("CG", 0, {level});
}

int CCadrel::RcvDataCM(UINT* on)
{
    return Fetch("CM", 0, {on});
}

int CCadrel::RcvDataCN(UINT* tone)
{
    return Fetch("CN", 0, {tone});
}

int CCadrel::RcvDataCT(UINT* on)
{
    return Fetch("CT", 0, {on});
}

// FollowLineBand takes ctrl as the band of the answers that follow. ConstituteData drops a DC
// answer in which either value is other than 0 or 1.
int CCadrel::RcvDataDC(UINT* ptt, UINT* ctrl)
{
    return Fetch("DC", 0, {ptt, ctrl});
}

int CCadrel::RcvDataDQ(UINT* on)
{
    return Fetch("DQ", 0, {on});
}

int CCadrel::RcvDataEX(UINT* menu, UINT* sub, UINT* p3, UINT* p4, BYTE* value)
{
    return Fetch("EX", 0, {menu, sub, p3, p4}, {value});
}

int CCadrel::RcvDataFA(BYTE* frequency)
{
    // For any other model code, the unknown one included, a result of 0 leaves the caller's text
    // as it was.
    const int model = State().model;
    const int got = Fetch("FA", 0, {}, {frequency});
    // Only VFO A's getter empties the caller's text when nothing is stored.
    if (got == 0 && (model == kModelQx4100 || model == kModelQm3800))
        ClearText(frequency);
    return got;
}

int CCadrel::RcvDataFB(BYTE* frequency)
{
    return Fetch("FB", 0, {}, {frequency});
}

int CCadrel::RcvDataFC(BYTE* frequency)
{
    return Fetch("FC", 0, {}, {frequency});
}

int CCadrel::RcvDataFD(BYTE* text)
{
    return Fetch("FD", 0, {}, {text});
}

int CCadrel::RcvDataFR(UINT* vfo)
{
    return Fetch("FR", 0, {vfo});
}

int CCadrel::RcvDataFS(UINT* on)
{
    return Fetch("FS", 0, {on});
}

int CCadrel::RcvDataFT(UINT* vfo)
{
    return Fetch("FT", 0, {vfo});
}

int CCadrel::RcvDataFW(UINT* width)
{
    return Fetch("FW", 0, {width});
}

int CCadrel::RcvDataGT(UINT* value)
{
    return Fetch("GT", 0, {value});
}

// Returns the identity number itself; ApplyLinkEffects has already turned the same number into the
// model code.
int CCadrel::RcvDataID(UINT* identity)
{
    return Fetch("ID", 0, {identity});
}

int CCadrel::RcvDataIF(BYTE* frequency, UINT* step, UINT* offset, UINT* rit, UINT* xit, UINT* bank,
    UINT* channel, UINT* transmitting, UINT* mode, UINT* vfo, UINT* scan, UINT* split, UINT* toneKind,
    UINT* toneNumber, UINT* shift)
{
    // The numbers fill slots 0 (step) to 13 (shift), and the frequency is text slot 0. The order
    // here must match the slots of the answer's layout, not the parameter list.
    return Fetch("IF", 0,
        {step, offset, rit, xit, bank, channel, transmitting, mode, vfo, scan, split, toneKind, toneNumber,
            shift},
        {frequency});
}

int CCadrel::RcvDataIS(BYTE* sign, UINT* shift)
{
    // The lists run against the parameter order: numbers come first in Fetch, so the shift
    // precedes the sign.
    return Fetch("IS", 0, {shift}, {sign});
}

int CCadrel::RcvDataKS(UINT* speed)
{
    return Fetch("KS", 0, {speed});
}

int CCadrel::RcvDataKY(UINT* state)
{
    return Fetch("KY", 0, {state});
}

int CCadrel::RcvDataLK(UINT* lock1, UINT* lock2)
{
    return Fetch("LK", 0, {lock1, lock2});
}

int CCadrel::RcvDataLM(UINT* channel)
{
    return Fetch("LM", 0, {channel});
}

int CCadrel::RcvDataLT(UINT* on)
{
    return Fetch("LT", 0, {on});
}

int CCadrel::RcvDataMC(UINT* bank, UINT* channel)
{
    return Fetch("MC", 0, {bank, channel});
}

int CCadrel::RcvDataMD(UINT* mode)
{
    return Fetch("MD", 0, {mode});
}

int CCadrel::RcvDataMF(UINT* bank)
{
    return Fetch("MF", 0, {bank});
}

int CCadrel::RcvDataMG(UINT* gain)
{
    return Fetch("MG", 0, {gain});
}

int CCadrel::RcvDataML(UINT* level)
{
    return Fetch("ML", 0, {level});
}

int CCadrel::RcvDataMO(UINT* on)
{
    return Fetch("MO", 0, {on});
}

int CCadrel::RcvDataMR(UINT part, UINT* bank, UINT* channel, BYTE* frequency, UINT* mode, UINT* lockout,
    UINT* toneType, UINT* toneNumber, UINT* ctcss, UINT* dcs, UINT* reverse, UINT* shift, UINT* offset,
    UINT* step, UINT* group, BYTE* name)
{
    // Each part has its own entry, so one part's answer does not overwrite the other's. Numbers
    // use slots 0 to 12; the frequency and the name are text slots 0 and 1.
    return Fetch("MR", part,
        {bank, channel, mode, lockout, toneType, toneNumber, ctcss, dcs, reverse, shift, offset, step, group},
        {frequency, name});
}

int CCadrel::RcvDataMU(
    UINT* g0, UINT* g1, UINT* g2, UINT* g3, UINT* g4, UINT* g5, UINT* g6, UINT* g7, UINT* g8, UINT* g9)
{
    return Fetch("MU", 0, {g0, g1, g2, g3, g4, g5, g6, g7, g8, g9});
}

int CCadrel::RcvDataNB(UINT* on)
{
    return Fetch("NB", 0, {on});
}

int CCadrel::RcvDataNL(UINT* level)
{
    return Fetch("NL", 0, {level});
}

int CCadrel::RcvDataNR(UINT* mode)
{
    return Fetch("NR", 0, {mode});
}

int CCadrel::RcvDataNT(UINT* on)
{
    return Fetch("NT", 0, {on});
}

int CCadrel::RcvDataOF(UINT* offset)
{
    return Fetch("OF", 0, {offset});
}

int CCadrel::RcvDataOI(BYTE* frequency, UINT* step, UINT* offset, UINT* rit, UINT* xit, UINT* bank,
    UINT* channel, UINT* transmitting, UINT* mode, UINT* vfo, UINT* scan, UINT* split, UINT* toneKind,
    UINT* toneNumber, UINT* shift)
{
    return Fetch("OI", 0,
        {step, offset, rit, xit, bank, channel, transmitting, mode, vfo, scan, split, toneKind, toneNumber,
            shift},
        {frequency});
}

int CCadrel::RcvDataOS(UINT* direction)
{
    return Fetch("OS", 0, {direction});
}

int CCadrel::RcvDataPA(UINT* on, UINT* second)
{
    return Fetch("PA", 0, {on, second});
}

int CCadrel::RcvDataPB(UINT* channel)
{
    return Fetch("PB", 0, {channel});
}

int CCadrel::RcvDataPC(UINT* power)
{
    return Fetch("PC", 0, {power});
}

int CCadrel::RcvDataPK(BYTE* frequency, BYTE* text1, BYTE* text2, BYTE* text3)
{
    // With no numbers there is nothing to zero, so after a result of 0 all four buffers hold what
    // the caller had in them.
    return Fetch("PK", 0, {}, {frequency, text1, text2, text3});
}

int CCadrel::RcvDataPL(UINT* input, UINT* output)
{
    return Fetch("PL", 0, {input, output});
}

int CCadrel::RcvDataPM(UINT* channel)
{
    return Fetch("PM", 0, {channel});
}

int CCadrel::RcvDataPR(UINT* on)
{
    return Fetch("PR", 0, {on});
}

int CCadrel::RcvDataPS(UINT* state)
{
    return Fetch("PS", 0, {state});
}

int CCadrel::RcvDataQC(UINT* code)
{
    return Fetch("QC", 0, {code});
}

int CCadrel::RcvDataQR(UINT* on, UINT* channel)
{
    return Fetch("QR", 0, {on, channel});
}

int CCadrel::RcvDataRA(UINT* first, UINT* second)
{
    return Fetch("RA", 0, {first, second});
}

int CCadrel::RcvDataRD(UINT* value)
{
    return Fetch("RD", 0, {value});
}

int CCadrel::RcvDataRG(UINT* gain)
{
    return Fetch("RG", 0, {gain});
}

int CCadrel::RcvDataRL(UINT* level)
{
    return Fetch("RL", 0, {level});
}

int CCadrel::RcvDataRM(UINT* meterType, UINT* reading)
{
    return Fetch("RM", 0, {meterType, reading});
}

int CCadrel::RcvDataRT(UINT* on)
{
    return Fetch("RT", 0, {on});
}

int CCadrel::RcvDataRU(UINT* value)
{
    return Fetch("RU", 0, {value});
}

int CCadrel::RcvDataRX(UINT* value)
{
    return Fetch("RX", 0, {value});
}

int CCadrel::RcvDataSA(UINT* v1, UINT* v2, UINT* v3, UINT* v4, UINT* v5, UINT* v6, UINT* v7, BYTE* name)
{
    // FollowLineBand reads two of these: while v1 is 1, v4 is the band of the answers that follow.
    return Fetch("SA", 0, {v1, v2, v3, v4, v5, v6, v7}, {name});
}

int CCadrel::RcvDataSB(UINT* on)
{
    return Fetch("SB", 0, {on});
}

int CCadrel::RcvDataSC(UINT* type)
{
    return Fetch("SC", 0, {type});
}

int CCadrel::RcvDataSD(UINT* delay)
{
    return Fetch("SD", 0, {delay});
}

int CCadrel::RcvDataSH(UINT* value)
{
    return Fetch("SH", 0, {value});
}

int CCadrel::RcvDataSL(UINT* value)
{
    return Fetch("SL", 0, {value});
}

// Every index has its own entry and once-flag, so reading one meter does not re-arm the
// notification of another.
int CCadrel::RcvDataSM(UINT index, UINT* reading)
{
    return Fetch("SM", index, {reading});
}

int CCadrel::RcvDataSQ(UINT receiver, UINT* level)
{
    return Fetch("SQ", receiver, {level});
}

int CCadrel::RcvDataSS(UINT* value)
{
    return Fetch("SS", 0, {value});
}

int CCadrel::RcvDataST(UINT* step)
{
    return Fetch("ST", 0, {step});
}

int CCadrel::RcvDataSU(UINT* f1, UINT* f2, UINT* f3, UINT* f4, UINT* f5, UINT* f6, UINT* f7, UINT* f8,
    UINT* f9, UINT* f10, UINT* f11)
{
    return Fetch("SU", 0, {f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11});
}

int CCadrel::RcvDataTC(UINT* first, UINT* second)
{
    // On kModelQm3800 the second number also drives direct mode: ApplyLinkEffects turns it on when
    // the number equals kTncOn and off otherwise.
    return Fetch("TC", 0, {first, second});
}

int CCadrel::RcvDataTI(UINT* bps9600, UINT* sta, UINT* con)
{
    return Fetch("TI", 0, {bps9600, sta, con});
}

int CCadrel::RcvDataTN(UINT* tone)
{
    return Fetch("TN", 0, {tone});
}

int CCadrel::RcvDataTO(UINT* value)
{
    return Fetch("TO", 0, {value});
}

int CCadrel::RcvDataTS(UINT* on)
{
    return Fetch("TS", 0, {on});
}

int CCadrel::RcvDataTX(UINT* value)
{
    return Fetch("TX", 0, {value});
}

int CCadrel::RcvDataTY(UINT* bit0, UINT* bit1, UINT* bit2, UINT* bit3, UINT* bit4, UINT* bit5, UINT* bit6,
    UINT* bit7, UINT* lastDigit)
{
    // bit0 is the lowest bit of the answer's hexadecimal byte: 05 sets bit0 and bit2.
    // MarketTypeLocked relies on the same slots, 0 to 3 for the low bits and 8 for lastDigit.
    return Fetch("TY", 0, {bit0, bit1, bit2, bit3, bit4, bit5, bit6, bit7, lastDigit});
}

int CCadrel::RcvDataUL(UINT* unlock)
{
    return Fetch("UL", 0, {unlock});
}

int CCadrel::RcvDataVD(UINT* delay)
{
    return Fetch("VD", 0, {delay});
}

int CCadrel::RcvDataVG(UINT* gain)
{
    return Fetch("VG", 0, {gain});
}

int CCadrel::RcvDataVX(UINT* on)
{
    return Fetch("VX", 0, {on});
}

int CCadrel::RcvDataXT(UINT* on)
{
    return Fetch("XT", 0, {on});
}
