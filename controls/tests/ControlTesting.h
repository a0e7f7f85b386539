#pragma once
// Shared pieces of the control tests: a main window with a known font,
// access to the controls' protected state, and offscreen renderings.
#include "controls/Hestor.h"
#include "platform/MainWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace controls_test {

// The main window's font as the front panel sets it.
inline LOGFONT PanelFont()
{
    LOGFONT font;
    font.lfHeight = 13;
    platform::SetFaceName(font, "Times New Roman");
    return font;
}

// A main window at a known place with the panel's font.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(100, 80, 400, 300);
        platform::SetWindowFont(mainWindow.get(), PanelFont());
        platform::SetMainWindow(mainWindow.get());
    }
    void TearDown() override { platform::SetMainWindow(nullptr); }

    std::unique_ptr<QWidget> mainWindow;
};

// Opens the protected members of any control class.
template <class Control> struct Probe : Control {
    using Control::m_crFore;
    using Control::m_font;
    using Control::m_hBackBrush;
    using Control::m_logFont;
};

inline QImage Render(QWidget& widget)
{
    return widget.grab().toImage();
}

inline QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

inline QRgb Rgb(COLORREF colour)
{
    return platform::ToQColor(colour).rgb() & 0xFFFFFF;
}

// The smallest rectangle holding every pixel of the colour.
inline QRect Extent(const QImage& image, COLORREF colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel(image, x, y) == Rgb(colour))
                found |= QRect(x, y, 1, 1);
    return found;
}

inline int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The smallest rectangle within the area holding every pixel of text drawn
// in the ink over the background, smoothed edges included.
inline QRect Ink(const QImage& image, COLORREF ink, COLORREF background, QRect within = QRect())
{
    if (within.isNull())
        within = image.rect();
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb pixel = Pixel(image, x, y);
            if (pixel != Rgb(background) && Distance(pixel, Rgb(ink)) < Distance(pixel, Rgb(background)))
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

} // namespace controls_test
