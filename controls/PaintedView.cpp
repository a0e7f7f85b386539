/*
 * Runs a caller's paint function in the parent's coordinates, either onto a widget covering one
 * area or into an image.
 */
#include "controls/PaintedView.h"

#include <QPainter>
#include <utility>

CPaintedView::CPaintedView(QWidget* parent, const QRect& area, Paint paint)
    : QWidget(parent), area_(area), paint_(std::move(paint))
{
    setGeometry(area);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage CPaintedView::Render(const QRect& area, const QColor& background, const Paint& paint)
{
    QImage image(area.right() + 1, area.bottom() + 1, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void CPaintedView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With the area at (40, 30), what is painted there lands on the view's corner.
    painter.translate(-area_.topLeft());
    paint_(painter);
}
