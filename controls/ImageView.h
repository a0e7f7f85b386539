#pragma once
// CImageView: shows one area of an image its window draws into. The view
// covers that area of its parent and paints the image's pixels there; the
// image belongs to the window and outlives the view.
#include <QImage>
#include <QRect>
#include <QWidget>

class CImageView : public QWidget {
public:
    CImageView(QWidget* parent, const QImage& image, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& image_;
    QRect area_;
};
