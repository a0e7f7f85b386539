// Renders a window of the program offscreen to a PNG file, for the README
// and for looking at a layout without a display.
//
//   snapshot <window> <file.png>
//
// Windows: main (the front panel, not connected), main-rx, main-tx, main-off
// and main-sat (the panel connected to an in-process simulated radio that
// receives, transmits, is switched off or works a satellite), about, splash, help (the help
// window at the MULTI window's topic), satname (the satellite memory name
// window with a name), audiodesign (the audio filter design window with a
// band-pass design), audiosamples (the audio filter samples window), multi,
// memory, setup, memgroup, scangroup and agc (the MULTI, memory channel,
// setup, memory group use, scan group set and AGC time constant windows
// with values), agc-fm (the AGC window in FM, its slider disabled), menu
// (the MENU window showing a menu item's value), menu-callsign (the MENU
// window at a callsign item), rxfilter (the receive filter window in USB),
// automode (the auto-mode table read from a simulated radio), keying (the
// keying window with a loaded text), visualscan (the visual scan window
// after a sweep of a simulated radio), visualscan-sweep (the same window
// during the sweep), terminal (the TNC terminal in TNC mode with received
// and sent text).
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelPictures.h"
#include "app/frame/SplashDlg.h"
#include "app/menus/AboutDlg.h"
#include "features/audio_editor/AudioDesignDlg.h"
#include "features/audio_editor/AudioSampleDlg.h"
#include "link/RadioCodes.h"
#include "multiwin/AgcTimeDlg.h"
#include "multiwin/MemoryDlg.h"
#include "multiwin/MemoryGroupDlg.h"
#include "multiwin/MultiDlg.h"
#include "multiwin/MultiIds.h"
#include "features/radio_menu/MenuSettingsDlg.h"
#include "features/auto_mode/AutoModeFreqDlg.h"
#include "features/auto_mode/AutoModeIds.h"
#include "features/keying/KeyingDlg.h"
#include "features/rx_filter/FilterDlg.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "features/terminal/TerminalDlg.h"
#include "features/terminal/TerminalIds.h"
#include "multiwin/SatMemNameDlg.h"
#include "multiwin/ScanGroupDlg.h"
#include "multiwin/SetupDlg.h"
#include "platform/Application.h"
#include "platform/MainWindow.h"
#include "platform/Profile.h"
#include "platform/Time.h"
#include "platform/testing/PortLink.h"
#include "tools/radiosim/Simulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

// The help topic the help snapshot shows: the MULTI window's.
constexpr int kMultiHelpContext = 39012;

// The panel's font on a stand-in main window, which side windows take
// their font from.
void UsePanelFont(QWidget& main)
{
    LOGFONT font;
    font.lfHeight = 13;
    platform::SetFaceName(font, "Times New Roman");
    platform::SetWindowFont(&main, font);
    platform::SetMainWindow(&main);
}

bool Save(QWidget& window, const char* file)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(file, "PNG");
}

int Usage()
{
    std::fprintf(stderr, "usage: snapshot main|main-rx|main-tx|main-off|main-sat|about|splash|help|satname|\n"
                         "               audiodesign|audiosamples|multi|memory|setup|memgroup|scangroup|agc|agc-fm|\n"
                         "               menu|menu-callsign|rxfilter|automode|keying|visualscan|visualscan-sweep|\n"
                         "               terminal FILE.png\n");
    return 2;
}

// Runs the window's messages for a while.
void RunFor(unsigned milliseconds)
{
    const unsigned end = platform::GetTickCount() + milliseconds;
    while (static_cast<int>(end - platform::GetTickCount()) > 0) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        platform::Sleep(2);
    }
}

// The panel connected to a simulated radio on port 1, after the full read,
// with the operator's commands applied at the radio, each also sent to the
// panel as the radio's answer when `answered`.
bool SaveConnected(const char* file, std::initializer_list<const char*> operations, bool answered = false)
{
    radiosim::Simulator radio;
    const testing_env::ProgramPort port(radio.SlavePath(), 9600);
    CRadioPanelDlg panel(nullptr);
    panel.CreateModeless();
    panel.show();
    panel.OnControlButton();
    const unsigned end = platform::GetTickCount() + 20000;
    while (!radio.WaitForCommand("EX0000000;", 0) && static_cast<int>(end - platform::GetTickCount()) > 0)
        RunFor(50);
    RunFor(500);
    for (const char* operation : operations) {
        radio.Operate(operation);
        if (answered)
            radio.Inject(operation);
        RunFor(500);
    }
    const bool saved = Save(panel, file);
    panel.DestroyWindow();
    return saved;
}

// Writes the bytes to a file of the name in a temporary folder and hands
// its path to `load`; the folder is gone afterwards.
void LoadFromTemporaryFile(const char* name, const char* bytes, const std::function<void(const QString&)>& load)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    load(path);
}

// A side window made and filled as the main program would, drawn with the
// panel's font, which side windows take from the main window.
template <class Window> bool SaveSideWindow(const char* file, const std::function<void(Window&)>& fill)
{
    QWidget main;
    UsePanelFont(main);
    Window window(nullptr);
    window.Create();
    fill(window);
    const bool saved = Save(window, file);
    window.DestroyWindow();
    platform::SetMainWindow(nullptr);
    return saved;
}

// The auto-mode window after reading the HF group from a simulated radio
// that holds three entries.
bool SaveAutoMode(const char* file)
{
    radiosim::Simulator radio;
    const char* const table[] = {"AS000000035000003;", "AS001000070500002;", "AS002000141000001;"};
    for (const char* entry : table)
        radio.Operate(entry);
    for (int channel = 3; channel < 29; ++channel)
        radio.Operate(
            "AS0" + std::string(channel < 10 ? "0" : "") + std::to_string(channel) + "000141000001;");
    CCadrel link;
    if (link.Conn("QM-3800", radio.SlavePath().c_str(), 115200, "n", 8, 1, 1) != 1)
        return false;
    QWidget main;
    UsePanelFont(main);
    CAutoModeFreqDlg window(nullptr);
    window.Create();
    window.show();
    static_cast<QAbstractButton*>(window.GetDlgItem(IDC_AMF_GET))->click();
    const unsigned end = platform::GetTickCount() + 20000;
    while (window.IsBusy() && static_cast<int>(end - platform::GetTickCount()) > 0)
        RunFor(50);
    const bool saved = Save(window, file);
    window.DestroyWindow();
    link.Close();
    return saved;
}

// The visual scan window in a sweep of 200 Hz steps across two stations of
// a simulated radio with a quiet background: after the sweep, or `midSweep`
// while it runs (the controls a sweep locks disabled).
bool SaveVisualScan(const char* file, bool midSweep)
{
    radiosim::SimulatorOptions options;
    options.still = true;
    radiosim::Simulator radio(options);
    radio.SetMeterLevel(0, 1);
    radio.SetFrequency('A', 14'196'500);
    CCadrel link;
    if (link.Conn("QM-3800", radio.SlavePath().c_str(), 115200, "n", 8, 1, 1) != 1)
        return false;
    // The answers the main program has stored when the window opens.
    for (const char* query : {"DC;", "FR;", "FA;", "SB;", "PS;", "SC;", "CM;", "SA;"})
        link.ConnDirect(reinterpret_cast<const BYTE*>(query));
    RunFor(500);
    QWidget main;
    UsePanelFont(main);
    CVisualScanDlg window(nullptr);
    window.Create();
    window.show();
    auto* step = static_cast<QComboBox*>(window.GetDlgItem(IDC_VS_STEP));
    step->setCurrentIndex(1);
    emit step->activated(1);
    static_cast<QAbstractButton*>(window.GetDlgItem(IDC_VS_REPEAT_OFF))->click();
    static_cast<QAbstractButton*>(window.GetDlgItem(IDC_VS_START))->click();
    const unsigned end = platform::GetTickCount() + 30000;
    if (midSweep)
        RunFor(1500);
    while (!midSweep && window.State() != visual_scan::SweepState::Stopped
        && static_cast<int>(end - platform::GetTickCount()) > 0)
        RunFor(50);
    const bool saved = Save(window, file);
    window.DestroyWindow();
    platform::SetMainWindow(nullptr);
    link.Close();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The connected snapshots write the port settings: keep them out of the
    // user's own profile.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication application(argc, argv);
    platform::LimitPictureCache();
    RegisterPanelPictures();
    const char* file = argv[2];
    const std::map<std::string, std::function<bool()>> windows = {
        {"main",
            [file] {
                CRadioPanelDlg panel(nullptr);
                panel.CreateModeless();
                return Save(panel, file);
            }},
        {"main-rx", [file] { return SaveConnected(file, {}); }},
        {"main-tx", [file] { return SaveConnected(file, {"TX;"}); }},
        {"main-off", [file] { return SaveConnected(file, {"PS0;"}); }},
        {"main-sat", [file] { return SaveConnected(file, {"SA1300110AO-7    ;"}, true); }},
        {"about",
            [file] {
                CAboutDlg about;
                about.CreateModeless();
                return Save(about, file);
            }},
        {"satname",
            [file] {
                return SaveSideWindow<CSatMemNameDlg>(file, [](auto& window) { window.SetName("AO-7"); });
            }},
        {"setup",
            [file] {
                platform::WriteProfileString("Setting", "TransFreqMain", "00116000000");
                return SaveSideWindow<CSetupDlg>(file, [](auto& window) { window.SetPowerState(1); });
            }},
        {"memgroup",
            [file] {
                return SaveSideWindow<CMemoryGroupDlg>(file, [](auto& window) {
                    window.SetBand(0);
                    window.SetPairs({1, 1, 0, 0, 0, 1, 0, 0, 0, 1});
                });
            }},
        {"scangroup",
            [file] {
                return SaveSideWindow<CScanGroupDlg>(file, [](auto& window) {
                    window.SetBand(1);
                    window.SetScanGroups(1, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
                });
            }},
        {"agc",
            [file] {
                return SaveSideWindow<CAgcTimeDlg>(file, [](auto& window) { window.SetTimeConstant(12); });
            }},
        {"agc-fm",
            [file] {
                return SaveSideWindow<CAgcTimeDlg>(file, [](auto& window) {
                    window.SetTimeConstant(0);
                    window.SetMode(kModeFm);
                });
            }},
        {"audiodesign",
            [file] {
                return SaveSideWindow<CAudioDesignDlg>(file, [](auto& window) {
                    LoadFromTemporaryFile("band.udd", "3\r\n0\r\n0.8\r\n2.4\r\n50\r\n",
                        [&](const QString& path) { window.LoadDesignFile(path); });
                });
            }},
        {"audiosamples",
            [file] {
                return SaveSideWindow<CAudioSampleDlg>(file, [](auto&) { });
            }},
        {"multi",
            [file] {
                return SaveSideWindow<CMultiDlg>(file, [](auto& window) {
                    window.SetNoiseReduction(1);
                    for (const auto& [list, value] : std::map<int, int>{{IDC_MLT_VG, 5}, {IDC_MLT_VD, 450},
                             {IDC_MLT_RL, 0}, {IDC_MLT_AL, 0}, {IDC_MLT_TN, 8}, {IDC_MLT_CN, 8}, {IDC_MLT_NL, 5},
                             {IDC_MLT_QC, 0}, {IDC_MLT_OF, 600000}, {IDC_MLT_MG, 50}, {IDC_MLT_PC, 100},
                             {IDC_MLT_KS, 20}, {IDC_MLT_ML, 0}, {IDC_MLT_CG, 50}, {IDC_MLT_SD, 300}})
                        window.ShowValue(list, value);
                    window.ShowProcessorLevels(50, 50);
                });
            }},
        {"memory",
            [file] {
                return SaveSideWindow<CMemoryDlg>(file, [](auto& window) {
                    window.SetChannel({.rxFreqHz = 145650000,
                    .rxMode = 4,
                    .rxStep = 2,
                    .txFreqHz = 145050000,
                    .txMode = 4,
                    .txStep = 2,
                    .offset = 600000,
                    .shift = 2,
                    .toneNo = 8,
                    .ctcssNo = 8,
                    .toneType = 1,
                    .group = 3,
                    .name = "RPT1"});
                });
            }},
        {"menu",
            [file] {
                return SaveSideWindow<CMenuSettingsDlg>(file, [](auto& window) {
                    window.OnBankAnswer(0);
                    window.OnExAnswer(31, 0, 0, 0, "08");
                });
            }},
        {"menu-callsign",
            [file] {
                return SaveSideWindow<CMenuSettingsDlg>(file, [](auto& window) {
                    window.OnBankAnswer(0);
                    window.OnExAnswer(62, 1, 0, 0, "W1AW");
                });
            }},
        {"rxfilter",
            [file] {
                CFilterDlg window(nullptr, 0);
                window.Create();
                window.SetMode(2);
                window.SetHighCut(8);
                window.SetLowCut(3);
                return Save(window, file);
            }},
        {"automode", [file] { return SaveAutoMode(file); }},
        {"keying",
            [file] {
                return SaveSideWindow<CKeyingDlg>(file, [](auto& window) {
                    LoadFromTemporaryFile("words.txt", "CQ CQ CQ DE W1AW W1AW\nPSE K\n",
                        [&](const QString& path) { window.LoadText(path); });
                });
            }},
        {"visualscan", [file] { return SaveVisualScan(file, false); }},
        {"visualscan-sweep", [file] { return SaveVisualScan(file, true); }},
        {"terminal",
            [file] {
                return SaveSideWindow<CTerminalDlg>(file, [](auto& window) {
                    window.SetModeCaption(CTerminalDlg::kTncMode);
                    window.template Item<QAbstractButton>(IDC_TRM_ADD)->setChecked(true);
                    window.AddRxData("cmd:");
                    const std::pair<const char*, const char*> exchange[] = {
                        {"connect DL1ABC", "*** CONNECTED to DL1ABC\r\n"},
                        {"hello Anna, 73 de J\xc3\xb6rg", "Hi J\xc3\xb6rg, good to hear you. 73\r\n"},
                    };
                    for (const auto& [sent, answer] : exchange) {
                        window.template Item<QLineEdit>(IDC_TRM_TX)->setText(QString::fromUtf8(sent));
                        window.template Item<QAbstractButton>(IDC_TRM_SEND)->click();
                        window.AddRxData(answer);
                    }
                    window.template Item<QLineEdit>(IDC_TRM_TX)->setText("bye");
                });
            }},
        {"splash",
            [file] {
                CSplashDlg splash(nullptr);
                splash.Create(nullptr);
                return Save(splash, file);
            }},
        {"help",
            [file] {
                platform::SetHelpFilePath("ORVANE5.qch");
                platform::ShowHelp(nullptr, kMultiHelpContext);
                QWidget* help = nullptr;
                for (QWidget* window : QApplication::topLevelWidgets())
                    help = window->objectName() == "helpWindow" ? window : help;
                // The contents are read in the background: let them arrive.
                RunFor(1000);
                const bool saved = help && Save(*help, file);
                platform::CloseHelp();
                return saved;
            }},
    };
    const auto found = windows.find(argv[1]);
    if (found == windows.end())
        return Usage();
    if (!found->second()) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return 1;
    }
    return 0;
}
