/*
 * Draws either a picture or a caption: paintEvent returns after the pixmap if there is one, and
 * otherwise fills the background and draws the text. Create keeps the style word, from which each
 * paint derives alignment, wrapping and picture placement.
 */
#include "controls/StaticEx.h"

#include "controls/ClassicLook.h"

#include <QFontMetrics>
#include <QPainter>

CStaticEx::CStaticEx(QWidget* parent) : QLabel(parent), CStyledControl(this, COLOR_BTNFACE)
{
}

BOOL CStaticEx::Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    m_dwStyle = style;
    setText(text);
    return hestor::PlaceControl(this, parent, id, rect, style);
}

void CStaticEx::SetHollowBack()
{
    // A default QBrush has the style Qt::NoBrush, so the fillRect in paintEvent paints nothing
    // until SetBackColor sets a brush again.
    m_hBackBrush = QBrush();
    Redraw();
}

void CStaticEx::LoadIconA(UINT id)
{
    setPixmap(platform::LoadPicture(static_cast<int>(id)));
    repaint();
}

int CStaticEx::TextFlags() const
{
    int flags = Qt::AlignTop | Qt::TextExpandTabs;
    switch (m_dwStyle & SS_TYPEMASK) {
    case SS_CENTER:
        flags |= Qt::AlignHCenter | Qt::TextWordWrap;
        break;
    case SS_RIGHT:
        flags |= Qt::AlignRight | Qt::TextWordWrap;
        break;
    case SS_LEFTNOWORDWRAP:
        flags |= Qt::AlignLeft;
        break;
    default:
        flags |= Qt::AlignLeft | Qt::TextWordWrap;
        break;
    }
    if (!(m_dwStyle & SS_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

int CStaticEx::CaptionRoom() const
{
    // With a line spacing of 15, a height of 29 counts as one line and returns the width; 30
    // returns 0, and CaptionFont then leaves the font uncondensed.
    return height() < 2 * QFontMetrics(m_font).lineSpacing() ? width() : 0;
}

void CStaticEx::paintEvent(QPaintEvent*)
{
    CapturePosition(this, parentWidget());
    QPainter painter(this);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        if (m_dwStyle & SS_CENTERIMAGE)
            hestor::DrawCentredPicture(painter, rect(), picture);
        else
            painter.drawPixmap(0, 0, picture);
        return;
    }
    painter.fillRect(rect(), m_hBackBrush);
    painter.setFont(CaptionFont(text()));
    hestor::DrawStateText(painter, rect(), TextFlags(), text(), platform::ToQColor(m_crFore), !isEnabled());
}
