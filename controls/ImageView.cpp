/*
 * Copies one area of a shared image onto the widget, with the pixels the image holds when
 * painting.
 */
#include "controls/ImageView.h"

#include <QPainter>

CImageView::CImageView(QWidget* parent, const QImage& image, const QRect& area)
    : QWidget(parent), image_(image), area_(area)
{
    setGeometry(area);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_, area_);
}
