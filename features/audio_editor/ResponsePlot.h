#pragma once
// The magnitude-response graph of the audio editor: grid of six 1 kHz by
// eight 5 dB divisions (0 to 6 kHz, 0 dB at the top to -40 dB at the
// bottom), the curve, and the frequency labels under the axis ends. The
// design window and the samples window's pictures draw with it.
#include "platform/Graphics.h"

#include <QImage>
#include <QSize>
#include <functional>

class QPainter;

namespace sulvet {

constexpr COLORREF kGraphBackground = RGB(255, 192, 128);

// The amplitude (its sign does not matter) at a frequency in kHz.
using AmplitudeAt = std::function<double(double fKHz)>;

// Paints the graph filling an area of the given size at the painter's origin.
void PaintResponse(QPainter& painter, const QSize& size, const AmplitudeAt& amplitude);
// A picture of the given size with the graph filling it.
QImage DrawResponse(const QSize& size, const AmplitudeAt& amplitude);

} // namespace sulvet
