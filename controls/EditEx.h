#pragma once
// CEditEx: a one-line edit box with its own font and colours.
#include "controls/StyledControl.h"

#include <QLineEdit>

class CEditEx : public QLineEdit, public CStyledControl, public CPositionRecord {
    Q_OBJECT
public:
    explicit CEditEx(QWidget* parent = nullptr);

    // ES_READONLY (the background becomes the button face), ES_CENTER and
    // ES_RIGHT are honoured.
    BOOL Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id);

    // New brush and background colour, then a redraw.
    int SetBackColor(COLORREF colour) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void ColoursChanged() override;

    COLORREF m_crBack;
};
