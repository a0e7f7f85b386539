#include "features/auto_mode/Glenza.h"

class CAutoModeFreqDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// GlenzaView creates nothing.
CAutoModeFreqDlg* g_pAutoModeFreqDlg = nullptr;

} // namespace

int GlenzaView(QWidget* /*parent*/)
{
    return 0;
}

void GlenzaDestroy()
{
    if (g_pAutoModeFreqDlg == nullptr)
        return;
}
