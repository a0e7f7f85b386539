#pragma once
// CSliderCtrl: the horizontal slider of the side windows. A disabled slider
// draws its thumb faded, so that it never looks like an enabled slider at
// the same position.
#include <QSlider>

class CSliderCtrl : public QSlider {
    Q_OBJECT
public:
    explicit CSliderCtrl(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
