#include "controls/StaticFrameEx.h"

#include "controls/ClassicLook.h"

#include <QPainter>

namespace {
// The caption starts this far from the frame's left edge, with a gap on
// either side where the frame line is broken.
constexpr int kCaptionIndent = 9;
constexpr int kCaptionGap = 1;
} // namespace

CStaticFrameEx::CStaticFrameEx(QWidget* parent)
    : QGroupBox(parent), CStyledControl(this, COLOR_BTNFACE), m_crBack(platform::GetSysColor(COLOR_BTNFACE))
{
}

BOOL CStaticFrameEx::Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    setTitle(caption);
    return hestor::PlaceControl(this, parent, id, rect, style);
}

int CStaticFrameEx::CaptionRoom() const
{
    return width() - 2 * (kCaptionIndent + kCaptionGap);
}

void CStaticFrameEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString caption = title();
    painter.setFont(CaptionFont(caption));
    const int lineHeight = painter.fontMetrics().height();
    // The frame line runs through the middle of the caption's line.
    const int top = caption.isEmpty() ? 0 : lineHeight / 2;
    hestor::DrawEtchedFrame(painter, rect().adjusted(0, top, 0, 0));
    if (caption.isEmpty())
        return;
    const QSize size = painter.fontMetrics().size(hestor::kCaptionFlags, caption);
    const QRect captionArea(kCaptionIndent, 0, size.width() + 2 * kCaptionGap, lineHeight);
    painter.fillRect(captionArea, m_hBackBrush);
    hestor::DrawStateText(painter, captionArea.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
        Qt::AlignLeft | Qt::AlignTop | hestor::kCaptionFlags, caption, platform::ToQColor(m_crFore),
        !isEnabled());
}
