/*
 * Holds the one MENU window and turns the library's plain calls into calls on it. Opening and
 * destroying act on the holder itself; the radio's answers and the bank rule's inputs go through
 * one helper that drops them when no window exists. Nothing is kept for later, so a window created
 * afterwards starts without them.
 */
#include "features/radio_menu/Traskel.h"

#include "features/radio_menu/MenuSettingsDlg.h"

namespace {

platform::SideWindowSlot<CMenuSettingsDlg> g_menuSettings;

// Hands the call to the window, when it exists.
template <class Call> void WithWindow(Call call)
{
    // Fetched anew for each call, because the window may have been destroyed since the last one.
    if (CMenuSettingsDlg* window = g_menuSettings.Get())
        call(*window);
}

} // namespace

int TraskelView(QWidget* parent)
{
    return g_menuSettings.View(parent) ? 1 : 0;
}

void TraskelDestroy()
{
    g_menuSettings.Destroy();
}

void TraskelMsgEX(UINT menu, UINT subItem, UINT p3, UINT p4, const char* value)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.OnExAnswer(menu, subItem, p3, p4, value); });
}

void TraskelMsgMF(int bank)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.OnBankAnswer(bank); });
}

void TraskelMsgCM(int value)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.OnClusterTune(value); });
}

void TraskelMsgSC(int value)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.OnScan(value); });
}

void TraskelMsgTC(int value)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.OnTnc(value); });
}

void TraskelMsgTX(int /*value*/)
{
    WithWindow([](CMenuSettingsDlg& w) { w.OnTransmit(); });
}

void TraskelMsgRX(int /*value*/)
{
    WithWindow([](CMenuSettingsDlg& w) { w.OnReceive(); });
}

void TraskelSetNimbaParams(int transceiverDefine, int repeaterMode, int remoteControl)
{
    WithWindow(
        [&](CMenuSettingsDlg& w) { w.SetNimbaParams(transceiverDefine, repeaterMode, remoteControl); });
}

void TraskelSetScrollLock(int lock)
{
    WithWindow([&](CMenuSettingsDlg& w) { w.SetScrollLock(lock); });
}
