#pragma once
// What every styled control shares: its own font made from a font record,
// its text colour and background brush, and for most of them a record of
// where the control sits, which other windows read for their hit tests.
#include "controls/ControlStyles.h"
#include "platform/Graphics.h"

#include <QBrush>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// The font and colour setters. A control starts from a copy of the main
// window's font record (the default GUI font while there is none); each font
// setter edits one field of the record, makes the font again and redraws.
class CStyledControl {
public:
    virtual ~CStyledControl() = default;
    CStyledControl(const CStyledControl&) = delete;
    CStyledControl& operator=(const CStyledControl&) = delete;

    int SetTextSize(UINT height);
    int SetTextBold(int flag);
    int SetTextItalic(int flag);
    int SetTextUnderLine(int flag);
    int SetStrikeOut(int flag);
    int SetCharType(const char* face);
    int SetForeColor(COLORREF colour);
    // A new background brush, then a redraw.
    virtual int SetBackColor(COLORREF colour);

    // The font the control draws `caption` with: its own font, condensed
    // just enough for a one-line caption to fit the room the control gives it.
    QFont CaptionFont(const QString& caption) const;
    // The width the control gives a one-line caption; 0 for a control whose
    // text may take several lines.
    virtual int CaptionRoom() const { return 0; }

protected:
    // window is the control itself; startColour a system colour index.
    CStyledControl(QWidget* window, int startColour);

    // Makes m_font from m_logFont, hands it to the control and redraws.
    int FontChanged();
    virtual QFont MakeFont() const;
    // Hands changed colours to the control's palette where it draws with one.
    virtual void ColoursChanged() { }
    // Repaints the control at once; returns TRUE.
    int Redraw();
    QWidget* Window() const { return window_; }

    double m_dTextScale = 1.0;
    QFont m_font;
    LOGFONT m_logFont;
    QBrush m_hBackBrush;
    COLORREF m_crFore;

private:
    QWidget* window_;
};

// The public position members, captured once.
class CPositionRecord {
public:
    int m_nTop = 0;
    int m_nLeft = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;

protected:
    // Records the control's rectangle in the reference window's client
    // coordinates the first time it is called with a reference; the values
    // are never refreshed afterwards.
    void CapturePosition(const QWidget* control, const QWidget* reference);

    int m_bPosCaptured = 0;
};

namespace hestor {

// Puts a control under its parent with its id as objectName, at its
// rectangle, visible only with WS_VISIBLE and disabled with WS_DISABLED.
BOOL PlaceControl(QWidget* control, QWidget* parent, UINT id, const QRect& rect, DWORD style);

} // namespace hestor
