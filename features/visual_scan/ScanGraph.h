#pragma once
// The visual scan's graph and texts: the columns of the signal levels drawn
// in the window, the frequency labels and the step list's values.
#include <QRect>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <string_view>

class QPainter;

namespace visual_scan {

// The part of the window the graph occupies (client pixels).
constexpr QRect kGraphArea(QPoint(30, 20), QPoint(421, 319));
// The graph's background, the main window's display colour.
constexpr QRgb kGraphBackground = qRgb(255, 192, 128);

// Where the columns of a span lie: the first column's left edge, the
// graph's right end and the column width.
struct Columns {
    int first;
    int end;
    int width;
};
Columns ColumnsOf(int span);
// The channel under a point of the window, or -1 outside the columns (the
// frame lines included).
int ChannelAt(int span, const QPoint& point);

enum class GraphStyle { Bars = 1, SolidBars = 2, Marks = 3 };

// Draws one channel's column (level 0 to 30; any other level leaves it
// empty), the frame and the grid over it, in window coordinates.
void DrawColumn(QPainter& painter, int span, int channel, int level, GraphStyle style);
// Clears the graph area.
void ClearGraph(QPainter& painter);

// The hertz with a "." before every group of three digits from the right,
// the sign in front: 144000000 gives "144.000.000", -100000 "-100.000".
QString FormatHz(std::int64_t hertz);
// A step text in hertz: its leading number times 1000 for "k" (10^6 for
// "M", 10^9 for "G"), truncated: "6.25kHz" gives 6250, "100Hz" 100.
std::int64_t StepTextHz(std::string_view text);
// The sub receiver's step code for a step in hertz (0 for any step it lacks).
int SubStepCode(std::int64_t hertz);

} // namespace visual_scan
