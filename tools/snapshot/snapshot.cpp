// Renders a window of the program offscreen to a PNG file, for the README
// and for looking at a layout without a display.
//
//   snapshot <window> <file.png>
//
// Windows: main (the front panel), about, splash.
#include "app/AboutDlg.h"
#include "app/PanelPictures.h"
#include "app/RadioPanelDlg.h"
#include "app/SplashDlg.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

bool Save(QWidget& window, const char* file)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(file, "PNG");
}

int Usage()
{
    std::fprintf(stderr, "usage: snapshot main|about|splash FILE.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
        {"about",
            [file] {
                CAboutDlg about;
                about.CreateModeless();
                return Save(about, file);
            }},
        {"splash",
            [file] {
                CSplashDlg splash(nullptr);
                splash.Create(nullptr);
                return Save(splash, file);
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
