#pragma once
// CButtonEx: push button, check box, radio button or picture button with
// its own font and colours.
#include "controls/StyledControl.h"

#include <QAbstractButton>

class CButtonEx : public QAbstractButton, public CStyledControl, public CPositionRecord {
    Q_OBJECT
public:
    explicit CButtonEx(QWidget* parent = nullptr);

    // The button kind comes from the BS_ bits: push, default push, auto check
    // box or auto radio button (BS_PUSHLIKE draws either as a push button).
    // An auto radio button with WS_GROUP starts a new group of its parent;
    // one without joins the group started last.
    BOOL Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id);
    DWORD GetButtonStyle() const { return m_dwStyle; }

    // New brush and background colour, then a redraw.
    int SetBackColor(COLORREF colour) override;
    // Shows the picture registered under the id instead of the caption.
    void LoadIconA(UINT id);

    // A push button's face inside its frame; a check box's or radio button's
    // width beside its mark.
    int CaptionRoom() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    COLORREF m_crBack;

private:
    void PaintPushButton(QPainter& painter);
    void PaintCheckOrRadio(QPainter& painter, bool radio);
    void JoinRadioGroup(QWidget* parent, bool startsGroup);

    DWORD m_dwStyle = BS_PUSHBUTTON;
};
