/*
 * Gives the rest of the program plain functions for the side windows, so callers need no window
 * classes. The View and Destroy functions manage one slot per window. The others look the window
 * up in its slot on each call and pass the radio's answer or the program's value on; with no
 * window there, the value is dropped. The band code is the exception: it is kept here and handed
 * to the next MULTI window. Mode and band answers concern several windows, and the functions below
 * differ in which of them they reach.
 */
#include "multiwin/Kavrel.h"

#include "multiwin/AgcTimeDlg.h"
#include "multiwin/MemoryDlg.h"
#include "multiwin/MemoryGroupDlg.h"
#include "multiwin/MemoryName.h"
#include "multiwin/MultiDlg.h"
#include "multiwin/MultiIds.h"
#include "multiwin/SatMemNameDlg.h"
#include "multiwin/ScanGroupDlg.h"
#include "multiwin/SetupDlg.h"
#include "platform/SideWindow.h"

#include <cstring>

namespace {

using platform::SideWindowSlot;

// One slot per window, empty while that window does not exist. The slots
// are destroyed by the program (its side windows close with the main
// window), never when the library is unloaded. While a window does not
// exist, its functions act as for a closed window.
SideWindowSlot<CAgcTimeDlg> g_agcTime;
SideWindowSlot<CMemoryGroupDlg> g_memoryGroup;
SideWindowSlot<CMemoryDlg> g_memory;
SideWindowSlot<CMultiDlg> g_multi;
SideWindowSlot<CSetupDlg> g_setup;
SideWindowSlot<CScanGroupDlg> g_scanGroup;
SideWindowSlot<CSatMemNameDlg> g_satMemName;

// The band code of the frequency last on show; a new MULTI window starts
// from it.
int g_nBandCode = 0;

// Hands a forwarded answer's value to the MULTI window's list.
void ShowMulti(int listId, int value)
{
    // Looked up on each call and not held, since the window may have been destroyed since the last
    // answer.
    if (CMultiDlg* window = g_multi.Get())
        window->ShowValue(listId, value);
}

// Sets each target through its pointer, with int and 64-bit targets mixed in one call. No pointer
// is tested, so none may be null.
template <class... T> void ZeroAll(T*... outputs)
{
    ((*outputs = 0), ...);
}

} // namespace

// Window lifetime.

void KavrelView(QWidget* parent, int mode)
{
    if (!g_multi.View(parent))
        return;
    // The mode has to come from the caller because it is not remembered here, unlike the band
    // code, which is 0 until the first KavrelFreqChg. Both go through the same functions that
    // later answers use.
    KavrelMsgMD(mode);
    KavrelFreqChg(g_nBandCode);
}

void KavrelDestroy()
{
    // g_nBandCode is not reset, so the band outlives the window.
    g_multi.Destroy();
}

void RadioMchView(QWidget* parent)
{
    g_memory.View(parent);
}

void RadioMchDestroy()
{
    g_memory.Destroy();
}

void RadioMgrView(QWidget* parent)
{
    g_memoryGroup.View(parent);
}

void RadioMgrDestroy()
{
    g_memoryGroup.Destroy();
}

void RadioSgrView(QWidget* parent)
{
    g_scanGroup.View(parent);
}

void RadioSgrDestroy()
{
    g_scanGroup.Destroy();
}

void RadioSmnView(QWidget* parent)
{
    g_satMemName.View(parent);
}

void RadioSmnDestroy()
{
    g_satMemName.Destroy();
}

void RadioAgcView(QWidget* parent)
{
    g_agcTime.View(parent);
}

void RadioAgcDestroy()
{
    g_agcTime.Destroy();
}

// Shown again, the setup window returns to the stored settings.
void FennicView(QWidget* parent)
{
    // An existing window is reloaded and the parent passed in is ignored; the parent matters only
    // when the window is first made.
    if (CSetupDlg* window = g_setup.Get())
        window->ShowAndReload();
    else
        g_setup.View(parent);
}

void FennicDestroy()
{
    g_setup.Destroy();
}

// Answers for the MULTI window.

void KavrelMsgAL(int level)
{
    ShowMulti(IDC_MLT_AL, level);
}

void KavrelMsgCG(int level)
{
    ShowMulti(IDC_MLT_CG, level);
}

void KavrelMsgCN(int ctcssNo)
{
    ShowMulti(IDC_MLT_CN, ctcssNo);
}

// The menu numbers are not looked at: whatever value arrives is taken as the fine power step, so
// the caller must forward only the EX answer that carries it.
void KavrelMsgEX(int /*menu*/, int /*p2*/, int /*p3*/, int /*p4*/, const char* value)
{
    if (CMultiDlg* window = g_multi.Get())
        window->SetFinePowerStep(value);
}

void KavrelMsgID(int identity)
{
    if (CMultiDlg* window = g_multi.Get())
        window->SetIdentity(identity);
}

void KavrelMsgKS(int wordsPerMinute)
{
    ShowMulti(IDC_MLT_KS, wordsPerMinute);
}

// Reaches only the MULTI window. The AGC window learns the mode through RadioAcgMsgMD, so a mode
// change has to be passed to both functions.
void KavrelMsgMD(int mode)
{
    if (CMultiDlg* window = g_multi.Get())
        window->SetMode(mode);
}

void KavrelMsgMG(int gain)
{
    ShowMulti(IDC_MLT_MG, gain);
}

void KavrelMsgML(int level)
{
    ShowMulti(IDC_MLT_ML, level);
}

void KavrelMsgNL(int level)
{
    ShowMulti(IDC_MLT_NL, level);
}

void KavrelMsgNR(int noiseReduction)
{
    if (CMultiDlg* window = g_multi.Get())
        window->SetNoiseReduction(noiseReduction);
}

void KavrelMsgOF(int offsetHz)
{
    ShowMulti(IDC_MLT_OF, offsetHz);
}

void KavrelMsgPC(int watts)
{
    ShowMulti(IDC_MLT_PC, watts);
}

void KavrelMsgPL(int inputLevel, int outputLevel)
{
    if (CMultiDlg* window = g_multi.Get())
        window->ShowProcessorLevels(inputLevel, outputLevel);
}

void KavrelMsgQC(int dcsCode)
{
    ShowMulti(IDC_MLT_QC, dcsCode);
}

void KavrelMsgRL(int level)
{
    ShowMulti(IDC_MLT_RL, level);
}

void KavrelMsgSD(int delayMs)
{
    ShowMulti(IDC_MLT_SD, delayMs);
}

void KavrelMsgTN(int toneNo)
{
    ShowMulti(IDC_MLT_TN, toneNo);
}

void KavrelMsgVD(int delayMs)
{
    ShowMulti(IDC_MLT_VD, delayMs);
}

void KavrelMsgVG(int gain)
{
    ShowMulti(IDC_MLT_VG, gain);
}

// The code is remembered even while the window is open, so that a MULTI
// window made again later starts from the latest band.
void KavrelFreqChg(int bandCode)
{
    g_nBandCode = bandCode;
    if (CMultiDlg* window = g_multi.Get())
        window->SetBandCode(bandCode);
}

// Answers and values for the other windows.

// The PTT band is not used.
void KavrelMsgDC(int /*pttBand*/, int controlBand)
{
    // Both group windows follow the control band, and a repeat of the band already on show does
    // nothing in them.
    if (CMemoryGroupDlg* window = g_memoryGroup.Get())
        window->SetBand(controlBand);
    if (CScanGroupDlg* window = g_scanGroup.Get())
        window->SetBand(controlBand);
}

void KavrelBandWritten()
{
    // To be called when the program itself has written a band. Both windows then treat their pairs
    // as out of date without waiting for the DC answer.
    if (CMemoryGroupDlg* window = g_memoryGroup.Get())
        window->BandWritten();
    if (CScanGroupDlg* window = g_scanGroup.Get())
        window->BandWritten();
}

void KavrelMsgMU(int g0, int g1, int g2, int g3, int g4, int g5, int g6, int g7, int g8, int g9)
{
    // The arguments become an array indexed by group, so g0 must be group 0 and g9 group 9.
    if (CMemoryGroupDlg* window = g_memoryGroup.Get())
        window->SetPairs({g0, g1, g2, g3, g4, g5, g6, g7, g8, g9});
}

void KavrelMsgSU(int scanType, int g0, int g1, int g2, int g3, int g4, int g5, int g6, int g7, int g8, int g9)
{
    // The scan type travels with its groups, because a set of ten values belongs to one scan type.
    if (CScanGroupDlg* window = g_scanGroup.Get())
        window->SetScanGroups(scanType, {g0, g1, g2, g3, g4, g5, g6, g7, g8, g9});
}

void KavrelMsgGT(int timeConstant)
{
    if (CAgcTimeDlg* window = g_agcTime.Get())
        window->SetTimeConstant(timeConstant);
}

void RadioAgcMsgMD(int mode)
{
    if (CAgcTimeDlg* window = g_agcTime.Get())
        window->SetMode(mode);
}

void KavrelSetSmn(const char* name)
{
    if (CSatMemNameDlg* window = g_satMemName.Get())
        window->SetName(name);
}

void KavrelGetSmn(char* buffer)
{
    // With no window the buffer is left untouched, so the caller has to fill it with a default
    // beforehand. KavrelGetMemVal differs in clearing its outputs first.
    if (CSatMemNameDlg* window = g_satMemName.Get())
        window->GetName(buffer);
}

void KavrelMsgPS(int powerState)
{
    if (CSetupDlg* window = g_setup.Get())
        window->SetPowerState(powerState);
}

void KavrelSetMemVal(std::int64_t rxFreqHz, int rxMode, int rxStep, std::int64_t txFreqHz, int txMode,
    int txStep, int offset, int shift, int reverse, int toneNo, int ctcssNo, int dcsCode, int toneType,
    int group, const char* name, int lockout)
{
    if (CMemoryDlg* window = g_memory.Get())
        window->SetChannel(
            {rxFreqHz, rxMode, rxStep, txFreqHz, txMode, txStep, offset, shift, reverse, toneNo, ctcssNo,
                dcsCode, toneType, group, memory_name::FromText(name, CMemoryDlg::kNameChars), lockout});
}

void KavrelAwaitMemTransmit()
{
    if (CMemoryDlg* window = g_memory.Get())
        window->AwaitTransmit();
}

void KavrelSetMemTransmit(std::int64_t txFreqHz, int txMode, int txStep)
{
    if (CMemoryDlg* window = g_memory.Get())
        window->SetTransmit(txFreqHz, txMode, txStep);
}

void KavrelOfferMemModes(std::span<const RadioMode> modes)
{
    if (CMemoryDlg* window = g_memory.Get())
        window->OfferModes(modes);
}

void KavrelGetMemVal(std::int64_t* rxFreqHz, int* rxMode, int* rxStep, std::int64_t* txFreqHz, int* txMode,
    int* txStep, int* offset, int* shift, int* reverse, int* toneNo, int* ctcssNo, int* dcsCode,
    int* toneType, int* group, char* name, int* lockout)
{
    // Cleared before the window is looked up, so a caller gets zeros and an empty name when there
    // is no window, not leftovers from an earlier channel.
    ZeroAll(rxFreqHz, rxMode, rxStep, txFreqHz, txMode, txStep, offset, shift, reverse, toneNo, ctcssNo,
        dcsCode, toneType, group, lockout);
    // The name buffer must hold at least 4 bytes, as these are written even without a window.
    std::memset(name, 0, 4);
    CMemoryDlg* window = g_memory.Get();
    if (!window)
        return;
    // Read once into a local copy, so all outputs describe the same state of the window.
    const MemoryChannelFields channel = window->GetChannel();
    *rxFreqHz = channel.rxFreqHz;
    *rxMode = channel.rxMode;
    *rxStep = channel.rxStep;
    *txFreqHz = channel.txFreqHz;
    *txMode = channel.txMode;
    *txStep = channel.txStep;
    *offset = channel.offset;
    *shift = channel.shift;
    *reverse = channel.reverse;
    *toneNo = channel.toneNo;
    *ctcssNo = channel.ctcssNo;
    *dcsCode = channel.dcsCode;
    *toneType = channel.toneType;
    *group = channel.group;
    memory_name::CopyOut(channel.name, name, CMemoryDlg::kNameChars);
    *lockout = channel.lockout;
}
