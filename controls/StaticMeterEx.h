#pragma once
// CStaticMeterEx: a bar meter drawn as a row of up to 45 "|" characters,
// with a held peak mark and an optional squelch line along its top edge.
#include "controls/StyledControl.h"

#include <QLabel>
#include <QTimer>

class CStaticMeterEx : public QLabel, public CStyledControl, public CPositionRecord {
    Q_OBJECT
public:
    // Bar characters at full scale.
    static constexpr UINT kFullScaleBars = 45;
    // Each bar character takes this many pixels, so that 45 bars fill the
    // 135-pixel scales the meters stand under.
    static constexpr int kBarAdvance = 3;
    static constexpr UINT kPeakHoldTimer = 1;

    explicit CStaticMeterEx(QWidget* parent = nullptr);
    ~CStaticMeterEx() override;

    BOOL Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id);

    // Shows a value: value x 45 / full scale bars, truncated, at most 45.
    void ViewMeter(UINT value);
    // Clears bar and held peak.
    void ResetMeter();
    // Shows or hides the squelch line at a level of 0 to 30; greater levels
    // and unchanged settings are ignored.
    void ViewSMeterSql(int show, UINT level);
    // Full-scale value; 0 is ignored.
    void SetMaxValue(UINT value);
    void SetMinValue(UINT value);
    // Peak-hold time; only 0 < milliseconds < 5000 is taken.
    void SetTimerCount(UINT milliseconds);
    int SetBackColor(COLORREF colour) override;
    // The meter's own painting covers the picture.
    void LoadIconA(UINT id);

protected:
    void ViewMeterEx(UINT length);
    void ViewMeterPeak(UINT length);
    void ResetMeterPeak();
    virtual void OnTimer(UINT id);
    void paintEvent(QPaintEvent* event) override;
    QFont MakeFont() const override;
    // Bars for a value on the full scale, truncated or rounded up, at most 45.
    UINT BarsFor(UINT value, bool roundUp) const;

    COLORREF m_crBack;
    QString m_strBar;
    int m_bSqlView = 0;
    UINT m_nSqlLevel = 999;
    UINT m_nMinValue = 0;
    UINT m_nMaxValue = 30;
    UINT m_nPeak = 999;
    UINT m_nLastLen = 999;
    UINT m_nTimerCount = 1000;
    QTimer m_peakHold;
};
