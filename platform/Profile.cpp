#include "platform/Profile.h"

#include "platform/IniText.h"
#include "platform/SmallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <limits>
#include <mutex>
#include <optional>

namespace platform {
namespace {

std::mutex& ProfileMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString ProfilePath()
{
    return ConfigFolder() + "/VORNATH/ORVANE-5.ini";
}

// The profile's text: empty when there is no file yet. None when a file
// is there (or may be, behind a folder that cannot be searched) but cannot
// be read whole: the values then take their defaults and the file must
// never be replaced, or every setting in it would be lost.
std::optional<QByteArray> ReadProfile()
{
    int openError = 0;
    std::optional<QByteArray> text
        = ReadRegularFile(ProfilePath(), std::numeric_limits<qint64>::max(), openError);
    if (!text && openError == ENOENT)
        return QByteArray();
    return text;
}

// Writes the profile's text whole, making its folder first.
bool ReplaceProfile(const QByteArray& text)
{
    return QDir().mkpath(QFileInfo(ProfilePath()).absolutePath()) && WriteWholeFile(ProfilePath(), text);
}

} // namespace

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    bool ok = false;
    const int number = GetProfileString(section, entry).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    std::lock_guard lock(ProfileMutex());
    return ini::Value(ReadProfile().value_or(QByteArray()), section, entry).value_or(defaultValue);
}

bool WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return WriteProfileString(section, entry, QString::number(value));
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    std::lock_guard lock(ProfileMutex());
    const std::optional<QByteArray> old = ReadProfile();
    if (!old)
        return false;
    const QByteArray changed = ini::WithValue(*old, section, entry, value);
    return (changed == *old && QFile::exists(ProfilePath())) || ReplaceProfile(changed);
}

bool ProfileReadable()
{
    std::lock_guard lock(ProfileMutex());
    return ReadProfile().has_value();
}

QString ConfigFolder()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + "/.config";
}

} // namespace platform
