// Renders a window of the program offscreen to a PNG file, for the README
// and for looking at a layout without a display.
//
//   snapshot <window> <file.png>
//
// Windows: main (the front panel, not connected), main-rx, main-tx and
// main-off (the panel connected to an in-process simulated radio that
// receives, transmits or is switched off), about, splash, help (the help
// window at the MULTI window's topic), satname (the satellite memory name
// window with a name), menu (the MENU window showing a menu item's value).
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelPictures.h"
#include "app/frame/SplashDlg.h"
#include "app/menus/AboutDlg.h"
#include "features/radio_menu/MenuSettingsDlg.h"
#include "multiwin/SatMemNameDlg.h"
#include "platform/Application.h"
#include "platform/MainWindow.h"
#include "platform/Profile.h"
#include "platform/Time.h"
#include "tools/radiosim/PortLink.h"
#include "tools/radiosim/Simulator.h"

#include <QApplication>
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

bool Save(QWidget& window, const char* file)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(file, "PNG");
}

int Usage()
{
    std::fprintf(
        stderr, "usage: snapshot main|main-rx|main-tx|main-off|about|splash|help|satname|menu FILE.png\n");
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
// with the operator's commands applied at the radio.
bool SaveConnected(const char* file, std::initializer_list<const char*> operations)
{
    radiosim::Simulator radio;
    radiosim::PortLink port(1, radio.SlavePath());
    platform::WriteProfileInt("Setting", "PortNo", 1);
    platform::WriteProfileInt("Setting", "Baud", 9600);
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
        RunFor(500);
    }
    const bool saved = Save(panel, file);
    panel.DestroyWindow();
    return saved;
}

// The panel's font, which side windows take from the main window.
void UseSideWindowFont()
{
    static QWidget main;
    LOGFONT font;
    font.lfHeight = 13;
    platform::SetFaceName(font, "Times New Roman");
    platform::SetWindowFont(&main, font);
    platform::SetMainWindow(&main);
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
        {"about",
            [file] {
                CAboutDlg about;
                about.CreateModeless();
                return Save(about, file);
            }},
        {"satname",
            [file] {
                UseSideWindowFont();
                CSatMemNameDlg window(nullptr);
                window.Create();
                window.SetName("AO-7");
                return Save(window, file);
            }},
        {"menu",
            [file] {
                UseSideWindowFont();
                CMenuSettingsDlg window(nullptr);
                window.Create();
                window.OnBankAnswer(0);
                window.OnExAnswer(31, 0, 0, 0, "08");
                return Save(window, file);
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
