#pragma once
// CStaticEx: a static text or picture with its own font and colours.
#include "controls/StyledControl.h"

#include <QLabel>

class CStaticEx : public QLabel, public CStyledControl, public CPositionRecord {
    Q_OBJECT
public:
    explicit CStaticEx(QWidget* parent = nullptr);

    // SS_LEFT (word-wrapped), SS_CENTER, SS_RIGHT, SS_LEFTNOWORDWRAP,
    // SS_NOPREFIX and SS_CENTERIMAGE are honoured.
    BOOL Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id);

    // Shows the picture registered under the id. Only the picture is drawn:
    // what lies beneath shows through its transparent pixels.
    void LoadIconA(UINT id);
    // No background of its own: only the text is drawn, over whatever lies
    // beneath, so a cell that overlaps its neighbours never covers them.
    void SetHollowBack();

    // A text control one line high gives its caption its whole width.
    int CaptionRoom() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;

    DWORD m_dwStyle = SS_LEFT;
};
