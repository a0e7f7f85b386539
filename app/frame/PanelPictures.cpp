/*
 * Draws the panel's pictures with QPainter and hands them to the platform's picture registry as
 * functions, one for each resource id. RegisterPanelPictures ties the ids to small drawing
 * functions, and these go through Draw, which supplies a transparent pixmap with a smoothing
 * painter and returns the result. Shapes that appear in several states take their colours or a
 * state as arguments, so that the on and off pictures share one drawing. Registration has to come
 * before the first LoadPicture of such an id, as it does in the dialog's constructor.
 */
#include "app/frame/PanelPictures.h"

#include "platform/Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace {

// The same colour as kDisplayColor of the dialog: 0x0080C0FF read as blue 0x80, green 0xC0 and red
// 0xFF gives 255, 192, 128.
const QColor kDisplay(255, 192, 128); // the panel's display colour
const QColor kPanelDark(38, 40, 44);
const QColor kMetal(150, 154, 160);

// The paint function is run before Draw returns, so the callers' lambdas may capture their
// arguments by reference.
QPixmap Draw(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QPixmap picture(width, height);
    // A new QPixmap has undefined content; without this fill stray pixels could show around the
    // rounded shapes.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return picture;
}

// The transceiver seen from the front: case, display window and tuning knob.
void PaintRadio(QPainter& p, const QRectF& r)
{
    // The measures are fractions of r, so one drawing serves both the program icon and the product
    // picture: a width of 30 gives an outline of 0.75 pixels, a width of 220 one of 5.5.
    p.setPen(QPen(Qt::black, r.width() / 40));
    p.setBrush(kPanelDark);
    p.drawRoundedRect(r, r.width() / 12, r.width() / 12);
    const QRectF display(
        r.left() + r.width() * 0.08, r.top() + r.height() * 0.15, r.width() * 0.55, r.height() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisplay);
    p.drawRect(display);
    QRadialGradient knob(r.left() + r.width() * 0.78, r.top() + r.height() * 0.58, r.width() * 0.16);
    knob.setColorAt(0, QColor(220, 222, 226));
    knob.setColorAt(1, QColor(80, 82, 88));
    p.setBrush(knob);
    p.drawEllipse(
        QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.6), r.width() * 0.15, r.width() * 0.15);
    // Each key is 0.13 of the width, on a pitch of 0.18. The third ends at 0.08 + 0.36 + 0.13 =
    // 0.57, short of the knob, whose left edge is at 0.78 - 0.15 = 0.63.
    p.setBrush(kMetal);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(display.left() + i * r.width() * 0.18, r.top() + r.height() * 0.62,
            r.width() * 0.13, r.height() * 0.16));
}

// A satellite: body with two solar panels; `lit` colours it as active.
void PaintSatellite(QPainter& p, const QRectF& r, const QColor& panels, const QColor& body)
{
    p.save();
    p.translate(r.center());
    p.rotate(-30);
    // One unit is a 32nd of the shorter side. The farthest panel corner lies 15 by 4 units from
    // the centre, a distance of about 15.5, so it stays within the half side of 16 at any turn.
    const double s = std::min(r.width(), r.height()) / 32.0;
    p.setPen(QPen(Qt::black, s * 0.8));
    p.setBrush(panels);
    p.drawRect(QRectF(-15 * s, -4 * s, 9 * s, 8 * s));
    p.drawRect(QRectF(6 * s, -4 * s, 9 * s, 8 * s));
    p.drawLine(QPointF(-6 * s, 0), QPointF(6 * s, 0));
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 4.5 * s, 4.5 * s);
    p.drawLine(QPointF(0, -4.5 * s), QPointF(0, -10 * s));
    p.drawEllipse(QPointF(0, -11 * s), 1.5 * s, 1.5 * s);
    p.restore();
}

QPixmap Satellite(const QColor& panels, const QColor& body)
{
    return Draw(32, 32, [&](QPainter& p) { PaintSatellite(p, QRectF(0, 0, 32, 32), panels, body); });
}

// A raised key face with a caption and a round lamp.
QPixmap KeyWithLamp(int width, int height, const QString& caption, const QColor& lamp)
{
    return Draw(width, height, [&](QPainter& p) {
        QLinearGradient face(0, 0, 0, height);
        face.setColorAt(0, QColor(92, 96, 102));
        face.setColorAt(1, QColor(44, 46, 50));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(face);
        // The half-pixel inset centres the 1 pixel outline on a row of pixels, so that it stays
        // sharp and is not cut off at the edge.
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
        const double lampRadius = height * 0.18;
        QRadialGradient glow(height * 0.45, height / 2.0, lampRadius * 1.6);
        glow.setColorAt(0, lamp.lighter(150));
        glow.setColorAt(1, lamp.darker(160));
        p.setBrush(glow);
        p.drawEllipse(QPointF(height * 0.45, height / 2.0), lampRadius, lampRadius);
        QFont font("Liberation Sans");
        font.setPixelSize(std::max(8, height / 2));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(235, 235, 235));
        // On a key of 77 by 23 the caption box runs from 18.4 to 74.7, clear of the lamp, which
        // ends at 10.35 + 4.14 = 14.49.
        p.drawText(QRectF(height * 0.8, 0, width - height * 0.9, height), Qt::AlignCenter, caption);
    });
}

// The tuning dial: a knob with a finger dimple. Position 0 is the dial at
// rest; positions 1 to 8 light the rim and turn the dimple in eighths.
QPixmap Dial(int position)
{
    return Draw(30, 35, [position](QPainter& p) {
        const QPointF centre(15, 17.5);
        p.setPen(QPen(position ? QColor(255, 140, 0) : QColor(90, 90, 90), 2));
        QRadialGradient knob(centre - QPointF(3, 3), 14);
        knob.setColorAt(0, QColor(230, 232, 236));
        knob.setColorAt(1, QColor(70, 72, 78));
        p.setBrush(knob);
        p.drawEllipse(centre, 13.5, 13.5);
        // With y growing downwards, taking off a quarter turn puts position 1 at the top, and
        // higher positions go clockwise: 3 gives angle 0, on the right, and 5 is at the bottom.
        // Position 0 has its dimple where position 1 has, so only the rim colour tells them apart.
        const double angle = (position ? position - 1 : 0) * M_PI / 4 - M_PI / 2;
        const QPointF dimple = centre + QPointF(std::cos(angle), std::sin(angle)) * 8;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 44));
        p.drawEllipse(dimple, 3, 3);
    });
}

QPixmap Arrow(bool up)
{
    return Draw(16, 16, [up](QPainter& p) {
        QPolygonF triangle;
        if (up)
            triangle << QPointF(8, 3) << QPointF(14, 12) << QPointF(2, 12);
        else
            triangle << QPointF(2, 4) << QPointF(14, 4) << QPointF(8, 13);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(triangle);
    });
}

QPixmap LinkPicture(bool open)
{
    return Draw(44, 21, [open](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 62, 66));
        p.drawRoundedRect(QRectF(0.5, 0.5, 43, 20), 3, 3);
        // Two plug halves, joined while the link is open.
        const double gap = open ? 0 : 6;
        const QColor colour = open ? QColor(0, 220, 0) : QColor(200, 40, 40);
        p.setBrush(colour);
        // The outer edges stay at 6 and 38 for either gap. With a gap of 6 each half loses 3 on
        // its inner side, so they face each other at 15 and 29 instead of 18 and 26.
        p.drawRect(QRectF(6, 6, 12 - gap / 2, 9));
        p.drawRect(QRectF(26 + gap / 2, 6, 12 - gap / 2, 9));
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(18 - gap / 2, 8), QPointF(26 + gap / 2, 8));
        p.drawLine(QPointF(18 - gap / 2, 13), QPointF(26 + gap / 2, 13));
    });
}

QPixmap Logo()
{
    return Draw(223, 37, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 223, 37), QColor(192, 192, 192));
        QFont big("Liberation Sans");
        big.setPixelSize(26);
        big.setBold(true);
        big.setItalic(true);
        p.setFont(big);
        p.setPen(QColor(20, 40, 90));
        p.drawText(QRect(4, 0, 150, 37), Qt::AlignVCenter | Qt::AlignLeft, "ORVANE-5");
        QFont small("Liberation Sans");
        small.setPixelSize(11);
        small.setBold(true);
        p.setFont(small);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(150, 4, 70, 14), Qt::AlignRight, "VORNATH");
        p.drawText(QRect(150, 19, 70, 14), Qt::AlignRight, "RADIO PANEL");
    });
}

QPixmap ProductPicture()
{
    return Draw(594, 225, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 225);
        sky.setColorAt(0, QColor(18, 26, 48));
        sky.setColorAt(1, QColor(4, 6, 12));
        p.fillRect(QRect(0, 0, 594, 225), sky);
        PaintRadio(p, QRectF(340, 50, 220, 130));
        QFont title("Liberation Sans");
        title.setPixelSize(56);
        title.setBold(true);
        title.setItalic(true);
        p.setFont(title);
        p.setPen(kDisplay);
        p.drawText(QRect(28, 40, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, "ORVANE-5");
        QFont line("Liberation Sans");
        line.setPixelSize(14);
        p.setFont(line);
        p.setPen(QColor(220, 220, 220));
        // The box ends at x 340, where the radio begins, so the line wraps before it reaches the
        // drawing.
        p.drawText(QRect(30, 112, 310, 40), Qt::AlignLeft | Qt::TextWordWrap,
            "Radio Control Program for the QX-7300/R7300");
        p.setPen(QColor(150, 150, 160));
        p.drawText(QRect(30, 180, 300, 20), Qt::AlignLeft, "VORNATH");
    });
}

QPixmap MeterMark()
{
    return Draw(18, 9, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        QPolygonF wedge;
        wedge << QPointF(1, 8) << QPointF(17, 8) << QPointF(17, 1);
        p.drawPolygon(wedge);
    });
}

} // namespace

void RegisterPanelPictures()
{
    using namespace PanelPicture;
    platform::RegisterPicture(
        IconProgram, [] { return Draw(32, 32, [](QPainter& p) { PaintRadio(p, QRectF(1, 5, 30, 22)); }); });
    platform::RegisterPicture(
        IconSatelliteOff, [] { return Satellite(QColor(120, 120, 130), QColor(170, 170, 170)); });
    platform::RegisterPicture(
        IconSatelliteKey, [] { return Satellite(QColor(40, 70, 160), QColor(200, 200, 200)); });
    platform::RegisterPicture(
        IconSatelliteOn, [] { return Satellite(QColor(0, 170, 0), QColor(255, 200, 0)); });
    platform::RegisterPicture(BitmapLogo, Logo);
    // Both power keys are drawn at the 77 by 23 that InitPictures asks for, so scaling does not
    // blur their captions.
    platform::RegisterPicture(
        BitmapPowerOff, [] { return KeyWithLamp(77, 23, "POWER", QColor(90, 20, 20)); });
    platform::RegisterPicture(BitmapPowerOn, [] { return KeyWithLamp(77, 23, "POWER", QColor(0, 230, 0)); });
    // The position is captured by value because the registered function can outlive the loop
    // variable. With DialFrames at 9 the ids run from 142 to 150.
    for (int position = 0; position < DialFrames; ++position)
        platform::RegisterPicture(IconDialFirst + position, [position] { return Dial(position); });
    platform::RegisterPicture(BitmapProduct, ProductPicture);
    platform::RegisterPicture(IconArrowUp, [] { return Arrow(true); });
    platform::RegisterPicture(IconArrowDown, [] { return Arrow(false); });
    platform::RegisterPicture(BitmapMeterMark, MeterMark);
    platform::RegisterPicture(BitmapLinkOpen, [] { return LinkPicture(true); });
    platform::RegisterPicture(BitmapLinkClosed, [] { return LinkPicture(false); });
}
