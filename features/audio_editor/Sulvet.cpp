/*
 * Holds one slot for each window for the whole run and turns the slots' View result into 1 or 0,
 * so the two windows open and close independently.
 */
#include "features/audio_editor/Sulvet.h"

#include "features/audio_editor/AudioDesignDlg.h"
#include "features/audio_editor/AudioSampleDlg.h"

namespace {

platform::SideWindowSlot<CAudioDesignDlg> g_audioDesign;
platform::SideWindowSlot<CAudioSampleDlg> g_audioSamples;

} // namespace

int RadioEqsView(QWidget* parent)
{
    return g_audioDesign.View(parent) ? 1 : 0;
}

void RadioEqsDestroy()
{
    g_audioDesign.Destroy();
}

int RadioEqgView(QWidget* parent)
{
    return g_audioSamples.View(parent) ? 1 : 0;
}

void RadioEqgDestroy()
{
    g_audioSamples.Destroy();
}
