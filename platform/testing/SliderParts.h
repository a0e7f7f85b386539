#pragma once
// Where a part of a horizontal scroll bar or slider lies (an arrow, a page
// area, the thumb), so that a test can click or drag it as a user would.
#include <QRect>
#include <QStyle>

class QAbstractSlider;

namespace testing_env {

QRect SliderPart(const QAbstractSlider* slider, QStyle::ComplexControl control, QStyle::SubControl part);

} // namespace testing_env
