#pragma once
// CStaticFrameEx: a group-box frame with its own font and colours.
#include "controls/StyledControl.h"

#include <QGroupBox>

class CStaticFrameEx : public QGroupBox, public CStyledControl {
    Q_OBJECT
public:
    explicit CStaticFrameEx(QWidget* parent = nullptr);

    BOOL Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id);

    // The frame's width less the caption's indent on either side.
    int CaptionRoom() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    // Stays the button-face colour whatever brush is set.
    COLORREF m_crBack;
};
