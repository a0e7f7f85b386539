#pragma once
#include "platform/Dialog.h"

// The front-panel window.
class CRadioPanelDlg : public platform::CDialog {
public:
    explicit CRadioPanelDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    void OnOK() override { }
};
