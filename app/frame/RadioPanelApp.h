#pragma once
#include "platform/SingleInstance.h"

#include <QString>

class CRadioPanelDlg;

// The application: one instance per user, the profile and help file names,
// and the modal main window whose end ends the program.
class CRadioPanelApp {
public:
    CRadioPanelApp();
    ~CRadioPanelApp();

    // Runs the program; returns FALSE in every case, as the program ends when
    // it returns.
    int InitInstance();
    int ExitInstance();

    const QString& HelpFilePath() const { return m_strHelpFilePath; }
    CRadioPanelDlg* MainWindow() const { return m_pMainWnd; }

    static CRadioPanelApp* Instance();

private:
    platform::SingleInstanceLock m_hMutex;
    QString m_strHelpFilePath;
    CRadioPanelDlg* m_pMainWnd = nullptr;
};
