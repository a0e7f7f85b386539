// The front panel's keys, check boxes, radio buttons and step list: what
// each sends and when, the second functions a key takes while FUNC is lit,
// the momentary DSP and RX monitors and the MULTI/CH knob step. A key only
// sends; the panel shows the new state when the radio reports it.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelLayout.h"
#include "controls/Hestor.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"
#include "platform/Time.h"

#include <QComboBox>
#include <QLabel>
#include <functional>
#include <optional>

namespace {

using Getter = int (CCadrel::*)(UINT*);
using Sender = int (CCadrel::*)(const char*, UINT);

// What a toggle makes of a stored value other than 0 and 1.
enum class Other { Zero, Keep, One };

// A stored 0 becomes 1 and a stored 1 becomes 0. For a larger value the caller's choice decides: a
// stored 3 gives 0 with Zero, 3 again with Keep and 1 with One. Keep therefore sends a state
// beyond plain on and off back unchanged instead of ending it.
UINT Toggled(UINT value, Other other)
{
    if (value <= 1)
        return 1 - value;
    return other == Other::Keep ? value : (other == Other::One ? 1 : 0);
}

// Polls the getter until it returns 1, within the limits that the poll options set. An empty
// result means that no answer came in that time, which callers must keep apart from a stored 0:
// they answer it with a query and change nothing.
std::optional<UINT> Stored(CCadrel& link, Getter get, const platform::PollOptions& poll = Poll::kStored)
{
    UINT value = 0;
    if (!platform::PollUntil([&] { return (link.*get)(&value) == 1; }, poll))
        return std::nullopt;
    return value;
}

// Sends the set form with the value `next` makes of the stored answer, or
// the query when none is stored, so that the next press can act.
void SetFromStored(CCadrel& link, Getter get, Sender send, const std::function<UINT(UINT)>& next,
    const platform::PollOptions& poll = Poll::kStored)
{
    // `next` runs only on a value that was really read, so the functions passed in need no case
    // for "unknown".
    if (const auto stored = Stored(link, get, poll))
        (link.*send)("W", next(*stored));
    else
        (link.*send)("R", 0);
}

// The new value is worked out from the stored answer, not from what a button shows, so a check box
// that Qt has already flipped can't mislead it. Pass `other` wherever the command has values above
// 1, since the default turns these into 0.
void Toggle(CCadrel& link, Getter get, Sender send, Other other = Other::Zero,
    const platform::PollOptions& poll = Poll::kStored)
{
    SetFromStored(
        link, get, send, [other](UINT value) { return Toggled(value, other); }, poll);
}

// Reads the whole satellite answer, because WriteSatellite takes all the fields together: a caller
// that changes one field needs the current values of the others to send along.
std::optional<SatelliteAnswer> StoredSatellite(CCadrel& link)
{
    SatelliteAnswer sa;
    if (!platform::PollUntil([&] { return ReadSatellite(link, sa); }, Poll::kStored))
        return std::nullopt;
    return sa;
}

// SA with one field toggled and the others as stored.
void SatelliteToggle(CCadrel& link, UINT SatelliteAnswer::*field, const std::function<UINT(UINT)>& next = {})
{
    auto sa = StoredSatellite(link);
    if (!sa) {
        AskSatellite(link);
        return;
    }
    // A reference into the local copy, so the assignment below changes the very struct that
    // WriteSatellite then sends. Without a `next` function the field is toggled, and a value above
    // 1 becomes 0.
    UINT& value = (*sa).*field;
    value = next ? next(value) : Toggled(value, Other::Zero);
    WriteSatellite(link, *sa);
}

// The second-function captions of the keys that have one.
struct FuncCaption {
    int id;
    const char* caption;
};
// SetFuncLabels looks each id up twice, as a CCButtonEx and in the panel layout, and uses the
// layout entry without a null test. A key added here must exist in both. The caption is only the
// label: the second function itself is the RunFunc call in the key's handler.
constexpr FuncCaption kFuncCaptions[] = {{IDC_ATT, "F.LK"}, {IDC_PRE, "A.LK"}, {IDC_LSB_USB, "AUTO"},
    {IDC_CW_FSK, "REV"}, {IDC_FM_AM, "NAR"}, {IDC_CALL, "C.IN"}, {IDC_VFO_M, "MG.SEL"}, {IDC_SCAN, "SG.SEL"},
    {IDC_DISP, "CW TN"}, {IDC_TF_SET, "ALT"}, {IDC_CH1, "REC 1"}, {IDC_CH2, "REC 2"}, {IDC_CH3, "REC 3"}};

bool IsCwGroup(UINT mode)
{
    return mode == kModeCw || mode == kModeCwR;
}

bool IsFskGroup(UINT mode)
{
    return mode == kModeFsk || mode == kModeFskR;
}

} // namespace

// The handlers of the panel's keys, by control id.
struct PanelKeyActions {
    using Self = CRadioPanelDlg;

    // The keys act on the radio's state as last reported: a query that
    // someone else has on the line (the keep-alive's, a band change's, a
    // side window's) must not make a press read as "nothing known".
    static CCadrel& Link(Self&) { return LastKnownAnswers(); }

    static bool Shows(Self& d, int id) { return d.ShowsText(id); }

    // The control band's mode as the panel keeps it per band: the last MD
    // answer on the line may be the other band's. Nothing while not known.
    static std::optional<UINT> ControlBandMode(Self& d)
    {
        // Mode 0 stands for "not known yet" and becomes an empty result, so that callers send a
        // query instead of treating 0 as a mode.
        const UINT mode = d.GetMode();
        return mode != 0 ? std::optional<UINT>(mode) : std::nullopt;
    }

    // Runs the second function while FUNC is lit and ends FUNC; false when
    // FUNC is not lit.
    static bool RunFunc(Self& d, const std::function<void()>& second)
    {
        // The result tells the key whether its press has been used up: on true the handler must
        // return without doing its own function.
        if (!d.m_keys.funcLit)
            return false;
        if (second)
            second();
        // FUNC ends after the second function has run, so funcLit is still set while that function
        // works. It also ends when the function returned early or had nothing to send, so one
        // press of FUNC covers one key press.
        d.SetFuncLabels(0);
        return true;
    }

    // Set to 1 while the indicator is dark, 0 while it shows its text.
    static void IndicatorSet(Self& d, Sender send, int indicator)
    {
        (Link(d).*send)("W", Shows(d, indicator) ? 0 : 1);
    }

    static int OfControlBand(Self& d, int mainId, int subId)
    {
        // Band 1 is the sub band. Every other value counts as main.
        return d.GetControlBand() == 1 ? subId : mainId;
    }

    // A check box shows the stored value again; the answer sets it.
    static void ShowStored(Self& d, int id, Getter get)
    {
        UINT value = 0;
        (Link(d).*get)(&value);
        // Qt flips a checkable button before it emits clicked, so the box already shows the wished
        // state here. This puts it back to the stored one until the radio reports. setChecked
        // doesn't emit clicked, so it can't start the key's action again.
        d.Control<QAbstractButton>(id)->setChecked(value == 1);
    }

    static void ToggleBox(Self& d, int id, Getter get, Sender send)
    {
        Toggle(Link(d), get, send);
        ShowStored(d, id, get);
    }

    // The bands moved by a key: the group windows learn at once that the
    // groups they show are the control band's before, not when the radio's
    // report comes.
    static void WriteBands(Self& d, UINT ptt, UINT control)
    {
        // The group windows are told only when ConnDC returns 1. After any other result the bands
        // count as not moved, and the windows keep what they show.
        if (Link(d).ConnDC("W", ptt, control) == 1)
            d.FeedBandsWritten();
    }

    static void MainSub(Self& d)
    {
        if (d.m_bMemScroll || d.m_keypad.on)
            return;
        // The order of the tests matters: nimbaMode 2 comes before satellite mode and always picks
        // band 0 for both roles. Otherwise PTT and control move together to the band that PTT is
        // not on. With PTT on 0 and control on 1, for example, 1 and 1 are written, and control
        // stays where it was.
        if (d.m_display.nimbaMode == 2) {
            WriteBands(d, 0, 0);
        } else if (d.m_satellite.on) {
            SatelliteToggle(Link(d), &SatelliteAnswer::pttBand);
        } else {
            const UINT other = d.GetPttBand() == 0 ? 1 : 0;
            WriteBands(d, other, other);
        }
    }

    static void ControlBand(Self& d)
    {
        // Satellite mode is tested before the keypad, so the key still works there during digit
        // entry. Outside satellite mode and nimbaMode 2 only the control band changes: PTT 0 with
        // control 0 is written as 0 and 1, which splits the two roles between the bands.
        if (d.m_satellite.on) {
            SatelliteToggle(Link(d), &SatelliteAnswer::controlBand);
        } else if (d.m_keypad.on) {
            return;
        } else if (d.m_display.nimbaMode == 2) {
            WriteBands(d, 1, 1);
        } else {
            WriteBands(d, d.GetPttBand(), d.GetControlBand() == 0 ? 1 : 0);
        }
    }

    static void Antenna(Self& d)
    {
        SetFromStored(
            Link(d), &CCadrel::RcvDataAN, &CCadrel::ConnAN, [](UINT v) { return v == 1 ? 2u : 1u; });
    }

    static void Tune(Self& d, bool up)
    {
        // The click arrives when the key is let go. If the repeat timer has already stepped during
        // the hold, holdUsed is set and this click must not add another step. The next press
        // clears the flag in OnHoldKeyDown. A model that is neither of the two identities sends
        // nothing.
        if (d.m_keypad.on || d.m_bMemScroll || d.m_keys.holdUsed
            || (d.m_nModelId != kIdentityBasic && d.m_nModelId != kIdentityFull))
            return;
        const UINT steps = d.m_nModelId == kIdentityFull ? 1 : 0;
        up ? Link(d).ConnUP(steps) : Link(d).ConnDN(steps);
    }

    static void Band(Self& d, bool up)
    {
        // Works like Tune, with the same holdUsed test against an extra step on release, but for
        // the full identity alone.
        if (d.m_keypad.on || d.m_bMemScroll || d.m_nModelId != kIdentityFull || d.m_keys.holdUsed)
            return;
        up ? Link(d).ConnBU() : Link(d).ConnBD();
    }

    static void Multi(Self& d, int step)
    {
        // Tests only the hold. The keypad and memory scroll cases are left to MultiChStep, which
        // the repeat timer calls as well, so both routes follow the same rules.
        if (!d.m_keys.holdUsed)
            d.MultiChStep(step);
    }

    static void Dcs(Self& d)
    {
        if (!d.m_keypad.on)
            DcsRule(d);
    }

    // The part without the keypad test, so that RunRule can use it during digit entry too. It acts
    // in FM alone. With Other::One a stored value above 1 becomes 1, so the press turns DCS on in
    // that case.
    static void DcsRule(Self& d)
    {
        if (d.GetMode() == kModeFm)
            Toggle(Link(d), &CCadrel::RcvDataDQ, &CCadrel::ConnDQ, Other::One);
    }

    static void Fine(Self& d)
    {
        if (!d.m_keypad.on)
            IndicatorSet(d, &CCadrel::ConnFS, IDC_MARK_FINE);
    }

    static void Agc(Self& d)
    {
        if (!d.m_keypad.on)
            AgcRule(d);
    }

    // The full identity sets the AGC time constant in its side window.
    static void AgcRule(Self& d)
    {
        // The basic identity is switched by the mark on the display: 4 is sent while it shows and
        // 0 while it is dark, without a look at the stored answer. The full identity sends nothing
        // here and opens its window only while the power is on.
        if (d.m_nModelId == kIdentityBasic)
            Link(d).ConnGT("W", Shows(d, IDC_MARK_AGC) ? 4 : 0);
        else if (d.m_nModelId == kIdentityFull && d.m_bPowerOn)
            RadioAgcView(nullptr);
    }

    static void NoiseBlanker(Self& d)
    {
        if (!d.m_keypad.on)
            IndicatorSet(d, &CCadrel::ConnNB, IDC_MARK_NB);
    }

    // F.LK: the frequency lock on or off; A.LK: the full lock.
    static void Lock(Self& d, const std::function<UINT(UINT)>& next)
    {
        // LK carries two values in one command. `next` changes the first, and the second goes back
        // as it was read, so this can act only when both are known. Otherwise it asks.
        UINT first = 0, second = 0;
        CCadrel& link = Link(d);
        if (platform::PollUntil([&] { return link.RcvDataLK(&first, &second) == 1; }, Poll::kStored))
            link.ConnLK("W", next(first), second);
        else
            link.ConnLK("R", 0, 0);
    }

    static void FrequencyLock(Self& d)
    {
        // 0 becomes 1, 1 becomes 0, and 2, the full lock, drops to the plain frequency lock 1.
        // Values above 2 are sent back unchanged.
        Lock(d, [](UINT v) { return v == 1 ? 0u : (v <= 2 ? 1u : v); });
    }

    static void AllLock(Self& d)
    {
        // 0 and 1 both go to the full lock 2, and 2 goes to 0. The full lock thus ends with
        // nothing locked, even if the frequency lock was on before it. Values above 2 are sent
        // back unchanged.
        Lock(d, [](UINT v) { return v < 2 ? 2u : (v == 2 ? 0u : v); });
    }

    // ATT and PRE of the control band, as the indicator shows them.
    static void BandIndicator(Self& d, Sender send, int mainMark, int subMark)
    {
        IndicatorSet(d, send, OfControlBand(d, mainMark, subMark));
    }

    static void Preamp(Self& d)
    {
        if (RunFunc(d, [&] { AllLock(d); }))
            return;
        // In satellite mode the main band's mark decides, whichever band has control. The Preamp
        // rule in kRules goes through BandIndicator instead and follows the control band in every
        // mode.
        const int mark = d.m_satellite.on ? IDC_MAIN_PRE : OfControlBand(d, IDC_MAIN_PRE, IDC_SUB_PRE);
        IndicatorSet(d, &CCadrel::ConnPA, mark);
    }

    static void Attenuator(Self& d)
    {
        if (RunFunc(d, [&] { FrequencyLock(d); }))
            return;
        const int mark = d.m_satellite.on ? IDC_MAIN_ATT : OfControlBand(d, IDC_MAIN_ATT, IDC_SUB_ATT);
        IndicatorSet(d, &CCadrel::ConnRA, mark);
    }

    // Chosen from the displayed state, not from a polled answer: two presses before the display
    // changes send the same value twice instead of switching back.
    static void Processor(Self& d) { Link(d).ConnPR("W", d.m_display.processor ? 0 : 1); }
    static void Vox(Self& d) { Link(d).ConnVX("W", d.m_display.vox ? 0 : 1); }

    static void SubReceiver(Self& d) { ToggleBox(d, IDC_SUB, &CCadrel::RcvDataSB, &CCadrel::ConnSB); }

    static void Tone(Self& d)
    {
        if (!d.m_keypad.on)
            ToneRule(d);
    }

    static void ToneRule(Self& d)
    {
        CCadrel& link = Link(d);
        // The tone number has to be known before tone is switched, because number 39 must not be
        // toggled by a click. An unknown number or an unknown on/off state each costs one press,
        // which only sends the matching query.
        const auto tone = Stored(link, &CCadrel::RcvDataTN);
        if (!tone) {
            link.ConnTN("R", 0);
            return;
        }
        // Tone number 39 is the tone burst, sent while TONE is held.
        if (d.GetMode() != kModeFm || *tone == 39)
            return;
        const auto toneOn = Stored(link, &CCadrel::RcvDataTO);
        if (!toneOn) {
            link.ConnTO("R", 0);
            return;
        }
        // On the basic identity CTCSS is switched off before tone goes on. The order counts: CT 0
        // goes out ahead of the TO command, and only when tone is about to be turned on.
        if (*toneOn == 0 && d.m_nModelId == kIdentityBasic)
            link.ConnCT("W", 0);
        // Keep matters here because TO has values above 1: holding TONE sends 2 to start the
        // burst. A stored 2 is repeated, not turned into off.
        link.ConnTO("W", Toggled(*toneOn, Other::Keep));
    }

    static void SatelliteKey(Self& d)
    {
        if (d.m_bMemScroll || !d.m_bPowerOn || d.GetRxVfo() == kVfoMemory)
            return;
        // 1 becomes 0 and any other stored value becomes 1. The default toggle would turn a value
        // above 1 into 0, so the function is given explicitly.
        SatelliteToggle(Link(d), &SatelliteAnswer::on, [](UINT v) { return v == 1 ? 0u : 1u; });
    }

    static void Power(Self& d)
    {
        CCadrel& link = Link(d);
        // With FUNC lit the key swaps power states 2 and 3, in nimbaMode 2 alone. The early return
        // leaves just the lambda: RunFunc still ends FUNC and returns true, so a press with FUNC
        // lit can never reach the plain power switching below.
        const bool func = RunFunc(d, [&] {
            UINT state = 0;
            if (d.m_display.nimbaMode != 2 || link.RcvDataPS(&state) != 1)
                return;
            if (state == 2)
                link.ConnPS("W", 3);
            else if (state == 3)
                link.ConnPS("W", 2);
        });
        if (func)
            return;
        const auto state = Stored(link, &CCadrel::RcvDataPS);
        if (!state) {
            // Any stored state above 0, so 2 and 3 as well as 1, is switched to 0. The query sent
            // after the pause renews the stored state, from which the next press decides.
            // Switching on is followed by a full refresh instead.
            link.ConnPS("R", 0);
        } else if (*state > 0) {
            link.ConnPS("W", 0);
            platform::Sleep(200);
            link.ConnPS("R", 0);
        } else {
            link.ConnPS("W", 1);
            d.RefreshAll();
        }
    }

    static void Send(Self& d)
    {
        // In satellite mode transmission on either band counts as on air, so the key stops it
        // whichever band has PTT. Otherwise only the PTT band is looked at.
        const bool onAir = d.m_satellite.on ? (d.m_display.onAir[0] || d.m_display.onAir[1])
                                            : d.m_display.onAir[d.GetPttBand() == 1 ? 1 : 0];
        onAir ? Link(d).ConnRX() : Link(d).ConnTX();
    }

    static void TunerIn(Self& d) { Link(d).ConnAC("W", 0, Shows(d, IDC_MARK_TUNER_TX) ? 0 : 1, 0); }

    static void TunerTune(Self& d)
    {
        CCadrel& link = Link(d);
        UINT rx = 0, tx = 0, tuning = 0;
        if (!platform::PollUntil([&] { return link.RcvDataAC(&rx, &tx, &tuning) == 1; }, Poll::kStored)) {
            link.ConnAC("R", 0, 0, 0);
            return;
        }
        // `next` goes out both as the transmit flag and as the tuning flag, while the receive flag
        // stays as read. With tuning at 0, rx/1/1 is sent; with tuning at 1, rx/0/0, so stopping
        // the tuning also takes the tuner out of the transmit path. The `tx` value read is not
        // used.
        const UINT next = Toggled(tuning, Other::Zero);
        link.ConnAC("W", rx, next, next);
    }

    static void SetMode(Self& d, const std::function<UINT(UINT)>& next)
    {
        if (const auto mode = ControlBandMode(d))
            Link(d).ConnMD("W", next(*mode));
        else
            Link(d).ConnMD("R", 0);
    }

    static void LsbUsb(Self& d)
    {
        // Tested before RunFunc, so a press during memory scroll neither runs AUTO nor ends FUNC.
        if (d.m_bMemScroll)
            return;
        if (RunFunc(d, [&] { AutoMode(d); }))
            return;
        SetMode(d, [&d](UINT mode) {
            // Inside the pair the key swaps the two modes. From any other mode it enters the pair
            // at the side that modePair remembers: from FM with the flag set it goes to USB,
            // without it to LSB.
            if (mode == kModeLsb || mode == kModeUsb)
                return mode == kModeLsb ? kModeUsb : kModeLsb;
            return d.m_display.modePair[Self::kPairLsbUsb] ? kModeUsb : kModeLsb;
        });
    }

    static void AutoMode(Self& d)
    {
        SetFromStored(Link(d), &CCadrel::RcvDataAM, &CCadrel::ConnAM, [](UINT v) { return v == 1 ? 0u : 1u; });
    }

    // The mode of the pair that the last-used memory names.
    static void LastOfPair(Self& d, Self::ModePair pair, UINT normal, UINT reversed)
    {
        // Writes the remembered mode whatever the present one is. Unlike SetMode it needs no known
        // mode, so it also works before the radio has reported one.
        Link(d).ConnMD("W", d.m_display.modePair[pair] ? reversed : normal);
    }

    static void CwFsk(Self& d)
    {
        if (d.m_bMemScroll)
            return;
        if (RunFunc(d, [&] { Reverse(d); }))
            return;
        // Two memories work together: one picks CW or FSK, the other the normal or reversed form
        // in that group. From CW the key goes to FSK-R if that was the last FSK form. From LSB the
        // group flag decides which of the two remembered modes is sent.
        SetMode(d, [&d](UINT mode) {
            const UINT cw = d.m_display.modePair[Self::kPairCwCwr] ? kModeCwR : kModeCw;
            const UINT fsk = d.m_display.modePair[Self::kPairFskFskr] ? kModeFskR : kModeFsk;
            if (IsCwGroup(mode))
                return fsk;
            if (IsFskGroup(mode))
                return cw;
            return d.m_display.modePair[Self::kPairCwFskGroup] ? fsk : cw;
        });
    }

    // REV: CW and CW-R, FSK and FSK-R exchanged.
    static void Reverse(Self& d)
    {
        static const std::pair<UINT, UINT> kReversed[]
            = {{kModeCw, kModeCwR}, {kModeCwR, kModeCw}, {kModeFsk, kModeFskR}, {kModeFskR, kModeFsk}};
        // The mode is read once, ahead of the loop, so a command just sent can't make the opposite
        // entry match as well. In modes outside the table nothing is sent.
        const UINT mode = d.GetMode();
        for (const auto& [from, to] : kReversed)
            if (mode == from)
                Link(d).ConnMD("W", to);
    }

    static void FmAm(Self& d)
    {
        if (d.m_bMemScroll)
            return;
        // NAR toggles the filter width in FM on either band, but in AM only with control on band
        // 0. In other cases nothing is sent, yet FUNC still ends and the mode stays.
        if (RunFunc(d, [&] {
                const UINT mode = d.GetMode();
                if (mode == kModeFm || (mode == kModeAm && d.GetControlBand() == 0))
                    Toggle(Link(d), &CCadrel::RcvDataFW, &CCadrel::ConnFW, Other::Keep);
            }))
            return;
        SetMode(d, [&d](UINT mode) {
            if (mode == kModeFm || mode == kModeAm)
                return mode == kModeFm ? kModeAm : kModeFm;
            return d.m_display.modePair[Self::kPairFmAm] ? kModeAm : kModeFm;
        });
    }

    static void Display(Self& d)
    {
        // Memory scroll comes first: the key then opens the memory window, and a lit FUNC stays
        // lit because RunFunc isn't reached.
        if (d.m_bMemScroll)
            d.OpenMemoryWindow();
        else if (!RunFunc(d, [&] { CwTune(d); }))
            d.OpenRxFilter();
    }

    static void CwTune(Self& d) { Toggle(Link(d), &CCadrel::RcvDataCA, &CCadrel::ConnCA, Other::Keep); }

    static void Alt(Self& d)
    {
        Toggle(Link(d), &CCadrel::RcvDataLT, &CCadrel::ConnLT, Other::Keep, Poll::kPumped);
    }

    static void TfSet(Self& d)
    {
        if (d.m_keypad.on)
            return;
        CCadrel& link = Link(d);
        if (RunFunc(d, [&] { Alt(d); }))
            return;
        // An empty mode never equals kModeFm, so while the mode is unknown the key takes the plain
        // toggle below and not the repeater branch.
        const auto mode = ControlBandMode(d);
        if (mode == kModeFm && d.GetShift() != 0) {
            // A repeater shift: TF-SET listens on the input while pressed.
            if (!d.m_keys.tfSetHoldUsed)
                SetFromStored(link, &CCadrel::RcvDataTS, &CCadrel::ConnTS, [](UINT) { return 1u; });
            return;
        }
        Toggle(link, &CCadrel::RcvDataTS, &CCadrel::ConnTS, Other::Keep, Poll::kPumped);
    }

    static void Func(Self& d)
    {
        if (d.m_bPowerOn)
            d.SetFuncLabels(d.m_keys.funcLit ? 0 : 1);
    }

    // The key for the channel that GetRecState already names sends 0, and any other key sends its
    // own number. In state 2, key 2 sends 0 and key 1 sends 1, without a stop in between.
    static void Record(Self& d, UINT n) { Link(d).ConnLM("W", d.GetRecState() == n ? 0 : n); }

    static void Channel(Self& d, UINT n)
    {
        if (d.m_keypad.on)
            return;
        if (RunFunc(d, [&] { Record(d, n); }))
            return;
        Link(d).ConnPB("W", n);
    }

    // METER: SWR, COMP and ALC in turn; SWR only on the HF bands, COMP only
    // with the processor on.
    static void Meter(Self& d)
    {
        if (d.m_keypad.on)
            return;
        CCadrel& link = Link(d);
        const auto processor = Stored(link, &CCadrel::RcvDataPR);
        UINT type = 0, reading = 0;
        const bool stored
            = platform::PollUntil([&] { return link.RcvDataRM(&type, &reading) == 1; }, Poll::kStored);
        // Taken from the band that has PTT, not the control band, since the choice between SWR and
        // ALC depends on where the radio transmits.
        const std::int64_t frequency = d.GetPttBand() == 1 ? d.m_nSubFreq : d.m_nMainFreq;
        const UINT band = link.GetRcvBand(kVfoA, frequency);
        if (!stored) {
            link.ConnRM("R", 0);
            return;
        }
        constexpr UINT kSwr = 1, kComp = 2, kAlc = 3;
        const UINT swrOrAlc = band >= kBandHf && band <= kBand50MHz ? kSwr : kAlc;
        // On HF with the processor on the order is SWR, ALC, COMP and SWR again. With it off, SWR
        // and ALC alternate. Outside the HF to 50 MHz range COMP and ALC alternate, and with the
        // processor off the key stays at ALC. A processor state that isn't known counts as off.
        UINT next = 0;
        if (type == kSwr)
            next = kAlc;
        else if (type == kComp)
            next = swrOrAlc;
        else
            next = processor == 1u ? kComp : swrOrAlc;
        link.ConnRM("W", next);
        // The radio takes the meter without reporting it: its answer to
        // the query moves the caption, and the next press starts from it.
        link.ConnRM("R", 0);
    }

    static void Ctcss(Self& d)
    {
        if (!d.m_keypad.on)
            CtcssRule(d);
    }

    static void CtcssRule(Self& d)
    {
        if (d.GetMode() == kModeFm)
            Toggle(Link(d), &CCadrel::RcvDataCT, &CCadrel::ConnCT);
    }

    // SHIFT: simplex, plus, minus, the fixed offset, simplex again; the
    // fixed offset is left through simplex.
    static void Shift(Self& d)
    {
        if (d.m_keypad.on)
            return;
        CCadrel& link = Link(d);
        const auto shift = Stored(link, &CCadrel::RcvDataOS);
        if (!shift) {
            link.ConnOS("R", 0);
            return;
        }
        static const UINT kNext[] = {1, 2, 3, 0};
        // From 2 two commands go out, 0 and then 3, so the fixed offset is entered by way of
        // simplex. The other steps take a single command: 0 to 1, 1 to 2 and 3 to 0. A stored
        // value of 4 or more also goes to 0, which keeps the table index in range.
        if (*shift == 2)
            link.ConnOS("W", 0);
        link.ConnOS("W", *shift < 4 ? kNext[*shift] : 0);
    }

    static void Call(Self& d)
    {
        // In nimbaMode 2 the press is dropped before RunFunc, so a lit FUNC stays lit. Otherwise
        // C.IN works even during keypad entry, while the plain call function doesn't.
        if (d.m_display.nimbaMode == 2)
            return;
        if (RunFunc(d, [&] { Link(d).ConnCI(); }))
            return;
        if (!d.m_keypad.on)
            d.CallRule();
    }

    static void VfoMemory(Self& d)
    {
        if (d.m_bMemScroll)
            return;
        // RunFunc stands on the left so that it runs first: MG.SEL then works during keypad entry
        // too, and only the plain function is held back by the keypad.
        if (RunFunc(d, [&] { d.OpenMemoryGroup(); }) || d.m_keypad.on)
            return;
        if (d.m_satellite.on)
            SatelliteToggle(Link(d), &SatelliteAnswer::channelMode);
        else
            d.VfoMemoryRule();
    }

    static void SatelliteVfoChannel(Self& d)
    {
        // Goes through the VFO/M handler, so its rules hold here as well: memory scroll and the
        // keypad block the key, and with FUNC lit it opens the memory groups.
        if (d.m_satellite.on)
            VfoMemory(d);
    }

    static void Scan(Self& d)
    {
        if (RunFunc(d, [&] { d.OpenScanGroup(); }))
            return;
        CCadrel& link = Link(d);
        UINT scan = 0;
        // A running scan can be stopped at any time, also during memory scroll or digit entry.
        // Only starting one is held back by those two. The state is read once without waiting, and
        // if it is missing the press just asks for it.
        if (link.RcvDataSC(&scan) != 1)
            link.ConnSC("R", 0);
        else if (scan != 0)
            link.ConnSC("W", 0);
        else if (!d.m_bMemScroll && !d.m_keypad.on)
            link.ConnSC("W", 1);
    }

    static void RitClear(Self& d)
    {
        if (d.IsRitXitOn())
            Link(d).ConnRC();
    }

    static void SatelliteMainSub(Self& d)
    {
        if (d.m_satellite.on)
            SatelliteToggle(Link(d), &SatelliteAnswer::pttBand);
    }

    static void SatelliteReverse(Self& d)
    {
        if (!d.m_satellite.on)
            return;
        auto sa = StoredSatellite(Link(d));
        // Reverse may change only while trace is on. If trace is off or the answer is missing, the
        // radio is asked and nothing is written. The other satellite keys go through
        // SatelliteToggle, which has no such condition.
        if (!sa || sa->trace != 1) {
            AskSatellite(Link(d));
            return;
        }
        sa->reverse = Toggled(sa->reverse, Other::Zero);
        WriteSatellite(Link(d), *sa);
    }

    static void SatelliteTrace(Self& d)
    {
        if (d.m_satellite.on)
            SatelliteToggle(Link(d), &SatelliteAnswer::trace);
    }

    static void Rit(Self& d) { ToggleBox(d, IDC_RIT, &CCadrel::RcvDataRT, &CCadrel::ConnRT); }
    static void Xit(Self& d) { ToggleBox(d, IDC_XIT, &CCadrel::RcvDataXT, &CCadrel::ConnXT); }

    // The two N.R. boxes show the stored NR mode: 1 N.R. 1, 2 N.R. 2.
    static void NoiseReduction(Self& d, const UINT (&next)[3])
    {
        // `next` is indexed by the stored mode, and its array type forces exactly three entries. A
        // stored mode of 3 or more gives 0, so the index can't leave the table.
        CCadrel& link = Link(d);
        SetFromStored(
            link, &CCadrel::RcvDataNR, &CCadrel::ConnNR, [&next](UINT v) { return v < 3 ? next[v] : 0; });
        UINT mode = 0;
        link.RcvDataNR(&mode);
        // Both boxes are set from the one mode, so at most one is checked. The box just clicked
        // falls back to the stored state until the new one is reported.
        d.Control<QAbstractButton>(IDC_NR1)->setChecked(mode == 1);
        d.Control<QAbstractButton>(IDC_NR2)->setChecked(mode == 2);
    }

    static void Notch(Self& d) { ToggleBox(d, IDC_NOTCH, &CCadrel::RcvDataNT, &CCadrel::ConnNT); }

    // Beat cancel: 1 automatic, 2 manual.
    static void BeatCancel(Self& d)
    {
        // The AUTO button says which kind to start: from 0 the key sends 1 if it is checked and 2
        // if not. From either running kind it sends 0, whatever the button shows.
        const bool automatic = d.Control<QAbstractButton>(IDC_AUTO)->isChecked();
        SetFromStored(Link(d), &CCadrel::RcvDataBC, &CCadrel::ConnBC,
            [automatic](UINT v) { return v == 0 ? (automatic ? 1u : 2u) : 0u; });
        UINT state = 0;
        Link(d).RcvDataBC(&state);
        d.Control<QAbstractButton>(IDC_BEAT_CANCEL)->setChecked(state != 0);
    }

    static void BeatCancelKind(Self& d, UINT from, int keepChecked, UINT to)
    {
        UINT state = 0;
        // Acts only if the other kind is running now. With beat cancel off, the user's pick simply
        // stands, and BeatCancel reads it from the AUTO button when it next switches on.
        if (Link(d).RcvDataBC(&state) != 1 || state != from)
            return;
        // The button of the kind still running is checked again, so the pair shows the radio's
        // state until the change is reported. For AUTO, MANUAL is checked and 1 is sent.
        d.Control<QAbstractButton>(keepChecked)->setChecked(true);
        Link(d).ConnBC("W", to);
    }

    static void QuickStore(Self& d)
    {
        // The hold timer has already sent its own SS command during this press. The click that
        // follows on release is swallowed here, or it would toggle SS a second time. Clearing the
        // flag makes the next short press count again.
        if (d.m_keys.minHoldUsed) {
            d.m_keys.minHoldUsed = FALSE;
            return;
        }
        if (d.GetRxVfo() == kVfoMemory) {
            // On a memory channel the key toggles SS, and only from channel number
            // kProgramScanChannels upward. Below that it does nothing. It never stores while the
            // receiver is on a memory channel.
            if (d.ChannelNumber(d.GetControlBand()) >= kProgramScanChannels)
                Toggle(Link(d), &CCadrel::RcvDataSS, &CCadrel::ConnSS);
            return;
        }
        if (!d.m_keys.funcLit)
            Link(d).ConnQI();
    }

    static void MemoryToVfo(Self& d)
    {
        const UINT vfo = d.GetRxVfo();
        if (vfo == kVfoMemory || vfo == kVfoCall || d.IsQuickMemory())
            Link(d).ConnSV();
    }

    // Voice and PM entry on or off.
    static void Voice(Self& d)
    {
        if (d.m_bPowerOn)
            d.EnterVoice(d.m_keypad.voiceEntry ? 0 : 1);
    }

    static void PmRead(Self& d)
    {
        // The gates hold for leaving as well as for entering: with the power off, in satellite
        // mode, while either band scans or during PM write, the read entry stays as it is.
        if (d.m_bPowerOn && !d.m_satellite.on && !d.m_display.scan[0] && !d.m_display.scan[1]
            && !d.m_keypad.pmWrite)
            d.EnterPmRead(d.m_keypad.pmRead ? 0 : 1);
    }

    // PM write entry on or off; satellite mode only lets it be left.
    static void PmWrite(Self& d)
    {
        if (!d.m_bPowerOn || d.m_display.scan[0] || d.m_display.scan[1])
            return;
        // Leaving comes before the satellite test, so a write entry begun earlier can still be
        // ended there. A scan on either band or power off, tested above, blocks both directions.
        if (d.m_keypad.pmWrite)
            d.EnterPmWrite(0);
        else if (!d.m_satellite.on)
            d.EnterPmWrite(1);
    }

    static void Pct(Self& d)
    {
        if (d.m_bPowerOn)
            Toggle(Link(d), &CCadrel::RcvDataCM, &CCadrel::ConnCM);
    }

    // The sub receiver from one read of the stored answer.
    static void SubBand(Self& d)
    {
        // A single try means the press never waits: if nothing is stored at that moment, the query
        // goes out instead. Keep repeats a value above 1, unlike the SUB check box, which turns it
        // into 0.
        Toggle(Link(d), &CCadrel::RcvDataSB, &CCadrel::ConnSB, Other::Keep, {.tries = 1});
    }

    // FM or AM filter width, only while the control band is in that mode.
    static void FilterWidth(Self& d, UINT mode, UINT width)
    {
        // Three outcomes: an unknown mode sends a query, the matching mode sends the width, and a
        // different mode sends nothing, so an FM entry can't change the width of AM.
        const auto stored = ControlBandMode(d);
        if (!stored)
            Link(d).ConnFW("R", 0);
        else if (*stored == mode)
            Link(d).ConnFW("W", width);
    }

    static void SlowScan(Self& d) { Toggle(Link(d), &CCadrel::RcvDataSS, &CCadrel::ConnSS); }

    static void SatelliteField(Self& d, UINT SatelliteAnswer::*field)
    {
        if (d.m_satellite.on)
            SatelliteToggle(Link(d), field);
    }

    static void AEqualsB(Self& d) { d.AEqualsB(); }
    static void AExchangeB(Self& d) { d.AExchangeB(); }
    static void Split(Self& d) { d.SplitRule(); }
};

namespace {

using KeyAction = void (*)(CRadioPanelDlg&);
using A = PanelKeyActions;

// The action is a plain function pointer, so a lambda in the table can't capture anything. Fixed
// arguments such as the direction or the channel number must be written in its body.
struct PanelKey {
    int id;
    KeyAction action;
};

// Indexed by the stored NR mode. N.R. 1 turns 0 and 2 into 1, and 1 into 0. N.R. 2 turns 0 and 1
// into 2, and 2 into 0. Pressing the other box thus changes over directly, without passing through
// off.
constexpr UINT kNr1Next[3] = {1, 0, 1};
constexpr UINT kNr2Next[3] = {2, 2, 0};

// WirePanelKeys connects every entry, while OnPanelKey runs the first match. An id must therefore
// appear once: a second entry would connect its button twice and run the first action twice for
// each click. Each id must also belong to a button on the panel.
const PanelKey kPanelKeys[] = {
    {IDC_MS, A::MainSub},
    {IDC_CTRL, A::ControlBand},
    {IDC_ANT, A::Antenna},
    {IDC_TUNE_UP, [](CRadioPanelDlg& d) { A::Tune(d, true); }},
    {IDC_TUNE_DOWN, [](CRadioPanelDlg& d) { A::Tune(d, false); }},
    {IDC_BAND_UP, [](CRadioPanelDlg& d) { A::Band(d, true); }},
    {IDC_BAND_DOWN, [](CRadioPanelDlg& d) { A::Band(d, false); }},
    {IDC_MULTI_UP, [](CRadioPanelDlg& d) { A::Multi(d, 1); }},
    {IDC_MULTI_DOWN, [](CRadioPanelDlg& d) { A::Multi(d, -1); }},
    {IDC_DCS, A::Dcs},
    {IDC_FINE, A::Fine},
    {IDC_AGC, A::Agc},
    {IDC_NB, A::NoiseBlanker},
    {IDC_PRE, A::Preamp},
    {IDC_PROC, A::Processor},
    {IDC_ATT, A::Attenuator},
    {IDC_SUB, A::SubReceiver},
    {IDC_TONE, A::Tone},
    {IDC_VOX, A::Vox},
    {IDC_SATELLITE, A::SatelliteKey},
    {IDC_POWER, A::Power},
    {IDC_SEND, A::Send},
    {IDC_AT_IN, A::TunerIn},
    {IDC_AT_TUNE, A::TunerTune},
    {IDC_LSB_USB, A::LsbUsb},
    {IDC_CW_FSK, A::CwFsk},
    {IDC_FM_AM, A::FmAm},
    {IDC_DISP, A::Display},
    {IDC_TF_SET, A::TfSet},
    {IDC_FUNC, A::Func},
    {IDC_CH1, [](CRadioPanelDlg& d) { A::Channel(d, 1); }},
    {IDC_CH2, [](CRadioPanelDlg& d) { A::Channel(d, 2); }},
    {IDC_CH3, [](CRadioPanelDlg& d) { A::Channel(d, 3); }},
    {IDC_METER, A::Meter},
    {IDC_CTCSS, A::Ctcss},
    {IDC_SHIFT, A::Shift},
    {IDC_A_EQUALS_B, A::AEqualsB},
    {IDC_A_SLASH_B, A::AExchangeB},
    {IDC_SPLIT, A::Split},
    {IDC_CALL, A::Call},
    {IDC_VFO_M, A::VfoMemory},
    {IDC_SAT_VFO_CH, A::SatelliteVfoChannel},
    {IDC_SCAN, A::Scan},
    {IDC_RIT_CLEAR, A::RitClear},
    {IDC_SAT_MS, A::SatelliteMainSub},
    {IDC_SAT_REV, A::SatelliteReverse},
    {IDC_SAT_TRACE, A::SatelliteTrace},
    {IDC_RIT, A::Rit},
    {IDC_XIT, A::Xit},
    {IDC_NR1, [](CRadioPanelDlg& d) { A::NoiseReduction(d, kNr1Next); }},
    {IDC_NR2, [](CRadioPanelDlg& d) { A::NoiseReduction(d, kNr2Next); }},
    {IDC_NOTCH, A::Notch},
    {IDC_BEAT_CANCEL, A::BeatCancel},
    {IDC_AUTO, [](CRadioPanelDlg& d) { A::BeatCancelKind(d, 2, IDC_MANUAL, 1); }},
    {IDC_MANUAL, [](CRadioPanelDlg& d) { A::BeatCancelKind(d, 1, IDC_AUTO, 2); }},
    {IDC_ENT, [](CRadioPanelDlg& d) { d.OnEnt(); }},
    {IDC_CLR, [](CRadioPanelDlg& d) { d.OnClearKey(); }},
    {IDC_MEMORY_IN, [](CRadioPanelDlg& d) { d.OnMemoryIn(); }},
    {IDC_QUICK_MR, [](CRadioPanelDlg& d) { d.OnQuickMemoryRecall(); }},
    {IDC_QUICK_MIN, A::QuickStore},
    {IDC_MEMORY_TO_VFO, A::MemoryToVfo},
    {IDC_PCT, A::Pct},
    {IDC_STEP_DOWN, [](CRadioPanelDlg& d) { d.StepKey(-1); }},
    {IDC_STEP_DOWN_BIG, [](CRadioPanelDlg& d) { d.StepKey(-10); }},
    {IDC_STEP_UP, [](CRadioPanelDlg& d) { d.StepKey(1); }},
    {IDC_STEP_UP_BIG, [](CRadioPanelDlg& d) { d.StepKey(10); }},
    {IDC_VOICE, A::Voice},
    {IDC_PM, A::PmRead},
    {IDC_PM_IN, A::PmWrite},
    {IDC_MULTI, [](CRadioPanelDlg& d) { d.OpenMulti(); }},
    {IDC_MENU, [](CRadioPanelDlg& d) { d.OpenRadioMenu(); }},
    {IDC_FILTER, [](CRadioPanelDlg& d) { d.OpenRxFilter(); }},
    {IDC_VISUAL_SCAN, [](CRadioPanelDlg& d) { d.OpenVisualScan(); }},
};

// While keypad entry is active these keys type their digit ("." for DCS)
// instead of their own function.
constexpr std::pair<int, char> kKeypadKeys[]
    = {{IDC_SHIFT, '0'}, {IDC_CH1, '1'}, {IDC_CH2, '2'}, {IDC_CH3, '3'}, {IDC_TONE, '4'}, {IDC_METER, '5'},
        {IDC_CTCSS, '6'}, {IDC_NB, '7'}, {IDC_AGC, '8'}, {IDC_FINE, '9'}, {IDC_DCS, '.'}};

// The keys that are keypad digits and take a fast second press as a second
// digit.
constexpr int kDigitKeys[]
    = {IDC_AGC, IDC_CH1, IDC_CH2, IDC_CH3, IDC_CTCSS, IDC_FINE, IDC_METER, IDC_NB, IDC_SHIFT, IDC_TONE};

struct RuleAction {
    CRadioPanelDlg::PanelRule rule;
    KeyAction action;
};

using PanelRule = CRadioPanelDlg::PanelRule;

// The same actions without a key press. Where a key has a separate rule form, the rule leaves out
// the key's keypad and FUNC tests, while conditions tied to the radio's state, such as the FM
// test, stay.
const RuleAction kRules[] = {
    {PanelRule::FrequencyLock, A::FrequencyLock},
    {PanelRule::AllLock, A::AllLock},
    {PanelRule::Record1, [](CRadioPanelDlg& d) { A::Record(d, 1); }},
    {PanelRule::Record2, [](CRadioPanelDlg& d) { A::Record(d, 2); }},
    {PanelRule::Record3, [](CRadioPanelDlg& d) { A::Record(d, 3); }},
    {PanelRule::NoiseBlanker, [](CRadioPanelDlg& d) { A::IndicatorSet(d, &CCadrel::ConnNB, IDC_MARK_NB); }},
    {PanelRule::Reverse, A::Reverse},
    {PanelRule::AutoMode, A::AutoMode},
    {PanelRule::CwTune, A::CwTune},
    {PanelRule::Tone, A::ToneRule},
    {PanelRule::Ctcss, A::CtcssRule},
    {PanelRule::Dcs, A::DcsRule},
    {PanelRule::Alt, A::Alt},
    {PanelRule::Send, A::Send},
    {PanelRule::Processor, A::Processor},
    {PanelRule::RitClear, A::RitClear},
    {PanelRule::Attenuator,
        [](CRadioPanelDlg& d) { A::BandIndicator(d, &CCadrel::ConnRA, IDC_MAIN_ATT, IDC_SUB_ATT); }},
    {PanelRule::Preamp, [](CRadioPanelDlg& d) { A::BandIndicator(d, &CCadrel::ConnPA, IDC_MAIN_PRE, IDC_SUB_PRE); }},
    {PanelRule::SatelliteMainSub, [](CRadioPanelDlg& d) { A::SatelliteField(d, &SatelliteAnswer::pttBand); }},
    {PanelRule::SatelliteChannelMode,
        [](CRadioPanelDlg& d) { A::SatelliteField(d, &SatelliteAnswer::channelMode); }},
    {PanelRule::SubBand, A::SubBand},
    {PanelRule::FmNarrow, [](CRadioPanelDlg& d) { A::FilterWidth(d, kModeFm, 0); }},
    {PanelRule::FmWide, [](CRadioPanelDlg& d) { A::FilterWidth(d, kModeFm, 1); }},
    {PanelRule::AmNarrow, [](CRadioPanelDlg& d) { A::FilterWidth(d, kModeAm, 0); }},
    {PanelRule::AmWide, [](CRadioPanelDlg& d) { A::FilterWidth(d, kModeAm, 1); }},
    {PanelRule::SlowScan, A::SlowScan},
    {PanelRule::Agc, A::AgcRule},
    {PanelRule::CwMode,
        [](CRadioPanelDlg& d) { A::LastOfPair(d, CRadioPanelDlg::kPairCwCwr, kModeCw, kModeCwR); }},
    {PanelRule::FskMode,
        [](CRadioPanelDlg& d) { A::LastOfPair(d, CRadioPanelDlg::kPairFskFskr, kModeFsk, kModeFskR); }},
};

} // namespace

void CRadioPanelDlg::RunRule(PanelRule rule)
{
    // The loop goes on after a match, so a rule listed twice would run twice. A rule that isn't in
    // the table does nothing.
    for (const RuleAction& entry : kRules)
        if (entry.rule == rule)
            entry.action(*this);
}

void CRadioPanelDlg::OnPanelKey(int id)
{
    // Keys missing from the keypad table fall through to their own action even during entry, which
    // is why many handlers test m_keypad.on themselves.
    if (m_keypad.on) {
        for (const auto& [key, digit] : kKeypadKeys) {
            if (key != id)
                continue;
            // DCS is the one key without a digit value. For the others the character gives the
            // number: '7' - '0' is 7.
            if (digit == '.')
                OnDecimalPoint();
            else
                KeypadDigit(static_cast<UINT>(digit - '0'));
            return;
        }
    }
    for (const PanelKey& key : kPanelKeys) {
        if (key.id == id) {
            key.action(*this);
            return;
        }
    }
}

void CRadioPanelDlg::OnKeyDoubleClick(int id)
{
    // IsSecondClickOfKey passes a fast second press here instead of treating it as a click. For a
    // digit key in keypad entry it is typed, so 55 can be entered quickly. For other keys, DCS
    // with its decimal point included, it is dropped.
    if (m_keypad.on && std::find(std::begin(kDigitKeys), std::end(kDigitKeys), id) != std::end(kDigitKeys))
        OnPanelKey(id);
}

void CRadioPanelDlg::WirePanelKeys()
{
    for (const PanelKey& key : kPanelKeys) {
        auto* button = Control<QAbstractButton>(key.id);
        const int id = key.id;
        // clicked comes on release, after OnHoldKeyDown has seen the press. The handlers rely on
        // this order when they look at holdUsed and the other hold flags.
        QObject::connect(button, &QAbstractButton::clicked, this, [this, id] { OnPanelKey(id); });
    }
    // Only the user's pick in the step list sets the step.
    QObject::connect(Control<QComboBox>(IDC_STEP_LIST), &QComboBox::activated, this, [this](int index) {
        // The list index itself is sent as the step number, so the order of the entries must match
        // the numbers the radio expects. Other identities send nothing.
        if (m_nModelId == kIdentityFull && index >= 0)
            m_pCadrel->ConnST("W", static_cast<UINT>(index));
    });
    WireScrollBars();
}

void CRadioPanelDlg::SetFuncLabels(int on)
{
    // ENT is disabled while FUNC is lit and comes back with FUNC's end, so each path that lights
    // FUNC must end it through this method.
    Control<QWidget>(IDC_ENT)->setEnabled(on == 0);
    const COLORREF face = on ? m_frame.displayColor : platform::GetSysColor(COLOR_BTNFACE);
    for (const FuncCaption& key : kFuncCaptions) {
        auto* button = Control<CCButtonEx>(key.id);
        button->setText(
            on ? QString::fromLatin1(key.caption) : QString::fromLatin1(FindPanelControl(key.id)->caption));
        button->SetBackColor(face);
    }
    m_keys.funcLit = on ? TRUE : FALSE;
}

void CRadioPanelDlg::MultiChStep(int step)
{
    if (!m_bMemScroll) {
        // Outside memory scroll the radio does the stepping: 1 goes out for down and 0 for up. A
        // step of 0, as from a hold timer with no direction, and active digit entry send nothing.
        if (!m_keypad.on && step != 0)
            m_pCadrel->ConnCH(step < 0 ? 1 : 0);
        return;
    }
    if (m_satellite.on) {
        auto* cell = Control<QLabel>(IDC_MAIN_CH_UNITS);
        // Only the units digit turns, and it wraps without a carry: 0 down gives 9 and 9 up gives
        // 0. The added 10 keeps the remainder from going negative. Text that isn't a number counts
        // as 0. Nothing is sent to the radio from here.
        const int digit = (cell->text().toInt() + step + 10) % 10;
        cell->setText(QString::number(digit));
        Control<QWidget>(IDC_MAIN_CH_LABEL)->update();
        return;
    }
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    // Signed copies, so that stepping below 0 can be noticed: the unsigned value would wrap to a
    // huge number and the test for less than 0 would never hold.
    int bank = static_cast<int>(m_nBank[band]);
    int channel = static_cast<int>(m_nChannel[band]);
    if (step == -1) {
        // Down from channel 0 goes to 99 of the bank before. Below bank 0 the full identity wraps
        // to bank 2, so 0/0 becomes 2/99, while the others stay in bank 0 and get 0/99.
        if (--channel < 0) {
            channel = 99;
            if (--bank < 0)
                bank = m_nModelId == kIdentityFull ? 2 : 0;
        }
    } else if (step == 1) {
        // Up from 99 goes to channel 0 of the next bank, and from 2/99 to 0/0. The basic identity
        // has the one bank, so it always returns to 0.
        if (++channel == 100) {
            channel = 0;
            if (++bank > 2 || m_nModelId == kIdentityBasic)
                bank = 0;
        }
    } else {
        return;
    }
    ScrollToChannel(static_cast<UINT>(bank), static_cast<UINT>(channel));
}

void CRadioPanelDlg::StepKey(int step)
{
    const bool big = step == 10 || step == -10;
    const bool fine = ShowsText(IDC_MARK_FINE);
    UINT value = 0;
    // Outside scan and RIT/XIT the command goes out with value 0: once for a small step, four
    // times for a step of 10.
    int times = big ? 4 : 1;
    const auto ritStep = [&](UINT bigWithFine) {
        // Without FINE a small step is 10 and a big one 100. With FINE they are 1 and
        // `bigWithFine`. The whole distance goes out in one command, so the fourfold repeat is
        // cancelled.
        value = fine ? (big ? bigWithFine : 1) : (big ? 100 : 10);
        times = 1;
    };
    const auto scanStep = [&] {
        value = 1;
        times = 1;
    };
    // In satellite mode RIT/XIT alone matters, and with FINE a big step is just 1. On the main
    // band a scan comes before RIT/XIT, and a big fine step is 10. On the sub band RIT/XIT isn't
    // looked at, only the scan.
    if (m_satellite.on) {
        if (IsRitXitOn())
            ritStep(1);
    } else if (GetControlBand() == 0) {
        if (m_display.scan[0] > 0)
            scanStep();
        else if (IsRitXitOn())
            ritStep(10);
    } else if (m_display.scan[1] > 0) {
        scanStep();
    }
    for (int i = 0; i < times; ++i)
        step > 0 ? m_pCadrel->ConnRU("W", value) : m_pCadrel->ConnRD("W", value);
}

void CRadioPanelDlg::ToggleAsc()
{
    const UINT band = GetControlBand();
    CCadrel& link = LastKnownAnswers();
    UINT first = 0, second = 0;
    // Reached when TF-SET has been held until its timer fires. The first value of the control band
    // is toggled, with anything above 1 going to 0, and the second is written as 0 whatever was
    // read.
    if (platform::PollUntil([&] { return link.RcvDataAR(band, &first, &second) == 1; }, Poll::kStored))
        link.ConnAR("W", band, Toggled(first, Other::Zero), 0);
    else
        link.ConnAR("R", band, 0, 0);
}

void CRadioPanelDlg::DspMonitor(int on)
{
    Control<QWidget>(IDC_DSP_MONITOR)->setFocus();
    // Switched on twice (menu, then key) it keeps the first saved values;
    // switched off twice it sends nothing.
    if (!on && !m_keys.dspMonitor)
        return;
    CCadrel& link = LastKnownAnswers();
    // The flag still holds the former state here, because it is set at the very end. Saving
    // happens only on the change from off to on; a repeated "on" would otherwise store the opened
    // filter as the value to return to.
    if (on && !m_keys.dspMonitor) {
        // A value not stored keeps the one saved before.
        for (auto [get, saved] :
            {std::pair{&CCadrel::RcvDataSH, &m_keys.savedSH}, std::pair{&CCadrel::RcvDataSL, &m_keys.savedSL},
                std::pair{&CCadrel::RcvDataFW, &m_keys.savedFW}})
            if (const auto value = Stored(link, get))
                *saved = *value;
    }
    // The order and the pause are part of the step: the high cut goes first and the low cut
    // follows 100 ms later, both when opening and when restoring.
    const auto setHighLow = [&](UINT high, UINT low) {
        link.ConnSH("W", high);
        platform::Sleep(100);
        link.ConnSL("W", low);
    };
    // With the data filter at 1 only SL is written, whatever the mode: 1 while the monitor is on
    // and the saved value afterwards.
    if (m_display.dataFilter == 1) {
        link.ConnSL("W", on ? 1 : m_keys.savedSL);
    } else {
        // Each group uses the commands that set its filter: SH and SL for LSB, USB, FM and AM, FW
        // for the CW and FSK modes. Off writes the saved values through the same commands, so a
        // mode added here needs both halves. Other modes send nothing, but the flag still changes.
        switch (GetMode()) {
        case kModeLsb:
        case kModeUsb:
        case kModeFm:
            on ? setHighLow(11, 0) : setHighLow(m_keys.savedSH, m_keys.savedSL);
            break;
        case kModeAm:
            on ? setHighLow(3, 0) : setHighLow(m_keys.savedSH, m_keys.savedSL);
            break;
        case kModeCw:
        case kModeCwR:
            link.ConnFW("W", on ? 2000 : m_keys.savedFW);
            break;
        case kModeFsk:
        case kModeFskR:
            link.ConnFW("W", on ? 1500 : m_keys.savedFW);
            break;
        default:
            break;
        }
    }
    m_keys.dspMonitor = on ? TRUE : FALSE;
}

void CRadioPanelDlg::RxMonitor(int on)
{
    Control<QWidget>(IDC_RX_MONITOR)->setFocus();
    if (!on && !m_keys.rxMonitor)
        return;
    CCadrel& link = LastKnownAnswers();
    // Taken before the flag is overwritten. The save below needs the former state, so that a
    // second "on" doesn't store the zeros that the monitor has set itself.
    const bool alreadyOn = m_keys.rxMonitor;
    m_keys.rxMonitor = on ? TRUE : FALSE;
    const UINT band = GetControlBand();
    if (on && !alreadyOn) {
        // One variable serves three reads, and each result is saved only if its getter returned 1.
        // If a value isn't available, the one saved by an earlier press remains and is written on
        // release.
        UINT value = 0;
        if (link.RcvDataSQ(band, &value) == 1)
            m_keys.savedSQ = value;
        if (link.RcvDataCT(&value) == 1)
            m_keys.savedCT = value;
        if (link.RcvDataDQ(&value) == 1)
            m_keys.savedDQ = value;
    }
    // On opens the squelch and switches CTCSS and DCS off, as each of the three could keep the
    // receiver silent. Off writes all three saved values back, the squelch to the band that has
    // control at that moment.
    link.ConnSQ("W", band, on ? 0 : m_keys.savedSQ);
    link.ConnCT("W", on ? 0 : m_keys.savedCT);
    link.ConnDQ("W", on ? 0 : m_keys.savedDQ);
}
