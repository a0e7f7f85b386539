#pragma once
// Colours, font records, system colours and pictures by resource id.
#include "platform/Types.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <functional>

// 0x00BBGGRR, as Windows writes colours.
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c)
{
    return c & 0xFF;
}
constexpr int GetGValue(COLORREF c)
{
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(COLORREF c)
{
    return (c >> 16) & 0xFF;
}

constexpr int LF_FACESIZE = 32;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// A font as the controls describe it. A positive height is the character
// cell height in pixels (ascent plus descent), a negative one the em height.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// Classic system colour indexes.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;

namespace platform {

// The fixed classic values (button face 0xC0C0C0 and so on).
COLORREF GetSysColor(int index);
QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

// The Qt font for a record: faces without an installed font get their
// metric-compatible substitute, and a positive height is turned into the
// pixel size whose ascent plus descent is that height.
QFont ToQFont(const LOGFONT& font);
void SetFaceName(LOGFONT& font, const char* face);

// Pictures are drawn by the libraries that own them and looked up by the
// resource id the windows use.
using PictureFactory = std::function<QPixmap()>;
void RegisterPicture(int resourceId, PictureFactory factory);
// A null pixmap for an id nobody registered.
QPixmap LoadPicture(int resourceId);
// An icon that draws the registered picture each time it is asked for one
// and holds no pixels between paints: a picture button costs its id, not
// an image of its size.
QIcon PictureIcon(int resourceId);

} // namespace platform
