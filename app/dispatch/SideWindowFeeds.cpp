// The one place where the panel hands the radio's answers, and what it knows
// of them, to the side windows through the exports of their libraries: which
// answer reaches which window, and in which order. The answers the panel
// only fetches and shows are rows of one table; the feeds written out below
// are called by the answer handlers, display routines and openers at the
// point where the window takes the value.
#include "app/dispatch/SideWindowFeeds.h"

#include "app/RadioPanelDlg.h"
#include "app/dispatch/FieldFeed.h"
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

namespace {

using Link = CCadrel;

struct TableFeed {
    const char* letters;
    AnswerFeed feed;
};

// clang-format off
const TableFeed kTableFeeds[] = {
    {"AL", Feed<&Link::RcvDataAL, KavrelMsgAL>},
    {"CG", Feed<&Link::RcvDataCG, KavrelMsgCG>},
    {"CN", Feed<&Link::RcvDataCN, KavrelMsgCN>},
    {"DC", Feed<&Link::RcvDataDC, BenvorMsgDC, KavrelMsgDC, YalticMsgDC>},
    {"FR", Feed<&Link::RcvDataFR, YalticMsgFR>},
    {"FW", Feed<&Link::RcvDataFW, BenvorMsgFW>},
    {"GT", Feed<&Link::RcvDataGT, KavrelMsgGT>},
    {"ID", Feed<&Link::RcvDataID, KavrelMsgID>},
    {"KS", Feed<&Link::RcvDataKS, KavrelMsgKS>},
    {"KY", Feed<&Link::RcvDataKY, MorvelMsgKY>},
    {"MG", Feed<&Link::RcvDataMG, KavrelMsgMG>},
    {"ML", Feed<&Link::RcvDataML, KavrelMsgML>},
    {"MU", Feed<&Link::RcvDataMU, KavrelMsgMU>},
    {"NL", Feed<&Link::RcvDataNL, KavrelMsgNL>},
    {"NR", Feed<&Link::RcvDataNR, KavrelMsgNR>},
    {"OF", Feed<&Link::RcvDataOF, KavrelMsgOF>},
    {"PC", Feed<&Link::RcvDataPC, KavrelMsgPC>},
    {"PL", Feed<&Link::RcvDataPL, KavrelMsgPL>},
    {"PS", Feed<&Link::RcvDataPS, MorvelMsgPS, KavrelMsgPS>},
    {"QC", Feed<&Link::RcvDataQC, KavrelMsgQC>},
    {"RL", Feed<&Link::RcvDataRL, KavrelMsgRL>},
    {"SC", Feed<&Link::RcvDataSC, TraskelMsgSC, YalticMsgSC>},
    {"SD", Feed<&Link::RcvDataSD, KavrelMsgSD>},
    {"SH", Feed<&Link::RcvDataSH, BenvorMsgSH>},
    {"SL", Feed<&Link::RcvDataSL, BenvorMsgSL>},
    {"SU", Feed<&Link::RcvDataSU, KavrelMsgSU>},
    {"TN", Feed<&Link::RcvDataTN, KavrelMsgTN>},
    {"VD", Feed<&Link::RcvDataVD, KavrelMsgVD>},
    {"VG", Feed<&Link::RcvDataVG, KavrelMsgVG>},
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

// CM (packet-cluster tune on or off): the radio menu window, then the
// packet-cluster window, which opens on it.
void CRadioPanelDlg::FeedCM(UINT packetClusterTune)
{
    TraskelMsgCM(AsInt(packetClusterTune));
    ZarvicView(nullptr, AsInt(packetClusterTune));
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

// MULTI's power list follows the band that transmits: the band of the
// frequency last reported for its transmit VFO. A band that transmits on a
// memory or the call channel reaches MULTI through its frequency display.
void CRadioPanelDlg::FeedTransmitBand(UINT ptt)
{
    UINT vfo = kSubReceiver;
    if (ptt == 0 && m_display.txVfo <= kVfoB)
        vfo = m_display.txVfo;
    else if (ptt != 1 || m_display.rxVfo[1] == kVfoMemory || m_display.rxVfo[1] == kVfoCall)
        return;
    const UINT band = m_pCadrel->GetRcvBand(vfo, 0);
    if (band != kBandNone)
        FeedBand(band);
}

// The panel's own DC write: the memory group use and scan group set windows.
void CRadioPanelDlg::FeedBandsWritten()
{
    KavrelBandWritten();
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

// The satellite memory's name the memory window opens with: the satellite
// memory name window. The radio's SA reports do not reach it: while it is
// open the name is the operator's to edit.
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

// PK (packet-cluster spot): the packet-cluster window, with the spot's
// frequency and its three texts of up to 12, 20 and 5 characters as the
// radio sent them.
void CRadioPanelDlg::FeedPK(std::int64_t spotHertz, char* spotText12, char* spotText20, char* spotText5)
{
    ZarvicMsgPK(spotHertz, spotText12, spotText20, spotText5);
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
// transmit state; packetClusterTune is the stored CM answer.
void CRadioPanelDlg::FeedOpenedRadioMenu(UINT packetClusterTune)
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
        TraskelMsgRX(AsInt(packetClusterTune));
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

// The memory channel editor opened before the record's transmit half came
// takes the half as it arrives.
void CRadioPanelDlg::FeedMemoryEditorTransmit(const MemoryChannelRecord& r)
{
    KavrelSetMemTransmit(ParseFrequency(r.txFreqText), r.txMode, r.txStep);
}
