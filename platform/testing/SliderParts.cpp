/*
 * Fills a style option from the slider's range, value and steps, then asks the slider's own style
 * for the part's rectangle. The option is set to horizontal whatever the slider's orientation is.
 */
#include "platform/testing/SliderParts.h"

#include <QAbstractSlider>
#include <QStyleOptionSlider>

namespace testing_env {

QRect SliderPart(const QAbstractSlider* slider, QStyle::ComplexControl control, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    return slider->style()->subControlRect(control, &option, part, slider);
}

} // namespace testing_env
