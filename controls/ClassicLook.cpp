/*
 * Paints frames, marks, captions and pictures pixel by pixel in the system colours, for controls
 * that draw themselves. The frame functions return the rectangle left inside, which the caller
 * then fills and draws on, so the frame comes first. Disabled text and pictures are both drawn
 * twice, light and then dark, to look embossed. Nothing is kept between calls, but some functions
 * leave the painter's pen or brush changed.
 */
#include "controls/ClassicLook.h"

#include "platform/Graphics.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace hestor {
namespace {

// Captions are condensed at most to this share of their width (percent).
constexpr int kNarrowestStretch = 60;

// Two lines of an edge: top and left in one colour, bottom and right in
// another, along the outside of the rectangle.
void DrawEdgeLines(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void DrawTwoEdges(QPainter& painter, const QRect& rect, int outerTopLeft, int outerBottomRight,
    int innerTopLeft, int innerBottomRight)
{
    // The two nested lines take two pixels on each side; kPushFrameWidth and the inset that
    // DrawSunkenEdge returns have to agree with that.
    DrawEdgeLines(painter, rect, SysColor(outerTopLeft), SysColor(outerBottomRight));
    DrawEdgeLines(painter, rect.adjusted(1, 1, -1, -1), SysColor(innerTopLeft), SysColor(innerBottomRight));
}

// A picture's pixels that stay visible in the embossed style: opaque and
// darker than mid grey.
constexpr int kOpaqueAlpha = 128;
constexpr int kDarkGrey = 128;

// The picture's dark opaque pixels in one colour, the rest transparent.
QPixmap Silhouette(const QPixmap& picture, const QColor& colour)
{
    // This format keeps colours unmultiplied by alpha. In a premultiplied one, a light grey of 200
    // at alpha 130 would be stored as about 101 and pass for dark.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb ink = colour.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= kOpaqueAlpha && qGray(line[x]) < kDarkGrey ? ink : 0;
    }
    QPixmap silhouette = QPixmap::fromImage(image);
    // DrawCentredPicture measures in device-independent pixels, so without the same ratio the
    // silhouette would differ in size from its picture.
    silhouette.setDevicePixelRatio(picture.devicePixelRatio());
    return silhouette;
}

} // namespace

QColor SysColor(int index)
{
    return platform::ToQColor(platform::GetSysColor(index));
}

QRect DrawPushFrame(QPainter& painter, const QRect& rect, bool pushed)
{
    painter.fillRect(rect, SysColor(COLOR_BTNFACE));
    if (pushed)
        DrawTwoEdges(painter, rect, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DLIGHT);
    else
        DrawTwoEdges(painter, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    return rect.adjusted(kPushFrameWidth, kPushFrameWidth, -kPushFrameWidth, -kPushFrameWidth);
}

void FillCheckedFace(QPainter& painter, const QRect& face)
{
    // The pattern's gaps are transparent in Qt's default background mode, so the face has to be
    // filled beforehand.
    painter.fillRect(face, QBrush(SysColor(COLOR_BTNHIGHLIGHT), Qt::Dense4Pattern));
}

QRect DrawSunkenEdge(QPainter& painter, const QRect& rect)
{
    // Unlike the pushed button frame, the darkest colour is on the inner line here and the plain
    // shadow on the outer.
    DrawTwoEdges(painter, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    return rect.adjusted(2, 2, -2, -2);
}

void DrawEtchedFrame(QPainter& painter, const QRect& rect)
{
    const QRect inner = rect.adjusted(1, 1, 0, 0);
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(SysColor(COLOR_BTNHIGHLIGHT));
    // The highlight outline sits one pixel down and right of the shadow one, which is drawn last
    // and wins where they cross.
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    painter.setPen(SysColor(COLOR_BTNSHADOW));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
}

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    // Every other pixel of the outline inverted, as a checkerboard.
    painter.save();
    // XOR with white inverts a pixel and a second pass would restore it, so the side loop below
    // leaves out the corners that the first loop has done.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto dot = [&painter](int x, int y) {
        if ((x + y) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
    painter.restore();
}

void DrawCheckMark(QPainter& painter, const QRect& box, bool checked, bool enabled)
{
    const QColor inside = SysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    painter.fillRect(DrawSunkenEdge(painter, box), inside);
    if (!checked)
        return;
    const QColor mark = SysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    // The classic tick: 7 pixels wide, 3 thick, falling then rising.
    const int x0 = box.left() + 3;
    const int y0 = box.top() + 5;
    // In a box at 0, 0 the columns 3 to 9 start at rows 5, 6, 7, 6, 5, 4, 3. With three pixels
    // each, the tick stays one pixel clear of the sunken edge all round.
    for (int i = 0; i < 7; ++i) {
        const int y = i < 3 ? y0 + i : y0 + 4 - i;
        painter.fillRect(QRect(x0 + i, y, 1, 3), mark);
    }
}

void DrawRadioMark(QPainter& painter, const QRect& box, bool checked, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect r(box.left(), box.top(), 12, 12);
    const auto arc = [&painter](const QRect& circle, int colour, int startAngle) {
        painter.setPen(SysColor(colour));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: a
        // start at 45 gives the top left half, at 225 the bottom right half.
        painter.drawArc(circle.adjusted(0, 0, -1, -1), startAngle * 16, 180 * 16);
    };
    arc(r, COLOR_BTNSHADOW, 45);
    arc(r, COLOR_BTNHIGHLIGHT, 225);
    arc(r.adjusted(1, 1, -1, -1), COLOR_3DDKSHADOW, 45);
    arc(r.adjusted(1, 1, -1, -1), COLOR_3DLIGHT, 225);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    // Without a pen the ellipse fills its rectangle exactly: the rings are 12 and 10 pixels
    // across, the inside 8 and the dot 4.
    painter.drawEllipse(r.adjusted(2, 2, -2, -2));
    if (checked) {
        painter.setBrush(SysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        painter.drawEllipse(r.adjusted(4, 4, -4, -4));
    }
    painter.restore();
}

void DrawStateText(
    QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour, bool disabled)
{
    if (disabled) {
        painter.setPen(SysColor(COLOR_BTNHIGHLIGHT));
        painter.drawText(rect.translated(1, 1), flags, text);
        painter.setPen(SysColor(COLOR_BTNSHADOW));
    } else {
        painter.setPen(colour);
    }
    painter.drawText(rect, flags, text);
}

QFont FittedFont(const QFont& font, const QString& caption, int width)
{
    const auto needed = [&caption](const QFont& f) { return QFontMetrics(f).size(kCaptionFlags, caption).width(); };
    const int natural = needed(font);
    // The free space at the end is asked for only once condensing is needed: with a width of 100,
    // a caption of 98 keeps its font.
    if (natural <= width || width <= 0)
        return font;
    const int room = caption.size() > 1 ? width - QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')) : width;
    QFont fitted(font);
    // The starting stretch is the plain proportion: 96 pixels of room for a natural 120 give 80
    // percent. Real glyph widths need not shrink in proportion, so each step is measured again.
    for (int stretch = std::min(99, 100 * room / natural); stretch >= kNarrowestStretch; --stretch) {
        fitted.setStretch(stretch);
        if (needed(fitted) <= room)
            break;
    }
    return fitted;
}

void DrawCentredPicture(QPainter& painter, const QRect& rect, const QPixmap& picture)
{
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint at(
        rect.left() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2);
    painter.drawPixmap(at, picture);
}

void DrawStatePicture(QPainter& painter, const QRect& rect, const QPixmap& picture, bool disabled)
{
    if (!disabled) {
        DrawCentredPicture(painter, rect, picture);
        return;
    }
    // Light or transparent pixels drop out of both silhouettes, so a picture without dark opaque
    // pixels shows nothing when disabled.
    DrawCentredPicture(painter, rect.translated(1, 1), Silhouette(picture, SysColor(COLOR_BTNHIGHLIGHT)));
    DrawCentredPicture(painter, rect, Silhouette(picture, SysColor(COLOR_BTNSHADOW)));
}

} // namespace hestor
