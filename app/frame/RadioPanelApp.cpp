#include "app/frame/RadioPanelApp.h"

#include "app/RadioPanelDlg.h"
#include "platform/Application.h"
#include "platform/Types.h"

#include <QCoreApplication>

namespace {
CRadioPanelApp* g_theApp = nullptr;
}

CRadioPanelApp::CRadioPanelApp() : m_hMutex("VORNATH ORVANE-5")
{
    g_theApp = this;
}

CRadioPanelApp::~CRadioPanelApp()
{
    g_theApp = nullptr;
}

CRadioPanelApp* CRadioPanelApp::Instance()
{
    return g_theApp;
}

int CRadioPanelApp::InitInstance()
{
    // A running instance holds the lock: this one ends at once and silently.
    // When no lock can be made at all, the program runs without one.
    if (m_hMutex.TryLock() == platform::SingleInstanceLock::Result::HeldElsewhere)
        return FALSE;

    QCoreApplication::setOrganizationName("VORNATH");
    QCoreApplication::setApplicationName("ORVANE-5");
    m_strHelpFilePath = "ORVANE5.qch";
    platform::SetHelpFilePath(m_strHelpFilePath);
    platform::LimitPictureCache();

    CRadioPanelDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    dialog.DestroyWindow();
    m_pMainWnd = nullptr;
    return FALSE;
}

int CRadioPanelApp::ExitInstance()
{
    m_hMutex.Release();
    return 0;
}
