/*
 * Leaves an enabled slider to QSlider and draws a disabled one in two passes through the style,
 * first the groove and then the handle over it.
 */
#include "controls/SliderCtrl.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

// How much of the thumb shows through while the slider is disabled.
constexpr double kDisabledThumbOpacity = 0.35;

} // namespace

CSliderCtrl::CSliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

void CSliderCtrl::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    option.subControls = QStyle::SC_SliderHandle;
    // Set between the two passes: any earlier and the groove would fade as well.
    painter.setOpacity(kDisabledThumbOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
