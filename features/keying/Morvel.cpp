#include "features/keying/Morvel.h"

#include "features/keying/KeyingDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CKeyingDlg> g_keying;

// Hands a value to the window when it exists.
template <class Setter> void Forward(Setter setter, int value)
{
    if (CKeyingDlg* window = g_keying.Get())
        (window->*setter)(value);
}

} // namespace

int MorvelView(QWidget* parent)
{
    if (g_keying.View(parent))
        return 1;
    // A send may have ended while the window was hidden.
    if (CKeyingDlg* window = g_keying.Get())
        window->UpdateSendState();
    return 0;
}

void MorvelDestroy()
{
    g_keying.Destroy();
}

void MorvelMsgKY(int bufferFull)
{
    Forward(&CKeyingDlg::MsgKY, bufferFull);
}

void MorvelMsgPS(int powerState)
{
    Forward(&CKeyingDlg::MsgPS, powerState);
}

void MorvelMemChg()
{
    if (CKeyingDlg* window = g_keying.Get())
        window->UpdateMemTips();
}
