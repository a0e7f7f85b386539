/*
 * Draws the sweep's signal levels as columns and converts between hertz and the window's texts and
 * codes. One layout table serves both drawing and hit-testing, so a click finds the channel drawn
 * there. The dialog clears the area, then draws column by column; each call fills its own column
 * first and so must repaint the frame and grid on top.
 */
#include "features/visual_scan/ScanGraph.h"

#include "features/visual_scan/ScanEngine.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace visual_scan {

namespace {

// The columns' rows: from the top row to the row above the bottom.
constexpr int kTop = 31;
constexpr int kBottom = 310;
// Level L reaches up to kBase - kRowsPerLevel * L.
constexpr int kBase = 301;
constexpr int kRowsPerLevel = 9;
// Above this level (S9) the bar is red.
constexpr int kRedAbove = 15;
constexpr QRgb kBlue = qRgb(0, 0, 240);
constexpr QRgb kRed = qRgb(240, 0, 0);
// Grid lines: levels 3, 6, 9, 12 and 15 beside the scale's "1" to "9", and
// levels 20 and 25 beside "20" and "40".
constexpr int kGridRows[] = {274, 247, 220, 193, 166, 121, 76};

struct SpanColumns {
    int span;
    Columns columns;
};
// Each row keeps end = first + span * width, as 43 + 61 * 6 = 409; drawing and hit-testing both
// rely on it.
constexpr SpanColumns kSpanColumns[] = {
    {31, {40, 412, 12}},
    {61, {43, 409, 6}},
    {91, {44, 408, 4}},
    {181, {45, 407, 2}},
};

struct StepCode {
    std::int64_t hertz;
    int code;
};
constexpr StepCode kSubStepCodes[] = {{5000, 0}, {6250, 1}, {10000, 2}, {12500, 3}, {15000, 4}, {20000, 5},
    {25000, 6}, {30000, 7}, {50000, 8}, {100000, 9}};

int RowOf(int level)
{
    // Level 30 gives 301 - 270 = 31, which is kTop, so the full scale just fits; level 0 gives
    // 301.
    return kBase - kRowsPerLevel * level;
}

// Fills the rows from top to bottom (exclusive) of the columns left to right (exclusive).
void Fill(QPainter& painter, int left, int top, int right, int bottom, QRgb colour)
{
    if (right > left && bottom > top)
        painter.fillRect(QRect(left, top, right - left, bottom - top), QColor(colour));
}

} // namespace

Columns ColumnsOf(int span)
{
    for (const SpanColumns& row : kSpanColumns)
        if (row.span == span)
            return row.columns;
    return kSpanColumns[1].columns;
}

int ChannelAt(int span, const QPoint& point)
{
    const Columns columns = ColumnsOf(span);
    if (point.x() <= columns.first || point.x() >= columns.end || point.y() <= kTop || point.y() >= kBottom)
        return -1;
    // A listed span already ends at span - 1, as (408 - 43) / 6 = 60; the cap matters when a
    // smaller, unlisted span borrows the 61-channel layout.
    return std::min((point.x() - columns.first) / columns.width, span - 1);
}

void ClearGraph(QPainter& painter)
{
    painter.fillRect(kGraphArea, QColor(kGraphBackground));
}

void DrawColumn(QPainter& painter, int span, int channel, int level, GraphStyle style)
{
    const Columns columns = ColumnsOf(span);
    const int left = columns.first + channel * columns.width;
    const int right = left + columns.width;
    Fill(painter, left, kTop, right, kBottom, kGraphBackground);
    // kNoLevel (-1) fails here and leaves bare background, while level 0 still draws nine rows.
    if (level >= 0 && level <= kTopLevel) {
        const int row = RowOf(level);
        const int redFrom = RowOf(kRedAbove);
        if (style == GraphStyle::Marks) {
            Fill(painter, left, row, right, row + kRowsPerLevel, level <= kRedAbove ? kBlue : kRed);
        } else {
            // Bars leave a one-pixel gap on the right.
            const int barRight = style == GraphStyle::Bars ? right - 1 : right;
            // Level 20 has row 121: blue fills rows 166 to 309 and red 121 to 165. At level 10
            // blue starts at 211 and no red follows.
            Fill(painter, left, std::max(row, redFrom), barRight, kBottom, kBlue);
            if (level > kRedAbove)
                Fill(painter, left, row, barRight, redFrom, kRed);
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and bottom, so
    // those lines fall on columns.end and kBottom.
    painter.drawRect(QRect(QPoint(columns.first - 1, kTop), QPoint(columns.end - 1, kBottom - 1)));
    for (const int row : kGridRows)
        painter.drawLine(columns.first, row, columns.end - 1, row);
}

QString FormatHz(std::int64_t hertz)
{
    // Negating as unsigned avoids overflow for the lowest int64 value.
    const std::uint64_t magnitude
        = hertz < 0 ? 0 - static_cast<std::uint64_t>(hertz) : static_cast<std::uint64_t>(hertz);
    QString digits = QString::number(magnitude);
    // Going from the right keeps the remaining positions valid; stopping at 0 avoids a leading
    // dot.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, '.');
    return hertz < 0 ? "-" + digits : digits;
}

std::int64_t StepTextHz(std::string_view text)
{
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    std::int64_t fractionScale = 1;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        whole = whole * 10 + (text[at] - '0');
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            fraction = fraction * 10 + (text[at] - '0');
            fractionScale *= 10;
        }
    const std::string_view unit = text.substr(at);
    const std::int64_t multiplier = unit.find('G') != std::string_view::npos ? 1'000'000'000
        : unit.find('M') != std::string_view::npos                           ? 1'000'000
        : unit.find('k') != std::string_view::npos                           ? 1'000
                                                                             : 1;
    // Multiplying before dividing keeps the decimals: "2.5kHz" gives 2000 + 5 * 1000 / 10 = 2500.
    // An empty text gives 0, which the dialog treats as no step.
    return whole * multiplier + fraction * multiplier / fractionScale;
}

int SubStepCode(std::int64_t hertz)
{
    for (const StepCode& row : kSubStepCodes)
        if (row.hertz == hertz)
            return row.code;
    return 0;
}

} // namespace visual_scan
