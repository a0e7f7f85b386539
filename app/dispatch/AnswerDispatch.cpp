// Every answer notification of the link: fetch the fields with the
// command's getter, hand them to the display routine and then to the side
// windows that show the same values (dispatch/SideWindowFeeds.cpp), in that
// order. Answers that need no more than that are rows of one table; the
// handlers written out below do more (compute, choose, keep state).
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/dispatch/FieldFeed.h"
#include "app/dispatch/SideWindowFeeds.h"
#include "controls/StaticMeterEx.h"
#include "link/CommandTable.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Fetches an answer's fields with its getter, hands them to its display
// routine (none when Display is nullptr) and then to its side-window feed
// (none when feed is nullptr). An indexed getter's index comes first to the
// display too; the side windows get the fields only.
template <auto Getter, auto Display>
void Relay(CRadioPanelDlg& panel, CCadrel& link, WPARAM wParam, LPARAM, AnswerFeed feed)
{
    using Shape = GetterShape<decltype(Getter)>;
    const auto index = static_cast<UINT>(wParam);
    std::array<UINT, Shape::fields> fields{};
    const int stored = std::apply(
        [&](auto&... field) {
            if constexpr (Shape::indexed)
                return (link.*Getter)(index, &field...);
            else
                return (link.*Getter)(&field...);
        },
        fields);
    if (stored != 1)
        return;
    if constexpr (!std::is_null_pointer_v<decltype(Display)>)
        std::apply(
            [&](auto... field) {
                if constexpr (Shape::indexed)
                    (panel.*Display)(index, field...);
                else
                    (panel.*Display)(field...);
            },
            fields);
    if (feed != nullptr)
        feed(fields);
}

// A band-bound answer (BandNotice): the getter only tells whether the link
// serves the answer on this model; the fields shown and handed on are those
// the notice carries, the ones of the answer it was posted for. With
// WithBand the display routine also takes the band the answer belongs to.
template <auto Getter, auto Display, bool WithBand>
void RelayBand(CRadioPanelDlg& panel, CCadrel& link, WPARAM wParam, LPARAM lParam, AnswerFeed feed)
{
    using Shape = GetterShape<decltype(Getter)>;
    static_assert(!Shape::indexed && Shape::fields <= 2, "a band notice carries two fields");
    std::array<UINT, Shape::fields> fields{};
    if (std::apply([&](auto&... field) { return (link.*Getter)(&field...); }, fields) != 1)
        return;
    const BandNotice notice = BandNotice::Of(wParam, lParam);
    const UINT carried[2] = {notice.first, notice.second};
    std::copy_n(std::begin(carried), Shape::fields, fields.begin());
    std::apply(
        [&](auto... field) {
            if constexpr (WithBand)
                (panel.*Display)(field..., notice.band);
            else
                (panel.*Display)(field...);
        },
        fields);
    if (feed != nullptr)
        feed(fields);
}

// Fetches a status answer (IF or OI) and hands it to its display routine.
template <StatusGetter Getter, void (CRadioPanelDlg::*Display)(const BandStatus&)>
void RelayStatus(CRadioPanelDlg& panel, CCadrel& link, WPARAM, LPARAM, AnswerFeed)
{
    BandStatus status;
    if (ReadStatus(link, Getter, status))
        (panel.*Display)(status);
}

// Fetches the part of a memory channel the notification names (only the
// receive and the transmit part are shown) and hands it to its display.
void RelayMemory(CRadioPanelDlg& panel, CCadrel& link, WPARAM part, LPARAM, AnswerFeed)
{
    if (part > 1)
        return;
    MemoryAnswer memory;
    if (ReadMemory(link, static_cast<UINT>(part), memory))
        panel.DispMR(memory);
}

using Relayer = void (*)(CRadioPanelDlg&, CCadrel&, WPARAM, LPARAM, AnswerFeed);

// An answer the panel only fetches, shows and hands on.
struct RelayedAnswer {
    const char* letters;
    Relayer relay;
};

using Self = CRadioPanelDlg;
using Link = CCadrel;

// clang-format off
const RelayedAnswer kRelayedAnswers[] = {
    {"AC", Relay<&Link::RcvDataAC, &Self::DispAC>},
    {"AG", Relay<&Link::RcvDataAG, &Self::DispAG>},
    {"AI", Relay<&Link::RcvDataAI, &Self::DispAI>},
    {"AL", Relay<&Link::RcvDataAL, nullptr>},
    {"AM", Relay<&Link::RcvDataAM, &Self::DispAM>},
    {"AN", Relay<&Link::RcvDataAN, &Self::DispAN>},
    {"AR", Relay<&Link::RcvDataAR, &Self::DispAR>},
    {"BC", Relay<&Link::RcvDataBC, &Self::DispBC>},
    {"BP", Relay<&Link::RcvDataBP, &Self::DispBP>},
    {"BY", Relay<&Link::RcvDataBY, &Self::DispBY>},
    {"CA", Relay<&Link::RcvDataCA, &Self::DispCA>},
    {"CG", Relay<&Link::RcvDataCG, nullptr>},
    {"CN", Relay<&Link::RcvDataCN, nullptr>},
    {"CT", Relay<&Link::RcvDataCT, &Self::DispCT>},
    {"DC", RelayBand<&Link::RcvDataDC, &Self::DispDC, false>},
    {"DQ", Relay<&Link::RcvDataDQ, &Self::DispDQ>},
    {"FR", RelayBand<&Link::RcvDataFR, &Self::FollowFR, true>},
    {"FS", Relay<&Link::RcvDataFS, &Self::DispFS>},
    {"FT", RelayBand<&Link::RcvDataFT, &Self::DispFT, true>},
    {"FW", Relay<&Link::RcvDataFW, &Self::DispFW>},
    {"GT", Relay<&Link::RcvDataGT, &Self::DispGT>},
    {"ID", Relay<&Link::RcvDataID, &Self::DispID>},
    {"IF", RelayStatus<&Link::RcvDataIF, &Self::DispIF>},
    {"KS", Relay<&Link::RcvDataKS, nullptr>},
    {"KY", Relay<&Link::RcvDataKY, nullptr>},
    {"LK", Relay<&Link::RcvDataLK, &Self::DispLK>},
    {"LM", Relay<&Link::RcvDataLM, &Self::DispLM>},
    {"LT", Relay<&Link::RcvDataLT, &Self::DispLT>},
    {"MC", RelayBand<&Link::RcvDataMC, &Self::DispMC, true>},
    {"MG", Relay<&Link::RcvDataMG, nullptr>},
    {"ML", Relay<&Link::RcvDataML, nullptr>},
    {"MR", RelayMemory},
    {"MU", Relay<&Link::RcvDataMU, nullptr>},
    {"NB", Relay<&Link::RcvDataNB, &Self::DispNB>},
    {"NL", Relay<&Link::RcvDataNL, nullptr>},
    {"NR", Relay<&Link::RcvDataNR, &Self::DispNR>},
    {"NT", Relay<&Link::RcvDataNT, &Self::DispNT>},
    {"OI", RelayStatus<&Link::RcvDataOI, &Self::DispOI>},
    {"OF", Relay<&Link::RcvDataOF, &Self::DispOF>},
    {"OS", Relay<&Link::RcvDataOS, &Self::DispOS>},
    {"PA", Relay<&Link::RcvDataPA, &Self::DispPA>},
    {"PB", Relay<&Link::RcvDataPB, &Self::DispPB>},
    {"PC", Relay<&Link::RcvDataPC, nullptr>},
    {"PL", Relay<&Link::RcvDataPL, nullptr>},
    {"PM", Relay<&Link::RcvDataPM, &Self::DispPM>},
    {"PR", Relay<&Link::RcvDataPR, &Self::DispPR>},
    {"PS", Relay<&Link::RcvDataPS, &Self::DispPS>},
    {"QC", Relay<&Link::RcvDataQC, nullptr>},
    {"QR", Relay<&Link::RcvDataQR, &Self::DispQR>},
    {"RA", Relay<&Link::RcvDataRA, &Self::DispRA>},
    {"RD", Relay<&Link::RcvDataRD, &Self::DispRD>},
    {"RG", Relay<&Link::RcvDataRG, &Self::DispRG>},
    {"RL", Relay<&Link::RcvDataRL, nullptr>},
    {"RT", Relay<&Link::RcvDataRT, &Self::DispRT>},
    {"RU", Relay<&Link::RcvDataRU, &Self::DispRD>},
    {"SB", Relay<&Link::RcvDataSB, &Self::DispSB>},
    {"SC", Relay<&Link::RcvDataSC, &Self::DispSC>},
    {"SD", Relay<&Link::RcvDataSD, nullptr>},
    {"SH", Relay<&Link::RcvDataSH, nullptr>},
    {"SL", Relay<&Link::RcvDataSL, nullptr>},
    {"SQ", Relay<&Link::RcvDataSQ, &Self::DispSQ>},
    {"SS", Relay<&Link::RcvDataSS, &Self::DispSS>},
    {"ST", Relay<&Link::RcvDataST, &Self::DispST>},
    {"SU", Relay<&Link::RcvDataSU, nullptr>},
    {"TI", Relay<&Link::RcvDataTI, &Self::DispTI>},
    {"TN", Relay<&Link::RcvDataTN, nullptr>},
    {"TO", Relay<&Link::RcvDataTO, &Self::DispTO>},
    {"TS", Relay<&Link::RcvDataTS, &Self::DispTS>},
    {"VD", Relay<&Link::RcvDataVD, nullptr>},
    {"VG", Relay<&Link::RcvDataVG, nullptr>},
    {"VX", Relay<&Link::RcvDataVX, &Self::DispVX>},
    {"XT", Relay<&Link::RcvDataXT, &Self::DispXT>},
};
// clang-format on

UINT AnswerMessage(const char* letters)
{
    return WM_LINK_ANSWER + cadrel::AnswerNotice(letters);
}

const char* AsText(const BYTE* bytes)
{
    return reinterpret_cast<const char*>(bytes);
}

} // namespace

void CRadioPanelDlg::RelayAnswer(const char* letters)
{
    for (const RelayedAnswer& answer : kRelayedAnswers) {
        if (std::strcmp(answer.letters, letters) == 0) {
            ResetWatchdog();
            answer.relay(*this, *m_pCadrel, 0, 0, SideWindowFeedOf(letters));
            return;
        }
    }
}

void CRadioPanelDlg::MapAnswerHandlers()
{
    // Any answer shows the radio is alive: the watchdog restarts before the
    // answer is handled.
    const auto map = [this](const char* letters, auto handler) {
        MapMessage(AnswerMessage(letters), [this, handler](WPARAM wParam, LPARAM lParam) {
            ResetWatchdog();
            if constexpr (std::is_invocable_v<decltype(handler), Self*, WPARAM, LPARAM>)
                handler(this, wParam, lParam);
            else
                handler(this, wParam);
            return 0;
        });
    };
    for (const RelayedAnswer& answer : kRelayedAnswers) {
        const AnswerFeed feed = SideWindowFeedOf(answer.letters);
        map(answer.letters, [relay = answer.relay, feed](Self* s, WPARAM w, LPARAM l) {
            relay(*s, *s->m_pCadrel, w, l, feed);
        });
    }
    map("CM", [](Self* s, WPARAM) { s->OnAnswerCM(); });
    map("EX", [](Self* s, WPARAM) { s->OnAnswerEX(); });
    map("FA", [](Self* s, WPARAM) { s->OnAnswerFrequency(&CCadrel::RcvDataFA, &Self::DispFA); });
    map("FB", [](Self* s, WPARAM) { s->OnAnswerFrequency(&CCadrel::RcvDataFB, &Self::DispFB); });
    map("FC", [](Self* s, WPARAM) { s->OnAnswerFrequency(&CCadrel::RcvDataFC, &Self::DispFC); });
    map("RX", [](Self* s, WPARAM) { s->OnAnswerRxTx(false); });
    map("TX", [](Self* s, WPARAM) { s->OnAnswerRxTx(true); });
    map("FD", [](Self* s, WPARAM) { s->OnAnswerShownNowhere("FD"); });
    map("MO", [](Self* s, WPARAM) { s->OnAnswerShownNowhere("MO"); });
    map("AS", [](Self* s, WPARAM) { s->OnAnswerShownNowhere("AS"); });
    map("IS", [](Self* s, WPARAM) { s->OnAnswerIS(); });
    map("MD", [](Self* s, WPARAM w, LPARAM l) { s->OnAnswerMD(BandNotice::Of(w, l)); });
    map("RM", [](Self* s, WPARAM) { s->OnAnswerRM(); });
    map("SA", [](Self* s, WPARAM) { s->OnAnswerSA(); });
    map("SM", [](Self* s, WPARAM w) { s->OnAnswerSM(w); });
    map("TC", [](Self* s, WPARAM) { s->OnAnswerTC(); });
    map("MF", [](Self* s, WPARAM) { s->OnAnswerMF(); });
    map("UL", [](Self* s, WPARAM) { s->OnAnswerUL(); });
    map("PK", [](Self* s, WPARAM) { s->OnAnswerPK(); });
    map("TY", [](Self* s, WPARAM) { s->OnAnswerTY(); });
    MapMessage(WM_LINK_RAWDATA, [this](WPARAM, LPARAM) {
        ResetWatchdog();
        OnLinkRawData();
        return 0;
    });
}

void CRadioPanelDlg::OnAnswerCM()
{
    UINT value = 0;
    if (m_pCadrel->RcvDataCM(&value) != 1)
        return;
    DispCM(value);
    FeedCM(value);
}

void CRadioPanelDlg::OnAnswerEX()
{
    UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
    BYTE value[20] = {};
    if (m_pCadrel->RcvDataEX(&menu, &sub, &p3, &p4, value) != 1)
        return;
    DispEX(menu, sub, p3, p4, AsText(value));
    FeedEX(menu, sub, p3, p4, AsText(value));
}

void CRadioPanelDlg::OnAnswerFrequency(FrequencyGetter getter, FrequencyDisplay display)
{
    BYTE text[20] = {};
    if (((*m_pCadrel).*getter)(text) == 1)
        (this->*display)(ParseFrequency(text));
}

void CRadioPanelDlg::OnAnswerIS()
{
    BYTE sign[10] = {};
    UINT shift = 0;
    if (m_pCadrel->RcvDataIS(sign, &shift) == 1)
        FeedIS(AsText(sign), shift);
}

void CRadioPanelDlg::OnAnswerMD(const BandNotice& notice)
{
    const UINT ptt = GetPttBand();
    UINT stored = 0;
    if (m_pCadrel->RcvDataMD(&stored) != 1)
        return;
    DispMD(notice.first, notice.band);
    FeedMD(notice.first, notice.band, ptt);
}

void CRadioPanelDlg::OnAnswerRM()
{
    UINT meterType = 0, reading = 0;
    if (m_pCadrel->RcvDataRM(&meterType, &reading) == 1)
        DispRM(meterType, std::min(reading, 30u));
}

void CRadioPanelDlg::ResetReceiverMeter(UINT receiver)
{
    if (receiver > 1)
        return;
    for (int id : receiver == 0 ? std::array{IDC_MAIN_METER, IDC_MAIN_METER_OVER}
                                : std::array{IDC_SUB_METER, IDC_SUB_METER_OVER})
        Control<CStaticMeterEx>(id)->ResetMeter();
}

void CRadioPanelDlg::OnAnswerRxTx(bool transmit)
{
    UINT receiver = 0;
    if ((transmit ? m_pCadrel->RcvDataTX(&receiver) : m_pCadrel->RcvDataRX(&receiver)) != 1)
        return;
    ResetReceiverMeter(receiver);
    if (transmit)
        DispTX(receiver);
    else
        DispRX(receiver);
    FeedRxTx(transmit, receiver);
}

void CRadioPanelDlg::OnAnswerSA()
{
    SatelliteAnswer sa;
    if (!ReadSatellite(*m_pCadrel, sa))
        return;
    DispSA(sa);
}

void CRadioPanelDlg::OnAnswerSM(WPARAM index)
{
    UINT reading = 0;
    if (index > 3 || m_pCadrel->RcvDataSM(static_cast<UINT>(index), &reading) != 1 || !m_bPowerOn)
        return;
    // The sub receiver's readings run to 15: they are put on the main scale.
    const bool halfScale = index == 1 || index == 3;
    DispSM(static_cast<UINT>(index), halfScale ? std::min(reading, 15u) * 2 : std::min(reading, 30u));
}

void CRadioPanelDlg::OnAnswerTC()
{
    UINT first = 0, second = 0;
    if (m_pCadrel->RcvDataTC(&first, &second) != 1)
        return;
    FeedTC(second);
    DispTC(second);
}

void CRadioPanelDlg::OnAnswerMF()
{
    UINT bank = 0;
    if (m_pCadrel->RcvDataMF(&bank) != 1)
        return;
    FeedMF(bank);
    // The panel's menu items are the bank's: read again when the bank changes.
    const UINT held = std::exchange(m_nMenuBank, bank);
    m_followUps.Follow(FollowUp::RadioMenu, held, bank, [this] { ReadRadioMenuItems(); });
}

void CRadioPanelDlg::OnAnswerUL()
{
    UINT unlock = 0;
    if (m_pCadrel->RcvDataUL(&unlock) != 0)
        DispUL(unlock);
}

void CRadioPanelDlg::OnAnswerPK()
{
    BYTE frequency[15] = {};
    BYTE second[20] = {};
    BYTE third[40] = {};
    BYTE fourth[20] = {};
    if (m_pCadrel->RcvDataPK(frequency, second, third, fourth) == 1)
        FeedPK(ParseFrequency(frequency), reinterpret_cast<char*>(second), reinterpret_cast<char*>(third),
            reinterpret_cast<char*>(fourth));
}

void CRadioPanelDlg::OnAnswerTY()
{
    UINT bits[8] = {};
    UINT lastDigit = 0;
    if (m_pCadrel->RcvDataTY(
            &bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5], &bits[6], &bits[7], &lastDigit)
        == 1)
        m_bMenu61 = bits[7] == 0;
}

// FD, MO and AS: answers that neither the panel nor a side window shows. The
// stored answer is fetched with its getter and dropped; that re-arms no
// notification (these answers are announced on every arrival). What their
// mapping does is restart the watchdog, as every answer does.
void CRadioPanelDlg::OnAnswerShownNowhere(const char* letters)
{
    BYTE text[20] = {};
    UINT a = 0, b = 0, c = 0;
    if (std::strcmp(letters, "FD") == 0)
        m_pCadrel->RcvDataFD(text);
    else if (std::strcmp(letters, "MO") == 0)
        m_pCadrel->RcvDataMO(&a);
    else
        m_pCadrel->RcvDataAS(&a, &b, text, &c);
}

void CRadioPanelDlg::OnLinkRawData()
{
    BYTE text[1024] = {};
    if (m_pCadrel->RcvDataDirect(text) == 1)
        FeedRawData(AsText(text));
}
