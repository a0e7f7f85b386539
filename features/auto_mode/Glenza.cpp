#include "features/auto_mode/Glenza.h"

#include "features/auto_mode/AutoModeFreqDlg.h"

namespace {

// The window, empty while it does not exist; the program destroys it when
// its main window closes.
platform::SideWindowSlot<CAutoModeFreqDlg> g_autoModeFreq;

} // namespace

int GlenzaView(QWidget* parent)
{
    return g_autoModeFreq.View(parent) ? 1 : 0;
}

void GlenzaDestroy()
{
    g_autoModeFreq.Destroy();
}
