#pragma once
// CPaintedView: covers one area of its window and has the window's own
// routine paint it, in window coordinates, on every paint. The view keeps
// no image: the shown window's backing store holds its pixels.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;

class CPaintedView : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;

    CPaintedView(QWidget* parent, const QRect& area, Paint paint);

    // What the routine paints, in an image of window coordinates just large
    // enough to hold the area, on the background colour (for tests and
    // pictures).
    static QImage Render(const QRect& area, const QColor& background, const Paint& paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect area_;
    Paint paint_;
};
