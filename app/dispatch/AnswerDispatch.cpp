// Every answer notification of the link: fetch the fields with the
// command's getter, hand them to the display routine and forward them to the
// side windows that show the same value, in that order.
#include "app/RadioPanelDlg.h"
#include "app/dispatch/LinkAnswers.h"
#include "controls/StaticMeterEx.h"
#include "external/zarvic/Zarvic.h"
#include "features/keying/Morvel.h"
#include "features/radio_menu/Traskel.h"
#include "features/rx_filter/Benvor.h"
#include "features/terminal/Quindle.h"
#include "features/visual_scan/Yaltic.h"
#include "multiwin/Kavrel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

using ValueGetter = int (CCadrel::*)(UINT*);
using ValueDisplay = void (CRadioPanelDlg::*)(UINT);
using ValueForward = void (*)(int);

// An answer of one value: its display routine (where the panel shows it)
// and the side windows it is forwarded to, in order.
struct ValueAnswer {
    UINT notice;
    ValueGetter getter;
    ValueDisplay display;
    std::array<ValueForward, 2> forwards;
};

const ValueAnswer kValueAnswers[] = {
    {LinkAnswer::AI, &CCadrel::RcvDataAI, &CRadioPanelDlg::DispAI, {}},
    {LinkAnswer::AL, &CCadrel::RcvDataAL, nullptr, {KavrelMsgAL}},
    {LinkAnswer::AN, &CCadrel::RcvDataAN, &CRadioPanelDlg::DispAN, {}},
    {LinkAnswer::BC, &CCadrel::RcvDataBC, &CRadioPanelDlg::DispBC, {}},
    {LinkAnswer::BP, &CCadrel::RcvDataBP, &CRadioPanelDlg::DispBP, {}},
    {LinkAnswer::CA, &CCadrel::RcvDataCA, &CRadioPanelDlg::DispCA, {}},
    {LinkAnswer::CG, &CCadrel::RcvDataCG, nullptr, {KavrelMsgCG}},
    {LinkAnswer::CN, &CCadrel::RcvDataCN, nullptr, {KavrelMsgCN}},
    {LinkAnswer::CT, &CCadrel::RcvDataCT, &CRadioPanelDlg::DispCT, {}},
    {LinkAnswer::DQ, &CCadrel::RcvDataDQ, &CRadioPanelDlg::DispDQ, {}},
    {LinkAnswer::FR, &CCadrel::RcvDataFR, &CRadioPanelDlg::DispFR, {YalticMsgFR}},
    {LinkAnswer::FS, &CCadrel::RcvDataFS, &CRadioPanelDlg::DispFS, {}},
    {LinkAnswer::FT, &CCadrel::RcvDataFT, &CRadioPanelDlg::DispFT, {}},
    {LinkAnswer::FW, &CCadrel::RcvDataFW, &CRadioPanelDlg::DispFW, {BenvorMsgFW}},
    {LinkAnswer::GT, &CCadrel::RcvDataGT, &CRadioPanelDlg::DispGT, {KavrelMsgGT}},
    {LinkAnswer::ID, &CCadrel::RcvDataID, &CRadioPanelDlg::DispID, {KavrelMsgID}},
    {LinkAnswer::KS, &CCadrel::RcvDataKS, nullptr, {KavrelMsgKS}},
    {LinkAnswer::KY, &CCadrel::RcvDataKY, nullptr, {MorvelMsgKY}},
    {LinkAnswer::LM, &CCadrel::RcvDataLM, &CRadioPanelDlg::DispLM, {}},
    {LinkAnswer::LT, &CCadrel::RcvDataLT, &CRadioPanelDlg::DispLT, {}},
    {LinkAnswer::MG, &CCadrel::RcvDataMG, nullptr, {KavrelMsgMG}},
    {LinkAnswer::ML, &CCadrel::RcvDataML, nullptr, {KavrelMsgML}},
    {LinkAnswer::NB, &CCadrel::RcvDataNB, &CRadioPanelDlg::DispNB, {}},
    {LinkAnswer::NL, &CCadrel::RcvDataNL, nullptr, {KavrelMsgNL}},
    {LinkAnswer::NR, &CCadrel::RcvDataNR, &CRadioPanelDlg::DispNR, {KavrelMsgNR}},
    {LinkAnswer::NT, &CCadrel::RcvDataNT, &CRadioPanelDlg::DispNT, {}},
    {LinkAnswer::OF, &CCadrel::RcvDataOF, &CRadioPanelDlg::DispOF, {KavrelMsgOF}},
    {LinkAnswer::OS, &CCadrel::RcvDataOS, &CRadioPanelDlg::DispOS, {}},
    {LinkAnswer::QC, &CCadrel::RcvDataQC, nullptr, {KavrelMsgQC}},
    {LinkAnswer::PB, &CCadrel::RcvDataPB, &CRadioPanelDlg::DispPB, {}},
    {LinkAnswer::PC, &CCadrel::RcvDataPC, nullptr, {KavrelMsgPC}},
    {LinkAnswer::PR, &CCadrel::RcvDataPR, &CRadioPanelDlg::DispPR, {}},
    {LinkAnswer::PS, &CCadrel::RcvDataPS, &CRadioPanelDlg::DispPS, {MorvelMsgPS, KavrelMsgPS}},
    {LinkAnswer::RD, &CCadrel::RcvDataRD, &CRadioPanelDlg::DispRD, {}},
    {LinkAnswer::RU, &CCadrel::RcvDataRU, &CRadioPanelDlg::DispRD, {}},
    {LinkAnswer::RT, &CCadrel::RcvDataRT, &CRadioPanelDlg::DispRT, {}},
    {LinkAnswer::XT, &CCadrel::RcvDataXT, &CRadioPanelDlg::DispXT, {}},
    {LinkAnswer::RG, &CCadrel::RcvDataRG, &CRadioPanelDlg::DispRG, {}},
    {LinkAnswer::RL, &CCadrel::RcvDataRL, nullptr, {KavrelMsgRL}},
    {LinkAnswer::SB, &CCadrel::RcvDataSB, &CRadioPanelDlg::DispSB, {}},
    {LinkAnswer::SC, &CCadrel::RcvDataSC, &CRadioPanelDlg::DispSC, {TraskelMsgSC, YalticMsgSC}},
    {LinkAnswer::SD, &CCadrel::RcvDataSD, nullptr, {KavrelMsgSD}},
    {LinkAnswer::SH, &CCadrel::RcvDataSH, nullptr, {BenvorMsgSH}},
    {LinkAnswer::SL, &CCadrel::RcvDataSL, nullptr, {BenvorMsgSL}},
    {LinkAnswer::ST, &CCadrel::RcvDataST, &CRadioPanelDlg::DispST, {}},
    {LinkAnswer::TN, &CCadrel::RcvDataTN, nullptr, {KavrelMsgTN}},
    {LinkAnswer::TO, &CCadrel::RcvDataTO, &CRadioPanelDlg::DispTO, {}},
    {LinkAnswer::VD, &CCadrel::RcvDataVD, nullptr, {KavrelMsgVD}},
    {LinkAnswer::VG, &CCadrel::RcvDataVG, nullptr, {KavrelMsgVG}},
    {LinkAnswer::VX, &CCadrel::RcvDataVX, &CRadioPanelDlg::DispVX, {}},
    {LinkAnswer::SS, &CCadrel::RcvDataSS, &CRadioPanelDlg::DispSS, {}},
    {LinkAnswer::PM, &CCadrel::RcvDataPM, &CRadioPanelDlg::DispPM, {}},
    {LinkAnswer::AM, &CCadrel::RcvDataAM, &CRadioPanelDlg::DispAM, {}},
    {LinkAnswer::TS, &CCadrel::RcvDataTS, &CRadioPanelDlg::DispTS, {}},
};

// Decimal value of the leading digits of a frequency text.
std::int64_t ParseFrequency(const BYTE* text)
{
    std::int64_t value = 0;
    for (const BYTE* c = text; *c >= '0' && *c <= '9'; ++c)
        value = value * 10 + (*c - '0');
    return value;
}

const char* AsText(const BYTE* bytes)
{
    return reinterpret_cast<const char*>(bytes);
}

} // namespace

void CRadioPanelDlg::RunValueAnswer(UINT notice)
{
    for (const ValueAnswer& answer : kValueAnswers) {
        if (answer.notice != notice)
            continue;
        ResetWatchdog();
        UINT value = 0;
        if (((*m_pCadrel).*answer.getter)(&value) != 1)
            return;
        if (answer.display)
            (this->*answer.display)(value);
        for (ValueForward forward : answer.forwards)
            if (forward)
                forward(static_cast<int>(value));
        return;
    }
}

void CRadioPanelDlg::MapAnswerHandlers()
{
    for (const ValueAnswer& answer : kValueAnswers) {
        MapMessage(WM_LINK_ANSWER + answer.notice, [this, notice = answer.notice](WPARAM, LPARAM) {
            RunValueAnswer(notice);
            return 0;
        });
    }
    const auto map = [this](UINT notice, auto handler) {
        MapMessage(WM_LINK_ANSWER + notice, [this, handler](WPARAM wParam, LPARAM) {
            handler(this, wParam);
            return 0;
        });
    };
    using Self = CRadioPanelDlg;
    map(LinkAnswer::AC, [](Self* s, WPARAM) { s->OnAnswerAC(); });
    map(LinkAnswer::AG, [](Self* s, WPARAM w) { s->OnAnswerAG(w); });
    map(LinkAnswer::BY, [](Self* s, WPARAM) { s->OnAnswerBY(); });
    map(LinkAnswer::CM, [](Self* s, WPARAM) { s->OnAnswerCM(); });
    map(LinkAnswer::DC, [](Self* s, WPARAM) { s->OnAnswerDC(); });
    map(LinkAnswer::EX, [](Self* s, WPARAM) { s->OnAnswerEX(); });
    for (UINT notice : {LinkAnswer::FA, LinkAnswer::FB, LinkAnswer::FC})
        map(notice, [notice](Self* s, WPARAM) { s->OnAnswerFrequency(notice); });
    for (UINT notice : {LinkAnswer::IF, LinkAnswer::OI})
        map(notice, [notice](Self* s, WPARAM) { s->OnAnswerIF(notice); });
    for (UINT notice : {LinkAnswer::PA, LinkAnswer::RA, LinkAnswer::PL})
        map(notice, [notice](Self* s, WPARAM) { s->OnAnswerPair(notice); });
    for (UINT notice : {LinkAnswer::RX, LinkAnswer::TX})
        map(notice, [notice](Self* s, WPARAM) { s->OnAnswerRxTx(notice); });
    for (UINT notice : {LinkAnswer::FD, LinkAnswer::MO, LinkAnswer::AS})
        map(notice, [notice](Self* s, WPARAM) { s->OnAnswerGetterOnly(notice); });
    map(LinkAnswer::IS, [](Self* s, WPARAM) { s->OnAnswerIS(); });
    map(LinkAnswer::LK, [](Self* s, WPARAM) { s->OnAnswerLK(); });
    map(LinkAnswer::MC, [](Self* s, WPARAM) { s->OnAnswerMC(); });
    map(LinkAnswer::MD, [](Self* s, WPARAM) { s->OnAnswerMD(); });
    map(LinkAnswer::MR, [](Self* s, WPARAM w) { s->OnAnswerMR(w); });
    map(LinkAnswer::RM, [](Self* s, WPARAM) { s->OnAnswerRM(); });
    map(LinkAnswer::SA, [](Self* s, WPARAM) { s->OnAnswerSA(); });
    map(LinkAnswer::SM, [](Self* s, WPARAM w) { s->OnAnswerSM(w); });
    map(LinkAnswer::SQ, [](Self* s, WPARAM w) { s->OnAnswerSQ(w); });
    map(LinkAnswer::TC, [](Self* s, WPARAM) { s->OnAnswerTC(); });
    map(LinkAnswer::AR, [](Self* s, WPARAM w) { s->OnAnswerAR(w); });
    map(LinkAnswer::MF, [](Self* s, WPARAM) { s->OnAnswerMF(); });
    map(LinkAnswer::MU, [](Self* s, WPARAM) { s->OnAnswerMU(); });
    map(LinkAnswer::QR, [](Self* s, WPARAM) { s->OnAnswerQR(); });
    map(LinkAnswer::SU, [](Self* s, WPARAM) { s->OnAnswerSU(); });
    map(LinkAnswer::UL, [](Self* s, WPARAM) { s->OnAnswerUL(); });
    map(LinkAnswer::TI, [](Self* s, WPARAM) { s->OnAnswerTI(); });
    map(LinkAnswer::PK, [](Self* s, WPARAM) { s->OnAnswerPK(); });
    map(LinkAnswer::TY, [](Self* s, WPARAM) { s->OnAnswerTY(); });
    MapMessage(WM_LINK_RAWDATA, [this](WPARAM, LPARAM) {
        OnLinkRawData();
        return 0;
    });
}

void CRadioPanelDlg::OnAnswerAC()
{
    ResetWatchdog();
    UINT receiveTuner = 0, transmitTuner = 0, tuning = 0;
    if (m_pCadrel->RcvDataAC(&receiveTuner, &transmitTuner, &tuning) == 1)
        DispAC(receiveTuner, transmitTuner, tuning);
}

void CRadioPanelDlg::OnAnswerAG(WPARAM receiver)
{
    ResetWatchdog();
    UINT level = 0;
    if (m_pCadrel->RcvDataAG(static_cast<UINT>(receiver), &level) == 1)
        DispAG(static_cast<UINT>(receiver), level);
}

void CRadioPanelDlg::OnAnswerSQ(WPARAM receiver)
{
    ResetWatchdog();
    UINT level = 0;
    if (m_pCadrel->RcvDataSQ(static_cast<UINT>(receiver), &level) == 1)
        DispSQ(static_cast<UINT>(receiver), level);
}

void CRadioPanelDlg::OnAnswerAR(WPARAM receiver)
{
    ResetWatchdog();
    UINT first = 0, second = 0;
    if (m_pCadrel->RcvDataAR(static_cast<UINT>(receiver), &first, &second) == 1)
        DispAR(static_cast<UINT>(receiver), first, second);
}

void CRadioPanelDlg::OnAnswerBY()
{
    ResetWatchdog();
    UINT main = 0, sub = 0;
    if (m_pCadrel->RcvDataBY(&main, &sub) == 1)
        DispBY(main, sub);
}

void CRadioPanelDlg::OnAnswerCM()
{
    ResetWatchdog();
    UINT value = 0;
    if (m_pCadrel->RcvDataCM(&value) != 1)
        return;
    DispCM(value);
    TraskelMsgCM(static_cast<int>(value));
    ZarvicView(nullptr, static_cast<int>(value));
}

void CRadioPanelDlg::OnAnswerDC()
{
    ResetWatchdog();
    UINT ptt = 0, control = 0;
    if (m_pCadrel->RcvDataDC(&ptt, &control) != 1)
        return;
    DispDC(ptt, control);
    for (auto forward : {BenvorMsgDC, KavrelMsgDC, YalticMsgDC})
        forward(static_cast<int>(ptt), static_cast<int>(control));
}

void CRadioPanelDlg::OnAnswerEX()
{
    ResetWatchdog();
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE value[20] = {};
    if (m_pCadrel->RcvDataEX(&menu, &sub, &p3, &p4, value) != 1)
        return;
    DispEX(menu, sub, p3, p4, AsText(value));
    TraskelMsgEX(menu, sub, p3, p4, AsText(value));
    if (menu == 23)
        KavrelMsgEX(static_cast<int>(menu), static_cast<int>(sub), static_cast<int>(p3), static_cast<int>(p4),
            AsText(value));
    YalticMsgEX(static_cast<int>(menu), static_cast<int>(sub), static_cast<int>(p3), static_cast<int>(p4),
        AsText(value));
}

void CRadioPanelDlg::OnAnswerFrequency(UINT notice)
{
    ResetWatchdog();
    BYTE text[20] = {};
    const int stored = notice == LinkAnswer::FA ? m_pCadrel->RcvDataFA(text)
        : notice == LinkAnswer::FB              ? m_pCadrel->RcvDataFB(text)
                                                : m_pCadrel->RcvDataFC(text);
    if (stored != 1)
        return;
    const std::int64_t hertz = ParseFrequency(text);
    if (notice == LinkAnswer::FA)
        DispFA(hertz);
    else if (notice == LinkAnswer::FB)
        DispFB(hertz);
    else
        DispFC(hertz);
}

void CRadioPanelDlg::OnAnswerIF(UINT notice)
{
    ResetWatchdog();
    BYTE text[15] = {};
    UINT f[14] = {};
    const auto getter = notice == LinkAnswer::IF ? &CCadrel::RcvDataIF : &CCadrel::RcvDataOI;
    if (((*m_pCadrel).*getter)(text, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
            &f[10], &f[11], &f[12], &f[13])
        != 1)
        return;
    if (notice == LinkAnswer::IF)
        DispIF(ParseFrequency(text), f);
    else
        DispOI(ParseFrequency(text), f);
}

void CRadioPanelDlg::OnAnswerIS()
{
    ResetWatchdog();
    BYTE sign[10] = {};
    UINT shift = 0;
    if (m_pCadrel->RcvDataIS(sign, &shift) == 1)
        BenvorMsgIS(AsText(sign), static_cast<int>(shift));
}

void CRadioPanelDlg::OnAnswerLK()
{
    ResetWatchdog();
    UINT kind = 0, second = 0;
    if (m_pCadrel->RcvDataLK(&kind, &second) == 1)
        DispLK(kind, second);
}

void CRadioPanelDlg::OnAnswerMC()
{
    ResetWatchdog();
    UINT bank = 0, channel = 0;
    if (m_pCadrel->RcvDataMC(&bank, &channel) == 1)
        DispMC(bank, channel);
}

void CRadioPanelDlg::OnAnswerMD()
{
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    ResetWatchdog();
    UINT mode = 0;
    if (m_pCadrel->RcvDataMD(&mode) != 1)
        return;
    DispMD(mode);
    RadioAgcMsgMD(static_cast<int>(mode));
    if (control == ptt)
        KavrelMsgMD(static_cast<int>(mode));
    if (!(m_bSatellite && control == ptt))
        BenvorMsgMD(static_cast<int>(mode));
}

void CRadioPanelDlg::OnAnswerMR(WPARAM part)
{
    ResetWatchdog();
    if (part > 1)
        return;
    UINT bank = 0, channel = 0, mode = 0, lockout = 0, toneType = 0, toneNo = 0, ctcss = 0, dcs = 0,
         reverse = 0, shift = 0, offset = 0, step = 0, group = 0;
    BYTE frequency[20] = {};
    BYTE name[20] = {};
    if (m_pCadrel->RcvDataMR(static_cast<UINT>(part), &bank, &channel, frequency, &mode, &lockout, &toneType,
            &toneNo, &ctcss, &dcs, &reverse, &shift, &offset, &step, &group, name)
        != 1)
        return;
    DispMR(static_cast<UINT>(part), bank, channel, ParseFrequency(frequency), mode, lockout, toneType, toneNo,
        ctcss, dcs, reverse, shift, offset, step, group, AsText(name));
}

void CRadioPanelDlg::OnAnswerPair(UINT notice)
{
    ResetWatchdog();
    UINT first = 0, second = 0;
    const auto getter = notice == LinkAnswer::PA ? &CCadrel::RcvDataPA
        : notice == LinkAnswer::RA               ? &CCadrel::RcvDataRA
                                                 : &CCadrel::RcvDataPL;
    if (((*m_pCadrel).*getter)(&first, &second) != 1)
        return;
    if (notice == LinkAnswer::PA)
        DispPA(first, second);
    else if (notice == LinkAnswer::RA)
        DispRA(first, second);
    else
        KavrelMsgPL(static_cast<int>(first), static_cast<int>(second));
}

void CRadioPanelDlg::OnAnswerRM()
{
    ResetWatchdog();
    UINT meterType = 0, reading = 0;
    if (m_pCadrel->RcvDataRM(&meterType, &reading) == 1)
        DispRM(meterType, std::min(reading, 30u));
}

void CRadioPanelDlg::ResetReceiverMeter(UINT receiver)
{
    if (receiver > 1)
        return;
    for (int id : receiver == 0 ? std::array{1000, 1044} : std::array{1001, 1045})
        Control<CStaticMeterEx>(id)->ResetMeter();
}

void CRadioPanelDlg::OnAnswerRxTx(UINT notice)
{
    ResetWatchdog();
    UINT receiver = 0;
    const bool transmit = notice == LinkAnswer::TX;
    if ((transmit ? m_pCadrel->RcvDataTX(&receiver) : m_pCadrel->RcvDataRX(&receiver)) != 1)
        return;
    ResetReceiverMeter(receiver);
    if (transmit)
        DispTX(receiver);
    else
        DispRX(receiver);
    if (transmit) {
        TraskelMsgTX(static_cast<int>(receiver));
        YalticMsgTX(static_cast<int>(receiver));
    } else {
        TraskelMsgRX(static_cast<int>(receiver));
        YalticMsgRX(static_cast<int>(receiver));
    }
}

void CRadioPanelDlg::OnAnswerSA()
{
    ResetWatchdog();
    UINT f[7] = {};
    BYTE name[10] = {};
    if (m_pCadrel->RcvDataSA(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], name) == 1)
        KavrelSetSmn(AsText(name));
}

void CRadioPanelDlg::OnAnswerSM(WPARAM index)
{
    ResetWatchdog();
    UINT reading = 0;
    if (index > 3 || m_pCadrel->RcvDataSM(static_cast<UINT>(index), &reading) != 1 || !m_bPowerOn)
        return;
    // The sub receiver's readings run to 15: they are put on the main scale.
    const bool halfScale = index == 1 || index == 3;
    DispSM(static_cast<UINT>(index), halfScale ? std::min(reading, 15u) * 2 : std::min(reading, 30u));
}

void CRadioPanelDlg::OnAnswerTC()
{
    ResetWatchdog();
    UINT first = 0, second = 0;
    if (m_pCadrel->RcvDataTC(&first, &second) == 1)
        TraskelMsgTC(static_cast<int>(second));
}

void CRadioPanelDlg::OnAnswerMF()
{
    ResetWatchdog();
    UINT bank = 0;
    if (m_pCadrel->RcvDataMF(&bank) != 1)
        return;
    TraskelMsgMF(static_cast<int>(bank));
    ReadRadioMenu();
    if (bank != m_nMenuBank)
        m_nMenuBank = bank;
}

void CRadioPanelDlg::OnAnswerMU()
{
    ResetWatchdog();
    UINT g[10] = {};
    if (m_pCadrel->RcvDataMU(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9]) == 1)
        KavrelMsgMU(static_cast<int>(g[0]), static_cast<int>(g[1]), static_cast<int>(g[2]),
            static_cast<int>(g[3]), static_cast<int>(g[4]), static_cast<int>(g[5]), static_cast<int>(g[6]),
            static_cast<int>(g[7]), static_cast<int>(g[8]), static_cast<int>(g[9]));
}

void CRadioPanelDlg::OnAnswerQR()
{
    ResetWatchdog();
    UINT on = 0, channel = 0;
    if (m_pCadrel->RcvDataQR(&on, &channel) == 1)
        DispQR(on, channel);
}

void CRadioPanelDlg::OnAnswerSU()
{
    ResetWatchdog();
    UINT f[11] = {};
    if (m_pCadrel->RcvDataSU(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10])
        == 1)
        KavrelMsgSU(static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
            static_cast<int>(f[3]), static_cast<int>(f[4]), static_cast<int>(f[5]), static_cast<int>(f[6]),
            static_cast<int>(f[7]), static_cast<int>(f[8]), static_cast<int>(f[9]), static_cast<int>(f[10]));
}

void CRadioPanelDlg::OnAnswerUL()
{
    ResetWatchdog();
    UINT unlock = 0;
    if (m_pCadrel->RcvDataUL(&unlock) != 0)
        DispUL(unlock);
}

void CRadioPanelDlg::OnAnswerTI()
{
    ResetWatchdog();
    UINT rate = 0, sta = 0, con = 0;
    if (m_pCadrel->RcvDataTI(&rate, &sta, &con) == 1)
        DispTI(rate, sta, con);
}

void CRadioPanelDlg::OnAnswerPK()
{
    ResetWatchdog();
    BYTE frequency[15] = {};
    BYTE second[20] = {};
    BYTE third[40] = {};
    BYTE fourth[20] = {};
    if (m_pCadrel->RcvDataPK(frequency, second, third, fourth) == 1)
        ZarvicMsgPK(ParseFrequency(frequency), reinterpret_cast<char*>(second),
            reinterpret_cast<char*>(third), reinterpret_cast<char*>(fourth));
}

void CRadioPanelDlg::OnAnswerTY()
{
    ResetWatchdog();
    UINT bits[8] = {};
    UINT lastDigit = 0;
    if (m_pCadrel->RcvDataTY(
            &bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5], &bits[6], &bits[7], &lastDigit)
        == 1)
        m_bMenu61 = bits[7] == 0;
}

void CRadioPanelDlg::OnAnswerGetterOnly(UINT notice)
{
    ResetWatchdog();
    BYTE text[20] = {};
    UINT a = 0, b = 0, c = 0;
    if (notice == LinkAnswer::FD)
        m_pCadrel->RcvDataFD(text);
    else if (notice == LinkAnswer::MO)
        m_pCadrel->RcvDataMO(&a);
    else
        m_pCadrel->RcvDataAS(&a, &b, text, &c);
}

void CRadioPanelDlg::OnLinkRawData()
{
    ResetWatchdog();
    BYTE text[1024] = {};
    if (m_pCadrel->RcvDataDirect(text) == 1)
        QuindleRXData(AsText(text));
}
