/*
 * Paints a push-only key with a face colour of its own. paintEvent hands Qt's button state to
 * DrawItem, which draws frame, face, caption and focus mark in that order, each over the last.
 * SetBackColor changes only the colour that DrawItem fills the face with and asks for a redraw.
 */
#include "controls/CCButtonEx.h"

#include "controls/ClassicLook.h"
#include "platform/MainWindow.h"

#include <QPainter>

CCButtonEx::CCButtonEx(QWidget* parent)
    : QAbstractButton(parent), CStyledControl(this, COLOR_BTNFACE),
      m_crBack(platform::GetSysColor(COLOR_BTNFACE))
{
}

BOOL CCButtonEx::Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    setText(caption);
    return hestor::PlaceControl(this, parent, id, rect, style);
}

int CCButtonEx::SetBackColor(COLORREF colour)
{
    m_crBack = colour;
    return Redraw();
}

int CCButtonEx::CaptionRoom() const
{
    return width() - 2 * hestor::kPushFrameWidth;
}

void CCButtonEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawItem(painter, isDown(), !isEnabled(), hasFocus());
    CapturePosition(this, platform::GetMainWindow());
}

void CCButtonEx::DrawItem(QPainter& painter, bool selected, bool disabled, bool focus)
{
    QRect r = hestor::DrawPushFrame(painter, rect(), selected);
    // The whole face moves when pressed, fill included: in a key 40 wide it covers columns 3 to 38
    // instead of 2 to 37, and so hides the frame's inner right line.
    if (selected)
        r.translate(1, 1);
    painter.fillRect(r, platform::ToQColor(m_crBack));
    m_rcFace = r;
    const QString caption = text();
    if (!caption.isEmpty()) {
        painter.setFont(CaptionFont(caption));
        // Measured with the flags it is drawn with, so that a mnemonic ampersand adds no width.
        const QSize size = painter.fontMetrics().size(hestor::kCaptionFlags, caption);
        // Truncated halves: an odd remainder leaves the caption half a pixel
        // toward the top left.
        const int x = r.left() + (r.width() - size.width()) / 2;
        const int y = r.top() + (r.height() - size.height()) / 2;
        hestor::DrawStateText(painter, QRect(QPoint(x, y), size),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | hestor::kCaptionFlags, caption,
            platform::ToQColor(m_crFore), disabled);
    }
    if (focus)
        hestor::DrawFocusRect(painter, m_rcFace.adjusted(1, 1, -1, -1));
}
