/*
 * Turns one flat table of popup path, caption and command id into a nested Qt menu bar. The
 * table's order is the order on screen: a popup is created when a row first needs it, and later
 * rows with the same path join it. The builder walks the table once, finds or makes the popup for
 * each row, adds the action, and ties its trigger to the caller's callback with the row's id. The
 * same table is also handed out read-only, so other code can go through the items without building
 * any widgets.
 */
#include "app/menus/PanelMenu.h"
#include "app/PanelIds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <map>
#include <set>

namespace {

// clang-format off
const PanelMenuItem kItems[] = {
    {"File (&F)", "Exit (&X)", ID_FILE_EXIT},
    {"Control (&C)", "ON (&N)", ID_LINK_ON},
    {"Control (&C)", "OFF (&F)", ID_LINK_OFF},
    {"Control (&C)", "Setup (&S)", ID_LINK_SETUP},
    {"Control (&C)", "Refresh (&R) \tF5", ID_REFRESH},
    {"Radio (&R)", "Power Switch (&W)", ID_RADIO_POWER_SWITCH},
    {"Radio (&R) > Lock (&L)", "F.Lock (&F)", ID_RADIO_LOCK_F_LOCK},
    {"Radio (&R) > Lock (&L)", "A.Lock (&A)", ID_RADIO_LOCK_A_LOCK},
    {"Radio (&R) > Antenna (&A)", "ANT No. (&N)", ID_RADIO_ANTENNA_ANT_NO},
    {"Radio (&R) > Antenna (&A) > Tuner (&T)", "AT IN (&I)", ID_RADIO_ANTENNA_TUNER_AT_IN},
    {"Radio (&R) > Antenna (&A) > Tuner (&T)", "AT Tune (&T)", ID_RADIO_ANTENNA_TUNER_AT_TUNE},
    {"Radio (&R) > Meter (&E)", "COMP (&C)", ID_RADIO_METER_COMP},
    {"Radio (&R) > Meter (&E)", "SWR (&S)", ID_RADIO_METER_SWR},
    {"Radio (&R) > Meter (&E)", "ALC (&A)", ID_RADIO_METER_ALC},
    {"Radio (&R) > GAIN (&I)", "RF GAIN (&R)", ID_RADIO_GAIN_RF_GAIN},
    {"Radio (&R) > GAIN (&I) > AF GAIN (&A)", "Main (&M)", ID_RADIO_GAIN_AF_GAIN_MAIN},
    {"Radio (&R) > GAIN (&I) > AF GAIN (&A)", "Sub (&S)", ID_RADIO_GAIN_AF_GAIN_SUB},
    {"Radio (&R) > GAIN (&I) > SQUELCH (&S)", "Main (&M)", ID_RADIO_GAIN_SQUELCH_MAIN},
    {"Radio (&R) > GAIN (&I) > SQUELCH (&S)", "Sub (&S)", ID_RADIO_GAIN_SQUELCH_SUB},
    {"Radio (&R)", "Multi (&U)", ID_RADIO_MULTI},
    {"Radio (&R)", "Menu (&M)", ID_RADIO_MENU},
    {"Radio (&R)", "M/S (&S)", ID_RADIO_M_S},
    {"Radio (&R)", "Control Band (&C)", ID_RADIO_CONTROL_BAND},
    {"Radio (&R)", "NB (&N)", ID_RADIO_NB},
    {"Radio (&R)", "AGC (&G)", ID_RADIO_AGC},
    {"Radio (&R)", "VOX (&V)", ID_RADIO_VOX},
    {"Radio (&R) > Rec (&R)", "CH 1 (&1)", ID_RADIO_REC_CH_1},
    {"Radio (&R) > Rec (&R)", "CH 2 (&2)", ID_RADIO_REC_CH_2},
    {"Radio (&R) > Rec (&R)", "CH 3 (&3)", ID_RADIO_REC_CH_3},
    {"Radio (&R) > Play (&P)", "CH 1 (&1)", ID_RADIO_PLAY_CH_1},
    {"Radio (&R) > Play (&P)", "CH 2 (&2)", ID_RADIO_PLAY_CH_2},
    {"Radio (&R) > Play (&P)", "CH 3 (&3)", ID_RADIO_PLAY_CH_3},
    {"VFO (&V) > Tune (&T)", "Up (&U)", ID_VFO_TUNE_UP},
    {"VFO (&V) > Tune (&T)", "Down (&D)", ID_VFO_TUNE_DOWN},
    {"VFO (&V) > Band (&B)", "Up (&U)", ID_VFO_BAND_UP},
    {"VFO (&V) > Band (&B)", "Down (&D)", ID_VFO_BAND_DOWN},
    {"VFO (&V) > Click Enc. (&C)", "Up (&U)", ID_VFO_CLICK_ENC_UP},
    {"VFO (&V) > Click Enc. (&C)", "Down (&D)", ID_VFO_CLICK_ENC_DOWN},
    {"VFO (&V)", "Step (&S)", ID_VFO_STEP},
    {"VFO (&V)", "Fine (&F)", ID_VFO_FINE},
    {"VFO (&V)", "Entry (&E)", ID_VFO_ENTRY},
    {"Mode (&O)", "LSB (&L)", ID_MODE_LSB},
    {"Mode (&O)", "USB (&U)", ID_MODE_USB},
    {"Mode (&O)", "CW (&C)", ID_MODE_CW},
    {"Mode (&O)", "FSK (&K)", ID_MODE_FSK},
    {"Mode (&O)", "Reverse (&R)", ID_MODE_REVERSE},
    {"Mode (&O)", "FM (&F)", ID_MODE_FM},
    {"Mode (&O)", "AM (&A)", ID_MODE_AM},
    {"Mode (&O)", "Auto Mode (&O)", ID_MODE_AUTO_MODE},
    {"Mode (&O)", "Auto Mode Freq. (&M)", ID_MODE_AUTO_MODE_FREQ},
    {"TX RX (&T) > Function (&N)", "SPLIT (&S)", ID_TX_RX_FUNCTION_SPLIT},
    {"TX RX (&T) > Function (&N)", "A/B (&B)", ID_TX_RX_FUNCTION_A_B},
    {"TX RX (&T) > Function (&N)", "VFO/M (&V)", ID_TX_RX_FUNCTION_VFO_M},
    {"TX RX (&T) > Function (&N)", "A=B (&E)", ID_TX_RX_FUNCTION_A_EQUALS_B},
    {"TX RX (&T) > Function (&N)", "RIT (&R)", ID_TX_RX_FUNCTION_RIT},
    {"TX RX (&T) > Function (&N)", "XIT (&X)", ID_TX_RX_FUNCTION_XIT},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Up (&U)", ID_TX_RX_FUNCTION_RIT_FREQ_UP},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Down (&D)", ID_TX_RX_FUNCTION_RIT_FREQ_DOWN},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Clear (&C)", ID_TX_RX_FUNCTION_RIT_FREQ_CLEAR},
    {"TX RX (&T) > Function (&N)", "TF-SET (&T)", ID_TX_RX_FUNCTION_TF_SET},
    {"TX RX (&T) > Function (&N)", "ATT (&A)", ID_TX_RX_FUNCTION_ATT},
    {"TX RX (&T) > Function (&N)", "PRE-AMP (&P)", ID_TX_RX_FUNCTION_PRE_AMP},
    {"TX RX (&T) > Function (&N)", "RX MONI (&M)", ID_TX_RX_FUNCTION_RX_MONI},
    {"TX RX (&T) > Function (&N)", "CALL (&C)", ID_TX_RX_FUNCTION_CALL},
    {"TX RX (&T) > Function (&N)", "CALL IN (&I)", ID_TX_RX_FUNCTION_CALL_IN},
    {"TX RX (&T) > CW Function (&C)", "CW Auto Tune (&C)", ID_TX_RX_CW_FUNCTION_CW_AUTO_TUNE},
    {"TX RX (&T) > FM Function (&F)", "TONE (&T)", ID_TX_RX_FM_FUNCTION_TONE},
    {"TX RX (&T) > FM Function (&F)", "CTCSS (&C)", ID_TX_RX_FM_FUNCTION_CTCSS},
    {"TX RX (&T) > FM Function (&F)", "DCS (&D)", ID_TX_RX_FM_FUNCTION_DCS},
    {"TX RX (&T) > FM Function (&F)", "ALT (&L)", ID_TX_RX_FM_FUNCTION_ALT},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "Simplex (&S)", ID_TX_RX_FM_FUNCTION_SHIFT_SIMPLEX},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "+ (&P)", ID_TX_RX_FM_FUNCTION_SHIFT_PLUS},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "- (&M)", ID_TX_RX_FM_FUNCTION_SHIFT_MINUS},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "= (&E)", ID_TX_RX_FM_FUNCTION_SHIFT_EQUALS},
    {"TX RX (&T) > FM Function (&F) > Filter (&F)", "Narrow (&N)", ID_TX_RX_FM_FUNCTION_FILTER_NARROW},
    {"TX RX (&T) > FM Function (&F) > Filter (&F)", "Wide (&W)", ID_TX_RX_FM_FUNCTION_FILTER_WIDE},
    {"TX RX (&T) > FM Function (&F)", "Reverse (&R)", ID_TX_RX_FM_FUNCTION_REVERSE},
    {"TX RX (&T) > FM Function (&F)", "A.S.C. (&A)", ID_TX_RX_FM_FUNCTION_ASC},
    {"TX RX (&T) > AM Function (&M) > Filter (&F)", "Narrow (&N)", ID_TX_RX_AM_FUNCTION_FILTER_NARROW},
    {"TX RX (&T) > AM Function (&M) > Filter (&F)", "Wide (&W)", ID_TX_RX_AM_FUNCTION_FILTER_WIDE},
    {"TX RX (&T)", "Send (&S)", ID_TX_RX_SEND},
    {"TX RX (&T)", "Sub Band (&B)", ID_TX_RX_SUB_BAND},
    {"TX RX (&T)", "Keying (&K)", ID_TX_RX_KEYING},
    {"TX RX (&T)", "Terminal (&T)", ID_TX_RX_TERMINAL},
    {"TX RX (&T)", "P.C.T. (&P)", ID_TX_RX_PCT},
    {"TX RX (&T) > Satellite (&A)", "Satellite (&S)", ID_TX_RX_SATELLITE_SATELLITE},
    {"TX RX (&T) > Satellite (&A)", "M/S (&M)", ID_TX_RX_SATELLITE_M_S},
    {"TX RX (&T) > Satellite (&A)", "Control Band (&C)", ID_TX_RX_SATELLITE_CONTROL_BAND},
    {"TX RX (&T) > Satellite (&A)", "Trace (&T)", ID_TX_RX_SATELLITE_TRACE},
    {"TX RX (&T) > Satellite (&A)", "Rev. (&R)", ID_TX_RX_SATELLITE_REV},
    {"TX RX (&T) > Satellite (&A)", "Click Enc. Function (&F)", ID_TX_RX_SATELLITE_CLICK_ENC_FUNCTION},
    {"Memory (&M)", "M. IN (&I)", ID_MEMORY_M_IN},
    {"Memory (&M)", "M > VFO (&V)", ID_MEMORY_M_TO_VFO},
    {"Memory (&M)", "Q. M. IN (&Q)", ID_MEMORY_Q_M_IN},
    {"Memory (&M)", "Q. MR (&R)", ID_MEMORY_Q_MR},
    {"Memory (&M) > M. CH (&M)", "Up (&U)", ID_MEMORY_M_CH_UP},
    {"Memory (&M) > M. CH (&M)", "Down (&D)", ID_MEMORY_M_CH_DOWN},
    {"Memory (&M)", "M. Name (&N)", ID_MEMORY_M_NAME},
    {"Memory (&M)", "M. Group (&G)", ID_MEMORY_M_GROUP},
    {"Memory (&M)", "LockOut (&L)", ID_MEMORY_LOCKOUT},
    {"Memory (&M)", "Clear Memory (&C)", ID_MEMORY_CLEAR},
    {"Scan (&S)", "Scan (&S)", ID_SCAN_SCAN},
    {"Scan (&S)", "MHz Scan (&M)", ID_SCAN_MHZ_SCAN},
    {"Scan (&S)", "Visual Scan (&V)", ID_SCAN_VISUAL_SCAN},
    {"Scan (&S)", "Tone Scan (&T)", ID_SCAN_TONE_SCAN},
    {"Scan (&S)", "CTCSS Scan (&C)", ID_SCAN_CTCSS_SCAN},
    {"Scan (&S)", "DCS Scan (&D)", ID_SCAN_DCS_SCAN},
    {"Scan (&S)", "Scan Group (&G)", ID_SCAN_SCAN_GROUP},
    {"Scan (&S)", "Slow Scan Freq. (&F)", ID_SCAN_SLOW_SCAN_FREQ},
    {"Scan (&S) > Scan Speed (&P)", "Up (&U)", ID_SCAN_SCAN_SPEED_UP},
    {"Scan (&S) > Scan Speed (&P)", "Down (&D)", ID_SCAN_SCAN_SPEED_DOWN},
    {"DSP (&D)", "RX Filter (&F)", ID_DSP_RX_FILTER},
    {"DSP (&D)", "DSP Monitor (&D)", ID_DSP_DSP_MONITOR},
    {"DSP (&D) > Beat Cancel (&B)", "Auto (&A)", ID_DSP_BEAT_CANCEL_AUTO},
    {"DSP (&D) > Beat Cancel (&B)", "Manual (&M)", ID_DSP_BEAT_CANCEL_MANUAL},
    {"DSP (&D) > Beat Cancel (&B)", "OFF (&F)", ID_DSP_BEAT_CANCEL_OFF},
    {"DSP (&D) > Beat Cancel (&B)", "BC Point (&P)", ID_DSP_BEAT_CANCEL_BC_POINT},
    {"DSP (&D) > N.R. (&N)", "N.R. 1 (&1)", ID_DSP_NR1},
    {"DSP (&D) > N.R. (&N)", "N.R. 2 (&2)", ID_DSP_NR2},
    {"DSP (&D) > N.R. (&N)", "OFF (&F)", ID_DSP_NR_OFF},
    {"DSP (&D)", "Auto Notch (&A)", ID_DSP_AUTO_NOTCH},
    {"DSP (&D)", "Speech Processor (&S)", ID_DSP_SPEECH_PROCESSOR},
    {"DSP (&D) > Audio Editor (&E)", "Design (&D)", ID_DSP_AUDIO_EDITOR_DESIGN},
    {"DSP (&D) > Audio Editor (&E)", "Samples (&S)", ID_DSP_AUDIO_EDITOR_SAMPLES},
    {"Help (&H)", "Index (&I)", ID_HELP_INDEX},
    {"Help (&H)", "About ORVANE-5(&A)", ID_HELP_ABOUT},
};
// clang-format on

// Greyed until the link is open, or until a mode makes them usable.
const std::set<int> kGreyedAtStart = {ID_LINK_OFF, ID_REFRESH, ID_MEMORY_M_NAME, ID_SCAN_SLOW_SCAN_FREQ};

} // namespace

// The table has internal linkage, so this view is how code outside reaches it. Rows come in menu
// order, with the mnemonic ampersands and any tab text still in their captions.
std::span<const PanelMenuItem> PanelMenuItems()
{
    // The span takes its length from the array, so a row added to the table needs no count
    // changed. It points at static storage and stays valid after the call.
    return kItems;
}

// The caller gets the bar with its popups and actions already filled in and connected. Nothing
// here installs it in a window's layout, and a second call builds a separate bar with its own
// actions.
QMenuBar* BuildPanelMenu(QWidget* parent, const std::function<void(int)>& onCommand)
{
    // A non-null parent owns the bar and deletes it; with a null parent the caller has to. Popups
    // and actions become descendants of the bar, so they go with it.
    auto* bar = new QMenuBar(parent);
    // Needed only during the build: it maps a full popup path to the menu already made for it. It
    // doesn't own the menus, so dropping it at return leaves them in place.
    std::map<QString, QMenu*> popups;
    // Walks a path from the bar down, making the levels that don't exist yet, and returns the
    // innermost menu. For "Radio (&R) > Antenna (&A) > Tuner (&T)", the Radio and Antenna menus
    // exist from earlier rows, so just Tuner is created, inside Antenna.
    const auto popupFor = [&](const QString& path) {
        QMenu* menu = nullptr;
        QString sofar;
        for (const QString& caption : path.split(" > ")) {
            // The key is the whole path so far, not the caption alone: "Filter (&F)" stands under
            // both FM Function and AM Function, and keyed by caption the two would merge into one
            // popup. Matching is by exact text, so a path spelled differently in one row, even by
            // an ampersand, starts a second popup.
            sofar += (sofar.isEmpty() ? "" : " > ") + caption;
            // Looking up a new key inserts a null pointer, which marks the popup as not made yet.
            // The reference lets the new menu be stored straight into that entry.
            QMenu*& known = popups[sofar];
            // At the first level there is no enclosing menu, so the popup goes on the bar itself.
            // Both calls append, which puts a popup where its first row falls: "RIT Freq. (&F)"
            // lands between XIT and TF-SET.
            if (!known)
                known = menu ? menu->addMenu(caption) : bar->addMenu(caption);
            // The next caption in the path is nested in this menu.
            menu = known;
        }
        // Not null, because splitting gives at least one piece even for a path without a
        // separator.
        return menu;
    };
    // Rows of one popup needn't be adjacent: "Multi (&U)" follows the GAIN popups yet still goes
    // into the first Radio menu.
    for (const PanelMenuItem& item : kItems) {
        // Only the popup path is split at " > ". The caption is passed whole, so "M > VFO (&V)"
        // stays a single item in the Memory menu.
        QAction* action
            = popupFor(QString::fromLatin1(item.popup))->addAction(QString::fromLatin1(item.caption));
        // The id as decimal text lets a recursive findChild from the bar reach an action without
        // knowing which popup holds it. That lookup relies on ids being unique in the table.
        action->setObjectName(QString::number(item.id));
        // A listed id counts 1 and the action starts disabled; any other counts 0 and starts
        // enabled. A disabled action emits no trigger, so its command can't reach the callback
        // until something enables it.
        action->setEnabled(kGreyedAtStart.count(item.id) == 0);
        // A plain copy for the handler to keep, independent of the loop's reference.
        const int id = item.id;
        // The callback is captured by value because the handler outlives this call, while the
        // parameter is just a reference to the caller's object. Whatever the callback itself
        // refers to must last as long as the bar. With the bar as context object, the connection
        // ends when the bar is destroyed. An empty callback would pass unnoticed here and throw
        // std::bad_function_call when an item is chosen.
        QObject::connect(action, &QAction::triggered, bar, [onCommand, id] { onCommand(id); });
    }
    return bar;
}
