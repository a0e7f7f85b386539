#include "features/keying/Morvel.h"

class CKeyingDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// MorvelView creates nothing and every function behaves as for a closed window.
CKeyingDlg* g_pKeyingDlg = nullptr;

} // namespace

int MorvelView(QWidget* /*parent*/)
{
    return 0;
}

void MorvelDestroy()
{
    if (g_pKeyingDlg == nullptr)
        return;
}

void MorvelMsgKY(int /*bufferFull*/)
{
    if (g_pKeyingDlg == nullptr)
        return;
}

void MorvelMsgPS(int /*powerState*/)
{
    if (g_pKeyingDlg == nullptr)
        return;
}

void MorvelMemChg()
{
    if (g_pKeyingDlg == nullptr)
        return;
}
