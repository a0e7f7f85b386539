/*
 * Turns Windows-style colours and font records into Qt's and draws pictures through a table of
 * factories keyed by id. A font record passes through face substitution and then a measured height
 * ratio to reach its pixel size. An icon keeps just its id and looks the factory up at each
 * request, so a picture must be registered before it is first drawn, not before its icon is made.
 * The factory table and the ratio cache are process-wide and have no lock.
 */
#include "platform/Graphics.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <map>

namespace platform {
namespace {

// Windows faces and the installed fonts with the same metrics.
const char* SubstituteFace(const QString& face)
{
    // Keys are lower case because the lookup lowers the face name first; an entry in mixed case
    // would never match.
    static const std::map<QString, const char*> substitutes = {
        {"arial", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
    };
    const auto found = substitutes.find(face.toLower());
    return found == substitutes.end() ? nullptr : found->second;
}

// Ascent plus descent of a face per pixel of em size.
double CellHeightPerPixel(const QFont& face)
{
    static std::map<QString, double> cache;
    const QString key = face.family() + (face.bold() ? "/b" : "") + (face.italic() ? "/i" : "");
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    QFont probe(face);
    probe.setPixelSize(200);
    const QFontMetricsF metrics(probe);
    const double ratio = (metrics.ascent() + metrics.descent()) / 200.0;
    // A ratio outside 0.5 to 3.0, such as 0 from a font without metrics, becomes 1.15, so ToQFont
    // cannot divide by zero.
    const double usable = ratio > 0.5 && ratio < 3.0 ? ratio : 1.15;
    cache.emplace(key, usable);
    return usable;
}

// Draws a registered picture on request, at the size asked for.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(int resourceId) : m_resourceId(resourceId) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap picture = LoadPicture(m_resourceId);
        if (picture.isNull() || picture.size() == size)
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_resourceId); }

private:
    int m_resourceId;
};

std::map<int, PictureFactory>& Pictures()
{
    // Built on first use, so a static initialiser in another file can already register a picture.
    static std::map<int, PictureFactory> pictures;
    return pictures;
}

} // namespace

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
        return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
        return RGB(128, 128, 128);
    case COLOR_GRAYTEXT:
        return RGB(128, 128, 128);
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return RGB(0, 0, 0);
    case COLOR_3DLIGHT:
        return RGB(223, 223, 223);
    default:
        return RGB(0, 0, 0);
    }
}

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF FromQColor(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

void SetFaceName(LOGFONT& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    // The last byte stays zero from the fill above, so a longer name is cut to 31 characters and
    // still ends.
    if (face)
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
}

QFont ToQFont(const LOGFONT& record)
{
    // The length is bounded because a name filling all 32 bytes has no terminator.
    const QString face
        = QString::fromLatin1(record.lfFaceName, static_cast<int>(strnlen(record.lfFaceName, LF_FACESIZE)));
    const char* substitute = SubstituteFace(face);
    QFont font(substitute ? QString::fromLatin1(substitute) : face);
    const int weight = record.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(record.lfWeight, 1000);
    // Weight and italic go in before the height is converted, since the ratio is measured on this
    // font.
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
    if (record.lfHeight > 0) {
        // With a ratio of 1.15 a height of 16 gives 13.91, so 14 pixels; a height of 0 skips both
        // branches and keeps Qt's default size.
        const int pixels = static_cast<int>(std::lround(record.lfHeight / CellHeightPerPixel(font)));
        font.setPixelSize(std::max(1, pixels));
    } else if (record.lfHeight < 0) {
        font.setPixelSize(-record.lfHeight);
    }
    return font;
}

void RegisterPicture(int resourceId, PictureFactory factory)
{
    Pictures()[resourceId] = std::move(factory);
}

QPixmap LoadPicture(int resourceId)
{
    const auto found = Pictures().find(resourceId);
    // The factory runs anew on each call; no pixmap is kept here.
    return found == Pictures().end() ? QPixmap() : found->second();
}

QIcon PictureIcon(int resourceId)
{
    return QIcon(new PictureIconEngine(resourceId));
}

} // namespace platform
