/*
 * Draws an amplitude function as a curve in dB over a grid. PaintResponse fixes the grid from the
 * area's size and draws background, grid, curve and labels in that order, so the curve lies over
 * the lines. DrawCurve walks along the frequency axis and asks the function for an amplitude at
 * each step; LevelOf turns that into dB counted from the bottom line.
 */
#include "features/audio_editor/ResponsePlot.h"

#include "features/audio_editor/FilterDesign.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace sulvet {
namespace {

constexpr int kMarginLeft = 20;
constexpr int kMarginTop = 10;
constexpr int kMarginTotal = 40; // both sides together, in each direction
constexpr int kColumns = 6; // 1 kHz each
constexpr int kRows = 8; // 5 dB each
constexpr double kRangeDb = 40.0;
constexpr double kHighestLevel = 84.0; // above this the pen lifts
constexpr double kLevelForFineSteps = 0.94 * kRangeDb; // below -2.4 dB
constexpr int kFineStepsPerPixel = 32;
constexpr double kSilenceLevel = -100.0;
constexpr int kCurveWidth = 2;
constexpr int kLabelHeight = 15;
constexpr int kLabelBelowAxis = 5;
constexpr int kZeroLabelLeft = 3;

struct Grid {
    int x0;
    int y0;
    int width;
    int height;
};

Grid GridOf(const QSize& size)
{
    // Dividing before multiplying makes both sides whole multiples of the divisions, so the lines
    // are evenly spaced: a 216 by 129 picture gets a grid of 174 by 88.
    return {kMarginLeft, kMarginTop, (size.width() - kMarginTotal) / kColumns * kColumns,
        (size.height() - kMarginTotal) / kRows * kRows};
}

void DrawGrid(QPainter& painter, const Grid& g)
{
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= kColumns; ++i) {
        const int x = g.x0 + i * g.width / kColumns;
        painter.drawLine(x, g.y0, x, g.y0 + g.height);
    }
    for (int j = 0; j <= kRows; ++j) {
        const int y = g.y0 + j * g.height / kRows;
        painter.drawLine(g.x0, y, g.x0 + g.width, y);
    }
}

// The level above the graph's bottom line, in dB.
double LevelOf(double amplitude)
{
    // Amplitude 1 gives 40, the top line, and 0.01 gives 0, the bottom; 0 is caught because its
    // logarithm is not finite.
    return amplitude == 0 ? kSilenceLevel : 20 * std::log10(std::fabs(amplitude)) + kRangeDb;
}

void DrawCurve(QPainter& painter, const Grid& g, const AmplitudeAt& amplitude)
{
    painter.setPen(QPen(Qt::black, kCurveWidth));
    const double fs = kSampleRateKHz;
    QPoint last;
    bool penDown = false;
    for (double f = 0; f <= fs / 2;) {
        const double level = LevelOf(amplitude(f));
        // The clamp bounds the coordinates only; whether a line is drawn depends on the unclamped
        // level.
        const double scaled = std::clamp(level, kSilenceLevel, kHighestLevel);
        const QPoint point(static_cast<int>(g.x0 + f * 2 * g.width / fs),
            g.y0 - static_cast<int>(scaled * g.height / kRangeDb) + g.height);
        const bool inRange = level >= 0 && level <= kHighestLevel;
        if (f == 0) {
            last = QPoint(g.x0, point.y());
            penDown = inRange;
        } else if (inRange) {
            // After a gap the first point is only remembered, so no line is drawn across the gap.
            if (penDown)
                painter.drawLine(last, point);
            last = point;
            penDown = true;
        } else {
            penDown = false;
        }
        // One pixel at a time above a level of 37.6, otherwise 1/32 of a pixel, because near a
        // deep notch the level can change a lot within one pixel.
        f += level > kLevelForFineSteps ? fs / (2.0 * g.width) : fs / (2.0 * kFineStepsPerPixel * g.width);
    }
}

void DrawLabels(QPainter& painter, const Grid& g)
{
    QFont font("Times New Roman");
    font.setPixelSize(kLabelHeight);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int top = g.y0 + g.height + kLabelBelowAxis;
    const QFontMetrics metrics(font);
    // The point is the text's baseline, so the ascent is added to move the letters below the axis.
    painter.drawText(QPoint(g.x0 - kZeroLabelLeft, top + metrics.ascent()), "0");
    // The end label is centred under the end of the axis, well inside the
    // picture's right edge.
    const QString end = "6000";
    painter.drawText(QPoint(g.x0 + g.width - metrics.horizontalAdvance(end) / 2, top + metrics.ascent()), end);
}

} // namespace

void PaintResponse(QPainter& painter, const QSize& size, const AmplitudeAt& amplitude)
{
    // The image that DrawResponse makes starts with uninitialised pixels, so the whole area is
    // filled first.
    painter.fillRect(QRect(QPoint(0, 0), size), platform::ToQColor(kGraphBackground));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Grid grid = GridOf(size);
    DrawGrid(painter, grid);
    DrawCurve(painter, grid, amplitude);
    DrawLabels(painter, grid);
}

QImage DrawResponse(const QSize& size, const AmplitudeAt& amplitude)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintResponse(painter, size, amplitude);
    return image;
}

} // namespace sulvet
