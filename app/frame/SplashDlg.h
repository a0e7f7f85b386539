/*
 * A dialog whose OK, Cancel and help handlers do nothing, so none of them closes it.
 */
#pragma once
#include "platform/Dialog.h"

class CStaticEx;

// The picture shown while the main window initialises.
class CSplashDlg : public platform::CDialog {
public:
    explicit CSplashDlg(QWidget* parent);

    virtual BOOL Create(QWidget* parent);
    BOOL DestroyWindow() override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }
    BOOL OnHelpInfo() override { return TRUE; }

private:
    void ResetWindowPos();
    // Null before OnInitDialog and after DestroyWindow; ResetWindowPos needs it set.
    CStaticEx* m_pPicture = nullptr;
};
