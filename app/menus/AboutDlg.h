#pragma once
#include "platform/Dialog.h"

class CButtonEx;
class CStaticEx;

// The About box: the product picture on black and an OK button.
class CAboutDlg : public platform::CDialog {
public:
    CAboutDlg();

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL OnHelpInfo() override { return TRUE; }

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();

    CStaticEx* m_pPicture = nullptr;
    CButtonEx* m_pOkButton = nullptr;
};
