/*
 * Keeps each window's corner in the profile as one text and moves the window back only when that
 * corner falls on the primary screen; also bounds Qt's pixmap cache.
 */
#include "platform/Application.h"

#include "platform/Profile.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

namespace platform {
namespace {

// Room for the pictures of the controls being redrawn now and again.
constexpr int kPictureCacheKiB = 256;

QRect DesktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

void LimitPictureCache()
{
    QPixmapCache::setCacheLimit(kPictureCacheKiB);
}

void SaveWindowPosition(const QWidget* window, const QString& key)
{
    // Top comes first: a corner at left 1200, top 40 is stored as 0004001200.
    const QPoint corner = window->pos();
    WriteProfileString("WindowPos", key,
                       QString::asprintf("%05d%05d", std::max(0, corner.y()), std::max(0, corner.x())));
}

void RestoreWindowPosition(QWidget* window, const QString& key)
{
    const QString saved = GetProfileString("WindowPos", key, "");
    if (saved.size() != 10)
        return;
    bool topOk = false;
    bool leftOk = false;
    const int top = saved.left(5).toInt(&topOk);
    const int left = saved.mid(5).toInt(&leftOk);
    const QRect desktop = DesktopRect();
    // QRect's bottom() is top plus height minus one, so on a desktop 768 pixels high at the
    // origin, top 767 passes and 768 fails.
    if (topOk && leftOk && top > 0 && left > 0 && top < desktop.bottom() + 1 && left < desktop.right() + 1)
        window->move(left, top);
}

} // namespace platform
