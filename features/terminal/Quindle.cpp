#include "features/terminal/Quindle.h"

#include "features/terminal/TerminalDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CTerminalDlg> g_terminal;

} // namespace

int QuindleView(QWidget* parent, int mode)
{
    const bool created = g_terminal.View(parent);
    CTerminalDlg* window = g_terminal.Get();
    if (!window)
        return 0;
    window->FocusTxEdit();
    window->SetModeCaption(mode);
    return created ? 1 : 0;
}

void QuindleDestroy()
{
    g_terminal.Destroy();
}

void QuindleRXData(const char* text)
{
    if (CTerminalDlg* window = g_terminal.Get(); window && text)
        window->AddRxData(text);
}

void QuindleMsgTC(int value)
{
    if (CTerminalDlg* window = g_terminal.Get())
        window->OnMsgTC(value);
}
