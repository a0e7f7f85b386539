// The VFO selection keys: A = B, A / B, SPLIT, CALL and VFO / M. They work
// out the receive (FR) and transmit (FT) VFO codes from the current codes
// and the codes the panel remembers; A = B copies the receiving VFO in a
// confirmed sequence inside the busy bracket, and the VFOs it gives back are
// owed until the radio reports them (connection/OwedSettings.h).
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "link/RadioCodes.h"
#include "platform/Time.h"

#include <cstring>

namespace {

// Places in the remembered codes.
enum Remembered { MainReceive, SubReceive, Transmit };

bool IsVfo(UINT code)
{
    return code == kVfoA || code == kVfoB;
}

// A remembered code above `highest` is repaired to VFO A, in place.
UINT Repaired(UINT& code, UINT highest)
{
    if (code > highest)
        code = kVfoA;
    return code;
}

// Frequency text getter and sender of VFO A or B.
using FrequencyGetter = int (CCadrel::*)(BYTE*);
using FrequencySender = int (CCadrel::*)(const char*, const BYTE*);

FrequencyGetter GetterOf(UINT vfo)
{
    return vfo == kVfoA ? &CCadrel::RcvDataFA : &CCadrel::RcvDataFB;
}

FrequencySender SenderOf(UINT vfo)
{
    return vfo == kVfoA ? &CCadrel::ConnFA : &CCadrel::ConnFB;
}

constexpr std::size_t kFrequencyDigits = 11;

} // namespace

void CRadioPanelDlg::AEqualsB()
{
    if (m_display.nimbaMode == 2 || m_display.scan[0] > 0 || m_bMemScroll || m_keypad.on
        || GetControlBand() == 1 || m_satellite.on)
        return;
    CCadrel& link = *m_pCadrel;
    const UINT receive = GetRxVfo();
    const UINT transmit = GetTxVfo();
    const UINT mode = GetMode();
    const RadioTie tie = TieToRadio();
    SetBusy(1);
    if (IsVfo(receive) && IsVfo(transmit)) {
        // Each confirmation waits at the radio's pace and ends when the radio
        // goes away.
        const RadioWait wait = PacedWait(tie);
        const auto pollValue = [&](int (CCadrel::*get)(UINT*), UINT wanted) {
            wait([&] {
                UINT value = 0;
                return (link.*get)(&value) == 1 && value == wanted;
            });
        };
        // The source as last reported: its query may be on the line.
        BYTE copied[12] = {};
        const bool sourceRead = platform::PollUntil(
            [&] { return (LastKnownAnswers().*GetterOf(receive))(copied) == 1; }, Poll::kStored);
        const UINT target = receive == kVfoA ? kVfoB : kVfoA;
        const FieldPair vfos = {receive, transmit};
        // What the radio may hold once the target VFO receives: FR moves the
        // transmit VFO too, and FT follows when the two differ.
        std::vector<FieldPair> left = {{target, target}, {target, receive}, {target, transmit}};

        link.ConnFR("W", target);
        pollValue(&CCadrel::RcvDataFR, target);
        if (receive != transmit) {
            link.ConnFT("W", receive);
            pollValue(&CCadrel::RcvDataFT, receive);
        }
        platform::Sleep(100);
        DispatchPendingMessages();
        if (IsCut(tie))
            m_link.vfosToGiveBack = OwedSetting<FieldPair>{left, vfos};
        if (LeaveIfCut(tie))
            return;

        // Without the source frequency there is nothing to copy: an empty
        // text would go out as the query.
        if (sourceRead) {
            (link.*SenderOf(target))("W", copied);
            platform::Sleep(100);
            bool answered = false;
            wait([&] {
                BYTE stored[12] = {};
                answered = (link.*GetterOf(target))(stored) == 1;
                return answered && std::memcmp(stored, copied, kFrequencyDigits) == 0;
            });
            if (answered) {
                link.ConnMD("W", mode);
                pollValue(&CCadrel::RcvDataMD, mode);
            }
        }

        // The VFOs given back are owed until the radio reports them.
        link.ConnFR("W", receive);
        pollValue(&CCadrel::RcvDataFR, receive);
        left.push_back({receive, receive});
        if (receive != transmit)
            link.ConnFT("W", transmit);
        AwaitGivenBack(link, kVfoSetting, m_link.vfosToGiveBack, left, vfos, wait);
    }
    SetBusy(0);
}

void CRadioPanelDlg::AExchangeB()
{
    if (m_bMemScroll || m_keypad.on || m_satellite.on || GetControlBand() == 1)
        return;
    const UINT receive = GetRxVfo();
    const UINT transmit = GetTxVfo();
    if (!IsVfo(receive) || !IsVfo(transmit))
        return;
    m_pCadrel->ConnFR("W", receive == kVfoA ? kVfoB : kVfoA);
    if (m_bSplit)
        m_pCadrel->ConnFT("W", receive);
}

namespace {

// The transmit VFO the SPLIT key chooses.
UINT SplitTarget(bool split, UINT receive, UINT transmit, bool memoryTransmit)
{
    if (!split)
        return receive == kVfoA ? kVfoB : kVfoA;
    switch (receive) {
    case kVfoA:
        return transmit == kVfoMemory || !memoryTransmit ? kVfoA : kVfoMemory;
    case kVfoB:
        if (transmit == kVfoA)
            return memoryTransmit ? kVfoMemory : kVfoB;
        return transmit == kVfoMemory ? kVfoB : kVfoA;
    case kVfoMemory: {
        static const UINT kNext[] = {kVfoB, kVfoMemory, kVfoA};
        return memoryTransmit && transmit < 3 ? kNext[transmit] : kVfoA;
    }
    default:
        return kVfoA;
    }
}

} // namespace

void CRadioPanelDlg::SplitRule()
{
    if (m_bMemScroll || m_keypad.on || GetControlBand() != 0)
        return;
    const UINT receive = GetRxVfo();
    const UINT transmit = GetTxVfo();
    const bool memoryTransmit = m_display.menu006 == 1;
    const UINT next = SplitTarget(m_bSplit, receive, transmit, memoryTransmit);
    m_pCadrel->ConnFT("W", next);
    if (memoryTransmit && next == kVfoMemory) {
        // The radio may refuse to transmit on the memory channel.
        platform::Sleep(200);
        if (GetTxVfo() != kVfoMemory)
            m_pCadrel->ConnFT("W", receive);
    }
}

void CRadioPanelDlg::CallRule()
{
    const UINT band = GetControlBand();
    if (GetRxVfo() != kVfoCall) {
        m_pCadrel->ConnFR("W", kVfoCall);
        return;
    }
    if (band == 1) {
        m_pCadrel->ConnFR("W", Repaired(m_display.lastVfoNoCall[SubReceive], kVfoMemory));
        return;
    }
    const UINT receive = Repaired(m_display.lastVfoNoCall[MainReceive], kVfoMemory);
    const UINT transmit = Repaired(m_display.lastVfoNoCall[Transmit], kVfoMemory);
    m_pCadrel->ConnFR("W", receive);
    if (receive != transmit)
        m_pCadrel->ConnFT("W", transmit);
}

void CRadioPanelDlg::VfoMemoryRule()
{
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    const UINT receive = GetRxVfo();
    if (receive != kVfoMemory && receive != kVfoCall) {
        m_bChannelLoaded[band] = FALSE;
        m_pCadrel->ConnFR("W", kVfoMemory);
        return;
    }
    // Back from the call channel to the last code that was not the call
    // channel, from a memory channel to the last VFO.
    const UINT stored = m_display.rxVfo[band];
    if (stored != kVfoMemory && stored != kVfoCall)
        return;
    UINT* remembered = stored == kVfoCall ? m_display.lastVfoNoCall : m_display.lastVfoAB;
    if (band == 1) {
        m_pCadrel->ConnFR("W", Repaired(remembered[SubReceive], kVfoCall));
        return;
    }
    const UINT back = Repaired(remembered[MainReceive], kVfoCall);
    const UINT transmit = Repaired(remembered[Transmit], kVfoCall);
    m_pCadrel->ConnFR("W", back);
    if (back != transmit)
        m_pCadrel->ConnFT("W", transmit);
    m_pCadrel->ConnMD("R", 0);
    platform::Sleep(200);
    m_pCadrel->ConnIF();
}
