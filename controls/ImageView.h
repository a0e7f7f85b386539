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

    // The smallest image in its window's coordinates that holds the area:
    // the window draws nothing outside it, so none of the client beyond it
    // needs pixels of its own.
    static QSize ImageSizeFor(const QRect& area) { return {area.right() + 1, area.bottom() + 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& image_;
    QRect area_;
};
