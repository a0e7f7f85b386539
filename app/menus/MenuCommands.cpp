// What each item of the menu bar runs. An item works a panel key as a click
// (the focus moves to the key first), runs a key's rule directly, moves the
// focus to a control the user then works with the keyboard, sends one fixed
// command, or opens a side window. No item runs while the panel is busy.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/menus/AboutDlg.h"
#include "features/audio_editor/Sulvet.h"
#include "features/auto_mode/Glenza.h"
#include "features/keying/Morvel.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <map>

using PanelRule = CRadioPanelDlg::PanelRule;

// Helpers the table below calls; friends of the panel.
struct PanelMenuActions {
    using Self = CRadioPanelDlg;

    // For entries that send a command straight to the link instead of going through a panel rule.
    // The pointer is dereferenced untested, so m_pCadrel has to be set before such a menu item can
    // run.
    static CCadrel& Link(Self& d) { return *d.m_pCadrel; }

    // An id that yields no widget leaves the focus where it was and reports nothing, so an entry
    // that goes on to send a command or run a rule does so either way.
    static void Focus(Self& d, int id)
    {
        if (auto* control = d.Control<QWidget>(id))
            control->setFocus();
    }

    // Used where the menu item should act like pressing the key. Entries that call OnPanelKey
    // directly, such as ID_VFO_FINE, run the same handler but leave the focus alone.
    static void Key(Self& d, int id)
    {
        // Moving the focus first lets the control that had it deal with losing it before the key's
        // handler starts. The handler runs even when Focus found no widget.
        Focus(d, id);
        d.OnPanelKey(id);
    }

    // A check box's check mark inverted without its click, then its handler
    // (which shows the stored value again until the answer comes).
    static void InvertBox(Self& d, int id)
    {
        // Unlike Focus, this has no null test, so the id must belong to an existing button. In Qt,
        // setChecked emits toggled but not clicked, which is why OnPanelKey is called by hand
        // afterwards. With the RIT box checked, for example, the box is first unchecked and
        // OnPanelKey(IDC_RIT) then runs with it in that state.
        auto* box = d.Control<QAbstractButton>(id);
        box->setFocus();
        box->setChecked(!box->isChecked());
        d.OnPanelKey(id);
    }

    // Runs the action only with the power on; otherwise the item does nothing and shows no
    // message. The action is a plain function pointer, so a lambda passed here cannot capture
    // anything and receives the panel as its argument instead. Entries that neither use this
    // helper nor read m_bPowerOn themselves reach their handler or the link whatever the power
    // state.
    static void PoweredOn(Self& d, void (*action)(Self&))
    {
        if (d.m_bPowerOn)
            action(d);
    }

    // The panel argument is unused and is there to match Command, so the table can hold this
    // function by name without a lambda around it. The dialog takes the main window as its parent
    // by itself.
    static void About(Self&)
    {
        CAboutDlg about;
        about.DoModal();
        // DoModal blocks until the dialog is closed. This call then deletes the controls made in
        // OnInitDialog while the dialog object still exists, before it leaves scope.
        about.DestroyWindow();
    }

    using Command = void (*)(Self&);
    static const std::map<int, Command>& Commands();
};

// The map is built on the first call and shared by later ones, so each entry has to work from the
// panel it is handed and keep no state of its own. Entries are function pointers, which rules out
// captures. Keys must be unique: a std::map built from a list keeps just one entry for a repeated
// id, and the compiler does not complain. A new menu item needs a row here, or OnMenuCommand
// ignores it.
const std::map<int, PanelMenuActions::Command>& PanelMenuActions::Commands()
{
    using M = PanelMenuActions;
    // clang-format off
    static const std::map<int, Command> kCommands = {
    {ID_FILE_EXIT, [](CRadioPanelDlg& d) { d.OnCancel(); }},
    {ID_LINK_ON, [](CRadioPanelDlg& d) { d.OnLinkOn(); }},
    {ID_LINK_OFF, [](CRadioPanelDlg& d) { d.OnLinkOff(); }},
    {ID_LINK_SETUP, [](CRadioPanelDlg&) { FennicView(nullptr); }},
    {ID_REFRESH, [](CRadioPanelDlg& d) { d.RefreshAll(); }},
    {ID_RADIO_POWER_SWITCH, [](CRadioPanelDlg& d) { M::Key(d, IDC_POWER); }},
    {ID_RADIO_LOCK_F_LOCK, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::FrequencyLock); }},
    {ID_RADIO_LOCK_A_LOCK, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::AllLock); }},
    {ID_RADIO_ANTENNA_ANT_NO, [](CRadioPanelDlg& d) { M::Key(d, IDC_ANT); }},
    {ID_RADIO_ANTENNA_TUNER_AT_IN, [](CRadioPanelDlg& d) { M::Key(d, IDC_AT_IN); }},
    {ID_RADIO_ANTENNA_TUNER_AT_TUNE, [](CRadioPanelDlg& d) { M::Key(d, IDC_AT_TUNE); }},
    {ID_RADIO_METER_COMP, [](CRadioPanelDlg& d) { M::Link(d).ConnRM("W", 2); }},
    {ID_RADIO_METER_SWR, [](CRadioPanelDlg& d) { M::Link(d).ConnRM("W", 1); }},
    {ID_RADIO_METER_ALC, [](CRadioPanelDlg& d) { M::Link(d).ConnRM("W", 3); }},
    {ID_RADIO_GAIN_RF_GAIN, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_RF_GAIN); }},
    {ID_RADIO_GAIN_AF_GAIN_MAIN, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_AF_MAIN); }},
    {ID_RADIO_GAIN_AF_GAIN_SUB, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_AF_SUB); }},
    {ID_RADIO_GAIN_SQUELCH_MAIN, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_SQL_MAIN); }},
    {ID_RADIO_GAIN_SQUELCH_SUB, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_SQL_SUB); }},
    {ID_RADIO_MULTI, [](CRadioPanelDlg& d) { M::Key(d, IDC_MULTI); }},
    {ID_RADIO_MENU, [](CRadioPanelDlg& d) { M::Key(d, IDC_MENU); }},
    {ID_RADIO_M_S, [](CRadioPanelDlg& d) { M::Key(d, IDC_MS); }},
    {ID_RADIO_CONTROL_BAND, [](CRadioPanelDlg& d) { M::Key(d, IDC_CTRL); }},
    {ID_RADIO_NB, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::NoiseBlanker); }},
    {ID_RADIO_AGC, [](CRadioPanelDlg& d) { M::Focus(d, IDC_AGC); d.RunRule(PanelRule::Agc); }},
    {ID_RADIO_VOX, [](CRadioPanelDlg& d) { M::Key(d, IDC_VOX); }},
    {ID_RADIO_REC_CH_1, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Record1); }},
    {ID_RADIO_REC_CH_2, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Record2); }},
    {ID_RADIO_REC_CH_3, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Record3); }},
    {ID_RADIO_PLAY_CH_1, [](CRadioPanelDlg& d) { M::Link(d).ConnPB("W", 1); }},
    {ID_RADIO_PLAY_CH_2, [](CRadioPanelDlg& d) { M::Link(d).ConnPB("W", 2); }},
    {ID_RADIO_PLAY_CH_3, [](CRadioPanelDlg& d) { M::Link(d).ConnPB("W", 3); }},
    {ID_VFO_TUNE_UP, [](CRadioPanelDlg& d) { M::Key(d, IDC_TUNE_UP); }},
    {ID_VFO_TUNE_DOWN, [](CRadioPanelDlg& d) { M::Key(d, IDC_TUNE_DOWN); }},
    {ID_VFO_BAND_UP, [](CRadioPanelDlg& d) { M::Key(d, IDC_BAND_UP); }},
    {ID_VFO_BAND_DOWN, [](CRadioPanelDlg& d) { M::Key(d, IDC_BAND_DOWN); }},
    {ID_VFO_CLICK_ENC_UP, [](CRadioPanelDlg& d) { M::Key(d, IDC_MULTI_UP); }},
    {ID_VFO_CLICK_ENC_DOWN, [](CRadioPanelDlg& d) { M::Key(d, IDC_MULTI_DOWN); }},
    {ID_VFO_STEP, [](CRadioPanelDlg& d) { M::Focus(d, IDC_STEP_LIST); }},
    {ID_VFO_FINE, [](CRadioPanelDlg& d) { d.OnPanelKey(IDC_FINE); }},
    {ID_VFO_ENTRY, [](CRadioPanelDlg& d) { if (!d.m_bMemScroll) M::Key(d, IDC_ENT); }},
    {ID_MODE_LSB, [](CRadioPanelDlg& d) { M::Focus(d, IDC_LSB_USB); M::Link(d).ConnMD("W", kModeLsb); }},
    {ID_MODE_USB, [](CRadioPanelDlg& d) { M::Link(d).ConnMD("W", kModeUsb); }},
    {ID_MODE_CW, [](CRadioPanelDlg& d) { M::Focus(d, IDC_CW_FSK); d.RunRule(PanelRule::CwMode); }},
    {ID_MODE_FSK, [](CRadioPanelDlg& d) { M::Focus(d, IDC_CW_FSK); d.RunRule(PanelRule::FskMode); }},
    {ID_MODE_REVERSE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Reverse); }},
    {ID_MODE_FM, [](CRadioPanelDlg& d) { M::Focus(d, IDC_FM_AM); M::Link(d).ConnMD("W", kModeFm); }},
    {ID_MODE_AM, [](CRadioPanelDlg& d) { M::Focus(d, IDC_FM_AM); M::Link(d).ConnMD("W", kModeAm); }},
    {ID_MODE_AUTO_MODE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::AutoMode); }},
    {ID_MODE_AUTO_MODE_FREQ, [](CRadioPanelDlg& d) {
        // Two conditions have to hold, the power being on and the model id being kIdentityFull, so
        // the test is written out here instead of using PoweredOn. If either fails, the window
        // does not open and nothing else happens.
        if (d.m_bPowerOn && d.m_nModelId == kIdentityFull) GlenzaView(nullptr); }},
    {ID_TX_RX_FUNCTION_SPLIT, [](CRadioPanelDlg& d) { M::Key(d, IDC_SPLIT); }},
    {ID_TX_RX_FUNCTION_A_B, [](CRadioPanelDlg& d) { d.AExchangeB(); }},
    {ID_TX_RX_FUNCTION_VFO_M, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg& p) { p.VfoMemoryRule(); }); }},
    {ID_TX_RX_FUNCTION_A_EQUALS_B, [](CRadioPanelDlg& d) { M::Key(d, IDC_A_EQUALS_B); }},
    {ID_TX_RX_FUNCTION_RIT, [](CRadioPanelDlg& d) { M::InvertBox(d, IDC_RIT); }},
    {ID_TX_RX_FUNCTION_XIT, [](CRadioPanelDlg& d) { M::InvertBox(d, IDC_XIT); }},
    {ID_TX_RX_FUNCTION_RIT_FREQ_UP, [](CRadioPanelDlg& d) { d.StepKey(1); M::Focus(d, IDC_STEP_UP); }},
    {ID_TX_RX_FUNCTION_RIT_FREQ_DOWN, [](CRadioPanelDlg& d) { d.StepKey(-1); M::Focus(d, IDC_STEP_DOWN); }},
    {ID_TX_RX_FUNCTION_RIT_FREQ_CLEAR, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::RitClear); M::Focus(d, IDC_RIT_CLEAR); }},
    {ID_TX_RX_FUNCTION_TF_SET, [](CRadioPanelDlg& d) { d.OnPanelKey(IDC_TF_SET); }},
    {ID_TX_RX_FUNCTION_ATT, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Attenuator); }},
    {ID_TX_RX_FUNCTION_PRE_AMP, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Preamp); }},
    {ID_TX_RX_FUNCTION_RX_MONI, [](CRadioPanelDlg& d) { d.RxMonitor(d.m_keys.rxMonitor ? 0 : 1); }},
    {ID_TX_RX_FUNCTION_CALL, [](CRadioPanelDlg& d) { d.CallRule(); }},
    {ID_TX_RX_FUNCTION_CALL_IN, [](CRadioPanelDlg& d) { M::Link(d).ConnCI(); }},
    {ID_TX_RX_CW_FUNCTION_CW_AUTO_TUNE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::CwTune); }},
    {ID_TX_RX_FM_FUNCTION_TONE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Tone); }},
    {ID_TX_RX_FM_FUNCTION_CTCSS, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Ctcss); }},
    {ID_TX_RX_FM_FUNCTION_DCS, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Dcs); }},
    {ID_TX_RX_FM_FUNCTION_ALT, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Alt); }},
    {ID_TX_RX_FM_FUNCTION_SHIFT_SIMPLEX, [](CRadioPanelDlg& d) { M::Link(d).ConnOS("W", 0); }},
    {ID_TX_RX_FM_FUNCTION_SHIFT_PLUS, [](CRadioPanelDlg& d) { M::Link(d).ConnOS("W", 1); }},
    {ID_TX_RX_FM_FUNCTION_SHIFT_MINUS, [](CRadioPanelDlg& d) { M::Link(d).ConnOS("W", 2); }},
    {ID_TX_RX_FM_FUNCTION_SHIFT_EQUALS, [](CRadioPanelDlg& d) { M::Link(d).ConnOS("W", 3); }},
    {ID_TX_RX_FM_FUNCTION_FILTER_NARROW, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::FmNarrow); }},
    {ID_TX_RX_FM_FUNCTION_FILTER_WIDE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::FmWide); }},
    {ID_TX_RX_AM_FUNCTION_FILTER_NARROW, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::AmNarrow); }},
    {ID_TX_RX_AM_FUNCTION_FILTER_WIDE, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::AmWide); }},
    {ID_TX_RX_FM_FUNCTION_REVERSE, [](CRadioPanelDlg& d) { d.OnPanelKey(IDC_TF_SET); }},
    {ID_TX_RX_FM_FUNCTION_ASC, [](CRadioPanelDlg& d) { d.ToggleAsc(); }},
    {ID_TX_RX_SEND, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::Send); }},
    {ID_TX_RX_SUB_BAND, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::SubBand); }},
    {ID_TX_RX_KEYING, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg&) { MorvelView(nullptr); }); }},
    {ID_TX_RX_TERMINAL, [](CRadioPanelDlg& d) { d.RequestTncMode(); }},
    {ID_TX_RX_PCT, [](CRadioPanelDlg& d) { M::Key(d, IDC_PCT); }},
    {ID_TX_RX_SATELLITE_SATELLITE, [](CRadioPanelDlg& d) { M::Key(d, IDC_SATELLITE); }},
    {ID_TX_RX_SATELLITE_M_S, [](CRadioPanelDlg& d) { M::Focus(d, IDC_SAT_MS); d.RunRule(PanelRule::SatelliteMainSub); }},
    {ID_TX_RX_SATELLITE_CONTROL_BAND, [](CRadioPanelDlg& d) { M::Key(d, IDC_CTRL); }},
    {ID_TX_RX_SATELLITE_TRACE, [](CRadioPanelDlg& d) { M::Key(d, IDC_SAT_TRACE); }},
    {ID_TX_RX_SATELLITE_REV, [](CRadioPanelDlg& d) { M::Key(d, IDC_SAT_REV); }},
    {ID_TX_RX_SATELLITE_CLICK_ENC_FUNCTION, [](CRadioPanelDlg& d) { d.RunRule(PanelRule::SatelliteChannelMode); }},
    {ID_MEMORY_M_IN, [](CRadioPanelDlg& d) { M::Key(d, IDC_MEMORY_IN); }},
    {ID_MEMORY_M_TO_VFO, [](CRadioPanelDlg& d) { M::Key(d, IDC_MEMORY_TO_VFO); }},
    {ID_MEMORY_Q_M_IN, [](CRadioPanelDlg& d) { M::Key(d, IDC_QUICK_MIN); }},
    {ID_MEMORY_Q_MR, [](CRadioPanelDlg& d) { M::Key(d, IDC_QUICK_MR); }},
    {ID_MEMORY_M_CH_UP, [](CRadioPanelDlg& d) { M::Key(d, IDC_MULTI_UP); }},
    {ID_MEMORY_M_CH_DOWN, [](CRadioPanelDlg& d) { M::Key(d, IDC_MULTI_DOWN); }},
    {ID_MEMORY_M_NAME, [](CRadioPanelDlg& d) { M::Key(d, IDC_DISP); }},
    {ID_MEMORY_M_GROUP, [](CRadioPanelDlg& d) { d.OpenMemoryGroup(); }},
    {ID_MEMORY_LOCKOUT, [](CRadioPanelDlg& d) { d.OnLockoutMenu(); }},
    {ID_MEMORY_CLEAR, [](CRadioPanelDlg& d) { d.OnClearMemoryMenu(); }},
    {ID_SCAN_SCAN, [](CRadioPanelDlg& d) { d.OnPanelKey(IDC_SCAN); }},
    {ID_SCAN_MHZ_SCAN, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg& p) { M::Link(p).ConnSC("W", 2); }); }},
    {ID_SCAN_TONE_SCAN, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg& p) { M::Link(p).ConnSC("W", 4); }); }},
    {ID_SCAN_CTCSS_SCAN, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg& p) { M::Link(p).ConnSC("W", 5); }); }},
    {ID_SCAN_DCS_SCAN, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg& p) { M::Link(p).ConnSC("W", 6); }); }},
    {ID_SCAN_VISUAL_SCAN, [](CRadioPanelDlg& d) { M::Key(d, IDC_VISUAL_SCAN); }},
    {ID_SCAN_SCAN_GROUP, [](CRadioPanelDlg& d) {
        // The inner lambda works on p, the same panel as d, because capturing d would stop it
        // converting to the function pointer that PoweredOn takes.
        M::PoweredOn(d, [](CRadioPanelDlg& p) { p.OpenScanGroup(); }); }},
    {ID_SCAN_SLOW_SCAN_FREQ, [](CRadioPanelDlg& d) { M::Focus(d, IDC_QUICK_MIN); d.RunRule(PanelRule::SlowScan); }},
    {ID_SCAN_SCAN_SPEED_UP, [](CRadioPanelDlg& d) { M::Link(d).ConnRD("W", 1); M::Focus(d, IDC_STEP_DOWN); }},
    {ID_SCAN_SCAN_SPEED_DOWN, [](CRadioPanelDlg& d) { M::Link(d).ConnRU("W", 1); M::Focus(d, IDC_STEP_UP); }},
    {ID_DSP_RX_FILTER, [](CRadioPanelDlg& d) { M::Focus(d, IDC_FILTER); d.OpenRxFilter(); }},
    {ID_DSP_DSP_MONITOR, [](CRadioPanelDlg& d) {
        // The stored key state picks the argument, so one item switches both ways: a nonzero
        // dspMonitor gives DspMonitor(0), and zero gives DspMonitor(1). The state is read at the
        // moment of the click, so a second click before m_keys changes asks for the same value
        // again. ID_TX_RX_FUNCTION_RX_MONI does the same with rxMonitor, but without the power
        // test.
        M::PoweredOn(d, [](CRadioPanelDlg& p) { p.DspMonitor(p.m_keys.dspMonitor ? 0 : 1); }); }},
    {ID_DSP_BEAT_CANCEL_AUTO, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BEAT_CANCEL); M::Link(d).ConnBC("W", 1); }},
    {ID_DSP_BEAT_CANCEL_MANUAL, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BEAT_CANCEL); M::Link(d).ConnBC("W", 2); }},
    {ID_DSP_BEAT_CANCEL_OFF, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BEAT_CANCEL); M::Link(d).ConnBC("W", 0); }},
    {ID_DSP_BEAT_CANCEL_BC_POINT, [](CRadioPanelDlg& d) { M::Focus(d, IDC_BAR_BEAT_CANCEL); }},
    {ID_DSP_NR1, [](CRadioPanelDlg& d) { M::Focus(d, IDC_NR1); M::Link(d).ConnNR("W", 1); }},
    {ID_DSP_NR2, [](CRadioPanelDlg& d) { M::Focus(d, IDC_NR2); M::Link(d).ConnNR("W", 2); }},
    {ID_DSP_NR_OFF, [](CRadioPanelDlg& d) { M::Focus(d, IDC_NR1); M::Link(d).ConnNR("W", 0); }},
    {ID_DSP_AUTO_NOTCH, [](CRadioPanelDlg& d) { M::InvertBox(d, IDC_NOTCH); }},
    {ID_DSP_SPEECH_PROCESSOR, [](CRadioPanelDlg& d) { M::Focus(d, IDC_PROC); d.RunRule(PanelRule::Processor); }},
    {ID_DSP_AUDIO_EDITOR_DESIGN, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg&) { RadioEqsView(nullptr); }); }},
    {ID_DSP_AUDIO_EDITOR_SAMPLES, [](CRadioPanelDlg& d) { M::PoweredOn(d, [](CRadioPanelDlg&) { RadioEqgView(nullptr); }); }},
    {ID_HELP_INDEX, [](CRadioPanelDlg& d) { platform::ShowHelpContents(&d); }},
    {ID_HELP_ABOUT, M::About},
    };
    // clang-format on
    return kCommands;
}

// A command that arrives while the link is busy is dropped, not queued, so the user has to choose
// the item again. Otherwise the id is looked up and its action runs at once on this panel.
// ID_MODE_FM, for example, moves the focus to IDC_FM_AM and then sends ConnMD("W", kModeFm).
void CRadioPanelDlg::OnMenuCommand(int id)
{
    // The busy bracket disables the window, but the menu's popups and
    // mnemonics are windows and shortcuts of their own.
    if (m_link.busy)
        return;
    const auto& commands = PanelMenuActions::Commands();
    // An id without a row in the table ends here quietly. Looking it up with find leaves the
    // shared map unchanged and avoids calling through a null pointer.
    if (const auto found = commands.find(id); found != commands.end())
        found->second(*this);
}

// Enables the items that need a memory channel. With memory false and quickMemory true, the two
// channel steps stay enabled while clear and lockout are disabled; with both false, all four are
// disabled. The quick memory flag is read only here, so this has to be called again after that
// flag changes.
void CRadioPanelDlg::SetMemoryModeMenus(bool memory)
{
    // The quick memory keeps its channel steps on a VFO.
    EnableMenuItem(ID_MEMORY_M_CH_UP, memory || m_display.quickMemory);
    EnableMenuItem(ID_MEMORY_M_CH_DOWN, memory || m_display.quickMemory);
    // In satellite mode the clear and lockout items keep the state they already had, whatever
    // memory says. The channel steps are set above this test because they follow the argument in
    // that mode too.
    if (m_satellite.on)
        return;
    EnableMenuItem(ID_MEMORY_CLEAR, memory);
    EnableMenuItem(ID_MEMORY_LOCKOUT, memory);
}

// Enables or disables the items that make sense only in satellite mode, then brings the memory
// items into line.
void CRadioPanelDlg::SetSatelliteMenus(bool on)
{
    // ID_TX_RX_SATELLITE_SATELLITE is not in this list: it works the satellite key itself, so it
    // must stay usable while the mode is off. A new item that depends on the mode has to be added
    // here to follow it.
    for (int id : {ID_TX_RX_SATELLITE_M_S, ID_TX_RX_SATELLITE_CONTROL_BAND, ID_TX_RX_SATELLITE_TRACE,
             ID_TX_RX_SATELLITE_REV, ID_TX_RX_SATELLITE_CLICK_ENC_FUNCTION})
        EnableMenuItem(id, on);
    // Satellite mode counts as memory mode for the channel steps, so on is passed as memory. The
    // callee tests m_satellite.on and not this argument, so that field should be up to date before
    // the call. With both true, the steps are enabled and clear and lockout stay as they were.
    // With both false, clear and lockout are disabled, and so are the steps unless the quick
    // memory is in use; if the panel is then on a memory channel, it takes a later
    // SetMemoryModeMenus(true) to enable them.
    SetMemoryModeMenus(on);
}
