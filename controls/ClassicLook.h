#pragma once
// The classic 3-D look of the Windows controls, drawn with QPainter in the
// fixed system colours.
#include "platform/Types.h"

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QPixmap;

namespace hestor {

// Text flags for captions: one line, an ampersand underlines the next
// character and two show one.
constexpr int kCaptionFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

QColor SysColor(int index);

// The push-button frame's width on each side.
constexpr int kPushFrameWidth = 2;

// The push-button frame, raised or pushed, around a button-face middle;
// returns the face inside the frame.
QRect DrawPushFrame(QPainter& painter, const QRect& rect, bool pushed);
// The face of a checked push button (a push-like check box or radio button
// that is on): every other pixel in the highlight colour over the face.
void FillCheckedFace(QPainter& painter, const QRect& face);
// The sunken 2-pixel edge of edits and list boxes; returns the inside.
QRect DrawSunkenEdge(QPainter& painter, const QRect& rect);
// The etched group-box frame line.
void DrawEtchedFrame(QPainter& painter, const QRect& rect);
// The dotted focus rectangle: every other pixel of its outline inverted.
void DrawFocusRect(QPainter& painter, const QRect& rect);
// The check box's box and mark, and the radio button's circle and dot.
void DrawCheckMark(QPainter& painter, const QRect& box, bool checked, bool enabled);
void DrawRadioMark(QPainter& painter, const QRect& box, bool checked, bool enabled);

// Text in the given colour, or in the embossed disabled style: the text in
// the highlight colour one pixel down and right, then in the shadow colour.
void DrawStateText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour,
    bool disabled);

// The font for a one-line caption in `width` pixels: the font itself when the
// caption fits, else the font condensed (narrower letters, same height and
// weight) just enough for it to fit. A condensed caption of several letters
// leaves a space's width free at its end, so that it never runs into the
// control beside it; a single letter (a digit cell of a row) fills its width.
QFont FittedFont(const QFont& font, const QString& caption, int width);

// A picture centred in a rectangle.
void DrawCentredPicture(QPainter& painter, const QRect& rect, const QPixmap& picture);
// A picture centred in a rectangle, or in the embossed disabled style: its
// dark opaque pixels in the highlight colour one pixel down and right, then
// in the shadow colour, as disabled text is drawn.
void DrawStatePicture(QPainter& painter, const QRect& rect, const QPixmap& picture, bool disabled);

} // namespace hestor
