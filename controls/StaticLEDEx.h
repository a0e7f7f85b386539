#pragma once
// CStaticLEDEx: an indicator lamp, a static whose background shows an on or
// an off colour and that can switch itself off after a set time.
#include "controls/StaticEx.h"

#include <QTimer>

class CStaticLEDEx : public CStaticEx {
    Q_OBJECT
public:
    static constexpr UINT kAutoOffTimer = 1025;

    explicit CStaticLEDEx(QWidget* parent = nullptr);
    ~CStaticLEDEx() override;

    int SetOnColor(COLORREF colour);
    int SetOffColor(COLORREF colour);
    // Auto-off time in milliseconds; 0 keeps the lamp on until switched off.
    int SetTimerCount(UINT milliseconds);
    // 1 on, 0 off; any other value changes nothing and returns 0. Switching
    // on (re)starts the auto-off time; switching off leaves it running.
    int SetLEDON(int on);

protected:
    virtual void OnTimer(UINT id);

    UINT m_nTimerCount = 100;
    COLORREF m_crOff;
    COLORREF m_crOn;
    QTimer m_autoOff;
};
