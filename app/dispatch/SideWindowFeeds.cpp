// The one place where the panel hands the radio's answers, and what it knows
// of them, to the side windows through the exports of their libraries: which
// answer reaches which window, and in which order. The answers the panel
// only fetches and shows are rows of one table; the feeds written out below
// are called by the answer handlers, display routines and openers at the
// point where the window takes the value.
#include "app/dispatch/SideWindowFeeds.h"

#include "app/RadioPanelDlg.h"
#include "external/zarvic/Zarvic.h"
#include "features/keying/Morvel.h"
#include "features/radio_menu/Traskel.h"
#include "features/rx_filter/Benvor.h"
#include "features/terminal/Quindle.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

template <class... Params> constexpr std::size_t Arity(void (*)(Params...))
{
    return sizeof...(Params);
}

template <auto Forward, std::size_t... Field>
void ForwardFields(std::span<const UINT> fields, std::index_sequence<Field...>)
{
    Forward(static_cast<int>(fields[Field])...);
}

// Hands the fields to each window's export in turn; an export takes the
// answer's fields in order, all of them.
template <auto... Forwards> void Feed(std::span<const UINT> fields)
{
    if (((fields.size() != Arity(Forwards)) || ...))
        return;
    (ForwardFields<Forwards>(fields, std::make_index_sequence<Arity(Forwards)>{}), ...);
}

struct TableFeed {
    const char* letters;
    AnswerFeed feed;
};

// clang-format off
const TableFeed kTableFeeds[] = {
    {"AL", Feed<KavrelMsgAL>},
    {"CG", Feed<KavrelMsgCG>},
    {"CN", Feed<KavrelMsgCN>},
    {"DC", Feed<BenvorMsgDC, KavrelMsgDC, YalticMsgDC>},
    {"FR", Feed<YalticMsgFR>},
    {"FW", Feed<BenvorMsgFW>},
    {"GT", Feed<KavrelMsgGT>},
    {"ID", Feed<KavrelMsgID>},
    {"KS", Feed<KavrelMsgKS>},
    {"KY", Feed<MorvelMsgKY>},
    {"MG", Feed<KavrelMsgMG>},
    {"ML", Feed<KavrelMsgML>},
    {"MU", Feed<KavrelMsgMU>},
    {"NL", Feed<KavrelMsgNL>},
    {"NR", Feed<KavrelMsgNR>},
    {"OF", Feed<KavrelMsgOF>},
    {"PC", Feed<KavrelMsgPC>},
    {"PL", Feed<KavrelMsgPL>},
    {"PS", Feed<MorvelMsgPS, KavrelMsgPS>},
    {"QC", Feed<KavrelMsgQC>},
    {"RL", Feed<KavrelMsgRL>},
    {"SC", Feed<TraskelMsgSC, YalticMsgSC>},
    {"SD", Feed<KavrelMsgSD>},
    {"SH", Feed<BenvorMsgSH>},
    {"SL", Feed<BenvorMsgSL>},
    {"SU", Feed<KavrelMsgSU>},
    {"TN", Feed<KavrelMsgTN>},
    {"VD", Feed<KavrelMsgVD>},
    {"VG", Feed<KavrelMsgVG>},
};
// clang-format on

int AsInt(UINT value)
{
    return static_cast<int>(value);
}

} // namespace

AnswerFeed SideWindowFeedOf(const char* letters)
{
    for (const TableFeed& row : kTableFeeds)
        if (std::strcmp(row.letters, letters) == 0)
            return row.feed;
    return nullptr;
}

// CM (packet-cluster tune): the radio menu window, then the packet-cluster
// window, which opens on it.
void CRadioPanelDlg::FeedCM(UINT pct)
{
    TraskelMsgCM(AsInt(pct));
    ZarvicView(nullptr, AsInt(pct));
}

// EX: every item to the radio menu window and the visual scan; the TNC item
// turns TNC mode (and the terminal window) on or off between them, the MULTI
// item reaches the MULTI window.
void CRadioPanelDlg::FeedEX(UINT menu, UINT sub, UINT p3, UINT p4, const char* value)
{
    TraskelMsgEX(menu, sub, p3, p4, value);
    if (menu == kMenuTnc)
        DispTncMenu(value);
    else if (menu == kMenuMulti)
        KavrelMsgEX(AsInt(menu), AsInt(sub), AsInt(p3), AsInt(p4), value);
    YalticMsgEX(AsInt(menu), AsInt(sub), AsInt(p3), AsInt(p4), value);
}

// The data filter's radio-menu value: the receive filter window.
void CRadioPanelDlg::FeedDataFilter(UINT value)
{
    BenvorMsgPFil(AsInt(value));
}

// IS (IF shift): the receive filter window.
void CRadioPanelDlg::FeedIS(const char* sign, UINT shift)
{
    BenvorMsgIS(sign, AsInt(shift));
}

// MD of the control band, with the bands as they were when it arrived: the
// AGC window always; the MULTI window when the control band transmits; the
// receive filter window unless satellite mode runs on that one band.
void CRadioPanelDlg::FeedMD(UINT mode, UINT control, UINT ptt)
{
    RadioAgcMsgMD(AsInt(mode));
    if (control == ptt)
        KavrelMsgMD(AsInt(mode));
    if (!(m_satellite.on && control == ptt))
        BenvorMsgMD(AsInt(mode));
}

// The mode of the band that transmits now, after the PTT band changed: the
// MULTI window.
void CRadioPanelDlg::FeedPttBandMode(UINT mode)
{
    KavrelMsgMD(AsInt(mode));
}

// The band of the transmitting frequency: the MULTI window.
void CRadioPanelDlg::FeedBand(UINT band)
{
    KavrelFreqChg(AsInt(band));
}

// RX and TX: the radio menu window and the visual scan.
void CRadioPanelDlg::FeedRxTx(bool transmit, UINT receiver)
{
    if (transmit) {
        TraskelMsgTX(AsInt(receiver));
        YalticMsgTX(AsInt(receiver));
    } else {
        TraskelMsgRX(AsInt(receiver));
        YalticMsgRX(AsInt(receiver));
    }
}

// The satellite memory's name (the SA answer's, or the one the memory window
// opens with): the satellite memory name window.
void CRadioPanelDlg::FeedSatelliteName(const char* name)
{
    KavrelSetSmn(name);
}

// The TNC's state: the radio menu window before the panel shows it.
void CRadioPanelDlg::FeedTC(UINT tnc)
{
    TraskelMsgTC(AsInt(tnc));
}

// The TNC's state: the terminal window after the panel has shown it.
void CRadioPanelDlg::FeedTerminalTC(UINT tnc)
{
    QuindleMsgTC(AsInt(tnc));
}

// MF (menu bank): the radio menu window.
void CRadioPanelDlg::FeedMF(UINT bank)
{
    TraskelMsgMF(AsInt(bank));
}

// PK (packet-cluster spot): the packet-cluster window.
void CRadioPanelDlg::FeedPK(std::int64_t hertz, char* second, char* third, char* fourth)
{
    ZarvicMsgPK(hertz, second, third, fourth);
}

// The TNC's text in direct mode: the terminal window.
void CRadioPanelDlg::FeedRawData(const char* text)
{
    QuindleRXData(text);
}

// The link going off: the windows that follow the power answer learn that
// the radio is off.
void CRadioPanelDlg::FeedLinkOff()
{
    static constexpr std::array<UINT, 1> kPowerOff = {0};
    SideWindowFeedOf("PS")(kPowerOff);
}

// A radio menu window just opened learns the special modes and the scan and
// transmit state; pct is the stored CM answer.
void CRadioPanelDlg::FeedOpenedRadioMenu(UINT pct)
{
    TraskelSetNimbaParams(
        AsInt(m_display.nimbaMode), AsInt(m_display.repeaterMode), AsInt(m_display.remoteMode));
    const UINT control = GetControlBand() == 1 ? 1 : 0;
    if (m_display.scan[control] > 0)
        TraskelMsgSC(m_display.scan[control]);
    if (m_display.onAir[0])
        TraskelMsgTX(0);
    else if (m_display.onAir[1])
        TraskelMsgTX(1);
    else
        TraskelMsgRX(AsInt(pct));
}

// A receive filter window just opened in satellite mode learns the PTT band
// and, with both on one band, the other band's mode.
void CRadioPanelDlg::FeedOpenedRxFilter()
{
    if (!m_satellite.on)
        return;
    const UINT ptt = GetPttBand() == 1 ? 1 : 0;
    BenvorMsgDC(AsInt(ptt), 0);
    if (ptt == (GetControlBand() == 1 ? 1u : 0u))
        BenvorMsgMD(AsInt(m_display.bandMode[1 - ptt]));
}

// A memory channel editor just opened takes the control band's memory
// channel record.
void CRadioPanelDlg::FeedOpenedMemoryEditor(const MemoryChannelRecord& r)
{
    KavrelSetMemVal(ParseFrequency(r.rxFreqText), r.rxMode, r.rxStep, ParseFrequency(r.txFreqText), r.txMode,
        r.txStep, r.offset, r.shift, r.reverse, r.toneNo, r.ctcssNo, r.dcsCode, r.toneType, r.group, r.name,
        r.lockout);
}
