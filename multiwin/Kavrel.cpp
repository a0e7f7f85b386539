#include "multiwin/Kavrel.h"

#include <cstring>

class CAgcTimeDlg;
class CMemoryGroupDlg;
class CMemoryDlg;
class CMultiDlg;
class CSetupDlg;
class CScanGroupDlg;
class CSatMemNameDlg;

namespace {

// One pointer per window, empty while that window does not exist. The windows
// are not built yet, so the View functions create nothing and every function
// below behaves as for a closed window.
CAgcTimeDlg* g_pAgcTimeDlg = nullptr;
CMemoryGroupDlg* g_pMemoryGroupDlg = nullptr;
CMemoryDlg* g_pMemoryDlg = nullptr;
CMultiDlg* g_pMultiDlg = nullptr;
CSetupDlg* g_pSetupDlg = nullptr;
CScanGroupDlg* g_pScanGroupDlg = nullptr;
CSatMemNameDlg* g_pSatMemNameDlg = nullptr;

// The band code last handed over while the MULTI window was closed; a new
// MULTI window starts from it.
int g_nBandCode = 0;

template <class... T> void ZeroAll(T*... outputs)
{
    ((*outputs = 0), ...);
}

} // namespace

// Window lifetime. Nothing can be created yet; Destroy has nothing to do
// while its window does not exist.

void KavrelView(QWidget* /*parent*/, int /*mode*/)
{
}

void KavrelDestroy()
{
    if (g_pMultiDlg == nullptr)
        return;
}

void RadioMchView(QWidget* /*parent*/)
{
}

void RadioMchDestroy()
{
    if (g_pMemoryDlg == nullptr)
        return;
}

void RadioMgrView(QWidget* /*parent*/)
{
}

void RadioMgrDestroy()
{
    if (g_pMemoryGroupDlg == nullptr)
        return;
}

void RadioSgrView(QWidget* /*parent*/)
{
}

void RadioSgrDestroy()
{
    if (g_pScanGroupDlg == nullptr)
        return;
}

void RadioSmnView(QWidget* /*parent*/)
{
}

void RadioSmnDestroy()
{
    if (g_pSatMemNameDlg == nullptr)
        return;
}

void RadioAgcView(QWidget* /*parent*/)
{
}

void RadioAgcDestroy()
{
    if (g_pAgcTimeDlg == nullptr)
        return;
}

void FennicView(QWidget* /*parent*/)
{
}

void FennicDestroy()
{
    if (g_pSetupDlg == nullptr)
        return;
}

// Answers for the MULTI window.

void KavrelMsgAL(int /*level*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgCG(int /*level*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgCN(int /*ctcssNo*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgEX(int /*menu*/, int /*p2*/, int /*p3*/, int /*p4*/, const char* /*value*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgID(int /*identity*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgKS(int /*wordsPerMinute*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgMD(int /*mode*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgMG(int /*gain*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgML(int /*level*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgNL(int /*level*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgNR(int /*noiseReduction*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgOF(int /*offsetHz*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgPC(int /*watts*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgPL(int /*inputLevel*/, int /*outputLevel*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgQC(int /*dcsCode*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgRL(int /*level*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgSD(int /*delayMs*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgTN(int /*toneNo*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgVD(int /*delayMs*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelMsgVG(int /*gain*/)
{
    if (g_pMultiDlg == nullptr)
        return;
}

void KavrelFreqChg(int bandCode)
{
    if (g_pMultiDlg == nullptr)
        g_nBandCode = bandCode;
}

// Answers and values for the other windows.

void KavrelMsgDC(int /*pttBand*/, int /*controlBand*/)
{
    if (g_pMemoryGroupDlg == nullptr && g_pScanGroupDlg == nullptr)
        return;
}

void KavrelMsgMU(int /*g0*/, int /*g1*/, int /*g2*/, int /*g3*/, int /*g4*/, int /*g5*/, int /*g6*/,
    int /*g7*/, int /*g8*/, int /*g9*/)
{
    if (g_pMemoryGroupDlg == nullptr)
        return;
}

void KavrelMsgSU(int /*scanType*/, int /*g0*/, int /*g1*/, int /*g2*/, int /*g3*/, int /*g4*/, int /*g5*/,
    int /*g6*/, int /*g7*/, int /*g8*/, int /*g9*/)
{
    if (g_pScanGroupDlg == nullptr)
        return;
}

void KavrelMsgGT(int /*timeConstant*/)
{
    if (g_pAgcTimeDlg == nullptr)
        return;
}

void RadioAgcMsgMD(int /*mode*/)
{
    if (g_pAgcTimeDlg == nullptr)
        return;
}

void KavrelSetSmn(const char* /*name*/)
{
    if (g_pSatMemNameDlg == nullptr)
        return;
}

void KavrelGetSmn(char* /*buffer*/)
{
    if (g_pSatMemNameDlg == nullptr)
        return;
}

void KavrelMsgPS(int /*powerState*/)
{
    if (g_pSetupDlg == nullptr)
        return;
}

void KavrelSetMemVal(std::int64_t /*rxFreqHz*/, int /*rxMode*/, int /*rxStep*/, std::int64_t /*txFreqHz*/,
    int /*txMode*/, int /*txStep*/, int /*offset*/, int /*shift*/, int /*reverse*/, int /*toneNo*/,
    int /*ctcssNo*/, int /*dcsCode*/, int /*toneType*/, int /*group*/, const char* /*name*/, int /*lockout*/)
{
    if (g_pMemoryDlg == nullptr)
        return;
}

void KavrelGetMemVal(std::int64_t* rxFreqHz, int* rxMode, int* rxStep, std::int64_t* txFreqHz, int* txMode,
    int* txStep, int* offset, int* shift, int* reverse, int* toneNo, int* ctcssNo, int* dcsCode,
    int* toneType, int* group, char* name, int* lockout)
{
    ZeroAll(rxFreqHz, rxMode, rxStep, txFreqHz, txMode, txStep, offset, shift, reverse, toneNo, ctcssNo,
        dcsCode, toneType, group, lockout);
    std::memset(name, 0, 4);
    if (g_pMemoryDlg == nullptr)
        return;
}
