#pragma once
// CCButtonEx: the front panel's owner-drawn key, whose face colour shows the
// panel's entry modes.
#include "controls/StyledControl.h"

#include <QAbstractButton>

class CCButtonEx : public QAbstractButton, public CStyledControl, public CPositionRecord {
    Q_OBJECT
public:
    explicit CCButtonEx(QWidget* parent = nullptr);

    // Always an owner-drawn push button, whatever BS_ bits the style has.
    BOOL Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id);

    // Face colour only; no brush is made.
    int SetBackColor(COLORREF colour) override;

    // The face inside the push frame.
    int CaptionRoom() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints frame, face, caption and focus mark; selected is the pushed
    // state.
    void DrawItem(QPainter& painter, bool selected, bool disabled, bool focus);

    QRect m_rcFace;
    COLORREF m_crBack;
};
