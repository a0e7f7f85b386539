#include "features/radio_menu/Traskel.h"

class CMenuSettingsDlg;

namespace {

// The window, empty while it does not exist. It is not built yet, so
// TraskelView creates nothing and every function behaves as for a closed window.
CMenuSettingsDlg* g_pMenuSettingsDlg = nullptr;

} // namespace

int TraskelView(QWidget* /*parent*/)
{
    return 0;
}

void TraskelDestroy()
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgEX(UINT /*menu*/, UINT /*subItem*/, UINT /*p3*/, UINT /*p4*/, const char* /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgMF(int /*bank*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgCM(int /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgSC(int /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgTC(int /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgTX(int /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelMsgRX(int /*value*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelSetNimbaParams(int /*transceiverDefine*/, int /*repeaterMode*/, int /*remoteControl*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}

void TraskelSetScrollLock(int /*lock*/)
{
    if (g_pMenuSettingsDlg == nullptr)
        return;
}
