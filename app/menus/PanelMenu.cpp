#include "app/menus/PanelMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <map>
#include <set>

namespace {

// clang-format off
const PanelMenuItem kItems[] = {
    {"File (&F)", "Exit (&X)", 32771},
    {"Control (&C)", "ON (&N)", 32772},
    {"Control (&C)", "OFF (&F)", 32773},
    {"Control (&C)", "Setup (&S)", 32774},
    {"Control (&C)", "Refresh (&R) \tF5", 32934},
    {"Radio (&R)", "Power Switch (&W)", 32775},
    {"Radio (&R) > Lock (&L)", "F.Lock (&F)", 32827},
    {"Radio (&R) > Lock (&L)", "A.Lock (&A)", 32828},
    {"Radio (&R) > Antenna (&A)", "ANT No. (&N)", 32831},
    {"Radio (&R) > Antenna (&A) > Tuner (&T)", "AT IN (&I)", 32829},
    {"Radio (&R) > Antenna (&A) > Tuner (&T)", "AT Tune (&T)", 32832},
    {"Radio (&R) > Meter (&E)", "COMP (&C)", 32833},
    {"Radio (&R) > Meter (&E)", "SWR (&S)", 32834},
    {"Radio (&R) > Meter (&E)", "ALC (&A)", 32835},
    {"Radio (&R) > GAIN (&I)", "RF GAIN (&R)", 32864},
    {"Radio (&R) > GAIN (&I) > AF GAIN (&A)", "Main (&M)", 32903},
    {"Radio (&R) > GAIN (&I) > AF GAIN (&A)", "Sub (&S)", 32904},
    {"Radio (&R) > GAIN (&I) > SQUELCH (&S)", "Main (&M)", 32905},
    {"Radio (&R) > GAIN (&I) > SQUELCH (&S)", "Sub (&S)", 32906},
    {"Radio (&R)", "Multi (&U)", 32780},
    {"Radio (&R)", "Menu (&M)", 32777},
    {"Radio (&R)", "M/S (&S)", 32781},
    {"Radio (&R)", "Control Band (&C)", 32782},
    {"Radio (&R)", "NB (&N)", 32783},
    {"Radio (&R)", "AGC (&G)", 32784},
    {"Radio (&R)", "VOX (&V)", 32785},
    {"Radio (&R) > Rec (&R)", "CH 1 (&1)", 32836},
    {"Radio (&R) > Rec (&R)", "CH 2 (&2)", 32837},
    {"Radio (&R) > Rec (&R)", "CH 3 (&3)", 32838},
    {"Radio (&R) > Play (&P)", "CH 1 (&1)", 32839},
    {"Radio (&R) > Play (&P)", "CH 2 (&2)", 32840},
    {"Radio (&R) > Play (&P)", "CH 3 (&3)", 32841},
    {"VFO (&V) > Tune (&T)", "Up (&U)", 32892},
    {"VFO (&V) > Tune (&T)", "Down (&D)", 32893},
    {"VFO (&V) > Band (&B)", "Up (&U)", 32894},
    {"VFO (&V) > Band (&B)", "Down (&D)", 32895},
    {"VFO (&V) > Click Enc. (&C)", "Up (&U)", 32896},
    {"VFO (&V) > Click Enc. (&C)", "Down (&D)", 32897},
    {"VFO (&V)", "Step (&S)", 32791},
    {"VFO (&V)", "Fine (&F)", 32789},
    {"VFO (&V)", "Entry (&E)", 32792},
    {"Mode (&O)", "LSB (&L)", 32793},
    {"Mode (&O)", "USB (&U)", 32794},
    {"Mode (&O)", "CW (&C)", 32795},
    {"Mode (&O)", "FSK (&K)", 32796},
    {"Mode (&O)", "Reverse (&R)", 32797},
    {"Mode (&O)", "FM (&F)", 32798},
    {"Mode (&O)", "AM (&A)", 32799},
    {"Mode (&O)", "Auto Mode (&O)", 32800},
    {"Mode (&O)", "Auto Mode Freq. (&M)", 32923},
    {"TX RX (&T) > Function (&N)", "SPLIT (&S)", 32850},
    {"TX RX (&T) > Function (&N)", "A/B (&B)", 32849},
    {"TX RX (&T) > Function (&N)", "VFO/M (&V)", 32926},
    {"TX RX (&T) > Function (&N)", "A=B (&E)", 32856},
    {"TX RX (&T) > Function (&N)", "RIT (&R)", 32857},
    {"TX RX (&T) > Function (&N)", "XIT (&X)", 32858},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Up (&U)", 32938},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Down (&D)", 32939},
    {"TX RX (&T) > Function (&N) > RIT Freq. (&F)", "Clear (&C)", 32940},
    {"TX RX (&T) > Function (&N)", "TF-SET (&T)", 32861},
    {"TX RX (&T) > Function (&N)", "ATT (&A)", 32862},
    {"TX RX (&T) > Function (&N)", "PRE-AMP (&P)", 32863},
    {"TX RX (&T) > Function (&N)", "RX MONI (&M)", 32867},
    {"TX RX (&T) > Function (&N)", "CALL (&C)", 32907},
    {"TX RX (&T) > Function (&N)", "CALL IN (&I)", 32868},
    {"TX RX (&T) > CW Function (&C)", "CW Auto Tune (&C)", 32869},
    {"TX RX (&T) > FM Function (&F)", "TONE (&T)", 32870},
    {"TX RX (&T) > FM Function (&F)", "CTCSS (&C)", 32871},
    {"TX RX (&T) > FM Function (&F)", "DCS (&D)", 32872},
    {"TX RX (&T) > FM Function (&F)", "ALT (&L)", 32875},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "Simplex (&S)", 32879},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "+ (&P)", 32880},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "- (&M)", 32881},
    {"TX RX (&T) > FM Function (&F) > Shift (&S)", "= (&E)", 32882},
    {"TX RX (&T) > FM Function (&F) > Filter (&F)", "Narrow (&N)", 32877},
    {"TX RX (&T) > FM Function (&F) > Filter (&F)", "Wide (&W)", 32878},
    {"TX RX (&T) > FM Function (&F)", "Reverse (&R)", 32883},
    {"TX RX (&T) > FM Function (&F)", "A.S.C. (&A)", 32884},
    {"TX RX (&T) > AM Function (&M) > Filter (&F)", "Narrow (&N)", 32941},
    {"TX RX (&T) > AM Function (&M) > Filter (&F)", "Wide (&W)", 32942},
    {"TX RX (&T)", "Send (&S)", 32808},
    {"TX RX (&T)", "Sub Band (&B)", 32810},
    {"TX RX (&T)", "Keying (&K)", 32809},
    {"TX RX (&T)", "Terminal (&T)", 32921},
    {"TX RX (&T)", "P.C.T. (&P)", 32802},
    {"TX RX (&T) > Satellite (&A)", "Satellite (&S)", 32852},
    {"TX RX (&T) > Satellite (&A)", "M/S (&M)", 32853},
    {"TX RX (&T) > Satellite (&A)", "Control Band (&C)", 32898},
    {"TX RX (&T) > Satellite (&A)", "Trace (&T)", 32854},
    {"TX RX (&T) > Satellite (&A)", "Rev. (&R)", 32855},
    {"TX RX (&T) > Satellite (&A)", "Click Enc. Function (&F)", 32937},
    {"Memory (&M)", "M. IN (&I)", 32811},
    {"Memory (&M)", "M > VFO (&V)", 32812},
    {"Memory (&M)", "Q. M. IN (&Q)", 32899},
    {"Memory (&M)", "Q. MR (&R)", 32813},
    {"Memory (&M) > M. CH (&M)", "Up (&U)", 32901},
    {"Memory (&M) > M. CH (&M)", "Down (&D)", 32902},
    {"Memory (&M)", "M. Name (&N)", 32814},
    {"Memory (&M)", "M. Group (&G)", 32815},
    {"Memory (&M)", "LockOut (&L)", 32930},
    {"Memory (&M)", "Clear Memory (&C)", 32927},
    {"Scan (&S)", "Scan (&S)", 32816},
    {"Scan (&S)", "MHz Scan (&M)", 32817},
    {"Scan (&S)", "Visual Scan (&V)", 32821},
    {"Scan (&S)", "Tone Scan (&T)", 32818},
    {"Scan (&S)", "CTCSS Scan (&C)", 32819},
    {"Scan (&S)", "DCS Scan (&D)", 32820},
    {"Scan (&S)", "Scan Group (&G)", 32908},
    {"Scan (&S)", "Slow Scan Freq. (&F)", 32931},
    {"Scan (&S) > Scan Speed (&P)", "Up (&U)", 32920},
    {"Scan (&S) > Scan Speed (&P)", "Down (&D)", 32924},
    {"DSP (&D)", "RX Filter (&F)", 32822},
    {"DSP (&D)", "DSP Monitor (&D)", 32932},
    {"DSP (&D) > Beat Cancel (&B)", "Auto (&A)", 32885},
    {"DSP (&D) > Beat Cancel (&B)", "Manual (&M)", 32886},
    {"DSP (&D) > Beat Cancel (&B)", "OFF (&F)", 32887},
    {"DSP (&D) > Beat Cancel (&B)", "BC Point (&P)", 32888},
    {"DSP (&D) > N.R. (&N)", "N.R. 1 (&1)", 32889},
    {"DSP (&D) > N.R. (&N)", "N.R. 2 (&2)", 32890},
    {"DSP (&D) > N.R. (&N)", "OFF (&F)", 32891},
    {"DSP (&D)", "Auto Notch (&A)", 32825},
    {"DSP (&D)", "Speech Processor (&S)", 32826},
    {"DSP (&D) > Audio Editor (&E)", "Design (&D)", 32922},
    {"DSP (&D) > Audio Editor (&E)", "Samples (&S)", 32929},
    {"Help (&H)", "Index (&I)", 32935},
    {"Help (&H)", "About ORVANE-5(&A)", 32936},
};
// clang-format on

// Greyed until the link is open, or until a mode makes them usable.
const std::set<int> kGreyedAtStart = {32773, 32934, 32814, 32931};

} // namespace

std::span<const PanelMenuItem> PanelMenuItems()
{
    return kItems;
}

QMenuBar* BuildPanelMenu(QWidget* parent, const std::function<void(int)>& onCommand)
{
    auto* bar = new QMenuBar(parent);
    std::map<QString, QMenu*> popups;
    const auto popupFor = [&](const QString& path) {
        QMenu* menu = nullptr;
        QString sofar;
        for (const QString& caption : path.split(" > ")) {
            sofar += (sofar.isEmpty() ? "" : " > ") + caption;
            QMenu*& known = popups[sofar];
            if (!known)
                known = menu ? menu->addMenu(caption) : bar->addMenu(caption);
            menu = known;
        }
        return menu;
    };
    for (const PanelMenuItem& item : kItems) {
        QAction* action
            = popupFor(QString::fromLatin1(item.popup))->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::number(item.id));
        action->setEnabled(kGreyedAtStart.count(item.id) == 0);
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, bar, [onCommand, id] { onCommand(id); });
    }
    return bar;
}
