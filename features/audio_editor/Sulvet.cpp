#include "features/audio_editor/Sulvet.h"

class CAudioDesignDlg;
class CAudioSampleDlg;

namespace {

// One pointer per window, empty while that window does not exist. The windows
// are not built yet, so the View functions create nothing.
CAudioDesignDlg* g_pAudioDesignDlg = nullptr;
CAudioSampleDlg* g_pAudioSampleDlg = nullptr;

} // namespace

int RadioEqsView(QWidget* /*parent*/)
{
    return 0;
}

void RadioEqsDestroy()
{
    if (g_pAudioDesignDlg == nullptr)
        return;
}

int RadioEqgView(QWidget* /*parent*/)
{
    return 0;
}

void RadioEqgDestroy()
{
    if (g_pAudioSampleDlg == nullptr)
        return;
}
