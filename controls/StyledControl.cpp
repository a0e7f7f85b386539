/*
 * Keeps one font record and one pair of colours per control and pushes changes to the widget. Font
 * setters edit m_logFont and go through FontChanged, which remakes m_font by way of the virtual
 * MakeFont; colour setters store the colour, call ColoursChanged and redraw. Two helpers stand
 * beside this: one records a control's position, the other places a control under its parent.
 */
#include "controls/StyledControl.h"

#include "controls/ClassicLook.h"
#include "platform/MainWindow.h"

#include <QWidget>
#include <cmath>

CStyledControl::CStyledControl(QWidget* window, int startColour)
    : m_hBackBrush(platform::ToQColor(platform::GetSysColor(startColour))),
      m_crFore(platform::GetSysColor(COLOR_WINDOWTEXT)), window_(window)
{
    if (!platform::GetWindowFont(platform::GetMainWindow(), m_logFont))
        m_logFont = platform::GetDefaultGuiFont();
    // A virtual call here would not reach a derived MakeFont, so a class that overrides it has to
    // call FontChanged itself to start with its own font.
    m_font = platform::ToQFont(m_logFont);
    window_->setFont(m_font);
}

int CStyledControl::SetTextSize(UINT height)
{
    // The fraction is dropped: at a scale of 1.25 a height of 13 becomes 16.
    m_logFont.lfHeight = static_cast<LONG>(std::trunc(height * m_dTextScale));
    return FontChanged();
}

int CStyledControl::SetTextBold(int flag)
{
    m_logFont.lfWeight = flag == 1 ? FW_BOLD : FW_NORMAL;
    return FontChanged();
}

int CStyledControl::SetTextItalic(int flag)
{
    // The record's field is one byte, so only the low eight bits of the flag count.
    m_logFont.lfItalic = static_cast<BYTE>(flag & 0xFF);
    return FontChanged();
}

int CStyledControl::SetTextUnderLine(int flag)
{
    m_logFont.lfUnderline = static_cast<BYTE>(flag & 0xFF);
    return FontChanged();
}

int CStyledControl::SetStrikeOut(int flag)
{
    m_logFont.lfStrikeOut = static_cast<BYTE>(flag & 0xFF);
    return FontChanged();
}

int CStyledControl::SetCharType(const char* face)
{
    platform::SetFaceName(m_logFont, face);
    return FontChanged();
}

QFont CStyledControl::CaptionFont(const QString& caption) const
{
    const int room = CaptionRoom();
    return room > 0 ? hestor::FittedFont(m_font, caption, room) : m_font;
}

int CStyledControl::SetForeColor(COLORREF colour)
{
    m_crFore = colour;
    ColoursChanged();
    return Redraw();
}

int CStyledControl::SetBackColor(COLORREF colour)
{
    m_hBackBrush = QBrush(platform::ToQColor(colour));
    ColoursChanged();
    return Redraw();
}

int CStyledControl::FontChanged()
{
    m_font = MakeFont();
    window_->setFont(m_font);
    return Redraw();
}

QFont CStyledControl::MakeFont() const
{
    return platform::ToQFont(m_logFont);
}

int CStyledControl::Redraw()
{
    window_->repaint();
    return TRUE;
}

void CPositionRecord::CapturePosition(const QWidget* control, const QWidget* reference)
{
    // A call without a reference leaves the record open, so a later call with one can still fill
    // it.
    if (m_bPosCaptured || !reference)
        return;
    const QPoint topLeft = reference->mapFromGlobal(control->mapToGlobal(QPoint(0, 0)));
    m_nTop = topLeft.y();
    m_nLeft = topLeft.x();
    m_nHeight = control->height();
    m_nWidth = control->width();
    m_bPosCaptured = 1;
}

namespace hestor {

BOOL PlaceControl(QWidget* control, QWidget* parent, UINT id, const QRect& rect, DWORD style)
{
    if (!parent)
        return FALSE;
    if (control->parentWidget() != parent)
        control->setParent(parent);
    control->setObjectName(QString::number(id));
    control->setGeometry(rect);
    control->setEnabled((style & WS_DISABLED) == 0);
    // Comes after setParent, which hides a widget that it moves to a new parent.
    control->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

} // namespace hestor
