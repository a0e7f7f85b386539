#include "features/terminal/Quindle.h"

class CTerminalDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// QuindleView creates nothing and every function behaves as for a closed window.
CTerminalDlg* g_pTerminalDlg = nullptr;

} // namespace

int QuindleView(QWidget* /*parent*/, int /*mode*/)
{
    return 0;
}

void QuindleDestroy()
{
    if (g_pTerminalDlg == nullptr)
        return;
}

void QuindleRXData(const char* /*text*/)
{
    if (g_pTerminalDlg == nullptr)
        return;
}

void QuindleMsgTC(int /*value*/)
{
    if (g_pTerminalDlg == nullptr)
        return;
}
