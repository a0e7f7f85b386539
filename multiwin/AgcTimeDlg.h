#pragma once
// The AGC time constant window: the radio's AGC time constant on a slider,
// written (GT) when the user lets go of the slider. The radio's answers move
// the slider, except while the user holds the mouse button in the window.
#include "link/Cadrel.h"
#include "platform/SideWindow.h"

#include <map>
#include <memory>

class QSlider;

class CAgcTimeDlg : public platform::CSideWindow {
public:
    explicit CAgcTimeDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(QObject* target, QEvent* event) override;

    // A GT answer: the slider moves to it unless the button is down or it
    // is the value last handed in.
    void SetTimeConstant(int value);
    // An MD answer: the slider is disabled in FM.
    void SetMode(int mode);

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BindControls();
    void DeleteBindedControls();
    void ResetOrgItemPos();
    void OnSliderScroll(UINT code, int position);

    std::unique_ptr<CCadrel> m_pCadrel;
    std::map<int, QWidget*> m_controls;
    QSlider* m_pSlider = nullptr;
    int m_nLastValue = 0;
    // The left mouse button is down in the window. A press whose release
    // the window never sees ends when the window is hidden or deactivated.
    bool m_bButtonDown = false;
};
