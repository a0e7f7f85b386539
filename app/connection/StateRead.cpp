// The full state read, the radio-menu re-read, leaving pending modes, and
// the cached-state getters the panel reads instead of the answer store.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelPictures.h"
#include "controls/StaticEx.h"
#include "features/radio_menu/Traskel.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"
#include "platform/MessageQueue.h"
#include "platform/Profile.h"
#include "platform/Time.h"

#include <QComboBox>
#include <QString>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct MenuItem {
    UINT menu;
    UINT sub;
};

// The radio-menu items the panel keeps, read again by ReadRadioMenu.
constexpr MenuItem kPanelMenuItems[] = {{4, 0}, {5, 0}, {6, 1}, {6, 2}, {18, 0}, {19, 1}, {20, 0}, {21, 0},
    {kMenuMulti, 0}, {kMenuTransverter, 0}, {44, 0}, {46, 0}, {50, 1}};
constexpr MenuItem kRepeaterItem = {kMenuRepeater, kSubRepeaterMode};
constexpr MenuItem kRemoteItem = {kMenuRepeater, kSubRemoteControl};
constexpr MenuItem kNimbaItem = {kMenuNimba, kSubNimbaMode};

const BYTE* Text(const QByteArray& bytes)
{
    return reinterpret_cast<const BYTE*>(bytes.constData());
}

constexpr BYTE kEmpty[] = "";

// After a read that switched a special mode off, the panel delivers the
// pending messages twenty times 100 ms apart before it switches it back on.
constexpr platform::PollOptions kSettle{.tries = 20, .pauseMs = 100, .pump = true, .pauseFirst = true};

// One group of the full read's queries and the answer that ends its wait.
struct QueryGroup {
    void (*ask)(CCadrel& link);
    bool (*answered)(CCadrel& link);
};

template <int (CCadrel::*getter)(UINT*)> bool Answered(CCadrel& link)
{
    UINT value = 0;
    return (link.*getter)(&value) == 1;
}

template <int (CCadrel::*getter)(UINT*, UINT*)> bool AnsweredPair(CCadrel& link)
{
    UINT first = 0, second = 0;
    return (link.*getter)(&first, &second) == 1;
}

// The query groups every model's full read sends, in order; the senders
// send nothing for a command the connected model does not have.
const QueryGroup kStateGroups[] = {
    {[](CCadrel& l) {
         l.ConnFW("R", 0);
         l.ConnSC("R", 0);
     },
        Answered<&CCadrel::RcvDataSC>},
    {[](CCadrel& l) {
         l.ConnAC("R", 0, 0, 0);
         l.ConnAN("R", 0);
         l.ConnRG("R", 0);
         l.ConnBC("R", 0);
         l.ConnTO("R", 0);
     },
        Answered<&CCadrel::RcvDataTO>},
    {[](CCadrel& l) {
         l.ConnDQ("R", 0);
         l.ConnCT("R", 0);
         l.ConnCA("R", 0);
         l.ConnFS("R", 0);
         l.ConnGT("R", 0);
     },
        Answered<&CCadrel::RcvDataGT>},
    {[](CCadrel& l) {
         l.ConnLK("R", 0, 0);
         l.ConnNB("R", 0);
         l.ConnNR("R", 0);
         l.ConnNT("R", 0);
         l.ConnPA("R", 0);
         l.ConnPR("R", 0);
         l.ConnRA("R", 0);
         l.ConnVX("R", 0);
     },
        Answered<&CCadrel::RcvDataVX>},
    {[](CCadrel& l) {
         l.ConnAG("R", 0, 0);
         l.ConnSQ("R", 0, 0);
         l.ConnBP("R", 0);
         l.ConnBY();
         l.ConnCN("R", 0);
         l.ConnGT("R", 0);
     },
        Answered<&CCadrel::RcvDataGT>},
    {[](CCadrel& l) {
         l.ConnKS("R", 0);
         l.ConnMG("R", 0);
         l.ConnPC("R", 0);
         l.ConnSD("R", 0);
         l.ConnTN("R", 0);
         l.ConnVD("R", 0);
         l.ConnVG("R", 0);
     },
        Answered<&CCadrel::RcvDataVG>},
    {[](CCadrel& l) {
         l.ConnAR("R", 0, 0, 0);
         l.ConnAM("R", 0);
         l.ConnCM("R", 0);
         l.ConnAG("R", 1, 0);
         l.ConnSQ("R", 1, 0);
         l.ConnST("R", 0);
         l.ConnRA("R", 0);
     },
        AnsweredPair<&CCadrel::RcvDataRA>},
    {[](CCadrel& l) {
         l.ConnAL("R", 0);
         l.ConnCG("R", 0);
         l.ConnDQ("R", 0);
         l.ConnML("R", 0);
         l.ConnNL("R", 0);
         l.ConnOF("R", 0);
         l.ConnOS("R", 0);
         l.ConnPA("R", 0);
     },
        AnsweredPair<&CCadrel::RcvDataPA>},
    {[](CCadrel& l) {
         l.ConnPL("R", 0, 0);
         l.ConnRL("R", 0);
         l.ConnQC("R", 0);
         l.ConnLT("R", 0);
         l.ConnLM("R", 0);
         l.ConnPM("R", 0);
         l.ConnPB("R", 0);
     },
        Answered<&CCadrel::RcvDataPB>},
    {[](CCadrel& l) {
         l.ConnQR("R", 0, 0);
         l.ConnTI();
         l.ConnSH("R", 0);
         l.ConnSL("R", 0);
     },
        Answered<&CCadrel::RcvDataSL>},
};

} // namespace

void CRadioPanelDlg::ResetState()
{
    EndBusyLook();
    m_link.busy = FALSE;
    m_link.linkOpen = FALSE;
    m_keypad.voiceEntry = FALSE;
    m_bMemScroll = FALSE;
    m_link.watchdog = 0;
    m_nModelId = 0;
    m_bPowerOn = FALSE;
    m_tnc.on = FALSE;
    m_bRefreshDone = FALSE;
    m_nMainFreq = 0;
    m_nSubFreq = 0;
    m_nBank[0] = m_nBank[1] = kBankNotKnown;
    m_nChannel[0] = m_nChannel[1] = 0;
    m_bChannelLoaded[0] = m_bChannelLoaded[1] = FALSE;
    m_bSubReceiver = FALSE;
    m_nMenuBank = 0;
    m_bMenu61 = FALSE;
    m_nRitBarPos = 1;
    m_bSplit = FALSE;
    m_nRitOffset = 0;
    m_keypad.on = FALSE;
    m_keypad.band = 0;
    m_keypad.vfo = 0;
    // panel keys (the saved filter values, the hold direction, the held step
    // and the M. IN hold flag are kept)
    m_keys.funcLit = FALSE;
    m_keys.dspMonitor = FALSE;
    m_keys.rxMonitor = FALSE;
    m_keys.savedSQ = m_keys.savedCT = m_keys.savedDQ = 0;
    m_keys.holdUsed = FALSE;
    m_keys.tfSetHoldUsed = FALSE;
    m_keys.toneBurst = FALSE;
    // keyboard, mouse and wheel input, keypad entry and memory channels
    m_keypad.digits = 0;
    m_keypad.pmRead = FALSE;
    m_keypad.pmWrite = FALSE;
    m_keypad.dtmfSelect = FALSE;
    ResetDisplayState();
    ResetInputState();
    ResetMemoryState();
    ResetSatelliteState();
    // The next connection may be to another radio: nothing shown of this
    // one may stay where that one reports nothing.
    ClearDisplay();
}

int CRadioPanelDlg::RefreshAll()
{
    int result = 0;
    m_followUps.Run(FollowUp::FullRead, [&] { result = ReadFullState(); });
    return result;
}

int CRadioPanelDlg::ReadFullState()
{
    if (!m_bPowerOn || m_tnc.on) {
        SetBusy(0);
        return 0;
    }
    CCadrel& link = *m_pCadrel;
    const RadioTie tie = TieToRadio();
    const auto poll
        = [&](const std::function<bool()>& arrived) { return PollTied(tie, arrived, Poll::kFullRead); };
    UINT a = 0, b = 0;

    GiveBackCutChanges(tie);
    link.ConnLK("R", 0, 0);
    m_bSubReceiver = FALSE;
    link.ConnAI("W", 2);
    m_bRefreshDone = TRUE;
    for (int band = 0; band < 2; ++band) {
        m_nBank[band] = kBankNotKnown;
        m_nChannel[band] = 0;
        m_bChannelLoaded[band] = FALSE;
        ResetMemoryRecord(band);
    }
    ForgetVfos();
    ForgetSatelliteChannel();
    SetBusy(1);

    UINT repeater = 0, remote = 0, nimba = 0, pct = 0;
    UINT ptt = 0, control = 0;
    bool dcRead = false;
    // The bands the read left the radio on with the control moved to the
    // main band, until the radio has reported its own control band back:
    // owed when the read is cut meanwhile.
    std::optional<FieldPair> bandsMoved;
    const auto leaveIfCut = [&] {
        if (bandsMoved && IsCut(tie))
            m_link.bandsToGiveBack = OwedSetting<FieldPair>{{*bandsMoved}, {ptt, control}};
        return LeaveIfCut(tie);
    };
    const bool full = m_nModelId == kIdentityFull;
    const auto specialModes = [&] { return repeater || remote || nimba || pct; };
    // The read in steps, each ending with its wait: once the link has closed
    // or the radio has gone off, no step after it goes out.
    std::vector<std::function<void()>> steps;
    if (full) {
        steps = {
            [&] {
                link.ConnTY();
                platform::Sleep(100);
                // The radio-menu read decides on the flag the TY handler
                // keeps: the handler runs on the stored answer before it.
                poll([&] {
                    UINT bits[9] = {};
                    return link.RcvDataTY(&bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5],
                               &bits[6], &bits[7], &bits[8])
                        == 1;
                });
            },
            [&] {
                OnAnswerTY();
                ReadRadioMenu();
            },
            [&] {
                SetBusy(1);
                repeater = m_display.repeaterMode;
                remote = m_display.remoteMode;
                nimba = m_display.nimbaMode;
                if (repeater == 0 && remote == 0 && nimba == 0) {
                    link.ConnCM("R", 0);
                    if (poll([&] { return link.RcvDataCM(&a) == 1; }))
                        pct = a;
                }
            },
            [&] {
                if (specialModes())
                    ClearSpecialModes();
                link.ConnMF("R", 0);
                PollTied(
                    tie, [&] { return link.RcvDataMF(&a) == 1; }, Poll::kMenuBank);
            },
            [&] {
                link.ConnDC("R", 0, 0);
                dcRead = poll([&] { return link.RcvDataDC(&ptt, &control) == 1; });
            },
            [&] {
                SetBusy(1);
                if (dcRead && control != 0) {
                    link.ConnDC("W", ptt, 0);
                    bandsMoved = FieldPair{ptt, 0};
                    platform::Sleep(200);
                    link.ConnDC("R", 0, 0);
                    poll([&] { return link.RcvDataDC(&a, &b) == 1 && b == 0; });
                }
            },
        };
    }
    for (const QueryGroup& group : kStateGroups)
        steps.push_back([&, group] {
            group.ask(link);
            poll([&] { return group.answered(link); });
        });
    const std::function<void()> closingSteps[] = {
        [&] {
            link.ConnIS("R", kEmpty, 0);
            link.ConnTS("R", 0);
            if (!dcRead)
                ptt = control = 0;
            link.ConnDC("W", ptt, control);
            if (!full || poll([&] { return link.RcvDataDC(&a, &b) == 1 && a == ptt && b == control; }))
                bandsMoved.reset();
            DispatchPendingMessages();
        },
        [&] {
            link.ConnMC("R", 0, 0);
            link.ConnFR("R", 0);
            link.ConnFT("R", 0);
            // The receive VFO's mode; without a band answer (DC) nothing else asks it.
            link.ConnMD("R", 0);
            link.ConnRT("R", 0);
            link.ConnXT("R", 0);
            link.ConnAI("W", 2);
            platform::Sleep(100);
            link.ConnAI("R", 0);
            poll([&] { return link.RcvDataAI(&a) == 1; });
        },
        [&] {
            link.ConnRM("R", 0);
            ReadSatelliteAfresh();
            link.ConnSM(0);
            link.ConnSM(1);
            poll([&] { return link.RcvDataSM(1, &a) == 1; });
        },
        [&] {
            m_bSubReceiver = FALSE;
            link.ConnSB("R", 0);
            if (specialModes())
                poll([&] { return link.RcvDataSB(&a) == 1; });
        },
        [&] {
            if (specialModes())
                PollTied(
                    tie,
                    [this] {
                        SetBusy(1);
                        return false;
                    },
                    kSettle);
        },
    };
    steps.insert(steps.end(), std::begin(closingSteps), std::end(closingSteps));
    for (const std::function<void()>& step : steps) {
        if (leaveIfCut())
            return 0;
        step();
    }
    if (leaveIfCut())
        return 0;
    SetBusy(0);

    // Switch back on the special mode the read switched off.
    const auto setItem = [&link](const MenuItem& item, UINT value) {
        link.ConnEX("W", item.menu, item.sub, 0, 0, Text(QByteArray::number(value)));
    };
    if (repeater)
        setItem(kRepeaterItem, repeater);
    else if (remote)
        setItem(kRemoteItem, remote);
    else if (nimba)
        setItem(kNimbaItem, nimba);
    else if (pct)
        link.ConnCM("W", pct);
    else
        link.ConnEX("R", 0, 0, 0, 0, kEmpty);
    SetBusy(0);
    return 1;
}

void CRadioPanelDlg::ClearSpecialModes()
{
    static const BYTE off[] = "0";
    for (const MenuItem& item : {kRepeaterItem, kRemoteItem, kNimbaItem})
        m_pCadrel->ConnEX("W", item.menu, item.sub, 0, 0, off);
    m_pCadrel->ConnCM("W", 0);
}

void CRadioPanelDlg::ReadRadioMenu()
{
    m_followUps.Run(FollowUp::RadioMenu, [this] { ReadRadioMenuItems(); });
}

void CRadioPanelDlg::ReadRadioMenuItems()
{
    CCadrel& link = *m_pCadrel;
    const UINT marketType = link.GetType();
    UINT shown[4] = {};
    BYTE value[20] = {};
    const bool showing = link.RcvDataEX(&shown[0], &shown[1], &shown[2], &shown[3], value) == 1;
    const RadioTie tie = TieToRadio();
    SetBusy(1);
    TraskelSetScrollLock(1);

    std::vector<MenuItem> items(std::begin(kPanelMenuItems), std::end(kPanelMenuItems));
    if (m_bMenu61)
        items.push_back(kRepeaterItem);
    if (marketType < 10) {
        items.push_back(kRemoteItem);
        items.push_back(kNimbaItem);
    }
    for (const MenuItem& item : items) {
        if (IsCut(tie))
            break;
        link.ConnEX("R", item.menu, item.sub, 0, 0, kEmpty);
        // The wait delivers nothing itself: each read delivers the pending
        // messages after it looks.
        PollTied(
            tie,
            [&] {
                UINT menu = 0, sub = 0, p3 = 0, p4 = 0;
                BYTE text[20] = {};
                const bool arrived = link.RcvDataEX(&menu, &sub, &p3, &p4, text) == 1 && menu == item.menu
                    && sub == item.sub && p3 == 0 && p4 == 0;
                DispatchPendingMessages();
                return arrived;
            },
            Poll::kStoredPaced);
    }
    TraskelSetScrollLock(0);
    if (LeaveIfCut(tie))
        return;
    SetBusy(0);
    if (showing) {
        const UINT fourth = shown[0] == 45 && shown[1] == 1 ? 0 : shown[3];
        link.ConnEX("R", shown[0], shown[1], shown[2], fourth, kEmpty);
    }
}

void CRadioPanelDlg::ReadOtherBandAN()
{
    m_followUps.Run(FollowUp::OtherBand, [this] { ReadOtherBandAntenna(); });
}

void CRadioPanelDlg::ReadOtherBandAntenna()
{
    CCadrel& link = *m_pCadrel;
    UINT ptt = 0, control = 0;
    const RadioTie tie = TieToRadio();
    PollTied(
        tie, [&] { return link.RcvDataDC(&ptt, &control) == 1; }, Poll::kStoredPaced);
    // The control band moves there and back for this read alone: the DC and
    // lock answers of the moves start nothing.
    const CFollowUps::OwnMove ownMove(m_followUps);
    SetBusy(1);
    // What was asked for the band the radio is on comes for that band.
    SettleBandAnswers();
    if (LeaveIfCut(tie))
        return;
    const UINT other = control == 0 ? 1 : 0;
    const FieldPair bands = {ptt, control};
    const FieldPair moved = {ptt, other};
    // Cut with the control on the other band: the control band is owed.
    const auto leaveIfCut = [&] {
        if (IsCut(tie))
            m_link.bandsToGiveBack = OwedSetting<FieldPair>{{moved}, bands};
        return LeaveIfCut(tie);
    };
    link.ConnDC("W", ptt, other);
    PollTied(
        tie,
        [&] {
            UINT a = 0, b = 0;
            return link.RcvDataDC(&a, &b) == 1 && a == ptt && b == other;
        },
        Poll::kOtherBand);
    DispatchPendingMessages();
    if (leaveIfCut())
        return;
    AskBandSettings(other);
    link.ConnAN("R", 0);
    UINT antenna = 0;
    PollTied(
        tie, [&] { return link.RcvDataAN(&antenna) == 1; }, Poll::kOtherBand);
    SettleBandAnswers();
    if (leaveIfCut())
        return;
    GiveBack(link, kBandSetting, m_link.bandsToGiveBack, {moved}, bands, PacedWait(tie));
    // The answers of the move back are handled while it is the panel's own.
    DispatchPendingMessages();
    SetBusy(0);
}

namespace {

// The answers the radio gives for its control band of the moment that the
// displays ask for, each with the entries (receiver, memory part) it has.
struct BandAnswer {
    const char* letters;
    UINT entries = 1;
};
constexpr BandAnswer kBandAnswers[] = {{"FR"}, {"FT"}, {"MC"}, {"MD"}, {"FC"}, {"FA"}, {"FB"}, {"FW"}, {"ST"},
    {"OS"}, {"OF"}, {"TS"}, {"CT"}, {"DQ"}, {"TO"}, {"NR"}, {"SC"}, {"IF"}, {"AN"}, {"AR", 2}, {"MR", 2}};

bool AwaitsBandAnswer(CCadrel& link)
{
    return std::any_of(std::begin(kBandAnswers), std::end(kBandAnswers), [&](const BandAnswer& answer) {
        for (UINT index = 0; index < answer.entries; ++index)
            if (link.AwaitsAnswer(answer.letters, index) == 1)
                return true;
        return false;
    });
}

} // namespace

void CRadioPanelDlg::SettleBandAnswers()
{
    PollTied(
        TieToRadio(),
        [&] {
            DispatchPendingMessages();
            return !AwaitsBandAnswer(*m_pCadrel) && platform::PendingMessageCount() == 0;
        },
        Poll::kStoredPaced);
}

void CRadioPanelDlg::LeaveMemoryScroll(UINT control)
{
    const UINT band = control == 1 ? 1 : 0;
    if (m_keypad.digits != 0) {
        // A half-typed channel number is dropped and the shown one read again.
        m_keypad.digits = 0;
        m_pCadrel->ConnMR(0, m_nBank[band], m_nChannel[band]);
        m_pCadrel->ConnMR(1, m_nBank[band], m_nChannel[band]);
        return;
    }
    if (m_bMemWindowOpen)
        m_satellite.on ? RadioSmnDestroy() : RadioMchDestroy();
    m_bMemWindowOpen = FALSE;
    SetMemoryScroll(0);
    if (m_satellite.on)
        AskSatellite(*m_pCadrel);
}

int CRadioPanelDlg::CancelModes()
{
    using Self = CRadioPanelDlg;
    // A pending mode: whether it is on (given the control band), how it is
    // left, and what CancelModes answers after leaving it.
    struct PendingMode {
        bool (*on)(const Self& d, UINT control);
        void (*leave)(Self& d, UINT control);
        int result = 1;
    };
    // In the order a call leaves them: only the first mode that is on.
    static const PendingMode kModes[] = {
        {[](const Self& d, UINT) -> bool { return d.m_bMemScroll; },
            [](Self& d, UINT control) { d.LeaveMemoryScroll(control); }},
        {[](const Self& d, UINT) { return d.m_input.dialMode != 0; },
            [](Self& d, UINT) { d.LeaveDialMode(); }, 0},
        {[](const Self& d, UINT) -> bool { return d.m_keypad.voiceEntry; },
            [](Self& d, UINT) { d.EnterVoice(0); }},
        {[](const Self& d, UINT) -> bool { return d.m_keypad.pmRead; },
            [](Self& d, UINT) { d.EnterPmRead(0); }},
        {[](const Self& d, UINT) -> bool { return d.m_keypad.pmWrite; },
            [](Self& d, UINT) { d.EnterPmWrite(0); }},
        {[](const Self& d, UINT) -> bool { return d.m_keypad.dtmfSelect; },
            [](Self& d, UINT) { d.SelectDtmf(0); }},
        {[](const Self& d, UINT) -> bool { return d.m_display.tfSet; },
            [](Self& d, UINT) { d.m_pCadrel->ConnTS("W", 0); }},
        {[](const Self& d, UINT control) { return control <= 1 && d.m_display.scan[control]; },
            [](Self& d, UINT) { d.m_pCadrel->ConnSC("W", 0); }},
        {[](const Self& d, UINT) -> bool { return d.m_keypad.on; },
            [](Self& d, UINT) { d.SetKeypadMode(0); }},
        {[](const Self& d, UINT) { return d.m_display.recState != 0; },
            [](Self& d, UINT) { d.m_pCadrel->ConnLM("W", 0); }},
        {[](const Self& d, UINT) { return d.m_display.playState != 0; },
            [](Self& d, UINT) { d.m_pCadrel->ConnPB("W", 0); }},
        {[](const Self& d, UINT) -> bool { return d.m_keys.funcLit; },
            [](Self& d, UINT) { d.SetFuncLabels(0); }},
        {[](const Self& d, UINT) -> bool { return d.m_display.quickMemory; },
            [](Self& d, UINT) { d.OnQuickMemoryRecall(); }},
        {[](const Self& d, UINT) -> bool { return d.m_satellite.on; },
            [](Self& d, UINT) { AskSatellite(*d.m_pCadrel); }},
    };
    const UINT control = GetControlBand();
    for (const PendingMode& mode : kModes) {
        if (mode.on(*this, control)) {
            mode.leave(*this, control);
            return mode.result;
        }
    }
    return 0;
}

namespace {

// The PTT band and the control band: in satellite mode the SA answer's
// third and fourth fields, otherwise the DC answer's two fields; up to ten
// immediate tries, 0 when none is stored.
std::pair<UINT, UINT> StoredBands(CCadrel& link, bool satellite)
{
    UINT ptt = 0, control = 0;
    if (satellite) {
        SatelliteAnswer sa;
        if (platform::PollUntil([&] { return ReadSatellite(link, sa); }, Poll::kStored)) {
            ptt = sa.pttBand;
            control = sa.controlBand;
        }
    } else {
        platform::PollUntil([&] { return link.RcvDataDC(&ptt, &control) == 1; }, Poll::kStored);
    }
    return {ptt, control};
}

// The receive and transmit VFO codes in satellite mode, from the SA
// answer's third and fourth fields.
UINT SatelliteVfo(CCadrel& link, bool transmit)
{
    SatelliteAnswer sa;
    if (!ReadSatellite(link, sa))
        return 0;
    if (sa.pttBand > 1 || sa.controlBand > 1)
        return sa.on;
    const bool sameBands = sa.pttBand == sa.controlBand;
    // Equal fields: receive on VFO B, transmit on VFO A; unequal: the reverse.
    return (sameBands != transmit) ? 1 : 0;
}

// The stored answer of a band-bound command (FR, FT, MD) that came for the
// band, asked for when none is stored or on its way; waited for at the
// radio's pace while the query is still unanswered. 0 when none came for the
// band.
UINT StoredForBand(CCadrel& link, const char* letters, int (CCadrel::*getter)(UINT*), UINT band,
    int (CCadrel::*query)(const char*, UINT))
{
    UINT value = 0;
    const auto forBand
        = [&] { return (link.*getter)(&value) == 1 && link.AnswerBand(letters) == static_cast<int>(band); };
    if (forBand())
        return value;
    if (link.AwaitsAnswer(letters, 0) == 0)
        (link.*query)("R", 0);
    if (!platform::PollUntil([&] { return forBand() || link.AwaitsAnswer(letters, 0) == 0; },
            RadioPacedPoll(link.AnswerDelayMs()))
        || !forBand())
        return 0;
    return value;
}

} // namespace

UINT CRadioPanelDlg::GetControlBand()
{
    return StoredBands(*m_pCadrel, m_satellite.on).second;
}

UINT CRadioPanelDlg::GetPttBand()
{
    return StoredBands(*m_pCadrel, m_satellite.on).first;
}

// The VFO codes and the mode are the control band's as the panel keeps them
// from the answers that came for that band; the store's one FR, FT or MD
// answer may be the other band's. A band whose value is not known yet is
// asked for it.
UINT CRadioPanelDlg::GetRxVfo()
{
    if (m_satellite.on)
        return SatelliteVfo(*m_pCadrel, false);
    const UINT control = GetControlBand();
    if (control > 1)
        return 0;
    if (m_display.rxVfo[control] <= kVfoCall)
        return m_display.rxVfo[control];
    return StoredForBand(*m_pCadrel, "FR", &CCadrel::RcvDataFR, control, &CCadrel::ConnFR);
}

UINT CRadioPanelDlg::GetTxVfo()
{
    if (m_satellite.on)
        return SatelliteVfo(*m_pCadrel, true);
    const UINT control = GetControlBand();
    if (control == 0 && m_display.txVfo <= kVfoCall)
        return m_display.txVfo;
    // The sub band's transmit VFO is not kept: its own FT answer, or the VFO
    // it receives on.
    if (control == 1 && m_pCadrel->AnswerBand("FT") != 1)
        return GetRxVfo();
    return control > 1 ? 0 : StoredForBand(*m_pCadrel, "FT", &CCadrel::RcvDataFT, control, &CCadrel::ConnFT);
}

UINT CRadioPanelDlg::GetMode()
{
    const UINT control = GetControlBand();
    if (control > 1)
        return 0;
    if (m_display.bandMode[control] != 0)
        return m_display.bandMode[control];
    UINT mode = 0;
    platform::PollUntil(
        [&] {
            return m_pCadrel->RcvDataMD(&mode) == 1
                && m_pCadrel->AnswerBand("MD") == static_cast<int>(control);
        },
        Poll::kStored);
    return m_pCadrel->AnswerBand("MD") == static_cast<int>(control) ? mode : 0;
}

// The state getters below read the radio's state as last reported: a query
// that someone else has on the line does not make it read as off.
UINT CRadioPanelDlg::GetRecState()
{
    UINT state = 0;
    platform::PollUntil([&] { return LastKnownAnswers().RcvDataLM(&state) == 1; }, Poll::kStored);
    return state;
}

UINT CRadioPanelDlg::GetCaState()
{
    UINT state = 0;
    LastKnownAnswers().RcvDataCA(&state);
    return state;
}

int CRadioPanelDlg::IsRitOn()
{
    UINT on = 0;
    platform::PollUntil([&] { return LastKnownAnswers().RcvDataRT(&on) == 1; }, Poll::kStored);
    return on == 1 ? 1 : 0;
}

int CRadioPanelDlg::IsXitOn()
{
    UINT on = 0;
    platform::PollUntil([&] { return LastKnownAnswers().RcvDataXT(&on) == 1; }, Poll::kStored);
    return on == 1 ? 1 : 0;
}

int CRadioPanelDlg::IsRitXitOn()
{
    return IsRitOn() || IsXitOn() ? 1 : 0;
}

int CRadioPanelDlg::IsQuickMemory()
{
    UINT on = 0, channel = 0;
    platform::PollUntil([&] { return LastKnownAnswers().RcvDataQR(&on, &channel) == 1; }, Poll::kStored);
    return on == 1 ? 1 : 0;
}

UINT CRadioPanelDlg::GetShift()
{
    const UINT control = GetControlBand();
    return control <= 1 ? m_display.shift[control] : 0;
}

int CRadioPanelDlg::GetModeClass()
{
    const UINT mode = GetMode();
    switch (mode) {
    case 0:
        m_pCadrel->ConnMD("R", 0);
        return Control<QComboBox>(IDC_STEP_LIST)->count() == 4 ? 1 : 2;
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 9:
        return 1;
    case 4:
        return 2;
    case 5: {
        if (m_display.menu005 != 1)
            return 2;
        const UINT control = GetControlBand();
        if (control > 1)
            return 0;
        const bool broadcastBand = m_nMainFreq > 521999 && m_nMainFreq <= 1710000;
        return control == 0 && broadcastBand && !m_display.onAir[0] ? 3 : 2;
    }
    default:
        return 0;
    }
}

int CRadioPanelDlg::GetChannelStep()
{
    const int index = Control<QComboBox>(IDC_STEP_LIST)->currentIndex();
    const auto pick = [index](const auto& steps) {
        return index >= 0 && index < static_cast<int>(std::size(steps)) ? steps[index] : 0;
    };
    switch (GetModeClass()) {
    case 1:
        return pick(kOtherModeSteps);
    case 2:
        return pick(kFmAmSteps);
    case 3:
        return 9000;
    default:
        m_pCadrel->ConnMD("R", 0);
        return 10000;
    }
}
