/*
 * Switches a lamp by swapping the background colour of the static it derives from. The colour and
 * time setters only store their values, which take effect at the next SetLEDON.
 */
#include "controls/StaticLEDEx.h"

#include <algorithm>
#include <climits>

CStaticLEDEx::CStaticLEDEx(QWidget* parent) : CStaticEx(parent), m_crOff(RGB(0, 0, 0)), m_crOn(RGB(0, 255, 0))
{
    connect(&m_autoOff, &QTimer::timeout, this, [this] { OnTimer(kAutoOffTimer); });
}

CStaticLEDEx::~CStaticLEDEx()
{
    m_autoOff.stop();
}

int CStaticLEDEx::SetOnColor(COLORREF colour)
{
    m_crOn = colour;
    return TRUE;
}

int CStaticLEDEx::SetOffColor(COLORREF colour)
{
    m_crOff = colour;
    return TRUE;
}

int CStaticLEDEx::SetTimerCount(UINT milliseconds)
{
    m_nTimerCount = milliseconds;
    return TRUE;
}

int CStaticLEDEx::SetLEDON(int on)
{
    if (on == 1) {
        SetBackColor(m_crOn);
        // QTimer takes a signed int here, so counts above INT_MAX are cut to it instead of turning
        // negative.
        if (m_nTimerCount != 0)
            m_autoOff.start(static_cast<int>(std::min<UINT>(m_nTimerCount, INT_MAX)));
        return TRUE;
    }
    if (on == 0) {
        SetBackColor(m_crOff);
        return TRUE;
    }
    return FALSE;
}

void CStaticLEDEx::OnTimer(UINT id)
{
    if (id == kAutoOffTimer) {
        // A QTimer repeats by default, so it is stopped here to fire once per start.
        m_autoOff.stop();
        SetLEDON(0);
    }
}
